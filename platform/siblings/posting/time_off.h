#pragma once
// Time off around gross to net: which lines take it, how the employee earns it, and the balances
// it moves. Without plans (UseTimeOffPlans 0) the employee's three fixed accruals (vacation, sick,
// pension); with them, one PREmpTO plan per PRTimeOff category and PRTOTRAN rows per paycheck.
#include <vector>

#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/gross_to_net.h"
#include "platform/siblings/posting/prior_figures.h"

namespace qal::posting {

// Marks the lines that take time off (the set-up's special-pay accounts and cost codes, or a
// category's) and adds the employee's accrual plans, due by date. The PREmp buffer holds the
// employee; in.lines are in the order of lines.
void time_off_inputs(const SystemsRecord& sys, const std::vector<PRTimDetRecord>& lines, Day date,
                     PaycheckInput& in);

// After a posted paycheck is written: its PRTOTRAN rows (added to written), the plans' week to
// date, and the next accrual date of each plan that accrued by month or year.
void post_time_off(const PRTransRecord& t, const PaycheckInput& in, const Paycheck& c,
                   std::vector<PRTOTRANRecord>& written);

// A paycheck listed unpaid again (or the reversal of one never paid) moves the plans' week by
// its PRTOTRAN rows.
void add_plan_week(const PRTransRecord& t, const PaidFigures& f);

// At payment: the amount left to use loses what was taken and gains what was earned (a passed
// reset first cuts it to the carry-over; it never exceeds the limit); the plans' month and year
// take the time taken and, unless paid at posting, their week gives it back.
void pay_time_off(const PRTransRecord& t, const PaidFigures& f, bool week_taken_back);

}  // namespace qal::posting
