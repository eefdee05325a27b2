#pragma once
// Data file PRDetail (prefix PRDET). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRDetailRecord {
    qal::DecimalField<7, 2> AddWCEmple;
    qal::DecimalField<7, 2> AddWCEmplr;
    qal::DecimalField<15, 2> Amount;
    qal::FixedString<8> CertID;
    qal::FixedString<10> CostCategory;
    qal::FixedString<14> CostCode;
    qal::Day Date = 0;
    std::uint32_t Deduction = 0;
    qal::FixedString<30> Description;
    std::uint32_t DETAILID = 0;
    qal::FixedString<11> DetailType;
    std::uint8_t EightHrLaw = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<10> EquipmentAccount;
    qal::DecimalField<15, 2> EquipmentCharge;
    qal::FixedString<14> EquipmentCostCode;
    qal::FixedString<11> EquipmentDetailType;
    qal::FixedString<10> EquipmentID;
    qal::FixedString<10> EquipmentJob;
    qal::FixedString<10> EquipmentLocation;
    double EquipmentRate = 0;
    qal::DecimalField<15, 2> EquipmentUnits;
    qal::FixedString<10> EquipmentUsed;
    qal::DecimalField<15, 2> FedUnempAccr;
    qal::DecimalField<15, 2> FedWages;
    std::uint16_t FRTable = 0;
    std::uint16_t FRTABLE2 = 0;
    qal::DecimalField<15, 2> FRTotal;
    qal::DecimalField<15, 2> FUTAWages;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    qal::DecimalField<15, 2> LBEmple;
    double LBEmpleRate = 0;
    qal::DecimalField<15, 2> LBEmplr;
    double LBEmplrRate = 0;
    qal::DecimalField<31, 16> LBGross;
    qal::FixedString<2> LBState;
    qal::FixedString<8> LiabID;
    qal::DecimalField<15, 2> Loc2Wages;
    double Loc2With = 0;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    qal::DecimalField<15, 2> LocWages;
    double LocWith = 0;
    qal::DecimalField<15, 2> MatchAmount;
    double MCAccrual = 0;
    qal::DecimalField<15, 2> MCWages;
    qal::DecimalField<15, 2> OvtEarnings;
    qal::DecimalField<7, 2> OvtHours;
    double OvtRate = 0;
    std::uint8_t Paid = 0;
    qal::Day PeriodEndDate = 0;
    std::uint8_t Piecework = 0;
    qal::DecimalField<15, 2> PremiumEarnings;
    qal::DecimalField<7, 2> PremiumHours;
    double PremiumRate = 0;
    std::uint8_t RecordType = 0;
    qal::DecimalField<15, 2> RegEarnings;
    qal::DecimalField<7, 2> RegHours;
    double RegRate = 0;
    qal::DecimalField<31, 16> SDIGross;
    qal::DecimalField<15, 2> SDIWithheld;
    double SSAccrual = 0;
    qal::DecimalField<15, 2> SSWages;
    qal::FixedString<2> State;
    qal::DecimalField<15, 2> StateUnempAccr;
    qal::DecimalField<31, 16> StateUnempWages;
    qal::DecimalField<15, 2> StateUnempWith;
    qal::DecimalField<15, 2> StateWages;
    double StateWith = 0;
    qal::DecimalField<15, 2> TaxableFRTotal;
    std::int32_t TransID = 0;
    qal::FixedString<2> UnempState;
    qal::DecimalField<15, 2> WCEmple;
    double WCEmpleRate = 0;
    qal::DecimalField<15, 2> WCEmplr;
    double WCEmplrRate = 0;
    qal::DecimalField<31, 16> WCGross;
    qal::FixedString<8> WCID;
    qal::FixedString<2> WCState;
    qal::FixedString<10> ChangeOrder;
    qal::FixedString<20> LaborClass;
    std::uint32_t OtherPayID = 0;
    qal::FixedString<10> WageQualifier;
    qal::DecimalField<15, 2> FedWith;
    qal::DecimalField<15, 2> T2With;
    qal::DecimalField<15, 2> SDIEmplr;
};

data::FileManager& Access_PRDetail();
inline constexpr data::FieldDef PRDetail_fields[] = {
    data::field<&PRDetailRecord::AddWCEmple>("AddWCEmple", data::FieldType::Decimal, 7, 2),
    data::field<&PRDetailRecord::AddWCEmplr>("AddWCEmplr", data::FieldType::Decimal, 7, 2),
    data::field<&PRDetailRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&PRDetailRecord::CostCategory>("CostCategory", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRDetailRecord::Date>("Date", data::FieldType::Date),
    data::field<&PRDetailRecord::Deduction>("Deduction", data::FieldType::ULong),
    data::field<&PRDetailRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRDetailRecord::DETAILID>("DETAILID", data::FieldType::ULong),
    data::field<&PRDetailRecord::DetailType>("DetailType", data::FieldType::Text, 11),
    data::field<&PRDetailRecord::EightHrLaw>("EightHrLaw", data::FieldType::Byte),
    data::field<&PRDetailRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRDetailRecord::EquipmentAccount>("EquipmentAccount", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::EquipmentCharge>("EquipmentCharge", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::EquipmentCostCode>("EquipmentCostCode", data::FieldType::Text, 14),
    data::field<&PRDetailRecord::EquipmentDetailType>("EquipmentDetailType", data::FieldType::Text, 11),
    data::field<&PRDetailRecord::EquipmentID>("EquipmentID", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::EquipmentJob>("EquipmentJob", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::EquipmentLocation>("EquipmentLocation", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::EquipmentRate>("EquipmentRate", data::FieldType::Real),
    data::field<&PRDetailRecord::EquipmentUnits>("EquipmentUnits", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::EquipmentUsed>("EquipmentUsed", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::FedUnempAccr>("FedUnempAccr", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::FedWages>("FedWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&PRDetailRecord::FRTABLE2>("FRTABLE2", data::FieldType::UShort),
    data::field<&PRDetailRecord::FRTotal>("FRTotal", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::FUTAWages>("FUTAWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRDetailRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::LBEmple>("LBEmple", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::LBEmpleRate>("LBEmpleRate", data::FieldType::Real),
    data::field<&PRDetailRecord::LBEmplr>("LBEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::LBEmplrRate>("LBEmplrRate", data::FieldType::Real),
    data::field<&PRDetailRecord::LBGross>("LBGross", data::FieldType::Decimal, 31, 16),
    data::field<&PRDetailRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&PRDetailRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&PRDetailRecord::Loc2Wages>("Loc2Wages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::Loc2With>("Loc2With", data::FieldType::Real),
    data::field<&PRDetailRecord::Locality>("Locality", data::FieldType::Text, 5),
    data::field<&PRDetailRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&PRDetailRecord::LocWages>("LocWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::LocWith>("LocWith", data::FieldType::Real),
    data::field<&PRDetailRecord::MatchAmount>("MatchAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::MCAccrual>("MCAccrual", data::FieldType::Real),
    data::field<&PRDetailRecord::MCWages>("MCWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::OvtEarnings>("OvtEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::OvtHours>("OvtHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRDetailRecord::OvtRate>("OvtRate", data::FieldType::Real),
    data::field<&PRDetailRecord::Paid>("Paid", data::FieldType::Byte),
    data::field<&PRDetailRecord::PeriodEndDate>("PeriodEndDate", data::FieldType::Date),
    data::field<&PRDetailRecord::Piecework>("Piecework", data::FieldType::Byte),
    data::field<&PRDetailRecord::PremiumEarnings>("PremiumEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::PremiumHours>("PremiumHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRDetailRecord::PremiumRate>("PremiumRate", data::FieldType::Real),
    data::field<&PRDetailRecord::RecordType>("RecordType", data::FieldType::Byte),
    data::field<&PRDetailRecord::RegEarnings>("RegEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::RegHours>("RegHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRDetailRecord::RegRate>("RegRate", data::FieldType::Real),
    data::field<&PRDetailRecord::SDIGross>("SDIGross", data::FieldType::Decimal, 31, 16),
    data::field<&PRDetailRecord::SDIWithheld>("SDIWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::SSAccrual>("SSAccrual", data::FieldType::Real),
    data::field<&PRDetailRecord::SSWages>("SSWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::State>("State", data::FieldType::Text, 2),
    data::field<&PRDetailRecord::StateUnempAccr>("StateUnempAccr", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::StateUnempWages>("StateUnempWages", data::FieldType::Decimal, 31, 16),
    data::field<&PRDetailRecord::StateUnempWith>("StateUnempWith", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::StateWages>("StateWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::StateWith>("StateWith", data::FieldType::Real),
    data::field<&PRDetailRecord::TaxableFRTotal>("TaxableFRTotal", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::TransID>("TransID", data::FieldType::Long),
    data::field<&PRDetailRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&PRDetailRecord::WCEmple>("WCEmple", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::WCEmpleRate>("WCEmpleRate", data::FieldType::Real),
    data::field<&PRDetailRecord::WCEmplr>("WCEmplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::WCEmplrRate>("WCEmplrRate", data::FieldType::Real),
    data::field<&PRDetailRecord::WCGross>("WCGross", data::FieldType::Decimal, 31, 16),
    data::field<&PRDetailRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&PRDetailRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&PRDetailRecord::ChangeOrder>("ChangeOrder", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&PRDetailRecord::OtherPayID>("OtherPayID", data::FieldType::ULong),
    data::field<&PRDetailRecord::WageQualifier>("WageQualifier", data::FieldType::Text, 10),
    data::field<&PRDetailRecord::FedWith>("FedWith", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::T2With>("T2With", data::FieldType::Decimal, 15, 2),
    data::field<&PRDetailRecord::SDIEmplr>("SDIEmplr", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRDetail_key0[] = {{9, false}};
inline constexpr data::KeyPart PRDetail_key1[] = {{71, false}, {9, false}};
inline constexpr data::KeyPart PRDetail_key2[] = {{6, false}, {30, false}};
inline constexpr data::KeyPart PRDetail_key3[] = {{51, false}, {30, false}};
inline constexpr data::KeyPart PRDetail_key4[] = {{12, false}};
inline constexpr data::KeyPart PRDetail_key5[] = {{30, false}};
inline constexpr data::KeyPart PRDetail_key6[] = {{79, false}};
inline constexpr data::KeyDef PRDetail_keys[] = {
    {"KEYDETAILID", PRDetail_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRDetail_key1, data::kDuplicates},
    {"KEYDATEJOB", PRDetail_key2, data::kDuplicates},
    {"KEYPERIODENDDATEJOB", PRDetail_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRDetail_key4, data::kDuplicates},
    {"KEYJOBID", PRDetail_key5, data::kDuplicates},
    {"KEYWORKERSCOMPSTATE", PRDetail_key6, data::kDuplicates},
};
inline constexpr data::FileDef PRDetail_file{
    "PRDetail",      "PRDET", PRDetail_fields, PRDetail_keys, data::record_ops<PRDetailRecord>(),
    &Access_PRDetail};
inline constexpr data::Key PRDET_KEYDETAILID{&PRDetail_file, 0};
inline constexpr data::Key PRDET_KEYTRANSID{&PRDetail_file, 1};
inline constexpr data::Key PRDET_KEYDATEJOB{&PRDetail_file, 2};
inline constexpr data::Key PRDET_KEYPERIODENDDATEJOB{&PRDetail_file, 3};
inline constexpr data::Key PRDET_KEYEMPLOYEEID{&PRDetail_file, 4};
inline constexpr data::Key PRDET_KEYJOBID{&PRDetail_file, 5};
inline constexpr data::Key PRDET_KEYWORKERSCOMPSTATE{&PRDetail_file, 6};
inline thread_local PRDetailRecord PRDET;
inline data::FileManager& Access_PRDetail() {
    thread_local data::FileManager m(PRDetail_file, &PRDET, "PRDetail", "PRDET");
    return m;
}
inline data::RelationManager& Relate_PRDetail() {
    return data::relate(Access_PRDetail());
}

}  // namespace qal
