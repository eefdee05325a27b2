// Data file APINVPMT: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APINVPMT.h"

namespace qal {

// The default constructor applies the initializers in the header, so the numbers and the date of a
// new record start at zero.
APINVPMTRecord::APINVPMTRecord() = default;
APINVPMTRecord::APINVPMTRecord(const APINVPMTRecord&) = default;
APINVPMTRecord::APINVPMTRecord(APINVPMTRecord&&) noexcept = default;
APINVPMTRecord& APINVPMTRecord::operator=(const APINVPMTRecord&) = default;
APINVPMTRecord& APINVPMTRecord::operator=(APINVPMTRecord&&) noexcept = default;
APINVPMTRecord::~APINVPMTRecord() = default;

// Key parts count fields from 0 in this order: RecordID is 0, GLTID 2 and CheckNumber 4. Adding or
// moving an entry ahead of one of these means changing the key parts below. The 15, 2 of the
// amounts repeats DecimalField<15, 2> in the header.
constinit const data::FieldDef APINVPMT_fields[11] = {
    data::field<&APINVPMTRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&APINVPMTRecord::InvoiceID>("InvoiceID", data::FieldType::ULong),
    data::field<&APINVPMTRecord::GLTID>("GLTID", data::FieldType::ULong),
    data::field<&APINVPMTRecord::JournalNo>("JournalNo", data::FieldType::Long),
    data::field<&APINVPMTRecord::CheckNumber>("CheckNumber", data::FieldType::Text, 15),
    data::field<&APINVPMTRecord::PaymentDate>("PaymentDate", data::FieldType::Date),
    data::field<&APINVPMTRecord::PaymentType>("PaymentType", data::FieldType::Byte),
    data::field<&APINVPMTRecord::EFT>("EFT", data::FieldType::Byte),
    data::field<&APINVPMTRecord::Status>("Status", data::FieldType::Byte),
    data::field<&APINVPMTRecord::AmountPaid>("AmountPaid", data::FieldType::Decimal, 15, 2),
    data::field<&APINVPMTRecord::OtherAmount>("OtherAmount", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart APINVPMT_key0[] = {{0, false}};
// Field 2 is GLTID; InvoiceID, field 1, has no key.
constexpr data::KeyPart APINVPMT_key1[] = {{2, false}};
// Field 4 is CheckNumber.
constexpr data::KeyPart APINVPMT_key2[] = {{4, false}};
}  // namespace

// RecordID alone is flagged unique. The other two allow duplicates, so a reader by GLTID or
// CheckNumber has to be ready for more than one record. The order of these entries is what the Key
// constants in the header number.
constinit const data::KeyDef APINVPMT_keys[3] = {
    {"KEYRECORDID", APINVPMT_key0, data::kUnique | data::kAutoNumber},
    {"KEYGLTID", APINVPMT_key1, data::kDuplicates},
    {"KEYCHECKNUMBER", APINVPMT_key2, data::kDuplicates},
};

// constinit refuses to compile unless this is a constant, so the definition is complete before
// dynamic initialization starts and other units may refer to it from theirs.
constinit const data::FileDef APINVPMT_file{
    "APINVPMT", "APIP", APINVPMT_fields, APINVPMT_keys, data::record_ops<APINVPMTRecord>(), &Access_APINVPMT};
thread_local APINVPMTRecord APIP;
// The manager points at the calling thread's APIP, so threads read and fill separate buffers
// without a lock.
data::FileManager& Access_APINVPMT() {
    thread_local data::FileManager m(APINVPMT_file, &APIP, "APINVPMT", "APIP");
    return m;
}
data::RelationManager& Relate_APINVPMT() {
    return data::relate(Access_APINVPMT());
}

}  // namespace qal
