#pragma once
// Data file PRTimDet (prefix PRTD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimDetRecord {
    double LBEMPLERATE = 0;
    double LBEMPLRRATE = 0;
    qal::FixedString<2> LBState;
    qal::FixedString<8> LiabID;
    qal::FixedString<2> UnempState;
    double WCEMPLERATE = 0;
    double WCEMPLRRATE = 0;
    qal::FixedString<8> WCID;
    qal::FixedString<2> WCState;
    double UNEMPEMPLERATE = 0;
    double UNEMPEMPLRRATE = 0;
    qal::DecimalField<15, 2> AMOUNT;
    std::uint16_t BATCHID = 0;
    qal::FixedString<5> BillingCraftCode;
    std::uint32_t BILLTOCUST = 0;
    qal::FixedString<8> CertID;
    qal::FixedString<10> ChangeOrder;
    std::int32_t CODID = 0;
    std::uint8_t COMMISSION = 0;
    qal::FixedString<10> CostCategory;
    qal::FixedString<14> CostCode;
    qal::Day Date = 0;
    std::uint32_t DEDNUMBER = 0;
    qal::FixedString<30> Description;
    std::uint32_t DetailID = 0;
    qal::FixedString<11> DETAILTYPE;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<10> EquipmentAccount;
    qal::DecimalField<15, 2> EQUIPMENTCHARGE;
    qal::FixedString<14> EquipmentCostCode;
    qal::FixedString<11> EQUIPMENTDETAILTYPE;
    qal::FixedString<10> EquipmentID;
    qal::FixedString<10> EquipmentJob;
    qal::FixedString<10> EquipmentLocation;
    double EQUIPMENTRATE = 0;
    qal::DecimalField<7, 2> EQUIPMENTUNITS;
    qal::FixedString<10> EquipmentUsed;
    qal::DecimalField<15, 2> FEDWITHHOLDINGAMOUNT;
    std::uint16_t FRTable = 0;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    std::uint32_t JOBTIMESHEETID = 0;
    qal::FixedString<20> LaborClass;
    qal::DecimalField<15, 2> LBWITHHELD;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    std::uint32_t METER = 0;
    std::uint8_t NOFRINGES = 0;
    std::uint8_t NONTAXABLE = 0;
    std::uint8_t NOPENSION = 0;
    std::uint8_t NOSICKPAY = 0;
    std::uint8_t NOSTANDARDDEDUCTIONS = 0;
    std::uint8_t NOVACATION = 0;
    qal::DecimalField<7, 2> OVTHOURS;
    double OVTRATE = 0;
    qal::DecimalField<7, 2> PREMIUMHOURS;
    double PREMIUMRATE = 0;
    double PREMPOVTRATE = 0;
    qal::DecimalField<9, 4> PREMPREGRATE;
    qal::DecimalField<15, 2> PROJECTEDANNUAL;
    std::uint8_t RecordType = 0;
    qal::DecimalField<7, 2> REGHOURS;
    double REGRATE = 0;
    qal::FixedString<50> SELECTEDDEDUCTIONS;
    qal::FixedString<5> Shift;
    qal::FixedString<1> SPECIALTYPE;
    qal::FixedString<2> State;
    qal::DecimalField<15, 2> STATEWITHHOLDINGAMOUNT;
    qal::DecimalField<15, 2> SUTAWITHHELD;
    std::uint8_t TARGETNET = 0;
    std::uint32_t TIMESHEETID = 0;
    qal::DecimalField<15, 2> TIPS;
    qal::DecimalField<15, 2> WCWITHHELD;
    std::uint8_t WITHHOLDADDFED = 0;
    std::uint8_t WITHHOLDADDSTATE = 0;
    std::uint32_t OTHERPAYID = 0;
    qal::DecimalField<15, 2> REGEARNINGS;
    qal::DecimalField<15, 2> OVTEARNINGS;
    qal::DecimalField<15, 2> PREMIUMEARNINGS;
    std::uint16_t INPUTORDER = 0;
    qal::FixedString<10> EQLOGID;
    qal::DecimalField<5, 2> EQLOGHOURS;
    std::uint8_t BILLABLE = 0;
    double ORPHANOVERTIME = 0;
    double PREMPPREMRATE = 0;
};

data::FileManager& Access_PRTimDet();
inline constexpr data::FieldDef PRTimDet_fields[] = {
    data::field<&PRTimDetRecord::LBEMPLERATE>("LBEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBEMPLRRATE>("LBEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::WCEMPLERATE>("WCEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCEMPLRRATE>("WCEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::UNEMPEMPLERATE>("UNEMPEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::UNEMPEMPLRRATE>("UNEMPEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::BATCHID>("BATCHID", data::FieldType::UShort),
    data::field<&PRTimDetRecord::BillingCraftCode>("BillingCraftCode", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::BILLTOCUST>("BILLTOCUST", data::FieldType::ULong),
    data::field<&PRTimDetRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::ChangeOrder>("ChangeOrder", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::CODID>("CODID", data::FieldType::Long),
    data::field<&PRTimDetRecord::COMMISSION>("COMMISSION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::CostCategory>("CostCategory", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRTimDetRecord::Date>("Date", data::FieldType::Date),
    data::field<&PRTimDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::ULong),
    data::field<&PRTimDetRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRTimDetRecord::DetailID>("DetailID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::DETAILTYPE>("DETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTimDetRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::EquipmentAccount>("EquipmentAccount", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQUIPMENTCHARGE>("EQUIPMENTCHARGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::EquipmentCostCode>("EquipmentCostCode", data::FieldType::Text, 14),
    data::field<&PRTimDetRecord::EQUIPMENTDETAILTYPE>("EQUIPMENTDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTimDetRecord::EquipmentID>("EquipmentID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EquipmentJob>("EquipmentJob", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EquipmentLocation>("EquipmentLocation", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQUIPMENTRATE>("EQUIPMENTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::EQUIPMENTUNITS>("EQUIPMENTUNITS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::EquipmentUsed>("EquipmentUsed", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::FEDWITHHOLDINGAMOUNT>("FEDWITHHOLDINGAMOUNT", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRTimDetRecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&PRTimDetRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRTimDetRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::JOBTIMESHEETID>("JOBTIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&PRTimDetRecord::LBWITHHELD>("LBWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::Locality>("Locality", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::METER>("METER", data::FieldType::ULong),
    data::field<&PRTimDetRecord::NOFRINGES>("NOFRINGES", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NONTAXABLE>("NONTAXABLE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOPENSION>("NOPENSION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOSICKPAY>("NOSICKPAY", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOSTANDARDDEDUCTIONS>("NOSTANDARDDEDUCTIONS", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOVACATION>("NOVACATION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::OVTHOURS>("OVTHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::OVTRATE>("OVTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMIUMHOURS>("PREMIUMHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPOVTRATE>("PREMPOVTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPREGRATE>("PREMPREGRATE", data::FieldType::Decimal, 9, 4),
    data::field<&PRTimDetRecord::PROJECTEDANNUAL>("PROJECTEDANNUAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::RecordType>("RecordType", data::FieldType::Byte),
    data::field<&PRTimDetRecord::REGHOURS>("REGHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::REGRATE>("REGRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::SELECTEDDEDUCTIONS>("SELECTEDDEDUCTIONS", data::FieldType::Text, 50),
    data::field<&PRTimDetRecord::Shift>("Shift", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::SPECIALTYPE>("SPECIALTYPE", data::FieldType::Text, 1),
    data::field<&PRTimDetRecord::State>("State", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::STATEWITHHOLDINGAMOUNT>("STATEWITHHOLDINGAMOUNT", data::FieldType::Decimal,
                                                         15, 2),
    data::field<&PRTimDetRecord::SUTAWITHHELD>("SUTAWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::TARGETNET>("TARGETNET", data::FieldType::Byte),
    data::field<&PRTimDetRecord::TIMESHEETID>("TIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::TIPS>("TIPS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::WCWITHHELD>("WCWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::WITHHOLDADDFED>("WITHHOLDADDFED", data::FieldType::Byte),
    data::field<&PRTimDetRecord::WITHHOLDADDSTATE>("WITHHOLDADDSTATE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::OTHERPAYID>("OTHERPAYID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::REGEARNINGS>("REGEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::OVTEARNINGS>("OVTEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::PREMIUMEARNINGS>("PREMIUMEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::INPUTORDER>("INPUTORDER", data::FieldType::UShort),
    data::field<&PRTimDetRecord::EQLOGID>("EQLOGID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQLOGHOURS>("EQLOGHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRTimDetRecord::BILLABLE>("BILLABLE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::ORPHANOVERTIME>("ORPHANOVERTIME", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPPREMRATE>("PREMPPREMRATE", data::FieldType::Real),
};
inline constexpr data::KeyPart PRTimDet_key0[] = {{24, false}};
inline constexpr data::KeyPart PRTimDet_key1[] = {{70, false}, {24, false}};
inline constexpr data::KeyPart PRTimDet_key2[] = {{21, false}, {70, false}, {24, false}};
inline constexpr data::KeyPart PRTimDet_key3[] = {{41, false}, {24, false}};
inline constexpr data::KeyPart PRTimDet_key4[] = {{26, false}, {24, false}};
inline constexpr data::KeyDef PRTimDet_keys[] = {
    {"KEYDETAILID", PRTimDet_key0, data::kUnique | data::kAutoNumber},
    {"KEYTIMESHEETID", PRTimDet_key1, data::kDuplicates},
    {"KEYTIMESHEETDATE", PRTimDet_key2, data::kDuplicates},
    {"KEYJOBTIMESHEETID", PRTimDet_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTimDet_key4, data::kDuplicates},
};
inline constexpr data::FileDef PRTimDet_file{
    "PRTimDet", "PRTD", PRTimDet_fields, PRTimDet_keys, data::record_ops<PRTimDetRecord>(), &Access_PRTimDet};
inline constexpr data::Key PRTD_KEYDETAILID{&PRTimDet_file, 0};
inline constexpr data::Key PRTD_KEYTIMESHEETID{&PRTimDet_file, 1};
inline constexpr data::Key PRTD_KEYTIMESHEETDATE{&PRTimDet_file, 2};
inline constexpr data::Key PRTD_KEYJOBTIMESHEETID{&PRTimDet_file, 3};
inline constexpr data::Key PRTD_KEYEMPLOYEEID{&PRTimDet_file, 4};
inline thread_local PRTimDetRecord PRTD;
inline data::FileManager& Access_PRTimDet() {
    thread_local data::FileManager m(PRTimDet_file, &PRTD, "PRTimDet", "PRTD");
    return m;
}
inline data::RelationManager& Relate_PRTimDet() {
    return data::relate(Access_PRTimDet());
}
inline constexpr data::Key PRTDA_KEYDETAILID{&PRTimDet_file, 0};
inline constexpr data::Key PRTDA_KEYTIMESHEETID{&PRTimDet_file, 1};
inline constexpr data::Key PRTDA_KEYTIMESHEETDATE{&PRTimDet_file, 2};
inline constexpr data::Key PRTDA_KEYJOBTIMESHEETID{&PRTimDet_file, 3};
inline constexpr data::Key PRTDA_KEYEMPLOYEEID{&PRTimDet_file, 4};
inline thread_local PRTimDetRecord PRTDA;
inline data::FileManager& Access_PRTIMDETALIAS() {
    thread_local data::FileManager m(PRTimDet_file, &PRTDA, "PRTIMDETALIAS", "PRTDA");
    return m;
}
inline data::RelationManager& Relate_PRTIMDETALIAS() {
    return data::relate(Access_PRTIMDETALIAS());
}

}  // namespace qal
