#pragma once
// Data file ARINVREC (prefix ARIR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARINVRECRecord {
    std::uint32_t RECORDID = 0;
    std::uint32_t INVOICEID = 0;
    qal::FixedString<15> ReceiptNumber;
    qal::DecimalField<15, 2> Amount;
};

data::FileManager& Access_ARINVREC();
inline constexpr data::FieldDef ARINVREC_fields[] = {
    data::field<&ARINVRECRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&ARINVRECRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARINVRECRecord::ReceiptNumber>("ReceiptNumber", data::FieldType::Text, 15),
    data::field<&ARINVRECRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart ARINVREC_key0[] = {{0, false}};
inline constexpr data::KeyPart ARINVREC_key1[] = {{1, false}};
inline constexpr data::KeyDef ARINVREC_keys[] = {
    {"KEYRECORDID", ARINVREC_key0, data::kUnique | data::kAutoNumber},
    {"KEYINVOICEID", ARINVREC_key1, data::kDuplicates},
};
inline constexpr data::FileDef ARINVREC_file{
    "ARINVREC", "ARIR", ARINVREC_fields, ARINVREC_keys, data::record_ops<ARINVRECRecord>(), &Access_ARINVREC};
inline constexpr data::Key ARIR_KEYRECORDID{&ARINVREC_file, 0};
inline constexpr data::Key ARIR_KEYINVOICEID{&ARINVREC_file, 1};
inline thread_local ARINVRECRecord ARIR;
inline data::FileManager& Access_ARINVREC() {
    thread_local data::FileManager m(ARINVREC_file, &ARIR, "ARINVREC", "ARIR");
    return m;
}
inline data::RelationManager& Relate_ARINVREC() {
    return data::relate(Access_ARINVREC());
}

}  // namespace qal
