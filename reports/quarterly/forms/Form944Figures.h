#pragma once
// The Form 944 figures: the year from the payroll history, the derived lines, and the figures
// kept in section "944" of "forms.ini".
#include <cstdint>

#include "platform/runtime/files.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

// Lines 1, 2, 4a to 4c column 1, 6 and 13a to 13m of the year from the prior figures and the paid
// paychecks (voided ones left out), the derived lines recomputed.
void Compute944FromHistory(Form944Figures& f, std::uint16_t year);
void Recompute944Lines(Form944Figures& f);

FileResult Save944Figures();
void Restore944Figures();

}  // namespace qal::reports::quarterly::forms
