// The bands of the earnings detail reports.
#include "reports/earnings/EarningsDetailReport.h"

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

namespace qal::reports::earnings {

namespace {

// The withholding prompts share their column with the amount: narrow faces keep "Social Sec:" and
// "Tier II Tax:" whole beside five-figure amounts.
const report::Font kWithholdingPromptFont{"Arial Narrow", 7, report::kBlack, report::FONT_REGULAR};
const report::Font kNarrowFont{"Arial Narrow", 8, report::kBlack, report::FONT_REGULAR};
// A withholding column: the prompt, then the amount set right. A figure fitted to its box fills
// it, so every box stands more than a blank of the prompt's face from its neighbours: the column's
// amount, the next column's prompt, and before the first, the taxable gross.
constexpr Mils kWithholdingColumn = 875;
constexpr report::Rect kWithholdingPrompt{40, 0, 405, 0};
constexpr report::Rect kWithholdingAmount{470, 0, 400, 0};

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
    {"JOB", 9, "", "Pay Distribution"},
    {"REGH", 5, "Regular", "Hours"},
    {"REGR", 5, "", "Rate"},
    {"OVTH", 5, "Overtime", "Hours"},
    {"OVTR", 5, "", "Rate"},
    {"GROSS", 6, "", "Gross"},
    {"FICA", 5, "", "FICA"},
    {"STATE", 3, "", ""},
    {"FEDUN", 5, "Unemployment", "Federal"},
    {"STUN", 5, "", "State"},
    {"WC", 6, "Workers", "Comp"},
    {"UNST", 3, "", ""},
    {"WCCODE", 7, "", ""},
    {"FRTABLE", 4, "Union", "Fringe"},
    {"FRTOTAL", 5, "", "Amount"},
    {"LIAB", 6, "General", "Liability"},
    {"CERT", 6, "Certified", "Craft"},
    {"TOTAL", 6, "Total", "Accrual"},
};
constexpr DetailColumn kPremiumColumns[] = {
    {"DATE", 4, "", "Date"},
    {"JOB", 10, "", "Pay Distribution"},
    {"REGH", 5, "Regular", "Hours"},
    {"REGR", 4, "", "Rate"},
    {"OVTH", 5, "Overtime", "Hours"},
    {"OVTR", 4, "", "Rate"},
    {"PREMH", 5, "Premium", "Hours"},
    {"PREMR", 4, "", "Rate"},
    {"GROSS", 6, "", "Gross"},
    {"FICA", 5, "", "FICA"},
    {"STATE", 3, "", ""},
    {"FEDUN", 5, "Unemployment", "Federal"},
    {"STUN", 5, "", "State"},
    {"WC", 5, "Workers", "Comp"},
    {"UNST", 2, "", ""},
    {"WCCODE", 7, "", ""},
    {"FRTABLE", 4, "Union", "Fringe"},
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

// The column left of id, empty for the first.
template <std::size_t N>
std::string_view column_before(const DetailColumn (&cols)[N], std::string_view id) {
    for (std::size_t i = 1; i < N; ++i)
        if (id == cols[i].id) return cols[i - 1].id;
    return {};
}

// More than a blank of the report's 8-point face.
constexpr Mils kBlankInset = 40;

}  // namespace

// ----- layout -----

report::ReportLayout EarningsDetailReport::layout() {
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
        const Mils x = 5100 + column * kWithholdingColumn;
        const Mils y = 40 + t.line * kLine;
        d.string(t.prompt_name, {x + kWithholdingPrompt.x, y, kWithholdingPrompt.w, kLine}, t.prompt)
            .with_font(kWithholdingPromptFont);
        d.field(t.name, {x + kWithholdingAmount.x, y, kWithholdingAmount.w, kLine}, t.picture,
                [v = t.value] { return Value(v()); })
            .aligned(Align::Right)
            .with_font(kNarrowFont);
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
        t.field("?TIMEOFFCOL" + std::to_string(i + 1), {2400 + i * 700, kLine + 20, 700, kLine}, "",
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

void EarningsDetailReport::add_total_bands(report::ReportLayout& l, report::Band& header) {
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
            const Mils x = 5100 + c.column * kWithholdingColumn;
            const Mils y = 40 + (c.line + 1) * kLine;
            ++n;
            b.string(name + ":PROMPT" + std::to_string(n),
                     {x + kWithholdingPrompt.x, y, kWithholdingPrompt.w, kLine}, c.prompt)
                .with_font(kWithholdingPromptFont);
            b.field(name + ":TAX" + std::to_string(n),
                    {x + kWithholdingAmount.x, y, kWithholdingAmount.w, kLine}, c.picture,
                    [this, v = c.value] { return Value(totals_ ? totals_->*v : Decimal(0)); })
                .aligned(Align::Right)
                .with_font(kNarrowFont);
        }
    };
    if (newer_)
        totals_band("?PRTR:EMPLOYEEID:FTR", "Employee Totals:", false);
    else
        totals_band("?PRTR:EMPLOYEEID:FTR", "Totals for ", true);
    totals_band("?GRANDTOTAL", "Grand Totals", false);
    l.detail("?THICKLINE", 60).line("?THICKRULE", {0, 20, 7500, 0}, 30);

    const auto bare_totals = [&](const std::string& name, bool named) {
        report::Band& b = l.detail(name, kLine + 60);
        if (named)
            b.field(name + ":NAME", {0, 20, 2700, kLine}, "@s60", [this] {
                return Value(newer_ ? std::string("Employee Totals:") : "Totals for " + PRE.FullName.clip());
            });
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

    if (!newer_) add_w2_bands(l, header);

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

// The W-2 Summary: its columns under headings of its own. The newer report has none.
void EarningsDetailReport::add_w2_bands(report::ReportLayout& l, report::Band& header) {
    const auto amount = [](report::Band& b, const std::string& name, Mils x, Mils y, Mils w,
                           const char* picture, std::function<Value()> v) {
        b.field(name, {x, y, w, kLine}, picture, std::move(v)).aligned(Align::Right);
    };
    // Set right, each a blank short of the next column: a fitted figure fills its box.
    static constexpr Mils kW2Pitch = 575, kW2Width = 535;
    static constexpr const char* kW2Headings[] = {"Reg Hrs", "Ovt Hours",  "Gross Pay", "Federal", "State",
                                                  "Local",   "Social Sec", "Medicare",  "Net Pay"};
    header.string("?W2HEAD:EMPLOYEE", {0, 800, 1200, kLine}, "Employee").hide = true;
    header.string("?W2HEAD:CHECK", {1200, 800, 500, kLine}, "Check #").hide = true;
    header.string("?W2HEAD:PERIOD", {1700, 800, 600, kLine}, "Period End").hide = true;
    for (int i = 0; i < 9; ++i)
        header
            .string("?W2HEAD:" + std::to_string(i + 1), {2300 + i * kW2Pitch, 800, kW2Width, kLine},
                    kW2Headings[i])
            .aligned(Align::Right)
            .hide = true;
    const auto w2_values = [&](report::Band& b, const std::string& name, Mils y) {
        for (int i = 0; i < 9; ++i)
            amount(
                b, name + ":" + std::to_string(i + 1), 2300 + i * kW2Pitch, y, kW2Width, "@n-21.2b",
                [this, i] {
                    return Value(w2_shown_ ? w2_shown_->values()[static_cast<std::size_t>(i)] : Decimal(0));
                });
    };
    report::Band& w2 = l.detail("?W2SUMMARYDETAIL", kLine + 20);
    w2.field("?W2:EMPLOYEEID", {0, 10, 350, kLine}, "@n_7",
             [] { return Value(static_cast<long long>(PRTR.EmployeeID)); });
    w2.field("?W2:NAME", {380, 10, 820, kLine}, "@s60", [] {
          return Value(PRE.FullName.clip());
      }).with_font(kNarrowFont);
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
}

void EarningsDetailReport::add_detail_bands(report::ReportLayout& l) {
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
        const auto set_left = [](std::string_view id) {
            return id == "DATE" || id == "JOB" || id == "STATE" || id == "UNST" || id == "WCCODE" ||
                   id == "CERT";
        };
        for (const std::string& id : keep) {
            auto [x, w] = place(id);
            const auto* s = shown(id);
            const bool left = set_left(id);
            // A text set left after a figure set right stands a blank clear of it: a figure
            // fitted to its column fills it.
            const std::string_view before =
                premium ? column_before(kPremiumColumns, id) : column_before(kRegularColumns, id);
            if (left && !before.empty() && !set_left(before)) {
                x += kBlankInset;
                w -= kBlankInset;
            }
            auto& f = b.field(name + ":" + id, {x, 0, w, kLine}, s->first, s->second)
                          .aligned(left ? Align::Left : Align::Right);
            // A class code with its rate: in the smallest face, to stay in its column; a state
            // code clear of the figure before it.
            if (id == "WCCODE") f.with_font(kWithholdingPromptFont);
            if (id == "STATE" || id == "UNST") f.aligned(Align::Center).with_font(kNarrowFont);
        }
        for (const Override& o : texts) {
            const auto [x, w] = place(o.id, o.span);
            if (o.text)
                b.string(name + ":T" + o.id, {x, 0, w, kLine}, o.text).with_font(kNarrowFont);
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
    // Only hourly lines show their date in the newer report.
    const auto dated = [this](std::vector<std::string> ids) {
        if (!newer_) ids.insert(ids.begin(), "DATE");
        return ids;
    };
    for (bool premium : {false, true}) {
        const std::string p = premium ? "PREMIUM" : "";
        line_band("?SALARY" + p, premium, with(dated({"JOB", "REGH", "OVTH", "GROSS"})),
                  {{"REGR", 1, "Salary"}});
        line_band("?TAXABLEOTHER" + p, premium, with(dated({"JOB", "REGH", "GROSS"})),
                  {{"REGR", 3, nullptr}});
    }
    line_band("?OTHERPAY", false, dated({"JOB", "REGH", "GROSS", "TOTAL"}),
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
                b.string(name + ":U" + c.id, {ux, kLine + 20, uw, kLine}, c.upper)
                    .aligned(Align::Center)
                    .with_font(kNarrowFont);
            if (newer_ && std::string_view(c.id) == "JOB") {
                // "Job" where the older layout reads "Pay Distribution", then "Account".
                b.string(name + ":LJOB", {x, 2 * kLine + 20, w / 2, kLine}, "Job").with_font(kNarrowFont);
                b.string(name + ":LACCOUNT", {x + w / 2, 2 * kLine + 20, w / 2, kLine}, "Account")
                    .with_font(kNarrowFont);
            } else if (*c.lower) {
                b.string(name + ":L" + c.id, {x, 2 * kLine + 20, w, kLine}, c.lower)
                    .aligned(Align::Right)
                    .with_font(kNarrowFont);
            }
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

void EarningsDetailReport::add_section_bands(report::ReportLayout& l) {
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
            b.field(n + ":PROMPT" + std::to_string(i + 1), {x, y, 900, kLine}, "@s20",
                    [this, i] { return Value(i == 6 && !railroad_ ? std::string() : accrual_prompt(i)); });
            const char* picture =
                i == 6 ? (paycheck ? "@n-10.2b" : "@n-15.2b") : (paycheck ? "@n-10.2" : "@n-15.2");
            b.field(
                 n + ":VALUE" + std::to_string(i + 1), {x + 900, y, 550, kLine}, picture,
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

}  // namespace qal::reports::earnings
