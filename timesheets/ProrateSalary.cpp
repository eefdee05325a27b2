// Salary per period and its spread over the timesheet's hours: proposed, confirmed in the
// Distribute Salary window, and spread so that the lines add up to the salary to the cent.
#include "timesheets/ProrateSalary.h"
#include "platform/data/error_manager.h"

#include <array>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {

using data::Level;

SalaryHandOff& SalaryValues() {
    thread_local SalaryHandOff values;
    return values;
}

std::string SalaryPromptFor(const Decimal& pay_periods) {
    struct Prompt {
        int periods;
        const char* text;
    };
    static constexpr Prompt kPrompts[] = {{52, "Weekly Salary:"},
                                          {26, "Bi-Weekly Salary:"},
                                          {24, "Semi-Monthly Salary:"},
                                          {12, "Monthly Salary:"}};
    for (const auto& p : kPrompts)
        if (pay_periods == Decimal(p.periods)) return p.text;
    return "Salary per Period:";
}

Decimal SalaryPerPeriod() {
    // An employee without pay periods would divide by nothing: no salary is proposed then.
    if (PRE.PayPeriods.is_zero()) return Decimal(0);
    return (PRE.YearlySalary.value() / PRE.PayPeriods.value()).rounded(2);
}

namespace {

constexpr const char* kNoHoursText =
    "It is not possible to prorate the total salary amount, |since no hours have been entered.";

void no_hours() {
    message(kNoHoursText, "No Hours Found", Icon::Information);
}

using Cell = DecimalField<15, 2> PRTmpQRecord::*;
constexpr std::array<Cell, 14> kRegCells{
    &PRTmpQRecord::QREGHOURS1,  &PRTmpQRecord::QREGHOURS2,  &PRTmpQRecord::QREGHOURS3,
    &PRTmpQRecord::QREGHOURS4,  &PRTmpQRecord::QREGHOURS5,  &PRTmpQRecord::QREGHOURS6,
    &PRTmpQRecord::QREGHOURS7,  &PRTmpQRecord::QREGHOURS8,  &PRTmpQRecord::QREGHOURS9,
    &PRTmpQRecord::QREGHOURS10, &PRTmpQRecord::QREGHOURS11, &PRTmpQRecord::QREGHOURS12,
    &PRTmpQRecord::QREGHOURS13, &PRTmpQRecord::QREGHOURS14};
constexpr std::array<Cell, 14> kOvtCells{
    &PRTmpQRecord::QOVTHOURS1,  &PRTmpQRecord::QOVTHOURS2,  &PRTmpQRecord::QOVTHOURS3,
    &PRTmpQRecord::QOVTHOURS4,  &PRTmpQRecord::QOVTHOURS5,  &PRTmpQRecord::QOVTHOURS6,
    &PRTmpQRecord::QOVTHOURS7,  &PRTmpQRecord::QOVTHOURS8,  &PRTmpQRecord::QOVTHOURS9,
    &PRTmpQRecord::QOVTHOURS10, &PRTmpQRecord::QOVTHOURS11, &PRTmpQRecord::QOVTHOURS12,
    &PRTmpQRecord::QOVTHOURS13, &PRTmpQRecord::QOVTHOURS14};
constexpr std::array<Cell, 14> kPremCells{
    &PRTmpQRecord::QPREMIUMHOURS1,  &PRTmpQRecord::QPREMIUMHOURS2,  &PRTmpQRecord::QPREMIUMHOURS3,
    &PRTmpQRecord::QPREMIUMHOURS4,  &PRTmpQRecord::QPREMIUMHOURS5,  &PRTmpQRecord::QPREMIUMHOURS6,
    &PRTmpQRecord::QPREMIUMHOURS7,  &PRTmpQRecord::QPREMIUMHOURS8,  &PRTmpQRecord::QPREMIUMHOURS9,
    &PRTmpQRecord::QPREMIUMHOURS10, &PRTmpQRecord::QPREMIUMHOURS11, &PRTmpQRecord::QPREMIUMHOURS12,
    &PRTmpQRecord::QPREMIUMHOURS13, &PRTmpQRecord::QPREMIUMHOURS14};

// The hours of the grid row in TMPQ over its first `days` days.
Decimal row_hours(int days) {
    Decimal h;
    for (int d = 0; d < days; ++d) h += TMPQ.*kRegCells[d] + TMPQ.*kOvtCells[d] + TMPQ.*kPremCells[d];
    return h;
}

struct StoredLine {
    std::uint32_t id = 0;
    std::uint8_t type = 0;
    Decimal reg, ovt, prem, amount;
    Decimal hours() const { return reg + ovt + prem; }
};

// The timesheet's stored lines in key order, without those a loaded grid stands for.
std::vector<StoredLine> stored_lines() {
    std::vector<StoredLine> out;
    const std::uint32_t timesheet = PRTH.TimesheetID;
    auto& f = Access_PRTimDet();
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = timesheet;
    f.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (f.Next() == Level::Benign && PRTD.TIMESHEETID == timesheet) {
        if (GridHoldsLine(PRTD.DetailID)) continue;
        out.push_back(
            {PRTD.DetailID, PRTD.RecordType, PRTD.REGHOURS, PRTD.OVTHOURS, PRTD.PREMIUMHOURS, PRTD.AMOUNT});
    }
    return out;
}

std::vector<StoredLine> lines_of(const std::vector<StoredLine>& all, std::uint8_t type) {
    std::vector<StoredLine> out;
    for (const auto& l : all)
        if (l.type == type) out.push_back(l);
    return out;
}

Decimal hours_of(const std::vector<StoredLine>& lines) {
    Decimal h;
    for (const auto& l : lines) h += l.hours();
    return h;
}

bool fetch_line(std::uint32_t id) {
    PRTD.DetailID = id;
    return Access_PRTimDet().TryFetch(PRTD_KEYDETAILID) == Level::Benign;
}

void report_failure(const char* step) {
    data::ShowFailure(clip(data::error()) + step);
}

// Every line gets the rate S/H; each kind of hours earns its share rounded to the cent, and the
// hours handed out last take whatever salary remains, so the lines add up to S exactly. One
// transaction: a line that cannot be saved leaves every line as it was.
bool spread(const std::vector<StoredLine>& lines, const Decimal& salary, const Decimal& hours) {
    data::UnitOfWork work({&Access_PRTimDet()});
    if (!work) return false;
    const double rate = salary.to_double() / hours.to_double();
    Decimal remaining_salary = salary;
    Decimal remaining_hours = hours;
    for (const auto& line : lines) {
        if (!fetch_line(line.id)) {
            report_failure(" Reading PRTimDet");
            return false;
        }
        PRTD.REGRATE = PRTD.OVTRATE = PRTD.PREMIUMRATE = rate;
        std::array<Decimal, 3> earned;
        const std::array<Decimal, 3> kinds{PRTD.REGHOURS.value(), PRTD.OVTHOURS.value(),
                                           PRTD.PREMIUMHOURS.value()};
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            earned[k] =
                kinds[k] == remaining_hours ? remaining_salary : (kinds[k] * salary / hours).rounded(2);
            remaining_salary -= earned[k];
            remaining_hours -= kinds[k];
        }
        PRTD.REGEARNINGS = earned[0];
        PRTD.OVTEARNINGS = earned[1];
        PRTD.PREMIUMEARNINGS = earned[2];
        PRTD.AMOUNT = earned[0] + earned[1] + earned[2];
        if (Access_PRTimDet().TryUpdate() != Level::Benign) {
            report_failure(" Saving PRTimDet");
            return false;
        }
    }
    return work.Commit() == Level::Benign;
}

bool set_amount(std::uint32_t id, const Decimal& salary) {
    if (!fetch_line(id)) return false;
    PRTD.AMOUNT = salary;
    if (Access_PRTimDet().TryUpdate() == Level::Benign) return true;
    report_failure(" Saving PRTimDet");
    return false;
}

void recompute_totals() {
    auto& table = ProcedureTable::instance();
    if (table.find("CalcTimesheetTotals")) (void)table.call("CalcTimesheetTotals");
}

// The header's target salary stored at once, when the header is on file already (a new
// timesheet's header is stored by the form's OK, with the value in its buffer).
void store_header() {
    const PRTimHdRecord edited = PRTH;
    auto& f = Access_PRTimHd();
    const bool stored = f.TryFetch(PRTH_KEYTIMESHEETID) == Level::Benign;
    PRTH = edited;
    if (stored && f.TryUpdate() != Level::Benign) report_failure(" Saving PRTimHd");
}

// Weekly or bi-weekly grid: every row's rates become S/H; its lines earn when written back.
bool prorate_grid(int days, const Decimal& salary) {
    auto& grid = PRTempQ();
    const std::size_t rows = grid.Records();
    Decimal hours;
    for (std::size_t r = 1; r <= rows; ++r)
        if (grid.Get(r)) hours += row_hours(days);
    if (hours.is_zero()) {
        if (rows > 1) no_hours();
        return false;
    }
    const double rate = salary.to_double() / hours.to_double();
    const bool shown = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    data::UnitOfWork work({&Access_PRTmpQ()});
    if (!work) return false;
    for (std::size_t r = 1; r <= rows; ++r) {
        if (!grid.Get(r)) continue;
        TMPQ.QREGRATE = TMPQ.QOVTRATE = TMPQ.QPREMIUMRATE = rate;
        TMPQ.QREGRATED = TMPQ.QOVTRATED = TMPQ.QPREMIUMRATED = shown ? rate : 0.0;
        grid.Put();
    }
    if (work.Commit() != Level::Benign) return false;
    recompute_totals();
    return true;
}

// Single Day (hour lines) or Salary (salary lines) tab.
bool prorate_lines(std::uint8_t type, Decimal salary) {
    const auto all = stored_lines();
    const auto lines = lines_of(all, type);
    const Decimal hours = hours_of(lines);
    Decimal other_hours, other_amount;
    for (const auto& l : lines_of(all, 3))
        if (!l.hours().is_zero()) {
            other_hours += l.hours();
            other_amount += l.amount;
        }
    if (!other_amount.is_zero()) {
        std::string amount = format(other_amount, "@n$18.2");
        amount.erase(0, amount.find_first_not_of(' '));
        const std::string text = "The system found " + clip(amount) + " (" + other_hours.to_string() +
                                 " hours) of Taxable Other Pay|" + "entered on the Other Pay tab.|" +
                                 "Is this amount included in the employee's salary, or is it|" +
                                 "additional pay?";
        if (message(text, "Include Taxable Other Pay?", Icon::Question,
                    std::string("&Included|&Additional")) == 1)
            salary -= other_amount;
    }
    SalaryValues().SalaryTotal = salary;
    bool changed = false;
    if (!hours.is_zero()) {
        changed = spread(lines, salary, hours);
    } else if (lines.size() > 1) {
        no_hours();
    } else if (lines.size() == 1) {
        changed = set_amount(lines.front().id, salary);
    }
    if (changed) recompute_totals();
    return changed;
}

}  // namespace

bool ProrateSalary(int tab) {
    if (PRE.YearlySalary.is_zero()) {
        message("No annual salary amount has been entered for this employee.", "No Salary Found",
                Icon::Information);
        return false;
    }
    const bool grid = tab == WeeklyTab || tab == BiWeeklyTab;
    const int days = tab == WeeklyTab ? 7 : 14;
    const std::uint8_t type = tab == SalaryTab ? 6 : 1;
    Decimal entered;
    if (grid) {
        auto& q = PRTempQ();
        const std::size_t rows = q.Records();
        if (rows == 0) {
            no_hours();
            return false;
        }
        for (std::size_t r = 1; r <= rows; ++r)
            if (q.Get(r)) entered += row_hours(days);
    } else {
        const auto lines = lines_of(stored_lines(), type);
        if ((tab == SingleDayTab || tab == SalaryTab) && lines.empty()) {
            no_hours();
            return false;
        }
        entered = hours_of(lines);
    }

    PRTH.TARGETSALARY = SalaryPerPeriod();
    auto& v = SalaryValues();
    v.ENTEREDHOURS = entered;
    v.SALARYPROMPT = SalaryPromptFor(PRE.PayPeriods);
    v.Distribute = 0;
    (void)ProcedureTable::instance().call("DistributeSalary");
    store_header();
    if (v.Distribute != 1) return false;
    const Decimal salary = PRTH.TARGETSALARY;
    v.SalaryTotal = salary;
    if (grid) return prorate_grid(days, salary);
    if (tab == SingleDayTab || tab == SalaryTab) return prorate_lines(type, salary);
    return false;
}

bool SpreadSalaryAtSave() {
    if (core::UserHasRight(&UserFileRecord::ViewWageRatesRight)) return false;
    if (clip(PRE.PayType.str()) != "Salary" || PRE.YearlySalary.is_zero()) return false;
    const Decimal salary = SalaryPerPeriod();
    SalaryValues().SalaryTotal = salary;
    const auto lines = lines_of(stored_lines(), 6);
    const Decimal hours = hours_of(lines);
    if (hours.is_zero()) return false;
    if (!spread(lines, salary, hours)) return false;
    recompute_totals();
    return true;
}

}  // namespace qal::timesheets
