#pragma once
// Data file PRTrans (prefix PRTR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTransRecord {
    qal::DecimalField<15, 2> AddMCWithheld;
    qal::FixedString<10> BatchID;
    qal::Day CheckDate = 0;
    qal::FixedString<12> CheckingAccount;
    qal::FixedString<15> CheckNo;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> Federal;
    qal::DecimalField<15, 2> FedUnemp;
    qal::DecimalField<15, 2> FedWages;
    std::uint16_t FPPaid = 0;
    qal::FixedString<5> FPPaidLabel;
    std::uint16_t FPPosted = 0;
    qal::FixedString<5> FPPostedLabel;
    qal::DecimalField<15, 2> FREmpleTotal;
    qal::DecimalField<15, 2> FREmplrTotal;
    qal::DecimalField<15, 2> FUTAWages;
    qal::DecimalField<15, 2> GrossPay;
    qal::DecimalField<15, 2> LBWages;
    qal::DecimalField<15, 2> LiabAccrued;
    qal::DecimalField<15, 2> LiabWithheld;
    qal::DecimalField<15, 2> Loc2Wages;
    qal::DecimalField<15, 2> Local;
    qal::DecimalField<15, 2> LocWages;
    qal::DecimalField<15, 2> MCAccrued;
    qal::DecimalField<15, 2> MCWages;
    qal::DecimalField<15, 2> MCWithheld;
    qal::DecimalField<15, 2> NetPay;
    qal::DecimalField<15, 2> NonTaxPay;
    qal::DecimalField<15, 2> OvtEarnings;
    qal::DecimalField<15, 2> OvtHours;
    std::uint8_t Paid = 0;
    std::int32_t PaidJournalNo = 0;
    qal::DecimalField<7, 2> PensionHours;
    qal::DecimalField<15, 2> PensionPay;
    qal::Day PeriodEndDate = 0;
    std::int32_t PostedJournalNo = 0;
    qal::DecimalField<15, 2> PremiumEarnings;
    qal::DecimalField<15, 2> PremiumHours;
    qal::DecimalField<15, 2> RegEarnings;
    qal::DecimalField<15, 2> RegHours;
    qal::DecimalField<15, 2> REPORTEDTIPS;
    qal::DecimalField<15, 2> SDIWages;
    qal::DecimalField<15, 2> SDIWithheld;
    qal::DecimalField<7, 2> SickHours;
    qal::DecimalField<15, 2> SickPay;
    qal::DecimalField<15, 2> SSAccrued;
    qal::DecimalField<15, 2> SSTIPS;
    qal::DecimalField<15, 2> SSWages;
    qal::DecimalField<15, 2> SSWithheld;
    qal::DecimalField<15, 2> State;
    qal::DecimalField<15, 2> StateUnempAccr;
    qal::DecimalField<15, 2> StateUnempWith;
    qal::DecimalField<15, 2> StateWages;
    qal::DecimalField<15, 2> SUTAWages;
    qal::DecimalField<15, 2> T2ACCRUED;
    qal::DecimalField<15, 2> T2WITHHELD;
    std::int32_t TransID = 0;
    qal::DecimalField<15, 2> TXFringes;
    qal::DecimalField<7, 2> VacationHours;
    qal::DecimalField<15, 2> VacationPay;
    std::uint32_t Voided = 0;
    qal::DecimalField<15, 2> WCAccrued;
    qal::DecimalField<15, 2> WCWages;
    qal::DecimalField<15, 2> WCWithheld;
    std::uint32_t TimesheetID = 0;
    std::uint8_t DirectDeposit = 0;
    qal::FixedString<1> PayMonth;
    qal::DecimalField<7, 2> VacationAccrued;
    qal::DecimalField<7, 2> SickAccrued;
    qal::DecimalField<7, 2> PensionAccrued;
    qal::DecimalField<15, 2> EICPayment;
    qal::DecimalField<15, 2> CommissionTotal;
};

data::FileManager& Access_PRTrans();
inline constexpr data::FieldDef PRTrans_fields[] = {
    data::field<&PRTransRecord::AddMCWithheld>("AddMCWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::BatchID>("BatchID", data::FieldType::Text, 10),
    data::field<&PRTransRecord::CheckDate>("CheckDate", data::FieldType::Date),
    data::field<&PRTransRecord::CheckingAccount>("CheckingAccount", data::FieldType::Text, 12),
    data::field<&PRTransRecord::CheckNo>("CheckNo", data::FieldType::Text, 15),
    data::field<&PRTransRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRTransRecord::Federal>("Federal", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::FedUnemp>("FedUnemp", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::FedWages>("FedWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::FPPaid>("FPPaid", data::FieldType::UShort),
    data::field<&PRTransRecord::FPPaidLabel>("FPPaidLabel", data::FieldType::Text, 5),
    data::field<&PRTransRecord::FPPosted>("FPPosted", data::FieldType::UShort),
    data::field<&PRTransRecord::FPPostedLabel>("FPPostedLabel", data::FieldType::Text, 5),
    data::field<&PRTransRecord::FREmpleTotal>("FREmpleTotal", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::FREmplrTotal>("FREmplrTotal", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::FUTAWages>("FUTAWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::GrossPay>("GrossPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::LBWages>("LBWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::LiabAccrued>("LiabAccrued", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::LiabWithheld>("LiabWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::Loc2Wages>("Loc2Wages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::Local>("Local", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::LocWages>("LocWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::MCAccrued>("MCAccrued", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::MCWages>("MCWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::MCWithheld>("MCWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::NetPay>("NetPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::NonTaxPay>("NonTaxPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::OvtEarnings>("OvtEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::OvtHours>("OvtHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::Paid>("Paid", data::FieldType::Byte),
    data::field<&PRTransRecord::PaidJournalNo>("PaidJournalNo", data::FieldType::Long),
    data::field<&PRTransRecord::PensionHours>("PensionHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::PensionPay>("PensionPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::PeriodEndDate>("PeriodEndDate", data::FieldType::Date),
    data::field<&PRTransRecord::PostedJournalNo>("PostedJournalNo", data::FieldType::Long),
    data::field<&PRTransRecord::PremiumEarnings>("PremiumEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::PremiumHours>("PremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::RegEarnings>("RegEarnings", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::RegHours>("RegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::REPORTEDTIPS>("REPORTEDTIPS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SDIWages>("SDIWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SDIWithheld>("SDIWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SickHours>("SickHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::SickPay>("SickPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SSAccrued>("SSAccrued", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SSTIPS>("SSTIPS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SSWages>("SSWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SSWithheld>("SSWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::State>("State", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::StateUnempAccr>("StateUnempAccr", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::StateUnempWith>("StateUnempWith", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::StateWages>("StateWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::SUTAWages>("SUTAWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::T2ACCRUED>("T2ACCRUED", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::T2WITHHELD>("T2WITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::TransID>("TransID", data::FieldType::Long),
    data::field<&PRTransRecord::TXFringes>("TXFringes", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::VacationHours>("VacationHours", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::VacationPay>("VacationPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::Voided>("Voided", data::FieldType::ULong),
    data::field<&PRTransRecord::WCAccrued>("WCAccrued", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::WCWages>("WCWages", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::WCWithheld>("WCWithheld", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::TimesheetID>("TimesheetID", data::FieldType::ULong),
    data::field<&PRTransRecord::DirectDeposit>("DirectDeposit", data::FieldType::Byte),
    data::field<&PRTransRecord::PayMonth>("PayMonth", data::FieldType::Text, 1),
    data::field<&PRTransRecord::VacationAccrued>("VacationAccrued", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::SickAccrued>("SickAccrued", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::PensionAccrued>("PensionAccrued", data::FieldType::Decimal, 7, 2),
    data::field<&PRTransRecord::EICPayment>("EICPayment", data::FieldType::Decimal, 15, 2),
    data::field<&PRTransRecord::CommissionTotal>("CommissionTotal", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRTrans_key0[] = {{56, false}};
inline constexpr data::KeyPart PRTrans_key1[] = {{5, false}, {4, false}};
inline constexpr data::KeyPart PRTrans_key2[] = {{5, false}, {9, false}};
inline constexpr data::KeyPart PRTrans_key3[] = {{5, false}};
inline constexpr data::KeyPart PRTrans_key4[] = {{11, false}};
inline constexpr data::KeyPart PRTrans_key5[] = {{30, false}};
inline constexpr data::KeyPart PRTrans_key6[] = {{31, false}};
inline constexpr data::KeyPart PRTrans_key7[] = {{35, false}};
inline constexpr data::KeyPart PRTrans_key8[] = {{64, false}, {34, false}, {5, false}};
inline constexpr data::KeyDef PRTrans_keys[] = {
    {"KEYTRANSID", PRTrans_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEECHECK", PRTrans_key1, data::kDuplicates},
    {"KEYEMPLOYEEFPPAID", PRTrans_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTrans_key3, data::kDuplicates},
    {"KEYFPPOSTED", PRTrans_key4, data::kDuplicates},
    {"KEYPAID", PRTrans_key5, data::kDuplicates},
    {"KEYPAIDJOURNALNO", PRTrans_key6, data::kDuplicates},
    {"KEYPOSTEDJOURNAL", PRTrans_key7, data::kDuplicates},
    {"KEYTIMESHEET", PRTrans_key8, data::kDuplicates},
};
inline constexpr data::FileDef PRTrans_file{
    "PRTrans", "PRTR", PRTrans_fields, PRTrans_keys, data::record_ops<PRTransRecord>(), &Access_PRTrans};
inline constexpr data::Key PRTR_KEYTRANSID{&PRTrans_file, 0};
inline constexpr data::Key PRTR_KEYEMPLOYEECHECK{&PRTrans_file, 1};
inline constexpr data::Key PRTR_KEYEMPLOYEEFPPAID{&PRTrans_file, 2};
inline constexpr data::Key PRTR_KEYEMPLOYEEID{&PRTrans_file, 3};
inline constexpr data::Key PRTR_KEYFPPOSTED{&PRTrans_file, 4};
inline constexpr data::Key PRTR_KEYPAID{&PRTrans_file, 5};
inline constexpr data::Key PRTR_KEYPAIDJOURNALNO{&PRTrans_file, 6};
inline constexpr data::Key PRTR_KEYPOSTEDJOURNAL{&PRTrans_file, 7};
inline constexpr data::Key PRTR_KEYTIMESHEET{&PRTrans_file, 8};
inline thread_local PRTransRecord PRTR;
inline data::FileManager& Access_PRTrans() {
    thread_local data::FileManager m(PRTrans_file, &PRTR, "PRTrans", "PRTR");
    return m;
}
inline data::RelationManager& Relate_PRTrans() {
    return data::relate(Access_PRTrans());
}
inline constexpr data::Key PRTR1_KEYTRANSID{&PRTrans_file, 0};
inline constexpr data::Key PRTR1_KEYEMPLOYEECHECK{&PRTrans_file, 1};
inline constexpr data::Key PRTR1_KEYEMPLOYEEFPPAID{&PRTrans_file, 2};
inline constexpr data::Key PRTR1_KEYEMPLOYEEID{&PRTrans_file, 3};
inline constexpr data::Key PRTR1_KEYFPPOSTED{&PRTrans_file, 4};
inline constexpr data::Key PRTR1_KEYPAID{&PRTrans_file, 5};
inline constexpr data::Key PRTR1_KEYPAIDJOURNALNO{&PRTrans_file, 6};
inline constexpr data::Key PRTR1_KEYPOSTEDJOURNAL{&PRTrans_file, 7};
inline constexpr data::Key PRTR1_KEYTIMESHEET{&PRTrans_file, 8};
inline thread_local PRTransRecord PRTR1;
inline data::FileManager& Access_PRTRANSALIAS() {
    thread_local data::FileManager m(PRTrans_file, &PRTR1, "PRTRANSALIAS", "PRTR1");
    return m;
}
inline data::RelationManager& Relate_PRTRANSALIAS() {
    return data::relate(Access_PRTRANSALIAS());
}

}  // namespace qal
