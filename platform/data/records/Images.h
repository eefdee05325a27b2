#pragma once
// Data file Images (prefix IMG). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ImagesRecord {
    qal::FixedString<50> CAPTION;
    qal::Day FILEDATE = 0;
    qal::FixedString<10> IMAGETYPE;
    std::uint32_t NUMERICID = 0;
    std::uint32_t RECORDID = 0;
    qal::FixedString<15> Type;
    qal::FixedString<255> FILENAME;
    std::uint8_t TypedSignature = 0;
    qal::FixedString<50> SignatureText;
    qal::FixedString<20> SignatureFont;
    qal::FixedString<20> SignatureFont2;
    std::int32_t SignatureFontSize = 0;
    std::int32_t SignatureFontStyle = 0;
    std::int32_t SignatureFontColor = 0;
};

data::FileManager& Access_Images();
inline constexpr data::FieldDef Images_fields[] = {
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
inline constexpr data::KeyPart Images_key0[] = {{4, false}};
inline constexpr data::KeyPart Images_key1[] = {{5, false}, {3, false}, {0, false}};
inline constexpr data::KeyDef Images_keys[] = {
    {"KEYRECORDID", Images_key0, data::kUnique | data::kAutoNumber},
    {"KEYTYPENUMERICID", Images_key1, data::kDuplicates},
};
inline constexpr data::FileDef Images_file{
    "Images", "IMG", Images_fields, Images_keys, data::record_ops<ImagesRecord>(), &Access_Images};
inline constexpr data::Key IMG_KEYRECORDID{&Images_file, 0};
inline constexpr data::Key IMG_KEYTYPENUMERICID{&Images_file, 1};
inline thread_local ImagesRecord IMG;
inline data::FileManager& Access_Images() {
    thread_local data::FileManager m(Images_file, &IMG, "Images", "IMG");
    return m;
}
inline data::RelationManager& Relate_Images() {
    return data::relate(Access_Images());
}

}  // namespace qal
