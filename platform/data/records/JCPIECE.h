#pragma once
// Data file JCPIECE (prefix JCPW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCPIECERecord {
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint32_t EmployeeID = 0;
    double Rate = 0;
};

data::FileManager& Access_JCPIECE();
inline constexpr data::FieldDef JCPIECE_fields[] = {
    data::field<&JCPIECERecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCPIECERecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&JCPIECERecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&JCPIECERecord::Rate>("Rate", data::FieldType::Real),
};
inline constexpr data::KeyPart JCPIECE_key0[] = {{0, false}, {1, false}, {2, false}};
inline constexpr data::KeyDef JCPIECE_keys[] = {
    {"KEYJOBEMPLOYEE", JCPIECE_key0, data::kDuplicates},
};
inline constexpr data::FileDef JCPIECE_file{
    "JCPIECE", "JCPW", JCPIECE_fields, JCPIECE_keys, data::record_ops<JCPIECERecord>(), &Access_JCPIECE};
inline constexpr data::Key JCPW_KEYJOBEMPLOYEE{&JCPIECE_file, 0};
inline thread_local JCPIECERecord JCPW;
inline data::FileManager& Access_JCPIECE() {
    thread_local data::FileManager m(JCPIECE_file, &JCPW, "JCPIECE", "JCPW");
    return m;
}
inline data::RelationManager& Relate_JCPIECE() {
    return data::relate(Access_JCPIECE());
}

}  // namespace qal
