#pragma once
// Data file ARRCPT (prefix ARR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARRCPTRecord {
    qal::FixedString<15> ReceiptNumber;
    qal::Day ReceiptDate = 0;
    qal::FixedString<10> CustomerID;
    qal::DecimalField<15, 2> Amount;
};

data::FileManager& Access_ARRCPT();
inline constexpr data::FieldDef ARRCPT_fields[] = {
    data::field<&ARRCPTRecord::ReceiptNumber>("ReceiptNumber", data::FieldType::Text, 15),
    data::field<&ARRCPTRecord::ReceiptDate>("ReceiptDate", data::FieldType::Date),
    data::field<&ARRCPTRecord::CustomerID>("CustomerID", data::FieldType::Text, 10),
    data::field<&ARRCPTRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart ARRCPT_key0[] = {{0, false}};
inline constexpr data::KeyDef ARRCPT_keys[] = {
    {"KEYRECEIPTNUMBER", ARRCPT_key0, data::kUnique},
};
inline constexpr data::FileDef ARRCPT_file{
    "ARRCPT", "ARR", ARRCPT_fields, ARRCPT_keys, data::record_ops<ARRCPTRecord>(), &Access_ARRCPT};
inline constexpr data::Key ARR_KEYRECEIPTNUMBER{&ARRCPT_file, 0};
inline thread_local ARRCPTRecord ARR;
inline data::FileManager& Access_ARRCPT() {
    thread_local data::FileManager m(ARRCPT_file, &ARR, "ARRCPT", "ARR");
    return m;
}
inline data::RelationManager& Relate_ARRCPT() {
    return data::relate(Access_ARRCPT());
}

}  // namespace qal
