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

    PRStLiabRecord();
    PRStLiabRecord(const PRStLiabRecord&);
    PRStLiabRecord(PRStLiabRecord&&) noexcept;
    PRStLiabRecord& operator=(const PRStLiabRecord&);
    PRStLiabRecord& operator=(PRStLiabRecord&&) noexcept;
    ~PRStLiabRecord();
};

extern const data::FieldDef PRStLiab_fields[6];
extern const data::FileDef PRStLiab_file;
extern const data::KeyDef PRStLiab_keys[3];
inline constexpr data::Key PRSL_KEYRECORDID{&PRStLiab_file, 0};
inline constexpr data::Key PRSL_KEYSTATEID{&PRStLiab_file, 1};
inline constexpr data::Key PRSL_KEYSTATELBID{&PRStLiab_file, 2};
extern thread_local PRStLiabRecord PRSL;
data::FileManager& Access_PRStLiab();
data::RelationManager& Relate_PRStLiab();

}  // namespace qal
