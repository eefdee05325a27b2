#pragma once
// What the union transaction list and its form share.
#include <string>

namespace qal::reports::compliance::unions {

// "Period Ending " + the selected paycheck's period end date: the list sets it before it opens
// the form to add or change, the form shows it in its caption.
inline std::string PeriodEndingCaption;

}  // namespace qal::reports::compliance::unions
