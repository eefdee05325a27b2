#pragma once
// Data file ARINVB (prefix ARIB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVBRecord {
    std::uint32_t INVOICEID = 0;
    qal::FixedString<10> JOBID;
    qal::FixedString<10> CustomerID;
    qal::FixedString<15> InvoiceNumber;
    qal::Day InvoiceDate = 0;
    qal::DecimalField<15, 2> InvoiceAmount;
};

data::FileManager& Access_ARINVB();
inline constexpr data::FieldDef ARINVB_fields[] = {
    data::field<&ARINVBRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVBRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&ARINVBRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARINVBRecord::InvoiceNumber>("InvoiceNumber", data::FieldType::Text, 15),
    data::field<&ARINVBRecord::InvoiceDate>("InvoiceDate", data::FieldType::Date),
    data::field<&ARINVBRecord::InvoiceAmount>("InvoiceAmount", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart ARINVB_key0[] = {{0, false}};
inline constexpr data::KeyDef ARINVB_keys[] = {
    {"KEYINVOICEID", ARINVB_key0, data::kUnique},
};
inline constexpr data::FileDef ARINVB_file{
    "ARINVB", "ARIB", ARINVB_fields, ARINVB_keys, data::record_ops<ARINVBRecord>(), &Access_ARINVB};
inline constexpr data::Key ARIB_KEYINVOICEID{&ARINVB_file, 0};
inline thread_local ARINVBRecord ARIB;
inline data::FileManager& Access_ARINVB() {
    thread_local data::FileManager m(ARINVB_file, &ARIB, "ARINVB", "ARIB");
    return m;
}
inline data::RelationManager& Relate_ARINVB() {
    return data::relate(Access_ARINVB());
}

}  // namespace qal
