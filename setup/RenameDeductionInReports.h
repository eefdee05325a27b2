#pragma once
// The user-designed "Earnings Detail" report definitions name a deduction as "{" + description +
// "}"; when a deduction's description changes they are rewritten to the new one.
#include <string>

namespace qal::setup {

// old_name and new_name without trailing blanks; letter case counts. A row that cannot be
// written is reported and skipped.
void RenameDeductionInReports(const std::string& old_name, const std::string& new_name);

}  // namespace qal::setup
