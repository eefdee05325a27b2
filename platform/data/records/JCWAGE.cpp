// Data file JCWAGE: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCWAGE.h"

namespace qal {

// All six bodies are member-by-member defaults, so a member added to the struct is copied and
// moved without any edit here.
JCWAGERecord::JCWAGERecord() = default;
JCWAGERecord::JCWAGERecord(const JCWAGERecord&) = default;
JCWAGERecord::JCWAGERecord(JCWAGERecord&&) noexcept = default;
JCWAGERecord& JCWAGERecord::operator=(const JCWAGERecord&) = default;
JCWAGERecord& JCWAGERecord::operator=(JCWAGERecord&&) noexcept = default;
JCWAGERecord::~JCWAGERecord() = default;

// The three rates are Real to match their double members, and FRTable is UShort to match its
// 16-bit one; each entry's type has to fit the member it names.
constinit const data::FieldDef JCWAGE_fields[8] = {
    data::field<&JCWAGERecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCWAGERecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&JCWAGERecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&JCWAGERecord::REGRATE>("REGRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::OVTRATE>("OVTRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&JCWAGERecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&JCWAGERecord::FringeSource>("FringeSource", data::FieldType::Text, 1),
};

namespace {
// Job (0) and certificate (1) only, which groups all labor classes of one certificate on a job.
constexpr data::KeyPart JCWAGE_key0[] = {{0, false}, {1, false}};
// The same two leading parts followed by LaborClass (2), so this key narrows the group of the
// first key down to a single class.
constexpr data::KeyPart JCWAGE_key1[] = {{0, false}, {1, false}, {2, false}};
}  // namespace

// Both keys are flagged kDuplicates, so even job, certificate and labor class together are not
// guaranteed to pick out one record.
constinit const data::KeyDef JCWAGE_keys[2] = {
    {"KEYJOBCERT", JCWAGE_key0, data::kDuplicates},
    {"KEYJOBCERTLABORCLASS", JCWAGE_key1, data::kDuplicates},
};

constinit const data::FileDef JCWAGE_file{
    "JCWAGE", "JCW", JCWAGE_fields, JCWAGE_keys, data::record_ops<JCWAGERecord>(), &Access_JCWAGE};
thread_local JCWAGERecord JCW;
// The buffer JCW passed in is the calling thread's own, so a caller must read the record on the
// thread that fetched it.
data::FileManager& Access_JCWAGE() {
    thread_local data::FileManager m(JCWAGE_file, &JCW, "JCWAGE", "JCW");
    return m;
}
data::RelationManager& Relate_JCWAGE() {
    return data::relate(Access_JCWAGE());
}

}  // namespace qal
