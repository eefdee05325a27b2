#pragma once
// The 2025 qualified overtime of the employee in the PREmp buffer (the part of overtime and
// premium pay above the regular rate), worked out from the employee's paid paychecks of the year
// into both fields of each pair of the federal prior record in the PRPrior buffer, replacing any
// override. It runs until the employee carries a recompute date of 1 December 2025 or later.
namespace qal::core {

// Writes the prior record, then stamps the employee's recompute date (that field alone: the
// rest of the employee buffer stays unsaved for its form). A failed write is shown and answers
// false; the employee is stamped only once the figures are on file, so a failure is tried again.
bool RecomputeQualifiedOvertime2025();

// Whether the recompute would work anything out for the employee and prior record in the buffers
// (a run reads the prior record whole, to be written, only then).
bool QualifiedOvertimeRecomputeDue();

}  // namespace qal::core
