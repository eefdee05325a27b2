#pragma once
// Data file GLLimits (prefix GLL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLLimitsRecord {
    qal::FixedString<12> AccountFrom;
    qal::FixedString<10> CostCodeFrom;
    qal::FixedString<10> CostCodeTo;
    qal::Day DATEFROM = 0;
    qal::Day DATETO = 0;
    std::uint8_t INCLUDEMARKED = 0;
    std::uint32_t LimitID = 0;
    std::uint8_t LOCKED = 0;
    qal::Day MODIFYDATE = 0;
    qal::FixedString<30> REPORT;
    qal::FixedString<40> ReportTitle;
    std::uint8_t SELECTEDCHECKS = 0;
    std::uint8_t SELECTEDDATES = 0;
    std::uint8_t SELECTEDFP = 0;
    std::uint8_t SELECTEDJOBS = 0;
    std::uint8_t SELECTEDJOURNALS = 0;
    std::uint8_t SELECTEDREF = 0;
    std::uint8_t TYPEE = 0;
    qal::FixedString<10> USERID;
    qal::DecimalField<5, 0> FPFROM;
    qal::DecimalField<5, 0> FPTO;
    qal::DecimalField<7, 0> JOURNALFROM;
    qal::DecimalField<7, 0> JOURNALTO;
};

data::FileManager& Access_GLLimits();
inline constexpr data::FieldDef GLLimits_fields[] = {
    data::field<&GLLimitsRecord::AccountFrom>("AccountFrom", data::FieldType::Text, 12),
    data::field<&GLLimitsRecord::CostCodeFrom>("CostCodeFrom", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::CostCodeTo>("CostCodeTo", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::DATEFROM>("DATEFROM", data::FieldType::Date),
    data::field<&GLLimitsRecord::DATETO>("DATETO", data::FieldType::Date),
    data::field<&GLLimitsRecord::INCLUDEMARKED>("INCLUDEMARKED", data::FieldType::Byte),
    data::field<&GLLimitsRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&GLLimitsRecord::LOCKED>("LOCKED", data::FieldType::Byte),
    data::field<&GLLimitsRecord::MODIFYDATE>("MODIFYDATE", data::FieldType::Date),
    data::field<&GLLimitsRecord::REPORT>("REPORT", data::FieldType::Text, 30),
    data::field<&GLLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&GLLimitsRecord::SELECTEDCHECKS>("SELECTEDCHECKS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDDATES>("SELECTEDDATES", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDFP>("SELECTEDFP", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDJOBS>("SELECTEDJOBS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDJOURNALS>("SELECTEDJOURNALS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDREF>("SELECTEDREF", data::FieldType::Byte),
    data::field<&GLLimitsRecord::TYPEE>("TYPEE", data::FieldType::Byte),
    data::field<&GLLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::FPFROM>("FPFROM", data::FieldType::Decimal, 5, 0),
    data::field<&GLLimitsRecord::FPTO>("FPTO", data::FieldType::Decimal, 5, 0),
    data::field<&GLLimitsRecord::JOURNALFROM>("JOURNALFROM", data::FieldType::Decimal, 7, 0),
    data::field<&GLLimitsRecord::JOURNALTO>("JOURNALTO", data::FieldType::Decimal, 7, 0),
};
inline constexpr data::KeyPart GLLimits_key0[] = {{6, false}};
inline constexpr data::KeyPart GLLimits_key1[] = {{9, false}};
inline constexpr data::KeyDef GLLimits_keys[] = {
    {"KEYLIMITID", GLLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", GLLimits_key1, data::kDuplicates},
};
inline constexpr data::FileDef GLLimits_file{
    "GLLimits", "GLL", GLLimits_fields, GLLimits_keys, data::record_ops<GLLimitsRecord>(), &Access_GLLimits};
inline constexpr data::Key GLL_KEYLIMITID{&GLLimits_file, 0};
inline constexpr data::Key GLL_KEYREPORT{&GLLimits_file, 1};
inline thread_local GLLimitsRecord GLL;
inline data::FileManager& Access_GLLimits() {
    thread_local data::FileManager m(GLLimits_file, &GLL, "GLLimits", "GLL");
    return m;
}
inline data::RelationManager& Relate_GLLimits() {
    return data::relate(Access_GLLimits());
}

}  // namespace qal
