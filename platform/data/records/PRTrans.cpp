// Data file PRTrans: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTrans.h"

namespace qal {

// Defaulted outside the class, which still runs the member initializers from the header and copies
// or moves member by member. A new column therefore needs no change in these six definitions.
PRTransRecord::PRTransRecord() = default;
PRTransRecord::PRTransRecord(const PRTransRecord&) = default;
PRTransRecord::PRTransRecord(PRTransRecord&&) noexcept = default;
PRTransRecord& PRTransRecord::operator=(const PRTransRecord&) = default;
PRTransRecord& PRTransRecord::operator=(PRTransRecord&&) noexcept = default;
PRTransRecord::~PRTransRecord() = default;

// Column order is part of the contract with the key parts below, which store plain positions.
// TimesheetID and the columns after it stand at the end, at 64 to 71, outside the mostly
// alphabetical run before them; moving TimesheetID into that run would shift its own number and
// those of the entries it passes. The bound of 72 rejects extra entries at compile time but not
// missing ones, which would be left value-initialized.
constinit const data::FieldDef PRTrans_fields[72] = {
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

namespace {
// Position 56 is TransID, a signed Long, unlike the ULong used for TimesheetID and EmployeeID.
constexpr data::KeyPart PRTrans_key0[] = {{56, false}};
// EmployeeID (5) before CheckNo (4). The part order is the reverse of the column order in the
// table, and swapping the two would group rows by check number instead of by employee.
constexpr data::KeyPart PRTrans_key1[] = {{5, false}, {4, false}};
// EmployeeID (5), then the numeric FPPaid (9) and not the text FPPaidLabel, which sits right after
// it at 10.
constexpr data::KeyPart PRTrans_key2[] = {{5, false}, {9, false}};
constexpr data::KeyPart PRTrans_key3[] = {{5, false}};
// Position 11 is FPPosted; its label column is 12, so being off by one here would turn a numeric
// key into a text key.
constexpr data::KeyPart PRTrans_key4[] = {{11, false}};
// Paid (30) is a single byte and can take at most 256 values, so many rows share each key value.
constexpr data::KeyPart PRTrans_key5[] = {{30, false}};
// PaidJournalNo (31) and, in the next key, PostedJournalNo (35) are separate columns, so a search
// by journal number has to pick the right one.
constexpr data::KeyPart PRTrans_key6[] = {{31, false}};
constexpr data::KeyPart PRTrans_key7[] = {{35, false}};
// Three parts in the order TimesheetID (64), PeriodEndDate (34), EmployeeID (5). Rows are grouped
// by timesheet first, so a search that knows only the employee should use the plain EmployeeID
// key.
constexpr data::KeyPart PRTrans_key8[] = {{64, false}, {34, false}, {5, false}};
constexpr data::KeyPart PRTrans_key9[] = {{2, false}};
}  // namespace

// Each entry pairs a name with its part list and flags, and its position is the number by which a
// key is selected, so new keys belong at the end. Only TransID is unique. The other nine allow
// duplicates, even the pair of employee and check number, so code reading through them must expect
// several matches.
constinit const data::KeyDef PRTrans_keys[10] = {
    {"KEYTRANSID", PRTrans_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEECHECK", PRTrans_key1, data::kDuplicates},
    {"KEYEMPLOYEEFPPAID", PRTrans_key2, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTrans_key3, data::kDuplicates},
    {"KEYFPPOSTED", PRTrans_key4, data::kDuplicates},
    {"KEYPAID", PRTrans_key5, data::kDuplicates},
    {"KEYPAIDJOURNALNO", PRTrans_key6, data::kDuplicates},
    {"KEYPOSTEDJOURNAL", PRTrans_key7, data::kDuplicates},
    {"KEYTIMESHEET", PRTrans_key8, data::kDuplicates},
    {"KEYCHECKDATE", PRTrans_key9, data::kDuplicates},
};

// Brings together the names, both tables, the record operations for PRTransRecord and the primary
// accessor. The accessor's address can be taken before its body appears because the header has
// already declared it.
constinit const data::FileDef PRTrans_file{
    "PRTrans", "PRTR", PRTrans_fields, PRTrans_keys, data::record_ops<PRTransRecord>(), &Access_PRTrans};
// Thread-local, so each thread starts with a freshly constructed record. A value set here before a
// worker thread starts isn't visible in that worker.
thread_local PRTransRecord PRTR;
data::FileManager& Access_PRTrans() {
    // The initializer runs once per thread, on the first call. It stores the address of PRTR, so
    // code that assigns to PRTR works on the same record the manager points to.
    thread_local data::FileManager m(PRTrans_file, &PRTR, "PRTrans", "PRTR");
    return m;
}
data::RelationManager& Relate_PRTrans() {
    return data::relate(Access_PRTrans());
}
// A second row buffer for the same file. Code can keep one transaction in PRTR while it reads
// another here, for example to compare the two.
thread_local PRTransRecord PRTR1;
data::FileManager& Access_PRTRANSALIAS() {
    // Shares PRTrans_file with the primary manager, so both have the same columns and keys; they
    // differ in buffer, in name and in any state a manager keeps for itself.
    thread_local data::FileManager m(PRTrans_file, &PRTR1, "PRTRANSALIAS", "PRTR1");
    return m;
}
data::RelationManager& Relate_PRTRANSALIAS() {
    // Passes the alias manager and not the primary one, so the result belongs to PRTR1. Calling
    // Relate_PRTrans instead would work on PRTR.
    return data::relate(Access_PRTRANSALIAS());
}

}  // namespace qal
