#pragma once
// Data file PRLimits (prefix PRLIM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRLimitsRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<10> USERID;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    qal::FixedString<12> AccountFrom;
    qal::FixedString<12> AccountTo;
    std::int32_t BarColor = 0;
    std::uint8_t BURDEN = 0;
    qal::FixedString<8> CertIDFrom;
    qal::FixedString<8> CertIDTo;
    qal::Day CHECKDATEFROM = 0;
    qal::Day CHECKDATETO = 0;
    std::uint8_t COLORBARS = 0;
    std::uint8_t COLORCODING = 0;
    qal::FixedString<10> CostCodeFrom;
    qal::FixedString<10> CostCodeTo;
    qal::Day DATEFROM = 0;
    qal::Day DATETO = 0;
    std::uint8_t DEFERREDCOMPENSATION = 0;
    std::uint32_t EMPLOYEEFROM = 0;
    std::uint32_t EMPLOYEETO = 0;
    std::uint8_t EQUIPMENT = 0;
    qal::FixedString<10> EquipmentFrom;
    qal::FixedString<10> EquipmentTo;
    qal::FixedString<100> FieldList;
    qal::FixedString<100> Filename;
    std::uint16_t FPFROM = 0;
    std::uint16_t FPTO = 0;
    std::uint8_t GENERAL = 0;
    qal::FixedString<30> Groups;
    std::uint8_t INCLUDEADDRESS = 0;
    std::uint8_t INCLUDEADDRESSINFO = 0;
    std::uint8_t INCLUDEDEDUCTIONSUMMARY = 0;
    std::uint8_t INCLUDEEARNINGSSUMMARY = 0;
    std::uint8_t INCLUDEEQUIPMENT = 0;
    std::uint8_t INCLUDEFRINGES = 0;
    std::uint8_t INCLUDEGL = 0;
    std::uint8_t INCLUDEJOBS = 0;
    std::uint8_t INCLUDELOCALITYSUMMARY = 0;
    std::uint8_t INCLUDEOTHER = 0;
    std::uint8_t INCLUDEPERSONALDATA = 0;
    std::uint8_t INCLUDESTATESSUMMARY = 0;
    std::uint8_t INCLUDETAXDEFERRED = 0;
    std::uint8_t INCLUDEUNIONFRINGES = 0;
    qal::FixedString<10> JobFrom;
    qal::FixedString<10> JobTo;
    qal::FixedString<10> LABELFORMAT;
    std::uint8_t LABOR = 0;
    std::uint8_t LOCALTAX = 0;
    std::uint8_t LOCKED = 0;
    std::uint8_t MATERIAL = 0;
    qal::Day MODIFYDATE = 0;
    qal::FixedString<50> NameFrom;
    qal::FixedString<50> NameTo;
    std::uint8_t NONTAXDEDUCTIONS = 0;
    qal::FixedString<1> ORIENTATION;
    std::uint8_t OTHERINCOME = 0;
    std::uint8_t PAIDEARNINGS = 0;
    std::uint8_t PRINTINACTIVE = 0;
    qal::FixedString<1> PRINTORDER;
    std::uint8_t PRINTSTATEMENTOFCOMPLIANCE = 0;
    std::uint8_t PRIORYEAR = 0;
    std::uint8_t QUARTER = 0;
    qal::DecimalField<15, 2> REFFROM;
    qal::DecimalField<15, 2> REFTO;
    qal::FixedString<1> REPORTBASEDON;
    qal::FixedString<3> REPORTTYPE;
    std::uint8_t SELECTEDACCOUNTS = 0;
    std::uint8_t SELECTEDCERTID = 0;
    std::uint8_t SELECTEDCHECKDATES = 0;
    std::uint8_t SELECTEDCOSTCODES = 0;
    std::uint8_t SELECTEDDATES = 0;
    std::uint8_t SELECTEDEMPLOYEES = 0;
    std::uint8_t SELECTEDEQUIPMENT = 0;
    std::uint8_t SELECTEDFP = 0;
    std::uint8_t SELECTEDJOBS = 0;
    std::uint8_t SELECTEDREF = 0;
    std::uint8_t SELECTEDSTATE = 0;
    std::uint8_t SELECTEDWCID = 0;
    std::uint8_t SKIPNOEARNINGS = 0;
    qal::FixedString<1> STATEFEDERAL;
    qal::FixedString<2> StateID;
    std::uint8_t SUBCONTRACT = 0;
    std::uint8_t UNPAIDEARNINGS = 0;
    qal::FixedString<60> W2Filename;
    std::uint16_t W2YEAR = 0;
    qal::FixedString<8> WCIDFrom;
    qal::FixedString<8> WCIDTo;
    std::uint8_t WCREPORTTYPE = 0;
};

data::FileManager& Access_PRLimits();
inline constexpr data::FieldDef PRLimits_fields[] = {
    data::field<&PRLimitsRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&PRLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&PRLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&PRLimitsRecord::AccountFrom>("AccountFrom", data::FieldType::Text, 12),
    data::field<&PRLimitsRecord::AccountTo>("AccountTo", data::FieldType::Text, 12),
    data::field<&PRLimitsRecord::BarColor>("BarColor", data::FieldType::Long),
    data::field<&PRLimitsRecord::BURDEN>("BURDEN", data::FieldType::Byte),
    data::field<&PRLimitsRecord::CertIDFrom>("CertIDFrom", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::CertIDTo>("CertIDTo", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::CHECKDATEFROM>("CHECKDATEFROM", data::FieldType::Date),
    data::field<&PRLimitsRecord::CHECKDATETO>("CHECKDATETO", data::FieldType::Date),
    data::field<&PRLimitsRecord::COLORBARS>("COLORBARS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::COLORCODING>("COLORCODING", data::FieldType::Byte),
    data::field<&PRLimitsRecord::CostCodeFrom>("CostCodeFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::CostCodeTo>("CostCodeTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::DATEFROM>("DATEFROM", data::FieldType::Date),
    data::field<&PRLimitsRecord::DATETO>("DATETO", data::FieldType::Date),
    data::field<&PRLimitsRecord::DEFERREDCOMPENSATION>("DEFERREDCOMPENSATION", data::FieldType::Byte),
    data::field<&PRLimitsRecord::EMPLOYEEFROM>("EMPLOYEEFROM", data::FieldType::ULong),
    data::field<&PRLimitsRecord::EMPLOYEETO>("EMPLOYEETO", data::FieldType::ULong),
    data::field<&PRLimitsRecord::EQUIPMENT>("EQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::EquipmentFrom>("EquipmentFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::EquipmentTo>("EquipmentTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::FieldList>("FieldList", data::FieldType::Text, 100),
    data::field<&PRLimitsRecord::Filename>("Filename", data::FieldType::Text, 100),
    data::field<&PRLimitsRecord::FPFROM>("FPFROM", data::FieldType::UShort),
    data::field<&PRLimitsRecord::FPTO>("FPTO", data::FieldType::UShort),
    data::field<&PRLimitsRecord::GENERAL>("GENERAL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::Groups>("Groups", data::FieldType::Text, 30),
    data::field<&PRLimitsRecord::INCLUDEADDRESS>("INCLUDEADDRESS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEADDRESSINFO>("INCLUDEADDRESSINFO", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY>("INCLUDEDEDUCTIONSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEEARNINGSSUMMARY>("INCLUDEEARNINGSSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEEQUIPMENT>("INCLUDEEQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEFRINGES>("INCLUDEFRINGES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEGL>("INCLUDEGL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEJOBS>("INCLUDEJOBS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDELOCALITYSUMMARY>("INCLUDELOCALITYSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEOTHER>("INCLUDEOTHER", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEPERSONALDATA>("INCLUDEPERSONALDATA", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDESTATESSUMMARY>("INCLUDESTATESSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDETAXDEFERRED>("INCLUDETAXDEFERRED", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEUNIONFRINGES>("INCLUDEUNIONFRINGES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::JobFrom>("JobFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::JobTo>("JobTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::LABELFORMAT>("LABELFORMAT", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::LABOR>("LABOR", data::FieldType::Byte),
    data::field<&PRLimitsRecord::LOCALTAX>("LOCALTAX", data::FieldType::Byte),
    data::field<&PRLimitsRecord::LOCKED>("LOCKED", data::FieldType::Byte),
    data::field<&PRLimitsRecord::MATERIAL>("MATERIAL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::MODIFYDATE>("MODIFYDATE", data::FieldType::Date),
    data::field<&PRLimitsRecord::NameFrom>("NameFrom", data::FieldType::Text, 50),
    data::field<&PRLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 50),
    data::field<&PRLimitsRecord::NONTAXDEDUCTIONS>("NONTAXDEDUCTIONS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::ORIENTATION>("ORIENTATION", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::OTHERINCOME>("OTHERINCOME", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PAIDEARNINGS>("PAIDEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRINTINACTIVE>("PRINTINACTIVE", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRINTORDER>("PRINTORDER", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::PRINTSTATEMENTOFCOMPLIANCE>("PRINTSTATEMENTOFCOMPLIANCE",
                                                             data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRIORYEAR>("PRIORYEAR", data::FieldType::Byte),
    data::field<&PRLimitsRecord::QUARTER>("QUARTER", data::FieldType::Byte),
    data::field<&PRLimitsRecord::REFFROM>("REFFROM", data::FieldType::Decimal, 15, 2),
    data::field<&PRLimitsRecord::REFTO>("REFTO", data::FieldType::Decimal, 15, 2),
    data::field<&PRLimitsRecord::REPORTBASEDON>("REPORTBASEDON", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::REPORTTYPE>("REPORTTYPE", data::FieldType::Text, 3),
    data::field<&PRLimitsRecord::SELECTEDACCOUNTS>("SELECTEDACCOUNTS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCERTID>("SELECTEDCERTID", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCHECKDATES>("SELECTEDCHECKDATES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCOSTCODES>("SELECTEDCOSTCODES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDDATES>("SELECTEDDATES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDEMPLOYEES>("SELECTEDEMPLOYEES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDEQUIPMENT>("SELECTEDEQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDFP>("SELECTEDFP", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDJOBS>("SELECTEDJOBS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDREF>("SELECTEDREF", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDSTATE>("SELECTEDSTATE", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDWCID>("SELECTEDWCID", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SKIPNOEARNINGS>("SKIPNOEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::STATEFEDERAL>("STATEFEDERAL", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRLimitsRecord::SUBCONTRACT>("SUBCONTRACT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::UNPAIDEARNINGS>("UNPAIDEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::W2Filename>("W2Filename", data::FieldType::Text, 60),
    data::field<&PRLimitsRecord::W2YEAR>("W2YEAR", data::FieldType::UShort),
    data::field<&PRLimitsRecord::WCIDFrom>("WCIDFrom", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::WCIDTo>("WCIDTo", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::WCREPORTTYPE>("WCREPORTTYPE", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRLimits_key0[] = {{0, false}};
inline constexpr data::KeyPart PRLimits_key1[] = {{2, false}, {3, false}};
inline constexpr data::KeyDef PRLimits_keys[] = {
    {"KEYLIMITID", PRLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", PRLimits_key1, data::kNoCase},
};
inline constexpr data::FileDef PRLimits_file{
    "PRLimits",      "PRLIM", PRLimits_fields, PRLimits_keys, data::record_ops<PRLimitsRecord>(),
    &Access_PRLimits};
inline constexpr data::Key PRLIM_KEYLIMITID{&PRLimits_file, 0};
inline constexpr data::Key PRLIM_KEYREPORT{&PRLimits_file, 1};
inline thread_local PRLimitsRecord PRLIM;
inline data::FileManager& Access_PRLimits() {
    thread_local data::FileManager m(PRLimits_file, &PRLIM, "PRLimits", "PRLIM");
    return m;
}
inline data::RelationManager& Relate_PRLimits() {
    return data::relate(Access_PRLimits());
}

}  // namespace qal
