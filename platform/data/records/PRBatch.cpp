// Data file PRBatch: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRBatch.h"

namespace qal {

// With the body here rather than in the class, units that include the header call this constructor
// instead of each generating its own copy.
PRBatchRecord::PRBatchRecord() = default;
PRBatchRecord::PRBatchRecord(const PRBatchRecord&) = default;
PRBatchRecord::PRBatchRecord(PRBatchRecord&&) noexcept = default;
PRBatchRecord& PRBatchRecord::operator=(const PRBatchRecord&) = default;
PRBatchRecord& PRBatchRecord::operator=(PRBatchRecord&&) noexcept = default;
PRBatchRecord::~PRBatchRecord() = default;

// The row order matches the struct, and both key parts below count along it from 0. Inserting a
// column near the top, say before BatchID, would move BatchID to 3 and SortID to 21 and leave both
// keys on the wrong fields. The explicit size must also match the extern declaration in the
// header.
constinit const data::FieldDef PRBatch_fields[26] = {
    data::field<&PRBatchRecord::ALLOWOVERTIME>("ALLOWOVERTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::ALLOWPREMIUMTIME>("ALLOWPREMIUMTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::BatchID>("BatchID", data::FieldType::UShort),
    data::field<&PRBatchRecord::CHANGEDEFAULTSTATE>("CHANGEDEFAULTSTATE", data::FieldType::Byte),
    data::field<&PRBatchRecord::CONFIRMORPHANOVERTIME>("CONFIRMORPHANOVERTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::DATELASTPOSTING>("DATELASTPOSTING", data::FieldType::Date),
    data::field<&PRBatchRecord::DEFAULTDETAILTYPE>("DEFAULTDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRBatchRecord::DEFAULTTIMESHEETDATE>("DEFAULTTIMESHEETDATE", data::FieldType::Byte),
    data::field<&PRBatchRecord::DEFAULTTIMESHEETTYPE>("DEFAULTTIMESHEETTYPE", data::FieldType::Text, 1),
    data::field<&PRBatchRecord::Description>("Description", data::FieldType::Text, 25),
    data::field<&PRBatchRecord::EQUIPMENTLOGBATCH>("EQUIPMENTLOGBATCH", data::FieldType::UShort),
    data::field<&PRBatchRecord::FILTERCOSTCODES>("FILTERCOSTCODES", data::FieldType::Byte),
    data::field<&PRBatchRecord::FREQUENCY>("FREQUENCY", data::FieldType::Decimal, 3, 0),
    data::field<&PRBatchRecord::FREQUENCYTYPE>("FREQUENCYTYPE", data::FieldType::Byte),
    data::field<&PRBatchRecord::INUSE>("INUSE", data::FieldType::Text, 3),
    data::field<&PRBatchRecord::PROOFED>("PROOFED", data::FieldType::Byte),
    data::field<&PRBatchRecord::REINSERT>("REINSERT", data::FieldType::Byte),
    data::field<&PRBatchRecord::REMEMBERJOBID>("REMEMBERJOBID", data::FieldType::Byte),
    data::field<&PRBatchRecord::REPEATING>("REPEATING", data::FieldType::Byte),
    data::field<&PRBatchRecord::Secure>("Secure", data::FieldType::Byte),
    data::field<&PRBatchRecord::SortID>("SortID", data::FieldType::ULong),
    data::field<&PRBatchRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&PRBatchRecord::WARNALREADYENTERED>("WARNALREADYENTERED", data::FieldType::Byte),
    data::field<&PRBatchRecord::WARNOVERBUDGET>("WARNOVERBUDGET", data::FieldType::Byte),
    data::field<&PRBatchRecord::INPUTORDER>("INPUTORDER", data::FieldType::UShort),
    data::field<&PRBatchRecord::SORTBY>("SORTBY", data::FieldType::Byte),
};

namespace {
// Counting from 0, position 2 is BatchID, after the two ALLOW columns.
constexpr data::KeyPart PRBatch_key0[] = {{2, false}};
// Position 20 is SortID, right after Secure at 19.
constexpr data::KeyPart PRBatch_key1[] = {{20, false}};
}  // namespace

// Both keys are unique, but just KeySortID is flagged kAutoNumber. BatchID therefore has to be
// chosen by the caller and must not repeat.
constinit const data::KeyDef PRBatch_keys[2] = {
    {"KEYBATCHID", PRBatch_key0, data::kUnique},
    {"KeySortID", PRBatch_key1, data::kUnique | data::kAutoNumber},
};

// Joins the tables with the record operations for this struct type. The two names are given again
// to the manager below and must stay the same in both places.
constinit const data::FileDef PRBatch_file{
    "PRBatch", "PRB", PRBatch_fields, PRBatch_keys, data::record_ops<PRBatchRecord>(), &Access_PRBatch};
// The manager takes this buffer's address, so the buffer is set up before the manager and outlives
// it when the thread ends.
thread_local PRBatchRecord PRB;
// Later calls on the same thread return the same manager, so any state it holds carries over from
// one caller to the next.
data::FileManager& Access_PRBatch() {
    thread_local data::FileManager m(PRBatch_file, &PRB, "PRBatch", "PRB");
    return m;
}
// Works on the calling thread's manager, building it if this is the first use.
data::RelationManager& Relate_PRBatch() {
    return data::relate(Access_PRBatch());
}

}  // namespace qal
