#pragma once
// Data file PRPriorL (prefix PRPL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorLRecord {
    std::uint16_t EarningsYear = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<5> LocalityID;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> Q1LocalGross;
    qal::DecimalField<15, 2> Q1LocalGrossUser;
    qal::DecimalField<15, 2> Q2LocalGross;
    qal::DecimalField<15, 2> Q2LocalGrossUser;
    qal::DecimalField<15, 2> Q3LocalGross;
    qal::DecimalField<15, 2> Q3LocalGrossUser;
    qal::DecimalField<15, 2> Q4LocalGross;
    qal::DecimalField<15, 2> Q4LocalGrossUser;
    qal::DecimalField<15, 2> YTDLocalGross;
    qal::DecimalField<15, 2> YTDLocalGrossUser;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q1LocalOtherPay;
    qal::DecimalField<15, 2> Q1LocalOtherPayUser;
    qal::DecimalField<15, 2> Q2LocalOtherPay;
    qal::DecimalField<15, 2> Q2LocalOtherPayUser;
    qal::DecimalField<15, 2> Q3LocalOtherPay;
    qal::DecimalField<15, 2> Q3LocalOtherPayUser;
    qal::DecimalField<15, 2> Q4LocalOtherPay;
    qal::DecimalField<15, 2> Q4LocalOtherPayUser;
    qal::DecimalField<15, 2> YTDLocalOtherPay;
    qal::DecimalField<15, 2> YTDLocalOtherPayUser;
    qal::DecimalField<15, 2> Q1LocalTax;
    qal::DecimalField<15, 2> Q1LocalTaxUser;
    qal::DecimalField<15, 2> Q2LocalTax;
    qal::DecimalField<15, 2> Q2LocalTaxUser;
    qal::DecimalField<15, 2> Q3LocalTax;
    qal::DecimalField<15, 2> Q3LocalTaxUser;
    qal::DecimalField<15, 2> Q4LocalTax;
    qal::DecimalField<15, 2> Q4LocalTaxUser;
    qal::DecimalField<15, 2> YTDLocalTax;
    qal::DecimalField<15, 2> YTDLocalTaxUser;

    PRPriorLRecord();
    PRPriorLRecord(const PRPriorLRecord&);
    PRPriorLRecord(PRPriorLRecord&&) noexcept;
    PRPriorLRecord& operator=(const PRPriorLRecord&);
    PRPriorLRecord& operator=(PRPriorLRecord&&) noexcept;
    ~PRPriorLRecord();
};

extern const data::FieldDef PRPriorL_fields[44];
extern const data::FileDef PRPriorL_file;
extern const data::KeyDef PRPriorL_keys[3];
inline constexpr data::Key PRPL_KEYRECORDID{&PRPriorL_file, 0};
inline constexpr data::Key PRPL_KEYEMPLOYEELOCALITYYEAR{&PRPriorL_file, 1};
inline constexpr data::Key PRPL_KEYEMPLOYEEYEAR{&PRPriorL_file, 2};
extern thread_local PRPriorLRecord PRPL;
data::FileManager& Access_PRPriorL();
data::RelationManager& Relate_PRPriorL();

}  // namespace qal
