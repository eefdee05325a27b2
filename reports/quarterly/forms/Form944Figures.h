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

// The edition of Form 944 a tax year is filed on: the 2024 edition has none of the 2021 edition's
// COVID-19 credit lines (4a(i), 4a(ii), 8b to 8d, 10b to 10h, 15 to 19), and line 8 and line 10 are
// single lines. A year after the newest edition known takes it.
enum class Edition944 { Of2021, Of2024 };
Edition944 Form944Edition(std::uint16_t year);
// The lines the year's edition does not have, zeroed and the derived lines recomputed.
void ClearRetired944Lines(Form944Figures& f, std::uint16_t year);

FileResult Save944Figures();
void Restore944Figures();

}  // namespace qal::reports::quarterly::forms
