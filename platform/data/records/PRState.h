#pragma once
// Data file PRState (prefix PRS). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRStateRecord {
    std::uint8_t AddWCDed = 0;
    qal::FixedString<12> AddWCEmployeeAcct;
    double AddWCEmployeeRate = 0;
    qal::FixedString<12> AddWCEmployerAcct;
    double AddWCEmployerRate = 0;
    std::uint16_t AnnualFedLimit = 0;
    std::uint8_t Cumulative = 0;
    std::uint8_t DeductFederal = 0;
    std::uint8_t DeductFICA = 0;
    qal::FixedString<1> Exemptions;
    qal::DecimalField<7, 0> FICADEDUCTLIMIT;
    qal::DecimalField<5, 2> FUTACREDIT;
    std::uint8_t LBBase = 0;
    std::uint16_t LBBATCH = 0;
    std::uint8_t LBCREATENEW = 0;
    std::uint8_t LBDeduction = 0;
    qal::FixedString<12> LBEmployeeAcct;
    qal::FixedString<12> LBEmployerAcct;
    qal::DecimalField<7, 3> LBModFactor;
    qal::DecimalField<7, 2> LBPayPeriodLimit;
    std::uint32_t LBVENDORID = 0;
    qal::DecimalField<15, 2> LBWageLimit;
    std::uint32_t RECORDID = 0;
    std::uint8_t Rounding = 0;
    qal::DecimalField<15, 2> SalesTaxMaximum;
    qal::DecimalField<15, 2> SalesTaxMinimum;
    double SalesTaxRate = 0;
    qal::FixedString<12> SDIAccount;
    std::uint8_t SDICREATENEW = 0;
    qal::DecimalField<5, 2> SDIEMPLRRATE;
    qal::DecimalField<5, 2> SDIRate;
    std::uint8_t SDITYPE = 0;
    qal::DecimalField<15, 2> SDIWageLimit;
    qal::FixedString<1> StandardDed;
    qal::FixedString<2> StateID;
    qal::FixedString<20> StateName;
    std::uint8_t Tax = 0;
    qal::FixedString<1> TaxBase;
    std::uint16_t TAXBATCH = 0;
    std::uint8_t TAXCREATENEW = 0;
    qal::FixedString<20> TaxID;
    std::uint32_t TAXVENDORID = 0;
    qal::FixedString<12> UnemEmployeeAcct;
    std::uint8_t UNEMPCREATENEW = 0;
    std::uint8_t UnempDed = 0;
    double UnempEmployeeRate = 0;
    qal::FixedString<12> UnempEmployerAcct;
    double UnempEmployerRate = 0;
    qal::DecimalField<15, 2> UnempWageLimit;
    qal::DecimalField<15, 2> UNEMPWAGELIMITE;
    std::uint8_t WCBase = 0;
    std::uint16_t WCBATCH = 0;
    std::uint8_t WCCREATENEW = 0;
    std::uint8_t WCDeduction = 0;
    qal::FixedString<12> WCEmployeeAcct;
    qal::FixedString<12> WCEmployerAcct;
    qal::DecimalField<7, 3> WCModFactor;
    qal::DecimalField<15, 2> WCPayPeriodLimit;
    std::uint32_t WCVENDORID = 0;
    qal::DecimalField<15, 2> WCWageLimit;
    qal::FixedString<12> WithholdingAccount;
    double WTDEmplrUnemp = 0;
    double WTDTax = 0;
    qal::DecimalField<15, 2> WTDAddWCAccr;
    qal::DecimalField<15, 2> WTDAddWCDed;
    double WTDEmpleLiab = 0;
    double WTDEmpleUnemp = 0;
    double WTDEmpleWC = 0;
    double WTDEmplrLiab = 0;
    double WTDEmplrWC = 0;
    qal::DecimalField<15, 2> WTDSDIAmount;
    std::uint32_t UNEMPVENDORID = 0;
    std::uint16_t UNEMPBATCH = 0;
    std::uint32_t SDIVENDORID = 0;
    std::uint16_t SDIBATCH = 0;
};

data::FileManager& Access_PRState();
inline constexpr data::FieldDef PRState_fields[] = {
    data::field<&PRStateRecord::AddWCDed>("AddWCDed", data::FieldType::Byte),
    data::field<&PRStateRecord::AddWCEmployeeAcct>("AddWCEmployeeAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::AddWCEmployeeRate>("AddWCEmployeeRate", data::FieldType::Real),
    data::field<&PRStateRecord::AddWCEmployerAcct>("AddWCEmployerAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::AddWCEmployerRate>("AddWCEmployerRate", data::FieldType::Real),
    data::field<&PRStateRecord::AnnualFedLimit>("AnnualFedLimit", data::FieldType::UShort),
    data::field<&PRStateRecord::Cumulative>("Cumulative", data::FieldType::Byte),
    data::field<&PRStateRecord::DeductFederal>("DeductFederal", data::FieldType::Byte),
    data::field<&PRStateRecord::DeductFICA>("DeductFICA", data::FieldType::Byte),
    data::field<&PRStateRecord::Exemptions>("Exemptions", data::FieldType::Text, 1),
    data::field<&PRStateRecord::FICADEDUCTLIMIT>("FICADEDUCTLIMIT", data::FieldType::Decimal, 7, 0),
    data::field<&PRStateRecord::FUTACREDIT>("FUTACREDIT", data::FieldType::Decimal, 5, 2),
    data::field<&PRStateRecord::LBBase>("LBBase", data::FieldType::Byte),
    data::field<&PRStateRecord::LBBATCH>("LBBATCH", data::FieldType::UShort),
    data::field<&PRStateRecord::LBCREATENEW>("LBCREATENEW", data::FieldType::Byte),
    data::field<&PRStateRecord::LBDeduction>("LBDeduction", data::FieldType::Byte),
    data::field<&PRStateRecord::LBEmployeeAcct>("LBEmployeeAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::LBEmployerAcct>("LBEmployerAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::LBModFactor>("LBModFactor", data::FieldType::Decimal, 7, 3),
    data::field<&PRStateRecord::LBPayPeriodLimit>("LBPayPeriodLimit", data::FieldType::Decimal, 7, 2),
    data::field<&PRStateRecord::LBVENDORID>("LBVENDORID", data::FieldType::ULong),
    data::field<&PRStateRecord::LBWageLimit>("LBWageLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRStateRecord::Rounding>("Rounding", data::FieldType::Byte),
    data::field<&PRStateRecord::SalesTaxMaximum>("SalesTaxMaximum", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::SalesTaxMinimum>("SalesTaxMinimum", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::SalesTaxRate>("SalesTaxRate", data::FieldType::Real),
    data::field<&PRStateRecord::SDIAccount>("SDIAccount", data::FieldType::Text, 12),
    data::field<&PRStateRecord::SDICREATENEW>("SDICREATENEW", data::FieldType::Byte),
    data::field<&PRStateRecord::SDIEMPLRRATE>("SDIEMPLRRATE", data::FieldType::Decimal, 5, 2),
    data::field<&PRStateRecord::SDIRate>("SDIRate", data::FieldType::Decimal, 5, 2),
    data::field<&PRStateRecord::SDITYPE>("SDITYPE", data::FieldType::Byte),
    data::field<&PRStateRecord::SDIWageLimit>("SDIWageLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::StandardDed>("StandardDed", data::FieldType::Text, 1),
    data::field<&PRStateRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRStateRecord::StateName>("StateName", data::FieldType::Text, 20),
    data::field<&PRStateRecord::Tax>("Tax", data::FieldType::Byte),
    data::field<&PRStateRecord::TaxBase>("TaxBase", data::FieldType::Text, 1),
    data::field<&PRStateRecord::TAXBATCH>("TAXBATCH", data::FieldType::UShort),
    data::field<&PRStateRecord::TAXCREATENEW>("TAXCREATENEW", data::FieldType::Byte),
    data::field<&PRStateRecord::TaxID>("TaxID", data::FieldType::Text, 20),
    data::field<&PRStateRecord::TAXVENDORID>("TAXVENDORID", data::FieldType::ULong),
    data::field<&PRStateRecord::UnemEmployeeAcct>("UnemEmployeeAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::UNEMPCREATENEW>("UNEMPCREATENEW", data::FieldType::Byte),
    data::field<&PRStateRecord::UnempDed>("UnempDed", data::FieldType::Byte),
    data::field<&PRStateRecord::UnempEmployeeRate>("UnempEmployeeRate", data::FieldType::Real),
    data::field<&PRStateRecord::UnempEmployerAcct>("UnempEmployerAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::UnempEmployerRate>("UnempEmployerRate", data::FieldType::Real),
    data::field<&PRStateRecord::UnempWageLimit>("UnempWageLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::UNEMPWAGELIMITE>("UNEMPWAGELIMITE", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::WCBase>("WCBase", data::FieldType::Byte),
    data::field<&PRStateRecord::WCBATCH>("WCBATCH", data::FieldType::UShort),
    data::field<&PRStateRecord::WCCREATENEW>("WCCREATENEW", data::FieldType::Byte),
    data::field<&PRStateRecord::WCDeduction>("WCDeduction", data::FieldType::Byte),
    data::field<&PRStateRecord::WCEmployeeAcct>("WCEmployeeAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::WCEmployerAcct>("WCEmployerAcct", data::FieldType::Text, 12),
    data::field<&PRStateRecord::WCModFactor>("WCModFactor", data::FieldType::Decimal, 7, 3),
    data::field<&PRStateRecord::WCPayPeriodLimit>("WCPayPeriodLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::WCVENDORID>("WCVENDORID", data::FieldType::ULong),
    data::field<&PRStateRecord::WCWageLimit>("WCWageLimit", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::WithholdingAccount>("WithholdingAccount", data::FieldType::Text, 12),
    data::field<&PRStateRecord::WTDEmplrUnemp>("WTDEmplrUnemp", data::FieldType::Real),
    data::field<&PRStateRecord::WTDTax>("WTDTax", data::FieldType::Real),
    data::field<&PRStateRecord::WTDAddWCAccr>("WTDAddWCAccr", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::WTDAddWCDed>("WTDAddWCDed", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::WTDEmpleLiab>("WTDEmpleLiab", data::FieldType::Real),
    data::field<&PRStateRecord::WTDEmpleUnemp>("WTDEmpleUnemp", data::FieldType::Real),
    data::field<&PRStateRecord::WTDEmpleWC>("WTDEmpleWC", data::FieldType::Real),
    data::field<&PRStateRecord::WTDEmplrLiab>("WTDEmplrLiab", data::FieldType::Real),
    data::field<&PRStateRecord::WTDEmplrWC>("WTDEmplrWC", data::FieldType::Real),
    data::field<&PRStateRecord::WTDSDIAmount>("WTDSDIAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRStateRecord::UNEMPVENDORID>("UNEMPVENDORID", data::FieldType::ULong),
    data::field<&PRStateRecord::UNEMPBATCH>("UNEMPBATCH", data::FieldType::UShort),
    data::field<&PRStateRecord::SDIVENDORID>("SDIVENDORID", data::FieldType::ULong),
    data::field<&PRStateRecord::SDIBATCH>("SDIBATCH", data::FieldType::UShort),
};
inline constexpr data::KeyPart PRState_key0[] = {{34, false}};
inline constexpr data::KeyDef PRState_keys[] = {
    {"KEYSTATEID", PRState_key0, data::kUnique},
};
inline constexpr data::FileDef PRState_file{
    "PRState", "PRS", PRState_fields, PRState_keys, data::record_ops<PRStateRecord>(), &Access_PRState};
inline constexpr data::Key PRS_KEYSTATEID{&PRState_file, 0};
inline thread_local PRStateRecord PRS;
inline data::FileManager& Access_PRState() {
    thread_local data::FileManager m(PRState_file, &PRS, "PRState", "PRS");
    return m;
}
inline data::RelationManager& Relate_PRState() {
    return data::relate(Access_PRState());
}

}  // namespace qal
