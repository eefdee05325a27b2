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

    PRPriorFRecord();
    PRPriorFRecord(const PRPriorFRecord&);
    PRPriorFRecord(PRPriorFRecord&&) noexcept;
    PRPriorFRecord& operator=(const PRPriorFRecord&);
    PRPriorFRecord& operator=(PRPriorFRecord&&) noexcept;
    ~PRPriorFRecord();
};

extern const data::FieldDef PRPriorF_fields[14];
extern const data::FileDef PRPriorF_file;
extern const data::KeyDef PRPriorF_keys[3];
inline constexpr data::Key PRPF_KEYRECORDID{&PRPriorF_file, 0};
inline constexpr data::Key PRPF_KEYEMPLOYEEID{&PRPriorF_file, 1};
inline constexpr data::Key PRPF_KEYEMPLOYEEYEAR{&PRPriorF_file, 2};
extern thread_local PRPriorFRecord PRPF;
data::FileManager& Access_PRPriorF();
data::RelationManager& Relate_PRPriorF();

}  // namespace qal
