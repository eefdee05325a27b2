// The health insurance contribution report: each employee's period state gross split at the
// definition's annual limit into wages subject to the contribution and wages not subject to it,
// with the period's taxable other pay and deductions beside it.
#include <vector>

#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/StateQuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using K = StateColumn::Kind;

constexpr StateColumn kHealthColumns[] = {
    {K::Name, "?EMQ:EMPLOYEENAME", 0, 1323, "@s50"},
    {K::Id, "?EMQ:EMPLOYEEID", 1375, 400, "@n_5"},
    {K::Ssn, "?EMQ:SSN", 1792, 900, "@p###-##-####p"},
    {K::Amount, "?EMQ:QTDSTATEGROSS", 2771, 900, "@n-15.2", &StateLine::gross, "?TOTQTDSTATEGROSS",
     "@n-15.2"},
    {K::Amount, "?EMQ:QTDTAXABLEOTHER", 3760, 900, "@n-15.2", &StateLine::taxable_other,
     "?TOTQTDTAXABLEOTHER", "@n-15.2"},
    {K::Amount, "?EMQ:QTDTAXABLEDED", 4750, 850, "@n-14.2", &StateLine::taxable_ded, "?TOTQTDTAXABLEDED",
     "@n-14.2"},
    {K::Amount, "?UNEMPWAGES", 5688, 850, "@n-15.2", &StateLine::below_limit, "?TOTQTDSTATEUNEMP", "@n-15.2"},
    {K::Amount, "?UNEMPEXEMPTWAGES", 6604, 880, "@n-15.2", &StateLine::excess, "?TOTUNEMPEXEMPTWAGES",
     "@n-15.2"},
};

constexpr StateHeading kHealthHeadings[] = {
    {"?HEADEMPLOYEE", 990, 820, 500, "Employee"},
    {"?HEADNAME", 0, 930, 500, "Name"},
    {"?HEADID", 1375, 930, 400, "ID"},
    {"?HEADSSN", 1792, 930, 900, "Social Security"},
    {"?HEADGROSS", 2771, 930, 900, "Gross Wages", true},
    {"?HEADOTHER", 3760, 930, 900, "Other Pay", true},
    {"?HEADDEDUCTIONS", 4750, 930, 850, "Deductions", true},
    {"?HEADSUBJECT1", 5688, 820, 850, "Wages Subject", true},
    {"?HEADSUBJECT2", 5688, 930, 850, "to HIC", true},
    {"?HEADNOTSUBJECT1", 6604, 820, 880, "Wages Not", true},
    {"?HEADNOTSUBJECT2", 6604, 930, 880, "Subject to HIC", true},
};

class PrintStateEndofQuarter5 final : public StateQuarterEndRun {
  public:
    PrintStateEndofQuarter5() : StateQuarterEndRun("PrintStateEndofQuarter5", "5") {}

  protected:
    report::ReportLayout layout() override { return state_layout("P221$REPORT"); }
    std::span<const StateColumn> columns() const override { return kHealthColumns; }
    std::span<const StateHeading> headings() const override { return kHealthHeadings; }
    void add_unemployment_band(report::ReportLayout&) override {}

    void add_own_limit_lines(LimitSlot slot) override {
        // No limit: every wage of the year counts as subject.
        if (slot == LimitSlot::AfterPeriod && Decimal(PRLIM.REFFROM).is_zero())
            PRLIM.REFFROM = Decimal::from_text("99999999.00");
        StateQuarterEndRun::add_own_limit_lines(slot);
    }

    void format_figures(StateLine& e, const PRPriorSRecord&) override {
        posted_taxable_other_and_deductions(e);
    }

    // G the period's gross, Y the year's through the period, L the limit, P = Y - G the year's
    // wages before the period: subject up to what the limit leaves after P.
    void before_line(StateLine& e) override {
        const Decimal limit = PRLIM.REFFROM;
        const Decimal before = e.ytd_gross - e.gross;
        if (limit > before && e.ytd_gross < limit) {
            e.below_limit = e.gross;
            e.excess = Decimal();
        } else if (limit > before) {
            e.below_limit = limit - before;
            e.excess = e.gross - e.below_limit;
        } else {
            e.below_limit = Decimal();
            e.excess = e.gross;
        }
    }

    void close_state(const StateEntry&) override {}

    std::string state_title(const StateEntry& s) const override {
        if (kind() == kMonthToDate)
            return s.name + " Health Insurance Contribution Report for Current Month to Date";
        if (period().fiscal_run || kind() == kFiscalRange)
            return "State (" + s.name + ") Health Insurance Contribution Report";
        return s.name + " Health Insurance Contribution Report  -  " + period_title();
    }

    std::vector<std::string> heading_rows(const StateEntry&) const override {
        return {"Employee\t\t\t\t\t\tWages Subject\tWages Not",
                "Name\tID\tSSN\tGross Wages\tOther Pay\tDeductions\tto HIC\tSubject to HIC"};
    }
};

}  // namespace

Value PrintStateEndofQuarter5Entry(std::span<const Value> args) {
    return run_quarter_end_report<PrintStateEndofQuarter5>(args);
}

}  // namespace qal::reports::quarterly
