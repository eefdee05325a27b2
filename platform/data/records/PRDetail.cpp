// Data file PRDetail: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRDetail.h"

namespace qal {

PRDetailRecord::PRDetailRecord() = default;
PRDetailRecord::PRDetailRecord(const PRDetailRecord&) = default;
// Declaring the copy operations and destructor would suppress the implicit moves, so the moves
// have to be declared and defaulted as well. If a member's move did throw, noexcept would end the
// program through std::terminate.
PRDetailRecord::PRDetailRecord(PRDetailRecord&&) noexcept = default;
PRDetailRecord& PRDetailRecord::operator=(const PRDetailRecord&) = default;
PRDetailRecord& PRDetailRecord::operator=(PRDetailRecord&&) noexcept = default;
PRDetailRecord::~PRDetailRecord() = default;

// Key parts refer to these rows by position, counted from 0: Date is 6, DETAILID 9, EmployeeID 12,
// JobID 30, PeriodEndDate 51, TransID 71 and WCState 79. The rows from ChangeOrder at 80 to
// SDIEmplr at 86 stand outside the alphabetical run, so they shift none of those positions.
// LBGross, SDIGross, StateUnempWages and WCGross carry 16 decimal places where the other decimals
// carry 2. StateWith, LocWith and Loc2With are Real while FedWith and T2With are Decimal, so
// adding them together mixes floating-point and fixed-point values.
constinit const data::FieldDef PRDetail_fields[87] = {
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

namespace {
// Position 9 is DETAILID. A row inserted at the top of the field table would make 9 mean
// Description and 30 mean GLAccount, and the code would still compile.
constexpr data::KeyPart PRDetail_key0[] = {{9, false}};
// TransID comes first and DETAILID second, so the lines of one transaction sit together in the
// order of their detail numbers: details 12 and 9 of transaction 5 are met as 9, then 12.
constexpr data::KeyPart PRDetail_key1[] = {{71, false}, {9, false}};
// Date, then JobID. This suits a walk through a range of dates, with jobs in order inside a day;
// it does not bring all the records of one job together, because they are spread over the dates.
constexpr data::KeyPart PRDetail_key2[] = {{6, false}, {30, false}};
// The same shape as the key above but led by PeriodEndDate, a field separate from Date, so two
// lines with different dates in one period fall in the same group here.
constexpr data::KeyPart PRDetail_key3[] = {{51, false}, {30, false}};
constexpr data::KeyPart PRDetail_key4[] = {{12, false}};
// JobID alone. It repeats a field of the two date keys because there JobID is the second part, and
// finding a job without knowing a date needs a key that starts with it.
constexpr data::KeyPart PRDetail_key5[] = {{30, false}};
// Position 79 is WCState, a two-character text. Few distinct values are possible, so expect long
// runs of records with the same key and filter further while reading.
constexpr data::KeyPart PRDetail_key6[] = {{79, false}};
}  // namespace

// The rows stand in the same order as the numbered part arrays, so KEYDATEJOB is row 2 and uses
// PRDetail_key2. Keep it that way when adding a key, and add at the end so that existing positions
// hold. Only KEYDETAILID is declared unique. KEYTRANSID is marked as allowing duplicates, yet its
// second part is the unique DETAILID, so two stored records cannot share the full key.
constinit const data::KeyDef PRDetail_keys[7] = {
    {"KEYDETAILID", PRDetail_key0, data::kUnique | data::kAutoNumber},
    {"KEYTRANSID", PRDetail_key1, data::kDuplicates},
    {"KEYDATEJOB", PRDetail_key2, data::kDuplicates},
    {"KEYPERIODENDDATEJOB", PRDetail_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRDetail_key4, data::kDuplicates},
    {"KEYJOBID", PRDetail_key5, data::kDuplicates},
    {"KEYWORKERSCOMPSTATE", PRDetail_key6, data::kDuplicates},
};

// One constant definition serves all threads; what varies by thread is reached through
// Access_PRDetail, whose address is stored last. record_ops is instantiated for PRDetailRecord, so
// it has to name the same type as the buffer below.
constinit const data::FileDef PRDetail_file{
    "PRDetail",      "PRDET", PRDetail_fields, PRDetail_keys, data::record_ops<PRDetailRecord>(),
    &Access_PRDetail};
// A new thread starts with its own default-constructed record, not with a copy of the one loaded
// elsewhere. Work passed to another thread therefore needs the values, or a key to load them
// again, handed over explicitly.
thread_local PRDetailRecord PRDET;
data::FileManager& Access_PRDetail() {
    // The definition and the buffer must describe the same record type, since the field rows refer
    // to members of PRDetailRecord. A function-local thread_local is constructed when control
    // first reaches it, so a thread that never uses this file builds no manager.
    thread_local data::FileManager m(PRDetail_file, &PRDET, "PRDetail", "PRDET");
    return m;
}
data::RelationManager& Relate_PRDetail() {
    // Uses the calling thread's file manager, so relation work and direct access on one thread
    // meet in the same PRDET buffer, and moving through records by one route can change what the
    // other sees.
    return data::relate(Access_PRDetail());
}

}  // namespace qal
