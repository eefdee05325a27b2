#pragma once
// The yearly federal tax data file "FedTax" + year + ".ini", section "Federal Taxes": its key
// names, shared by the writer on the payroll options window and the reader of the federal
// refresh, so that what one writes the other reads back.
//
// Each tier 2 rate has its own key. Files published before the employer key existed carry only
// "Tier 2 Employee Rate" (holding the employer's rate); a reader that finds no employer key
// takes that one rate for both.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::setup::fedtax {

inline constexpr std::string_view kSection = "Federal Taxes";

inline constexpr std::string_view kTaxYear = "Tax Year";
inline constexpr std::string_view kEffectiveDate = "Effective Date";  // long date, for people; not read
inline constexpr std::string_view kEffectiveDateCode = "Effective Date Code";  // day number
inline constexpr std::string_view kModifiedDate = "Modified Date";             // day number
inline constexpr std::string_view kModifiedTime = "Modified Time";             // time number

// A figure of the year: the key and the PRTAXYR field (name without prefix) it carries.
struct FigureKey {
    std::string_view key;
    std::string_view field;
};

// In the order the file is written.
inline constexpr std::array<FigureKey, 20> kFigures{{
    {"Personal Exemption Amount", "EXEMPTIONAMOUNT"},
    {"Single Exemption Amount", "SINGLEEXEMPTION"},
    {"Married Exemption Amount", "MARRIEDEXEMPTION"},
    {"Social Security Withholding Rate", "SSRATE2"},
    {"Social Security Accrual Rate", "SSRATE"},
    {"Social Security Wage Limit", "SSLIMIT"},
    {"Medicare Rate", "MCRATE"},
    {"Medicare Wage Limit", "MCLIMIT"},
    {"Additional Medicare Rate", "MCADDITIONALRATE"},
    {"Additional Medicare Threshold", "MCADDITIONALTHRESHOLD"},
    {"Unemployment Rate", "FEDUNEMPRATE"},
    {"Unemployment Wage Limit", "FEDUNEMPLIMIT"},
    {"Single Standard Deduction", "SINGLESTDDEDUCTION"},
    {"Married Standard Deduction", "MARRIEDSTDDEDUCTION"},
    {"Nonresident Alien Adjustment", "NONRESIDENTALIENAMOUNT"},
    {"Nonresident Alien Adjustment 2020", "NONRESIDENTALIENAMOUNT2020"},
    {"Tier 2 Employee Limit", "T2EMPLELIMIT"},
    {"Tier 2 Employer Limit", "T2EMPLRLIMIT"},
    {"Tier 2 Employee Rate", "T2EMPLERATE"},
    {"Tier 2 Employer Rate", "T2EMPLRRATE"},
}};
inline constexpr std::string_view kTier2EmployeeRate = "Tier 2 Employee Rate";
inline constexpr std::string_view kTier2EmployerRate = "Tier 2 Employer Rate";

// Pay periods of the bracket lines, as PRTI:PayPeriod stores them.
inline constexpr std::array<std::string_view, 6> kPayPeriods{"Annual",   "Monthly", "SemiMonthly",
                                                             "BiWeekly", "Weekly",  "Daily"};

// Bracket groups: by the first letter of the table name and the line's schedule
// (PRTI:SecondaryTable 0 standard, 1 alternate, 2 pre-2020 W-4); empty where there is none.
struct BracketGroup {
    char initial;
    std::array<std::string_view, 3> prefix;
};
inline constexpr std::array<BracketGroup, 3> kGroups{{
    {'S', {"Single ", "Alternate Single ", "Pre-2020 Single "}},
    {'M', {"Married ", "Alternate Married ", "Pre-2020 Married "}},
    {'H', {"Head of Household ", "Alternate Head of Household ", ""}},
}};

// The refresh reads lines 1 to this number of each group and pay period.
inline constexpr int kBracketsRead = 7;

// The group prefix of a table and schedule; empty when its lines are not written.
inline std::string_view GroupPrefix(std::string_view table_name, int schedule) {
    if (table_name.empty() || schedule < 0 || schedule > 2) return {};
    for (const auto& g : kGroups)
        if (g.initial == table_name.front()) return g.prefix[static_cast<std::size_t>(schedule)];
    return {};
}

// "Single Table Minimum 1", "Married Monthly Table Rate 3": the annual period has no word.
inline std::string BracketKey(std::string_view group_prefix, std::string_view pay_period, bool rate, int n) {
    std::string key(group_prefix);
    if (pay_period != "Annual") {
        key += pay_period;
        key += ' ';
    }
    key += rate ? "Table Rate " : "Table Minimum ";
    key += std::to_string(n);
    return key;
}

// "Single Table Amount 1", "Alternate Married Monthly Table Amount 3": the tax at the bracket's
// minimum as published (a file without these keys leaves it 0: the tax is then summed).
inline std::string BracketAmountKey(std::string_view group_prefix, std::string_view pay_period, int n) {
    std::string key = BracketKey(group_prefix, pay_period, false, n);
    key.replace(key.rfind("Minimum"), 7, "Amount");
    return key;
}

// "FedTax2025.ini"
inline std::string FileName(int year) {
    return "FedTax" + std::to_string(year) + ".ini";
}

}  // namespace qal::setup::fedtax
