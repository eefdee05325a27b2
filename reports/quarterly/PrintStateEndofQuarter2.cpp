// The earnings register for state tax withholdings: gross wages, other pay and deductions each
// split into taxable and non-taxable, state taxable wages and state withholding, with the
// unemployment contribution line of each state.
#include <vector>

#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/StateQuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using K = StateColumn::Kind;

constexpr StateColumn kRegisterColumns[] = {
    {K::Name, "?EMQ:EMPLOYEENAME", 0, 1448, "@s50"},
    {K::Id, "?EMQ:EMPLOYEEID", 1458, 330, "@n_5"},
    {K::Ssn, "?EMQ:SSN", 1813, 900, "@p###-##-####p"},
    {K::Amount, "?EMQ:QTDSTATEGROSS", 2771, 640, "@n-15.2", &StateLine::gross, "?TOTQTDSTATEGROSS",
     "@n-15.2"},
    {K::Amount, "?EMQ:QTDTAXABLEOTHER", 3417, 640, "@n-15.2", &StateLine::taxable_other,
     "?TOTQTDTAXABLEOTHER", "@n-15.2"},
    {K::Amount, "?EMQ:QTDNONTAXABLEOTHER", 4073, 700, "@n-15.2", &StateLine::nontaxable_other,
     "?TOTQTDNONTAXABLEOTHER", "@n-15.2"},
    {K::Amount, "?EMQ:QTDTAXABLEDED", 4781, 640, "@n-14.2", &StateLine::taxable_ded, "?TOTQTDTAXABLEDED",
     "@n-14.2"},
    {K::Amount, "?EMQ:QTDNONTAXABLEDED", 5427, 600, "@n-14.2", &StateLine::nontaxable_ded,
     "?TOTQTDNONTAXABLEDED", "@n-14.2"},
    {K::Amount, "?EMQ:QTDSTATETAXABLEGROSS", 6031, 650, "@n-15.2", &StateLine::taxable_gross,
     "?TOTQTDSTATETAXABLEGROSS", "@n-15.2"},
    {K::Amount, "?EMQ:QTDSTATEWITHHOLDING", 6688, 800, "@n-15.2", &StateLine::withholding,
     "?TOTQTDSTATEWITHHOLDING", "@n-15.2"},
};

constexpr StateHeading kRegisterHeadings[] = {
    {"?HEADNAME", 0, 930, 500, "Name"},
    {"?HEADEMPLOYEE", 990, 820, 500, "Employee"},
    {"?HEADID", 1594, 930, 200, "ID"},
    {"?HEADSSN", 1833, 930, 900, "Social Security"},
    {"?HEADGROSS", 2958, 930, 600, "Gross Wages", true},
    {"?HEADOTHERTAXABLE", 3812, 930, 450, "Taxable", true},
    {"?HEADOTHERPAY", 4083, 820, 600, "Other Pay", true},
    {"?HEADOTHERNONTAXABLE", 4292, 930, 600, "Non-Taxable", true},
    {"?HEADDEDTAXABLE", 5073, 930, 450, "Taxable", true},
    {"?HEADDEDUCTIONS", 5365, 820, 600, "Deductions", true},
    {"?HEADDEDNONTAXABLE", 5604, 930, 600, "Non-Taxable", true},
    {"?HEADTAXABLE", 6344, 820, 500, "Taxable", true},
    {"?HEADWAGES", 6396, 930, 500, "Wages", true},
    {"?HEADWITHHOLDING", 7000, 930, 500, "Withholding", true},
    {"?HEADSTATE", 7125, 820, 375, "State", true},
};

class PrintStateEndofQuarter2 final : public StateQuarterEndRun {
  public:
    PrintStateEndofQuarter2() : StateQuarterEndRun("PrintStateEndofQuarter2", "2") {}

  protected:
    report::ReportLayout layout() override { return state_layout("P111$REPORT"); }
    std::span<const StateColumn> columns() const override { return kRegisterColumns; }
    std::span<const StateHeading> headings() const override { return kRegisterHeadings; }
    bool line_needs_state_rows() const override { return false; }

    // The standard figures leave the gross net of the non-taxable deductions and Section 125: here
    // they are the state taxable wages, while the gross column keeps the whole gross. The year's
    // taxable wages stand where the standard format has its year-to-date gross.
    void format_figures(StateLine& e, const PRPriorSRecord&) override {
        e.taxable_gross = e.gross.sign() < 0 ? Decimal() : e.gross;
        if (e.ytd_gross.sign() < 0) e.ytd_gross = Decimal();
        e.gross = e.state_gross;
        if (kind() == kMonthToDate) e.nontaxable_other = e.nontaxable_ded = Decimal();
        posted_taxable_other_and_deductions(e);
    }

    std::string state_title(const StateEntry& s) const override {
        if (kind() == kMonthToDate)
            return "State (" + s.name + ") Earnings Register for Current Month to Date";
        if (period().fiscal_run || kind() == kFiscalRange) return "State (" + s.name + ") Earnings Register";
        return "State (" + s.name + ") Earnings Register  -  " + period_title();
    }

    std::vector<std::string> heading_rows(const StateEntry&) const override {
        return {"Employee\t\t\t\tOther Pay\t\tDeductions\t\tTaxable\tState",
                "Name\tID\tSSN\tGross Wages\tTaxable\tNon-Taxable\tTaxable\tNon-Taxable\tWages\tWithholding"};
    }
};

}  // namespace

Value PrintStateEndofQuarter2Entry(std::span<const Value> args) {
    return run_quarter_end_report<PrintStateEndofQuarter2>(args);
}

}  // namespace qal::reports::quarterly
