// The weekly union report: for one period end date, each union's employees with their hours and
// gross wages per regular rate, the week's union dues and 401(k) deductions, union totals and, when
// more than one union printed, grand totals. Every paid paycheck of the week counts: its lines
// under a union wage table, the dues it withheld for that union, and its 401(k) once per employee.
#include <algorithm>
#include <map>
#include <set>

#include "core/AccessRights.h"
#include "core/Box12Codes.h"
#include "core/EmployeeWalk.h"
#include "core/ExportNumber.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportServer.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

namespace {

using report::Align;

constexpr std::string_view kHoursExport = "@n-10.2", kMoneyExport = "@n-19.2";
constexpr int kWeeklyLimitLines = 6;

// Last name without blanks and without a "Jr." or "Sr.", first name, middle name, then the suffix:
// "Smith Jr.", "John" sorts as "SmithJohnJr.".
std::string weekly_sort_text(const std::string& last, const std::string& first, const std::string& middle) {
    std::string name;
    for (char c : last)
        if (c != ' ') name += c;
    std::string suffix;
    for (const char* s : {"JR.", "SR."}) {
        const std::string capitals = upper(name);
        const std::size_t at = capitals.find(s);
        if (at != std::string::npos) {
            suffix = name.substr(at, 3);
            name.erase(at, 3);
            break;
        }
    }
    return name + clip(first) + clip(middle) + suffix;
}

struct EmployeeUnion {
    std::uint32_t employee = 0;
    std::uint32_t union_id = 0;
    std::string name, sort_text, ssn;
    Decimal dues, k401;
};
struct RateEntry {
    std::uint32_t employee = 0, union_id = 0;
    Decimal rate, reg_hours, ovt_hours, prem_hours, wages;
};
struct WeekTotals {
    Decimal reg, ovt, prem, gross, dues, k401;
};

}  // namespace

class PrintPRWeeklyUnionSummary final : public core::ReportRun {
  public:
    PrintPRWeeklyUnionSummary() : ReportRun("PrintPRWeeklyUnionSummary") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Weekly Union Report";
        l.font = {"Arial", 8};
        add_standard_bands(l);
        report::Band& h = *l.band("?HEADER");
        h.at.h = 1250;
        l.body.y = h.at.y + h.at.h + 50;
        l.body.h = l.band("?FOOTER")->at.y - l.body.y - 50;
        h.field("?UNIONNAME", {0, 680, 7500, 170}, "@s50", [this] { return Value(union_name_); });
        struct Column {
            const char* heading;
            const char* over;
            int x, w;
        };
        const Column heads[] = {{"Employee", "", 0, 2450},        {"Social Security", "", 2450, 850},
                                {"Pay Rate", "", 3300, 600},      {"Regular", "Hours", 3900, 600},
                                {"Overtime", "Hours", 4500, 600}, {"Premium", "Hours", 5100, 600},
                                {"Wages", "Gross", 5700, 750},    {"Dues", "Union", 6450, 550},
                                {"401(k)", "", 7000, 500}};
        int n = 0;
        for (const Column& c : heads) {
            ++n;
            h.string("?HEAD" + std::to_string(n), {c.x, 1060, c.w, 150}, c.heading)
                .aligned(c.x >= 3300 ? Align::Right : Align::Left);
            if (*c.over)
                h.string("?HEADOVER" + std::to_string(n), {c.x, 900, c.w, 150}, c.over).aligned(Align::Right);
        }
        const auto figures = [](report::Band& b, const RateEntry* const* r, bool first) {
            const auto put = [&](const char* name, int x, int w, std::string_view picture, auto value) {
                b.field(name, {x, 10, w, 150}, picture, [r, value] {
                     return Value(value(**r));
                 }).aligned(Align::Right);
            };
            (void)first;
            put("?QRATE", 3300, 600, "@n-9.2", [](const RateEntry& e) { return e.rate; });
            put("?QREGHRS", 3900, 600, "@n-9.2", [](const RateEntry& e) { return e.reg_hours; });
            put("?QOVTHRS", 4500, 600, "@n-9.2", [](const RateEntry& e) { return e.ovt_hours; });
            put("?QPREMHRS", 5100, 600, "@n-9.2", [](const RateEntry& e) { return e.prem_hours; });
            put("?QWAGES", 5700, 750, "@n-11.2", [](const RateEntry& e) { return e.wages; });
        };
        report::Band& d = l.detail("?DETAIL", 170);
        d.field("?TQEMPID", {0, 10, 400, 150}, "@n_4", [this] {
             return Value(static_cast<long long>(entry_->employee));
         }).aligned(Align::Right);
        d.field("?TQEMPNAME", {450, 10, 2000, 150}, "@s30", [this] { return Value(entry_->name); });
        d.field("?TQSS", {2450, 10, 850, 150}, "@s11", [this] { return Value(entry_->ssn); });
        figures(d, &rate_, true);
        d.field("?TQDUES", {6450, 10, 550, 150}, "@n-9.2", [this] {
             return Value(entry_->dues);
         }).aligned(Align::Right);
        d.field("?TQ401K", {7000, 10, 500, 150}, "@n-9.2", [this] {
             return Value(entry_->k401);
         }).aligned(Align::Right);
        report::Band& d2 = l.detail("?DETAIL2", 170);
        figures(d2, &rate_, false);
        const auto totals = [](report::Band& b, const char* prefix, const WeekTotals* t) {
            const auto put = [&](const char* what, int x, int w, std::string_view picture,
                                 Decimal WeekTotals::*m) {
                b.field(std::string("?") + prefix + what, {x, 40, w, 150}, picture, [t, m] {
                     return Value(t->*m);
                 }).aligned(Align::Right);
            };
            b.line(std::string("?") + prefix + "RULE", {3300, 10, 4200, 0});
            put("REGHRS", 3900, 600, "@n-9.2", &WeekTotals::reg);
            put("OVTHRS", 4500, 600, "@n-9.2", &WeekTotals::ovt);
            put("PREMHRS", 5100, 600, "@n-9.2", &WeekTotals::prem);
            put("GROSS", 5700, 750, "@n-11.2", &WeekTotals::gross);
            put("DUES", 6450, 550, "@n-9.2", &WeekTotals::dues);
            put("401K", 7000, 500, "@n-9.2", &WeekTotals::k401);
        };
        report::Band& ut = l.detail("?UNIONTOTALS", 220);
        ut.field("?UNIONTOTALTEXT", {450, 40, 2800, 150}, "@s70",
                 [this] { return Value("Totals for " + union_name_); });
        totals(ut, "TOTAL", &union_totals_);
        l.detail("?SPACE", 150);
        report::Band& g = l.detail("?GRANDTOTALS", 220);
        g.string("?GRANDTEXT", {450, 40, 2800, 150}, "Grand Totals");
        totals(g, "GRAND", &grand_totals_);
        l.page_break("?PAGEBREAK");
        return l;
    }

    std::string report_title() override { return "Weekly Union Report"; }
    std::int64_t primary_records() override { return Access_PRUnHd().Records(); }
    int exported_limit_lines() const override { return kWeeklyLimitLines; }
    std::vector<std::string> export_headings() override {
        return {
            "Employee\t\tSocial Security\tPay Rate\tReg Hours\tOvt Hours\tPrem Hours\tGross Wages\tUnion "
            "Dues\t401(k)"};
    }

    // The walk of the week runs first: the executives it leaves out are a limit line.
    void add_limits() override {
        run_values().pdf_file = core::report_pdf_file("Weekly Union Report.pdf");
        run_values().email = 0;
        see_ssn_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
        core::EmployeeSelection s = selection();
        const IdSelection unions = union_selection(union_family(UnionFamilyId::WeeklyUnionReport).fields);
        std::vector<std::string> lines = {"Payroll > Unions > Print Weekly Union Reports",
                                          "Report Title: " + PRLIM.ReportTitle.clip(),
                                          "Period End Date: " + trim(format_date(PRLIM.DATEFROM, "@d01"))};
        if (unions.how == 1)
            lines.push_back("Unions: " + std::to_string(unions.from) + " TO " + std::to_string(unions.to));
        if (unions.how == 2) {
            std::string text = "Unions:";
            for (std::uint32_t id : unions.listed)
                text += " (" + std::to_string(id) + ") " + union_description(id);
            lines.push_back(core::cut_limit_line(text));
        }
        for (const std::string& l :
             core::employee_selection_lines(s, {.sort_line = false, .range_as_ids = true}))
            lines.push_back(l);
        for (const std::string& l : core::user_defined_lines(s)) lines.push_back(l);
        const int skipped = collect(std::move(s), unions);
        if (skipped == 1)
            lines.push_back("One Executive Employee was Skipped");
        else if (skipped > 1)
            lines.push_back(std::to_string(skipped) + " Executive Employees were Skipped");
        for (std::size_t n = 0; n < lines.size() && n < static_cast<std::size_t>(kWeeklyLimitLines); ++n)
            add_limit_line(cut(lines[n], core::kLimitLineWidth));
    }

    void scan() override {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const EmployeeUnion& a, const EmployeeUnion& b) {
                             return std::tie(a.union_id, a.sort_text) < std::tie(b.union_id, b.sort_text);
                         });
        // The week's 401(k) of an employee goes under the first of his unions in print order.
        std::set<std::uint32_t> given;
        for (EmployeeUnion& e : entries_) {
            if (given.insert(e.employee).second)
                e.k401 = k401_[e.employee];
            else
                e.k401 = Decimal();
        }
        union_totals_ = grand_totals_ = {};
        int unions_printed = 0;
        bool first = true;
        std::uint32_t current = 0;
        for (const EmployeeUnion& e : entries_) {
            if (first || e.union_id != current) {
                if (!first) {
                    print_union_totals();
                    print("?PAGEBREAK");
                    restart_bars();
                }
                union_name_ = union_title(e.union_id);
                // The name row tells which union the rows below belong to.
                if (!first) {
                    export_row("");
                    export_row("");
                }
                export_row(union_name_);
                first = false;
                current = e.union_id;
                ++unions_printed;
            }
            entry_ = &e;
            union_totals_.dues += e.dues;
            union_totals_.k401 += e.k401;
            grand_totals_.dues += e.dues;
            grand_totals_.k401 += e.k401;
            bool first_rate = true;
            for (const RateEntry& r : rates_) {
                if (r.employee != e.employee || r.union_id != e.union_id) continue;
                rate_ = &r;
                for (WeekTotals* t : {&union_totals_, &grand_totals_}) {
                    t->reg += r.reg_hours;
                    t->ovt += r.ovt_hours;
                    t->prem += r.prem_hours;
                    t->gross += r.wages;
                }
                if (first_rate) {
                    print_bar("?DETAIL");
                    export_cells(std::vector<std::string>{
                        std::to_string(e.employee), e.name, e.ssn, core::export_number(r.rate, kHoursExport),
                        core::export_number(r.reg_hours, kHoursExport),
                        core::export_number(r.ovt_hours, kHoursExport),
                        core::export_number(r.prem_hours, kHoursExport),
                        core::export_number(r.wages, kMoneyExport), core::export_number(e.dues, kMoneyExport),
                        core::export_number(e.k401, kMoneyExport)});
                } else {
                    print_bar("?DETAIL2");
                    export_cells(std::vector<std::string>{"", "", "",
                                                          core::export_number(r.rate, kHoursExport),
                                                          core::export_number(r.reg_hours, kHoursExport),
                                                          core::export_number(r.ovt_hours, kHoursExport),
                                                          core::export_number(r.prem_hours, kHoursExport),
                                                          core::export_number(r.wages, kMoneyExport)});
                }
                first_rate = false;
            }
        }
        // A week without paid union lines still shows its (empty) totals.
        print_union_totals();
        if (unions_printed > 1) {
            print_bar("?SPACE");
            export_row("");
            print_bar("?GRANDTOTALS");
            export_totals("Grand Totals", grand_totals_);
        }
    }

  private:
    core::EmployeeSelection selection() const {
        core::EmployeeSelection s;
        s.mode = static_cast<core::EmployeeSelection::Mode>(
            PRLIM.SELECTEDEMPLOYEES > 2 ? 0 : PRLIM.SELECTEDEMPLOYEES);
        // The form takes the range's ends as ids, so a range is of ids whatever the order.
        s.by_id = PRLIM.PRINTORDER == "N" || s.mode == core::EmployeeSelection::Mode::Range;
        s.from_id = PRLIM.EMPLOYEEFROM;
        s.to_id = PRLIM.EMPLOYEETO;
        s.limit_id = PRLIM.LimitID;
        return s;
    }

    static std::string union_description(std::uint32_t id) {
        if (id > 0xFFFF) return {};
        Access_PRUnHd().Clear();
        PRUH.UNIONID = static_cast<std::uint16_t>(id);
        return Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign ? PRUH.Description.clip()
                                                                                : std::string();
    }
    static std::string union_title(std::uint32_t id) {
        Access_PRUnHd().Clear();
        PRUH.UNIONID = static_cast<std::uint16_t>(id);
        if (Access_PRUnHd().TryFetch(PRUH_KEYUNIONID) == data::Level::Benign) return PRUH.Description.clip();
        return "Union " + std::to_string(id) + " Not Found";
    }

    // The union of a wage table (its PRUT:UNIONID as a number); nothing when the table is gone.
    std::optional<std::uint32_t> table_union(std::uint16_t table) {
        auto it = table_unions_.find(table);
        if (it != table_unions_.end()) return it->second;
        std::optional<std::uint32_t> u;
        Access_PRUnTabl().Clear();
        PRUT.TABLEID = table;
        if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == data::Level::Benign)
            u = static_cast<std::uint32_t>(text_number(PRUT.UNIONID.view()).to_int64());
        table_unions_.emplace(table, u);
        return u;
    }

    bool fringe_exists(std::uint16_t fringe) {
        auto it = fringes_.find(fringe);
        if (it != fringes_.end()) return it->second;
        Access_PRFringe().Clear();
        PRF.FRINGEID = fringe;
        return fringes_[fringe] = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
    }

    // A 401(k) deduction: W-2 box 12 code "D"; "401" in its description only when it has no code.
    bool is_401k(std::uint16_t number) {
        auto it = deductions_.find(number);
        if (it != deductions_.end()) return it->second;
        Access_PRDed().Clear();
        PRD.DEDNUMBER = number;
        bool yes = false;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign) {
            const std::string code = PRD.BOX12CODE.clip();
            const core::Box12Code* box12 = core::FindBox12Code(code);
            yes = code.empty() ? PRD.Description.clip().find("401") != std::string::npos
                               : box12 && box12->plan_401k == core::Plan401k::Pretax;
        }
        return deductions_[number] = yes;
    }

    // The employee's dues of one paycheck for each union, paid by the employee through a fringe.
    std::map<std::uint32_t, Decimal> paycheck_dues(std::uint32_t paycheck) {
        std::map<std::uint32_t, Decimal> dues;
        auto& f = Access_PRUnTran();
        f.Clear();
        PRUNTR.TRANSID = paycheck;
        f.Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
        while (f.Next() == data::Level::Benign && PRUNTR.TRANSID == paycheck) {
            const PRUnTranRecord tx = PRUNTR;
            if (tx.PAIDBY.clip().rfind("Employee", 0) != 0 || !fringe_exists(tx.FringeID)) continue;
            if (const auto u = table_union(tx.UnionID)) dues[*u] += tx.AMOUNT;
        }
        return dues;
    }

    Decimal paycheck_401k(std::uint32_t paycheck) {
        Decimal sum;
        auto& f = Access_PRTDed();
        f.Clear();
        PRTRD.TRANSID = paycheck;
        f.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
        std::vector<std::pair<std::uint16_t, Decimal>> rows;
        while (f.Next() == data::Level::Benign && PRTRD.TRANSID == paycheck)
            rows.emplace_back(PRTRD.DEDNUMBER, PRTRD.AMOUNT);
        for (const auto& [number, amount] : rows)
            if (is_401k(number)) sum += amount;
        return sum;
    }

    EmployeeUnion& entry_of(std::uint32_t employee, std::uint32_t union_id) {
        for (EmployeeUnion& e : entries_)
            if (e.employee == employee && e.union_id == union_id) return e;
        EmployeeUnion e;
        e.employee = employee;
        e.union_id = union_id;
        e.name = cut(PRE.FullName.clip(), 40);
        e.sort_text = weekly_sort_text(PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip());
        if (see_ssn_ && PRLIM.INCLUDEOTHER < 2)
            e.ssn = core::SsnText(PRE.SSN,
                                  PRLIM.INCLUDEOTHER == 1 ? core::SsnShown::LastFour : core::SsnShown::Full,
                                  core::NoSsn::Blank, "xxx-xx-");
        entries_.push_back(std::move(e));
        return entries_.back();
    }

    RateEntry& rate_of(std::uint32_t employee, std::uint32_t union_id, const Decimal& rate) {
        for (RateEntry& r : rates_)
            if (r.employee == employee && r.union_id == union_id && r.rate == rate) return r;
        rates_.push_back(RateEntry{employee, union_id, rate, {}, {}, {}, {}});
        return rates_.back();
    }

    // Answers the executives the walk left out.
    int collect(core::EmployeeSelection s, const IdSelection& unions) {
        entries_.clear();
        rates_.clear();
        k401_.clear();
        core::EmployeeWalk walk(std::move(s));
        if (!walk.start()) return 0;
        const Day week = PRLIM.DATEFROM;
        while (walk.next()) {
            const std::uint32_t employee = PRE.EmployeeID;
            const PREmpRecord person = PRE;
            std::vector<std::uint32_t> paychecks;
            auto& t = Access_PRTrans();
            t.Clear();
            PRTR.EmployeeID = employee;
            t.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
            while (t.Next() == data::Level::Benign && PRTR.EmployeeID == employee)
                if (PRTR.PeriodEndDate == week && PRTR.Paid != 0)
                    paychecks.push_back(static_cast<std::uint32_t>(PRTR.TransID));
            Decimal k401;
            for (std::uint32_t paycheck : paychecks) {
                std::set<std::uint32_t> touched;
                auto& d = Access_PRDetail();
                d.Clear();
                PRDET.TransID = static_cast<std::int32_t>(paycheck);
                d.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
                std::vector<PRDetailRecord> lines;
                while (d.Next() == data::Level::Benign &&
                       PRDET.TransID == static_cast<std::int32_t>(paycheck))
                    if (PRDET.FRTable != 0 && PRDET.RegRate != 0) lines.push_back(PRDET);
                for (const PRDetailRecord& l : lines) {
                    const auto u = table_union(l.FRTable);
                    if (!u || !unions.takes(*u)) continue;
                    PRE = person;
                    (void)entry_of(employee, *u);
                    touched.insert(*u);
                    RateEntry& r = rate_of(employee, *u, Decimal::from_double(l.RegRate, 4).rounded(2));
                    r.reg_hours += l.RegHours;
                    r.ovt_hours += l.OvtHours;
                    r.prem_hours += l.PremiumHours;
                    r.wages += l.RegEarnings.value() + l.OvtEarnings.value() + l.PremiumEarnings.value();
                }
                // The week's 401(k) is of every paid paycheck, one without union lines too.
                k401 += paycheck_401k(paycheck);
                if (touched.empty()) continue;
                // Every paid paycheck of the week adds its dues to each union it worked under.
                const auto dues = paycheck_dues(paycheck);
                for (std::uint32_t u : touched)
                    if (auto it = dues.find(u); it != dues.end()) entry_of(employee, u).dues += it->second;
            }
            if (!k401.is_zero()) k401_[employee] = k401;
            PRE = person;
        }
        return walk.executives_skipped();
    }

    void print_union_totals() {
        print_bar("?UNIONTOTALS");
        export_totals("Totals for " + union_name_, union_totals_);
        union_totals_ = {};
    }

    void export_totals(const std::string& label, const WeekTotals& t) {
        export_cells(std::vector<std::string>{
            "", label, "", "", core::export_number(t.reg, kHoursExport),
            core::export_number(t.ovt, kHoursExport), core::export_number(t.prem, kHoursExport),
            core::export_number(t.gross, kMoneyExport), core::export_number(t.dues, kMoneyExport),
            core::export_number(t.k401, kMoneyExport)});
    }

    bool see_ssn_ = false;
    std::vector<EmployeeUnion> entries_;
    std::vector<RateEntry> rates_;
    std::map<std::uint32_t, Decimal> k401_;
    std::map<std::uint16_t, std::optional<std::uint32_t>> table_unions_;
    std::map<std::uint16_t, bool> fringes_;
    std::map<std::uint16_t, bool> deductions_;
    std::string union_name_;
    const EmployeeUnion* entry_ = nullptr;
    const RateEntry* rate_ = nullptr;
    WeekTotals union_totals_, grand_totals_;
};

Value PrintPRWeeklyUnionSummaryEntry(std::span<const Value>) {
    PrintPRWeeklyUnionSummary report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintPRWeeklyUnionSummary, Report, "", &PrintPRWeeklyUnionSummaryEntry);

}  // namespace qal::reports::compliance::unions
