#pragma once
// Raises or lowers every rate row of one state by a percentage: the new rates are shown beside
// the current ones before anything is written, and OK writes them all in one transaction. The
// change is worked out in exact decimals and rounded to the places shown; a decrease stops at
// zero. Rows changed by another user since the window opened are refused rather than written.
// The workers-comp and liability windows differ only in their layout.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/field_table.h"
#include "platform/framework/control.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/decimal.h"

namespace qal::data {
class FileManager;
}

namespace qal::setup {

struct RateRow {
    std::string code;
    double employer = 0, new_employer = 0;
    double employee = 0, new_employee = 0;
};

struct RateIncreaseLayout {
    const char* procedure;
    const char* label;
    const char* title;
    const char* first_heading;  // "WC Craft"
    const char* file;           // "PRStWC", for messages
    data::FileManager& (*access)();
    data::Key by_state;           // PRSW:KEYSTATEID
    data::Key by_state_and_code;  // PRSW:KEYSTATEWCID
    const char* state_field;      // "PRSW:STATEID"
    const char* code_field;       // "PRSW:WCID"
    const char* employer_field;   // "PRSW:EMPLOYERRATE"
    const char* employee_field;   // "PRSW:EMPLOYEERATE"
};

// A rate changed by a percentage, rounded to the five places the window shows, never below zero.
double ChangedRate(double rate, const Decimal& percent, bool decrease);

class StateRateIncrease : public framework::WindowManager, private framework::ListFeed {
  public:
    int init() override;
    int take_accepted() override;
    const std::vector<RateRow>& rows() const { return rows_; }

  protected:
    explicit StateRateIncrease(const RateIncreaseLayout& layout);

  private:
    // The rate rows of the state in the PRState buffer, in the order of the state key.
    std::vector<RateRow> read_rows();
    // Writes the rates of a row read by the state-and-code key; false when the write failed.
    bool write_row(const std::string& code, double employer, double employee);
    void calculate();
    void write();
    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const override;
    bool marked(int) const override { return false; }

    RateIncreaseLayout layout_;
    data::FileManager& file_;
    std::vector<RateRow> rows_;
    std::string operation_;
    Decimal rate_;
    bool calculated_ = false;
};

}  // namespace qal::setup
