#pragma once
// Data file PREmpL (prefix PREL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PREmpLRecord {
    qal::DecimalField<9, 2> AdditionalLocal;
    std::uint8_t AdditionalLocalType = 0;
    qal::DecimalField<15, 2> dYTDLocalGross;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> IYTDLocalGross;
    qal::DecimalField<15, 2> IYTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> IYTDLocalOtherPay;
    qal::DecimalField<15, 2> IYTDLocalTax;
    qal::FixedString<5> LocalityID;
    qal::DecimalField<9, 2> LocGrossRaw;
    qal::DecimalField<15, 2> LocTaxRaw;
    qal::DecimalField<15, 2> MTDLocalGross;
    qal::DecimalField<15, 2> MTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> MTDLocalOtherPay;
    qal::DecimalField<15, 2> MTDLocalTax;
    qal::DecimalField<15, 2> PYLocalGross;
    qal::DecimalField<15, 2> PYLocalNonTaxableDed;
    qal::DecimalField<15, 2> PYLocalOtherPay;
    qal::DecimalField<15, 2> PYLocalTax;
    qal::DecimalField<15, 2> Q1LocalGross;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q1LocalOtherPay;
    qal::DecimalField<15, 2> Q1LocalTax;
    qal::DecimalField<15, 2> Q2LocalGross;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q2LocalOtherPay;
    qal::DecimalField<15, 2> Q2LocalTax;
    qal::DecimalField<15, 2> Q3LocalGross;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q3LocalOtherPay;
    qal::DecimalField<15, 2> Q3LocalTax;
    qal::DecimalField<15, 2> Q4LocalGross;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q4LocalOtherPay;
    qal::DecimalField<15, 2> Q4LocalTax;
    std::int32_t RECORDID = 0;
    double WTDLocalGross = 0;
    double WTDLocalNonTaxableDed = 0;
    double WTDLocalOtherPay = 0;
    double WTDLocalTax = 0;
    qal::DecimalField<15, 2> YTDLocalGross;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> YTDLocalOtherPay;
    qal::DecimalField<15, 2> YTDLocalTax;

    PREmpLRecord();
    PREmpLRecord(const PREmpLRecord&);
    PREmpLRecord(PREmpLRecord&&) noexcept;
    PREmpLRecord& operator=(const PREmpLRecord&);
    PREmpLRecord& operator=(PREmpLRecord&&) noexcept;
    ~PREmpLRecord();
};

extern const data::FieldDef PREmpL_fields[44];
extern const data::FileDef PREmpL_file;
extern const data::KeyDef PREmpL_keys[4];
inline constexpr data::Key PREL_KEYRECORDID{&PREmpL_file, 0};
inline constexpr data::Key PREL_KEYEMPLOYEELOCALITY{&PREmpL_file, 1};
inline constexpr data::Key PREL_KEYLOCALID{&PREmpL_file, 2};
inline constexpr data::Key PREL_KEYEMPLOYEEID{&PREmpL_file, 3};
extern thread_local PREmpLRecord PREL;
data::FileManager& Access_PREmpL();
data::RelationManager& Relate_PREmpL();

}  // namespace qal
