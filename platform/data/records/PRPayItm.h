#pragma once
// Data file PRPayItm (prefix PRPI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPayItmRecord {
    qal::FixedString<14> CostCode;
    qal::FixedString<50> Description;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    std::uint32_t PAYPAKID = 0;
    double RATE = 0;
    qal::FixedString<8> UNITNAME;
    qal::FixedString<11> DETAILTYPE;
    std::uint32_t ItemID = 0;
    std::uint32_t PayType = 0;
};

data::FileManager& Access_PRPayItm();
inline constexpr data::FieldDef PRPayItm_fields[] = {
    data::field<&PRPayItmRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRPayItmRecord::Description>("Description", data::FieldType::Text, 50),
    data::field<&PRPayItmRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRPayItmRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRPayItmRecord::PAYPAKID>("PAYPAKID", data::FieldType::ULong),
    data::field<&PRPayItmRecord::RATE>("RATE", data::FieldType::Real),
    data::field<&PRPayItmRecord::UNITNAME>("UNITNAME", data::FieldType::Text, 8),
    data::field<&PRPayItmRecord::DETAILTYPE>("DETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRPayItmRecord::ItemID>("ItemID", data::FieldType::ULong),
    data::field<&PRPayItmRecord::PayType>("PayType", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRPayItm_key0[] = {{8, false}};
inline constexpr data::KeyPart PRPayItm_key1[] = {{4, false}, {8, false}};
inline constexpr data::KeyDef PRPayItm_keys[] = {
    {"KEYITEMID", PRPayItm_key0, data::kAutoNumber | data::kUnique},
    {"KEYPAYPAKID", PRPayItm_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRPayItm_file{
    "PRPayItm", "PRPI", PRPayItm_fields, PRPayItm_keys, data::record_ops<PRPayItmRecord>(), &Access_PRPayItm};
inline constexpr data::Key PRPI_KEYITEMID{&PRPayItm_file, 0};
inline constexpr data::Key PRPI_KEYPAYPAKID{&PRPayItm_file, 1};
inline thread_local PRPayItmRecord PRPI;
inline data::FileManager& Access_PRPayItm() {
    thread_local data::FileManager m(PRPayItm_file, &PRPI, "PRPayItm", "PRPI");
    return m;
}
inline data::RelationManager& Relate_PRPayItm() {
    return data::relate(Access_PRPayItm());
}

}  // namespace qal
