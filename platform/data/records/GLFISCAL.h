#pragma once
// Data file GLFISCAL (prefix GLF). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct GLFISCALRecord {
    std::uint16_t FiscalPeriod = 0;
    qal::FixedString<15> Description;
    qal::Day StartDate = 0;
    qal::Day EndDate = 0;
    qal::FixedString<1> Status;
    std::uint8_t Quarter = 0;
    std::uint8_t Marker = 0;
};

data::FileManager& Access_GLFISCAL();
inline constexpr data::FieldDef GLFISCAL_fields[] = {
    data::field<&GLFISCALRecord::FiscalPeriod>("FiscalPeriod", data::FieldType::UShort),
    data::field<&GLFISCALRecord::Description>("Description", data::FieldType::Text, 15),
    data::field<&GLFISCALRecord::StartDate>("StartDate", data::FieldType::Date),
    data::field<&GLFISCALRecord::EndDate>("EndDate", data::FieldType::Date),
    data::field<&GLFISCALRecord::Status>("Status", data::FieldType::Text, 1),
    data::field<&GLFISCALRecord::Quarter>("Quarter", data::FieldType::Byte),
    data::field<&GLFISCALRecord::Marker>("Marker", data::FieldType::Byte),
};
inline constexpr data::KeyPart GLFISCAL_key0[] = {{0, false}};
inline constexpr data::KeyPart GLFISCAL_key1[] = {{0, true}};
inline constexpr data::KeyDef GLFISCAL_keys[] = {
    {"KEYFISCALPERIODUP", GLFISCAL_key0, data::kUnique},
    {"KEYFISCALPERIODDOWN", GLFISCAL_key1, data::kDuplicates},
};
inline constexpr data::FileDef GLFISCAL_file{
    "GLFISCAL", "GLF", GLFISCAL_fields, GLFISCAL_keys, data::record_ops<GLFISCALRecord>(), &Access_GLFISCAL};
inline constexpr data::Key GLF_KEYFISCALPERIODUP{&GLFISCAL_file, 0};
inline constexpr data::Key GLF_KEYFISCALPERIODDOWN{&GLFISCAL_file, 1};
inline thread_local GLFISCALRecord GLF;
inline data::FileManager& Access_GLFISCAL() {
    thread_local data::FileManager m(GLFISCAL_file, &GLF, "GLFISCAL", "GLF");
    return m;
}
inline data::RelationManager& Relate_GLFISCAL() {
    return data::relate(Access_GLFISCAL());
}

}  // namespace qal
