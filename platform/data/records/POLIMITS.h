#pragma once
// Data file POLIMITS (prefix POL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct POLIMITSRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    std::uint8_t PrintLocalTaxInfo = 0;
    std::uint8_t PrintDeductionsInBox12 = 0;
    std::uint8_t IncludeNonTaxInBox1 = 0;
    std::uint8_t OverrideDefault = 0;
    std::uint8_t DeductNonSS = 0;
    std::uint8_t DeductNonMC = 0;
    std::uint8_t Include125 = 0;
};

data::FileManager& Access_POLIMITS();
inline constexpr data::FieldDef POLIMITS_fields[] = {
    data::field<&POLIMITSRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&POLIMITSRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&POLIMITSRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&POLIMITSRecord::PrintLocalTaxInfo>("PrintLocalTaxInfo", data::FieldType::Byte),
    data::field<&POLIMITSRecord::PrintDeductionsInBox12>("PrintDeductionsInBox12", data::FieldType::Byte),
    data::field<&POLIMITSRecord::IncludeNonTaxInBox1>("IncludeNonTaxInBox1", data::FieldType::Byte),
    data::field<&POLIMITSRecord::OverrideDefault>("OverrideDefault", data::FieldType::Byte),
    data::field<&POLIMITSRecord::DeductNonSS>("DeductNonSS", data::FieldType::Byte),
    data::field<&POLIMITSRecord::DeductNonMC>("DeductNonMC", data::FieldType::Byte),
    data::field<&POLIMITSRecord::Include125>("Include125", data::FieldType::Byte),
};
inline constexpr data::KeyPart POLIMITS_key0[] = {{0, false}};
inline constexpr data::KeyPart POLIMITS_key1[] = {{1, false}, {2, false}};
inline constexpr data::KeyDef POLIMITS_keys[] = {
    {"KEYLIMITID", POLIMITS_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", POLIMITS_key1, data::kUnique | data::kNoCase},
};
inline constexpr data::FileDef POLIMITS_file{
    "POLIMITS", "POL", POLIMITS_fields, POLIMITS_keys, data::record_ops<POLIMITSRecord>(), &Access_POLIMITS};
inline constexpr data::Key POL_KEYLIMITID{&POLIMITS_file, 0};
inline constexpr data::Key POL_KEYREPORT{&POLIMITS_file, 1};
inline thread_local POLIMITSRecord POL;
inline data::FileManager& Access_POLIMITS() {
    thread_local data::FileManager m(POLIMITS_file, &POL, "POLIMITS", "POL");
    return m;
}
inline data::RelationManager& Relate_POLIMITS() {
    return data::relate(Access_POLIMITS());
}

}  // namespace qal
