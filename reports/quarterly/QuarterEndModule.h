#pragma once
// What the quarter-end reports and their dispatcher hand each other outside a run: the texts the
// dispatcher sets before it calls a report, the state formats' date window and the FUTA
// over-limit list. Each thread has its own, so two reports run on two threads never mix them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly {

struct QuarterEndTexts {
    // "Number of Employees Working on the 12th of the Month", printed beside the day's counts (60).
    std::string day_prompt;
    // "State(Ohio) End-of-Quarter Report" (100); the state formats set their own per state.
    std::string state_title;
    // The unemployment rate and "Limit: " text of the state being printed.
    std::string state_rate;
    std::string state_limit;
};
QuarterEndTexts& QuarterEndDispatch();

// The dates of a fiscal-period run of the state formats; kept from one run to the next.
struct StateDateWindow {
    Day first = 0, last = 0;
};
StateDateWindow& StateDates();

// An employee whose FUTA was accrued on wages beyond the year's limit: the FUTA-able wages of the
// year met in the paychecks, the wages counted up to the limit and the wages over it on which
// FUTA was accrued. AdjustFUTA lists the rows.
struct FutaOverLimitRow {
    std::uint32_t FOQEMPLOYEEID = 0;
    std::string FOQEMPLOYEENAME;  // 60 characters
    Decimal FOQFUTAABLE;
    Decimal FOQYTDFUTA;
    Decimal FOQAMOUNTOVER;
};
std::vector<FutaOverLimitRow>& FUTAOverLimitQ();

}  // namespace qal::reports::quarterly
