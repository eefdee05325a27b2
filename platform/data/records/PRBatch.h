#pragma once
// Data file PRBatch (prefix PRB). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRBatchRecord {
    std::uint8_t ALLOWOVERTIME = 0;
    std::uint8_t ALLOWPREMIUMTIME = 0;
    std::uint16_t BatchID = 0;
    std::uint8_t CHANGEDEFAULTSTATE = 0;
    std::uint8_t CONFIRMORPHANOVERTIME = 0;
    qal::Day DATELASTPOSTING = 0;
    qal::FixedString<11> DEFAULTDETAILTYPE;
    std::uint8_t DEFAULTTIMESHEETDATE = 0;
    qal::FixedString<1> DEFAULTTIMESHEETTYPE;
    qal::FixedString<25> Description;
    std::uint16_t EQUIPMENTLOGBATCH = 0;
    std::uint8_t FILTERCOSTCODES = 0;
    qal::DecimalField<3, 0> FREQUENCY;
    std::uint8_t FREQUENCYTYPE = 0;
    qal::FixedString<3> INUSE;
    std::uint8_t PROOFED = 0;
    std::uint8_t REINSERT = 0;
    std::uint8_t REMEMBERJOBID = 0;
    std::uint8_t REPEATING = 0;
    std::uint8_t Secure = 0;
    std::uint32_t SortID = 0;
    qal::FixedString<10> UserID;
    std::uint8_t WARNALREADYENTERED = 0;
    std::uint8_t WARNOVERBUDGET = 0;
    std::uint16_t INPUTORDER = 0;
    std::uint8_t SORTBY = 0;
};

data::FileManager& Access_PRBatch();
inline constexpr data::FieldDef PRBatch_fields[] = {
    data::field<&PRBatchRecord::ALLOWOVERTIME>("ALLOWOVERTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::ALLOWPREMIUMTIME>("ALLOWPREMIUMTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::BatchID>("BatchID", data::FieldType::UShort),
    data::field<&PRBatchRecord::CHANGEDEFAULTSTATE>("CHANGEDEFAULTSTATE", data::FieldType::Byte),
    data::field<&PRBatchRecord::CONFIRMORPHANOVERTIME>("CONFIRMORPHANOVERTIME", data::FieldType::Byte),
    data::field<&PRBatchRecord::DATELASTPOSTING>("DATELASTPOSTING", data::FieldType::Date),
    data::field<&PRBatchRecord::DEFAULTDETAILTYPE>("DEFAULTDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRBatchRecord::DEFAULTTIMESHEETDATE>("DEFAULTTIMESHEETDATE", data::FieldType::Byte),
    data::field<&PRBatchRecord::DEFAULTTIMESHEETTYPE>("DEFAULTTIMESHEETTYPE", data::FieldType::Text, 1),
    data::field<&PRBatchRecord::Description>("Description", data::FieldType::Text, 25),
    data::field<&PRBatchRecord::EQUIPMENTLOGBATCH>("EQUIPMENTLOGBATCH", data::FieldType::UShort),
    data::field<&PRBatchRecord::FILTERCOSTCODES>("FILTERCOSTCODES", data::FieldType::Byte),
    data::field<&PRBatchRecord::FREQUENCY>("FREQUENCY", data::FieldType::Decimal, 3, 0),
    data::field<&PRBatchRecord::FREQUENCYTYPE>("FREQUENCYTYPE", data::FieldType::Byte),
    data::field<&PRBatchRecord::INUSE>("INUSE", data::FieldType::Text, 3),
    data::field<&PRBatchRecord::PROOFED>("PROOFED", data::FieldType::Byte),
    data::field<&PRBatchRecord::REINSERT>("REINSERT", data::FieldType::Byte),
    data::field<&PRBatchRecord::REMEMBERJOBID>("REMEMBERJOBID", data::FieldType::Byte),
    data::field<&PRBatchRecord::REPEATING>("REPEATING", data::FieldType::Byte),
    data::field<&PRBatchRecord::Secure>("Secure", data::FieldType::Byte),
    data::field<&PRBatchRecord::SortID>("SortID", data::FieldType::ULong),
    data::field<&PRBatchRecord::UserID>("UserID", data::FieldType::Text, 10),
    data::field<&PRBatchRecord::WARNALREADYENTERED>("WARNALREADYENTERED", data::FieldType::Byte),
    data::field<&PRBatchRecord::WARNOVERBUDGET>("WARNOVERBUDGET", data::FieldType::Byte),
    data::field<&PRBatchRecord::INPUTORDER>("INPUTORDER", data::FieldType::UShort),
    data::field<&PRBatchRecord::SORTBY>("SORTBY", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRBatch_key0[] = {{2, false}};
inline constexpr data::KeyPart PRBatch_key1[] = {{20, false}};
inline constexpr data::KeyDef PRBatch_keys[] = {
    {"KEYBATCHID", PRBatch_key0, data::kUnique},
    {"KeySortID", PRBatch_key1, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRBatch_file{
    "PRBatch", "PRB", PRBatch_fields, PRBatch_keys, data::record_ops<PRBatchRecord>(), &Access_PRBatch};
inline constexpr data::Key PRB_KEYBATCHID{&PRBatch_file, 0};
inline constexpr data::Key PRB_KeySortID{&PRBatch_file, 1};
inline thread_local PRBatchRecord PRB;
inline data::FileManager& Access_PRBatch() {
    thread_local data::FileManager m(PRBatch_file, &PRB, "PRBatch", "PRB");
    return m;
}
inline data::RelationManager& Relate_PRBatch() {
    return data::relate(Access_PRBatch());
}

}  // namespace qal
