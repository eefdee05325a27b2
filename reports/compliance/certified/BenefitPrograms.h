#pragma once
// The benefit programs of a certified definition: APLimits rows of this report whose
// APL:VendorFrom is the definition's id.
#include <string_view>

namespace qal::reports::compliance::certified {

inline constexpr std::string_view kBenefitProgramReport = "CertifiedReportBenefitProgram";
inline constexpr std::string_view kBenefitProgramTypes[] = {
    "Fringe Health/Welfare", "Fringe Vacation/Holiday", "Fringe Apprenticeship Fund",
    "Fringe Pension",        "Fringe Other 1",          "Fringe Other 2"};

}  // namespace qal::reports::compliance::certified
