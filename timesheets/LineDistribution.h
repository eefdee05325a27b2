#pragma once
// The codes of a timesheet line besides its hours: tax, unemployment and insurance states,
// workers-compensation and liability codes with their rates, localities, certified craft, fringe
// table, billing craft and shift, filled from the employee, the job and the cost code; and the
// descriptions shown beside the line's distribution. One set of routines for every line editor
// (see LineEditorContext).
#include <cstdint>
#include <string_view>

#include "timesheets/WageRates.h"

namespace qal::timesheets {

// Pictures of an employer rate: an amount per hour, or a percentage.
inline constexpr std::string_view kRateAmountPicture = "@n$-10.5b";
inline constexpr std::string_view kRatePercentPicture = "@n10.5~%~b";
// A state's calculation method above 2 is an amount per hour.
std::string_view RatePictureFor(std::uint8_t calculation_method);

void LookupUnemploymentRates(LineEditorContext& line);
void LookupLiabilityRates(LineEditorContext& line);
void LookupWCRates(LineEditorContext& line);
void SetLiabilityRatePicture(LineEditorContext& line);
void SetWCRatePicture(LineEditorContext& line);

// The line's codes, states and rates from the timesheet's employee.
void LoadEmployeeDefaults(LineEditorContext& line);
// The line's codes, states and rates from its job and cost code, in their fixed order (employee,
// fringe table, exemptions, piecework, certified craft, cost code's fringe table, prevailing wage,
// states, localities, insurance rates).
void ApplyJobCostCodeDefaults(LineEditorContext& line);
// The change order of the line's change-order detail: its description, number and cost code.
void LoadChangeOrderDetail(LineEditorContext& line);

void ShowEquipmentCategory(LineEditorContext& line);     // DISTRIBUTION2, the meter's visibility
void ShowEquipmentDescription(LineEditorContext& line);  // DISTRIBUTION1
void ShowAccountDescription(LineEditorContext& line);    // DISTRIBUTION1
void ShowJobDescription(LineEditorContext& line);        // DISTRIBUTION1, RememberedJobID
void ShowCostCodeDescription(LineEditorContext& line);   // DISTRIBUTION2

}  // namespace qal::timesheets
