#pragma once
// Data file PRFringe (prefix PRF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRFringeRecord {
    qal::FixedString<6> Abbreviation;
    qal::FixedString<12> Account;
    std::uint8_t CERTCATEGORY = 0;
    std::uint8_t CHECKSTUB = 0;
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<20> Description;
    std::uint32_t FRINGEID = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t PAIDTOEMPLOYEE = 0;
    std::uint8_t TAXABLE = 0;
    qal::DecimalField<7, 2> WEEKLYDOLLARLIMIT;
    qal::DecimalField<5, 2> WEEKLYHOURLIMIT;
    std::uint8_t WORKERSCOMP = 0;
};

data::FileManager& Access_PRFringe();
inline constexpr data::FieldDef PRFringe_fields[] = {
    data::field<&PRFringeRecord::Abbreviation>("Abbreviation", data::FieldType::Text, 6),
    data::field<&PRFringeRecord::Account>("Account", data::FieldType::Text, 12),
    data::field<&PRFringeRecord::CERTCATEGORY>("CERTCATEGORY", data::FieldType::Byte),
    data::field<&PRFringeRecord::CHECKSTUB>("CHECKSTUB", data::FieldType::Byte),
    data::field<&PRFringeRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRFringeRecord::Description>("Description", data::FieldType::Text, 20),
    data::field<&PRFringeRecord::FRINGEID>("FRINGEID", data::FieldType::ULong),
    data::field<&PRFringeRecord::PAIDBY>("PAIDBY", data::FieldType::Text, 8),
    data::field<&PRFringeRecord::PAIDTOEMPLOYEE>("PAIDTOEMPLOYEE", data::FieldType::Byte),
    data::field<&PRFringeRecord::TAXABLE>("TAXABLE", data::FieldType::Byte),
    data::field<&PRFringeRecord::WEEKLYDOLLARLIMIT>("WEEKLYDOLLARLIMIT", data::FieldType::Decimal, 7, 2),
    data::field<&PRFringeRecord::WEEKLYHOURLIMIT>("WEEKLYHOURLIMIT", data::FieldType::Decimal, 5, 2),
    data::field<&PRFringeRecord::WORKERSCOMP>("WORKERSCOMP", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRFringe_key0[] = {{6, false}};
inline constexpr data::KeyDef PRFringe_keys[] = {
    {"KEYFRINGEID", PRFringe_key0, data::kUnique},
};
inline constexpr data::FileDef PRFringe_file{
    "PRFringe", "PRF", PRFringe_fields, PRFringe_keys, data::record_ops<PRFringeRecord>(), &Access_PRFringe};
inline constexpr data::Key PRF_KEYFRINGEID{&PRFringe_file, 0};
inline thread_local PRFringeRecord PRF;
inline data::FileManager& Access_PRFringe() {
    thread_local data::FileManager m(PRFringe_file, &PRF, "PRFringe", "PRF");
    return m;
}
inline data::RelationManager& Relate_PRFringe() {
    return data::relate(Access_PRFringe());
}

}  // namespace qal
