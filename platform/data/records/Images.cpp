// Data file Images: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/Images.h"

namespace qal {

ImagesRecord::ImagesRecord() = default;
ImagesRecord::ImagesRecord(const ImagesRecord&) = default;
ImagesRecord::ImagesRecord(ImagesRecord&&) noexcept = default;
ImagesRecord& ImagesRecord::operator=(const ImagesRecord&) = default;
ImagesRecord& ImagesRecord::operator=(ImagesRecord&&) noexcept = default;
ImagesRecord::~ImagesRecord() = default;

// The declared bound of 14 must match the one in the header, or the definition will not compile.
// Signature settings sit after FILENAME, so the indexes used by the keys, 0 and 3 to 5, all lie in
// the first six rows.
constinit const data::FieldDef Images_fields[14] = {
    data::field<&ImagesRecord::CAPTION>("CAPTION", data::FieldType::Text, 50),
    data::field<&ImagesRecord::FILEDATE>("FILEDATE", data::FieldType::Date),
    data::field<&ImagesRecord::IMAGETYPE>("IMAGETYPE", data::FieldType::Text, 10),
    data::field<&ImagesRecord::NUMERICID>("NUMERICID", data::FieldType::ULong),
    data::field<&ImagesRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&ImagesRecord::Type>("Type", data::FieldType::Text, 15),
    data::field<&ImagesRecord::FILENAME>("FILENAME", data::FieldType::Text, 255),
    data::field<&ImagesRecord::TypedSignature>("TypedSignature", data::FieldType::Byte),
    data::field<&ImagesRecord::SignatureText>("SignatureText", data::FieldType::Text, 50),
    data::field<&ImagesRecord::SignatureFont>("SignatureFont", data::FieldType::Text, 20),
    data::field<&ImagesRecord::SignatureFont2>("SignatureFont2", data::FieldType::Text, 20),
    data::field<&ImagesRecord::SignatureFontSize>("SignatureFontSize", data::FieldType::Long),
    data::field<&ImagesRecord::SignatureFontStyle>("SignatureFontStyle", data::FieldType::Long),
    data::field<&ImagesRecord::SignatureFontColor>("SignatureFontColor", data::FieldType::Long),
};

namespace {
// Field 4 is RECORDID; NUMERICID, just before it at 3, belongs to the other key.
constexpr data::KeyPart Images_key0[] = {{4, false}};
// Three parts in order: field 5 Type, field 3 NUMERICID, field 0 CAPTION. The key name mentions
// just the first two, but the caption is part of it as well. The order of parts is separate from
// the order of fields, so sorting these indexes would change the key.
constexpr data::KeyPart Images_key1[] = {{5, false}, {3, false}, {0, false}};
}  // namespace

// KEYTYPENUMERICID allows duplicates, so several images may share type, number and caption;
// RECORDID is the one key flagged unique.
constinit const data::KeyDef Images_keys[2] = {
    {"KEYRECORDID", Images_key0, data::kUnique | data::kAutoNumber},
    {"KEYTYPENUMERICID", Images_key1, data::kDuplicates},
};

constinit const data::FileDef Images_file{
    "Images", "IMG", Images_fields, Images_keys, data::record_ops<ImagesRecord>(), &Access_Images};
// GLOBAL access to IMG reaches the calling thread's copy, the same object whose address
// Access_Images hands to its manager.
thread_local ImagesRecord IMG;
data::FileManager& Access_Images() {
    thread_local data::FileManager m(Images_file, &IMG, "Images", "IMG");
    return m;
}
data::RelationManager& Relate_Images() {
    return data::relate(Access_Images());
}

}  // namespace qal
