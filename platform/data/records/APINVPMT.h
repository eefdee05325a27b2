#pragma once
// Data file APINVPMT (prefix APIP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct APINVPMTRecord {
    std::uint32_t RecordID = 0;
    std::uint32_t InvoiceID = 0;
    std::uint32_t GLTID = 0;
    std::int32_t JournalNo = 0;
    qal::FixedString<15> CheckNumber;
    qal::Day PaymentDate = 0;
    std::uint8_t PaymentType = 0;
    std::uint8_t EFT = 0;
    std::uint8_t Status = 0;
    qal::DecimalField<15, 2> AmountPaid;
    qal::DecimalField<15, 2> OtherAmount;
};

data::FileManager& Access_APINVPMT();
inline constexpr data::FieldDef APINVPMT_fields[] = {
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
inline constexpr data::KeyPart APINVPMT_key0[] = {{0, false}};
inline constexpr data::KeyPart APINVPMT_key1[] = {{2, false}};
inline constexpr data::KeyPart APINVPMT_key2[] = {{4, false}};
inline constexpr data::KeyDef APINVPMT_keys[] = {
    {"KEYRECORDID", APINVPMT_key0, data::kUnique | data::kAutoNumber},
    {"KEYGLTID", APINVPMT_key1, data::kDuplicates},
    {"KEYCHECKNUMBER", APINVPMT_key2, data::kDuplicates},
};
inline constexpr data::FileDef APINVPMT_file{
    "APINVPMT", "APIP", APINVPMT_fields, APINVPMT_keys, data::record_ops<APINVPMTRecord>(), &Access_APINVPMT};
inline constexpr data::Key APIP_KEYRECORDID{&APINVPMT_file, 0};
inline constexpr data::Key APIP_KEYGLTID{&APINVPMT_file, 1};
inline constexpr data::Key APIP_KEYCHECKNUMBER{&APINVPMT_file, 2};
inline thread_local APINVPMTRecord APIP;
inline data::FileManager& Access_APINVPMT() {
    thread_local data::FileManager m(APINVPMT_file, &APIP, "APINVPMT", "APIP");
    return m;
}
inline data::RelationManager& Relate_APINVPMT() {
    return data::relate(Access_APINVPMT());
}

}  // namespace qal
