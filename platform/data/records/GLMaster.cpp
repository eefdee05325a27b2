// Data file GLMaster: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLMaster.h"

namespace qal {

// The constructor still applies the default construction of each member, even though it is defined
// outside the class.
GLMasterRecord::GLMasterRecord() = default;
GLMasterRecord::GLMasterRecord(const GLMasterRecord&) = default;
GLMasterRecord::GLMasterRecord(GLMasterRecord&&) noexcept = default;
GLMasterRecord& GLMasterRecord::operator=(const GLMasterRecord&) = default;
GLMasterRecord& GLMasterRecord::operator=(GLMasterRecord&&) noexcept = default;
GLMasterRecord::~GLMasterRecord() = default;

// The 15, 0 and 9, 0 pairs repeat DecimalField<15, 0> and DecimalField<9, 0> in the record, so a
// change of size has to be made in both places.
constinit const data::FieldDef GLMaster_fields[4] = {
    data::field<&GLMasterRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLMasterRecord::Description>("Description", data::FieldType::Text, 60),
    data::field<&GLMasterRecord::NextCheckNumber>("NextCheckNumber", data::FieldType::Decimal, 15, 0),
    data::field<&GLMasterRecord::NextVoucherNumber>("NextVoucherNumber", data::FieldType::Decimal, 9, 0),
};

namespace {
// Field 0 is Account, the first row of GLMaster_fields.
constexpr data::KeyPart GLMaster_key0[] = {{0, false}};
}  // namespace

// The account key is flagged as allowing duplicates, so code reading by it cannot take the key
// definition as proof of a single match.
constinit const data::KeyDef GLMaster_keys[1] = {
    {"KEYACCOUNT", GLMaster_key0, data::kDuplicates},
};

constinit const data::FileDef GLMaster_file{
    "GLMaster", "GLM", GLMaster_fields, GLMaster_keys, data::record_ops<GLMasterRecord>(), &Access_GLMaster};
thread_local GLMasterRecord GLM;
// The manager and GLM are both per thread, so the address passed here belongs to the thread making
// the call.
data::FileManager& Access_GLMaster() {
    thread_local data::FileManager m(GLMaster_file, &GLM, "GLMaster", "GLM");
    return m;
}
data::RelationManager& Relate_GLMaster() {
    return data::relate(Access_GLMaster());
}

}  // namespace qal
