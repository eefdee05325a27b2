#pragma once
// The run every quarter-end report shares, over the report-run template: the meanings of the
// definition's fields, the period (quarter, month to date or fiscal-period range) with its limit
// line and title, the limit lines in this family's order, the employee selection and identity, the
// employee counts on a day of the month, and the marker of employees whose quarters do not add up
// to their year. A report derives from QuarterEndRun, names its family, and does its own work in
// produce_report(); the hooks below let a report word its period and add limit lines of its own.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EmployeeWalk.h"
#include "core/ReportRun.h"
#include "platform/data/records/PREmp.h"
#include "platform/report/report.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/value.h"
#include "reports/quarterly/QuarterEndModule.h"

namespace qal::reports::quarterly {

enum class QuarterFamily { Federal, State, Local };

// Period kinds of PRLIM:QUARTER.
inline constexpr int kMonthToDate = 5;
inline constexpr int kFiscalRange = 6;

// The period a run reports, worked out when the definition is taken up.
struct QuarterPeriod {
    int kind = 1;       // PRLIM:QUARTER as the definition has it
    int quarter = 1;    // 1 to 4 (for a fiscal-period run of the state formats: the last period's)
    int year = 0;       // the earnings year
    std::string line;   // the limit line: "Months: January to March"
    std::string title;  // "First Quarter"
    std::string label = "Quarter";  // heading of the period's columns
    std::array<std::string, 3> month_names;
    std::array<int, 3> months{};  // month numbers of months 1 to 3 (0: none)
    Day start = 0, end = 0;       // the date window
    bool fiscal_run = false;      // a fiscal-period range turned into its quarter
    // "First Quarter - 2024"; the title alone when it is empty of a year.
    std::string title_with_year() const;
};

// "Months: January to March" and "First Quarter" for quarter 1 to 4 (empty otherwise).
std::string quarter_line(int quarter);
std::string quarter_title(int quarter);
// "January" for 1 ... "December" for 12 ("" otherwise).
std::string month_name(int month);

// Employee counts on a day of the month: three month lists and the quarter list, one entry per
// employee and state (the federal report counts with a blank state).
class EmployeeCounts {
  public:
    struct Counts {
        std::array<int, 3> employees{}, worked{}, women{};
        int quarter = 0;
    };
    void clear();
    // The last day of the counting window for the employee in the PRE buffer: the day less 1 plus
    // the whole days of one pay period, at most 28 and at least 1.
    static int window_end(int day, int pay_periods);
    static bool worked_on_day(Day period_end, int day, int window_end);
    // month: 0 to 2 for months 1 to 3, or -1 when the check belongs to none.
    void add_month(int month, std::uint32_t employee, std::string_view state, bool worked, bool female);
    void add_quarter(std::uint32_t employee, std::string_view state);
    Counts of(std::string_view state) const;

    // The state formats' months: the fiscal periods of months 1 to 3 of the quarter (0 for none),
    // read from GLFISCAL highest period first.
    void find_fiscal_months(int quarter, int year);
    const std::array<std::uint16_t, 3>& fiscal_months() const { return fiscal_months_; }
    // The state formats' counting of one employee (PRE buffer) in one state: every paid check
    // with a distribution line of the state counts in the month of its paid period.
    void count_state_checks(std::string_view state, int day);

  private:
    struct Entry {
        bool worked = false, female = false;
    };
    using Key = std::pair<std::uint32_t, std::string>;
    std::array<std::map<Key, Entry>, 3> months_;
    std::set<Key> quarter_;
    std::array<std::uint16_t, 3> fiscal_months_{};
};

class QuarterEndRun : public core::ReportRun {
  public:
    QuarterEndRun(std::string procedure, QuarterFamily family);

    // The marker sentence of employees whose quarters do not add up to their year.
    static constexpr std::string_view kMarkerMessage =
        "*-Quarter to date fields do not equal the year to date field in the employee record.";

  protected:
    // ----- what a quarter-end report supplies -----
    // The report's work for the definition in the PRLIM buffer, after it was taken up.
    virtual void produce_report() = 0;
    // Works out period() from the definition: the state formats' rules by default; the federal
    // and local reports word their own.
    virtual void work_out_period();
    // Limit lines of the report's own at the places the family leaves for them.
    enum class LimitSlot {
        AfterPeriod,     // after the period line (the all-states line of state formats 2 to 5)
        AfterLabor,      // after "Year to Date Reported is Current ..." (format 1, the federal report)
        AfterExecutive,  // after "Executive Payroll Records Excluded" (format 3's 401k line)
    };
    virtual void add_own_limit_lines(LimitSlot) {}
    // Where the state formats' fiscal-period range is turned into its quarter (before the
    // report's work); a report may decline.
    virtual bool converts_fiscal_range() const { return family_ == QuarterFamily::State; }

    // ----- services -----
    QuarterFamily family() const { return family_; }
    const QuarterPeriod& period() const { return period_; }
    QuarterPeriod& period() { return period_; }
    int count_day() const;  // PRLIM:NONTAXDEDUCTIONS, 0 read as 12
    // The employee selection of the definition; start() before takes() or next().
    core::EmployeeSelection employee_selection() const;
    core::EmployeeWalk& employees() { return *walk_; }
    // The employee in the PRE buffer passes the definition's selection.
    bool employee_taken() { return walk_->takes(); }
    // "Last, First Middle" and ", Suffix" when there is one.
    static std::string employee_name();
    // PRE:SSN when the signed-in user may see it, else 0 (the right as the run found it).
    std::int32_t shown_ssn() const { return ssn_right_ ? PRE.SSN : 0; }
    bool may_see_ssn() const { return ssn_right_; }
    // The GLFISCAL row of a period into the buffer; false when there is none.
    static bool read_fiscal_period(std::uint16_t period);
    // Employee counts of the run and their band.
    EmployeeCounts& counts() { return counts_; }
    // Adds the count band ?EMPLOYEECOUNT (month names, counts, day prompt) with the counts of the
    // three months and the quarter at the report's x positions.
    void add_count_band(report::ReportLayout& l, std::array<report::Mils, 4> columns);
    // Prints ?EMPLOYEECOUNT with the counts of a state ("" for the federal report) and adds its
    // export rows.
    void print_counts(std::string_view state);
    // The marker of the line being printed ("*" or "") and the message the state's closing band
    // prints.
    void set_marker();
    void clear_marker() { marker_.clear(); }
    const std::string& marker() const { return marker_; }
    std::string& marker_message() { return marker_message_; }
    // Band printing goes through these, so the time spent drawing pages is kept apart from the
    // gathering (quarter_end_drawing_time).
    bool print(std::string_view band);
    bool print_bar(std::string_view band);

    // ----- the template's hooks, taken by the family -----
    bool export_heading_rows() const override { return false; }
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override;

  private:
    void add_family_limit_lines();
    void convert_fiscal_range();

    QuarterFamily family_;
    QuarterPeriod period_;
    std::optional<core::EmployeeWalk> walk_;
    EmployeeCounts counts_;
    std::string marker_, marker_message_;
    EmployeeCounts::Counts shown_counts_;
    bool ssn_right_ = false;
};

// The time every quarter-end run of the process has spent drawing bands onto pages, for the
// benchmark to tell the drawing from the gathering of a run.
std::chrono::nanoseconds quarter_end_drawing_time();

// The entry of a quarter-end report procedure: runs it and answers its response.
template <class R>
Value run_quarter_end_report(std::span<const Value>) {
    R r;
    return Value(r.run());
}

}  // namespace qal::reports::quarterly
