#pragma once
// Data file PRTimDet (prefix PRTD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimDetRecord {
    double LBEMPLERATE = 0;
    double LBEMPLRRATE = 0;
    qal::FixedString<2> LBState;
    qal::FixedString<8> LiabID;
    qal::FixedString<2> UnempState;
    double WCEMPLERATE = 0;
    double WCEMPLRRATE = 0;
    qal::FixedString<8> WCID;
    qal::FixedString<2> WCState;
    double UNEMPEMPLERATE = 0;
    double UNEMPEMPLRRATE = 0;
};

data::FileManager& Access_PRTimDet();
inline constexpr data::FieldDef PRTimDet_fields[] = {
    data::field<&PRTimDetRecord::LBEMPLERATE>("LBEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBEMPLRRATE>("LBEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::WCEMPLERATE>("WCEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCEMPLRRATE>("WCEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::UNEMPEMPLERATE>("UNEMPEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::UNEMPEMPLRRATE>("UNEMPEMPLRRATE", data::FieldType::Real),
};
inline constexpr data::FileDef PRTimDet_file{
    "PRTimDet", "PRTD", PRTimDet_fields, {}, data::record_ops<PRTimDetRecord>(), &Access_PRTimDet};
inline thread_local PRTimDetRecord PRTD;
inline data::FileManager& Access_PRTimDet() {
    thread_local data::FileManager m(PRTimDet_file, &PRTD, "PRTimDet", "PRTD");
    return m;
}
inline data::RelationManager& Relate_PRTimDet() {
    return data::relate(Access_PRTimDet());
}

}  // namespace qal
