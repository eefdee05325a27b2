#pragma once
// Data file APINV (prefix API). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVRecord {
    std::uint32_t InvoiceID = 0;
    std::uint32_t VendorID = 0;
    qal::FixedString<30> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    qal::FixedString<1> InvoiceType;
    std::uint8_t Excluded = 0;
};

data::FileManager& Access_APINV();
inline constexpr data::FieldDef APINV_fields[] = {
    data::field<&APINVRecord::InvoiceID>("InvoiceID", data::FieldType::ULong),
    data::field<&APINVRecord::VendorID>("VendorID", data::FieldType::ULong),
    data::field<&APINVRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 30),
    data::field<&APINVRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&APINVRecord::InvoiceType>("InvoiceType", data::FieldType::Text, 1),
    data::field<&APINVRecord::Excluded>("Excluded", data::FieldType::Byte),
};
inline constexpr data::KeyPart APINV_key0[] = {{0, false}};
inline constexpr data::KeyDef APINV_keys[] = {
    {"KEYINVOICEID", APINV_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef APINV_file{
    "APINV", "API", APINV_fields, APINV_keys, data::record_ops<APINVRecord>(), &Access_APINV};
inline constexpr data::Key API_KEYINVOICEID{&APINV_file, 0};
inline thread_local APINVRecord API;
inline data::FileManager& Access_APINV() {
    thread_local data::FileManager m(APINV_file, &API, "APINV", "API");
    return m;
}
inline data::RelationManager& Relate_APINV() {
    return data::relate(Access_APINV());
}

}  // namespace qal
