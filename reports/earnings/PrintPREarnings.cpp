// The earnings detail report: the paychecks of the employees an earnings definition selects,
// employee by employee, with the definition's choices as limit lines; in view mode it fills the
// earnings listing and opens it instead of the previewer and the export.
#include <algorithm>
#include <vector>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kLine = 160;
constexpr Day kOpenDateDays = 1000;

Decimal cents(double v) {
    return Decimal::from_double(v, 2);
}

std::string number_cell(const Decimal& v) {
    return trim(format(v, "@n-19.2"));
}
std::string date_cell(Day d) {
    return trim(format_date(d, "@d1b"));
}
std::string ssn_picture(std::int32_t ssn) {
    return trim(format_integer(ssn, "@p###-##-####p"));
}

// The figures of one paycheck as the report shows them, after any state rebuild.
struct CheckFigures {
    Decimal new_gross, taxable_gross, other_earnings;
    std::string paid_unpaid;
};

// Running totals of an employee and of the report.
struct EarningsTotals {
    Decimal reg_hours, ovt_hours, prem_hours, reg_earn, ovt_earn, prem_earn, fed, state, ss, tier2, mc, local,
        sdi, gross, taxable_gross, net, nontax, other_earnings;
    int paychecks = 0;
    void add(const CheckFigures& c) {
        reg_hours += PRTR.RegHours;
        ovt_hours += PRTR.OvtHours;
        prem_hours += PRTR.PremiumHours;
        reg_earn += PRTR.RegEarnings;
        ovt_earn += PRTR.OvtEarnings;
        prem_earn += PRTR.PremiumEarnings;
        fed += PRTR.Federal;
        state += PRTR.State;
        ss += PRTR.SSWithheld;
        tier2 += PRTR.T2WITHHELD;
        mc += PRTR.MCWithheld;
        local += PRTR.Local;
        sdi += PRTR.SDIWithheld;
        gross += c.new_gross;
        taxable_gross += c.taxable_gross;
        net += PRTR.NetPay;
        nontax += PRTR.NonTaxPay;
        other_earnings += c.other_earnings;
        ++paychecks;
    }
};

// The nine columns of the W-2 Summary: paycheck value, employee total, report total.
struct W2Figures {
    Decimal reg_hours, ovt_hours, gross, federal, state, local, ss, mc, net;
    static W2Figures of_paycheck() {
        return {PRTR.RegHours,   PRTR.OvtHours.value() + PRTR.PremiumHours.value(),
                PRTR.FedWages,   PRTR.Federal,
                PRTR.State,      PRTR.Local,
                PRTR.SSWithheld, PRTR.MCWithheld,
                PRTR.NetPay};
    }
    void add(const W2Figures& o) {
        reg_hours += o.reg_hours;
        ovt_hours += o.ovt_hours;
        gross += o.gross;
        federal += o.federal;
        state += o.state;
        local += o.local;
        ss += o.ss;
        mc += o.mc;
        net += o.net;
    }
    std::vector<Decimal> values() const {
        return {reg_hours, ovt_hours, gross, federal, state, local, ss, mc, net};
    }
};

// Hours of one employee in one pay period, for the full-time and part-time counts.
struct PeriodHours {
    Day period_end = 0;
    std::uint32_t employee = 0;
    Decimal hours;
};

constexpr int kFullTimeHours = 30;

}  // namespace

class PrintPREarnings final : public core::ReportRun {
  public:
    PrintPREarnings() : ReportRun("PrintPREarnings"), view_mode_(EarningsModule().ShowEarningsList != 0) {}

  protected:
    report::ReportLayout layout() override;
    void open_files() override {
        for (auto* f : files()) f->Open();
    }
    void close_files() override {
        for (auto* f : files()) f->Close();
    }
    std::string report_title() override { return earnings_title(earnings_format()); }
    std::vector<std::string> export_headings() override;
    void add_limits() override;
    void scan() override;
    std::int64_t primary_records() override { return Access_PRTrans().Records(); }
    // The family hands its definition over in DECIMALVARIABLE.
    core::IdHandover definition_handover() const override { return kEarningsFamily.handover; }
    // In view mode the earnings listing takes the place of the pages.
    bool shows_pages() const override { return !view_mode_; }

  private:
    static std::initializer_list<data::RelationManager*> files() {
        static const std::initializer_list<data::RelationManager*> all = {
            &Relate_GLFISCAL(), &Relate_PRDetail(), &Relate_PRState(),
            &Relate_UserDef(),  &Relate_PREmp(),    &Relate_PRTrans()};
        return all;
    }
    void set_labels();
    bool paycheck_selected() const;
    void print_employee();
    void print_paycheck();
    void print_w2_paycheck();
    void end_employee();
    void end_report();
    void count_hours();
    void print_employee_counts();
    void print_employee_header();
    void add_total_bands(report::ReportLayout& l, report::Band& header);
    void export_totals(const char* label, const EarningsTotals& t, const std::string& second);
    void rebuild_for_states();
    bool line_in_states() const;
    void add_list_row();
    void export_employee_header();
    void export_detail();
    void export_bare();
    void export_time_off();

    PRLimitsRecord def_;
    char format_ = 'D';
    bool view_mode_ = false;
    bool show_ssn_ = false;
    bool railroad_ = false;
    bool header_printed_ = false;
    std::uint32_t last_employee_ = 0;
    bool have_last_employee_ = false;
    std::string address_;
    CheckFigures check_;
    EarningsTotals employee_totals_, grand_totals_;
    const EarningsTotals* totals_ = nullptr;  // what a totals band shows
    W2Figures w2_check_, w2_employee_, w2_grand_;
    const W2Figures* w2_shown_ = nullptr;
    std::vector<PeriodHours> period_hours_;  // this run's own
    struct PeriodCount {
        Day period_end;
        int full_time, part_time;
    };
    const PeriodCount* count_ = nullptr;
    std::uint32_t list_rows_ = 0;
};

// ----- layout -----

report::ReportLayout PrintPREarnings::layout() {
    report::ReportLayout l;
    l.font.size = 8;
    add_standard_bands(l);
    report::Band& header = *l.band("?HEADER");
    struct Heading {
        const char* name;
        Mils x, w;
        const char* text;
        Align align;
    };
    static constexpr Heading kHeadings[] = {
        {"?HEAD:CHECK", 0, 1100, "Check Info", Align::Left},
        {"?HEAD:PERIOD", 1100, 550, "Period End", Align::Left},
        {"?HEAD:HOURS", 1650, 500, "Hours", Align::Right},
        {"?HEAD:HOURLY", 2150, 600, "Hourly", Align::Right},
        {"?HEAD:OTHER", 2750, 600, "Other", Align::Right},
        {"?HEAD:NONTAX", 3350, 550, "Non Tax", Align::Right},
        {"?HEAD:GROSS", 3900, 600, "Gross Pay", Align::Right},
        {"?HEAD:TAXABLE", 4500, 600, "Gross", Align::Right},
        {"?HEAD:WITHHOLDINGS", 5100, 1750, "Withholdings", Align::Center},
        {"?HEAD:NET", 6850, 650, "Net Pay", Align::Right},
    };
    for (const auto& h : kHeadings) header.string(h.name, {h.x, 800, h.w, kLine}, h.text).aligned(h.align);
    header.string("?HEAD:TAXABLE2", {4500, 800 - kLine, 600, kLine}, "Taxable").aligned(Align::Right);
    header.string("?HEAD:EARNINGS", {2150, 800 - kLine, 1750, kLine}, "Earnings").aligned(Align::Center);
    header.line("?HEAD:RULE", {0, 980, 7500, 0});
    l.page_break("?PAGEBREAK");

    report::Band& hdr = l.detail("?PRTR:EMPLOYEEID:HDR", 220);
    hdr.field("?PRTR:EMPLOYEEID", {0, 40, 450, kLine}, "@n_5",
              [] { return Value(static_cast<long long>(PRE.EmployeeID)); })
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    hdr.field("?PRE:FULLNAME", {500, 40, 2500, kLine}, "@s30", [] { return Value(PRE.FullName.clip()); })
        .with_font({"Arial", 8, report::kBlack, report::FONT_BOLD});
    hdr.field("?PRE:SSN", {3100, 40, 1000, kLine}, "@p###-##-####p",
              [] { return Value(static_cast<long long>(PRE.SSN)); });

    report::Band& addr = l.detail("?ADDRESS", 180);
    addr.string("?PHONEPROMPT", {150, 0, 450, kLine}, "Phone:");
    addr.field("?PRE:PHONE", {600, 0, 1200, kLine}, "@s14", [] { return Value(PRE.Phone.clip()); });
    addr.field("?INCLADDRESS", {1850, 0, 5600, kLine}, "@s100", [this] { return Value(address_); });

    const auto amount = [](report::Band& b, const char* name, Mils x, Mils y, Mils w, const char* picture,
                           std::function<Value()> v) {
        b.field(name, {x, y, w, kLine}, picture, std::move(v)).aligned(Align::Right);
    };
    report::Band& d = l.detail("?DETAILBAND", 4 * kLine + 60);
    d.line("?DETAILRULE", {0, 20, 7500, 0});
    d.field("?PAIDUNPAID", {0, 40, 1100, kLine}, "@s25", [this] { return Value(check_.paid_unpaid); });
    d.field("?PRTR:PERIODENDDATE", {1100, 40, 550, kLine}, "@d1",
            [] { return Value(static_cast<long long>(PRTR.PeriodEndDate)); });
    amount(d, "?PRTR:REGHOURS", 1650, 40, 500, "@n-10.2", [] { return Value(PRTR.RegHours.value()); });
    amount(d, "?PRTR:REGEARNINGS", 2150, 40, 600, "@n-11.2", [] { return Value(PRTR.RegEarnings.value()); });
    amount(d, "?OTHEREARNINGS", 2750, 40, 600, "@n-15.2", [this] { return Value(check_.other_earnings); });
    amount(d, "?PRTR:NONTAXPAY", 3350, 40, 550, "@n-11.2", [] { return Value(PRTR.NonTaxPay.value()); });
    amount(d, "?NEWGROSS", 3900, 40, 600, "@n-15.2", [this] { return Value(check_.new_gross); });
    amount(d, "?TAXABLEGROSS", 4500, 40, 600, "@n-15.2", [this] { return Value(check_.taxable_gross); });
    struct Tax {
        const char* prompt_name;
        const char* prompt;
        const char* name;
        int line;
        Decimal (*value)();
        const char* picture;
    };
    static const Tax kTaxes[] = {
        {"?FEDPROMPT", "Federal:", "?PRTR:FEDERAL", 0, [] { return PRTR.Federal.value(); }, "@n-10.2"},
        {"?SOCSECPROMPT", "Social Sec:", "?PRTR:SSWITHHELD", 0, [] { return PRTR.SSWithheld.value(); },
         "@n-10.2"},
        {"?STATEPROMPT", "State:", "?PRTR:STATE", 1, [] { return PRTR.State.value(); }, "@n-10.2"},
        {"?MEDICAREPROMPT", "Medicare:", "?PRTR:MCWITHHELD", 1, [] { return PRTR.MCWithheld.value(); },
         "@n-10.2"},
        {"?LOCALPROMPT", "Local:", "?PRTR:LOCAL", 2, [] { return PRTR.Local.value(); }, "@n-10.2"},
        {"?SDIPROMPT", "SDI:", "?PRTR:SDIWITHHELD", 2, [] { return PRTR.SDIWithheld.value(); }, "@n-10.2"},
        {"?T2PROMPT", "Tier II Tax:", "?PRTR:T2WITHHELD", 3, [] { return PRTR.T2WITHHELD.value(); },
         "@n-10.2b"},
    };
    int column = 0;
    int last_line = -1;
    for (const auto& t : kTaxes) {
        column = t.line == last_line ? column + 1 : 0;
        last_line = t.line;
        const Mils x = 5100 + column * 875;
        const Mils y = 40 + t.line * kLine;
        d.string(t.prompt_name, {x + 10, y, 440, kLine}, t.prompt);
        amount(d, t.name, x + 450, y, 425, t.picture, [v = t.value] { return Value(v()); });
    }
    amount(d, "?PRTR:NETPAY", 6850, 40, 650, "@n-15.2", [] { return Value(PRTR.NetPay.value()); });
    d.field("?PRTR:CHECKDATE", {1100, 40 + kLine, 650, kLine}, "@d1b",
            [] { return Value(static_cast<long long>(PRTR.CheckDate)); });
    amount(d, "?PRTR:OVTHOURS", 1650, 40 + kLine, 500, "@n-10.2",
           [] { return Value(PRTR.OvtHours.value()); });
    amount(d, "?PRTR:OVTEARNINGS", 2150, 40 + kLine, 600, "@n-11.2",
           [] { return Value(PRTR.OvtEarnings.value()); });
    amount(d, "?PRTR:PREMIUMHOURS", 1650, 40 + 2 * kLine, 500, "@n-10.2b",
           [] { return Value(PRTR.PremiumHours.value()); });
    amount(d, "?PRTR:PREMIUMEARNINGS", 2150, 40 + 2 * kLine, 600, "@n-11.2b",
           [] { return Value(PRTR.PremiumEarnings.value()); });

    report::Band& bare = l.detail("?BAREEMPHEADER", kLine + 60);
    bare.line("?BARERULE", {0, 20, 7500, 0});
    bare.field("?BARE:PAIDUNPAID", {0, 40, 1300, kLine}, "@s25",
               [this] { return Value(check_.paid_unpaid); });
    bare.field("?BARE:PERIODEND", {1300, 40, 650, kLine}, "@d1",
               [] { return Value(static_cast<long long>(PRTR.PeriodEndDate)); });
    bare.field("?BARE:CHECKDATE", {1950, 40, 650, kLine}, "@d1b",
               [] { return Value(static_cast<long long>(PRTR.CheckDate)); });
    bare.string("?BARE:GROSSPROMPT", {2700, 40, 400, kLine}, "Gross:");
    amount(bare, "?BARE:GROSS", 3100, 40, 800, "@n-15.2", [this] { return Value(check_.new_gross); });
    bare.string("?BARE:NETPROMPT", {4000, 40, 400, kLine}, "Net:");
    amount(bare, "?BARE:NET", 4400, 40, 800, "@n-15.2", [] { return Value(PRTR.NetPay.value()); });

    report::Band& t = l.detail("?TIMEOFF", 5 * kLine + 40);
    t.string("?TIMEOFFTITLE", {1300, 0, 3000, kLine}, "Time Off Accrued / Taken").aligned(Align::Center);
    t.line("?TIMEOFFRULE", {1300, kLine, 3000, 0});
    const std::function<Value()> titles[] = {[] { return Value(SYS.VacationTitle.clip()); },
                                             [] { return Value(SYS.SickTitle.clip()); },
                                             [] { return Value(SYS.PensionTitle.clip()); }};
    for (int i = 0; i < 3; ++i)
        t.field("?TIMEOFFCOL" + std::to_string(i + 1), {2400 + i * 700, kLine + 20, 700, kLine}, "@s20",
                titles[i])
            .aligned(Align::Right);
    struct TimeOffRow {
        const char* prompt;
        Decimal (*values[3])();
    };
    static const TimeOffRow kTimeOff[] = {
        {"Hours Accrued:",
         {[] { return PRTR.VacationAccrued.value(); }, [] { return PRTR.SickAccrued.value(); },
          [] { return PRTR.PensionAccrued.value(); }}},
        {"Hours Taken:",
         {[] { return PRTR.VacationHours.value(); }, [] { return PRTR.SickHours.value(); },
          [] { return PRTR.PensionHours.value(); }}},
        {"Amount Paid:",
         {[] { return PRTR.VacationPay.value(); }, [] { return PRTR.SickPay.value(); },
          [] { return PRTR.PensionPay.value(); }}},
    };
    for (int r = 0; r < 3; ++r) {
        const Mils y = (r + 2) * kLine + 20;
        t.string("?TIMEOFFPROMPT" + std::to_string(r + 1), {1300, y, 1000, kLine}, kTimeOff[r].prompt);
        for (int c = 0; c < 3; ++c)
            amount(t, ("?TIMEOFF" + std::to_string(r + 1) + "_" + std::to_string(c + 1)).c_str(),
                   2400 + c * 700, y, 700, "@n-10.2b", [v = kTimeOff[r].values[c]] { return Value(v()); });
    }
    add_total_bands(l, header);
    return l;
}

void PrintPREarnings::add_total_bands(report::ReportLayout& l, report::Band& header) {
    const auto amount = [](report::Band& b, const std::string& name, Mils x, Mils y, Mils w,
                           const char* picture, std::function<Value()> v) {
        b.field(name, {x, y, w, kLine}, picture, std::move(v)).aligned(Align::Right);
    };
    // Totals of an employee and of the report share one layout.
    const auto totals_band = [&](const std::string& name, const char* title, bool named) {
        report::Band& b = l.detail(name, 5 * kLine + 80);
        b.string(name + ":TITLE", {0, 20, 900, kLine}, title);
        if (named)
            b.field(name + ":NAME", {700, 20, 3000, kLine}, "@s60",
                    [] { return Value(PRE.FullName.clip()); });
        b.line(name + ":RULE", {0, 20 + kLine, 7500, 0});
        struct Cell {
            const char* suffix;
            Mils x, w;
            int line;
            Decimal EarningsTotals::*value;
            const char* picture;
        };
        static constexpr Cell kCells[] = {
            {"REGHOURS", 1650, 500, 0, &EarningsTotals::reg_hours, "@n-15.2"},
            {"REGEARN", 2150, 600, 0, &EarningsTotals::reg_earn, "@n-15.2"},
            {"OTHER", 2750, 600, 0, &EarningsTotals::other_earnings, "@n-15.2"},
            {"NONTAX", 3350, 550, 0, &EarningsTotals::nontax, "@n-15.2"},
            {"GROSS", 3900, 600, 0, &EarningsTotals::gross, "@n-15.2"},
            {"TAXABLE", 4500, 600, 0, &EarningsTotals::taxable_gross, "@n-15.2"},
            {"NET", 6850, 650, 0, &EarningsTotals::net, "@n-15.2"},
            {"OVRHOURS", 1650, 500, 1, &EarningsTotals::ovt_hours, "@n-15.2"},
            {"OVREARN", 2150, 600, 1, &EarningsTotals::ovt_earn, "@n-15.2"},
            {"PREMHOURS", 1650, 500, 2, &EarningsTotals::prem_hours, "@n-15.2b"},
            {"PREMEARN", 2150, 600, 2, &EarningsTotals::prem_earn, "@n-15.2b"},
        };
        for (const Cell& c : kCells)
            amount(b, name + ":" + c.suffix, c.x, 40 + (c.line + 1) * kLine, c.w, c.picture,
                   [this, v = c.value] { return Value(totals_ ? totals_->*v : Decimal(0)); });
        struct TaxCell {
            const char* prompt;
            int line, column;
            Decimal EarningsTotals::*value;
            const char* picture;
        };
        static constexpr TaxCell kTaxCells[] = {
            {"Federal:", 0, 0, &EarningsTotals::fed, "@n-15.2"},
            {"Social Sec:", 0, 1, &EarningsTotals::ss, "@n-15.2"},
            {"State:", 1, 0, &EarningsTotals::state, "@n-15.2"},
            {"Medicare:", 1, 1, &EarningsTotals::mc, "@n-15.2"},
            {"Local:", 2, 0, &EarningsTotals::local, "@n-15.2"},
            {"SDI:", 2, 1, &EarningsTotals::sdi, "@n-15.2"},
            {"Tier II Tax:", 3, 0, &EarningsTotals::tier2, "@n-15.2b"},
        };
        int n = 0;
        for (const TaxCell& c : kTaxCells) {
            const Mils x = 5100 + c.column * 875;
            const Mils y = 40 + (c.line + 1) * kLine;
            ++n;
            b.string(name + ":PROMPT" + std::to_string(n), {x + 10, y, 440, kLine}, c.prompt);
            amount(b, name + ":TAX" + std::to_string(n), x + 450, y, 425, c.picture,
                   [this, v = c.value] { return Value(totals_ ? totals_->*v : Decimal(0)); });
        }
    };
    totals_band("?PRTR:EMPLOYEEID:FTR", "Totals for ", true);
    totals_band("?GRANDTOTAL", "Grand Totals", false);
    l.detail("?THICKLINE", 60).line("?THICKRULE", {0, 20, 7500, 0}, 30);

    const auto bare_totals = [&](const std::string& name, bool named) {
        report::Band& b = l.detail(name, kLine + 60);
        if (named)
            b.field(name + ":NAME", {0, 20, 2700, kLine}, "@s60",
                    [] { return Value("Totals for " + PRE.FullName.clip()); });
        else
            b.string(name + ":NAME", {0, 20, 2700, kLine}, "Grand Totals");
        b.string(name + ":GROSSPROMPT", {2700, 20, 400, kLine}, "Gross:");
        amount(b, name + ":GROSS", 3100, 20, 800, "@n-15.2",
               [this] { return Value(totals_ ? totals_->gross : Decimal(0)); });
        b.string(name + ":NETPROMPT", {4000, 20, 400, kLine}, "Net:");
        amount(b, name + ":NET", 4400, 20, 800, "@n-15.2",
               [this] { return Value(totals_ ? totals_->net : Decimal(0)); });
        b.line(name + ":RULE", {0, 20 + kLine, 7500, 0});
    };
    bare_totals("?BAREEMPTOTALS", true);
    bare_totals("?BAREGRANDTOTAL", false);

    // The W-2 Summary: its columns under headings of its own.
    static constexpr Mils kW2Columns[] = {2300, 2850, 3400, 4000, 4550, 5100, 5650, 6200, 6800};
    static constexpr const char* kW2Headings[] = {"Reg Hrs", "Ovt Hours",  "Gross Pay", "Federal", "State",
                                                  "Local",   "Social Sec", "Medicare",  "Net Pay"};
    header.string("?W2HEAD:EMPLOYEE", {0, 800, 1200, kLine}, "Employee").hide = true;
    header.string("?W2HEAD:CHECK", {1200, 800, 500, kLine}, "Check #").hide = true;
    header.string("?W2HEAD:PERIOD", {1700, 800, 600, kLine}, "Period End").hide = true;
    for (int i = 0; i < 9; ++i)
        header.string("?W2HEAD:" + std::to_string(i + 1), {kW2Columns[i], 800, 550, kLine}, kW2Headings[i])
            .aligned(Align::Right)
            .hide = true;
    const auto w2_values = [&](report::Band& b, const std::string& name, Mils y) {
        for (int i = 0; i < 9; ++i)
            amount(b, name + ":" + std::to_string(i + 1), kW2Columns[i], y, 550, "@n-21.2b", [this, i] {
                return Value(w2_shown_ ? w2_shown_->values()[static_cast<std::size_t>(i)] : Decimal(0));
            });
    };
    report::Band& w2 = l.detail("?W2SUMMARYDETAIL", kLine + 20);
    w2.field("?W2:EMPLOYEEID", {0, 10, 350, kLine}, "@n_7",
             [] { return Value(static_cast<long long>(PRTR.EmployeeID)); });
    w2.field("?W2:NAME", {380, 10, 820, kLine}, "@s60", [] { return Value(PRE.FullName.clip()); });
    w2.field("?W2:CHECKNO", {1200, 10, 500, kLine}, "@s15", [] { return Value(PRTR.CheckNo.clip()); });
    w2.field("?W2:PERIODEND", {1700, 10, 600, kLine}, "@d1",
             [] { return Value(static_cast<long long>(PRTR.PeriodEndDate)); });
    w2_values(w2, "?W2:VALUE", 10);
    const std::pair<const char*, const char*> kW2Totals[] = {{"?W2SUMMARYTOTAL", "Employee Total"},
                                                             {"?W2SUMMARYGRANDTOTAL", "Report Total"}};
    for (const auto& [band, label] : kW2Totals) {
        report::Band& b = l.detail(band, kLine + 60);
        b.string(std::string(band) + ":LABEL", {1200, 10, 1000, kLine}, label);
        w2_values(b, std::string(band) + ":VALUE", 10);
        b.line(std::string(band) + ":RULE", {0, 20 + kLine, 7500, 0});
    }

    // The full-time and part-time employees of each pay period.
    l.detail("?SPACE", kLine).string("?SPACETEXT", {0, 0, 100, kLine}, "");
    report::Band& ch = l.detail("?EMPLOYEECOUNTHEADER", 3 * kLine + 40);
    ch.line("?COUNTRULE", {0, 20, 7500, 0});
    ch.string("?COUNTTITLE", {0, 40, 2000, kLine}, "Employee Count");
    ch.string("?COUNTHEAD1", {0, 40 + kLine, 1200, kLine}, "Pay Period");
    ch.string("?COUNTHEAD1B", {0, 40 + 2 * kLine, 1200, kLine}, "End Date");
    ch.string("?COUNTHEAD2", {1300, 40 + kLine, 1800, kLine}, "Full-Time Employees");
    ch.string("?COUNTHEAD2B", {1300, 40 + 2 * kLine, 1800, kLine}, "(30 or More Hours)");
    ch.string("?COUNTHEAD3", {3200, 40 + kLine, 1800, kLine}, "Part-Time Employees");
    ch.string("?COUNTHEAD3B", {3200, 40 + 2 * kLine, 1800, kLine}, "(Fewer than 30 Hours)");
    report::Band& cd = l.detail("?EMPLOYEECOUNTDETAIL", kLine);
    cd.field("?ECQ:PERIODENDDATE", {0, 0, 1200, kLine}, "@d02b",
             [this] { return Value(static_cast<long long>(count_ ? count_->period_end : 0)); });
    amount(cd, "?ECQ:FULLTIME", 1300, 0, 800, "@n7",
           [this] { return Value(static_cast<long long>(count_ ? count_->full_time : 0)); });
    amount(cd, "?ECQ:PARTTIME", 3200, 0, 800, "@n7",
           [this] { return Value(static_cast<long long>(count_ ? count_->part_time : 0)); });
}

std::vector<std::string> PrintPREarnings::export_headings() {
    if (earnings_format() == 'W')
        return {
            "Emp ID\tEmployee Name\tCheck #\tPeriod End\tReg Hrs\tOvtHrs\tGross "
            "Pay\tFederal\tState\tLocal\tSoc "
            "Sec\tMedicare\tNet Pay"};
    return {"\t\t\tEarnings",
            "Check Info\tPeriod End\tHours\tHourly\tOther\tNon Tax\tGross Pay\tTaxable "
            "Gross\t\t\tWithholdings\t\tNet Pay"};
}

// ----- set-up and limit lines -----

void PrintPREarnings::set_labels() {
    railroad_ = SYS.PAYROLLTYPE == 1;
    report::Report& r = report();
    const auto relabel = [&r](const char* name, const char* text) {
        if (report::Control* c = r.control(name)) c->text = text;
    };
    if (railroad_) {
        relabel("?SOCSECPROMPT", "Tier I Tax:");
    } else if (report::Control* c = r.control("?T2PROMPT")) {
        c->hide = true;
    }
    if (earnings_format() == 'W') {
        for (const char* h :
             {"?HEAD:CHECK", "?HEAD:PERIOD", "?HEAD:HOURS", "?HEAD:HOURLY", "?HEAD:OTHER", "?HEAD:NONTAX",
              "?HEAD:GROSS", "?HEAD:TAXABLE", "?HEAD:WITHHOLDINGS", "?HEAD:NET"})
            if (report::Control* c = r.control(h)) c->hide = true;
        for (const char* h :
             {"?W2HEAD:EMPLOYEE", "?W2HEAD:CHECK", "?W2HEAD:PERIOD", "?W2HEAD:1", "?W2HEAD:2", "?W2HEAD:3",
              "?W2HEAD:4", "?W2HEAD:5", "?W2HEAD:6", "?W2HEAD:7", "?W2HEAD:8", "?W2HEAD:9"})
            if (report::Control* c = r.control(h)) c->hide = false;
    }
    for (const char* prompt : {"?PRTR:EMPLOYEEID:FTR:PROMPT7", "?GRANDTOTAL:PROMPT7"})
        if (report::Control* c = r.control(prompt)) c->hide = !railroad_;
    if (railroad_)
        for (const char* prompt : {"?PRTR:EMPLOYEEID:FTR:PROMPT2", "?GRANDTOTAL:PROMPT2"})
            relabel(prompt, "Tier I Tax:");
    show_ssn_ = def_.OTHERINCOME == 1 && core::UserHasRight(&UserFileRecord::ViewConfidential);
    if (report::Control* c = r.control("?PRE:SSN")) c->hide = !show_ssn_;
}

void PrintPREarnings::add_limits() {
    def_ = PRLIM;
    format_ = earnings_format();
    // Every run names its own PDF and starts from no output choices.
    const std::string folder = core::report_pdf_folder();
    run_values().pdf_file =
        folder.empty() ? std::string() : folder + "\\" + std::string(kEarningsPdfName) + ".pdf";
    run_values().clear_choices();
    set_labels();

    std::vector<std::string> lines;
    lines.push_back("Payroll > Reports > Earnings Detail");
    lines.push_back("Report Title: " + def_.ReportTitle.clip());
    if (def_.PAIDEARNINGS == 0 && def_.UNPAIDEARNINGS == 1) lines.push_back("Do NOT Print Paid Earnings");
    if (def_.PAIDEARNINGS == 1 && def_.UNPAIDEARNINGS == 0) lines.push_back("Do NOT Print Unpaid Earnings");
    if (def_.SELECTEDFP == 1) lines.push_back(core::fiscal_period_line("", def_.FPFROM, def_.FPTO));
    if (def_.SELECTEDREF == 1)
        lines.push_back(core::fiscal_period_line("Paid ",
                                                 static_cast<std::uint16_t>(def_.REFFROM.value().to_int64()),
                                                 static_cast<std::uint16_t>(def_.REFTO.value().to_int64())));
    if (def_.SELECTEDDATES == 1)
        lines.push_back("Pay Period Ending Dates: " + format_date(def_.DATEFROM, "@d01") + " TO " +
                        format_date(def_.DATETO, "@d01"));
    if (def_.SELECTEDCHECKDATES == 1)
        lines.push_back("Check Dates: " + format_date(def_.CHECKDATEFROM, "@d01") + " TO " +
                        format_date(def_.CHECKDATETO, "@d01"));
    if (def_.SELECTEDSTATE == 1 && !def_.StateID.clip().empty())
        lines.push_back(core::state_line("State of Residence: ", def_.StateID.view()));
    if (def_.INCLUDEUNIONFRINGES == 1 && !def_.AccountFrom.clip().empty())
        lines.push_back(core::state_line("Detail for Tax State: ", sub(def_.AccountFrom.view(), 1, 2)));
    if (def_.INCLUDETAXDEFERRED == 1 && !def_.AccountTo.clip().empty())
        lines.push_back(
            core::state_line("Detail for Unemployment State: ", sub(def_.AccountTo.view(), 1, 2)));
    if (def_.INCLUDELOCALITYSUMMARY == 1 && !def_.Groups.clip().empty())
        lines.push_back(core::state_line("Detail for Workers Comp State: ", sub(def_.Groups.view(), 1, 2)));
    lines.push_back(def_.PRIORYEAR != 0 ? "Non-Taxable Pay Included in Gross"
                                        : "Non-Taxable Pay Excluded from Gross");
    if (def_.QUARTER != 0) lines.push_back("Includes Summry by Pay Type");
    if (def_.INCLUDEGL == 1) lines.push_back("Voided Timesheets are excluded");
    const core::EmployeeSelection selection = earnings_employee_selection();
    for (auto& line : core::employee_selection_lines(selection)) lines.push_back(std::move(line));
    for (auto& line : core::user_defined_lines(selection)) lines.push_back(std::move(line));
    if (!EXECPR) lines.push_back("Executive Payroll Records Excluded");

    auto& queue = EarningsModule().ReportLimitQueue;
    queue.clear();
    for (const auto& line : lines) {
        queue.push_back(cut(line, core::kLimitLineWidth));
        add_limit_line(line);
    }
}

// ----- the walk -----

bool PrintPREarnings::paycheck_selected() const {
    if (def_.SELECTEDDATES == 1 && (PRTR.PeriodEndDate < def_.DATEFROM || PRTR.PeriodEndDate > def_.DATETO))
        return false;
    if (def_.SELECTEDCHECKDATES == 1 &&
        (PRTR.CheckDate < def_.CHECKDATEFROM || PRTR.CheckDate > def_.CHECKDATETO))
        return false;
    if (def_.SELECTEDFP == 1 && (PRTR.FPPosted < def_.FPFROM || PRTR.FPPosted > def_.FPTO)) return false;
    if (def_.SELECTEDREF == 1 && (Decimal(static_cast<std::int64_t>(PRTR.FPPaid)) < def_.REFFROM.value() ||
                                  Decimal(static_cast<std::int64_t>(PRTR.FPPaid)) > def_.REFTO.value()))
        return false;
    if (def_.PAIDEARNINGS == 1 && def_.UNPAIDEARNINGS == 0 && PRTR.Paid != 1) return false;
    if (def_.PAIDEARNINGS == 0 && def_.UNPAIDEARNINGS == 1 && PRTR.Paid == 1) return false;
    if (def_.INCLUDEGL == 1 && PRTR.Voided != 0) return false;
    return true;
}

void PrintPREarnings::scan() {
    // Open ends of the ranges, for this run only (the definition is not written).
    if (def_.SELECTEDFP == 1 && def_.FPTO == 0) def_.FPTO = 57599;
    if (def_.SELECTEDREF == 1 && def_.REFTO.value() == Decimal(0)) def_.REFTO = Decimal(99999999);
    if (def_.SELECTEDDATES == 1 && def_.DATETO == 0) def_.DATETO = today() + kOpenDateDays;
    if (def_.SELECTEDCHECKDATES == 1 && def_.CHECKDATETO == 0) def_.CHECKDATETO = today() + kOpenDateDays;
    if (view_mode_) EarningsModule().EarningsListQueue.clear();
    list_rows_ = 0;
    header_printed_ = false;
    grand_totals_ = {};

    w2_grand_ = {};
    period_hours_.clear();
    core::EmployeeWalk walk(earnings_employee_selection());
    if (!walk.start()) return;
    while (walk.next()) print_employee();
    end_report();
}

void PrintPREarnings::print_employee() {
    address_.clear();
    if (format_ != 'W' && def_.INCLUDEADDRESSINFO == 1)
        address_ = PRE.Address1.clip() + " " + PRE.Address2.clip() + ", " + PRE.City.clip() + ", " +
                   PRE.State.clip() + "  " + PRE.Zip.clip();
    employee_totals_ = {};
    have_last_employee_ = false;
    std::vector<std::int32_t> paychecks;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = PRE.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == PRE.EmployeeID)
        if (paycheck_selected()) {
            paychecks.push_back(PRTR.TransID);
            count_hours();
        }
    std::sort(paychecks.begin(), paychecks.end());
    if (def_.W2YEAR != 1) std::reverse(paychecks.begin(), paychecks.end());
    for (std::int32_t id : paychecks) {
        tr.Clear();
        PRTR.TransID = id;
        if (tr.TryFetch(PRTR_KEYTRANSID) != Level::Benign) continue;
        if (format_ == 'W')
            print_w2_paycheck();
        else
            print_paycheck();
    }
    end_employee();
}

void PrintPREarnings::count_hours() {
    const Decimal hours = PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    if (hours == Decimal(0)) return;
    for (PeriodHours& p : period_hours_)
        if (p.period_end == PRTR.PeriodEndDate && p.employee == PRTR.EmployeeID) {
            p.hours += hours;
            return;
        }
    period_hours_.push_back({PRTR.PeriodEndDate, PRTR.EmployeeID, hours});
}

void PrintPREarnings::print_w2_paycheck() {
    ++employee_totals_.paychecks;
    w2_check_ = W2Figures::of_paycheck();
    w2_shown_ = &w2_check_;
    print("?W2SUMMARYDETAIL");
    std::vector<std::string> cells = {trim(format_integer(PRTR.EmployeeID, "@n_7")), PRE.FullName.clip(),
                                      PRTR.CheckNo.clip(), date_cell(PRTR.PeriodEndDate)};
    for (const Decimal& v : w2_check_.values()) cells.push_back(number_cell(v));
    export_cells(cells);
    if (view_mode_) {
        check_.new_gross = PRTR.GrossPay.value() + (def_.PRIORYEAR ? PRTR.NonTaxPay.value() : Decimal(0));
        check_.taxable_gross = PRTR.FedWages;
        add_list_row();
    }
    w2_employee_.add(w2_check_);
    w2_grand_.add(w2_check_);
}

void PrintPREarnings::print_employee_header() {
    if (def_.LOCALTAX == 1 && header_printed_) print("?PAGEBREAK");
    print("?PRTR:EMPLOYEEID:HDR");
    export_employee_header();
    header_printed_ = true;
    if (def_.INCLUDEADDRESSINFO == 1) {
        print("?ADDRESS");
        export_row("Phone: " + PRE.Phone.clip() + "   " + address_);
    }
}

void PrintPREarnings::export_totals(const char* label, const EarningsTotals& t, const std::string& second) {
    export_cells(std::vector<std::string>{
        label, "", number_cell(t.reg_hours), number_cell(t.reg_earn), number_cell(t.other_earnings),
        number_cell(t.nontax), number_cell(t.gross), number_cell(t.taxable_gross),
        "Federal:", number_cell(t.fed), "Social Sec:", number_cell(t.ss), number_cell(t.net)});
    export_cells(std::vector<std::string>{second, "", number_cell(t.ovt_hours), number_cell(t.ovt_earn), "",
                                          "", "", "", "State:", number_cell(t.state),
                                          "Medicare:", number_cell(t.mc)});
    export_cells(std::vector<std::string>{"", "", number_cell(t.prem_hours), number_cell(t.prem_earn), "", "",
                                          "", "", "Local:", number_cell(t.local),
                                          "SDI:", number_cell(t.sdi)});
    if (railroad_)
        export_cells(
            std::vector<std::string>{"", "", "", "", "", "", "", "", "Tier II Tax:", number_cell(t.tier2)});
    export_row("");
}

void PrintPREarnings::end_employee() {
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    if (employee_totals_.paychecks > 0) {
        if (format_ == 'W') {
            w2_shown_ = &w2_employee_;
            print("?W2SUMMARYTOTAL");
            std::vector<std::string> cells = {"", "", "Employee Total", ""};
            for (const Decimal& v : w2_employee_.values()) cells.push_back(number_cell(v));
            export_cells(cells);
        } else if (format_ == 'D' || format_ == 'S') {
            if (format_ == 'S') print_employee_header();
            totals_ = &employee_totals_;
            if (simplified) {
                print("?BAREEMPTOTALS");
                export_row(std::string(93, '-'));
                export_cells(std::vector<std::string>{"Totals for " + PRE.FullName.clip(), "", "",
                                                      "Gross:", number_cell(employee_totals_.gross),
                                                      "Net:", number_cell(employee_totals_.net)});
            } else {
                print("?PRTR:EMPLOYEEID:FTR");
                export_row("");
                export_row(std::string(256, '-'));
                export_totals("Totals for", employee_totals_, PRE.FullName.clip());
                print("?THICKLINE");
                export_row(std::string(140, '='));
            }
        }
    }
    employee_totals_ = {};
    w2_employee_ = {};
}

void PrintPREarnings::end_report() {
    if (format_ == 'W') {
        w2_shown_ = &w2_grand_;
        print("?W2SUMMARYGRANDTOTAL");
        std::vector<std::string> cells = {"", "", "Report Total", ""};
        for (const Decimal& v : w2_grand_.values()) cells.push_back(number_cell(v));
        export_cells(cells);
        return;
    }
    totals_ = &grand_totals_;
    if (def_.NONTAXDEDUCTIONS == 1) {
        print("?BAREGRANDTOTAL");
        export_row(std::string(93, '-'));
        export_cells(std::vector<std::string>{"Grand Totals", "", "",
                                              "Gross:", number_cell(grand_totals_.gross),
                                              "Net:", number_cell(grand_totals_.net)});
    } else {
        if (def_.LOCALTAX == 1) print("?PAGEBREAK");
        print("?GRANDTOTAL");
        export_totals("Grand Totals", grand_totals_, "");
    }
    if (def_.SELECTEDWCID == 1) print_employee_counts();
}

void PrintPREarnings::print_employee_counts() {
    print("?SPACE");
    export_row("");
    print("?EMPLOYEECOUNTHEADER");
    export_row("---------------------------------- Employee Count ----------------------------------");
    export_cells(
        std::vector<std::string>{"", "Pay Period", "", "Full-Time Employees", "", "Part-Time Employees"});
    export_cells(
        std::vector<std::string>{"", "End Date", "", "(30 or More Hours)", "", "(Fewer than 30 Hours)"});
    std::vector<Day> periods;
    for (const PeriodHours& p : period_hours_)
        if (p.period_end != 0 && std::find(periods.begin(), periods.end(), p.period_end) == periods.end())
            periods.push_back(p.period_end);
    std::sort(periods.begin(), periods.end());
    for (Day d : periods) {
        PeriodCount c{d, 0, 0};
        for (const PeriodHours& p : period_hours_)
            if (p.period_end == d) (p.hours < Decimal(kFullTimeHours) ? c.part_time : c.full_time) += 1;
        count_ = &c;
        print("?EMPLOYEECOUNTDETAIL");
        export_cells(std::vector<std::string>{"", trim(format_date(d, "@d02b")), "",
                                              trim(format_integer(c.full_time, "@n6")), "",
                                              trim(format_integer(c.part_time, "@n6"))});
        count_ = nullptr;
    }
}

bool PrintPREarnings::line_in_states() const {
    // Each filter compares its own state of the line.
    const auto outside = [](std::uint8_t on, std::string_view state, std::string_view line_state) {
        const std::string wanted = trim(sub(state, 1, 2));
        return on == 1 && !wanted.empty() && !text_equal(line_state, wanted);
    };
    return !outside(def_.INCLUDEUNIONFRINGES, def_.AccountFrom.view(), PRDET.State.view()) &&
           !outside(def_.INCLUDETAXDEFERRED, def_.AccountTo.view(), PRDET.UnempState.view()) &&
           !outside(def_.INCLUDELOCALITYSUMMARY, def_.Groups.view(), PRDET.WCState.view());
}

void PrintPREarnings::rebuild_for_states() {
    const bool filtered =
        (def_.INCLUDEUNIONFRINGES == 1 && !trim(sub(def_.AccountFrom.view(), 1, 2)).empty()) ||
        (def_.INCLUDETAXDEFERRED == 1 && !trim(sub(def_.AccountTo.view(), 1, 2)).empty()) ||
        (def_.INCLUDELOCALITYSUMMARY == 1 && !trim(sub(def_.Groups.view(), 1, 2)).empty());
    if (!filtered) return;
    // Figures rebuilt from the kept lines only, in the buffer: PRTrans is never written.
    for (auto* f : {&PRTR.RegHours, &PRTR.OvtHours, &PRTR.PremiumHours}) *f = Decimal(0);
    for (auto* f : {&PRTR.RegEarnings, &PRTR.OvtEarnings, &PRTR.PremiumEarnings, &PRTR.NonTaxPay,
                    &PRTR.GrossPay, &PRTR.FedWages, &PRTR.Federal, &PRTR.State, &PRTR.SSWithheld,
                    &PRTR.MCWithheld, &PRTR.T2WITHHELD, &PRTR.Local, &PRTR.SDIWithheld, &PRTR.NetPay})
        *f = Decimal(0);
    check_.other_earnings = Decimal(0);
    auto& lines = Access_PRDetail();
    lines.Clear();
    PRDET.TransID = PRTR.TransID;
    lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID) {
        if (!line_in_states()) continue;
        PRTR.RegHours += PRDET.RegHours;
        PRTR.OvtHours += PRDET.OvtHours;
        PRTR.PremiumHours += PRDET.PremiumHours;
        PRTR.RegEarnings += PRDET.RegEarnings;
        PRTR.OvtEarnings += PRDET.OvtEarnings;
        PRTR.PremiumEarnings += PRDET.PremiumEarnings;
        PRTR.Federal += PRDET.FedWith;
        PRTR.State += cents(PRDET.StateWith);
        PRTR.SSWithheld += cents(PRDET.SSAccrual);
        PRTR.MCWithheld += cents(PRDET.MCAccrual);
        if (railroad_) PRTR.T2WITHHELD += PRDET.T2With;
        PRTR.Local += cents(PRDET.LocWith) + cents(PRDET.Loc2With);
        PRTR.SDIWithheld += PRDET.SDIWithheld;
        PRTR.FedWages += PRDET.FedWages;
        if (PRDET.RecordType == 4) {
            PRTR.NonTaxPay += PRDET.Amount;
            if (def_.PRIORYEAR) PRTR.GrossPay += PRDET.Amount;
        } else {
            PRTR.GrossPay += PRDET.Amount;
            if (PRDET.RecordType == 3) check_.other_earnings += PRDET.Amount;
        }
    }
    check_.new_gross = PRTR.GrossPay;
    check_.taxable_gross = PRTR.FedWages;
    PRTR.NetPay = PRTR.GrossPay.value() - PRTR.Federal.value() - PRTR.State.value() -
                  PRTR.SSWithheld.value() - PRTR.MCWithheld.value() - PRTR.T2WITHHELD.value() -
                  PRTR.Local.value() - PRTR.SDIWithheld.value();
}

void PrintPREarnings::print_paycheck() {
    // Employee header, once per employee, a new page before it when asked (never before the first).
    if (format_ == 'D' && (!have_last_employee_ || last_employee_ != PRTR.EmployeeID))
        print_employee_header();
    have_last_employee_ = true;
    last_employee_ = PRTR.EmployeeID;

    check_.new_gross = PRTR.GrossPay.value() + (def_.PRIORYEAR ? PRTR.NonTaxPay.value() : Decimal(0));
    check_.taxable_gross = PRTR.FedWages;
    check_.paid_unpaid = PRTR.Paid != 0 ? "PAID CK# " + PRTR.CheckNo.clip() : "UNPAID";
    if (!railroad_) {
        PRTR.T2WITHHELD = Decimal(0);
        PRTR.T2ACCRUED = Decimal(0);
    }
    check_.other_earnings = PRTR.GrossPay.value() - PRTR.RegEarnings.value() - PRTR.OvtEarnings.value() -
                            PRTR.PremiumEarnings.value();
    rebuild_for_states();

    if (format_ == 'D') {
        if (def_.NONTAXDEDUCTIONS == 1) {
            print("?BAREEMPHEADER");
            export_bare();
        } else {
            print("?DETAILBAND");
            export_detail();
            const Decimal time_off[] = {PRTR.VacationAccrued, PRTR.SickAccrued, PRTR.PensionAccrued,
                                        PRTR.VacationHours,   PRTR.SickHours,   PRTR.PensionHours,
                                        PRTR.VacationPay,     PRTR.SickPay,     PRTR.PensionPay};
            if (def_.BURDEN == 1 && std::any_of(std::begin(time_off), std::end(time_off),
                                                [](const Decimal& v) { return v != Decimal(0); })) {
                print("?TIMEOFF");
                export_time_off();
            }
        }
    }
    if (view_mode_) add_list_row();
    employee_totals_.add(check_);
    grand_totals_.add(check_);
}

void PrintPREarnings::add_list_row() {
    EarningsListRow row;
    row.employee_id = PRE.EmployeeID;
    row.employee_name = PRE.FullName.clip();
    row.sort_last = PRE.LastName.clip();
    row.sort_first = PRE.FirstName.clip();
    row.sort_middle = PRE.Middle.clip();
    row.check_no = PRTR.CheckNo.clip().empty() ? "Unpaid" : PRTR.CheckNo.clip();
    row.period_end = PRTR.PeriodEndDate;
    row.hours = PRTR.RegHours;
    row.ovt_hours = PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    row.gross = check_.new_gross;
    row.federal = PRTR.Federal;
    row.state = PRTR.State;
    row.local = PRTR.Local;
    row.ss = PRTR.SSWithheld;
    row.mc = PRTR.MCWithheld;
    row.net_pay = PRTR.NetPay;
    row.record_id = ++list_rows_;
    row.trans_id = static_cast<std::uint32_t>(PRTR.TransID);
    EarningsModule().EarningsListQueue.push_back(std::move(row));
}

// ----- export rows -----

void PrintPREarnings::export_employee_header() {
    export_row("");
    std::string cell = "(" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
    if (show_ssn_ && PRE.SSN != 0) cell += "  " + ssn_picture(PRE.SSN);
    export_row(cell);
}

void PrintPREarnings::export_detail() {
    export_row(std::string(256, '-'));
    const std::vector<std::string> first = {check_.paid_unpaid,
                                            date_cell(PRTR.PeriodEndDate),
                                            number_cell(PRTR.RegHours),
                                            number_cell(PRTR.RegEarnings),
                                            number_cell(check_.other_earnings),
                                            number_cell(PRTR.NonTaxPay),
                                            number_cell(check_.new_gross),
                                            number_cell(check_.taxable_gross),
                                            "Federal:",
                                            number_cell(PRTR.Federal),
                                            "Social Sec:",
                                            number_cell(PRTR.SSWithheld),
                                            number_cell(PRTR.NetPay)};
    export_cells(first);
    const std::vector<std::string> second = {"",
                                             "",
                                             number_cell(PRTR.OvtHours),
                                             number_cell(PRTR.OvtEarnings),
                                             "",
                                             "",
                                             "",
                                             "",
                                             "State:",
                                             number_cell(PRTR.State),
                                             "Medicare:",
                                             number_cell(PRTR.MCWithheld)};
    export_cells(second);
    const std::vector<std::string> third = {date_cell(PRTR.CheckDate),
                                            "",
                                            number_cell(PRTR.PremiumHours),
                                            number_cell(PRTR.PremiumEarnings),
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Local:",
                                            number_cell(PRTR.Local),
                                            "SDI:",
                                            number_cell(PRTR.SDIWithheld)};
    export_cells(third);
    export_row("");
}

void PrintPREarnings::export_bare() {
    export_row("");
    const std::vector<std::string> cells = {check_.paid_unpaid,
                                            date_cell(PRTR.PeriodEndDate),
                                            date_cell(PRTR.CheckDate),
                                            "Gross:",
                                            number_cell(check_.new_gross),
                                            "Net:",
                                            number_cell(PRTR.NetPay)};
    export_cells(cells);
    export_row(std::string(93, '-'));
}

void PrintPREarnings::export_time_off() {
    export_row(std::string(41, '-') + " Time Off Accrued / Used " + std::string(41, '-'));
    export_cells(std::vector<std::string>{"", "", SYS.VacationTitle.clip(), SYS.SickTitle.clip(),
                                          SYS.PensionTitle.clip()});
    export_cells(std::vector<std::string>{"", "Hours Accrued:", number_cell(PRTR.VacationAccrued),
                                          number_cell(PRTR.SickAccrued), number_cell(PRTR.PensionAccrued)});
    export_cells(std::vector<std::string>{"", "Hours Taken:", number_cell(PRTR.VacationHours),
                                          number_cell(PRTR.SickHours), number_cell(PRTR.PensionHours)});
    export_cells(std::vector<std::string>{"", "Amount Paid:", number_cell(PRTR.VacationPay),
                                          number_cell(PRTR.SickPay), number_cell(PRTR.PensionPay)});
}

Value PrintPREarningsEntry(std::span<const Value>) {
    PrintPREarnings r;
    const int response = r.run();
    auto& m = EarningsModule();
    if (m.ShowEarningsList != 0) {
        ProcedureTable::instance().call("ListPREarnings");
        m.ShowEarningsList = 0;
    }
    framework::global_response() = framework::RequestCompleted;
    return Value(response);
}

QALPR_PROCEDURE(PrintPREarnings, Report, "", &PrintPREarningsEntry);

// The formats' reports: the transaction distribution for "A", the earnings report for every other.
Value PrintPREarningsServerEntry(std::span<const Value>) {
    core::MAKEPDF = 0;
    static constexpr core::ReportServerRoute kRoutes[] = {
        {"A", "PrintTransDistribution"},
        {core::kEveryOtherType, "PrintPREarnings"},
    };
    (void)core::run_report_server(
        kEarningsPdfName, kRoutes, [] { return std::string(1, earnings_format()); },
        kEarningsFamily.handover);
    // A view that did not reach the earnings report (a distribution definition, no definition)
    // leaves no request for the next run.
    EarningsModule().ShowEarningsList = 0;
    return {};
}

QALPR_PROCEDURE(PRINTPREARNINGSSERVER, Server, "", &PrintPREarningsServerEntry);

}  // namespace qal::reports
