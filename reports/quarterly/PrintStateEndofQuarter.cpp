// The standard state quarter-end report: year-to-date and period state gross (with the taxable
// accruals it rebuilds first), unemployment wages, state and local withholding, the unemployment
// contribution line and, when asked, the state wage CSV file of the printed lines.
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/StateQuarterEndRun.h"
#include "reports/quarterly/StateWageCsv.h"

namespace qal::reports::quarterly {

namespace {

using Col = StateColumn;
using K = StateColumn::Kind;

constexpr StateColumn kStandardColumns[] = {
    {K::Name, "?EMQ:EMPLOYEENAME", 0, 1300, "@s50"},
    {K::Id, "?EMQ:EMPLOYEEID", 1320, 330, "@n_5"},
    {K::Ssn, "?EMQ:SSN", 1700, 750, "@p###-##-####p"},
    {K::Amount, "?EMQ:YTDSTATEGROSS", 2450, 800, "@n-15.2", &StateLine::ytd_gross, "?TOTYTDSTATEGROSS",
     "@n-14.2"},
    {K::Marker, "?MARKER", 3260, 80, "@s2"},
    {K::Amount, "?EMQ:QTDSTATEGROSS", 3350, 800, "@n-15.2", &StateLine::gross, "?TOTQTDSTATEGROSS",
     "@n-14.2"},
    {K::Amount, "?EMQ:QTDUNEMPWAGES", 4250, 800, "@n-15.2", &StateLine::unemp, "?TOTQTDSTATEUNEMP",
     "@n-14.2"},
    {K::Amount, "?EMQ:QTDSTATEWITHHOLDING", 5150, 800, "@n-15.2", &StateLine::withholding,
     "?TOTQTDSTATEWITHHOLDING", "@n-14.2"},
    {K::Amount, "?EMQ:QTDLOCALWITHHOLDING", 6050, 800, "@n-15.2", &StateLine::local,
     "?TOTQTDLOCALWITHHOLDING", "@n-14.2"},
};

constexpr StateHeading kStandardHeadings[] = {
    {"?HEADEMPLOYEE", 1320, 820, 500, "Employee"},
    {"?HEADNAME", 0, 930, 600, "Name"},
    {"?HEADID", 1320, 930, 330, "ID"},
    {"?HEADSSN", 1700, 930, 1000, "Social Security Number"},
    {"?HEADYEAR", 2450, 930, 800, "Year", true},
    {"?HEADSTATEUNEMP", 4250, 820, 900, "State Unemployment", true},
    {"?HEADTAXABLEWAGES", 4250, 930, 900, "Taxable Wages", true},
    {"?HEADSTATE", 5150, 820, 800, "State", true},
    {"?HEADWITHHOLDING", 5150, 930, 800, "Withholding", true},
    {"?HEADLOCALWITHHOLDING", 6050, 930, 800, "Withholding", true},
};

class PrintStateEndofQuarter final : public StateQuarterEndRun {
  public:
    PrintStateEndofQuarter() : StateQuarterEndRun("PrintStateEndofQuarter", "1") {}

  protected:
    report::ReportLayout layout() override { return state_layout("P137$REPORT"); }
    std::span<const StateColumn> columns() const override { return kStandardColumns; }
    std::span<const StateHeading> headings() const override { return kStandardHeadings; }
    bool uses_taxable_accruals() const override { return true; }
    bool labor_sets_year() const override { return true; }
    LimitSlot all_states_slot() const override { return LimitSlot::AfterLabor; }
    const char* all_states_line() const override {
        return "Year to date and Quarter to date Gross Wages include wages earned in ALL STATES";
    }

    void add_header_fields(report::Band& h) override {
        h.field("?WAGEHEADING", {2450, 820, 1700, 120}, "@s30", [] {
             return Value(
                 std::string(PRLIM.INCLUDEGL == 1 ? "Gross Wages - All States" : "State Gross Wages"));
         }).aligned(report::Align::Center);
        h.field("?PERIODLABEL", {3350, 930, 800, 120}, "@s10", [this] {
             return Value(period().label);
         }).aligned(report::Align::Right);
        h.field("?STWAGELIMITSTRING", {4250, 1040, 900, 120}, "@s16", [] {
             return Value(QuarterEndDispatch().state_limit);
         }).aligned(report::Align::Right);
        h.field("?LOCALSDI", {6050, 820, 800, 120}, "@s5", [this] {
             return Value(local_heading());
         }).aligned(report::Align::Right);
    }

    std::string local_heading() const { return current_state().id == "CA" ? "SDI" : "Local"; }

    std::string state_title(const StateEntry& s) const override {
        if (kind() == kMonthToDate) return "State (" + s.name + ") Tax Report for Current Month to Date";
        if (period().fiscal_run || kind() == kFiscalRange) return "State (" + s.name + ") Tax Report";
        return "State (" + s.name + ") End-of-Quarter Report  -  " + period_title();
    }

    std::vector<std::string> heading_rows(const StateEntry& s) const override {
        const std::string local = s.id == "CA" ? "SDI" : "Local";
        return {"Employee\t\t\tState Gross Wages\t\tState Unemployment\tState\t" + local,
                "Name\tID\tSSN\tYear\t" + clip(period().label) + "\tTaxable Wages\tWithholding\tWithholding",
                "\t\t\t\t\tLimit: " + cell(s.limit, "@n9.2")};
    }

    // The CSV of the printed lines, when the definition (read again) still asks for it.
    void file_step() override {
        if (!reread_definition() || PRLIM.PRIORYEAR != 1 || printed().empty()) return;
        std::string text;
        for (const PrintedLine& p : printed())
            add_state_wage_csv_line(
                text, {p.ssn, cut(p.first, 30), p.middle, cut(p.last, 30), p.gross, p.withholding});
        (void)write_state_wage_csv_text(text, reported_quarter(), reported_year());
    }
};

}  // namespace

Value PrintStateEndofQuarterEntry(std::span<const Value> args) {
    return run_quarter_end_report<PrintStateEndofQuarter>(args);
}

}  // namespace qal::reports::quarterly
