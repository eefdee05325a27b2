// The quarterly state unemployment wage report of one definition: per employee the Social
// Security number, name, weeks and hours worked and wages paid in the period, then the total
// wages and the unemployment and disability insurance taxable wages. A quarter takes the wages
// from the employee's state figures of the year and the weeks and hours from the posted lines of
// the quarter's paid periods; a date range takes everything from the posted lines whose period
// ends within it. Special-pay lines (vacation, sick, pension) are left out.
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AccessRights.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/w2/unemployment/UnempDefinition.h"

namespace qal::reports::w2::unemployment {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kRow = 160;

// The columns, left to right: x, width.
struct UnempColumn {
    Mils x, w;
};
constexpr UnempColumn kDeptColumn{0, 350};
constexpr UnempColumn kSsnColumn{400, 800};
constexpr UnempColumn kNameColumn{1250, 2550};
constexpr UnempColumn kWeeksColumn{3850, 500};
constexpr UnempColumn kHoursColumn{4400, 850};
constexpr UnempColumn kWagesColumn{5300, 1050};
constexpr UnempColumn kTipsColumn{6400, 1100};

struct UnempHeading {
    const char* control;
    UnempColumn column;
    Mils y;
    const char* text;
    bool right;
};
constexpr UnempHeading kUnempHeadings[] = {
    {"?HEAD:DEPT", kDeptColumn, 670, "Dept", false},
    {"?HEAD:USE", kDeptColumn, 800, "Use", false},
    {"?HEAD:SSN", kSsnColumn, 800, "SSN#", false},
    {"?HEAD:NAME", kNameColumn, 800, "Name", false},
    {"?HEAD:WEEKS", kWeeksColumn, 670, "Weeks", true},
    {"?HEAD:WEEKS2", kWeeksColumn, 800, "Worked", true},
    {"?HEAD:HOURS", kHoursColumn, 670, "Hours", true},
    {"?HEAD:HOURS2", kHoursColumn, 800, "Worked", true},
    {"?HEAD:WAGES", kWagesColumn, 670, "Wages Paid", true},
    {"?HEAD:WAGES2", kWagesColumn, 800, "This Quarter", true},
    {"?HEAD:TIPS", kTipsColumn, 670, "Disablility Insurance", true},
    {"?HEAD:TIPS2", kTipsColumn, 800, "Tips", true},
};

// What the report reads of a posted line: its walks load only these.
constexpr std::string_view kLineFields[] = {"TransID",       "EmployeeID",      "RecordType",   "Date",
                                            "PeriodEndDate", "DetailType",      "GLAccount",    "CostCode",
                                            "RegHours",      "OvtHours",        "PremiumHours", "UnempState",
                                            "Amount",        "StateUnempWages", "SDIGross"};

// What the report takes of an employee.
constexpr std::string_view kEmployeeFields[] = {"EmployeeID",    "Executive", "FullName",
                                                "PreferredName", "LastName",  "FirstName",
                                                "Middle",        "Suffix",    "SSN"};

struct UnempEmployee {  // EMQ
    std::uint32_t id = 0;
    std::string full_name;
    std::string sort_name;
    std::int32_t ssn = 0;  // as read with the names, for the printed line
    Decimal hours;
};

struct UnempAmounts {
    Decimal wages, ui, di;
};

// Adds into an entry, rounded to cents after each addition.
void add_cents(Decimal& into, const Decimal& amount) {
    into = (into + amount).rounded(2);
}

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

std::string sort_name_of(const PREmpRecord& e) {
    if (!e.PreferredName.clip().empty())
        return padded(e.LastName.view(), 20) + padded(e.PreferredName.view(), 20);
    return padded(e.LastName.view(), 20) + padded(e.FirstName.view(), 20) + padded(e.Middle.view(), 20) +
           padded(e.Suffix.view(), 8);
}

}  // namespace

class PrintUnemp final : public core::ReportRun {
  public:
    PrintUnemp() : ReportRun("PrintUnemp") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "P39$REPORT";
        l.font = {"Arial Narrow", 8};
        add_standard_bands(l);
        report::Band& h = *l.band("?HEADER");
        for (const UnempHeading& t : kUnempHeadings)
            h.string(t.control, {t.column.x, t.y, t.column.w, 120}, t.text)
                .aligned(t.right ? Align::Right : Align::Left);
        h.line("?HEAD:RULE", {0, 935, 7500, 0});

        report::Band& d = l.detail("?DETAIL", kRow);
        d.field("?LOC:SSN", {kSsnColumn.x, 0, kSsnColumn.w, kRow}, "@s12", [this] { return Value(ssn_); });
        d.field("?EMQ:FULLNAME", {kNameColumn.x, 0, kNameColumn.w, kRow}, "@s50",
                [this] { return Value(shown_->full_name); });
        d.field("?WEEKSWORKED", {kWeeksColumn.x, 0, kWeeksColumn.w, kRow}, "@n6", [this] {
             return Value(static_cast<long long>(weeks_worked_));
         }).aligned(Align::Right);
        d.field("?EMQ:HOURSWORKED", {kHoursColumn.x, 0, kHoursColumn.w, kRow}, "@n18.2b", [this] {
             return Value(shown_->hours);
         }).aligned(Align::Right);
        d.field("?EMPLOYEEWAGES", {kWagesColumn.x, 0, kWagesColumn.w, kRow}, "@n-19.2", [this] {
             return Value(wages_);
         }).aligned(Align::Right);
        d.field("?DITIPS", {kTipsColumn.x, 0, kTipsColumn.w, kRow}, "@n-19.2B", [] {
             return Value(Decimal());
         }).aligned(Align::Right);

        report::Band& t = l.detail("?TOTALS", 620);
        t.line("?TOTALRULE", {kWagesColumn.x, 20, kWagesColumn.w, 0});
        const std::pair<const char*, Decimal PrintUnemp::*> totals[] = {
            {"Total Wages", &PrintUnemp::total_wages_},
            {"Unemployment Insurance Taxable Wages", &PrintUnemp::total_ui_},
            {"Disability Insurance Taxable Wages", &PrintUnemp::total_di_},
        };
        const char* controls[] = {"?TOTALWAGES", "?TOTALUNEMPWAGES", "?TOTALDIWAGES"};
        for (int i = 0; i < 3; ++i) {
            const Mils y = 60 + i * 180;
            t.string(std::string(controls[i]) + ":PROMPT", {2800, y, 2400, kRow}, totals[i].first)
                .aligned(Align::Right);
            const auto member = totals[i].second;
            t.field(controls[i], {kWagesColumn.x, y, kWagesColumn.w, kRow}, "@n-19.2", [this, member] {
                 return Value(this->*member);
             }).aligned(Align::Right);
        }
        return l;
    }

    void open_files() override {
        for (auto* f : kFiles()) f->Open();
    }
    void close_files() override {
        for (auto* f : kFiles()) f->Close();
    }

    std::vector<std::string> export_headings() override {
        return {"Dept\t\t\tWeeks\tHours\tWages Paid\tDisability Ins.",
                "Use\tSSN\tName\tWorked\tWorked\tThis Quarter\tTips"};
    }

    void add_limits() override {
        run_values().pdf_file = core::report_pdf_file("Unemployment Report.pdf");
        run_values().email = 0;
        ssn_right_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
        state_ = PRLIM.JobFrom.clip();
        if (state_.empty()) state_ = kAllStates;
        single_state_ = state_ != kAllStates;
        std::string state_name;
        if (single_state_) {
            Access_PRState().Clear();
            PRS.StateID = state_;
            if (Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign) state_name = PRS.StateName.clip();
        }
        add_limit_line("Payroll > Reports > Unemployment Reports");
        add_limit_line("Report Title: " + PRLIM.ReportTitle.clip());
        add_limit_line("Dates: " + format_date(PRLIM.DATEFROM, "@d01") + " TO " +
                       format_date(PRLIM.DATETO, "@d01"));
        add_limit_line("Calculate Wages for: " + state_ +
                       (single_state_ ? " - " + state_name : std::string()));
        if (!EXECPR) add_limit_line("Executive Payroll Records Excluded");
    }

    void scan() override {
        employees_.clear();
        amounts_.clear();
        weeks_.clear();
        total_wages_ = total_ui_ = total_di_ = Decimal();
        year_ = UnempYear(PRLIM.W2YEAR);
        read_special_pay();
        if (PRLIM.PRINTINACTIVE == kUnempDateRangeMode)
            gather_date_range();
        else if (PRLIM.PRINTINACTIVE == kUnempQuarterMode)
            gather_quarter();
        print_employees();
    }

    std::int64_t primary_records() override { return Access_PREmp().Records(); }

  private:
    static std::span<data::RelationManager* const> kFiles() {
        static data::RelationManager* const files[] = {
            &Relate_GLFISCAL(), &Relate_PRDetail(), &Relate_PRState(), &Relate_PREmp(),
            &Relate_PRTrans(),  &Relate_PREmpS(),   &Relate_PRPriorS()};
        return files;
    }

    void read_special_pay() {
        accounts_ = {SYS.VacationPay.clip(), SYS.VACATIONPAY2.clip(), SYS.SICKPAY.clip(),
                     SYS.SICKPAY2.clip(),    SYS.PENSIONPAY.clip(),   SYS.PENSIONPAY2.clip()};
        cost_codes_ = {SYS.VACATIONPAYCOSTCODE.clip(), SYS.SICKPAYCOSTCODE.clip(),
                       SYS.PENSIONPAYCOSTCODE.clip()};
    }

    bool special_pay(const PRDetailRecord& l) const {
        const std::string type = l.DetailType.clip();
        if (type.starts_with('G'))
            return std::find(accounts_.begin(), accounts_.end(), l.GLAccount.clip()) != accounts_.end();
        if (type.starts_with('J'))
            return std::find(cost_codes_.begin(), cost_codes_.end(), l.CostCode.clip()) != cost_codes_.end();
        return false;
    }

    static bool excluded_executive() { return PRE.Executive == 1 && !EXECPR; }

    static bool read_employee(std::uint32_t id) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        return false;
    }

    UnempEmployee& employee_entry() {
        auto [it, added] = employees_.try_emplace(PRE.EmployeeID);
        if (added) {
            it->second.id = PRE.EmployeeID;
            it->second.full_name = PRE.FullName.clip();
            it->second.sort_name = sort_name_of(PRE);
            it->second.ssn = PRE.SSN;
        }
        return it->second;
    }

    // What the quarter's gathering takes of every employee, read in one walk: whether he is left
    // out as an executive, and his entry's names. An employee without a row has blank names.
    struct EmployeeFacts {
        bool excluded = false;
        std::string full_name, sort_name;
        std::int32_t ssn = 0;
    };
    static std::map<std::uint32_t, EmployeeFacts> employee_facts() {
        std::map<std::uint32_t, EmployeeFacts> out;
        auto& emp = Access_PREmp();
        const data::FieldsRead fields(emp, kEmployeeFields);
        emp.Clear();
        emp.Set();  // in record order, the quickest
        while (emp.Next() == Level::Benign)
            out.try_emplace(PRE.EmployeeID, EmployeeFacts{excluded_executive(), PRE.FullName.clip(),
                                                          sort_name_of(PRE), PRE.SSN});
        return out;
    }

    void add_week(const PRDetailRecord& l) {
        weeks_.emplace_back(l.EmployeeID, WeekEnding(l.Date, l.PeriodEndDate));
    }

    static Decimal line_hours(const PRDetailRecord& l) {
        return Decimal(l.RegHours) + Decimal(l.OvtHours) + Decimal(l.PremiumHours);
    }

    static std::uint16_t paid_period(std::int32_t trans) {
        Access_PRTrans().Clear();
        PRTR.TransID = trans;
        return Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == Level::Benign ? PRTR.FPPaid : 0;
    }

    // The paid period of each of the employee's paychecks, in one walk.
    static std::map<std::int32_t, std::uint16_t> paid_periods_of(std::uint32_t employee) {
        std::map<std::int32_t, std::uint16_t> out;
        auto& tr = Access_PRTrans();
        const data::FieldsRead fields(tr, {"TransID", "FPPaid"});
        tr.Clear();
        PRTR.EmployeeID = employee;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee)
            out.emplace(PRTR.TransID, PRTR.FPPaid);
        return out;
    }

    // The paid periods of the quarter: every period of the ledger whose end lies in the year and
    // that carries the quarter (both 0 when none does).
    std::pair<std::uint16_t, std::uint16_t> quarter_periods() const {
        std::uint16_t low = 0, high = 0;
        auto& fp = Access_GLFISCAL();
        fp.Clear();
        fp.Set(GLF_KEYFISCALPERIODUP);
        while (fp.Next() == Level::Benign) {
            if (year_of(GLF.EndDate) != year_ || GLF.Quarter != PRLIM.QUARTER) continue;
            if (low == 0 || GLF.FiscalPeriod < low) low = GLF.FiscalPeriod;
            high = std::max(high, GLF.FiscalPeriod);
        }
        return {low, high};
    }

    // The quarter's figures of an employee's state row, as the first row of the employee, state and
    // year holds them.
    struct QuarterFigures {
        Decimal gross, ui, disability;
    };
    static QuarterFigures quarter_figures_of_row(int q) {
        if (q < 1 || q > 4) return {};
        const std::array<Decimal, 4> gross{PRPS.Q1StateGrossUser, PRPS.Q2StateGrossUser,
                                           PRPS.Q3StateGrossUser, PRPS.Q4StateGrossUser};
        const std::array<Decimal, 4> ui{PRPS.Q1UnemploymentWagesUser, PRPS.Q2UnemploymentWagesUser,
                                        PRPS.Q3UnemploymentWagesUser, PRPS.Q4UnemploymentWagesUser};
        const std::array<Decimal, 4> disability{PRPS.Q1DisabilityUser, PRPS.Q2DisabilityUser,
                                                PRPS.Q3DisabilityUser, PRPS.Q4DisabilityUser};
        const auto i = static_cast<std::size_t>(q - 1);
        return {gross[i], ui[i], disability[i]};
    }

    // A report over most employees reads each of its files once, in one walk of the fields it
    // takes; one over a few reads each employee's rows.
    static bool over_most_employees(std::size_t employees) {
        return static_cast<std::int64_t>(employees) * 4 >= Access_PREmp().Records();
    }

    void gather_quarter() {
        const auto [low, high] = quarter_periods();
        std::vector<std::pair<std::uint32_t, std::string>> rows;
        {
            auto& es = Access_PREmpS();
            const data::FieldsRead fields(es, {"EmployeeID", "StateID"});
            es.Clear();
            if (single_state_) {
                PRES.StateID = state_;
                es.Set(PRES_KEYSTATEID, PRES_KEYSTATEID);
                while (es.Next() == Level::Benign && PRES.StateID.clip() == state_)
                    rows.emplace_back(PRES.EmployeeID, PRES.StateID.clip());
            } else {
                es.Set();
                while (es.Next() == Level::Benign) rows.emplace_back(PRES.EmployeeID, PRES.StateID.clip());
            }
        }
        const int q = PRLIM.QUARTER;
        const bool at_once = over_most_employees(rows.size()) && q >= 1 && q <= 4;
        std::map<std::pair<std::uint32_t, std::string>, QuarterFigures> year_rows;
        if (at_once) {
            auto& ps = Access_PRPriorS();
            const std::string n = std::to_string(q);
            const std::string names[] = {"Q" + n + "StateGrossUser", "Q" + n + "UnemploymentWagesUser",
                                         "Q" + n + "DisabilityUser"};
            const std::string_view fields[] = {"EmployeeID", "StateID", "EarningsYear",
                                               names[0],     names[1],  names[2]};
            const data::FieldsRead narrow(ps, fields);
            ps.Clear();
            // In record order: the first row of an employee, state and year is the one a fetch finds.
            ps.Set();
            while (ps.Next() == Level::Benign)
                if (PRPS.EarningsYear == year_)
                    year_rows.try_emplace({PRPS.EmployeeID, PRPS.StateID.clip()}, quarter_figures_of_row(q));
        }
        std::set<std::uint32_t> lines_read;
        std::map<std::string, Decimal> sdi_rates;
        const std::map<std::uint32_t, EmployeeFacts> facts = employee_facts();
        EmployeeFacts none;
        none.sort_name = sort_name_of(PREmpRecord{});
        for (const auto& [employee, state] : rows) {
            QuarterFigures figures;
            if (at_once) {
                const auto found = year_rows.find({employee, state});
                if (found == year_rows.end()) continue;
                figures = found->second;
            } else {
                Access_PRPriorS().Clear();
                PRPS.EmployeeID = employee;
                PRPS.StateID = state;
                PRPS.EarningsYear = static_cast<std::uint16_t>(year_);
                if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) continue;
                figures = quarter_figures_of_row(q);
            }
            const auto known = facts.find(employee);
            const EmployeeFacts& who = known != facts.end() ? known->second : none;
            if (who.excluded) continue;
            auto [rate_at, new_state] = sdi_rates.try_emplace(state);
            if (new_state) {
                Access_PRState().Clear();
                PRS.StateID = state;
                if (Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign) rate_at->second = PRS.SDIRate;
            }
            const Decimal sdi_rate = rate_at->second;
            auto [entry_at, new_entry] = employees_.try_emplace(employee);
            if (new_entry) {
                entry_at->second.id = employee;
                entry_at->second.full_name = who.full_name;
                entry_at->second.sort_name = who.sort_name;
                entry_at->second.ssn = who.ssn;
            }
            UnempAmounts& a = amounts_[{employee, 0}];
            if (q >= 1 && q <= 4) {
                add_cents(a.wages, figures.gross);
                add_cents(a.ui, figures.ui);
                // The taxable wages behind the quarter's disability tax.
                if (!figures.disability.is_zero() && !sdi_rate.is_zero())
                    add_cents(a.di, figures.disability / sdi_rate * Decimal(100));
            }
            // Weeks and hours once per line, however many state rows the employee has.
            lines_read.insert(employee);
        }
        gather_quarter_lines(lines_read, low, high);
    }

    // The weeks and hours of the employees' lines of paychecks paid in the quarter's periods.
    void gather_quarter_lines(const std::set<std::uint32_t>& employees, std::uint16_t low,
                              std::uint16_t high) {
        const auto take = [&](UnempEmployee& entry, std::uint16_t paid) {
            if (paid < low || paid > high) return;
            if (single_state_ && PRDET.UnempState.clip() != state_) return;
            if (special_pay(PRDET)) return;
            add_week(PRDET);
            entry.hours += line_hours(PRDET);
        };
        auto& det = Access_PRDetail();
        if (over_most_employees(employees.size())) {
            // Every paycheck's paid period, then every line in one walk.
            std::unordered_map<std::int32_t, std::uint16_t> paid_of;
            {
                auto& tr = Access_PRTrans();
                const data::FieldsRead fields(tr, {"TransID", "FPPaid"});
                tr.Clear();
                tr.Set();
                while (tr.Next() == Level::Benign) paid_of.emplace(PRTR.TransID, PRTR.FPPaid);
            }
            const data::FieldsRead fields(det, kLineFields);
            det.Clear();
            det.Set();
            while (det.Next() == Level::Benign) {
                if (!employees.contains(PRDET.EmployeeID)) continue;
                const auto paid = paid_of.find(PRDET.TransID);
                take(employees_[PRDET.EmployeeID], paid != paid_of.end() ? paid->second : 0);
            }
            return;
        }
        for (const std::uint32_t employee : employees) {
            // A paycheck's lines share its paid period.
            std::map<std::int32_t, std::uint16_t> paid_of = paid_periods_of(employee);
            UnempEmployee& entry = employees_[employee];
            std::vector<PRDetailRecord> lines;
            {
                const data::FieldsRead fields(det, kLineFields);
                det.Clear();
                PRDET.EmployeeID = employee;
                det.Set(PRDET_KEYEMPLOYEEID, PRDET_KEYEMPLOYEEID);
                while (det.Next() == Level::Benign && PRDET.EmployeeID == employee) lines.push_back(PRDET);
            }
            for (const PRDetailRecord& l : lines) {
                auto [at, added] = paid_of.try_emplace(l.TransID, 0);
                if (added) at->second = paid_period(l.TransID);
                PRDET = l;
                take(entry, at->second);
            }
        }
    }

    void gather_date_range() {
        auto& det = Access_PRDetail();
        det.Clear();
        PRDET.PeriodEndDate = PRLIM.DATEFROM;
        det.Set(PRDET_KEYPERIODENDDATEJOB, PRDET_KEYPERIODENDDATEJOB);
        // Each employee read once, his fields alone: whether he is left out, and his entry.
        auto& emp = Access_PREmp();
        const data::FieldsRead employee_fields(emp, kEmployeeFields, data::FieldsRead::AndFetches);
        std::map<std::uint32_t, UnempEmployee*> kept;
        // The state of a line is tested only for one state.
        std::vector<std::string_view> names(std::begin(kLineFields), std::end(kLineFields));
        if (!single_state_) std::erase(names, std::string_view("UnempState"));
        const data::FieldsRead fields(det, names);
        // A paycheck's lines mostly follow one another: its employee and entry are kept at hand.
        std::uint32_t at_employee = 0;
        UnempEmployee* entry = nullptr;
        std::pair<std::uint32_t, std::int32_t> at_paycheck{0, 0};
        UnempAmounts* amounts = nullptr;
        while (det.Next() == Level::Benign && PRDET.PeriodEndDate <= PRLIM.DATETO) {
            const PRDetailRecord& l = PRDET;
            if (single_state_ && l.UnempState.clip() != state_) continue;
            if (l.RecordType == 5) continue;
            if (!entry || l.EmployeeID != at_employee) {
                auto [at, added] = kept.try_emplace(l.EmployeeID, nullptr);
                if (added) {
                    read_employee(l.EmployeeID);
                    if (!excluded_executive()) at->second = &employee_entry();
                }
                at_employee = l.EmployeeID;
                entry = at->second;
            }
            if (!entry || special_pay(l)) continue;
            entry->hours += line_hours(l);
            if (!amounts || at_paycheck != std::pair{l.EmployeeID, l.TransID}) {
                at_paycheck = {l.EmployeeID, l.TransID};
                amounts = &amounts_[at_paycheck];
            }
            add_cents(amounts->wages, l.Amount);
            add_cents(amounts->ui, l.StateUnempWages);
            add_cents(amounts->di, l.SDIGross);
            add_week(l);
        }
    }

    void print_employees() {
        std::sort(weeks_.begin(), weeks_.end());
        weeks_.erase(std::unique(weeks_.begin(), weeks_.end()), weeks_.end());
        std::vector<const UnempEmployee*> order;
        for (const auto& [id, e] : employees_) order.push_back(&e);
        std::stable_sort(order.begin(), order.end(), [](const UnempEmployee* a, const UnempEmployee* b) {
            return a->sort_name < b->sort_name;
        });
        for (const UnempEmployee* e : order) {
            shown_ = e;
            weeks_worked_ = 0;
            for (auto w =
                     std::lower_bound(weeks_.begin(), weeks_.end(), std::pair<std::uint32_t, Day>{e->id, 0});
                 w != weeks_.end() && w->first == e->id; ++w)
                ++weeks_worked_;
            wages_ = Decimal();
            for (auto it = amounts_.lower_bound({e->id, std::numeric_limits<std::int32_t>::min()});
                 it != amounts_.end() && it->first.first == e->id; ++it) {
                wages_ += it->second.wages;
                total_wages_ += it->second.wages;
                total_ui_ += it->second.ui;
                total_di_ += it->second.di;
            }
            // An employee without wages is not listed; his taxable wages stay in the totals.
            if (wages_.is_zero()) continue;
            ssn_ = ssn_right_ ? core::SsnFormatted(e->ssn) : std::string();
            print("?DETAIL");
            export_row("\t" + ssn_ + "\t" + e->full_name + "\t" +
                       core::export_number(Decimal(weeks_worked_), "@n13") + "\t" + e->hours.to_string(2) +
                       "\t" + core::export_number(wages_, "@n-19.2") + "\t" +
                       core::export_number(Decimal(), "@n-19.2"));
        }
        print("?TOTALS");
        export_row("\tTotal Wages:\t\t\t\t" + core::export_number(total_wages_, "@n-19.2"));
        export_row("\tUnemployment Insurance Taxable Wages:\t\t\t\t" +
                   core::export_number(total_ui_, "@n-19.2"));
        export_row("\tDisability Insurance Taxable Wages:\t\t\t\t" +
                   core::export_number(total_di_, "@n-19.2"));
    }

    std::map<std::uint32_t, UnempEmployee> employees_;
    std::map<std::pair<std::uint32_t, std::int32_t>, UnempAmounts> amounts_;
    // (employee, week ending) of every kept line; sorted and made distinct before printing.
    std::vector<std::pair<std::uint32_t, Day>> weeks_;
    std::vector<std::string> accounts_, cost_codes_;
    std::string state_;
    bool single_state_ = false;
    bool ssn_right_ = false;
    int year_ = 0;
    // What the bands show as they print.
    const UnempEmployee* shown_ = nullptr;
    std::string ssn_;
    int weeks_worked_ = 0;
    Decimal wages_;
    Decimal total_wages_, total_ui_, total_di_;
};

QALPR_WINDOW(PrintUnemp, Report);

}  // namespace qal::reports::w2::unemployment
