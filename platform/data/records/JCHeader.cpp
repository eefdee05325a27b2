// Data file JCHeader: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCHeader.h"

namespace qal {

// The special members are declared in the header and defaulted here, so member-by-member copying,
// moving and destruction of 64 members is defined in this one file. Defaulting them outside the
// struct makes them user-provided, so the record is not trivially copyable and must be copied
// through its operators, not with memcpy.
JCHeaderRecord::JCHeaderRecord() = default;
JCHeaderRecord::JCHeaderRecord(const JCHeaderRecord&) = default;
// The noexcept has to match the header. It lets a container such as std::vector move records when
// it grows, where it would otherwise fall back to copying them.
JCHeaderRecord::JCHeaderRecord(JCHeaderRecord&&) noexcept = default;
JCHeaderRecord& JCHeaderRecord::operator=(const JCHeaderRecord&) = default;
JCHeaderRecord& JCHeaderRecord::operator=(JCHeaderRecord&&) noexcept = default;
JCHeaderRecord::~JCHeaderRecord() = default;

// Each entry ties a struct member to its column name, its type and, for text, a length equal to
// the member's FixedString size (JOBNAME has 50 in both places). Entries are numbered from 0, so
// JOBID is 0 and UD15 is 63. Key parts refer to fields by these numbers, so an entry added ahead
// of a key field shifts the number its key part needs. The size 64 must agree with the header's
// declaration.
constinit const data::FieldDef JCHeader_fields[64] = {
    data::field<&JCHeaderRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::JOBNAME>("JOBNAME", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::ProjectID>("ProjectID", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::CONTRACTNO>("CONTRACTNO", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::WAGEDECISIONNO>("WAGEDECISIONNO", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::SUBMITTERNAME>("SUBMITTERNAME", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::SUBMITTERTITLE>("SUBMITTERTITLE", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::CERTIFIEDREMARKS>("CERTIFIEDREMARKS", data::FieldType::Text, 300),
    data::field<&JCHeaderRecord::TaxState>("TaxState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::Locality>("Locality", data::FieldType::Text, 5),
    data::field<&JCHeaderRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&JCHeaderRecord::LastPayrollDate>("LastPayrollDate", data::FieldType::Date),
    data::field<&JCHeaderRecord::Certified>("Certified", data::FieldType::Byte),
    data::field<&JCHeaderRecord::PremiumFlag>("PremiumFlag", data::FieldType::Byte),
    data::field<&JCHeaderRecord::InsuranceExempt>("InsuranceExempt", data::FieldType::Byte),
    data::field<&JCHeaderRecord::Active>("Active", data::FieldType::Byte),
    data::field<&JCHeaderRecord::Closed>("Closed", data::FieldType::Byte),
    data::field<&JCHeaderRecord::ManualPayrollNumber>("ManualPayrollNumber", data::FieldType::Byte),
    data::field<&JCHeaderRecord::PayrollNumber>("PayrollNumber", data::FieldType::Short),
    data::field<&JCHeaderRecord::FirstPeriodEnd>("FirstPeriodEnd", data::FieldType::Date),
    data::field<&JCHeaderRecord::AuthorityName>("AuthorityName", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::CertifiedJobName>("CertifiedJobName", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::Address1>("Address1", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::Address2>("Address2", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::City>("City", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::County>("County", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::State>("State", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::Zip>("Zip", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::ContractorType>("ContractorType", data::FieldType::Text, 1),
    data::field<&JCHeaderRecord::ContractorName>("ContractorName", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::ContractorAddress>("ContractorAddress", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::ContractorCity>("ContractorCity", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::ContractorState>("ContractorState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::ContractorZip>("ContractorZip", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::FringesToPlans>("FringesToPlans", data::FieldType::Byte),
    data::field<&JCHeaderRecord::FringesInCash>("FringesInCash", data::FieldType::Byte),
    data::field<&JCHeaderRecord::SignatureID>("SignatureID", data::FieldType::ULong),
    data::field<&JCHeaderRecord::ContractingAgency>("ContractingAgency", data::FieldType::Text, 56),
    data::field<&JCHeaderRecord::AwardingBodyID>("AwardingBodyID", data::FieldType::Text, 9),
    data::field<&JCHeaderRecord::ProjectNumber>("ProjectNumber", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::ContractID>("ContractID", data::FieldType::Text, 25),
    data::field<&JCHeaderRecord::CertifiedEmail>("CertifiedEmail", data::FieldType::Text, 60),
    data::field<&JCHeaderRecord::ContractAmount>("ContractAmount", data::FieldType::Decimal, 15, 2),
    data::field<&JCHeaderRecord::BilledToDate>("BilledToDate", data::FieldType::Decimal, 15, 2),
    data::field<&JCHeaderRecord::Salesperson>("Salesperson", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::Classification>("Classification", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::UD1>("UD1", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD2>("UD2", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD3>("UD3", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD4>("UD4", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD5>("UD5", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD6>("UD6", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD7>("UD7", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD8>("UD8", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD9>("UD9", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD10>("UD10", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD11>("UD11", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD12>("UD12", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD13>("UD13", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD14>("UD14", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD15>("UD15", data::FieldType::Text, 40),
};

namespace {
// The first value is a position in JCHeader_fields: 0 selects JOBID. The array has static storage,
// so it lasts as long as the key table that uses it.
constexpr data::KeyPart JCHeader_key0[] = {{0, false}};
}  // namespace

// A key's position in this table is the number used by its constant in the header, so KEYJOBID at
// 0 goes with JCH_KEYJOBID. It is flagged kDuplicates, so callers cannot take a job ID to identify
// a single record.
constinit const data::KeyDef JCHeader_keys[1] = {
    {"KEYJOBID", JCHeader_key0, data::kDuplicates},
};

// constinit makes the build fail if any part is not a constant, so the definition is complete
// before any run-time initialiser in the program can use it. Access_JCHeader is stored as an
// address and not called, so code that holds the definition can reach the manager later while
// nothing is opened or built here.
constinit const data::FileDef JCHeader_file{
    "JCHeader", "JCH", JCHeader_fields, JCHeader_keys, data::record_ops<JCHeaderRecord>(), &Access_JCHeader};
// Each thread has its own buffer, so a record filled on one thread is not seen by another.
thread_local JCHeaderRecord JCH;
// The returned reference belongs to the calling thread and dies with it, so it must not be kept by
// anything that outlives that thread.
data::FileManager& Access_JCHeader() {
    // The manager is built on a thread's first call and reused on later ones. Here &JCH is that
    // same thread's buffer. The buffer is initialised before the manager and so destroyed after
    // it, which keeps the address valid for the manager's whole life.
    thread_local data::FileManager m(JCHeader_file, &JCH, "JCHeader", "JCH");
    return m;
}
// Going through Access_JCHeader builds this thread's manager first if it does not exist yet, so
// callers need no set-up call of their own.
data::RelationManager& Relate_JCHeader() {
    return data::relate(Access_JCHeader());
}

}  // namespace qal
