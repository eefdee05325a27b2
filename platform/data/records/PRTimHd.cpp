// Data file PRTimHd: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTimHd.h"

namespace qal {

// The special members are defaulted here and not in the class, so their code is generated once in
// this source file and other sources only link to it.
PRTimHdRecord::PRTimHdRecord() = default;
PRTimHdRecord::PRTimHdRecord(const PRTimHdRecord&) = default;
PRTimHdRecord::PRTimHdRecord(PRTimHdRecord&&) noexcept = default;
PRTimHdRecord& PRTimHdRecord::operator=(const PRTimHdRecord&) = default;
PRTimHdRecord& PRTimHdRecord::operator=(PRTimHdRecord&&) noexcept = default;
PRTimHdRecord::~PRTimHdRecord() = default;

// Each entry ties a column name and storage type to a member through a member pointer, so a
// renamed member fails to compile. Order is not checked in that way: the key parts below refer to
// entries by position, counted from 0, so an insertion in the middle shifts every later number.
constinit const data::FieldDef PRTimHd_fields[26] = {
    data::field<&PRTimHdRecord::ADDITIONALMCWITH>("ADDITIONALMCWITH", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::ATTACHMENTS>("ATTACHMENTS", data::FieldType::Byte),
    data::field<&PRTimHdRecord::BatchID>("BatchID", data::FieldType::Text, 10),
    data::field<&PRTimHdRecord::CHECKDATE>("CHECKDATE", data::FieldType::Date),
    data::field<&PRTimHdRecord::CheckNo>("CheckNo", data::FieldType::Text, 15),
    data::field<&PRTimHdRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::ENDDATE>("ENDDATE", data::FieldType::Date),
    data::field<&PRTimHdRecord::FEDERAL>("FEDERAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::FICAMATCH>("FICAMATCH", data::FieldType::Byte),
    data::field<&PRTimHdRecord::LOCAL>("LOCAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::MEDICARE>("MEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::NETPAY>("NETPAY", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::SDI>("SDI", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::SOCSEC>("SOCSEC", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::STATE>("STATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TARGETSALARY>("TARGETSALARY", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TIER2>("TIER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TimesheetID>("TimesheetID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::TOTALHOURS>("TOTALHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimHdRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRTimHdRecord::VOIDBATCH>("VOIDBATCH", data::FieldType::UShort),
    data::field<&PRTimHdRecord::VOIDREASON>("VOIDREASON", data::FieldType::Text, 30),
    data::field<&PRTimHdRecord::VOIDTYPE>("VOIDTYPE", data::FieldType::Text, 1),
    data::field<&PRTimHdRecord::VOIDTRANSID>("VOIDTRANSID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::PIECEWORK>("PIECEWORK", data::FieldType::Byte),
    data::field<&PRTimHdRecord::INSTANTCHECK>("INSTANTCHECK", data::FieldType::Byte),
};

namespace {
// Position 17 in the field table is TimesheetID.
constexpr data::KeyPart PRTimHd_key0[] = {{17, false}};
constexpr data::KeyPart PRTimHd_key1[] = {{2, false}};
// Part order matters: BatchID (2) comes first and EmployeeID (5) second, so entries are grouped by
// batch and then by employee within it.
constexpr data::KeyPart PRTimHd_key2[] = {{2, false}, {5, false}};
// BatchID (2) followed by TimesheetID (17), which gives the timesheets of one batch in number
// order.
constexpr data::KeyPart PRTimHd_key3[] = {{2, false}, {17, false}};
constexpr data::KeyPart PRTimHd_key4[] = {{5, false}};
}  // namespace

// The order must match the numbers in the PRTH_ and PRTH1_ key constants; PRTH_KEYBATCHEMPLOYEE,
// for instance, carries 2 and so means the third entry. Only the first key is unique, and the
// others accept repeated values.
constinit const data::KeyDef PRTimHd_keys[5] = {
    {"KEYTIMESHEETID", PRTimHd_key0, data::kUnique | data::kAutoNumber},
    {"KEYBATCHID", PRTimHd_key1, data::kDuplicates},
    {"KEYBATCHEMPLOYEE", PRTimHd_key2, data::kDuplicates},
    {"KEYBATCHTIMESHEETID", PRTimHd_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTimHd_key4, data::kDuplicates},
};

// Being constinit, the definition is ready before any dynamic initialization runs, so start-up
// code in other sources can use it. Its accessor pointer is the primary one, so going through the
// definition reaches PRTH and not PRTH1.
constinit const data::FileDef PRTimHd_file{
    "PRTimHd", "PRTH", PRTimHd_fields, PRTimHd_keys, data::record_ops<PRTimHdRecord>(), &Access_PRTimHd};
thread_local PRTimHdRecord PRTH;
data::FileManager& Access_PRTimHd() {
    // Built on the first call in each thread and bound to that thread's PRTH. Taking the address
    // initializes the buffer first, so at thread exit the manager is destroyed before the buffer
    // it points to. The returned reference must not outlive the thread.
    thread_local data::FileManager m(PRTimHd_file, &PRTH, "PRTimHd", "PRTH");
    return m;
}
data::RelationManager& Relate_PRTimHd() {
    return data::relate(Access_PRTimHd());
}
thread_local PRTimHdRecord PRTH1;
data::FileManager& Access_PRTIMHDALIAS() {
    // Same file definition as the primary manager but a separate buffer and name, so moving to
    // another row here leaves the contents of PRTH alone.
    thread_local data::FileManager m(PRTimHd_file, &PRTH1, "PRTIMHDALIAS", "PRTH1");
    return m;
}
data::RelationManager& Relate_PRTIMHDALIAS() {
    return data::relate(Access_PRTIMHDALIAS());
}

}  // namespace qal
