#pragma once
// Data file JCLimits (prefix JCL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCLimitsRecord {
    std::int32_t BillingType = 0;
    std::uint32_t LIMITID = 0;
    qal::FixedString<30> MANAGER;
    std::uint32_t MANAGERID = 0;
    qal::FixedString<200> NameTo;
    qal::FixedString<500> PercentList;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    qal::FixedString<10> USERID;
    qal::FixedString<200> Account;
    std::uint8_t Enabled = 0;
    qal::FixedString<200> ExportFile;
    qal::FixedString<1> ExportFormat;
};

data::FileManager& Access_JCLimits();
inline constexpr data::FieldDef JCLimits_fields[] = {
    data::field<&JCLimitsRecord::BillingType>("BillingType", data::FieldType::Long),
    data::field<&JCLimitsRecord::LIMITID>("LIMITID", data::FieldType::ULong),
    data::field<&JCLimitsRecord::MANAGER>("MANAGER", data::FieldType::Text, 30),
    data::field<&JCLimitsRecord::MANAGERID>("MANAGERID", data::FieldType::ULong),
    data::field<&JCLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::PercentList>("PercentList", data::FieldType::Text, 500),
    data::field<&JCLimitsRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&JCLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&JCLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&JCLimitsRecord::Account>("Account", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::Enabled>("Enabled", data::FieldType::Byte),
    data::field<&JCLimitsRecord::ExportFile>("ExportFile", data::FieldType::Text, 200),
    data::field<&JCLimitsRecord::ExportFormat>("ExportFormat", data::FieldType::Text, 1),
};
inline constexpr data::KeyPart JCLimits_key0[] = {{1, false}};
inline constexpr data::KeyPart JCLimits_key1[] = {{6, false}, {7, false}};
inline constexpr data::KeyDef JCLimits_keys[] = {
    {"KEYLIMITID", JCLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", JCLimits_key1, data::kNoCase},
};
inline constexpr data::FileDef JCLimits_file{
    "JCLimits", "JCL", JCLimits_fields, JCLimits_keys, data::record_ops<JCLimitsRecord>(), &Access_JCLimits};
inline constexpr data::Key JCL_KEYLIMITID{&JCLimits_file, 0};
inline constexpr data::Key JCL_KEYREPORT{&JCLimits_file, 1};
inline thread_local JCLimitsRecord JCL;
inline data::FileManager& Access_JCLimits() {
    thread_local data::FileManager m(JCLimits_file, &JCL, "JCLimits", "JCL");
    return m;
}
inline data::RelationManager& Relate_JCLimits() {
    return data::relate(Access_JCLimits());
}

}  // namespace qal
