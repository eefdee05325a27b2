// Data file GLLimits: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/GLLimits.h"

namespace qal {

// Defaulting these special members here, not in the class body, leaves the header with
// declarations only and puts the generated bodies in this one source file.
GLLimitsRecord::GLLimitsRecord() = default;
GLLimitsRecord::GLLimitsRecord(const GLLimitsRecord&) = default;
GLLimitsRecord::GLLimitsRecord(GLLimitsRecord&&) noexcept = default;
GLLimitsRecord& GLLimitsRecord::operator=(const GLLimitsRecord&) = default;
GLLimitsRecord& GLLimitsRecord::operator=(GLLimitsRecord&&) noexcept = default;
GLLimitsRecord::~GLLimitsRecord() = default;

// Row positions matter: the key parts below pick fields by index, so inserting or moving a row
// means renumbering them. Text lengths and Decimal pairs repeat the template arguments of the
// member, such as 12 for FixedString<12> and 5, 0 for DecimalField<5, 0>.
constinit const data::FieldDef GLLimits_fields[23] = {
    data::field<&GLLimitsRecord::AccountFrom>("AccountFrom", data::FieldType::Text, 12),
    data::field<&GLLimitsRecord::CostCodeFrom>("CostCodeFrom", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::CostCodeTo>("CostCodeTo", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::DATEFROM>("DATEFROM", data::FieldType::Date),
    data::field<&GLLimitsRecord::DATETO>("DATETO", data::FieldType::Date),
    data::field<&GLLimitsRecord::INCLUDEMARKED>("INCLUDEMARKED", data::FieldType::Byte),
    data::field<&GLLimitsRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&GLLimitsRecord::LOCKED>("LOCKED", data::FieldType::Byte),
    data::field<&GLLimitsRecord::MODIFYDATE>("MODIFYDATE", data::FieldType::Date),
    data::field<&GLLimitsRecord::REPORT>("REPORT", data::FieldType::Text, 30),
    data::field<&GLLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&GLLimitsRecord::SELECTEDCHECKS>("SELECTEDCHECKS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDDATES>("SELECTEDDATES", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDFP>("SELECTEDFP", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDJOBS>("SELECTEDJOBS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDJOURNALS>("SELECTEDJOURNALS", data::FieldType::Byte),
    data::field<&GLLimitsRecord::SELECTEDREF>("SELECTEDREF", data::FieldType::Byte),
    data::field<&GLLimitsRecord::TYPEE>("TYPEE", data::FieldType::Byte),
    data::field<&GLLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&GLLimitsRecord::FPFROM>("FPFROM", data::FieldType::Decimal, 5, 0),
    data::field<&GLLimitsRecord::FPTO>("FPTO", data::FieldType::Decimal, 5, 0),
    data::field<&GLLimitsRecord::JOURNALFROM>("JOURNALFROM", data::FieldType::Decimal, 7, 0),
    data::field<&GLLimitsRecord::JOURNALTO>("JOURNALTO", data::FieldType::Decimal, 7, 0),
};

namespace {
// Counting GLLimits_fields from zero, AccountFrom is 0, DATEFROM is 3 and LimitID is 6.
constexpr data::KeyPart GLLimits_key0[] = {{6, false}};
// Field 9 is REPORT; its neighbour ReportTitle is 10 and is not part of the key.
constexpr data::KeyPart GLLimits_key1[] = {{9, false}};
}  // namespace

// Rows must stay in this order, because GLL_KEYLIMITID holds position 0 and GLL_KEYREPORT position
// 1; swapping them would still compile but make each constant select the other key.
constinit const data::KeyDef GLLimits_keys[2] = {
    {"KEYLIMITID", GLLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", GLLimits_key1, data::kDuplicates},
};

// Only the address of Access_GLLimits is stored, so this table stays a compile-time constant while
// the manager is built later, on demand.
constinit const data::FileDef GLLimits_file{
    "GLLimits", "GLL", GLLimits_fields, GLLimits_keys, data::record_ops<GLLimitsRecord>(), &Access_GLLimits};
thread_local GLLimitsRecord GLL;
// The first call in a thread builds a manager bound to that thread's GLL, and later calls return
// the same one. It is destroyed when the thread ends, so the reference must not be kept beyond
// that.
data::FileManager& Access_GLLimits() {
    thread_local data::FileManager m(GLLimits_file, &GLL, "GLLimits", "GLL");
    return m;
}
data::RelationManager& Relate_GLLimits() {
    return data::relate(Access_GLLimits());
}

}  // namespace qal
