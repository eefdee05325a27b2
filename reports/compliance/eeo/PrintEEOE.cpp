// The utilization report by employee (type "E"): a line per employee and trade with the hours in
// the column of the employee's race and sex (Caucasian employees with columns of their own), the
// Social Security number as the definition and the user's right allow, and the totals of the lines
// printed. Executives' lines print only for users with the executive right.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/AccessRights.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;

constexpr const char* kEmployeeCells[10] = {"?CAUCASIANM",      "?CAUCASIANF",     "?BLACKM", "?BLACKF",
                                            "?HISPANICM",       "?HISPANICF",      "?ASIANM", "?ASIANF",
                                            "?NATIVEAMERICANM", "?NATIVEAMERICANF"};
constexpr const char* kEmployeeTotals[10] = {
    "?TOTCAUCASIANM", "?TOTCAUCASIANF", "?TOTBLACKM", "?TOTBLACKF",          "?TOTHISPANICM",
    "?TOTHISPANICF",  "?TOTASIANM",     "?TOTASIANF", "?TOTNATIVEAMERICANM", "?TOTNATIVEAMERICANF"};
constexpr const char* kHeadingControls[5] = {"?MOD:CAUCASIAN", "?MOD:AFRICANAMERICAN", "?MOD:HISPANIC",
                                             "?MOD:ASIAN", "?MOD:NATIVEAMERICAN"};
constexpr int kFirstHours = 3100, kHoursWidth = 440;

struct EmployeeTrade {
    std::string sort_name;
    std::string trade;
    std::uint32_t employee = 0;
    Decimal hours;
};

// What a line of the report shows of its employee, read once per employee.
struct EmployeeShown {
    bool found = false;
    std::string sort_name;  // last, first, middle names and suffix run together
    std::string full_name;
    bool counted = false;  // has a sex and an ethnicity other than "Other"
    bool executive = false;
    Day last_worked = 0;
    std::int32_t ssn = 0;
};

}  // namespace

class PrintEEOE final : public UtilizationRun {
  public:
    PrintEEOE() : UtilizationRun("PrintEEOE") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Monthly Employment Utilization Report by Employee";
        l.font = {"Arial Narrow", 8};
        report::Band& h = tall_header(l, 1250);
        for (int g = 0; g < 5; ++g) {
            h.field(kHeadingControls[g], {kFirstHours + g * 2 * kHoursWidth, 780, 2 * kHoursWidth, 150}, "",
                    [g] { return Value(heading(g)); })
                .aligned(Align::Center);
            h.string("?HEADM" + std::to_string(g + 1),
                     {kFirstHours + g * 2 * kHoursWidth, 950, kHoursWidth - 20, 150}, "M")
                .aligned(Align::Right);
            h.string("?HEADF" + std::to_string(g + 1),
                     {kFirstHours + (g * 2 + 1) * kHoursWidth, 950, kHoursWidth - 20, 150}, "F")
                .aligned(Align::Right);
        }
        h.string("?HEADNAME", {0, 950, 1300, 150}, "Employee Name");
        h.string("?SSNPROMPT", {1300, 950, 700, 150}, "SSN");
        h.string("?HEADCLASS", {2000, 950, 500, 150}, "Classification");
        h.string("?HEADWORKED", {2500, 950, 600, 150}, "Last Worked");
        h.line("?HEADRULE", {0, 1120, 7500, 0});
        auto& d = l.detail("?DETAIL", 180);
        d.field("?PRE:FULLNAME", {0, 10, 1300, 150}, "@s30", [this] { return Value(name_); });
        d.field("?LOC:SSN", {1300, 10, 700, 150}, "@s11", [this] { return Value(ssn_); });
        d.field("?EMQ:CERTID", {2000, 10, 500, 150}, "@s8", [this] { return Value(row_->trade); });
        d.field("?PRE:LASTDATEWORKED", {2500, 10, 600, 150}, "@d1b",
                [this] { return Value(static_cast<long long>(last_worked_)); });
        auto& t = l.detail("?TOTALS", 260);
        t.line("?TOTALRULE", {kFirstHours, 20, 10 * kHoursWidth, 0});
        t.string("?TOTALTEXT", {2000, 60, 1000, 150}, "Total:");
        for (int n = 0; n < 10; ++n) {
            d.field(kEmployeeCells[n], {kFirstHours + n * kHoursWidth, 10, kHoursWidth - 20, 150}, "@n-15.2",
                    [this, n] { return Value(cells_[static_cast<std::size_t>(n)]); })
                .aligned(Align::Right);
            t.field(kEmployeeTotals[n], {kFirstHours + n * kHoursWidth, 60, kHoursWidth - 20, 150}, "@n-15.2",
                    [this, n] { return Value(totals_[static_cast<std::size_t>(n)]); })
                .aligned(Align::Right);
        }
        return l;
    }
    bool definition_landscape() const override { return PRLIM.ORIENTATION == "L"; }
    std::string report_title() override { return "Monthly Employment Utilization Report by Employee"; }
    std::string export_title() override { return report_title(); }
    int exported_limit_lines() const override { return 9; }
    void add_limits() override {
        UtilizationRun::add_limits();
        if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
    }
    std::vector<std::string> export_headings() override {
        std::string races = "\t\t";
        for (int g = 0; g < 5; ++g) races += "\t" + heading(g) + (g < 4 ? "\t" : "");
        return {races, std::string("Employee Name\t") + (PRLIM.INCLUDEPERSONALDATA >= 3 ? "" : "Emp SSN") +
                           "\tClassification\tM\tF\tM\tF\tM\tF\tM\tF\tM\tF\t"};
    }

    void scan() override {
        may_see_ssn_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
        if (report::Control* c = report().control("?SSNPROMPT")) c->hide = PRLIM.INCLUDEPERSONALDATA >= 3;
        // Where each trade's employee stands in rows.
        std::unordered_map<std::string, std::unordered_map<std::uint32_t, std::size_t>> at;
        std::vector<EmployeeTrade> rows;
        select([&](const SelectedLine& l) {
            const Decimal h = l.regular + l.overtime + l.premium;
            auto& of_trade = at[l.trade];
            if (const auto it = of_trade.find(l.employee); it != of_trade.end()) {
                rows[it->second].hours += h;
                return;
            }
            const EmployeeShown& e = shown(l.employee);
            if (!e.found) return;
            of_trade.emplace(l.employee, rows.size());
            rows.push_back({e.sort_name, l.trade, l.employee, h});
        });
        if (rows.empty()) {
            tell_no_detail(true, true);
            return;
        }
        std::stable_sort(rows.begin(), rows.end(), [](const EmployeeTrade& a, const EmployeeTrade& b) {
            return std::tie(a.sort_name, a.trade) < std::tie(b.sort_name, b.trade);
        });
        for (const EmployeeTrade& r : rows) {
            const EmployeeShown& shown_as = shown(r.employee);
            if (!shown_as.counted) continue;
            // An executive's line is left out for a user without the executive right.
            if (shown_as.executive && !EXECPR) continue;
            row_ = &r;
            name_ = cut(shown_as.full_name, 30);
            last_worked_ = shown_as.last_worked;
            ssn_ = ssn_shown(shown_as.ssn);
            cells_.fill(Decimal(0));
            const EmployeeClass& e = employees_.of(r.employee);
            if (e.sex != Sex::None && e.race != kNoGroup) {
                const std::size_t cell =
                    static_cast<std::size_t>(e.race * 2 + (e.sex == Sex::Female ? 1 : 0));
                cells_[cell] = r.hours;
                totals_[cell] += r.hours;
            }
            print("?DETAIL");
            std::vector<std::string> cells = {shown_as.full_name, ssn_, r.trade};
            for (const Decimal& c : cells_) cells.push_back(core::export_number(c, "@n-19.2"));
            export_cells(cells);
        }
        print("?TOTALS");
        std::string totals = "\t\tTotals:";
        for (const Decimal& c : totals_) totals += "\t" + core::export_number(c, "@n-19.2");
        export_row(totals);
    }

  private:
    // Full, masked or the last four digits, for a user who may see them; blank otherwise.
    std::string ssn_shown(std::int32_t ssn) const {
        if (!may_see_ssn_) return "";
        switch (PRLIM.INCLUDEPERSONALDATA) {
            case 0:
                return core::SsnFormatted(ssn);
            case 1:
                return core::SsnMasked(ssn, "###-##-");
            case 2:
                return core::SsnMasked(ssn, "");
            default:
                return "";
        }
    }

    // The employee by id, read once per run.
    const EmployeeShown& shown(std::uint32_t employee) {
        if (const auto it = shown_.find(employee); it != shown_.end()) return it->second;
        EmployeeShown e;
        Access_PREmp().Clear();
        PRE.EmployeeID = employee;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
            e.found = true;
            e.sort_name = PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip() + PRE.Suffix.str();
            e.full_name = PRE.FullName.clip();
            const std::string sex = PRE.Sex.clip(), race = PRE.EthnicCode.clip();
            e.counted = !sex.empty() && !race.empty() && race != "Other";
            e.executive = PRE.Executive == 1;
            e.last_worked = PRE.LASTDATEWORKED;
            e.ssn = PRE.SSN;
        }
        return shown_.emplace(employee, std::move(e)).first->second;
    }

    std::unordered_map<std::uint32_t, EmployeeShown> shown_;
    bool may_see_ssn_ = false;
    const EmployeeTrade* row_ = nullptr;
    std::string name_, ssn_;
    Day last_worked_ = 0;
    std::array<Decimal, 10> cells_{}, totals_{};
};

Value PrintEEOEEntry(std::span<const Value>) {
    PrintEEOE report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEOE, Report, "", &PrintEEOEEntry);

}  // namespace qal::reports::compliance::eeo
