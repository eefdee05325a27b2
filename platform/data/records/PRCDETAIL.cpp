// Data file PRCDETAIL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRCDETAIL.h"

namespace qal {

PRCDETAILRecord::PRCDETAILRecord() = default;
PRCDETAILRecord::PRCDETAILRecord(const PRCDETAILRecord&) = default;
PRCDETAILRecord::PRCDETAILRecord(PRCDETAILRecord&&) noexcept = default;
PRCDETAILRecord& PRCDETAILRecord::operator=(const PRCDETAILRecord&) = default;
PRCDETAILRecord& PRCDETAILRecord::operator=(PRCDETAILRecord&&) noexcept = default;
PRCDETAILRecord::~PRCDETAILRecord() = default;

// RECORDID must stay at 0 and PRCPID at 1, since the keys below name them by those positions. New
// columns can go at the end without touching the keys.
constinit const data::FieldDef PRCDETAIL_fields[8] = {
    data::field<&PRCDETAILRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRCDETAILRecord::PRCPID>("PRCPID", data::FieldType::ULong),
    data::field<&PRCDETAILRecord::LineType>("LineType", data::FieldType::Text, 1),
    data::field<&PRCDETAILRecord::Description>("Description", data::FieldType::Text, 54),
    data::field<&PRCDETAILRecord::Hours>("Hours", data::FieldType::Decimal, 9, 2),
    data::field<&PRCDETAILRecord::Rate>("Rate", data::FieldType::Decimal, 9, 3),
    data::field<&PRCDETAILRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&PRCDETAILRecord::YTD>("YTD", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRCDETAIL_key0[] = {{0, false}};
// Position 1 is PRCPID.
constexpr data::KeyPart PRCDETAIL_key1[] = {{1, false}};
}  // namespace

// Several rows may share one PRCPID: lines with RECORDID 8 and 9 can both carry PRCPID 3 and are
// found together through KEYPRCPID.
constinit const data::KeyDef PRCDETAIL_keys[2] = {
    {"KEYRECORDID", PRCDETAIL_key0, data::kUnique | data::kAutoNumber},
    {"KEYPRCPID", PRCDETAIL_key1, data::kDuplicates},
};

// constinit makes the build fail if this ever needed code at startup.
constinit const data::FileDef PRCDETAIL_file{
    "PRCDETAIL",      "PRCD", PRCDETAIL_fields, PRCDETAIL_keys, data::record_ops<PRCDETAILRecord>(),
    &Access_PRCDETAIL};
thread_local PRCDETAILRecord PRCD;
// Each thread gets its own manager and PRCD pair, so positioning or loading rows in one thread
// leaves another thread's row alone.
data::FileManager& Access_PRCDETAIL() {
    thread_local data::FileManager m(PRCDETAIL_file, &PRCD, "PRCDETAIL", "PRCD");
    return m;
}
data::RelationManager& Relate_PRCDETAIL() {
    return data::relate(Access_PRCDETAIL());
}

}  // namespace qal
