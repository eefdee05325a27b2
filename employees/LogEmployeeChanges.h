#pragma once
// The automatic change history of an employee: one "Auto" PREmpHst entry per save of the
// employee form, summarising a new employee or listing what changed since the form opened.
#include <cstdint>
#include <string>

#include "employees/EmployeeSnapshot.h"

namespace qal::employees {

inline constexpr std::size_t kHistoryMemoWidth = 1000;

// The entry a save is building. Lines go in through add_line, which keeps the memo's format.
class ChangeEntry {
  public:
    bool started() const { return started_; }
    // Starts the entry of a change once per save ("List of Changes:"); later calls do nothing.
    void StartChangeEntry(const Decimal& new_wage);
    // Starts the entry with a first text of its own, or adds the text after a blank line.
    void add_section(const std::string& text, const Decimal& new_wage);
    void add_line(const std::string& line);
    const std::string& memo() const { return memo_; }
    const Decimal& new_wage() const { return new_wage_; }

  private:
    void start(const std::string& memo, const Decimal& new_wage);
    bool started_ = false;
    std::string memo_;
    Decimal new_wage_;
};

// "Changes to Employee (by " + the user id at its full width + ")".
std::string ChangeDescription();

// What the user answered before the save began: the questions come before its transaction.
struct EmployeeChangeAnswers {
    bool zero_direct_deposit = false;  // set the direct-deposit deductions' rates to zero
    bool write_note = false;           // write the "Auto" entry
};
EmployeeChangeAnswers AskEmployeeChangeQuestions(bool change, const EmployeeSnapshot& before,
                                                 const std::string& eeo_text_now);
// Inside the save's transaction; false when a write failed (reported), so the save rolls back.
bool WriteEmployeeChanges(bool change, const EmployeeSnapshot& before, const std::string& eeo_text_now,
                          const EmployeeChangeAnswers& answers);

// Both at once (asks, then writes).
// `change` is the form's change request; `before` its snapshot taken at opening (unused for a
// new employee); `eeo_text_now` the EEO job category now chosen on the form.
void LogEmployeeChanges(bool change, const EmployeeSnapshot& before, const std::string& eeo_text_now);

}  // namespace qal::employees
