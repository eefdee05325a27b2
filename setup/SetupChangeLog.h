#pragma once
// The set-up change log of the payroll options: which company options are logged when they
// change, how each line reads, and the lines of deleted dictionary entries.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace qal::setup {

inline constexpr const char* kOptionsArea = "Setup Payroll Options";
inline constexpr const char* kOtherPayArea = "Setup Payroll Other Pay Types";
inline constexpr const char* kStateArea = "Setup Payroll State & Local Taxes";
inline constexpr const char* kUnionArea = "Setup Payroll Unions";

// The logged options' values in the Systems buffer, in log order (taken when the window opens).
std::vector<Value> LoggedOptionValues();
// The number of logged options.
std::size_t LoggedOptionCount();
// One action text per option whose value in the Systems buffer differs from its before-value.
std::vector<std::string> OptionChangeActions(const std::vector<Value>& before);

// Action texts of deleted dictionary entries.
std::string DeletedDeductionAction(bool employer_accrual, std::uint32_t number,
                                   const std::string& description);
std::string DeletedOtherPayAction(const std::string& description);
std::string DeletedStateAction(const std::string& state_id, const std::string& state_name);
std::string DeletedUnionAction(std::uint32_t union_id, const std::string& description);

}  // namespace qal::setup
