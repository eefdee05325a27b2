#pragma once
// Data file PRStLiab (prefix PRSL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRStLiabRecord {
    double EMPLOYEERATE = 0;
    double EMPLOYERRATE = 0;
    qal::FixedString<8> LBID;
    std::uint16_t RECORDID = 0;
    qal::FixedString<2> STATEID;
    qal::FixedString<20> StateLBCode;
};

data::FileManager& Access_PRStLiab();
inline constexpr data::FieldDef PRStLiab_fields[] = {
    data::field<&PRStLiabRecord::EMPLOYEERATE>("EMPLOYEERATE", data::FieldType::Real),
    data::field<&PRStLiabRecord::EMPLOYERRATE>("EMPLOYERRATE", data::FieldType::Real),
    data::field<&PRStLiabRecord::LBID>("LBID", data::FieldType::Text, 8),
    data::field<&PRStLiabRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRStLiabRecord::STATEID>("STATEID", data::FieldType::Text, 2),
    data::field<&PRStLiabRecord::StateLBCode>("StateLBCode", data::FieldType::Text, 20),
};
inline constexpr data::KeyPart PRStLiab_key0[] = {{3, false}};
inline constexpr data::KeyPart PRStLiab_key1[] = {{4, false}};
inline constexpr data::KeyPart PRStLiab_key2[] = {{4, false}, {2, false}};
inline constexpr data::KeyDef PRStLiab_keys[] = {
    {"KEYRECORDID", PRStLiab_key0, data::kAutoNumber | data::kUnique},
    {"KEYSTATEID", PRStLiab_key1, data::kDuplicates},
    {"KEYSTATELBID", PRStLiab_key2, data::kUnique},
};
inline constexpr data::FileDef PRStLiab_file{
    "PRStLiab", "PRSL", PRStLiab_fields, PRStLiab_keys, data::record_ops<PRStLiabRecord>(), &Access_PRStLiab};
inline constexpr data::Key PRSL_KEYRECORDID{&PRStLiab_file, 0};
inline constexpr data::Key PRSL_KEYSTATEID{&PRStLiab_file, 1};
inline constexpr data::Key PRSL_KEYSTATELBID{&PRStLiab_file, 2};
inline thread_local PRStLiabRecord PRSL;
inline data::FileManager& Access_PRStLiab() {
    thread_local data::FileManager m(PRStLiab_file, &PRSL, "PRStLiab", "PRSL");
    return m;
}
inline data::RelationManager& Relate_PRStLiab() {
    return data::relate(Access_PRStLiab());
}

}  // namespace qal
