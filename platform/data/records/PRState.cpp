// Data file PRState: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRState.h"

namespace qal {

PRStateRecord::PRStateRecord() = default;
PRStateRecord::PRStateRecord(const PRStateRecord&) = default;
PRStateRecord::PRStateRecord(PRStateRecord&&) noexcept = default;
PRStateRecord& PRStateRecord::operator=(const PRStateRecord&) = default;
PRStateRecord& PRStateRecord::operator=(PRStateRecord&&) noexcept = default;
PRStateRecord::~PRStateRecord() = default;

constinit const data::FieldDef PRState_fields[75] = {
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

namespace {
constexpr data::KeyPart PRState_key0[] = {{34, false}};
}  // namespace

constinit const data::KeyDef PRState_keys[1] = {
    {"KEYSTATEID", PRState_key0, data::kUnique},
};

constinit const data::FileDef PRState_file{
    "PRState", "PRS", PRState_fields, PRState_keys, data::record_ops<PRStateRecord>(), &Access_PRState};
thread_local PRStateRecord PRS;
data::FileManager& Access_PRState() {
    thread_local data::FileManager m(PRState_file, &PRS, "PRState", "PRS");
    return m;
}
data::RelationManager& Relate_PRState() {
    return data::relate(Access_PRState());
}

}  // namespace qal
