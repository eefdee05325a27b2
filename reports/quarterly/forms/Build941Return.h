#pragma once
// The text of the Form 941 e-file return the set-up's Submit shows.
#include <string>

namespace qal::reports::quarterly::forms {

// The quarter end date the return names: kept from one build to the next, for a quarter value
// outside 1 to 4 leaves it as it was.
struct QuarterEndText {
    std::string text;
};
QuarterEndText& ReturnQuarterEnd();

// The return from the first company record in the Systems buffer and the shared 941 figures.
std::string Form941ReturnText(QuarterEndText& quarter_end);

}  // namespace qal::reports::quarterly::forms
