#pragma once
// Data file PRTAXYR (prefix PRTY). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTAXYRRecord {
    qal::Day EFFECTIVEDATE = 0;
    qal::DecimalField<15, 2> EXEMPTIONAMOUNT;
    qal::DecimalField<15, 2> FEDUNEMPLIMIT;
    qal::DecimalField<5, 3> FEDUNEMPRATE;
    qal::DecimalField<15, 2> MARRIEDEXEMPTION;
    qal::DecimalField<15, 2> MARRIEDSTDDEDUCTION;
    qal::DecimalField<5, 2> MCADDITIONALRATE;
    std::uint32_t MCADDITIONALTHRESHOLD = 0;
    qal::DecimalField<15, 2> MCLIMIT;
    qal::DecimalField<5, 3> MCRATE;
    qal::Day MODIFIEDDATE = 0;
    qal::Time MODIFIEDTIME = 0;
    qal::DecimalField<9, 2> NONRESIDENTALIENAMOUNT;
    qal::DecimalField<9, 2> NONRESIDENTALIENAMOUNT2020;
    std::int32_t RECORDID = 0;
    qal::DecimalField<15, 2> SINGLEEXEMPTION;
    qal::DecimalField<15, 2> SINGLESTDDEDUCTION;
    qal::DecimalField<15, 2> SSLIMIT;
    qal::DecimalField<5, 3> SSRATE;
    qal::DecimalField<5, 3> SSRATE2;
    qal::DecimalField<15, 2> T2EMPLELIMIT;
    qal::DecimalField<5, 3> T2EMPLERATE;
    qal::DecimalField<15, 2> T2EMPLRLIMIT;
    qal::DecimalField<5, 3> T2EMPLRRATE;
    std::int32_t YEAR = 0;

    PRTAXYRRecord();
    PRTAXYRRecord(const PRTAXYRRecord&);
    PRTAXYRRecord(PRTAXYRRecord&&) noexcept;
    PRTAXYRRecord& operator=(const PRTAXYRRecord&);
    PRTAXYRRecord& operator=(PRTAXYRRecord&&) noexcept;
    ~PRTAXYRRecord();
};

extern const data::FieldDef PRTAXYR_fields[25];
extern const data::FileDef PRTAXYR_file;
extern const data::KeyDef PRTAXYR_keys[1];
inline constexpr data::Key PRTY_KEYYEAR{&PRTAXYR_file, 0};
extern thread_local PRTAXYRRecord PRTY;
data::FileManager& Access_PRTAXYR();
data::RelationManager& Relate_PRTAXYR();

}  // namespace qal
