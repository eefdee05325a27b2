// Data file GLFISCAL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLFISCAL.h"

namespace qal {

GLFISCALRecord::GLFISCALRecord() = default;
GLFISCALRecord::GLFISCALRecord(const GLFISCALRecord&) = default;
GLFISCALRecord::GLFISCALRecord(GLFISCALRecord&&) noexcept = default;
GLFISCALRecord& GLFISCALRecord::operator=(const GLFISCALRecord&) = default;
GLFISCALRecord& GLFISCALRecord::operator=(GLFISCALRecord&&) noexcept = default;
GLFISCALRecord::~GLFISCALRecord() = default;

constinit const data::FieldDef GLFISCAL_fields[7] = {
    data::field<&GLFISCALRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLFISCALRecord::Description>("Description", data::FieldType::Text, 15),
    data::field<&GLFISCALRecord::StartDate>("StartDate", data::FieldType::Date),
    data::field<&GLFISCALRecord::EndDate>("EndDate", data::FieldType::Date),
    data::field<&GLFISCALRecord::Status>("Status", data::FieldType::Text, 1),
    data::field<&GLFISCALRecord::Quarter>("Quarter", data::FieldType::Byte),
    data::field<&GLFISCALRecord::Marker>("Marker", data::FieldType::Byte),
};

namespace {
// Both keys use FiscalPeriod (index 0). They differ only in the second member: true reverses the
// direction, so periods 1, 2, 3 are met as 3, 2, 1.
constexpr data::KeyPart GLFISCAL_key0[] = {{0, false}};
constexpr data::KeyPart GLFISCAL_key1[] = {{0, true}};
}  // namespace

// The first key enforces one row per period. The second is marked kDuplicates and adds no limit of
// its own, yet no period can repeat because the first key already forbids it.
constinit const data::KeyDef GLFISCAL_keys[2] = {
    {"KEYFISCALPERIODUP", GLFISCAL_key0, data::kUnique},
    {"KEYFISCALPERIODDOWN", GLFISCAL_key1, data::kDuplicates},
};

constinit const data::FileDef GLFISCAL_file{
    "GLFISCAL", "GLF", GLFISCAL_fields, GLFISCAL_keys, data::record_ops<GLFISCALRecord>(), &Access_GLFISCAL};
// Code in the same thread shares this buffer, so copy the record if its values are needed after
// other work on the file.
thread_local GLFISCALRecord GLF;
// Creation waits for the first call, so a thread that never uses GLFISCAL builds no manager for
// it.
data::FileManager& Access_GLFISCAL() {
    thread_local data::FileManager m(GLFISCAL_file, &GLF, "GLFISCAL", "GLF");
    return m;
}
data::RelationManager& Relate_GLFISCAL() {
    return data::relate(Access_GLFISCAL());
}

}  // namespace qal
