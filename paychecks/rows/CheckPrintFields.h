#pragma once
// The numbered fields of a check-print row as tables, slot by slot, for the writers of PRCPrint
// rows (the paycheck run's row writer and the pay-stub reprint).
#include <array>

#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/records/PRCPrint.h"

namespace qal::paychecks::check_print_fields {

using R = PRCPrintRecord;

#define QAL_SLOTS12(pre, post)                                                                     \
    &R::pre##1##post, &R::pre##2##post, &R::pre##3##post, &R::pre##4##post, &R::pre##5##post,      \
        &R::pre##6##post, &R::pre##7##post, &R::pre##8##post, &R::pre##9##post, &R::pre##10##post, \
        &R::pre##11##post, &R::pre##12##post
#define QAL_SLOTS8(pre, post)                                                                 \
    &R::pre##1##post, &R::pre##2##post, &R::pre##3##post, &R::pre##4##post, &R::pre##5##post, \
        &R::pre##6##post, &R::pre##7##post, &R::pre##8##post

inline constexpr std::array<DecimalField<15, 2> R::*, kDeductionSlots> kDeductionWTD{
    QAL_SLOTS12(Deduction, WTD)};
inline constexpr std::array<DecimalField<15, 2> R::*, kDeductionSlots> kDeductionYTD{
    QAL_SLOTS12(Deduction, YTD)};
inline constexpr std::array<FixedString<6> R::*, kDeductionSlots> kDeductionName{
    QAL_SLOTS12(DeductionName, )};
inline constexpr std::array<FixedString<20> R::*, kFringeSlots> kFringeName{QAL_SLOTS8(Fringe, Name)};
inline constexpr std::array<DecimalField<15, 2> R::*, kFringeSlots> kFringeWTD{QAL_SLOTS8(Fringe, WTD)};
inline constexpr std::array<DecimalField<15, 2> R::*, kFringeSlots> kFringeYTD{QAL_SLOTS8(Fringe, YTD)};
inline constexpr std::array<DecimalField<5, 2> R::*, kPayLines> kHours{QAL_SLOTS12(Hours, )};
inline constexpr std::array<DecimalField<7, 3> R::*, kPayLines> kRate{QAL_SLOTS12(Rate, )};
inline constexpr std::array<DecimalField<15, 2> R::*, kPayLines> kPay{QAL_SLOTS12(Pay, )};
inline constexpr std::array<FixedString<54> R::*, kPayLines> kRateDefinition{QAL_SLOTS12(RateDefinition, )};
inline constexpr std::array<FixedString<1> R::*, kPayLines> kRateType{QAL_SLOTS12(RateType, )};

#undef QAL_SLOTS12
#undef QAL_SLOTS8

struct TotalFields {
    DecimalField<15, 2> R::*wtd;
    DecimalField<15, 2> R::*ytd;
};
inline constexpr std::array<TotalFields, kCheckTotals> kTotals{{
    {&R::RegularHoursWTD, &R::RegularHoursYTD},
    {&R::OvertimeHoursWTD, &R::OvertimeHoursYTD},
    {&R::PremiumHoursWTD, &R::PremiumHoursYTD},
    {&R::TaxableWTD, &R::TaxableYTD},
    {&R::NonTaxableWTD, &R::NonTaxableYTD},
    {&R::EICWTD, &R::EICYTD},
    {&R::TotalPayWTD, &R::TotalPayYTD},
    {&R::TotalDeductionsWTD, &R::TotalDeductionsYTD},
    {&R::NetPayWTD, &R::NetPayYTD},
    {&R::FedTaxWTD, &R::FedTaxYTD},
    {&R::FicaWTD, &R::FicaYTD},
    {&R::StateTaxWTD, &R::StateTaxYTD},
    {&R::LocalTaxWTD, &R::LocalTaxYTD},
}};

}  // namespace qal::paychecks::check_print_fields
