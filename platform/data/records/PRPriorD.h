#pragma once
// Data file PRPriorD (prefix PRPD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorDRecord {
    qal::DecimalField<3, 0> DedNumber;
    std::uint16_t EARNINGSYEAR = 0;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> MATCHYEAR;
    qal::DecimalField<15, 2> MATCHYEARUSER;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> YEAR;
    qal::DecimalField<15, 2> YEARUSER;
    qal::DecimalField<15, 2> JAN;
    qal::DecimalField<15, 2> FEB;
    qal::DecimalField<15, 2> MAR;
    qal::DecimalField<15, 2> APR;
    qal::DecimalField<15, 2> MAY;
    qal::DecimalField<15, 2> JUN;
    qal::DecimalField<15, 2> JUL;
    qal::DecimalField<15, 2> AUG;
    qal::DecimalField<15, 2> SEP;
    qal::DecimalField<15, 2> OCT;
    qal::DecimalField<15, 2> NOV;
    qal::DecimalField<15, 2> DEC;
    qal::DecimalField<15, 2> MATCHQUARTER1;
    qal::DecimalField<15, 2> MATCHQUARTER2;
    qal::DecimalField<15, 2> MATCHQUARTER3;
    qal::DecimalField<15, 2> MATCHQUARTER4;
    qal::DecimalField<15, 2> MATCHQUARTER1USER;
    qal::DecimalField<15, 2> MATCHQUARTER2USER;
    qal::DecimalField<15, 2> MATCHQUARTER3USER;
    qal::DecimalField<15, 2> MATCHQUARTER4USER;
    qal::DecimalField<15, 2> QUARTER1;
    qal::DecimalField<15, 2> QUARTER2;
    qal::DecimalField<15, 2> QUARTER3;
    qal::DecimalField<15, 2> QUARTER4;
    qal::DecimalField<15, 2> QUARTER1USER;
    qal::DecimalField<15, 2> QUARTER2USER;
    qal::DecimalField<15, 2> QUARTER3USER;
    qal::DecimalField<15, 2> QUARTER4USER;

    PRPriorDRecord();
    PRPriorDRecord(const PRPriorDRecord&);
    PRPriorDRecord(PRPriorDRecord&&) noexcept;
    PRPriorDRecord& operator=(const PRPriorDRecord&);
    PRPriorDRecord& operator=(PRPriorDRecord&&) noexcept;
    ~PRPriorDRecord();
};

extern const data::FieldDef PRPriorD_fields[36];
extern const data::FileDef PRPriorD_file;
extern const data::KeyDef PRPriorD_keys[3];
inline constexpr data::Key PRPD_KEYRECORDID{&PRPriorD_file, 0};
inline constexpr data::Key PRPD_KEYEMPLOYEEDEDYEAR{&PRPriorD_file, 1};
inline constexpr data::Key PRPD_KEYEMPLOYEEYEAR{&PRPriorD_file, 2};
extern thread_local PRPriorDRecord PRPD;
data::FileManager& Access_PRPriorD();
data::RelationManager& Relate_PRPriorD();

}  // namespace qal
