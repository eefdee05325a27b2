#pragma once
// Data file ARINV (prefix ARI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVRecord {
    std::uint32_t INVOICEID = 0;
    qal::FixedString<10> JOBID;
    qal::FixedString<10> CustomerID;
    qal::FixedString<15> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    qal::DecimalField<15, 2> InvoiceAmount;
    qal::FixedString<1> Status;
};

data::FileManager& Access_ARINV();
inline constexpr data::FieldDef ARINV_fields[] = {
    data::field<&ARINVRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&ARINVRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARINVRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 15),
    data::field<&ARINVRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&ARINVRecord::InvoiceAmount>("InvoiceAmount", data::FieldType::Decimal, 15, 2),
    data::field<&ARINVRecord::Status>("Status", data::FieldType::Text, 1),
};
inline constexpr data::KeyPart ARINV_key0[] = {{0, false}};
inline constexpr data::KeyPart ARINV_key1[] = {{1, false}};
inline constexpr data::KeyDef ARINV_keys[] = {
    {"KEYINVOICEID", ARINV_key0, data::kUnique},
    {"KEYJOBID", ARINV_key1, data::kDuplicates},
};
inline constexpr data::FileDef ARINV_file{
    "ARINV", "ARI", ARINV_fields, ARINV_keys, data::record_ops<ARINVRecord>(), &Access_ARINV};
inline constexpr data::Key ARI_KEYINVOICEID{&ARINV_file, 0};
inline constexpr data::Key ARI_KEYJOBID{&ARINV_file, 1};
inline thread_local ARINVRecord ARI;
inline data::FileManager& Access_ARINV() {
    thread_local data::FileManager m(ARINV_file, &ARI, "ARINV", "ARI");
    return m;
}
inline data::RelationManager& Relate_ARINV() {
    return data::relate(Access_ARINV());
}

}  // namespace qal
