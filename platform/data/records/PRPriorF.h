#pragma once
// Data file PRPriorF (prefix PRPF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorFRecord {
    std::uint16_t EARNINGSYEAR = 0;
    std::uint32_t EMPLOYEEID = 0;
    std::uint16_t FringeID = 0;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> YEARUSER;
    qal::DecimalField<15, 2> QUARTER1USER;
    qal::DecimalField<15, 2> QUARTER2USER;
    qal::DecimalField<15, 2> QUARTER3USER;
    qal::DecimalField<15, 2> QUARTER4USER;
    qal::DecimalField<15, 2> QUARTER1;
    qal::DecimalField<15, 2> QUARTER2;
    qal::DecimalField<15, 2> QUARTER3;
    qal::DecimalField<15, 2> QUARTER4;
    qal::DecimalField<15, 2> YEAR;
};

data::FileManager& Access_PRPriorF();
inline constexpr data::FieldDef PRPriorF_fields[] = {
    data::field<&PRPriorFRecord::EARNINGSYEAR>("EARNINGSYEAR", data::FieldType::UShort),
    data::field<&PRPriorFRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&PRPriorFRecord::FringeID>("FringeID", data::FieldType::UShort),
    data::field<&PRPriorFRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorFRecord::YEARUSER>("YEARUSER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER1USER>("QUARTER1USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER2USER>("QUARTER2USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER3USER>("QUARTER3USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER4USER>("QUARTER4USER", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER1>("QUARTER1", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER2>("QUARTER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER3>("QUARTER3", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::QUARTER4>("QUARTER4", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorFRecord::YEAR>("YEAR", data::FieldType::Decimal, 15, 2),
};
inline constexpr data::KeyPart PRPriorF_key0[] = {{3, false}};
inline constexpr data::KeyPart PRPriorF_key1[] = {{1, false}, {0, false}};
inline constexpr data::KeyPart PRPriorF_key2[] = {{1, false}, {0, false}, {2, false}};
inline constexpr data::KeyDef PRPriorF_keys[] = {
    {"KEYRECORDID", PRPriorF_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PRPriorF_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorF_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRPriorF_file{
    "PRPriorF", "PRPF", PRPriorF_fields, PRPriorF_keys, data::record_ops<PRPriorFRecord>(), &Access_PRPriorF};
inline constexpr data::Key PRPF_KEYRECORDID{&PRPriorF_file, 0};
inline constexpr data::Key PRPF_KEYEMPLOYEEID{&PRPriorF_file, 1};
inline constexpr data::Key PRPF_KEYEMPLOYEEYEAR{&PRPriorF_file, 2};
inline thread_local PRPriorFRecord PRPF;
inline data::FileManager& Access_PRPriorF() {
    thread_local data::FileManager m(PRPriorF_file, &PRPF, "PRPriorF", "PRPF");
    return m;
}
inline data::RelationManager& Relate_PRPriorF() {
    return data::relate(Access_PRPriorF());
}

}  // namespace qal
