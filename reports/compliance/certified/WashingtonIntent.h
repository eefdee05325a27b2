#pragma once
// The Washington intent id of a certified job: the number L&I gave the job's statement of
// intent, which the Washington file names. The job record has no field for it: it is a setting
// of the job kept in the company's data (an APLimits row of its own), with no default.
#include <string>
#include <string_view>

namespace qal::reports::compliance::certified {

inline constexpr std::string_view kWashingtonIntentReport = "CertifiedWashingtonIntent";

// The job's intent id, blank until it is set.
std::string washington_intent_id(const std::string& job);
// Keeps the job's intent id (digits only); false when the row could not be written.
bool set_washington_intent_id(const std::string& job, const std::string& intent);
// The id as L&I issues it: one to ten digits.
bool valid_washington_intent_id(std::string_view intent);

}  // namespace qal::reports::compliance::certified
