#pragma once
// What the utilization reports share: the payroll distribution lines a definition selects (by
// timesheet dates, fiscal periods or all, then jobs and trade codes), the rule table that says how
// each report treats them, and the classification of an employee by sex, race and veteran status.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::eeo {

// How one utilization report reads the lines and its employees.
struct UtilizationRules {
    std::string_view type;  // PRLIM:REPORTTYPE
    std::string_view procedure;
    bool batch_rule;      // "DO3 v12.3" paychecks' lines of certified code "00" are left out
    bool caucasian_pair;  // Caucasian employees have columns of their own
    bool wages;           // the lines' earnings are read (the others read hours alone)
};
inline constexpr UtilizationRules kUtilizationRules[] = {
    {"C", "PrintEEO", true, false, false},         {"U", "PrintEEO", true, false, false},
    {"S", "PrintEEOS", true, false, false},        {"E", "PrintEEOE", true, true, false},
    {"W", "PrintEEOWorkforce", false, true, true},
};
const UtilizationRules& rules_of(std::string_view procedure);

inline constexpr std::string_view kOldImportBatch = "DO3 v12.3";

struct SelectedLine {
    std::string trade;  // certified or workers-compensation code, clipped
    std::uint32_t employee = 0;
    Decimal regular, overtime, premium;  // hours
    Decimal wages;                       // regular + overtime + premium earnings (when the rules read them)
};

// Reads the lines of the definition in the PRLIM buffer and hands each one that passes to take.
// A definition without dates leaves both dates blank in the buffer.
void select_lines(const UtilizationRules& rules, const std::function<void(const SelectedLine&)>& take);

// The trade's description from PRCert (basis "C") or PRWC; missing when the code has no row.
std::string trade_description(const std::string& code, std::string_view missing = {});

enum class Sex : std::uint8_t { None, Male, Female };
inline constexpr int kNoGroup = -1;
// What an employee counts as: sex, minority group (0 African American, 1 Hispanic, 2 Asian,
// 3 Native American), race group with Caucasian first (0 Caucasian .. 4 Native American), veteran,
// and whether sex or ethnicity is missing.
struct EmployeeClass {
    bool found = false;
    Sex sex = Sex::None;
    int minority = kNoGroup;
    int race = kNoGroup;
    bool veteran = false;
    bool missing = true;
    std::string full_name;
    std::string level;  // CC-257 level text ("JOURNEY", "APPRENT", "TRAINEE", anything else)
};
// The employee by id, read once per run.
class EmployeeClasses {
  public:
    const EmployeeClass& of(std::uint32_t employee);

  private:
    std::map<std::uint32_t, EmployeeClass> known_;
};

}  // namespace qal::reports::compliance::eeo
