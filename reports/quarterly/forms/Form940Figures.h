#pragma once
// The Form 940 figures: the credit-reduction list, the year from the payroll history, the derived
// lines, and the figures kept in section "940" of "forms.ini".
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/files.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

// The list rebuilt for the year: the 50 states, DC, PR, VI and any other state record, each at the
// rate of the year's final credit-reduction list, or for a year without one at its state record's
// (5.4 less its FUTA credit, as a fraction; 0 without a record); sorted by state, untagged.
void BuildCreditReductionQ(Form940Figures& f, std::uint16_t year);
// The name shown for a state code (blank for one outside the 50 states, DC and PR).
std::string CreditReductionStateName(std::string_view state);

// The year's figures from history; nothing when the year has no federal figures (the answer names
// the year).
std::optional<std::string> Compute940FromHistory(Form940Figures& f, std::uint16_t year);
void Recompute940Lines(Form940Figures& f);
// Lines 1a and 1b from the states with unemployment wages in the year's state figures: the one
// state's abbreviation in 1a, or 1b checked for more than one; left as they are with none.
void Fill940StateLines(Form940Figures& f, std::uint16_t year);

// The row the credit-reduction window edits (its position in the list, 0-based).
std::size_t& CreditReductionCurrent();

FileResult Save940Figures();
void Restore940Figures();

}  // namespace qal::reports::quarterly::forms
