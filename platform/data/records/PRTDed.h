#pragma once
// Data file PRTDed (prefix PRTRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTDedRecord {
    qal::DecimalField<15, 2> AMOUNT;
    std::uint32_t TRANSID = 0;
    std::uint16_t DEDNUMBER = 0;
    qal::DecimalField<15, 2> EMPLOYERAMOUNT;
};

data::FileManager& Access_PRTDed();
inline constexpr data::FieldDef PRTDed_fields[] = {
    data::field<&PRTDedRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTDedRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&PRTDedRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRTDedRecord::EMPLOYERAMOUNT>("EMPLOYERAMOUNT", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRTDed_key0[] = {{1, false}, {2, false}};
inline constexpr data::KeyPart PRTDed_key1[] = {{1, false}};
inline constexpr data::KeyDef PRTDed_keys[] = {
    {"KEYTRANSDED", PRTDed_key0, data::kDuplicates},
    {"KEYTRANSID", PRTDed_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRTDed_file{
    "PRTDed", "PRTRD", PRTDed_fields, PRTDed_keys, data::record_ops<PRTDedRecord>(), &Access_PRTDed};
inline constexpr data::Key PRTRD_KEYTRANSDED{&PRTDed_file, 0};
inline constexpr data::Key PRTRD_KEYTRANSID{&PRTDed_file, 1};
inline thread_local PRTDedRecord PRTRD;
inline data::FileManager& Access_PRTDed() {
    thread_local data::FileManager m(PRTDed_file, &PRTRD, "PRTDed", "PRTRD");
    return m;
}
inline data::RelationManager& Relate_PRTDed() {
    return data::relate(Access_PRTDed());
}

}  // namespace qal
