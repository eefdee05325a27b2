// Data file GLBal: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLBal.h"

namespace qal {

GLBalRecord::GLBalRecord() = default;
GLBalRecord::GLBalRecord(const GLBalRecord&) = default;
GLBalRecord::GLBalRecord(GLBalRecord&&) noexcept = default;
GLBalRecord& GLBalRecord::operator=(const GLBalRecord&) = default;
GLBalRecord& GLBalRecord::operator=(GLBalRecord&&) noexcept = default;
GLBalRecord::~GLBalRecord() = default;

constinit const data::FieldDef GLBal_fields[3] = {
    data::field<&GLBalRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLBalRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLBalRecord::Balance>("Balance", data::FieldType::Decimal, 15, 2),
};

namespace {
// Account (0) comes before FiscalPeriod (1), so the periods of one account lie next to each other
// in key order.
constexpr data::KeyPart GLBal_key0[] = {{0, false}, {1, false}};
}  // namespace

// Uniqueness covers the pair: an account may have one row for period 1 and one for period 2, but
// not two for period 1.
constinit const data::KeyDef GLBal_keys[1] = {
    {"KEYACCOUNTPERIOD", GLBal_key0, data::kUnique},
};

constinit const data::FileDef GLBal_file{
    "GLBal", "GLB", GLBal_fields, GLBal_keys, data::record_ops<GLBalRecord>(), &Access_GLBal};
thread_local GLBalRecord GLB;
// The static-like local is per thread, so creating it needs no lock and never mixes buffers
// between threads.
data::FileManager& Access_GLBal() {
    thread_local data::FileManager m(GLBal_file, &GLB, "GLBal", "GLB");
    return m;
}
data::RelationManager& Relate_GLBal() {
    return data::relate(Access_GLBal());
}

}  // namespace qal
