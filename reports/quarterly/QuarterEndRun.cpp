#include "reports/quarterly/QuarterEndRun.h"

#include <algorithm>

#include "core/AccessRights.h"
#include "core/ReportLimitLines.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using report::Align;
using report::Mils;

struct QuarterWords {
    const char* line;
    const char* title;
};
constexpr QuarterWords kQuarterWords[] = {
    {"Months: January to March", "First Quarter"},
    {"Months: April to June", "Second Quarter"},
    {"Months: July to September", "Third Quarter"},
    {"Months: October to December", "Fourth Quarter"},
};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

thread_local QuarterEndTexts t_dispatch;
thread_local StateDateWindow t_state_dates;
thread_local std::vector<FutaOverLimitRow> t_futa_over_limit;

std::string counts_cell(int n) {
    return std::to_string(n);
}

}  // namespace

QuarterEndTexts& QuarterEndDispatch() {
    return t_dispatch;
}
StateDateWindow& StateDates() {
    return t_state_dates;
}
std::vector<FutaOverLimitRow>& FUTAOverLimitQ() {
    return t_futa_over_limit;
}

std::string quarter_line(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kQuarterWords[quarter - 1].line : "";
}
std::string quarter_title(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kQuarterWords[quarter - 1].title : "";
}
std::string month_name(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

std::string QuarterPeriod::title_with_year() const {
    return clip(title) + " - " + std::to_string(year);
}

// ----- employee counts -----

void EmployeeCounts::clear() {
    for (auto& m : months_) m.clear();
    quarter_.clear();
    fiscal_months_ = {};
}

int EmployeeCounts::window_end(int day, int pay_periods) {
    const int period_days = pay_periods > 0 ? 365 / pay_periods : 0;
    // A long pay period would pass any month's end: the window never reaches past the 28th.
    return std::clamp(day - 1 + period_days, 1, 28);
}

bool EmployeeCounts::worked_on_day(Day period_end, int day, int window_end) {
    const int d = day_of(period_end);
    return d >= day && d <= window_end;
}

void EmployeeCounts::add_month(int month, std::uint32_t employee, std::string_view state, bool worked,
                               bool female) {
    if (month < 0 || month > 2) return;
    auto [it, added] = months_[static_cast<std::size_t>(month)].try_emplace(Key{employee, clip(state)});
    if (added) {
        it->second = {worked, female};
    } else if (worked) {
        it->second.worked = true;
    }
}

void EmployeeCounts::add_quarter(std::uint32_t employee, std::string_view state) {
    quarter_.insert(Key{employee, clip(state)});
}

EmployeeCounts::Counts EmployeeCounts::of(std::string_view state) const {
    Counts c;
    const std::string s = clip(state);
    for (std::size_t m = 0; m < 3; ++m)
        for (const auto& [key, e] : months_[m]) {
            if (key.second != s) continue;
            ++c.employees[m];
            if (e.worked) ++c.worked[m];
            if (e.female) ++c.women[m];
        }
    for (const auto& key : quarter_)
        if (key.second == s) ++c.quarter;
    return c;
}

void EmployeeCounts::find_fiscal_months(int quarter, int year) {
    fiscal_months_ = {};
    auto& f = Access_GLFISCAL();
    const GLFISCALRecord saved = GLF;
    f.Clear();
    f.Set(GLF_KEYFISCALPERIODUP);
    std::vector<GLFISCALRecord> periods;
    while (f.Next() == Level::Benign) periods.push_back(GLF);
    GLF = saved;
    // Highest period first; the lowest-numbered period of a month wins, so later finds replace.
    std::sort(periods.begin(), periods.end(), [](const GLFISCALRecord& a, const GLFISCALRecord& b) {
        return a.FiscalPeriod > b.FiscalPeriod;
    });
    for (const GLFISCALRecord& p : periods) {
        if (p.EndDate == p.StartDate) continue;
        if (year_of(p.EndDate) < year) break;
        if (year_of(p.EndDate) != year || p.Quarter != quarter) continue;
        const int m = (month_of(p.EndDate) - 1) % 3;
        fiscal_months_[static_cast<std::size_t>(m)] = p.FiscalPeriod;
    }
}

void EmployeeCounts::count_state_checks(std::string_view state, int day) {
    const std::uint32_t employee = PRE.EmployeeID;
    const int last = window_end(day, static_cast<int>(PRE.PayPeriods.to_int64()));
    const bool female = iequal(PRE.Sex.clip(), "Female");
    const std::string wanted = clip(state);
    auto& tr = Access_PRTrans();
    auto& det = Access_PRDetail();
    const PRTransRecord saved_tr = PRTR;
    const PRDetailRecord saved_det = PRDET;
    std::vector<PRTransRecord> checks;
    tr.Clear();
    PRTR.EmployeeID = employee;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee)
        if (PRTR.Paid != 0) checks.push_back(PRTR);
    for (const PRTransRecord& c : checks) {
        bool in_state = false;
        det.Clear();
        PRDET.TransID = c.TransID;
        det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        while (!in_state && det.Next() == Level::Benign && PRDET.TransID == c.TransID)
            in_state = text_equal(PRDET.State.view(), wanted);
        if (!in_state) continue;
        const bool worked = worked_on_day(c.PeriodEndDate, day, last);
        for (int m = 0; m < 3; ++m)
            if (fiscal_months_[static_cast<std::size_t>(m)] != 0 &&
                c.FPPaid == fiscal_months_[static_cast<std::size_t>(m)])
                add_month(m, employee, wanted, worked, female);
        if (fiscal_months_[0] != 0 && c.FPPaid >= fiscal_months_[0] && c.FPPaid <= fiscal_months_[2])
            add_quarter(employee, wanted);
    }
    PRTR = saved_tr;
    PRDET = saved_det;
}

// ----- the run -----

QuarterEndRun::QuarterEndRun(std::string procedure, QuarterFamily family)
    : ReportRun(std::move(procedure)), family_(family) {}

int QuarterEndRun::count_day() const {
    return PRLIM.NONTAXDEDUCTIONS == 0 ? 12 : PRLIM.NONTAXDEDUCTIONS;
}

core::EmployeeSelection QuarterEndRun::employee_selection() const {
    core::EmployeeSelection s;
    s.mode = static_cast<core::EmployeeSelection::Mode>(std::min<int>(PRLIM.SELECTEDEMPLOYEES, 2));
    s.stored_name_from = PRLIM.NameFrom.clip();
    s.stored_name_to = PRLIM.NameTo.clip();
    s.range_by_stored_names = true;
    s.names_with_suffix = family_ == QuarterFamily::Local;
    s.limit_id = PRLIM.LimitID;
    s.include_inactive = PRLIM.PRINTINACTIVE == 1;
    return s;
}

std::string QuarterEndRun::employee_name() {
    std::string name = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip();
    if (!PRE.Suffix.clip().empty()) name = clip(name) + ", " + PRE.Suffix.clip();
    return clip(name);
}

bool QuarterEndRun::read_fiscal_period(std::uint16_t period) {
    Access_GLFISCAL().Clear();
    GLF.FiscalPeriod = period;
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP) == Level::Benign) return true;
    Access_GLFISCAL().Clear();
    return false;
}

void QuarterEndRun::work_out_period() {
    QuarterPeriod& p = period_;
    p.kind = PRLIM.QUARTER;
    p.year = PRLIM.W2YEAR;
    if (p.kind >= 1 && p.kind <= 4) {
        p.quarter = p.kind;
        p.line = quarter_line(p.quarter);
        p.title = quarter_title(p.quarter);
        for (int m = 0; m < 3; ++m) {
            p.months[static_cast<std::size_t>(m)] = 3 * p.quarter - 2 + m;
            p.month_names[static_cast<std::size_t>(m)] = month_name(3 * p.quarter - 2 + m);
        }
        p.start = make_date(3 * p.quarter - 2, 1, p.year);
        p.end = last_day_of_month(3 * p.quarter, p.year);
    } else if (p.kind == kMonthToDate) {
        p.line = "Current Month to Date";
        p.label = "Month";
        p.title.clear();
    } else if (p.kind == kFiscalRange) {
        const bool first = read_fiscal_period(PRLIM.FPFROM);
        PRLIM.DATEFROM = first ? GLF.StartDate : 0;
        const bool last = read_fiscal_period(PRLIM.FPTO);
        PRLIM.DATETO = last ? GLF.EndDate : 0;
        p.line = core::fiscal_period_line("", PRLIM.FPFROM, PRLIM.FPTO);
    }
}

void QuarterEndRun::convert_fiscal_range() {
    QuarterPeriod& p = period_;
    // A range whose periods cannot be read has no window of its own: it never takes another
    // run's dates.
    StateDates() = {};
    p.start = p.end = 0;
    if (!read_fiscal_period(PRLIM.FPFROM)) return;
    const Day start = GLF.StartDate;
    if (!read_fiscal_period(PRLIM.FPTO)) return;
    p.start = start;
    p.end = GLF.EndDate;
    StateDates() = {p.start, p.end};
    if (GLF.Quarter >= 1 && GLF.Quarter <= 4) PRLIM.QUARTER = GLF.Quarter;
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(GLF.StartDate));
    p.quarter = PRLIM.QUARTER;
    p.year = PRLIM.W2YEAR;
    p.fiscal_run = true;
    for (int m = 0; m < 3; ++m) {
        p.months[static_cast<std::size_t>(m)] = 3 * p.quarter - 2 + m;
        p.month_names[static_cast<std::size_t>(m)] = month_name(3 * p.quarter - 2 + m);
    }
}

void QuarterEndRun::add_limits() {
    if (PRLIM.NONTAXDEDUCTIONS == 0) PRLIM.NONTAXDEDUCTIONS = 12;
    period_ = {};
    counts_.clear();
    marker_.clear();
    marker_message_.clear();
    {
        const UserFileRecord user = USR;
        ssn_right_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
        USR = user;
    }
    walk_.emplace(employee_selection());
    work_out_period();
    add_family_limit_lines();
}

void QuarterEndRun::add_family_limit_lines() {
    add_limit_line("Payroll > Reports > End of Quarter Reports");
    add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
    if (PRLIM.PRINTINACTIVE == 1) add_limit_line("Print Inactive Employees");
    if (PRLIM.INCLUDETAXDEFERRED == 1) add_limit_line("Include Tax Deferred Deductions in Gross");
    if (!period_.line.empty()) add_limit_line(period_.line);
    add_own_limit_lines(LimitSlot::AfterPeriod);
    if (PRLIM.LABOR == 1) add_limit_line("Year to Date Reported is Current for the Selected Quarter");
    add_own_limit_lines(LimitSlot::AfterLabor);
    if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
    add_own_limit_lines(LimitSlot::AfterExecutive);
    if (family_ == QuarterFamily::State && PRLIM.WCREPORTTYPE == 1)
        add_limit_line("Section 125 Deductions Excluded from Gross Pay");
    const core::EmployeeSelection s = employee_selection();
    core::EmployeeLineStyle style;
    style.sort_line = false;
    style.range_joiner = " to ";
    style.single_employee_line = false;
    for (const std::string& l : core::employee_selection_lines(s, style)) add_limit_line(l);
    for (const std::string& l : core::user_defined_lines(s)) add_limit_line(l);
}

void QuarterEndRun::scan() {
    if (!walk_ || !walk_->start()) return;
    if (period_.kind == kFiscalRange && converts_fiscal_range()) convert_fiscal_range();
    produce_report();
}

std::int64_t QuarterEndRun::primary_records() {
    return Access_PREmp().Records();
}

// ----- marker and counts -----

void QuarterEndRun::set_marker() {
    marker_ = "*";
    marker_message_ = std::string(kMarkerMessage);
}

void QuarterEndRun::add_count_band(report::ReportLayout& l, std::array<Mils, 4> x) {
    constexpr Mils kRow = 160;
    report::Band& b = l.detail("?EMPLOYEECOUNT", 800);
    const auto number = [](const int* n) { return [n] { return Value(static_cast<long long>(*n)); }; };
    for (std::size_t m = 0; m < 3; ++m) {
        const std::string n = std::to_string(m + 1);
        b.field("?MONTH" + n + "NAME", {x[m] - 114, 135, 700, kRow}, "@s10",
                [this, m] { return Value(period_.month_names[m]); });
        b.field("?MONTH" + n, {x[m], 292, 500, kRow}, "@n6b", number(&shown_counts_.employees[m]))
            .aligned(Align::Right);
        b.field("?MONTH" + n + "TWELFTH", {x[m], 458, 500, kRow}, "@n6b", number(&shown_counts_.worked[m]))
            .aligned(Align::Right);
        b.field("?MONTH" + n + "FEMALE", {x[m], 615, 500, kRow}, "@n6b", number(&shown_counts_.women[m]))
            .aligned(Align::Right);
    }
    b.string("?COUNTQUARTERPROMPT", {x[3] + 10, 135, 600, kRow}, "Quarter");
    b.field("?TOTALEMPLOYEESQ", {x[3], 292, 500, kRow}, "@n6b", number(&shown_counts_.quarter))
        .aligned(Align::Right);
    b.string("?COUNTTOTALPROMPT", {31, 292, 2500, kRow}, "Total Number of Employees");
    b.field("?DAYOFMONTHPROMPT", {31, 458, 2700, kRow}, "@s60",
            [] { return Value(cut(QuarterEndDispatch().day_prompt, 60)); });
    b.string("?COUNTWOMENPROMPT", {31, 615, 2500, kRow}, "Number of Women");
}

namespace {

std::chrono::nanoseconds& quarter_drawing_clock() {
    static std::chrono::nanoseconds spent{0};
    return spent;
}

// Adds the time from its making to its end to the drawing clock.
class QuarterDrawingSpan {
  public:
    QuarterDrawingSpan() : start_(std::chrono::steady_clock::now()) {}
    ~QuarterDrawingSpan() { quarter_drawing_clock() += std::chrono::steady_clock::now() - start_; }
    QuarterDrawingSpan(const QuarterDrawingSpan&) = delete;
    QuarterDrawingSpan& operator=(const QuarterDrawingSpan&) = delete;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::chrono::nanoseconds quarter_end_drawing_time() {
    return quarter_drawing_clock();
}

bool QuarterEndRun::print(std::string_view band) {
    QuarterDrawingSpan span;
    return core::ReportRun::print(band);
}

bool QuarterEndRun::print_bar(std::string_view band) {
    QuarterDrawingSpan span;
    return core::ReportRun::print_bar(band);
}

void QuarterEndRun::print_counts(std::string_view state) {
    shown_counts_ = counts_.of(state);
    print("?EMPLOYEECOUNT");
    const EmployeeCounts::Counts& c = shown_counts_;
    export_row("\t\t\t\t\t" + period_.month_names[0] + "\t" + period_.month_names[1] + "\t" +
               period_.month_names[2] + "\tQuarter");
    export_row("\tTotal Number of Employees:\t\t\t\t" + counts_cell(c.employees[0]) + "\t" +
               counts_cell(c.employees[1]) + "\t" + counts_cell(c.employees[2]) + "\t" +
               counts_cell(c.quarter));
    export_row("\t# of Employees Working on the 12th of the Month:\t\t\t\t" + counts_cell(c.worked[0]) +
               "\t" + counts_cell(c.worked[1]) + "\t" + counts_cell(c.worked[2]));
    export_row("\tNumber of Women:\t\t\t\t" + counts_cell(c.women[0]) + "\t" + counts_cell(c.women[1]) +
               "\t" + counts_cell(c.women[2]));
    export_row("");
}

}  // namespace qal::reports::quarterly
