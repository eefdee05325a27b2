#pragma once
// Data file JCCOST (prefix JCC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCCOSTRecord {
    qal::FixedString<14> COSTCODE;
    qal::FixedString<100> DESCRIPTION;
    qal::FixedString<10> JobID;
    qal::FixedString<4> CostType;
    qal::DecimalField<15, 2> CostToDate;
    qal::FixedString<8> WCID;
    qal::FixedString<8> LiabID;
    qal::FixedString<8> CertID;
    qal::FixedString<20> LaborClass;
    std::uint16_t FRTable = 0;
    qal::DecimalField<9, 2> PieceworkRate;
    qal::DecimalField<15, 2> CurrentBudget;
};

data::FileManager& Access_JCCOST();
inline constexpr data::FieldDef JCCOST_fields[] = {
    data::field<&JCCOSTRecord::COSTCODE>("COSTCODE", data::FieldType::Text, 14),
    data::field<&JCCOSTRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 100),
    data::field<&JCCOSTRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCCOSTRecord::CostType>("CostType", data::FieldType::Text, 4),
    data::field<&JCCOSTRecord::CostToDate>("CostToDate", data::FieldType::Decimal, 15, 2),
    data::field<&JCCOSTRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&JCCOSTRecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&JCCOSTRecord::PieceworkRate>("PieceworkRate", data::FieldType::Decimal, 9, 2),
    data::field<&JCCOSTRecord::CurrentBudget>("CurrentBudget", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart JCCOST_key0[] = {{2, false}, {0, false}, {3, false}};
inline constexpr data::KeyPart JCCOST_key1[] = {{2, false}};
inline constexpr data::KeyDef JCCOST_keys[] = {
    {"KEYJOBCODETYPE", JCCOST_key0, data::kDuplicates},
    {"KEYJOBID", JCCOST_key1, data::kDuplicates},
};
inline constexpr data::FileDef JCCOST_file{
    "JCCOST", "JCC", JCCOST_fields, JCCOST_keys, data::record_ops<JCCOSTRecord>(), &Access_JCCOST};
inline constexpr data::Key JCC_KEYJOBCODETYPE{&JCCOST_file, 0};
inline constexpr data::Key JCC_KEYJOBID{&JCCOST_file, 1};
inline thread_local JCCOSTRecord JCC;
inline data::FileManager& Access_JCCOST() {
    thread_local data::FileManager m(JCCOST_file, &JCC, "JCCOST", "JCC");
    return m;
}
inline data::RelationManager& Relate_JCCOST() {
    return data::relate(Access_JCCOST());
}

}  // namespace qal
