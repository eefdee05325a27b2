#pragma once
// Data file ARINVCP (prefix ARICP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVCPRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint32_t RECORDID = 0;
    std::uint32_t COMMISSIONID = 0;
    std::uint32_t TRANSID = 0;
    std::uint32_t PRDETAILID = 0;
};

data::FileManager& Access_ARINVCP();
inline constexpr data::FieldDef ARINVCP_fields[] = {
    data::field<&ARINVCPRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARINVCPRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::COMMISSIONID>("COMMISSIONID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::PRDETAILID>("PRDETAILID", data::FieldType::ULong),
};
inline constexpr data::KeyPart ARINVCP_key0[] = {{1, false}};
inline constexpr data::KeyPart ARINVCP_key1[] = {{2, false}};
inline constexpr data::KeyPart ARINVCP_key2[] = {{4, false}};
inline constexpr data::KeyDef ARINVCP_keys[] = {
    {"KEYRECORDID", ARINVCP_key0, data::kUnique | data::kAutoNumber},
    {"KEYCOMMISSIONID", ARINVCP_key1, data::kDuplicates},
    {"KEYPRDETAILID", ARINVCP_key2, data::kDuplicates},
};
inline constexpr data::FileDef ARINVCP_file{
    "ARINVCP", "ARICP", ARINVCP_fields, ARINVCP_keys, data::record_ops<ARINVCPRecord>(), &Access_ARINVCP};
inline constexpr data::Key ARICP_KEYRECORDID{&ARINVCP_file, 0};
inline constexpr data::Key ARICP_KEYCOMMISSIONID{&ARINVCP_file, 1};
inline constexpr data::Key ARICP_KEYPRDETAILID{&ARINVCP_file, 2};
inline thread_local ARINVCPRecord ARICP;
inline data::FileManager& Access_ARINVCP() {
    thread_local data::FileManager m(ARINVCP_file, &ARICP, "ARINVCP", "ARICP");
    return m;
}
inline data::RelationManager& Relate_ARINVCP() {
    return data::relate(Access_ARINVCP());
}

}  // namespace qal
