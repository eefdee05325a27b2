// The state unemployment quarterly tax report: gross wages, wages subject to SDI, SUI-exempt
// deductions, wages subject to SUI, SUI wages below and in excess of the limit, optionally hours
// and payments, the unemployment block with the annual wage limit, and the ICESA-style wage file.
#include <algorithm>
#include <map>
#include <vector>

#include "core/PaycheckSelection.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/IcesaWageFile.h"
#include "reports/quarterly/QuarterEndReports.h"
#include "reports/quarterly/StateQuarterEndRun.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using K = StateColumn::Kind;

constexpr StateColumn kUnemploymentColumns[] = {
    {K::Name, "?EMQ:EMPLOYEENAME", 0, 1140, "@s50"},
    {K::Id, "?EMQ:EMPLOYEEID", 1156, 380, "@n_5"},
    {K::Ssn, "?EMQ:SSN", 1573, 640, "@p###-##-####p"},
    {K::Amount, "?EMQ:QTDHOURS", 2010, 780, "@n-15.2", &StateLine::hours, "?TOTQTDHOURS", "@n-15.2"},
    {K::Amount, "?EMQ:PAYMENTS", 2830, 500, "@n3", &StateLine::payments, nullptr, "", "@n3"},
    {K::Amount, "?EMQ:QTDSTATEGROSS", 3350, 700, "@n-15.2", &StateLine::gross, "?TOTQTDSTATEGROSS",
     "@n-15.2"},
    {K::Amount, "?EMQ:QTDSDIWAGE", 3969, 670, "@n-14.2", &StateLine::sdi_wage, "?TOTQTDSDIWAGE", "@n-14.2"},
    {K::Amount, "?EMQ:QTDNONTAXABLEDED", 4656, 670, "@n-14.2", &StateLine::nontaxable_ded,
     "?TOTQTDNONTAXABLEDED", "@n-14.2"},
    {K::Amount, "?EMQ:UNEMPWAGESNOLIMIT", 5344, 670, "@n-14.2", &StateLine::sui_subject, "?TOTQTDSUIWAGES",
     "@n-14.2"},
    {K::Amount, "?UNEMPWAGES", 6031, 720, "@n-15.2", &StateLine::below_limit, "?TOTQTDSTATEUNEMP", "@n-15.2"},
    {K::Amount, "?UNEMPEXEMPTWAGES", 6771, 720, "@n-15.2", &StateLine::excess, "?TOTUNEMPEXEMPTWAGES",
     "@n-15.2"},
};

constexpr StateHeading kUnemploymentHeadings[] = {
    {"?HEADEMPLOYEE", 1156, 820, 500, "Employee"},
    {"?HEADNAME", 0, 930, 500, "Name"},
    {"?HEADID", 1156, 930, 380, "ID"},
    {"?HEADSSN", 1573, 930, 640, "Social Security"},
    {"?HEADHOURS", 2010, 930, 780, "Hours", true},
    {"?HEADPAYMENTS", 2830, 930, 500, "Payments", true},
    {"?HEADGROSS", 3350, 930, 700, "Gross Wages", true},
    {"?HEADSDI1", 3969, 820, 670, "Wages Subject", true},
    {"?HEADSDI2", 3969, 930, 670, "to SDI", true},
    {"?HEADEXEMPT1", 4656, 820, 670, "SUI Exempt", true},
    {"?HEADEXEMPT2", 4656, 930, 670, "Deductions", true},
    {"?HEADSUI1", 5344, 820, 670, "Wages Subject", true},
    {"?HEADSUI2", 5344, 930, 670, "to SUI", true},
    {"?HEADBELOW1", 6031, 820, 720, "SUI Wages", true},
    {"?HEADBELOW2", 6031, 930, 720, "Below SUI Limit", true},
    {"?HEADEXCESS1", 6771, 820, 720, "Wages In Excess", true},
    {"?HEADEXCESS2", 6771, 930, 720, "of SUI Limit", true},
};

class PrintStateEndofQuarter3 final : public StateQuarterEndRun {
  public:
    PrintStateEndofQuarter3() : StateQuarterEndRun("PrintStateEndofQuarter3", "3") {}

  protected:
    report::ReportLayout layout() override { return state_layout("P165$REPORT"); }
    std::span<const StateColumn> columns() const override { return kUnemploymentColumns; }
    std::span<const StateHeading> headings() const override { return kUnemploymentHeadings; }
    LineFigure unemployment_figure() const override { return &StateLine::below_limit; }
    bool fiscal_skips_voided() const override { return true; }
    bool fiscal_year_from_checks_only() const override { return true; }

    bool hours_shown() const { return PRLIM.INCLUDEADDRESS == 1; }
    bool payments_shown() const { return PRLIM.INCLUDEEQUIPMENT == 1; }
    bool column_shown(const StateColumn& c) const override {
        if (c.figure == &StateLine::hours) return hours_shown();
        if (c.figure == &StateLine::payments) return payments_shown();
        return true;
    }

    void add_own_limit_lines(LimitSlot slot) override {
        StateQuarterEndRun::add_own_limit_lines(slot);
        if (slot == LimitSlot::AfterExecutive && PRLIM.BURDEN == 1)
            add_limit_line("401k Included in Gross Wages");
    }

    void produce_report() override {
        for (const char* h : {"?HEADHOURS", "?HEADPAYMENTS"})
            if (report::Control* c = report().layout().control(h))
                c->hide = std::string_view(h) == "?HEADHOURS" ? !hours_shown() : !payments_shown();
        find_quarter_periods();
        StateQuarterEndRun::produce_report();
    }

    // The quarter's fiscal periods and their dates (kinds 1 to 4); a quarter the ledger has no
    // periods for counts its checks by its calendar dates.
    void find_quarter_periods() {
        window_ = period_window();
        last_period_ = 0xFFFF;
        if (kind() == kFiscalRange || period().fiscal_run) {
            last_period_ = PRLIM.FPTO;
            return;
        }
        if (kind() == kMonthToDate) {
            last_period_ = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
            return;
        }
        std::uint16_t from = 0, to = 0;
        Day start = 0, end = 0;
        auto& fp = Access_GLFISCAL();
        fp.Clear();
        fp.Set(GLF_KEYFISCALPERIODUP);
        while (fp.Next() == Level::Benign) {
            if (year_of(GLF.StartDate) != PRLIM.W2YEAR || GLF.Quarter != kind()) continue;
            if (from == 0 || GLF.FiscalPeriod < from) {
                from = GLF.FiscalPeriod;
                start = GLF.StartDate;
            }
            if (GLF.FiscalPeriod >= to) {
                to = GLF.FiscalPeriod;
                end = GLF.EndDate;
            }
        }
        if (from != 0) {
            PRLIM.FPFROM = from;
            PRLIM.FPTO = to;
            last_period_ = to;
            window_ = {start, end};
        }
    }

    void format_figures(StateLine& e, const PRPriorSRecord& p) override {
        const int q = period().quarter;
        // Kinds 1 to 4: the quarter's gross as the prior figures hold it, nothing taken off; a
        // fiscal-period range keeps what its checks gave.
        if (kind() == kMonthToDate) {
            e.gross = e.state_gross;
            e.unemp = e.sdi_wage = Decimal();
            const DecimalField<15, 2>* gross[4] = {&p.Q1StateGrossUser, &p.Q2StateGrossUser,
                                                   &p.Q3StateGrossUser, &p.Q4StateGrossUser};
            e.ytd_gross = Decimal();
            for (int i = 1; i <= std::min(current_quarter(), 4); ++i) e.ytd_gross += *gross[i - 1];
        } else if (!period().fiscal_run) {
            e.gross = e.state_gross;
            e.withholding = Decimal();
            e.ytd_gross = Decimal();
        }
        if (period().fiscal_run || hours_shown() || payments_shown()) count_payments(e);
        e.nontaxable_ded = Decimal();
        if (kind() != kMonthToDate) e.nontaxable_ded = sui_exempt_deductions(e.employee, q);
        e.sui_subject = e.gross.is_zero() ? e.unemp : e.gross - e.nontaxable_ded;
    }

    void count_payments(StateLine& e) const {
        int payments = 0;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.EmployeeID = e.employee;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == e.employee) {
            if (PRTR.Paid == 0 || core::is_voided(PRTR)) continue;
            if (PRTR.CheckDate < window_.first || PRTR.CheckDate > window_.second) continue;
            ++payments;
            if (PRTR.FPPaid <= last_period_)
                e.hours += Decimal(PRTR.RegHours) + PRTR.OvtHours + PRTR.PremiumHours;
        }
        // One byte in the layout: more than 255 paychecks show as 255.
        e.payments = Decimal(std::min(payments, 255));
    }

    static Decimal sui_exempt_deductions(std::uint32_t employee, int q) {
        Decimal sum;
        std::vector<std::uint16_t> numbers;
        auto& ed = Access_PREmpD();
        ed.Clear();
        PRED.EmployeeID = employee;
        ed.Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
        while (ed.Next() == Level::Benign && PRED.EmployeeID == employee) numbers.push_back(PRED.DedNumber);
        for (std::uint16_t n : numbers) {
            Access_PRDed().Clear();
            PRD.DEDNUMBER = n;
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;
            if (PRD.ACCRUAL != 0 || PRD.EXEMPTSTATEUNEMP != 1) continue;
            Access_PRPriorD().Clear();
            PRPD.EmployeeID = employee;
            PRPD.DedNumber = n;
            PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(PRLIM.W2YEAR);
            if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) continue;
            const DecimalField<15, 2>* quarter[4] = {&PRPD.QUARTER1USER, &PRPD.QUARTER2USER,
                                                     &PRPD.QUARTER3USER, &PRPD.QUARTER4USER};
            if (q >= 1 && q <= 4) sum += *quarter[q - 1];
        }
        return sum;
    }

    void before_line(StateLine& e) override {
        e.below_limit = std::min(e.unemp, e.sui_subject);
        e.excess = e.gross - e.below_limit;
        if (e.excess.sign() < 0) e.excess = Decimal();
    }

    void add_unemployment_band(report::ReportLayout& l) override {
        report::Band& u = l.detail("?UNEMPLOYMENT", 520);
        const auto right = report::Align::Right;
        u.string("?LIMITPROMPT", {2600, 20, 1000, 140}, "Annual Wage Limit").aligned(right);
        u.string("?WAGESPROMPT", {3700, 20, 900, 140}, "Wages").aligned(right);
        u.string("?RATEPROMPT", {4700, 20, 700, 140}, "Rate").aligned(right);
        u.string("?OWEDPROMPT", {5500, 20, 1000, 140}, "Amount Owed").aligned(right);
        u.string("?UNEMPPROMPT", {1000, 180, 1500, 140}, "State Unemployment:");
        u.field("?STQ:UNEMPWAGELIMIT", {2600, 180, 1000, 140}, "@n-14.2", [this] {
             return Value(current_state().limit);
         }).aligned(right);
        u.field("?TOTQTDSTATEUNEMP2", {3700, 180, 900, 140}, "@n-14.2", [this] {
             return Value(unemployment_total());
         }).aligned(right);
        u.field("?LEUNEMPEMPLRRATE", {4700, 180, 700, 140}, "@n-9.3~%~", [this] {
             return Value(current_state().rate);
         }).aligned(right);
        u.field("?AMTOWED", {5500, 180, 1000, 140}, "@n-14.2", [this] {
             return Value(amount_owed());
         }).aligned(right);
        u.field("?ERRMSG", {0, 340, 7000, 140}, "@s90", [this] { return Value(message_field()); });
    }

    std::string state_title(const StateEntry& s) const override {
        if (kind() == kMonthToDate)
            return "State (" + s.name + ") Unemployment Tax Report for Current Month to Date";
        if (period().fiscal_run || kind() == kFiscalRange)
            return "State (" + s.name + ") Unemployment Tax Report";
        return "State (" + s.name + ") Unemployment Tax Report  -  " + period_title();
    }

    std::vector<std::string> heading_rows(const StateEntry&) const override {
        const std::string hours = hours_shown() ? "\t" : "", payments = payments_shown() ? "\t" : "";
        return {"Employee\t\t\t\t" + hours + payments +
                    "Wages Subject\tSUI Exempt\tWages Subject\tSUI Wages\tWages In Exess",
                "Name\tID\tSSN\t" + std::string(hours_shown() ? "Hours\t" : "") +
                    (payments_shown() ? "Payments\t" : "") +
                    "Gross Wages\tto SDI\tDeductions\tto SUI\tBelow SUI Limit\tof SUI Limit"};
    }

    // The ICESA-style file of the definition's state for the quarter the run reported.
    void file_step() override {
        if (!reread_definition() || PRLIM.PRIORYEAR != 1) return;
        const std::string state = PRLIM.StateID.clip();
        // The excess the report printed for each of the state's employees; 0 for one it did not
        // print (the first printed line of an employee counts).
        std::map<std::uint32_t, Decimal> excess;
        for (const PrintedLine& p : printed())
            if (p.state == state) excess.emplace(p.employee, p.excess);
        std::vector<std::size_t> rows;
        for (std::size_t place = 0; place < line_keys().size(); ++place)
            if (line_keys()[place].state == state) rows.push_back(place);
        sort_lines(rows, line_keys());
        std::vector<IcesaEntry> entries;
        entries.reserve(rows.size());
        for (const std::size_t place : rows) {
            const std::uint32_t employee = line_keys()[place].employee;
            const auto found = excess.find(employee);
            entries.push_back({employee, found == excess.end() ? Decimal() : found->second});
        }
        (void)write_icesa_file(state, reported_year(), reported_quarter(), PRLIM.AccountFrom.str(), entries);
    }

    std::pair<Day, Day> window_;
    std::uint16_t last_period_ = 0xFFFF;
};

}  // namespace

Value PrintStateEndofQuarter3Entry(std::span<const Value> args) {
    return run_quarter_end_report<PrintStateEndofQuarter3>(args);
}

}  // namespace qal::reports::quarterly
