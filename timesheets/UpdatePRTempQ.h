#pragma once
// The weekly and bi-weekly line windows of the timesheet form: one window class, the differences
// between the two kept as data (LineLayout). The window edits the current line of PRTempQ() (the
// record buffer TMPQ) and stores it back only when OK's checks pass.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/records/PRTmpQ.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/decimal.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineChargeCheck.h"
#include "timesheets/WageRates.h"

namespace qal::timesheets {

struct LineLayout {
    const char* procedure;
    const char* title;
    const char* label;
    int days;
    const char* ok;
    int weekend_boxes;
    int box_step, box_base;         // left edge of a weekend box: step * column + base
    int description_width;          // DISTRIBUTION1, DISTRIBUTION2 and the change order's description
    bool accept_default_cost_code;  // the employee's default cost code is accepted at once
    const char* tab;                // names the form's tab in the orphan-overtime question
};

inline constexpr LineLayout kWeeklyLine{
    "UpdatePRTempQ", "Weekly Timesheet Line Item", "P208$QUICKWINDOW", 7, "?OKBUTTON", 2, 30, 80, 40, false,
    "Weekly"};
inline constexpr LineLayout kBiweeklyLine{
    "UpdatePRTempQ14", "Biweekly Timesheet Line Item", "P209$QUICKWINDOW", 14, "?OK", 4, 26, 70, 50, true,
    "Biweekly"};

// Day-indexed fields of a line, day 1 first.
using LineDecimal = DecimalField<15, 2> PRTmpQRecord::*;
extern const std::array<LineDecimal, 14> kRegHours, kOvtHours, kPremHours, kLogHours;

// Completion of typed keys: a job id and an account padded with "0" to their width, a cost code
// completed with its cost-type letter.
std::string CompleteJobID(std::string_view typed, int width);
std::string CompleteAccount(std::string_view typed, int width);
std::string CompleteCostCode(std::string_view typed, int code_length);

// Hours times a rate, to the cent, half away from zero.
Decimal LineEarnings(const Decimal& hours, double rate);

// The distribution entry a line's checks stop at.
enum class DistributionField { None, Kind, Account, Job, CostCode, Equipment, Category };
// Blanks the distribution fields the line's kind does not use and checks the ones it uses (an
// unknown account or an unbudgeted cost code with its message): the entry to put the focus on,
// None when the distribution stands.
DistributionField CheckDistribution(LineEditor editor);
// The line forms' message for a charge the line check refused (none for a blank entry): their own
// words for an unknown account or an unbudgeted cost code, the check's for the equipment.
void TellChargeProblem(const ChargeProblem& p, const std::string& job, const std::string& cost_code);
// Hours charged to a time-off category beyond what the employee has accrued, or beyond the
// category's annual limit, only with the person's agreement (PRE holds the employee).
bool TimeOffHoursAgreed(LineEditor editor, const Decimal& total);

// Whether two lines charge the same distribution with the same codes and rates.
// Both windows compare the same fields: two lines that differ only in the customer billed or the
// billing craft are different lines in either window.
bool SameDistribution(const PRTmpQRecord& a, const PRTmpQRecord& b);

// The three texts the form's list shows for the line, from the line and the files it names.
void BuildLineTexts(PRTmpQRecord& line);

// A note's text with a line break at the first space from every 50th character on.
std::string BreakNoteText(std::string text);

// "1/5" for 5 January: the column heading of a day.
std::string DayHeading(Day d);

// The hours already entered for the window's days, as the list ?DUPELIST shows them.
class DupeRows final : public framework::ListFeed {
  public:
    explicit DupeRows(int days) : days_(days) {}
    int row_count() const override { return static_cast<int>(DupeQ().records()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const auto& r = DupeQ().at(static_cast<std::size_t>(row));
        if (column == 1) return r.DQDESCRIPTION.clip();
        if (column >= 2 && column <= days_ + 1)
            return r.DQHOURS[static_cast<std::size_t>(column - 2)].to_string(2);
        return {};
    }
    bool marked(int) const override { return false; }

  private:
    int days_;
};
// The hours view's rows (DupeQ) as the list ?DUPELIST shows them: a description and `days` columns.
std::unique_ptr<framework::ListFeed> MakeDupeRows(int days);

// What the rates module's line routines change on the line window's screen.
class LineItemContext final : public LineEditorContext {
  public:
    LineItemContext(LineEditor e, framework::WindowManager& w) : LineEditorContext(e), w_(w) {}
    bool AcceptAllPass() const override { return w_.accept_all(); }
    void Redraw() override { w_.window().display(); }
    void PostCostCodeAccepted() override;
    void ShowMeter(bool shown) override;
    void SetDayTotalColour(std::size_t day, long colour) override;

  private:
    framework::WindowManager& w_;
};

class LineItemWindow : public framework::WindowManager {
  public:
    explicit LineItemWindow(const LineLayout& layout);

    int init() override;
    int kill() override;
    int take_accepted() override;
    int take_selected() override;
    int take_field_event() override;
    int take_completed() override;

    const LineLayout& layout() const { return layout_; }

  private:
    LineEditor editor() const { return layout_.days == 14 ? LineEditor::Biweekly : LineEditor::Weekly; }
    // Init
    void build_controls();
    void add_lookups();
    void new_line();
    void show_kind_groups(bool opening);
    void default_from_remembered_job();
    void set_day_headings();
    void set_hours_grid();
    void show_line_totals();
    void show_equipment_used();
    void refresh_hours_view();
    // Field handling (UpdatePRTempQFields.cpp)
    int before_field(const std::string& name);
    int after_field(const std::string& name);
    bool find_job_by_text();
    bool job_refused();
    int cost_code_after();
    void cost_code_description();
    void change_tax_codes();
    void apply_rate_rules(const std::string& name);
    void job_description();
    void account_description();
    void set_default_state();
    // OK and Cancel (UpdatePRTempQSave.cpp)
    bool ok_checks();
    bool duplicate_found();
    void store_line();
    Decimal line_hours() const;

    const LineLayout& layout_;
    LineItemContext ctx_;
    std::unique_ptr<framework::ListFeed> dupe_rows_;
    bool meter_hidden_ = false;  // the line's account or job came from the employee's defaults
    bool checked_ = false;       // OK's checks passed; the final pass may store the line
    FixedString<2>& DefaultState;
    FixedString<50>& DISTRIBUTION1;
    FixedString<50>& DISTRIBUTION2;
    FixedString<70> EQUIPMENTUSEDSTRING;
    Decimal TOTALREG, TOTALOVT, TOTALPREM;
};

}  // namespace qal::timesheets
