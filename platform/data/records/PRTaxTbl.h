#pragma once
// Data file PRTaxTbl (prefix PRTT). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTaxTblRecord {
    qal::DecimalField<15, 2> ADDITIVEAMOUNT;
    qal::DecimalField<5, 2> ADDPERCENTOVERMAX;
    qal::DecimalField<15, 2> ADDTABLEMAXIMUM;
    qal::FixedString<1> CTFILINGSTATUS;
    qal::DecimalField<15, 2> EXEMPTION1;
    qal::FixedString<1> FEDERALMARITALSTATUS;
    qal::DecimalField<7, 4> GAADD1;
    qal::DecimalField<15, 2> GAMINIMUM1;
    qal::DecimalField<5, 2> GAPERCENT1;
    qal::FixedString<2> StateID;
    qal::DecimalField<15, 2> STDEDAMT;
    qal::DecimalField<15, 2> STDEDMAX;
    qal::DecimalField<15, 2> STDEDMIN;
    qal::DecimalField<15, 2> STDEDRATE;
    qal::DecimalField<15, 2> STDTAXCREDIT;
    std::uint16_t TABLEID = 0;
    qal::FixedString<30> TableName;
    qal::DecimalField<15, 2> TSMINIMUM1;
    qal::DecimalField<5, 2> TSSURCHARGE1;
    std::int32_t Year = 0;
    qal::DecimalField<15, 2> EXEMPTION2;
    qal::DecimalField<15, 2> EXEMPTION3;
    qal::DecimalField<15, 2> GAMINIMUM2;
    qal::DecimalField<15, 2> GAMINIMUM3;
    qal::DecimalField<5, 2> GAPERCENT2;
    qal::DecimalField<5, 2> GAPERCENT3;
    qal::DecimalField<7, 4> GAADD2;
    qal::DecimalField<7, 4> GAADD3;
    qal::DecimalField<15, 2> TSMINIMUM2;
    qal::DecimalField<15, 2> TSMINIMUM3;
    qal::DecimalField<5, 2> TSSURCHARGE2;
    qal::DecimalField<5, 2> TSSURCHARGE3;

    PRTaxTblRecord();
    PRTaxTblRecord(const PRTaxTblRecord&);
    PRTaxTblRecord(PRTaxTblRecord&&) noexcept;
    PRTaxTblRecord& operator=(const PRTaxTblRecord&);
    PRTaxTblRecord& operator=(PRTaxTblRecord&&) noexcept;
    ~PRTaxTblRecord();
};

extern const data::FieldDef PRTaxTbl_fields[32];
extern const data::FileDef PRTaxTbl_file;
extern const data::KeyDef PRTaxTbl_keys[3];
inline constexpr data::Key PRTT_KEYTABLEID{&PRTaxTbl_file, 0};
inline constexpr data::Key PRTT_KEYSTATEID{&PRTaxTbl_file, 1};
inline constexpr data::Key PRTT_KEYSTATEYEARNAME{&PRTaxTbl_file, 2};
extern thread_local PRTaxTblRecord PRTT;
data::FileManager& Access_PRTaxTbl();
data::RelationManager& Relate_PRTaxTbl();

}  // namespace qal
