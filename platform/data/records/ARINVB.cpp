// Data file ARINVB: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARINVB.h"

namespace qal {

// Defaulted here rather than in the header, so other files call these instead of expanding them
// inline. This also makes the copy operations user-provided: the record is not trivially copyable
// and must be copied by assignment, not with memcpy.
ARINVBRecord::ARINVBRecord() = default;
ARINVBRecord::ARINVBRecord(const ARINVBRecord&) = default;
ARINVBRecord::ARINVBRecord(ARINVBRecord&&) noexcept = default;
ARINVBRecord& ARINVBRecord::operator=(const ARINVBRecord&) = default;
ARINVBRecord& ARINVBRecord::operator=(ARINVBRecord&&) noexcept = default;
ARINVBRecord::~ARINVBRecord() = default;

// Row order matters, because key parts refer to fields by their index in this array.
constinit const data::FieldDef ARINVB_fields[6] = {
    data::field<&ARINVBRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVBRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&ARINVBRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARINVBRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 15),
    data::field<&ARINVBRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&ARINVBRecord::InvoiceAmount>("InvoiceAmount", data::FieldType::Decimal, 15, 2),
};

namespace {
// The 0 is the index of INVOICEID in ARINVB_fields, so that one field makes up the key.
constexpr data::KeyPart ARINVB_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef ARINVB_keys[1] = {
    {"KEYINVOICEID", ARINVB_key0, data::kUnique},
};

constinit const data::FileDef ARINVB_file{
    "ARINVB", "ARIB", ARINVB_fields, ARINVB_keys, data::record_ops<ARINVBRecord>(), &Access_ARINVB};
thread_local ARINVBRecord ARIB;
data::FileManager& Access_ARINVB() {
    // Constructed on a thread's first call and tied to that thread's own ARIB; later calls on the
    // thread return the same manager.
    thread_local data::FileManager m(ARINVB_file, &ARIB, "ARINVB", "ARIB");
    return m;
}
data::RelationManager& Relate_ARINVB() {
    return data::relate(Access_ARINVB());
}

}  // namespace qal
