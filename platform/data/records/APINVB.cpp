// Data file APINVB: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APINVB.h"

namespace qal {

// BatchNo is the whole record, so copying the record copies just that text.
APINVBRecord::APINVBRecord() = default;
APINVBRecord::APINVBRecord(const APINVBRecord&) = default;
APINVBRecord::APINVBRecord(APINVBRecord&&) noexcept = default;
APINVBRecord& APINVBRecord::operator=(const APINVBRecord&) = default;
APINVBRecord& APINVBRecord::operator=(APINVBRecord&&) noexcept = default;
APINVBRecord::~APINVBRecord() = default;

// The 10 repeats FixedString<10> in the header; the two must agree for the table to describe the
// member it points at.
constinit const data::FieldDef APINVB_fields[1] = {
    data::field<&APINVBRecord::BatchNo>("BatchNo", data::FieldType::Text, 10),
};

namespace {
// Part 0 is BatchNo, the sole entry of the field table.
constexpr data::KeyPart APINVB_key0[] = {{0, false}};
}  // namespace

// Flagged kDuplicates, so several records may carry the same BatchNo.
constinit const data::KeyDef APINVB_keys[1] = {
    {"KEYBATCHNO", APINVB_key0, data::kDuplicates},
};

constinit const data::FileDef APINVB_file{
    "APINVB", "APIB", APINVB_fields, APINVB_keys, data::record_ops<APINVBRecord>(), &Access_APINVB};
thread_local APINVBRecord APIB;
// One manager per thread, built at its first call over that thread's APIB; later calls on the
// thread return the same object.
data::FileManager& Access_APINVB() {
    thread_local data::FileManager m(APINVB_file, &APIB, "APINVB", "APIB");
    return m;
}
data::RelationManager& Relate_APINVB() {
    return data::relate(Access_APINVB());
}

}  // namespace qal
