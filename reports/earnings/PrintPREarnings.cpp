// The earnings detail report: the paychecks of the employees an earnings definition selects,
// employee by employee, with the definition's choices as limit lines; in view mode it fills the
// earnings listing and opens it instead of the previewer and the export.
#include <algorithm>
#include <array>
#include <vector>

#include "core/AccessRights.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitLines.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/EarningsRun.h"

namespace qal::reports {

namespace {

using data::Level;
using report::Align;
using report::Mils;

constexpr Mils kLine = 160;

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

// One line of the deduction, employer accrual or fringe totals. Computed lines (workers comp,
// unemployment, liability) are kept apart from a standard deduction of the same number.
struct SectionEntry {
    std::string id;
    bool computed = false;
    std::string description;
    Decimal amount;
    bool accrual = false;
};
using SectionQueue = std::vector<SectionEntry>;

void add_section_entry(SectionQueue& q, const std::string& id, bool computed, const std::string& label,
                       const Decimal& amount, bool accrual) {
    for (SectionEntry& e : q)
        if (e.id == id && e.computed == computed) {
            e.amount += amount;
            return;
        }
    q.push_back({id, computed, label, amount, accrual});
}
// Deduction numbers in text order, a computed line after a deduction of its number.
void sort_by_id(SectionQueue& q) {
    std::stable_sort(q.begin(), q.end(), [](const SectionEntry& a, const SectionEntry& b) {
        return a.id != b.id ? a.id < b.id : a.computed < b.computed;
    });
}
void sort_by_description(SectionQueue& q) {
    std::stable_sort(q.begin(), q.end(), [](const SectionEntry& a, const SectionEntry& b) {
        return a.description < b.description;
    });
}

// The seven accruals of a paycheck, an employee or the report.
struct Accruals {
    Decimal ss, mc, wc, liab, fed_unemp, state_unemp, tier2;
    void add_paycheck() {
        ss += PRTR.SSAccrued;
        mc += PRTR.MCAccrued;
        wc += PRTR.WCAccrued;
        liab += PRTR.LiabAccrued;
        fed_unemp += PRTR.FedUnemp;
        state_unemp += PRTR.StateUnempAccr;
        tier2 += PRTR.T2ACCRUED;
    }
};

// Vacation, sick and pension time used: hours and amounts.
struct TimeOffUsed {
    std::array<Decimal, 3> hours, pay;
    static TimeOffUsed of_paycheck() {
        return {{PRTR.VacationHours.value(), PRTR.SickHours.value(), PRTR.PensionHours.value()},
                {PRTR.VacationPay.value(), PRTR.SickPay.value(), PRTR.PensionPay.value()}};
    }
    bool any() const {
        for (int i = 0; i < 3; ++i)
            if (hours[i] != Decimal(0) || pay[i] != Decimal(0)) return true;
        return false;
    }
    void add(const TimeOffUsed& o) {
        for (int i = 0; i < 3; ++i) {
            hours[i] += o.hours[i];
            pay[i] += o.pay[i];
        }
    }
};

// Regular, overtime and premium hours, gross, FICA, federal and state unemployment, workers comp,
// union fringes, liability and the line's whole employer accrual.
enum DistributionFigure {
    kRegHours,
    kOvtHours,
    kPremHours,
    kGross,
    kFica,
    kFedUn,
    kStUn,
    kWc,
    kUnion,
    kLiab,
    kTotal
};
constexpr std::size_t kDistributionFigures = 11;
using DistributionFigures = std::array<Decimal, kDistributionFigures>;
struct DistributionEntry {
    std::string title;
    DistributionFigures figures;
};
using DistributionQueue = std::vector<DistributionEntry>;

// One employee's hours and pay of one pay type.
struct PayTypeEntry {
    std::uint32_t employee = 0;
    std::string pay_type;
    std::array<Decimal, 8> figures;  // regular, overtime, premium, total hours; the same pay
};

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
            &Relate_GLFISCAL(), &Relate_PRDetail(), &Relate_PRState(), &Relate_UserDef(),
            &Relate_PREmp(),    &Relate_PRTrans(),  &Relate_PRDed(),   &Relate_PRTDed(),
            &Relate_PRUnTran(), &Relate_PRFringe(), &Relate_PROther(), &Relate_GLMaster()};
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
    // Transaction detail lines, deductions, accruals, fringes and time off, and their totals.
    void add_section_bands(report::ReportLayout& l);
    void add_detail_bands(report::ReportLayout& l);
    void print_transaction_detail();
    void file_pay_type();
    void print_detail_line();
    void export_detail_line();
    void print_detail_totals();
    void print_sections();
    void print_deduction_line(const std::string& label, const Decimal& amount, bool simplified);
    void export_pair(const std::string& label, const Decimal& amount);
    void print_accruals(const char* band, const Accruals& a);
    void print_time_off(const char* band, const TimeOffUsed& t, std::size_t dashes);
    void print_distribution(DistributionQueue& q, const char* band, bool simplified);
    void print_deduction_totals(SectionQueue& q, const char* head, const char* band, bool by_id);
    void print_employer_accruals(const SectionQueue& q, const char* band);
    void print_fringe_totals(SectionQueue& q, const char* head, const char* band, bool printed);
    void print_pay_types();
    void end_employee_sections();
    void end_report_sections();
    std::string accrual_prompt(int i) const;
    std::string time_off_title() const;
    std::string time_off_prompt(int kind, bool hours) const;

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

    SectionQueue check_deductions_, employee_deductions_, grand_deductions_, employee_fringes_,
        grand_fringes_;
    Accruals employee_accruals_, grand_accruals_;
    const Accruals* accruals_shown_ = nullptr;
    TimeOffUsed employee_time_off_, grand_time_off_;
    const TimeOffUsed* time_off_shown_ = nullptr;
    bool deductions_head_ = false;
    std::string shown_label_;  // what a description and amount band shows
    Decimal shown_amount_;
    DistributionFigures check_detail_{};
    DistributionQueue employee_distribution_, grand_distribution_;
    const DistributionEntry* distribution_shown_ = nullptr;
    std::vector<PayTypeEntry> pay_types_;
    const PayTypeEntry* pay_type_shown_ = nullptr;
    bool premium_layout_ = false;
    // The distribution line in hand.
    std::string short_date_, job_or_account_, pay_description_, wc_code_rate_, account_desc_;
    Decimal fica_, wc_combined_, net_detail_, bare_amount_;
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
    add_detail_bands(l);
    add_section_bands(l);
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

    std::vector<std::string> lines = earnings_range_lines(def_, [this] {
        return core::fiscal_period_line("Paid ", static_cast<std::uint16_t>(def_.REFFROM.value().to_int64()),
                                        static_cast<std::uint16_t>(def_.REFTO.value().to_int64()));
    });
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
    queue_limit_lines(lines, [this](std::string_view line) { add_limit_line(line); });
}

// ----- the walk -----

bool PrintPREarnings::paycheck_selected() const {
    // Voided paychecks stay out when the definition excludes voids.
    return earnings_paycheck_in_ranges(def_) && !(def_.INCLUDEGL == 1 && PRTR.Voided != 0);
}

void PrintPREarnings::scan() {
    widen_open_ranges(def_);
    if (view_mode_) EarningsModule().EarningsListQueue.clear();
    list_rows_ = 0;
    header_printed_ = false;
    grand_totals_ = {};
    grand_deductions_.clear();
    grand_fringes_.clear();
    grand_distribution_.clear();
    pay_types_.clear();
    grand_accruals_ = {};
    grand_time_off_ = {};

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
    std::vector<std::int32_t> paychecks = employee_paychecks([this] {
        if (!paycheck_selected()) return false;
        count_hours();
        return true;
    });
    auto& tr = Access_PRTrans();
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
            }
            end_employee_sections();
        }
    }
    employee_totals_ = {};
    w2_employee_ = {};
    employee_fringes_.clear();
    check_deductions_.clear();
    employee_distribution_.clear();
    employee_deductions_.clear();
    employee_accruals_ = {};
    employee_time_off_ = {};
}

void PrintPREarnings::end_employee_sections() {
    const bool regular = def_.NONTAXDEDUCTIONS != 1;
    if (regular) print_distribution(employee_distribution_, "?EMPPRDETAILTOTALS", false);
    if (def_.INCLUDEDEDUCTIONSUMMARY == 1) {
        if (regular)
            print_deduction_totals(employee_deductions_, "?EMPTOTDEDUCTIONSHEAD", "?EMPTOTDEDUCTIONS", true);
        else
            sort_by_id(employee_deductions_);
    }
    if (def_.INCLUDEOTHER == 1) {
        print_accruals("?EMPLOYEEACCRUALS", employee_accruals_);
        accruals_shown_ = nullptr;
        print_employer_accruals(employee_deductions_, "?EMPTOTDEDUCTIONS");
    }
    if (regular) print_fringe_totals(employee_fringes_, "?EMPTOTFRINGESHEAD", "?EMPTOTFRINGES", true);
    if (employee_time_off_.any()) print_time_off("?EMPTOTVSPUSED", employee_time_off_, 100);
    time_off_shown_ = nullptr;
    if (def_.QUARTER != 0) print_pay_types();
    if (regular) {
        print("?THICKLINE");
        export_row(std::string(140, '='));
    }
}

void PrintPREarnings::end_report_sections() {
    const bool regular = def_.NONTAXDEDUCTIONS != 1;
    print_distribution(grand_distribution_, "?GRANDPRDETAILTOTALS", !regular);
    if (def_.INCLUDEDEDUCTIONSUMMARY == 1 && regular)
        print_deduction_totals(grand_deductions_, "?GRANDDEDUCTHEAD", "?GRANDDEDUCT", false);
    if (def_.INCLUDEOTHER == 1) {
        print_accruals("?GRANDACCRUALS", grand_accruals_);
        accruals_shown_ = nullptr;
        print_employer_accruals(grand_deductions_, "?GRANDDEDUCT");
    }
    // The report's fringe rows are exported in both layouts.
    print_fringe_totals(grand_fringes_, "?GRANDFRINGEHEAD", "?GRANDFRINGE", regular);
    if (regular && grand_time_off_.any()) print_time_off("?GRANDVSPUSED", grand_time_off_, 30);
    time_off_shown_ = nullptr;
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
    end_report_sections();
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
    deductions_head_ = false;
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
    print_transaction_detail();
    print_sections();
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

// ----- transaction detail, deductions, accruals, fringes and time off -----

namespace {

// A column of the transaction detail: its place (by weight across the page), what the line shows
// and the headings above it.
struct DetailColumn {
    const char* id;
    int weight;
    const char* upper;
    const char* lower;
};
constexpr DetailColumn kRegularColumns[] = {
    {"DATE", 4, "", "Date"},
    {"JOB", 12, "", "Pay Distribution"},
    {"REGH", 5, "Regular", "Hours"},
    {"REGR", 5, "", "Rate"},
    {"OVTH", 5, "Overtime", "Hours"},
    {"OVTR", 5, "", "Rate"},
    {"GROSS", 6, "", "Gross"},
    {"FICA", 5, "", "FICA"},
    {"STATE", 2, "", ""},
    {"FEDUN", 5, "Unemployment", "Federal"},
    {"STUN", 5, "", "State"},
    {"WC", 6, "Workers", "Comp"},
    {"UNST", 3, "", ""},
    {"WCCODE", 5, "", ""},
    {"FRTABLE", 4, "Union", "Fringe"},
    {"FRTOTAL", 5, "", "Amount"},
    {"LIAB", 6, "General", "Liability"},
    {"CERT", 6, "Certified", "Craft"},
    {"TOTAL", 6, "Total", "Accrual"},
};
constexpr DetailColumn kPremiumColumns[] = {
    {"DATE", 4, "", "Date"},
    {"JOB", 12, "", "Pay Distribution"},
    {"REGH", 5, "Regular", "Hours"},
    {"REGR", 4, "", "Rate"},
    {"OVTH", 5, "Overtime", "Hours"},
    {"OVTR", 4, "", "Rate"},
    {"PREMH", 5, "Premium", "Hours"},
    {"PREMR", 4, "", "Rate"},
    {"GROSS", 6, "", "Gross"},
    {"FICA", 5, "", "FICA"},
    {"STATE", 2, "", ""},
    {"FEDUN", 5, "Unemployment", "Federal"},
    {"STUN", 5, "", "State"},
    {"WC", 5, "Workers", "Comp"},
    {"UNST", 2, "", ""},
    {"WCCODE", 7, "", ""},
    {"FRTABLE", 3, "Union", "Fringe"},
    {"FRTOTAL", 5, "", "Amount"},
    {"LIAB", 4, "", "Liab."},
    {"CERT", 4, "Craft", "Code"},
    {"TOTAL", 6, "Total", "Accrual"},
};

template <std::size_t N>
std::pair<Mils, Mils> column_place(const DetailColumn (&cols)[N], std::string_view id, int span = 1) {
    int total = 0;
    for (const auto& c : cols) total += c.weight;
    int before = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (id == cols[i].id) {
            int w = 0;
            for (std::size_t k = i; k < N && k < i + static_cast<std::size_t>(span); ++k) w += cols[k].weight;
            return {static_cast<Mils>(7500L * before / total), static_cast<Mils>(7500L * w / total)};
        }
        before += cols[i].weight;
    }
    return {0, 0};
}

std::string dashed(std::size_t n, std::string_view title) {
    return std::string(n, '-') + " " + std::string(title) + " " + std::string(n, '-');
}

const std::vector<std::string> kDetailHeadingUpper = {
    "", "", "Regular", "", "Overtime", "", "", "",      "",     "Unemployment",
    "", "", "",        "", "Union",    "", "", "Craft", "Total"};
const std::vector<std::string> kDetailHeadingUpperPremium = {
    "", "", "Regular", "", "Overtime", "", "Premium", "",      "",     "", "", "Unemployment",
    "", "", "",        "", "Union",    "", "",        "Craft", "Total"};

}  // namespace

std::string PrintPREarnings::accrual_prompt(int i) const {
    static constexpr const char* kPrompts[] = {
        "Social Security:", "Medicare:",     "Workers Comp:", "Liability Ins:",
        "Federal Unempl:",  "State Unempl:", "Tier II Tax:"};
    if (railroad_ && i == 0) return "Tier I Tax:";
    if (railroad_ && i == 4) return "RUIA:";
    return kPrompts[i];
}

std::string PrintPREarnings::time_off_title() const {
    return SYS.VacationTitle.clip() + ", " + SYS.SickTitle.clip() + ", and " + SYS.PensionTitle.clip();
}

std::string PrintPREarnings::time_off_prompt(int kind, bool hours) const {
    const std::string name = kind == 0   ? SYS.VacationTitle.clip()
                             : kind == 1 ? SYS.SickTitle.clip()
                                         : SYS.PensionTitle.clip();
    return name + (hours ? " Hours Used:" : " Amount Used:");
}

void PrintPREarnings::add_detail_bands(report::ReportLayout& l) {
    using Get = std::function<Value()>;
    const auto money = [](Decimal (*v)()) { return Get([v] { return Value(v()); }); };
    const auto rate = [](double (*v)()) { return Get([v] { return Value(Decimal::from_double(v(), 3)); }); };
    const auto text = [](std::string (*v)()) { return Get([v] { return Value(v()); }); };
    // What each column shows on an hourly line.
    const std::pair<const char*, std::pair<const char*, Get>> hourly[] = {
        {"DATE", {"@s5", [this] { return Value(short_date_); }}},
        {"JOB", {"@s20", [this] { return Value(job_or_account_); }}},
        {"REGH", {"@n-10.2B", money([] { return PRDET.RegHours.value(); })}},
        {"REGR", {"@n-7.3B", rate([] { return PRDET.RegRate; })}},
        {"OVTH", {"@n-10.2B", money([] { return PRDET.OvtHours.value(); })}},
        {"OVTR", {"@n-7.3B", rate([] { return PRDET.OvtRate; })}},
        {"PREMH", {"@n-10.2B", money([] { return PRDET.PremiumHours.value(); })}},
        {"PREMR", {"@n-7.2B", rate([] { return PRDET.PremiumRate; })}},
        {"GROSS", {"@N-10.2", money([] { return PRDET.Amount.value(); })}},
        {"FICA", {"@N-15.2", [this] { return Value(fica_); }}},
        {"STATE", {"@s2", text([] { return PRDET.State.clip(); })}},
        {"FEDUN", {"@N-7.2", money([] { return PRDET.FedUnempAccr.value(); })}},
        {"STUN", {"@N-7.2", money([] { return PRDET.StateUnempAccr.value(); })}},
        {"WC", {"@n-15.2", [this] { return Value(wc_combined_); }}},
        {"UNST", {"@s2", text([] { return PRDET.UnempState.clip(); })}},
        {"WCCODE", {"@s20", [this] { return Value(wc_code_rate_); }}},
        {"FRTABLE", {"@n_6b", [] { return Value(static_cast<long long>(PRDET.FRTable)); }}},
        {"FRTOTAL", {"@N-8.2", money([] { return PRDET.FRTotal.value(); })}},
        {"LIAB", {"@n-8.2", money([] { return PRDET.LBEmplr.value(); })}},
        {"CERT", {"@s8", text([] { return PRDET.CertID.clip(); })}},
        {"TOTAL", {"@n-15.2", [this] { return Value(net_detail_); }}},
    };
    const auto shown = [&hourly](std::string_view id) -> const std::pair<const char*, Get>* {
        for (const auto& [k, v] : hourly)
            if (id == k) return &v;
        return nullptr;
    };
    // A line band: the hourly columns it keeps, with texts in place of some.
    struct Override {
        const char* id;
        int span;
        const char* text;  // a fixed text; nullptr shows the pay description
    };
    const auto line_band = [&](const std::string& name, bool premium, std::vector<std::string> keep,
                               std::vector<Override> texts) {
        report::Band& b = l.detail(name, kLine);
        const auto place = [premium](std::string_view id, int span = 1) {
            return premium ? column_place(kPremiumColumns, id, span)
                           : column_place(kRegularColumns, id, span);
        };
        for (const std::string& id : keep) {
            const auto [x, w] = place(id);
            const auto* s = shown(id);
            const bool left = id == "DATE" || id == "JOB" || id == "STATE" || id == "UNST" ||
                              id == "WCCODE" || id == "CERT";
            b.field(name + ":" + id, {x, 0, w, kLine}, s->first, s->second)
                .aligned(left ? Align::Left : Align::Right);
        }
        for (const Override& o : texts) {
            const auto [x, w] = place(o.id, o.span);
            if (o.text)
                b.string(name + ":T" + o.id, {x, 0, w, kLine}, o.text);
            else
                b.field(name + ":DESC", {x, 0, w, kLine}, "@s20", [this] { return Value(pay_description_); });
        }
    };
    const std::vector<std::string> costs = {"FICA",    "FEDUN",   "STUN", "WC",   "UNST", "WCCODE",
                                            "FRTABLE", "FRTOTAL", "LIAB", "CERT", "TOTAL"};
    const auto with = [&costs](std::vector<std::string> first) {
        first.insert(first.end(), costs.begin(), costs.end());
        return first;
    };
    line_band("?PRDETAIL", false, with({"DATE", "JOB", "REGH", "REGR", "OVTH", "OVTR", "GROSS", "STATE"}),
              {});
    line_band("?PRDETAILPREMIUM", true,
              with({"DATE", "JOB", "REGH", "REGR", "OVTH", "OVTR", "PREMH", "PREMR", "GROSS", "STATE"}), {});
    for (bool premium : {false, true}) {
        const std::string p = premium ? "PREMIUM" : "";
        line_band("?SALARY" + p, premium, with({"DATE", "JOB", "REGH", "OVTH", "GROSS"}),
                  {{"REGR", 1, "Salary"}});
        line_band("?TAXABLEOTHER" + p, premium, with({"DATE", "JOB", "REGH", "GROSS"}),
                  {{"REGR", 3, nullptr}});
    }
    line_band("?OTHERPAY", false, {"DATE", "JOB", "REGH", "GROSS", "TOTAL"},
              {{"REGR", 3, nullptr}, {"FICA", 6, "(Other Non-Taxable Income)"}});

    // Headings and totals of the layouts.
    const auto heading = [&](const std::string& name, const auto& cols) {
        report::Band& b = l.detail(name, 3 * kLine + 40);
        b.string(name + ":TITLE", {0, 0, 2000, kLine}, "Transaction Detail");
        b.line(name + ":RULE", {0, kLine, 7500, 0});
        for (const DetailColumn& c : cols) {
            const auto [x, w] = column_place(cols, c.id);
            // A heading over a pair of columns (hours and rate, federal and state) spans both.
            const bool pair =
                std::string_view(c.upper) == "Regular" || std::string_view(c.upper) == "Overtime" ||
                std::string_view(c.upper) == "Premium" || std::string_view(c.upper) == "Unemployment" ||
                std::string_view(c.upper) == "Union";
            const auto [ux, uw] = column_place(cols, c.id, pair ? 2 : 1);
            if (*c.upper)
                b.string(name + ":U" + c.id, {ux, kLine + 20, uw, kLine}, c.upper).aligned(Align::Center);
            if (*c.lower)
                b.string(name + ":L" + c.id, {x, 2 * kLine + 20, w, kLine}, c.lower).aligned(Align::Right);
        }
    };
    heading("?PRDETAILHEADING", kRegularColumns);
    heading("?PRDETAILHEADINGPREMIUM", kPremiumColumns);
    const auto totals = [&](const std::string& name, const auto& cols, bool premium) {
        report::Band& b = l.detail(name, 2 * kLine + 40);
        b.line(name + ":RULE", {0, 10, 7500, 0});
        const auto [jx, jw] = column_place(cols, "JOB");
        b.string(name + ":TITLE", {jx, 20, jw, kLine}, "Totals:");
        std::vector<std::pair<const char*, DistributionFigure>> cells = {
            {"REGH", kRegHours}, {"OVTH", kOvtHours}, {"GROSS", kGross}, {"FICA", kFica},
            {"FEDUN", kFedUn},   {"STUN", kStUn},     {"WC", kWc},       {"FRTOTAL", kUnion},
            {"LIAB", kLiab},     {"TOTAL", kTotal}};
        if (premium) cells.push_back({"PREMH", kPremHours});
        for (const auto& [id, f] : cells) {
            const auto [x, w] = column_place(cols, id);
            b.field(name + ":" + id, {x, 20, w, kLine}, "@n-15.2", [this, f] {
                 return Value(check_detail_[f]);
             }).aligned(Align::Right);
        }
        b.string(name + ":HOURSPROMPT", {jx, 20 + kLine, jw, kLine}, "Total Hours:");
        const auto [hx, hw] = column_place(cols, "REGH");
        b.field(name + ":HOURS", {hx, 20 + kLine, hw, kLine}, "@n-15.2", [this] {
             return Value(check_detail_[kRegHours] + check_detail_[kOvtHours] + check_detail_[kPremHours]);
         }).aligned(Align::Right);
    };
    totals("?PRDETAILTOTALS", kRegularColumns, false);
    totals("?PRDETAILTOTALSPREMIUM", kPremiumColumns, true);

    // The simplified layout.
    report::Band& bh = l.detail("?BAREHEADING", kLine + 40);
    bh.string("?BAREHEADING:TITLE", {0, 0, 1500, kLine}, "Transaction Detail");
    bh.string("?BAREHEADING:DESC", {1500, 0, 2000, kLine}, "Description");
    bh.string("?BAREHEADING:AMOUNT", {5000, 0, 1000, kLine}, "Amount").aligned(Align::Right);
    report::Band& bd = l.detail("?BAREDETAIL", kLine);
    bd.field("?ACCOUNTDESC", {1500, 0, 3500, kLine}, "@s70", [this] { return Value(account_desc_); });
    bd.field("?BAREAMOUNT", {5000, 0, 1000, kLine}, "@N-18.2", [this] {
          return Value(bare_amount_);
      }).aligned(Align::Right);
    report::Band& bt = l.detail("?BARETOTALS", kLine + 40);
    bt.line("?BARETOTALS:RULE", {5000, 10, 1000, 0});
    bt.string("?BARETOTALS:TITLE", {1500, 20, 1000, kLine}, "Total:");
    bt.field("?BARETOTALS:AMOUNT", {5000, 20, 1000, kLine}, "@n-18.2", [this] {
          return Value(bare_amount_);
      }).aligned(Align::Right);
}

void PrintPREarnings::add_section_bands(report::ReportLayout& l) {
    const auto head = [&l](const char* name, const char* text) {
        report::Band& b = l.detail(name, kLine + 40);
        b.line(std::string(name) + ":RULE", {0, 20, 7500, 0});
        b.string(std::string(name) + ":TEXT", {1300, 30, 3000, kLine}, text);
    };
    const auto pair = [&l, this](const char* name, const char* picture) {
        report::Band& b = l.detail(name, kLine);
        b.field(std::string(name) + ":DESC", {1300, 0, 2500, kLine}, picture,
                [this] { return Value(shown_label_); });
        b.field(std::string(name) + ":AMOUNT", {3800, 0, 800, kLine}, "@n-13.2", [this] {
             return Value(shown_amount_);
         }).aligned(Align::Right);
    };
    for (const char* name : {"?DEDUCTIONSHEAD", "?EMPTOTDEDUCTIONSHEAD", "?GRANDDEDUCTHEAD"})
        head(name, "Deductions");
    head("?EMPLOYERACCRUALSHEAD", "Taxable Employer Accruals");
    for (const char* name : {"?FRINGEHEAD", "?EMPTOTFRINGESHEAD", "?GRANDFRINGEHEAD"}) head(name, "Fringes");
    pair("?DEDUCTIONS", "@s40");
    pair("?FRINGES", "@s25");
    for (const char* name : {"?EMPTOTDEDUCTIONS", "?GRANDDEDUCT", "?EMPTOTFRINGES", "?GRANDFRINGE"})
        pair(name, "@s40");

    // Accruals of a paycheck, an employee and the report.
    for (const char* name : {"?NFACCRUALS", "?EMPLOYEEACCRUALS", "?GRANDACCRUALS"}) {
        const std::string n = name;
        const bool paycheck = n == "?NFACCRUALS";
        report::Band& b = l.detail(n, 3 * kLine + 40);
        b.line(n + ":RULE", {0, 20, 7500, 0});
        b.string(n + ":TITLE", {1300, 30, 1000, kLine}, "Accruals");
        static constexpr Decimal Accruals::*kValues[] = {
            &Accruals::ss,        &Accruals::mc,          &Accruals::wc,   &Accruals::liab,
            &Accruals::fed_unemp, &Accruals::state_unemp, &Accruals::tier2};
        for (int i = 0; i < 7; ++i) {
            const Mils x = 1300 + (i % 4) * 1500;
            const Mils y = 30 + (1 + i / 4) * kLine;
            b.field(n + ":PROMPT" + std::to_string(i + 1), {x, y, 800, kLine}, "@s20",
                    [this, i] { return Value(i == 6 && !railroad_ ? std::string() : accrual_prompt(i)); });
            const char* picture =
                i == 6 ? (paycheck ? "@n-10.2b" : "@n-15.2b") : (paycheck ? "@n-10.2" : "@n-15.2");
            b.field(
                 n + ":VALUE" + std::to_string(i + 1), {x + 800, y, 650, kLine}, picture,
                 [this, v = kValues[i]] { return Value(accruals_shown_ ? accruals_shown_->*v : Decimal(0)); })
                .aligned(Align::Right);
        }
    }

    // Time off used.
    for (const char* name : {"?VSPUSED", "?EMPTOTVSPUSED", "?GRANDVSPUSED"}) {
        const std::string n = name;
        report::Band& b = l.detail(n, 3 * kLine + 40);
        b.line(n + ":RULE", {0, 20, 7500, 0});
        b.field(n + ":TITLE", {1300, 30, 5000, kLine}, "@s100", [this] { return Value(time_off_title()); });
        for (int k = 0; k < 3; ++k)
            for (int h = 0; h < 2; ++h) {
                const Mils x = 1300 + k * 2000;
                const Mils y = 30 + (1 + h) * kLine;
                const std::string id = std::to_string(k + 1) + (h == 0 ? "H" : "A");
                b.field(n + ":PROMPT" + id, {x, y, 1200, kLine}, "@s30",
                        [this, k, h] { return Value(time_off_prompt(k, h == 0)); });
                b.field(n + ":VALUE" + id, {x + 1200, y, 700, kLine}, "@n-15.2", [this, k, h] {
                     if (!time_off_shown_) return Value(Decimal(0));
                     return Value(h == 0 ? time_off_shown_->hours[static_cast<std::size_t>(k)]
                                         : time_off_shown_->pay[static_cast<std::size_t>(k)]);
                 }).aligned(Align::Right);
            }
    }

    // Distribution totals of an employee and of the report.
    static constexpr const char* kDistUpper[] = {
        "Regular", "Overtime", "Premium", "", "", "Unemployment", "", "Workers", "Union", "General", "Total"};
    static constexpr const char* kDistLower[] = {"Hours", "Hours", "Hours",  "Gross",     "FICA",   "Federal",
                                                 "State", "Comp",  "Amount", "Liability", "Accrual"};
    const auto dist_x = [](std::size_t i) { return static_cast<Mils>(1000 + i * 590); };
    report::Band& dh = l.detail("?GRANDPRDETAILHEADING", 3 * kLine + 40);
    dh.line("?GRANDPRDETAILHEADING:RULE", {0, 20, 7500, 0});
    dh.string("?GRANDPRDETAILHEADING:TITLE", {0, 30, 1000, kLine}, "Transaction Detail");
    for (std::size_t i = 0; i < kDistributionFigures; ++i) {
        const std::string id = std::to_string(i + 1);
        if (i == kFedUn)  // over federal and state
            dh.string("?GRANDPRDETAILHEADING:U" + id, {dist_x(i), 30 + kLine, 2 * 590, kLine}, kDistUpper[i])
                .aligned(Align::Center);
        else if (*kDistUpper[i])
            dh.string("?GRANDPRDETAILHEADING:U" + id, {dist_x(i), 30 + kLine, 590, kLine}, kDistUpper[i])
                .aligned(Align::Right);
        report::Control& lower =
            dh.string("?GRANDPRDETAILHEADING:L" + id, {dist_x(i), 30 + 2 * kLine, 590, kLine}, kDistLower[i]);
        lower.aligned(Align::Right);
        if (i == kFica) lower.name = "?FICAPROMPT:3";
    }
    for (const char* name : {"?EMPPRDETAILTOTALS", "?GRANDPRDETAILTOTALS"}) {
        const std::string n = name;
        report::Band& b = l.detail(n, kLine);
        b.field(n + ":TITLE", {0, 0, 1000, kLine}, "@s15",
                [this] { return Value(distribution_shown_ ? distribution_shown_->title : std::string()); });
        for (std::size_t i = 0; i < kDistributionFigures; ++i)
            b.field(n + ":" + std::to_string(i + 1), {dist_x(i), 0, 590, kLine},
                    i < 3 ? "@n-13.2" : "@n-15.2",
                    [this, i] {
                        return Value(distribution_shown_ ? distribution_shown_->figures[i] : Decimal(0));
                    })
                .aligned(Align::Right);
    }
    report::Band& bg = l.detail("?BAREGRANDDETAILTOTALS", kLine);
    bg.field("?BAREGRANDDETAILTOTALS:TITLE", {1500, 0, 1000, kLine}, "@s15",
             [this] { return Value(distribution_shown_ ? distribution_shown_->title : std::string()); });
    bg.field("?BAREGRANDDETAILTOTALS:GROSS", {5000, 0, 1000, kLine}, "@n-18.2", [this] {
          return Value(distribution_shown_ ? distribution_shown_->figures[kGross] : Decimal(0));
      }).aligned(Align::Right);

    // Summary by pay type.
    report::Band& th = l.detail("?TOTALBYTYPEHEADER", 2 * kLine + 40);
    th.string("?TOTALBYTYPEHEADER:TITLE", {0, 20, 2500, kLine}, "Summary by Pay Type");
    static constexpr const char* kTypeHeads[] = {"Regular", "Overtime", "Premium Time", "Total"};
    for (int i = 0; i < 4; ++i)
        th.string("?TOTALBYTYPEHEADER:" + std::to_string(i + 1), {3500 + i * 1000, 20 + kLine, 1000, kLine},
                  kTypeHeads[i])
            .aligned(Align::Right);
    th.line("?TOTALBYTYPEHEADER:RULE", {0, 20 + 2 * kLine, 7500, 0});
    report::Band& td = l.detail("?TOTALBYTYPEDETAIL", 2 * kLine);
    td.field("?PTQ:PAYTYPE", {0, 0, 2800, kLine}, "@s50",
             [this] { return Value(pay_type_shown_ ? pay_type_shown_->pay_type : std::string()); });
    td.string("?PTQ:HOURSPROMPT", {2900, 0, 600, kLine}, "Hours:");
    td.string("?PTQ:PAYPROMPT", {2900, kLine, 600, kLine}, "Pay:");
    for (std::size_t i = 0; i < 8; ++i)
        td.field("?PTQ:" + std::to_string(i + 1),
                 {static_cast<Mils>(3500 + (i % 4) * 1000), static_cast<Mils>((i / 4) * kLine), 1000, kLine},
                 "@n-21.2",
                 [this, i] { return Value(pay_type_shown_ ? pay_type_shown_->figures[i] : Decimal(0)); })
            .aligned(Align::Right);
}

// Under the paycheck: its distribution lines, filed for the summary by pay type and the
// distribution totals, and in the Detail format printed with the paycheck's totals.
void PrintPREarnings::print_transaction_detail() {
    const bool detail = def_.DEFERREDCOMPENSATION != 0;
    const bool by_type = def_.QUARTER != 0;
    const bool printing = format_ == 'D';
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    check_detail_ = {};
    if (detail || by_type) {
        auto& lines = Access_PRDetail();
        if (detail) {
            premium_layout_ = false;
            lines.Clear();
            PRDET.TransID = PRTR.TransID;
            lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID)
                if (PRDET.PremiumHours.value() != Decimal(0)) premium_layout_ = true;
        }
        bool heading_pending = detail;
        lines.Clear();
        PRDET.TransID = PRTR.TransID;
        lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID) {
            if (!line_in_states()) continue;
            if (by_type) file_pay_type();
            if (!detail) continue;
            if (printing && heading_pending) {
                heading_pending = false;
                if (simplified) {
                    print("?BAREHEADING");
                    export_row(dashed(35, "Transaction Detail"));
                    export_cells(std::vector<std::string>{"", "Description", "", "", "Amount"});
                } else {
                    print(premium_layout_ ? "?PRDETAILHEADINGPREMIUM" : "?PRDETAILHEADING");
                    export_row(std::string(100, '-') + " Transaction Detail " + std::string(100, '-'));
                    export_cells(premium_layout_ ? kDetailHeadingUpperPremium : kDetailHeadingUpper);
                    std::vector<std::string> lower = {"Date", "Job Account", "Hours",
                                                      "Rate", "Hours",       "Rate"};
                    if (premium_layout_) lower.insert(lower.end(), {"Hours", "Rate"});
                    lower.insert(lower.end(),
                                 {"Gross", "", railroad_ ? "RR Tax" : "FICA", "Federal", "State", "", "Comp",
                                  "Workers Comp", "Fringe", "Amount", "Liab.", "Code", "Accrual"});
                    export_cells(lower);
                }
            }
            print_detail_line();
        }
    }
    if (printing && detail)
        print_detail_totals();
    else if (printing && by_type)
        print_detail_totals();  // nothing was totalled: a band of zeros
    short_date_.clear();
    job_or_account_.clear();
    wc_code_rate_.clear();
    fica_ = wc_combined_ = net_detail_ = Decimal(0);
}

void PrintPREarnings::file_pay_type() {
    std::string type;
    switch (PRDET.RecordType) {
        case 1:
        case 2:
            type = "Hourly Pay";
            break;
        case 3:
        case 4:
            PRO.RECORDID = PRDET.OtherPayID;
            if (Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign) type = PRO.Description.clip();
            if (type.empty()) type = PRDET.RecordType == 3 ? "Taxable Other Pay" : "Nontaxable Other Pay";
            break;
        case 6:
            type = "Salary";
            break;
        default:
            return;  // not pay: no line of the summary
    }
    PayTypeEntry* entry = nullptr;
    for (PayTypeEntry& e : pay_types_)
        if (e.employee == PRDET.EmployeeID && e.pay_type == type) entry = &e;
    if (!entry) entry = &pay_types_.emplace_back(PayTypeEntry{PRDET.EmployeeID, type, {}});
    auto& f = entry->figures;
    f[0] += PRDET.RegHours;
    f[1] += PRDET.OvtHours;
    f[2] += PRDET.PremiumHours;
    f[3] += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    f[4] += PRDET.RegEarnings;
    f[5] += PRDET.OvtEarnings;
    f[6] += PRDET.PremiumEarnings;
    f[7] += PRDET.Amount.value() != Decimal(0)
                ? PRDET.Amount.value()
                : PRDET.RegEarnings.value() + PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
}

void PrintPREarnings::print_detail_line() {
    // Where the line was charged.
    const auto start_for = [](std::string_view value,
                              std::initializer_list<std::pair<std::string, std::string>> kinds) {
        for (const auto& [code, title] : kinds)
            if (!trim(code).empty() && text_equal(trim(value), trim(code))) return trim(title);
        return std::string();
    };
    const std::string type = PRDET.DetailType.clip();
    std::string label;
    if (type == "Job") {
        const std::string code =
            std::string(PRDET.CostCode.view().substr(0, std::min<std::size_t>(COSTCODELEN, 14))) +
            std::string(sub(PRDET.CostCode.view(), 11, 4));
        const std::string start = start_for(code, {{SYS.VACATIONPAYCOSTCODE.clip(), SYS.VacationTitle.clip()},
                                                   {SYS.SICKPAYCOSTCODE.clip(), SYS.SickTitle.clip()},
                                                   {SYS.PENSIONPAYCOSTCODE.clip(), SYS.PensionTitle.clip()}});
        label = trim(start + " " + PRDET.JobID.clip() + " " + trim(code) + " " +
                     std::string(PRDET.ChangeOrder.view()));
    } else if (type == "G/L Account") {
        const std::string account = PRDET.GLAccount.clip();
        const std::string start = start_for(account, {{SYS.VacationPay.clip(), SYS.VacationTitle.clip()},
                                                      {SYS.VACATIONPAY2.clip(), SYS.VacationTitle.clip()},
                                                      {SYS.SICKPAY.clip(), SYS.SickTitle.clip()},
                                                      {SYS.SICKPAY2.clip(), SYS.SickTitle.clip()},
                                                      {SYS.PENSIONPAY.clip(), SYS.PensionTitle.clip()},
                                                      {SYS.PENSIONPAY2.clip(), SYS.PensionTitle.clip()}});
        label = trim(start + " " + account + "A");
    } else if (type == "Equipment") {
        label = PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.clip();
    } else if (type == "Inventory") {
        label = "Inventory " + PRDET.GLAccount.clip() + "A";
    }
    job_or_account_ = cut(label, 25);
    fica_ = cents(PRDET.MCAccrual) + cents(PRDET.SSAccrual);
    wc_combined_ = PRDET.WCEmplr.value() + PRDET.AddWCEmplr.value();
    net_detail_ = fica_ + PRDET.FedUnempAccr.value() + PRDET.StateUnempAccr.value() + wc_combined_ +
                  PRDET.FRTotal.value() + PRDET.LBEmplr.value() + PRDET.MatchAmount.value();
    short_date_ =
        PRDET.Date ? std::to_string(month_of(PRDET.Date)) + "/" + std::to_string(day_of(PRDET.Date)) : "";
    wc_code_rate_.clear();
    if (!PRDET.WCID.clip().empty()) {
        if (PRDET.WCEmplrRate == 0) {
            wc_code_rate_ = "(" + PRDET.WCID.clip() + ")";
        } else {
            if (!text_equal(PRS.StateID.view(), PRDET.WCState.view())) {
                PRS.StateID = PRDET.WCState.view();
                if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) PRS = {};
            }
            const std::string r = Decimal::from_double(PRDET.WCEmplrRate).to_string();
            wc_code_rate_ = PRS.WCBase >= 3 ? "(" + PRDET.WCID.clip() + " - $" + r + ")"
                                            : "(" + PRDET.WCID.clip() + " - " + r + "%)";
        }
    }
    if (format_ == 'D') {
        if (def_.NONTAXDEDUCTIONS == 1) {
            GLM.Account = PRDET.GLAccount.view();
            const bool found = Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign;
            account_desc_ = PRDET.GLAccount.clip() + " - " + (found ? GLM.Description.clip() : std::string());
            bare_amount_ = PRDET.Amount;
            print("?BAREDETAIL");
            export_pair(account_desc_, bare_amount_);
        } else {
            const char* band = nullptr;
            pay_description_ = cut(PRDET.Description.clip(), 20);
            if (PRDET.RecordType == 3 || PRDET.RecordType == 4) {
                if (pay_description_.empty()) {
                    PRO.RECORDID = PRDET.OtherPayID;
                    if (Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign)
                        pay_description_ = cut(PRO.Description.clip(), 20);
                }
                if (pay_description_.empty())
                    pay_description_ = PRDET.RecordType == 3 ? "Taxable Other Pay" : "Other Pay";
            }
            switch (PRDET.RecordType) {
                case 1:
                case 2:
                    band = premium_layout_ ? "?PRDETAILPREMIUM" : "?PRDETAIL";
                    break;
                case 6:
                    band = premium_layout_ ? "?SALARYPREMIUM" : "?SALARY";
                    break;
                case 3:
                    band = premium_layout_ ? "?TAXABLEOTHERPREMIUM" : "?TAXABLEOTHER";
                    break;
                case 4:
                    band = "?OTHERPAY";
                    break;
                default:
                    break;
            }
            if (band) {
                print(band);
                export_detail_line();
            }
        }
    }
    // The paycheck's totals and the distribution totals, whether or not a band printed.
    DistributionFigures f{};
    f[kRegHours] = PRDET.RegHours;
    f[kOvtHours] = PRDET.OvtHours;
    f[kPremHours] = PRDET.PremiumHours;
    if (PRDET.RecordType != 5) f[kGross] = PRDET.Amount;
    f[kFica] = fica_;
    f[kFedUn] = PRDET.FedUnempAccr;
    f[kStUn] = PRDET.StateUnempAccr;
    f[kWc] = wc_combined_;
    f[kUnion] = PRDET.FRTotal;
    f[kLiab] = PRDET.LBEmplr;
    f[kTotal] = net_detail_;
    const std::string title = (type == "Job" || type == "G/L Account") ? type + "s:" : type + ":";
    for (std::size_t i = 0; i < kDistributionFigures; ++i) check_detail_[i] += f[i];
    for (DistributionQueue* q : {&employee_distribution_, &grand_distribution_}) {
        DistributionEntry* e = nullptr;
        for (DistributionEntry& d : *q)
            if (d.title == title) e = &d;
        if (!e) e = &q->emplace_back(DistributionEntry{title, {}});
        for (std::size_t i = 0; i < kDistributionFigures; ++i) e->figures[i] += f[i];
    }
}

void PrintPREarnings::export_detail_line() {
    const auto n = [](const Decimal& v) { return number_cell(v); };
    const auto r = [](double v) { return number_cell(Decimal::from_double(v, 3)); };
    const std::vector<std::string> costs = {n(fica_),
                                            n(PRDET.FedUnempAccr),
                                            n(PRDET.StateUnempAccr),
                                            "",
                                            n(wc_combined_),
                                            wc_code_rate_,
                                            std::to_string(PRDET.FRTable),
                                            n(PRDET.FRTotal),
                                            n(PRDET.LBEmplr),
                                            PRDET.CertID.clip(),
                                            n(net_detail_)};
    std::vector<std::string> cells;
    const bool premium = premium_layout_;
    switch (PRDET.RecordType) {
        case 1:
        case 2:
            cells = {short_date_,      job_or_account_,   n(PRDET.RegHours),
                     r(PRDET.RegRate), n(PRDET.OvtHours), r(PRDET.OvtRate)};
            if (premium) cells.insert(cells.end(), {n(PRDET.PremiumHours), r(PRDET.PremiumRate)});
            cells.insert(cells.end(), {n(PRDET.Amount), PRDET.State.clip(), n(fica_), n(PRDET.FedUnempAccr),
                                       n(PRDET.StateUnempAccr), PRDET.UnempState.clip(), n(wc_combined_),
                                       wc_code_rate_, std::to_string(PRDET.FRTable), n(PRDET.FRTotal),
                                       n(PRDET.LBEmplr), PRDET.CertID.clip(), n(net_detail_)});
            break;
        case 6:
        case 3: {
            const std::string word = PRDET.RecordType == 6 ? "Salary" : "Taxable Other Pay";
            const std::string ovt = PRDET.RecordType == 6 ? n(PRDET.OvtHours) : "";
            if (premium)
                cells = {"", job_or_account_, n(PRDET.RegHours), "", ovt, word, "", "", n(PRDET.Amount), ""};
            else
                cells = {"", job_or_account_, n(PRDET.RegHours), word, ovt, "", n(PRDET.Amount), ""};
            cells.insert(cells.end(), costs.begin(), costs.end());
            break;
        }
        case 4:
            cells = {"",
                     job_or_account_,
                     n(PRDET.RegHours),
                     "",
                     "Other Pay",
                     "",
                     n(PRDET.Amount),
                     "",
                     "",
                     "",
                     "(Other Non-Taxable Income",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "",
                     n(net_detail_)};
            break;
        default:
            return;
    }
    export_cells(cells);
}

void PrintPREarnings::print_detail_totals() {
    if (def_.NONTAXDEDUCTIONS == 1) {
        bare_amount_ = check_detail_[kGross];
        print("?BARETOTALS");
        export_cells(std::vector<std::string>{"", "", "", "", "------------"});
        export_pair("Total:", bare_amount_);
        return;
    }
    const auto n = [this](DistributionFigure f) { return number_cell(check_detail_[f]); };
    std::vector<std::string> cells = {"", "Totals:", n(kRegHours), "", n(kOvtHours), ""};
    if (premium_layout_) cells.insert(cells.end(), {n(kPremHours), ""});
    cells.insert(cells.end(), {n(kGross), "", n(kFica), n(kFedUn), n(kStUn), "", n(kWc), "", "", n(kUnion),
                               n(kLiab), "", n(kTotal)});
    print(premium_layout_ ? "?PRDETAILTOTALSPREMIUM" : "?PRDETAILTOTALS");
    export_cells(cells);
    export_row("");
}

void PrintPREarnings::export_pair(const std::string& label, const Decimal& amount) {
    export_cells(std::vector<std::string>{"", label, "", "", number_cell(amount)});
}

void PrintPREarnings::print_deduction_line(const std::string& label, const Decimal& amount, bool simplified) {
    if (simplified) {
        account_desc_ = label;
        bare_amount_ = amount;
        print("?BAREDETAIL");
        export_pair(label, amount);  // every printed line has its row
        return;
    }
    if (!deductions_head_) {
        print("?DEDUCTIONSHEAD");
        export_row(dashed(41, "Deductions"));
        deductions_head_ = true;
    }
    shown_label_ = cut(label, 25);
    shown_amount_ = amount;
    print("?DEDUCTIONS");
    export_pair(trim(shown_label_), amount);
}

void PrintPREarnings::print_accruals(const char* band, const Accruals& a) {
    accruals_shown_ = &a;
    print(band);
    export_row(dashed(41, "Accruals"));
    const Decimal values[] = {a.ss, a.mc, a.wc, a.liab, a.fed_unemp, a.state_unemp, a.tier2};
    for (int i = 0; i < (railroad_ ? 7 : 6); ++i) export_pair(accrual_prompt(i), values[i]);
}

void PrintPREarnings::print_time_off(const char* band, const TimeOffUsed& t, std::size_t dashes) {
    time_off_shown_ = &t;
    print(band);
    export_row(dashed(dashes, time_off_title()));
    for (int h = 0; h < 2; ++h) {
        std::vector<std::string> cells = {""};
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(k);
            cells.insert(cells.end(),
                         {time_off_prompt(k, h == 0), "", number_cell(h == 0 ? t.hours[i] : t.pay[i])});
        }
        export_cells(cells);
    }
}

// What follows a paycheck's distribution lines.
void PrintPREarnings::print_sections() {
    const bool printing = format_ == 'D';
    const bool deductions = def_.INCLUDEDEDUCTIONSUMMARY == 1 && printing;
    const bool simplified = def_.NONTAXDEDUCTIONS == 1;
    // Deductions and employer accruals, whether or not the paycheck has deductions of its own.
    auto& ded = Access_PRTDed();
    check_deductions_.clear();
    ded.Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(PRTR.TransID)) {
        PRD.DEDNUMBER = PRTRD.DEDNUMBER;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) PRD = {};  // blank, a deduction
        const bool accrual = PRD.ACCRUAL == 1;
        if (accrual && PRD.EXEMPTFEDTAX == 1) continue;
        const Decimal amount = accrual ? PRTRD.EMPLOYERAMOUNT.value() : PRTRD.AMOUNT.value();
        const std::string id = std::to_string(PRTRD.DEDNUMBER);
        const std::string label = PRD.Description.clip() + ":";
        for (SectionQueue* q : {&check_deductions_, &grand_deductions_, &employee_deductions_})
            add_section_entry(*q, id, false, label, amount, accrual);
    }
    sort_by_description(check_deductions_);
    for (const SectionEntry& e : check_deductions_)
        if (!e.accrual && deductions) print_deduction_line(e.description, e.amount, simplified);

    // Workers comp, unemployment and liability withheld on the distribution lines.
    struct Computed {
        const char* label;
        const char* employee_id;
        const char* report_id;
        Decimal (*amount)();
    };
    static const Computed kComputed[] = {
        {"Workers Comp Deduction", "255", "258",
         [] { return PRDET.WCEmple.value() + PRDET.AddWCEmple.value(); }},
        {"Unemployment Deduction", "256", "259", [] { return PRDET.StateUnempWith.value(); }},
        {"Liability Ins. Deduction", "257", "260", [] { return PRDET.LBEmple.value(); }},
    };
    std::array<Decimal, std::size(kComputed)> sums;
    auto& lines = Access_PRDetail();
    lines.Clear();
    PRDET.TransID = PRTR.TransID;
    lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (lines.Next() == Level::Benign && PRDET.TransID == PRTR.TransID)
        for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += kComputed[i].amount();
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Computed& c = kComputed[i];
        const Decimal& sum = sums[i];
        if (sum == Decimal(0)) continue;
        const std::string label = std::string(c.label) + ":";
        add_section_entry(employee_deductions_, c.employee_id, true, label, sum, false);
        add_section_entry(grand_deductions_, c.report_id, true, label, sum, false);
        if (deductions) print_deduction_line(c.label, sum, simplified);
    }

    // Accruals.
    if (def_.INCLUDEOTHER == 1) {
        employee_accruals_.add_paycheck();
        grand_accruals_.add_paycheck();
        if (printing) {
            Accruals check;
            check.add_paycheck();
            print_accruals("?NFACCRUALS", check);
            accruals_shown_ = nullptr;
            bool head = false;
            for (const SectionEntry& e : check_deductions_) {
                if (!e.accrual) continue;
                if (!head) {
                    print("?EMPLOYERACCRUALSHEAD");
                    export_row(dashed(36, "Taxable Employer Accruals"));
                    head = true;
                }
                shown_label_ = cut(e.description, 25);
                shown_amount_ = e.amount;
                print("?DEDUCTIONS");
                export_pair(trim(shown_label_), e.amount);
            }
        }
    }
    check_deductions_.clear();

    // Union fringes.
    if (def_.INCLUDEFRINGES == 1) {
        auto& un = Access_PRUnTran();
        const auto walk = [&un](const std::function<void()>& each) {
            un.Clear();
            PRUNTR.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
            un.Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
            while (un.Next() == Level::Benign && PRUNTR.TRANSID == static_cast<std::uint32_t>(PRTR.TransID))
                each();
        };
        Decimal total;
        walk([&total] { total += PRUNTR.AMOUNT; });
        if (total != Decimal(0)) {
            if (printing) {
                print("?FRINGEHEAD");
                export_row(dashed(41, "Fringes"));
            }
            walk([this, printing] {
                std::string label, shown, id;
                if (PRUNTR.FringeID != 0) {
                    PRF.FRINGEID = PRUNTR.FringeID;
                    if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign) {
                        label = PRF.Description.clip() + ":";
                        shown = PRF.Description.clip();
                    } else {
                        label = "Fringe " + std::to_string(PRUNTR.FringeID) + " (Not Defined):";
                        shown = label;
                    }
                    id = "F" + std::to_string(PRUNTR.FringeID);
                } else {
                    label = PRUNTR.CertifiedCraft.clip() + " Fringe:";
                    shown = label;
                    id = "C" + PRUNTR.CertifiedCraft.clip();  // keyed by the craft's text
                }
                if (printing) {
                    shown_label_ = shown;
                    shown_amount_ = PRUNTR.AMOUNT;
                    print("?FRINGES");
                    export_pair(cut(shown, 20), PRUNTR.AMOUNT);
                }
                add_section_entry(employee_fringes_, id, false, cut(label, 40), PRUNTR.AMOUNT, false);
                add_section_entry(grand_fringes_, id, false, cut(label, 40), PRUNTR.AMOUNT, false);
            });
        }
    }

    // Time off used, for every paycheck.
    const TimeOffUsed used = TimeOffUsed::of_paycheck();
    if (printing && used.any()) print_time_off("?VSPUSED", used, 100);
    time_off_shown_ = nullptr;
    employee_time_off_.add(used);
    grand_time_off_.add(used);
}

void PrintPREarnings::print_distribution(DistributionQueue& q, const char* band, bool simplified) {
    std::stable_sort(q.begin(), q.end(), [](const DistributionEntry& a, const DistributionEntry& b) {
        return a.title < b.title;
    });
    bool head = false;
    for (const DistributionEntry& e : q) {
        if (!head) {
            head = true;
            if (simplified) {
                print("?BAREHEADING");
                export_row(dashed(35, "Transaction Detail"));
                export_cells(std::vector<std::string>{"", "Description", "", "", "Amount"});
            } else {
                print("?GRANDPRDETAILHEADING");
                export_row(std::string(100, '-') + " Transaction Detail " + std::string(100, '-'));
                export_cells(std::vector<std::string>{"", "Regular", "Overtime", "Premium", "", "",
                                                      "Unemployment", "", "Workers", "Union", "", "Total"});
                export_cells(std::vector<std::string>{"", "Hours", "Hours", "Hours", "Gross",
                                                      railroad_ ? "RR Tax" : "FICA", "Federal", "State",
                                                      "Comp", "Amount", "Liab.", "Accrual"});
            }
        }
        distribution_shown_ = &e;
        if (simplified) {
            print("?BAREGRANDDETAILTOTALS");
            export_pair(e.title, e.figures[kGross]);
        } else {
            print(band);
            std::vector<std::string> cells = {e.title};
            for (const Decimal& v : e.figures) cells.push_back(number_cell(v));
            export_cells(cells);
        }
    }
    distribution_shown_ = nullptr;
}

void PrintPREarnings::print_deduction_totals(SectionQueue& q, const char* head, const char* band,
                                             bool by_id) {
    if (by_id)
        sort_by_id(q);
    else
        sort_by_description(q);
    bool printed_head = false;
    for (const SectionEntry& e : q) {
        if (e.accrual) continue;
        if (!printed_head) {
            print(head);
            export_row(dashed(41, "Deductions"));
            printed_head = true;
        }
        shown_label_ = e.description;
        shown_amount_ = e.amount;
        print(band);
        export_pair(e.description, e.amount);
    }
}

void PrintPREarnings::print_employer_accruals(const SectionQueue& q, const char* band) {
    bool head = false;
    for (const SectionEntry& e : q) {
        if (!e.accrual) continue;
        if (!head) {
            print("?EMPLOYERACCRUALSHEAD");
            export_row(dashed(36, "Taxable Employer Accruals"));
            head = true;
        }
        shown_label_ = e.description;
        shown_amount_ = e.amount;
        print(band);
        export_pair(e.description, e.amount);
    }
}

void PrintPREarnings::print_fringe_totals(SectionQueue& q, const char* head, const char* band, bool printed) {
    sort_by_description(q);
    bool printed_head = false;
    for (const SectionEntry& e : q) {
        if (printed) {
            if (!printed_head) {
                print(head);
                export_row(dashed(41, "Fringes"));
                printed_head = true;
            }
            shown_label_ = e.description;
            shown_amount_ = e.amount;
            print(band);
        }
        export_pair(e.description, e.amount);
    }
}

void PrintPREarnings::print_pay_types() {
    bool head = false;
    for (const PayTypeEntry& e : pay_types_) {
        if (e.employee != PRE.EmployeeID) continue;
        if (!head) {
            print("?TOTALBYTYPEHEADER");
            export_row(dashed(32, "Summary by Pay Type"));
            export_cells(
                std::vector<std::string>{"", "", "", "Regular", "Overtime", "Premium Time", "Total"});
            head = true;
        }
        pay_type_shown_ = &e;
        print("?TOTALBYTYPEDETAIL");
        std::vector<std::string> hours = {e.pay_type, "", "Hours:"};
        std::vector<std::string> pay = {"", "", "Pay:"};
        for (std::size_t i = 0; i < 4; ++i) {
            hours.push_back(number_cell(e.figures[i]));
            pay.push_back(number_cell(e.figures[i + 4]));
        }
        export_cells(hours);
        export_cells(pay);
    }
    pay_type_shown_ = nullptr;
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
