#pragma once
// The profit-sharing definitions ("Commission Profit Share Report" rows of PRLimits) and their
// employees ("Commission Profit Share Detail" rows of JCLimits): the nine percentages an employee
// takes by job type and gross-profit tier, how they are kept in JCL:PercentList, the tier a job
// reaches, and the job dates kept as texts in the job's user-defined fields.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/listings/commission/CommissionDefinition.h"

namespace qal::reports::listings::commission {

// The family, its report and its employee rows are CommissionDefinition.h's.
inline constexpr std::string_view kProfitShareForm = "UpdateCommissionProfitShareReport";
inline constexpr std::string_view kProfitShareDetailForm = "UpdateCommissionProfitShareDetail";

// The job types of the report, by the job's classification in capitals.
enum class JobKind { Other, EmergencyOrContents, Repairs, Consult };
JobKind job_kind(std::string_view classification);

// An employee's nine percentages (in percent, 5.00 is five per cent): emergency services and
// contents, repairs, consult, three tiers each, in the order JCL:PercentList keeps them.
using SharePercents = std::array<Decimal, 9>;
inline constexpr int kTiers = 3;
inline constexpr int kPercentWidth = 4;  // "5.00"
// The largest percentage four characters hold.
inline const Decimal kLargestPercent = Decimal::from_text("9.99");
// Whether a percentage can be kept (0.00 to 9.99).
bool percent_kept(const Decimal& percent);
// The nine values, four characters each ("n04.2"), the rest of the 500 blank.
std::string pack_percents(const SharePercents& percents);
SharePercents unpack_percents(std::string_view list);
// First of the nine for a job type (0, 3, 6); -1 for a job of no type.
int first_percent(JobKind kind);

// The whole percentage of profit, toward zero and signed; 0 when the contract amount is 0.
std::int64_t percent_of_profit(const Decimal& gross_profit, const Decimal& contract);
// The tier (0 to 2) a job of that type reaches at that percentage; nullopt below the first tier
// (a loss among them) or for a job of no type.
std::optional<int> profit_tier(JobKind kind, std::int64_t percent);
// The percentage of the nine that applies; 0 when none does.
Decimal share_percent(JobKind kind, std::int64_t percent, const SharePercents& percents);

// A job date kept as a text "m/d/yy" or "m/d/yyyy" (its first ten characters count); 0 when the
// text is no such date.
Day parse_job_date(std::string_view text);
// A date as the job's fields keep it: "03/05/2024".
std::string job_date_text(Day d);

// The user-defined job field a definition names (1 to 15), or nullopt.
std::optional<int> user_field_number(int stored);

}  // namespace qal::reports::listings::commission
