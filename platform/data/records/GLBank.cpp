// Data file GLBank: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLBank.h"

namespace qal {

GLBankRecord::GLBankRecord() = default;
GLBankRecord::GLBankRecord(const GLBankRecord&) = default;
GLBankRecord::GLBankRecord(GLBankRecord&&) noexcept = default;
GLBankRecord& GLBankRecord::operator=(const GLBankRecord&) = default;
GLBankRecord& GLBankRecord::operator=(GLBankRecord&&) noexcept = default;
GLBankRecord::~GLBankRecord() = default;

// Eleven text rows, each width equal to the FixedString size of its member. ZIP, RoutingNumber and
// BankAccount are text too, so leading zeros survive: 01234 kept as a number would become 1234.
constinit const data::FieldDef GLBank_fields[11] = {
    data::field<&GLBankRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&GLBankRecord::CheckFormat>("CheckFormat", data::FieldType::Text, 10),
    data::field<&GLBankRecord::LayoutFile>("LayoutFile", data::FieldType::Text, 250),
    data::field<&GLBankRecord::BankLine1>("BankLine1", data::FieldType::Text, 40),
    data::field<&GLBankRecord::BankLine2>("BankLine2", data::FieldType::Text, 40),
    data::field<&GLBankRecord::BankLine3>("BankLine3", data::FieldType::Text, 40),
    data::field<&GLBankRecord::City>("City", data::FieldType::Text, 30),
    data::field<&GLBankRecord::State>("State", data::FieldType::Text, 2),
    data::field<&GLBankRecord::ZIP>("ZIP", data::FieldType::Text, 10),
    data::field<&GLBankRecord::RoutingNumber>("RoutingNumber", data::FieldType::Text, 20),
    data::field<&GLBankRecord::BankAccount>("BankAccount", data::FieldType::Text, 20),
};

namespace {
// Account is the first table row, hence index 0. RoutingNumber and BankAccount are in no key.
constexpr data::KeyPart GLBank_key0[] = {{0, false}};
}  // namespace

// One row at most per Account. The value is not numbered automatically, so the caller sets it
// before adding a row.
constinit const data::KeyDef GLBank_keys[1] = {
    {"KEYACCOUNT", GLBank_key0, data::kUnique},
};

// Joins the tables, the record operations and the accessor in one constant, which is how generic
// code can reach this file without knowing the record type.
constinit const data::FileDef GLBank_file{
    "GLBank", "GLBK", GLBank_fields, GLBank_keys, data::record_ops<GLBankRecord>(), &Access_GLBank};
thread_local GLBankRecord GLBK;
data::FileManager& Access_GLBank() {
    thread_local data::FileManager m(GLBank_file, &GLBK, "GLBank", "GLBK");
    return m;
}
// Each call first obtains the thread's manager, so there is no need to call Access_GLBank
// beforehand.
data::RelationManager& Relate_GLBank() {
    return data::relate(Access_GLBank());
}

}  // namespace qal
