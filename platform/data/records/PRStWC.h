#pragma once
// Data file PRStWC (prefix PRSW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRStWCRecord {
    double EMPLOYEERATE = 0;
    double EMPLOYERRATE = 0;
    std::uint16_t RECORDID = 0;
    qal::FixedString<2> STATEID;
    qal::FixedString<20> StateWCCode;
    qal::DecimalField<15, 2> WAGELIMIT;
    qal::FixedString<8> WCID;
};

data::FileManager& Access_PRStWC();
inline constexpr data::FieldDef PRStWC_fields[] = {
    data::field<&PRStWCRecord::EMPLOYEERATE>("EMPLOYEERATE", data::FieldType::Real),
    data::field<&PRStWCRecord::EMPLOYERRATE>("EMPLOYERRATE", data::FieldType::Real),
    data::field<&PRStWCRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRStWCRecord::STATEID>("STATEID", data::FieldType::Text, 2),
    data::field<&PRStWCRecord::StateWCCode>("StateWCCode", data::FieldType::Text, 20),
    data::field<&PRStWCRecord::WAGELIMIT>("WAGELIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRStWCRecord::WCID>("WCID", data::FieldType::Text, 8),
};
inline constexpr data::KeyPart PRStWC_key0[] = {{2, false}};
inline constexpr data::KeyPart PRStWC_key1[] = {{3, false}};
inline constexpr data::KeyPart PRStWC_key2[] = {{3, false}, {6, false}};
inline constexpr data::KeyPart PRStWC_key3[] = {{6, false}};
inline constexpr data::KeyDef PRStWC_keys[] = {
    {"KEYRECORDID", PRStWC_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRStWC_key1, data::kDuplicates},
    {"KEYSTATEWCID", PRStWC_key2, data::kUnique},
    {"KEYWCID", PRStWC_key3, data::kDuplicates},
};
inline constexpr data::FileDef PRStWC_file{
    "PRStWC", "PRSW", PRStWC_fields, PRStWC_keys, data::record_ops<PRStWCRecord>(), &Access_PRStWC};
inline constexpr data::Key PRSW_KEYRECORDID{&PRStWC_file, 0};
inline constexpr data::Key PRSW_KEYSTATEID{&PRStWC_file, 1};
inline constexpr data::Key PRSW_KEYSTATEWCID{&PRStWC_file, 2};
inline constexpr data::Key PRSW_KEYWCID{&PRStWC_file, 3};
inline thread_local PRStWCRecord PRSW;
inline data::FileManager& Access_PRStWC() {
    thread_local data::FileManager m(PRStWC_file, &PRSW, "PRStWC", "PRSW");
    return m;
}
inline data::RelationManager& Relate_PRStWC() {
    return data::relate(Access_PRStWC());
}

}  // namespace qal
