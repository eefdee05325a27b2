// The employer's quarterly wage report of one state: each employee's year-to-date and period gross,
// state and local withholding, and whether the employee lives in the state. A resident's row
// carries the wages of all the employee's states with the report state's withholding; the notes
// under the totals say so.
#include <map>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/StateQuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using K = StateColumn::Kind;

constexpr StateColumn kWageReportColumns[] = {
    {K::Name, "?EMQ2:EMPLOYEENAME", 0, 1600, "@s50"},
    {K::Id, "?EMQ2:EMPLOYEEID", 1635, 450, "@n_5"},
    {K::Ssn, "?EMQ2:SSN", 2135, 850, "@p###-##-####p"},
    {K::Resident, "?RESIDENT", 3156, 300, "@s3"},
    {K::Amount, "?EMQ2:YTDSTATEGROSS", 3802, 800, "@n-15.2", &StateLine::ytd_gross, "?TOTYTDSTATEGROSS",
     "@n-15.2"},
    {K::Amount, "?EMQ2:QTDSTATEGROSS", 4625, 800, "@n-15.2", &StateLine::gross, "?TOTQTDSTATEGROSS",
     "@n-15.2"},
    {K::Amount, "?EMQ2:QTDSTATEWITHHOLDING", 5854, 750, "@n-15.2", &StateLine::withholding,
     "?TOTQTDSTATEWITHHOLDING", "@n-15.2"},
    {K::Amount, "?EMQ2:QTDLOCALWITHHOLDING", 6625, 850, "@n-15.2", &StateLine::local,
     "?TOTQTDLOCALWITHHOLDING", "@n-15.2"},
};

constexpr StateHeading kWageReportHeadings[] = {
    {"?HEADEMPLOYEE", 1479, 820, 500, "Employee"},
    {"?HEADGROSS", 4510, 820, 900, "Gross Wages **", true},
    {"?HEADSTATE", 6292, 820, 500, "State", true},
    {"?HEADNAME", 0, 930, 500, "Name"},
    {"?HEADID", 1854, 930, 200, "ID"},
    {"?HEADSSN", 2135, 930, 850, "Social Security"},
    {"?HEADYEAR", 4385, 930, 400, "Year", true},
    {"?HEADWITHHOLDING", 6156, 930, 700, "Withholding", true},
    {"?HEADLOCALWITHHOLDING", 6927, 930, 570, "Withholding", true},
};

class PrintStateEndofQuarter4 final : public StateQuarterEndRun {
  public:
    PrintStateEndofQuarter4() : StateQuarterEndRun("PrintStateEndofQuarter4", "4") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l = state_layout("P195$REPORT");
        report::Band& n = l.detail("?NOTES", 320);
        n.string("?NOTEMARK", {10, 10, 120, 140}, "** ");
        n.field("?EXPLANATION1", {135, 10, 7300, 140}, "@s200", [this] { return Value(note(1)); });
        n.field("?EXPLANATION2", {135, 160, 7300, 140}, "@s200", [this] { return Value(note(2)); });
        return l;
    }
    std::span<const StateColumn> columns() const override { return kWageReportColumns; }
    std::span<const StateHeading> headings() const override { return kWageReportHeadings; }
    bool one_state_only() const override { return true; }
    bool labor_sets_year() const override { return true; }
    bool line_needs_state_rows() const override { return PRLIM.LABOR == 1; }
    bool totals_with_bar() const override { return false; }
    const char* all_states_line() const override {
        return "Quarter to Date and Year to Date Gross Wages figures include wages earned in ALL STATES";
    }

    void add_header_fields(report::Band& h) override {
        h.field("?RESIDENTPROMPT", {3031, 930, 700, 120}, "@s12",
                [] { return Value(PRLIM.StateID.clip() + " Resident"); });
        h.field("?PERIODLABEL", {5000, 930, 600, 120}, "@s7", [this] { return Value(period().label); });
        h.field("?LOCALSDI", {7021, 820, 479, 120}, "@s5", [] {
             return Value(std::string(PRLIM.StateID.clip() == "CA" ? "SDI" : "Local"));
         }).aligned(report::Align::Right);
    }

    std::string note(int n) const {
        const std::string name = current_state().name;
        return n == 1 ? "If Employee is a Resident of " + name + ", then Wage amounts include all states."
                      : "If Employee is NOT a Resident of " + name + ", then Wage amounts include only " +
                            name + " Wages.";
    }

    // The rows of the report's state, in the employee file's order: a non-resident's entry of the
    // state as it is; a resident's row adds up the wages of all the employee's states (already all
    // states' in each entry after the all-states pass) and keeps the state's own withholding.
    std::vector<std::size_t> state_lines(const StateEntry& s) override {
        rows_.clear();
        // The report's own state walks every state's lines: each employee's, read from the
        // spill file once.
        std::vector<StateLine> all;
        all.reserve(lines().size());
        for (const StateLine& e : lines()) all.push_back(e);
        std::map<std::uint32_t, std::vector<const StateLine*>> by_employee;
        for (const StateLine& e : all) by_employee[e.employee].push_back(&e);
        std::vector<std::uint32_t> order;
        auto& emp = Access_PREmp();
        emp.Clear();
        emp.Set(PRE_KEYEMPLOYEEID);
        while (emp.Next() == Level::Benign) order.push_back(PRE.EmployeeID);
        for (std::uint32_t id : order) {
            const auto found = by_employee.find(id);
            if (found == by_employee.end()) continue;
            const StateLine* own = nullptr;
            for (const StateLine* e : found->second)
                if (e->state == s.id) own = e;
            const StateLine& any = *found->second.front();
            if (!any.resident) {
                if (own) rows_.push_back(*own);
                continue;
            }
            StateLine row = own ? *own : any;
            row.state = s.id;
            row.resident = 1;
            if (PRLIM.INCLUDEGL != 1) {
                row.gross = row.ytd_gross = Decimal();
                for (const StateLine* e : found->second) {
                    row.gross += e->gross;
                    row.ytd_gross += e->ytd_gross;
                }
            }
            if (!own) row.withholding = row.local = row.unemp = Decimal();
            rows_.push_back(row);
        }
        std::vector<std::size_t> rows;
        std::vector<StateLineKey> keys;
        keys.reserve(rows_.size());
        for (const StateLine& r : rows_) {
            rows.push_back(keys.size());
            keys.push_back(StateLineKey::of(r));
        }
        sort_lines(rows, keys);
        return rows;
    }

    StateLine state_line(std::size_t place) override { return rows_[place]; }

    void close_state(const StateEntry&) override {
        print("?NOTES");
        export_row("\t**\t" + note(1));
        export_row("\t\t" + note(2));
        export_row("");
    }

    std::string state_title(const StateEntry& s) const override {
        if (kind() == kMonthToDate) return s.name + " Quarterly Wage Report for Current Month to Date";
        if (period().fiscal_run || kind() == kFiscalRange)
            return "State (" + s.name + ") Quarterly Wage Report";
        return s.name + " Quarterly Wage Report  -  " + period_title();
    }

    std::vector<std::string> heading_rows(const StateEntry& s) const override {
        return {"Employee\t\t\t\tGross Wages **\t\tState\t" + std::string(s.id == "CA" ? "SDI" : "Local"),
                "Name\tID\tSSN\t" + s.id + " Resident\tYear\t" + clip(period().label) +
                    "\tWithholding\tWithholding"};
    }

    std::vector<StateLine> rows_;
};

}  // namespace

Value PrintStateEndofQuarter4Entry(std::span<const Value> args) {
    return run_quarter_end_report<PrintStateEndofQuarter4>(args);
}

}  // namespace qal::reports::quarterly
