/*
 * Defines the Images row, which holds a file name along with caption and typed-signature settings,
 * and declares its tables, keys and accessors. The manager from Access_Images works with the
 * thread's own IMG buffer.
 */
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

// The row has a file name of up to 255 characters and no member for image bytes. Font size, style
// and color are signed 32-bit numbers that start at 0.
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

    ImagesRecord();
    ImagesRecord(const ImagesRecord&);
    ImagesRecord(ImagesRecord&&) noexcept;
    ImagesRecord& operator=(const ImagesRecord&);
    ImagesRecord& operator=(ImagesRecord&&) noexcept;
    ~ImagesRecord();
};

extern const data::FieldDef Images_fields[14];
extern const data::FileDef Images_file;
extern const data::KeyDef Images_keys[2];
inline constexpr data::Key IMG_KEYRECORDID{&Images_file, 0};
// Position 1 in Images_keys, the three-part key on Type, NUMERICID and CAPTION.
inline constexpr data::Key IMG_KEYTYPENUMERICID{&Images_file, 1};
// Declared thread_local here as well as in the source file; the two declarations must agree.
extern thread_local ImagesRecord IMG;
data::FileManager& Access_Images();
data::RelationManager& Relate_Images();

}  // namespace qal
