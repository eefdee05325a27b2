#pragma once
// What the employee form shares with the windows it opens. Each value belongs to the thread that
// shows the form, so employees edited on two threads never see each other's lists.
#include <cstdint>
#include <string>
#include <vector>

namespace qal::employees {

// The employee module's current fiscal year and month (the end of the current fiscal period),
// set when the employee form opens; 0 until then. Prior figures show month-to-date values only
// beside that year.
inline thread_local int CurrentFiscalYear = 0;
inline thread_local int CurrentFiscalMonth = 0;

// Set when the deduction form's OK has passed its checks; the employee form clears it and
// repairs the order of the employee's deductions.
inline thread_local bool DeductionsChanged = false;

// The deduction numbers of one employee's standard deductions.
inline thread_local std::vector<std::uint16_t> DeductionNumberList;
// Fills the list from the employee's PREmpD rows; the PREmpD buffer and current row stay.
void CollectDeductionNumbers(std::uint32_t employee_id);

struct BankListEntry {
    std::string name;     // text 50
    std::string routing;  // text 10
};
// Each bank name and routing number pair among every employee's accounts once, by bank name.
inline thread_local std::vector<BankListEntry> BankList;
// The bank list's current row: what the bank look-up chose (a blank name when nothing).
inline thread_local BankListEntry BankListChoice;
// Rebuilds the bank list from every PRDDep row; the PRDDep buffer and current row stay.
void BuildBankList();

// The states of the employee whose locality assignment is being edited, read when the locality
// form opens: a locality picker may offer only the localities of these states. Held as values and
// compared as values, never written into an expression's text.
struct LocalityStates {
    std::vector<std::string> states;
    bool allows(const std::string& state) const;
};
inline thread_local LocalityStates EmployeeLocalityStates;
// Reads the employee's PREmpS rows in key order; the PREmpS buffer and current row stay.
void CollectLocalityStates(std::uint32_t employee_id);

}  // namespace qal::employees
