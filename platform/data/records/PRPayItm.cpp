// Data file PRPayItm: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPayItm.h"

namespace qal {

PRPayItmRecord::PRPayItmRecord() = default;
PRPayItmRecord::PRPayItmRecord(const PRPayItmRecord&) = default;
PRPayItmRecord::PRPayItmRecord(PRPayItmRecord&&) noexcept = default;
PRPayItmRecord& PRPayItmRecord::operator=(const PRPayItmRecord&) = default;
PRPayItmRecord& PRPayItmRecord::operator=(PRPayItmRecord&&) noexcept = default;
PRPayItmRecord::~PRPayItmRecord() = default;

// ItemID sits near the end, at index 8, and both keys depend on that place. RATE is the one Real
// entry and takes no size, since its member is a plain double.
constinit const data::FieldDef PRPayItm_fields[10] = {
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

namespace {
// Index 8 is ItemID.
constexpr data::KeyPart PRPayItm_key0[] = {{8, false}};
// Index 4 is PAYPAKID and index 8 is ItemID, so items of one PAYPAKID are distinguished by their
// ItemID.
constexpr data::KeyPart PRPayItm_key1[] = {{4, false}, {8, false}};
}  // namespace

// ItemID alone is unique and flagged kAutoNumber. The second key is flagged kDuplicates, though it
// ends with that same ItemID.
constinit const data::KeyDef PRPayItm_keys[2] = {
    {"KEYITEMID", PRPayItm_key0, data::kAutoNumber | data::kUnique},
    {"KEYPAYPAKID", PRPayItm_key1, data::kDuplicates},
};

constinit const data::FileDef PRPayItm_file{
    "PRPayItm", "PRPI", PRPayItm_fields, PRPayItm_keys, data::record_ops<PRPayItmRecord>(), &Access_PRPayItm};
// Shared by all code on the thread, so a loop over items must not call a routine that refills PRPI
// unless it has saved what it needs.
thread_local PRPayItmRecord PRPI;
data::FileManager& Access_PRPayItm() {
    thread_local data::FileManager m(PRPayItm_file, &PRPI, "PRPayItm", "PRPI");
    return m;
}
data::RelationManager& Relate_PRPayItm() {
    return data::relate(Access_PRPayItm());
}

}  // namespace qal
