#pragma once
// The day cells of a grid row (PRTmpQ), day 1 first: hours of three kinds, equipment units, the
// date and input order of the line each day came from.
#include <array>
#include <cstdint>

#include "platform/data/records/PRTmpQ.h"

namespace qal::timesheets {

using GridHours = DecimalField<15, 2> PRTmpQRecord::*;

inline constexpr std::array<GridHours, 14> kRegCells = {
    &PRTmpQRecord::QREGHOURS1,  &PRTmpQRecord::QREGHOURS2,  &PRTmpQRecord::QREGHOURS3,
    &PRTmpQRecord::QREGHOURS4,  &PRTmpQRecord::QREGHOURS5,  &PRTmpQRecord::QREGHOURS6,
    &PRTmpQRecord::QREGHOURS7,  &PRTmpQRecord::QREGHOURS8,  &PRTmpQRecord::QREGHOURS9,
    &PRTmpQRecord::QREGHOURS10, &PRTmpQRecord::QREGHOURS11, &PRTmpQRecord::QREGHOURS12,
    &PRTmpQRecord::QREGHOURS13, &PRTmpQRecord::QREGHOURS14};
inline constexpr std::array<GridHours, 14> kOvtCells = {
    &PRTmpQRecord::QOVTHOURS1,  &PRTmpQRecord::QOVTHOURS2,  &PRTmpQRecord::QOVTHOURS3,
    &PRTmpQRecord::QOVTHOURS4,  &PRTmpQRecord::QOVTHOURS5,  &PRTmpQRecord::QOVTHOURS6,
    &PRTmpQRecord::QOVTHOURS7,  &PRTmpQRecord::QOVTHOURS8,  &PRTmpQRecord::QOVTHOURS9,
    &PRTmpQRecord::QOVTHOURS10, &PRTmpQRecord::QOVTHOURS11, &PRTmpQRecord::QOVTHOURS12,
    &PRTmpQRecord::QOVTHOURS13, &PRTmpQRecord::QOVTHOURS14};
inline constexpr std::array<GridHours, 14> kPremCells = {
    &PRTmpQRecord::QPREMIUMHOURS1,  &PRTmpQRecord::QPREMIUMHOURS2,  &PRTmpQRecord::QPREMIUMHOURS3,
    &PRTmpQRecord::QPREMIUMHOURS4,  &PRTmpQRecord::QPREMIUMHOURS5,  &PRTmpQRecord::QPREMIUMHOURS6,
    &PRTmpQRecord::QPREMIUMHOURS7,  &PRTmpQRecord::QPREMIUMHOURS8,  &PRTmpQRecord::QPREMIUMHOURS9,
    &PRTmpQRecord::QPREMIUMHOURS10, &PRTmpQRecord::QPREMIUMHOURS11, &PRTmpQRecord::QPREMIUMHOURS12,
    &PRTmpQRecord::QPREMIUMHOURS13, &PRTmpQRecord::QPREMIUMHOURS14};
inline constexpr std::array<GridHours, 14> kLogCells = {
    &PRTmpQRecord::QLOGHOURS1,  &PRTmpQRecord::QLOGHOURS2,  &PRTmpQRecord::QLOGHOURS3,
    &PRTmpQRecord::QLOGHOURS4,  &PRTmpQRecord::QLOGHOURS5,  &PRTmpQRecord::QLOGHOURS6,
    &PRTmpQRecord::QLOGHOURS7,  &PRTmpQRecord::QLOGHOURS8,  &PRTmpQRecord::QLOGHOURS9,
    &PRTmpQRecord::QLOGHOURS10, &PRTmpQRecord::QLOGHOURS11, &PRTmpQRecord::QLOGHOURS12,
    &PRTmpQRecord::QLOGHOURS13, &PRTmpQRecord::QLOGHOURS14};
inline constexpr std::array<Day PRTmpQRecord::*, 14> kDateCells = {
    &PRTmpQRecord::QDATE1,  &PRTmpQRecord::QDATE2,  &PRTmpQRecord::QDATE3,  &PRTmpQRecord::QDATE4,
    &PRTmpQRecord::QDATE5,  &PRTmpQRecord::QDATE6,  &PRTmpQRecord::QDATE7,  &PRTmpQRecord::QDATE8,
    &PRTmpQRecord::QDATE9,  &PRTmpQRecord::QDATE10, &PRTmpQRecord::QDATE11, &PRTmpQRecord::QDATE12,
    &PRTmpQRecord::QDATE13, &PRTmpQRecord::QDATE14};
inline constexpr std::array<std::uint16_t PRTmpQRecord::*, 14> kOrderCells = {
    &PRTmpQRecord::QINPUTORDER1,  &PRTmpQRecord::QINPUTORDER2,  &PRTmpQRecord::QINPUTORDER3,
    &PRTmpQRecord::QINPUTORDER4,  &PRTmpQRecord::QINPUTORDER5,  &PRTmpQRecord::QINPUTORDER6,
    &PRTmpQRecord::QINPUTORDER7,  &PRTmpQRecord::QINPUTORDER8,  &PRTmpQRecord::QINPUTORDER9,
    &PRTmpQRecord::QINPUTORDER10, &PRTmpQRecord::QINPUTORDER11, &PRTmpQRecord::QINPUTORDER12,
    &PRTmpQRecord::QINPUTORDER13, &PRTmpQRecord::QINPUTORDER14};

}  // namespace qal::timesheets
