#pragma once
// Data file APLimits (prefix APL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APLimitsRecord {
    qal::FixedString<30> REPORT;
    qal::FixedString<40> REPORTTITLE;
    qal::FixedString<50> NameFrom;
    qal::FixedString<50> NameTo;
    qal::FixedString<250> LienCPFilename;
    qal::FixedString<250> LienUPFilename;
    qal::FixedString<250> LIENCFFILENAME;
    qal::FixedString<250> LienUFFilename;
    std::uint32_t LIMITID = 0;
    std::int32_t VendorFrom = 0;
};

data::FileManager& Access_APLimits();
inline constexpr data::FieldDef APLimits_fields[] = {
    data::field<&APLimitsRecord::REPORT>("REPORT", data::FieldType::Text, 30),
    data::field<&APLimitsRecord::REPORTTITLE>("REPORTTITLE", data::FieldType::Text, 40),
    data::field<&APLimitsRecord::NameFrom>("NameFrom", data::FieldType::Text, 50),
    data::field<&APLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 50),
    data::field<&APLimitsRecord::LienCPFilename>("LienCPFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LienUPFilename>("LienUPFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LIENCFFILENAME>("LIENCFFILENAME", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LienUFFilename>("LienUFFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LIMITID>("LIMITID", data::FieldType::ULong),
    data::field<&APLimitsRecord::VendorFrom>("VendorFrom", data::FieldType::Long),
};
inline constexpr data::KeyPart APLimits_key0[] = {{8, false}};
inline constexpr data::KeyPart APLimits_key1[] = {{0, false}};
inline constexpr data::KeyDef APLimits_keys[] = {
    {"KEYLIMITID", APLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", APLimits_key1, data::kDuplicates},
};
inline constexpr data::FileDef APLimits_file{
    "APLimits", "APL", APLimits_fields, APLimits_keys, data::record_ops<APLimitsRecord>(), &Access_APLimits};
inline constexpr data::Key APL_KEYLIMITID{&APLimits_file, 0};
inline constexpr data::Key APL_KEYREPORT{&APLimits_file, 1};
inline thread_local APLimitsRecord APL;
inline data::FileManager& Access_APLimits() {
    thread_local data::FileManager m(APLimits_file, &APL, "APLimits", "APL");
    return m;
}
inline data::RelationManager& Relate_APLimits() {
    return data::relate(Access_APLimits());
}

}  // namespace qal
