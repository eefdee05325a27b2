// Data file APINV: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APINV.h"

namespace qal {

// Copying and moving go member by member; a member added in the header is included without a
// change here.
APINVRecord::APINVRecord() = default;
APINVRecord::APINVRecord(const APINVRecord&) = default;
APINVRecord::APINVRecord(APINVRecord&&) noexcept = default;
APINVRecord& APINVRecord::operator=(const APINVRecord&) = default;
APINVRecord& APINVRecord::operator=(APINVRecord&&) noexcept = default;
APINVRecord::~APINVRecord() = default;

// Each entry takes its member by pointer, so the order of this table need not follow the struct,
// but key parts count by it: a field put in front of InvoiceID would make part 0 mean that field.
constinit const data::FieldDef APINV_fields[6] = {
    data::field<&APINVRecord::InvoiceID>("InvoiceID", data::FieldType::ULong),
    data::field<&APINVRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&APINVRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 30),
    data::field<&APINVRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&APINVRecord::InvoiceType>("InvoiceType", data::FieldType::Text, 1),
    data::field<&APINVRecord::Excluded>("Excluded", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart APINV_key0[] = {{0, false}};
}  // namespace

// The one key is on InvoiceID, flagged both unique and auto-numbered. VendorID and InvoiceNumber
// have no key of their own in this table.
constinit const data::KeyDef APINV_keys[1] = {
    {"KEYINVOICEID", APINV_key0, data::kUnique | data::kAutoNumber},
};

// Stores the address of the access function, not of a manager: managers are per thread, while this
// definition is shared by them all and must be a constant.
constinit const data::FileDef APINV_file{
    "APINV", "API", APINV_fields, APINV_keys, data::record_ops<APINVRecord>(), &Access_APINV};
thread_local APINVRecord API;
data::FileManager& Access_APINV() {
    thread_local data::FileManager m(APINV_file, &API, "APINV", "API");
    return m;
}
// Goes through Access_APINV, so calling this first also builds the thread's manager.
data::RelationManager& Relate_APINV() {
    return data::relate(Access_APINV());
}

}  // namespace qal
