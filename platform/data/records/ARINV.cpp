// Data file ARINV: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARINV.h"

namespace qal {

// The default constructor takes its zeros for INVOICEID and InvoiceDate from the header.
ARINVRecord::ARINVRecord() = default;
ARINVRecord::ARINVRecord(const ARINVRecord&) = default;
ARINVRecord::ARINVRecord(ARINVRecord&&) noexcept = default;
ARINVRecord& ARINVRecord::operator=(const ARINVRecord&) = default;
ARINVRecord& ARINVRecord::operator=(ARINVRecord&&) noexcept = default;
ARINVRecord::~ARINVRecord() = default;

// Key parts refer to fields by their place here, counted from 0: INVOICEID is 0 and JOBID 1.
// CustomerID, at 2, has no key. The type and sizes given for each field have to match its member,
// as Decimal 15, 2 does DecimalField<15, 2>.
constinit const data::FieldDef ARINV_fields[7] = {
    data::field<&ARINVRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&ARINVRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARINVRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 15),
    data::field<&ARINVRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&ARINVRecord::InvoiceAmount>("InvoiceAmount", data::FieldType::Decimal, 15, 2),
    data::field<&ARINVRecord::Status>("Status", data::FieldType::Text, 1),
};

namespace {
constexpr data::KeyPart ARINV_key0[] = {{0, false}};
constexpr data::KeyPart ARINV_key1[] = {{1, false}};
}  // namespace

// INVOICEID is flagged unique without auto-numbering, so this table does not ask for a number to
// be given. JOBID allows duplicates: one job may have many invoices.
constinit const data::KeyDef ARINV_keys[2] = {
    {"KEYINVOICEID", ARINV_key0, data::kUnique},
    {"KEYJOBID", ARINV_key1, data::kDuplicates},
};

// Naming Access_ARINV by address does not call it; code that holds just this definition can reach
// the manager of whichever thread it runs on.
constinit const data::FileDef ARINV_file{
    "ARINV", "ARI", ARINV_fields, ARINV_keys, data::record_ops<ARINVRecord>(), &Access_ARINV};
thread_local ARINVRecord ARI;
// Built once per thread, at the first call, over that thread's ARI.
data::FileManager& Access_ARINV() {
    thread_local data::FileManager m(ARINV_file, &ARI, "ARINV", "ARI");
    return m;
}
data::RelationManager& Relate_ARINV() {
    return data::relate(Access_ARINV());
}

}  // namespace qal
