// Data file PRCert: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRCert.h"

namespace qal {

PRCertRecord::PRCertRecord() = default;
PRCertRecord::PRCertRecord(const PRCertRecord&) = default;
// noexcept lets std::vector move records when it grows; a copyable type whose move might throw is
// copied instead.
PRCertRecord::PRCertRecord(PRCertRecord&&) noexcept = default;
PRCertRecord& PRCertRecord::operator=(const PRCertRecord&) = default;
PRCertRecord& PRCertRecord::operator=(PRCertRecord&&) noexcept = default;
PRCertRecord::~PRCertRecord() = default;

constinit const data::FieldDef PRCert_fields[6] = {
    data::field<&PRCertRecord::CertifiedID>("CertifiedID", data::FieldType::Text, 8),
    data::field<&PRCertRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRCertRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRCertRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRCertRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRCertRecord::REGULARRATE>("REGULARRATE", data::FieldType::Real),
};

namespace {
// Position 0 is CertifiedID. RECORDID, at position 4, belongs to no key, so these definitions
// neither number it nor keep it unique.
constexpr data::KeyPart PRCert_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef PRCert_keys[1] = {
    {"KEYCERTIFIEDID", PRCert_key0, data::kUnique},
};

constinit const data::FileDef PRCert_file{
    "PRCert", "PRC", PRCert_fields, PRCert_keys, data::record_ops<PRCertRecord>(), &Access_PRCert};
thread_local PRCertRecord PRC;
data::FileManager& Access_PRCert() {
    // The address of PRC is taken while the manager is being built, so the buffer is initialized
    // first. Thread-local objects are destroyed in reverse order, which means the buffer outlives
    // the manager that points to it.
    thread_local data::FileManager m(PRCert_file, &PRC, "PRCert", "PRC");
    return m;
}
data::RelationManager& Relate_PRCert() {
    return data::relate(Access_PRCert());
}

}  // namespace qal
