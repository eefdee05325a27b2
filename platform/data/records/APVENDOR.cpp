// Data file APVENDOR: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APVENDOR.h"

namespace qal {

// As these are defined outside the class, code in other units calls them and does not need to
// generate its own.
APVENDORRecord::APVENDORRecord() = default;
APVENDORRecord::APVENDORRecord(const APVENDORRecord&) = default;
APVENDORRecord::APVENDORRecord(APVENDORRecord&&) noexcept = default;
APVENDORRecord& APVENDORRecord::operator=(const APVENDORRecord&) = default;
APVENDORRecord& APVENDORRecord::operator=(APVENDORRecord&&) noexcept = default;
APVENDORRecord::~APVENDORRecord() = default;

// VendorID must stay first for key part 0 to mean it; the three text fields have no key and can
// change places freely as far as the key is concerned. Their lengths 50, 40 and 60 repeat the
// header.
constinit const data::FieldDef APVENDOR_fields[4] = {
    data::field<&APVENDORRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&APVENDORRecord::VendorName>("VendorName", data::FieldType::Text, 50),
    data::field<&APVENDORRecord::ContactName>("ContactName", data::FieldType::Text, 40),
    data::field<&APVENDORRecord::Email>("Email", data::FieldType::Text, 60),
};

namespace {
constexpr data::KeyPart APVENDOR_key0[] = {{0, false}};
}  // namespace

// Flagged kDuplicates and not kUnique, so code that finds a vendor by VendorID cannot take from
// this table that no second record has the same number.
constinit const data::KeyDef APVENDOR_keys[1] = {
    {"KEYVENDORID", APVENDOR_key0, data::kDuplicates},
};

constinit const data::FileDef APVENDOR_file{
    "APVENDOR", "APV", APVENDOR_fields, APVENDOR_keys, data::record_ops<APVENDORRecord>(), &Access_APVENDOR};
thread_local APVENDORRecord APV;
// A thread that never calls this never builds a manager; the first call on each thread makes one
// over its own APV.
data::FileManager& Access_APVENDOR() {
    thread_local data::FileManager m(APVENDOR_file, &APV, "APVENDOR", "APV");
    return m;
}
data::RelationManager& Relate_APVENDOR() {
    return data::relate(Access_APVENDOR());
}

}  // namespace qal
