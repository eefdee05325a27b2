// The audit by state: the selected posted lines totalled per state and class code, hours,
// earnings, taxable fringes, class wages and the employer and employee amounts as posted, the
// state's current rates beside them, optionally one line per employee and pay period.
#include <array>
#include <map>
#include <tuple>

#include "core/ExportNumber.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRState.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"
#include "reports/compliance/glaudit/AuditRun.h"

namespace qal::reports::compliance::glaudit {

namespace {

using report::Align;
using report::Mils;

constexpr std::size_t kStFigures = 12;
constexpr std::string_view kNoStateHeading = "No State";
using StateFigures = std::array<Decimal, kStFigures>;
enum : std::size_t {
    kStRegH,
    kStOvtH,
    kStPremH,
    kStHours,
    kStRegE,
    kStOvtE,
    kStPremE,
    kStEarn,
    kStFringe,
    kStWages,
    kStEmplr,
    kStEmple
};

struct StateClassEntry {
    std::string state_id;
    StateFigures f{};
};
struct EmployeePeriod {
    std::string display_name, state_id;
    std::uint32_t employee = 0;
    Day period_end = 0;
    StateFigures f{};
};

void add_line(StateFigures& f, const AuditLine& l) {
    f[kStRegH] += l.reg_hours;
    f[kStOvtH] += l.ovt_hours;
    f[kStPremH] += l.prem_hours;
    f[kStHours] += l.hours();
    if (l.reg_earnings.is_zero() && l.ovt_earnings.is_zero() && l.prem_earnings.is_zero()) {
        f[kStRegE] += l.amount;
        f[kStEarn] += l.amount;
    } else {
        f[kStRegE] += l.reg_earnings;
        f[kStOvtE] += l.ovt_earnings;
        f[kStPremE] += l.prem_earnings;
        f[kStEarn] += l.reg_earnings + l.ovt_earnings + l.prem_earnings;
    }
    f[kStFringe] += l.taxable_fringes;
    f[kStWages] += l.class_gross.rounded(2);
    f[kStEmplr] += l.employer;
    f[kStEmple] += l.employee_amount;
}

bool all_zero(const StateFigures& f) {
    for (const Decimal& d : f)
        if (!d.is_zero()) return false;
    return true;
}

std::string rate_export(double r) {
    return core::export_number(Decimal::from_double(r, 3), "@n-8.2~%~");
}

// The wait message on its own thread while the lines are read: started with the run, told to
// close and joined on every way out, the flag put back for the next run.
class WaitMessage {
  public:
    WaitMessage() {
        CLOSEDATAMESSAGE = 0;
        thread_ = start_thread([] { (void)ProcedureTable::instance().call("DISPLAYDATAMESSAGE"); }, 25000);
    }
    ~WaitMessage() { close(); }
    void close() {
        CLOSEDATAMESSAGE = 1;
        if (thread_.joinable()) thread_.join();
        CLOSEDATAMESSAGE = 0;
    }
    WaitMessage(const WaitMessage&) = delete;
    WaitMessage& operator=(const WaitMessage&) = delete;

  private:
    Thread thread_;
};

class AuditStateReport final : public AuditRun {
  public:
    using AuditRun::AuditRun;

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return audit_title("State"); }
    std::vector<std::string> export_headings() override {
        detail_ = rules_.detail_and_total_columns && PRLIM.PRINTINACTIVE == 1;
        if (!rules_.detail_and_total_columns) {
            std::string second = "ID\tName";
            for (const char* h :
                 {"Regular", "Overtime", "Premium", "Total", "Regular", "Overtime", "Premium", "Tax Fringes"})
                second += std::string("\t") + h;
            second += "\t" + std::string(family_.wages_heading) + "\tRate\tAmount\tRate\tAmount";
            return {"Craft\t\tHours Worked\t\t\t\tEarnings\t\t\t\t\tEmployer Tax\t\tEmployee Deductions",
                    second};
        }
        std::string second = "ID\tName\t";
        if (detail_) second += "Pay Period";
        for (const char* h : {"Regular", "Overtime", "Premium", "Total", "Regular", "Overtime", "Premium",
                              "Total", "Taxable Fringes"})
            second += std::string("\t") + h;
        second += "\t" + std::string(family_.wages_heading) + "\tRate\tAmount\tRate\tAmount";
        return {"Craft\t\t\tHours Worked\t\t\t\tEarnings\t\t\t\t\t\tEmployer Tax\t\tEmployee Deductions",
                second};
    }
    bool definition_landscape() const override { return false; }  // its own landscape layout
    void scan() override;

  private:
    // A paycheck's taxable fringes and the class wages each entry took of it.
    struct PaycheckShare {
        Decimal fringes;
        std::string batch;
        std::map<std::pair<std::string, std::string>, Decimal> weights;
    };
    void share_paycheck_fringes(const AuditSelection& sel);
    void print_state(const std::string& name);
    void figure_cells(std::vector<std::string>& cells, const StateFigures& f, bool rates,
                      std::size_t upto = kStWages);

    bool detail_ = false;
    std::string at_class_;                       // the class of the entry last added to
    std::map<std::string, std::string> states_;  // id -> name
    std::map<std::string, bool> used_;           // names of states met
    std::map<std::pair<std::string, std::string>, StateClassEntry> classes_;
    std::map<std::int32_t, PaycheckShare> paychecks_;
    std::map<std::tuple<std::string, Day, std::uint32_t, std::string, std::string>, EmployeePeriod> periods_;
    // What the bands show.
    const StateFigures* shown_ = nullptr;
    const EmployeePeriod* period_ = nullptr;
    std::string state_name_, code_, description_;
    double employer_rate_ = 0, employee_rate_ = 0;
    StateFigures state_{}, grand_{};
};

report::ReportLayout AuditStateReport::layout() {
    report::ReportLayout l;
    l.font.name = "Arial Narrow";
    l.font.size = 8;
    add_standard_bands(l);
    turn_to_landscape(l);
    constexpr Mils kLine = 160;
    report::Band& head = *l.band("?HEADER");
    struct Head {
        const char* name;
        Mils x, y, w;
        const char* text;
    };
    static constexpr Head kHeads[] = {
        {"?H:CRAFT", 0, 760, 800, "Craft"},
        {"?H:HOURS", 2010, 760, 2000, "Hours Worked"},
        {"?H:EARN", 4073, 760, 2400, "Earnings"},
        {"?H:EMPLR", 7802, 760, 1000, "Employer Tax"},
        {"?H:EMPLE", 8885, 760, 1200, "Employee Deductions"},
        {"?H:ID", 0, 920, 400, "ID"},
        {"?H:NAME", 437, 920, 900, "Name"},
        {"?H:REGH", 2010, 920, 480, "Regular"},
        {"?H:OVTH", 2510, 920, 480, "Overtime"},
        {"?H:PREMH", 3010, 920, 480, "Premium"},
        {"?H:TOTH", 3510, 920, 480, "Total"},
        {"?H:REGE", 4073, 920, 580, "Regular"},
        {"?H:OVTE", 4677, 920, 580, "Overtime"},
        {"?H:PREME", 5281, 920, 580, "Premium"},
        {"?H:TOTE", 5917, 920, 580, "Total"},
        {"?H:FRINGE", 6521, 920, 480, "Tx Fringes"},
        {"?H:WAGES", 7021, 920, 700, ""},
        {"?H:EMPLRR", 7802, 920, 280, "Rate"},
        {"?H:EMPLRA", 8094, 920, 700, "Amount"},
        {"?H:EMPLER", 8885, 920, 320, "Rate"},
        {"?H:EMPLEA", 9219, 920, 700, "Amount"},
    };
    for (const Head& h : kHeads) head.string(h.name, {h.x, h.y, h.w, kLine}, h.text);
    head.control("?H:WAGES")->text = std::string(family_.wages_heading);
    if (!rules_.detail_and_total_columns) head.control("?H:TOTE")->text.clear();
    head.string("?ENDDATEPROMPT", {1458, 920, 500, kLine}, "");
    head.line("?H:RULE", {0, 1090, 10000, 0});

    struct Col {
        std::size_t i;
        Mils x, w;
        const char* picture;
        const char* total_picture;
    };
    static constexpr Col kCols[] = {
        {kStRegH, 2010, 480, "@n-10.2B", "@n-10.2"},   {kStOvtH, 2510, 480, "@n-10.2B", "@n-10.2"},
        {kStPremH, 3010, 480, "@n-10.2b", "@n-10.2"},  {kStHours, 3510, 480, "@n-10.2B", "@n-10.2"},
        {kStRegE, 4073, 580, "@n-13.2B", "@n-13.2"},   {kStOvtE, 4677, 580, "@n-13.2B", "@n-13.2"},
        {kStPremE, 5281, 580, "@n-13.2B", "@n-13.2"},  {kStEarn, 5917, 580, "@n-13.2B", "@n-13.2"},
        {kStFringe, 6521, 480, "@n-10.2B", "@n-10.2"}, {kStWages, 7021, 700, "@n-13.2B", "@n-13.2"},
        {kStEmplr, 8094, 740, "@n-15.2B", "@n-15.2"},  {kStEmple, 9219, 740, "@n-15.2B", "@n-15.2"},
    };
    const std::string rate_picture = "@n-9.3~%~";
    const auto figures = [&](report::Band& b, bool totals, bool rates, const std::string& suffix) {
        for (const Col& c : kCols) {
            if (c.i == kStEarn && !rules_.detail_and_total_columns) continue;
            b.field("?F" + std::to_string(c.i) + suffix, {c.x, 0, c.w, kLine},
                    totals ? c.total_picture : c.picture,
                    [this, i = c.i] { return Value(shown_ ? (*shown_)[i] : Decimal(0)); })
                .aligned(Align::Right);
        }
        if (rates) {
            b.field("?EMPLOYERRATE" + suffix, {7730, 0, 360, kLine}, rate_picture, [this] {
                 return Value(Decimal::from_double(employer_rate_, 3));
             }).aligned(Align::Right);
            b.field("?EMPLOYEERATE" + suffix, {8840, 0, 375, kLine}, rate_picture, [this] {
                 return Value(Decimal::from_double(employee_rate_, 3));
             }).aligned(Align::Right);
        }
    };
    l.detail("?STATENAME", kLine + 40)
        .field("?STQ:STATE", {0, 20, 2000, kLine}, "@s20", [this] { return Value(state_name_); })
        .with_font({"Arial Narrow", 8, report::kBlack, report::FONT_BOLD});
    l.detail("?SPACE", kLine);
    report::Band& ch = l.detail("?CRAFTHEADER", kLine);
    ch.field("?WCQ:WCID", {0, 0, 430, kLine}, "@s8", [this] { return Value(code_); });
    ch.field("?WCDESCRIPTION", {437, 0, 3000, kLine}, "@s40", [this] { return Value(description_); });
    report::Band& ed = l.detail("?EMPLOYEEDETAIL", kLine);
    ed.field("?EQEMPLOYEEID", {0, 0, 430, kLine}, "@n_6",
             [this] { return Value(static_cast<long long>(period_ ? period_->employee : 0)); });
    ed.field("?EQEMPLOYEENAME", {437, 0, 1000, kLine}, "@s40",
             [this] { return Value(period_ ? period_->display_name : std::string()); });
    ed.field("?EQPERIODENDDATE", {1458, 0, 540, kLine}, "@d1b",
             [this] { return Value(period_ ? period_->period_end : Day(0)); });
    figures(ed, false, true, ":1");
    report::Band& cd = l.detail("?CRAFTDETAIL", kLine);
    cd.field("?WCQ:WCID:3", {0, 0, 430, kLine}, "@s8", [this] { return Value(code_); });
    cd.field("?WCDESCRIPTION:3", {437, 0, 1560, kLine}, "@s40", [this] { return Value(description_); });
    figures(cd, false, true, ":2");
    report::Band& ct = l.detail("?CRAFTTOTAL", kLine);
    ct.string("?CT:LABEL", {900, 0, 500, kLine}, "Total for");
    ct.field("?WCQ:WCID:4", {1427, 0, 560, kLine}, "@s8", [this] { return Value(code_); });
    figures(ct, true, true, ":3");
    report::Band& st = l.detail("?STATETOTALS", kLine);
    st.string("?ST:LABEL", {437, 0, 1200, kLine}, std::string(rules_.state_totals_label));
    figures(st, true, false, ":4");
    report::Band& gt = l.detail("?GRANDTOTALS", kLine);
    gt.string("?GT:LABEL", {437, 0, 1200, kLine}, "Grand Totals:");
    figures(gt, true, false, ":5");
    below_headings(l, 1090);
    return l;
}

void AuditStateReport::figure_cells(std::vector<std::string>& cells, const StateFigures& f, bool rates,
                                    std::size_t upto) {
    for (std::size_t i = 0; i <= upto; ++i)
        if (i != kStEarn || rules_.detail_and_total_columns)
            cells.push_back(core::export_number(f[i], kFigureExport));
    cells.push_back(rates ? rate_export(employer_rate_) : std::string());
    cells.push_back(core::export_number(f[kStEmplr], kFigureExport));
    cells.push_back(rates ? rate_export(employee_rate_) : std::string());
    cells.push_back(core::export_number(f[kStEmple], kFigureExport));
}

void AuditStateReport::scan() {
    detail_ = rules_.detail_and_total_columns && PRLIM.PRINTINACTIVE == 1;
    if (report::Control* c = report().control("?ENDDATEPROMPT")) c->text = detail_ ? "Pay Period" : "";
    // The wait message covers the reading of the lines; it closes on every way out.
    WaitMessage wait;
    auto& st = Access_PRState();
    st.Set();
    while (st.Next() == data::Level::Benign) states_[PRS.StateID.clip()] = PRS.StateName.clip();
    const AuditSelection sel(family_, rules_, hand_over_.user_tests);
    bool first = true;
    // A paycheck's lines come together: the state and class of the line before are tried first.
    StateClassEntry* at = nullptr;
    const std::string* at_name = nullptr;
    sel.read([&](const AuditLine& l) {
        if (first) {
            wait.close();
            first = false;
        }
        if (!at || at->state_id != l.class_state || at_class_ != l.class_key) {
            const auto s = states_.find(l.class_state);
            // A state missing from the set-up is totalled under its id; lines without a state
            // under a heading that says so, not a blank one.
            const bool on_file = s != states_.end() && !s->second.empty();
            const std::string name = on_file                       ? s->second
                                     : clip(l.class_state).empty() ? std::string(kNoStateHeading)
                                     : rules_.missing_state_marked ? l.class_state + " (not on file)"
                                                                   : l.class_state;
            used_[name] = true;
            const auto it = classes_.try_emplace({name, l.class_key}).first;
            at = &it->second;
            at->state_id = l.class_state;
            at_name = &it->first.first;
            at_class_ = l.class_key;
        }
        const std::string& name = *at_name;
        StateClassEntry& e = *at;
        add_line(e.f, l);
        if (rules_.fringes_from_paycheck) {
            e.f[kStFringe] -= l.taxable_fringes;
            PaycheckShare& p = paychecks_[l.trans_id];
            p.fringes = l.paycheck_fringes;
            p.batch = l.batch;
            p.weights[{name, l.class_key}] += l.class_gross;
        }
        if (detail_) {
            const PREmpRecord& person = *l.person;
            const std::string sort =
                clip(person.LastName.view()) + clip(person.FirstName.view()) + clip(person.Middle.view());
            EmployeePeriod& p = periods_[{sort, l.paycheck_period_end, l.employee, name, l.class_key}];
            if (p.employee == 0) {
                p.employee = l.employee;
                p.period_end = l.paycheck_period_end;
                p.state_id = l.class_state;
                const std::string shown = person.PreferredName.clip().empty() ? person.FirstName.clip()
                                                                              : person.PreferredName.clip();
                p.display_name = cut(trim(shown + " " + person.LastName.clip()), 40);
            }
            add_line(p.f, l);
        }
        return true;
    });
    wait.close();
    // No line kept: nothing to print.
    if (classes_.empty()) return;
    if (rules_.fringes_from_paycheck) share_paycheck_fringes(sel);
    for (const auto& entry : used_) print_state(entry.first);
    shown_ = &grand_;
    print_bar("?SPACE");
    export_row("");
    print_bar("?GRANDTOTALS");
    std::vector<std::string> cells{"", "Grand Totals:"};
    if (rules_.detail_and_total_columns) cells.push_back("");
    figure_cells(cells, grand_, false);
    export_cells(cells);
}

// A paycheck's fringes are shared over all of its lines, the ones the definition leaves out
// included (their share is not printed): a selected state or code gets its own share, not the
// whole paycheck's.
void AuditStateReport::share_paycheck_fringes(const AuditSelection& sel) {
    for (const auto& [trans, p] : paychecks_) {
        if (p.fringes.is_zero()) continue;
        std::vector<Decimal> weights;
        Decimal kept;
        for (const auto& w : p.weights) {
            weights.push_back(w.second);
            kept += w.second;
        }
        const Decimal rest = sel.paycheck_class_gross(trans, p.batch) - kept;
        if (rest > Decimal(0)) weights.push_back(rest);
        const std::vector<Decimal> shares = share_in_proportion(p.fringes, weights);
        std::size_t i = 0;
        for (const auto& w : p.weights) classes_[w.first].f[kStFringe] += shares[i++];
    }
}

void AuditStateReport::print_state(const std::string& name) {
    state_name_ = name;
    state_ = {};
    bool printed = false;
    std::string state_id;
    for (auto& [key, e] : classes_) {
        if (key.first != name || all_zero(e.f)) continue;
        state_id = e.state_id;
        if (!printed) {
            // The rate cells show an amount per hour for a state that charges by the hour.
            const bool per_hour = family_.state_base(e.state_id) > 2;
            report().for_each_control([per_hour](report::Control& c) {
                if (c.name.rfind("?EMPLOYERRATE", 0) == 0 || c.name.rfind("?EMPLOYEERATE", 0) == 0)
                    c.picture = per_hour ? "@n$-7.3" : "@n-9.3~%~";
            });
            print_bar("?STATENAME");
            export_row("\t\t\t\t\t\t" + name);
            export_row("");
            print_bar("?SPACE");
            printed = true;
        }
        code_ = key.second;
        description_ = class_description(code_, family_.missing_class);
        if (clip(description_).empty()) description_ = std::string(family_.missing_class);
        const StateClassRate rate = family_.state_rate(e.state_id, code_);
        employer_rate_ = rate.found ? rate.employer : 0;
        employee_rate_ = rate.found ? rate.employee : 0;
        if (!rate.found && (!e.f[kStEmplr].is_zero() || !e.f[kStEmple].is_zero()))
            message("Rate not found|" + std::string(family_.rate_code_label) + ": " + code_ +
                        "|State ID: " + e.state_id,
                    "Warning", Icon::Exclamation);
        if (rules_.state_code_shown && rate.found && !clip(rate.state_code).empty())
            description_ = cut(clip(description_) + "  (" + clip(rate.state_code) + ")", 40);
        if (!detail_) {
            shown_ = &e.f;
            print_bar("?CRAFTDETAIL");
            std::vector<std::string> cells{code_, clip(description_)};
            if (rules_.detail_and_total_columns) cells.push_back("");
            figure_cells(cells, e.f, true);
            export_cells(cells);
        } else {
            print_bar("?CRAFTHEADER");
            export_row(code_ + "\t" + clip(description_));
            for (const auto& [pk, p] : periods_) {
                if (std::get<3>(pk) != name || std::get<4>(pk) != code_) continue;
                period_ = &p;
                shown_ = &p.f;
                print_bar("?EMPLOYEEDETAIL");
                std::vector<std::string> cells{"",
                                               "(" + std::to_string(p.employee) + ") " + clip(p.display_name),
                                               trim(format(p.period_end, "@d1b"))};
                figure_cells(cells, p.f, true);
                export_cells(cells);
            }
            period_ = nullptr;
            shown_ = &e.f;
            print_bar("?CRAFTTOTAL");
            std::vector<std::string> cells{"", "Total for " + clip(description_) + ":", ""};
            figure_cells(cells, e.f, false);
            export_cells(cells);
            export_row("");
        }
        for (std::size_t i = 0; i < kStFigures; ++i) {
            state_[i] += e.f[i];
            grand_[i] += e.f[i];
        }
    }
    if (!printed) return;
    shown_ = &state_;
    print_bar("?STATETOTALS");
    std::vector<std::string> cells{"", std::string(rules_.state_totals_label)};
    if (rules_.detail_and_total_columns) cells.push_back("");
    figure_cells(cells, state_, false);
    export_cells(cells);
    export_row("");
    print_bar("?SPACE");
}

}  // namespace

int run_state_audit(const AuditFamily& f, const AuditRules& r) {
    AuditStateReport report(std::string(r.procedure), f, r);
    return report.run();
}

}  // namespace qal::reports::compliance::glaudit
