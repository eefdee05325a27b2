#pragma once
// Raises or lowers every rate row of one state by a percentage: the new rates are shown beside
// the current ones before anything is written, and OK writes them all in one transaction. Rows
// changed by another user since the window opened, and rates that would turn negative, are
// refused rather than written.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/control.h"
#include "platform/framework/window_manager.h"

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
};

class StateRateIncrease : public framework::WindowManager, private framework::ListFeed {
  public:
    int init() override;
    int take_accepted() override;
    int take_window_event() override;
    void set_alerts() override;
    const std::vector<RateRow>& rows() const { return rows_; }

  protected:
    StateRateIncrease(const RateIncreaseLayout& layout, data::FileManager& file);
    // The rate rows of the state in the PRState buffer, in the order of the state key.
    virtual std::vector<RateRow> read_rows() = 0;
    // Writes the rates of a row read by the state-and-code key; false when the write failed.
    virtual bool write_row(const std::string& code, double employer, double employee) = 0;

  private:
    void calculate();
    void write();
    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const override;
    bool marked(int) const override { return false; }

    RateIncreaseLayout layout_;
    data::FileManager& file_;
    std::vector<RateRow> rows_;
    std::string operation_;
    double rate_ = 0;
    bool calculated_ = false;
};

}  // namespace qal::setup
