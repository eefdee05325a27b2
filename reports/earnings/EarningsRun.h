#pragma once
// What the reports over an earnings definition share when they run: the leading limit lines, the
// open ends of the ranges, which paychecks the ranges take and the limit lines' hand-over.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"

namespace qal::reports::earnings {

// The path, title, paid/unpaid and range lines; paid_periods words the paid-period range, which
// each report shows its own way.
std::vector<std::string> earnings_range_lines(const PRLimitsRecord& def,
                                              const std::function<std::string()>& paid_periods);
// Blank upper ends of the ranges, for this run only (the definition is not written).
void widen_open_ranges(PRLimitsRecord& def);
// Whether the paycheck (by default the one in the PRTR buffer) falls in the definition's ranges
// and paid choice.
bool earnings_paycheck_in_ranges(const PRLimitsRecord& def, const PRTransRecord& check);
bool earnings_paycheck_in_ranges(const PRLimitsRecord& def);
// The TransIDs of the paychecks of the employee in the PRE buffer that selected() takes (it
// sees each paycheck in the PRTR buffer), in key order.
std::vector<std::int32_t> employee_paychecks(const std::function<bool()>& selected);
// The fields of the distribution lines the transaction distribution takes: all it reads of them;
// the same of the paychecks, and of the employees (beside what the employee walk tests).
std::span<const std::string_view> distribution_line_fields();
std::span<const std::string_view> distribution_paycheck_fields();
std::span<const std::string_view> distribution_employee_fields();
// The runs [first, last] of paycheck ids (sorted, each with its place in the walk) whose lines
// the distribution reads in one walk each: ids this close share a run.
inline constexpr std::int32_t kDistributionRunGap = 64;
std::vector<std::pair<std::int32_t, std::int32_t>> distribution_paycheck_runs(
    std::span<const std::pair<std::int32_t, std::uint32_t>> paychecks);
// Fills the module's limit queue with the lines and hands each to add.
void queue_limit_lines(const std::vector<std::string>& lines,
                       const std::function<void(std::string_view)>& add);

}  // namespace qal::reports::earnings
