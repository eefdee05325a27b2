// The system's own certification report: per worker a name line with the identification and
// personal data the definition asks for, per craft block the days' regular and overtime hours
// with rates and pay, on a paycheck's first block its taxes, deductions, net pay and check number
// with the itemized fringes and deductions, and the job's totals; every printed line also goes
// to the text export rows.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedRun.h"

namespace qal::reports::compliance::certified {

namespace {

using report::Align;
using report::Mils;

constexpr Mils kCertWidth = 10500;
constexpr Mils kCertRow = 180;
constexpr Mils kCertLabelX = 0, kCertIdX = 450, kCertKindX = 1000;

// The paycheck columns ("All Jobs"), left out with "Omit Check Information".
struct CheckColumn {
    const char* caption;
    Mils x, w;
};
constexpr const char* kCheckCaptions[] = {"Gross/Oth.", "Federal", "State", "", "FICA", "Deduct.", "Net Pay"};

// Where the columns stand. Each column of figures is as wide as the widest figure or caption it
// prints, in the layout's font, with room before the next; the paycheck columns end at the
// page's width.
struct Columns {
    Mils day_x = 1550, day_w, hours_x, number_w, rate_x, rate_w, fringe_x, fringe_w, gross_x, gross_w;
    std::array<CheckColumn, std::size(kCheckCaptions)> check;
    Mils list_x, list_w, list_amount_x, list_pair_x;  // fringe and deduction lines, a row's first
};

const Columns& columns() {
    static const Columns c = [] {
        const report::Font font{"Arial", 8};
        const auto fits = [&font](std::initializer_list<std::string_view> texts) {
            return CertifiedRun::widest(font, texts) + 60;
        };
        Columns c;
        c.day_w = fits({"12/20/26", "S 12/20", "999.99"}) - 20;
        c.hours_x = c.day_x + 7 * c.day_w;
        c.number_w = fits({"9,999.99", "Total"}) - 50;
        c.rate_x = c.hours_x + c.number_w + 50;
        c.rate_w = fits({"9,999.999", "Rate"}) - 30;
        c.fringe_x = c.rate_x + c.rate_w + 30;
        c.fringe_w = fits({"99.99", "Fringe"}) - 30;
        c.gross_x = c.fringe_x + c.fringe_w + 30;
        c.gross_w = fits({"99,999.99", "Gross/Oth."}) - 30;
        Mils x = c.gross_x + c.gross_w + 30;
        for (std::size_t n = 0; n < c.check.size(); ++n) {
            const bool wide = n == 0 || n + 1 == c.check.size();
            c.check[n] = {kCheckCaptions[n], x, fits({kCheckCaptions[n], wide ? "99,999.99" : "9,999.99"})};
            x += c.check[n].w;
        }
        c.list_x = c.check[1].x;
        c.list_amount_x = c.check[5].x;
        c.list_w = c.list_amount_x - c.list_x - 30;
        c.list_pair_x = c.list_x - (c.list_amount_x - c.list_x) - 640;
        return c;
    }();
    return c;
}

// Ethnic codes, their long labels and the definition's label slot of their group.
struct EthnicLabel {
    const char* code;
    const char* label;
    std::size_t slot;
};
constexpr EthnicLabel kEthnicLabels[] = {
    {"African American", "Black or African American", 1},
    {"Hispanic", "Hispanic or Latino", 2},
    {"Asian", "Asian", 3},
    {"American Indian", "American Indian or Alaska Native", 4},
    {"Caucasian", "White", 0},
    {"Pacific", "Native Hawaiian or Other Pacific Islander", 5},
    {"Mixed", "Two or More Races", 6},
    {"Other", "Other", 7},
};

constexpr const char* kFringeHeading =
    "-------------------------------- FRINGES ----------------------------------";
constexpr const char* kDeductionHeading =
    "----------------------------- DEDUCTIONS ------------------------------";

class CertificationRun final : public CertifiedRun {
  public:
    explicit CertificationRun(const StatementPage* statement)
        : CertifiedRun(statement, {250, 500, kCertWidth, 7750}) {}

  protected:
    void add_bands(report::ReportLayout& l) override {
        l.body = {250, 1700, kCertWidth, 6250};
        add_header(l.header({250, 250, kCertWidth, 1400}, "?PAGEHEADERGROUP"));
        auto& f = l.footer({250, 8000, kCertWidth, 300});
        f.field("?REPORTFOOTERMESSAGE", {0, 60, 6000, 150}, "@s100",
                [] { return Value(clip(REPORTFOOTERMESSAGE)); });
        f.string("?PAGEPROMPT", {kCertWidth - 900, 60, 400, 150}, "Page:");
        f.page_number("?REPORTPAGENO", {kCertWidth - 500, 60, 500, 150}).aligned(Align::Right);

        auto& e = l.detail("?PREMP", kCertRow + 40);
        e.field("?PRE:FULLNAME", {0, 0, 3000, 170}, "@s40", [] { return Value(PRE.FullName.clip()); });
        e.field("?EMPLOYEEINFO", {1300, 0, kCertWidth - 1300, 170}, "@s250", [this] { return Value(info_); });

        add_block(l.detail("?CRAFTDETAIL", 3 * kCertRow + 20), true);
        add_premium(l.detail("?CRAFTDETAILPREM", kCertRow), "");
        add_block(l.detail("?CRAFTDETAILNOTRANS", 3 * kCertRow + 20), false);
        add_premium(l.detail("?CRAFTDETAILNOTRANSPREM", kCertRow), ":2");

        l.detail("?FRINGEPUSHER", 10);
        // Two list lines a row: the first under the week's days, the second in the list column.
        add_list_pair(l.detail("?FRINGES", kCertRow), "?FRINGEDESCRIPTION", "?FRINGAMT");
        l.detail("?DEDUCTIONHEADER", kCertRow)
            .string("?DEDUCTIONHEADING", {columns().list_x, 0, 3000, 170},
                    std::string(11, '-') + " DEDUCTIONS " + std::string(11, '-'));
        add_list_pair(l.detail("?DEDUCTIONDETAIL", kCertRow), "?PRD:DESCRIPTION", "?PRTRD:AMOUNT");
        l.detail("?SPACE", 100);

        add_totals(l.detail("?JOBTOTAL", 4 * kCertRow + 40));
        auto& tp = l.detail("?JOBTOTALPREM", kCertRow);
        tp.string("?GRANDPREMLABEL", {kCertKindX, 0, 650, 170}, "Premium:");
        add_days(
            tp, "?GRANDDAY", "P", [this](std::size_t k) { return totals_.prem[k]; }, 0);
        tp.field("?GRANDCRAFTHOURSP", {columns().hours_x, 0, columns().number_w, 170}, "@n-10.2", [this] {
              return Value(totals_.hours_prem);
          }).aligned(Align::Right);
        auto& none = l.detail("?NOWORKPERFORMED", 400);
        none.string("?NOWORKSTR", {columns().day_x, 150, 7 * columns().day_w, 200}, "No Work Performed")
            .aligned(Align::Center);
    }

    const char* final_caption() const override { return "?FINALSTRING"; }

    void begin_worker() override {
        if (first_print_) apply_hiding();
        describe_worker();
        // A long name pushes the personal data to its right.
        const std::string name = PRE.FullName.clip();
        const Mils n = static_cast<Mils>(name.size());
        const bool capitals =
            std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        Mils x = 1300;
        if (capitals && n > 20)
            x = 1300 + 70 * (n - 20);
        else if (n > 25)
            x = 1300 + 70 * (n - 25);
        report().control("?EMPLOYEEINFO")->at.x = x;
        print("?PREMP");
        export_columns({{1, name}, {5, info_}});
    }

    void print_first_block(const CraftRates& row) override {
        if (!PRTR.Local.value().is_zero()) job_local_caption_ = "Local";
        list_title_.clear();
        short_title_.clear();
        deduction_heading_done_ = false;
        if (!omit()) {
            if (PRLIM.INCLUDEFRINGES == 1) {
                list_title_ = kFringeHeading;
                short_title_ = "-------------- FRINGES --------------";
            } else if (PRLIM.INCLUDEDEDUCTIONSUMMARY == 1) {
                list_title_ = kDeductionHeading;
                short_title_ = "----------- DEDUCTIONS -----------";
                deduction_heading_done_ = true;
            }
        }
        print("?CRAFTDETAIL");
        export_block_heading(true);
        std::vector<std::pair<int, std::string>> reg{{1, "Craft:"}, {2, row.craft}, {3, "Regular:"}};
        std::vector<std::pair<int, std::string>> ovt{{3, "Overtime:"}};
        for (std::size_t k = 0; k < 7; ++k) {
            reg.emplace_back(4 + static_cast<int>(k), cell(block_.reg[k]));
            ovt.emplace_back(4 + static_cast<int>(k), cell(block_.ovt[k]));
        }
        const Decimal trans_gross = figures_.gross;
        reg.insert(reg.end(), {{11, cell(block_.hours)},
                               {12, cell(block_.rate_reg)},
                               {13, cell(block_.gross)},
                               {14, cell(trans_gross)},
                               {15, cell(figures_.federal)},
                               {16, cell(figures_.state)},
                               {17, cell(figures_.local_sdi)},
                               {18, cell(figures_.fica)},
                               {19, cell(figures_.deductions)},
                               {20, cell(figures_.net)}});
        ovt.insert(ovt.end(), {{11, cell(block_.hours_ovt)},
                               {12, cell(block_.rate_ovt)},
                               {14, cell(block_.other)},
                               {15, short_title_},
                               {20, figures_.check_number}});
        export_columns(reg);
        export_columns(ovt);
        print_premium("?CRAFTDETAILPREM");
        list_fringes_and_deductions();
    }

    void print_later_block(const CraftRates& row) override {
        print("?CRAFTDETAILNOTRANS");
        export_block_heading(false);
        std::vector<std::pair<int, std::string>> reg{{1, "Craft:"}, {2, row.craft}, {3, "Regular:"}};
        std::vector<std::pair<int, std::string>> ovt{{3, "Overtime:"}};
        for (std::size_t k = 0; k < 7; ++k) {
            reg.emplace_back(4 + static_cast<int>(k), cell(block_.reg[k]));
            ovt.emplace_back(4 + static_cast<int>(k), cell(block_.ovt[k]));
        }
        reg.insert(reg.end(),
                   {{11, cell(block_.hours)}, {12, cell(block_.rate_reg)}, {13, cell(block_.gross)}});
        ovt.insert(ovt.end(),
                   {{11, cell(block_.hours_ovt)}, {12, cell(block_.rate_ovt)}, {13, cell(block_.other)}});
        export_columns(reg);
        export_columns(ovt);
        print_premium("?CRAFTDETAILNOTRANSPREM");
    }

    void after_block() override {
        print("?SPACE");
        export_row("");
    }

    void print_totals(bool worked) override {
        if (first_print_) apply_hiding();
        if (worked && totals_.local.is_zero()) job_local_caption_ = "Local";
        if (!worked) job_local_caption_ = "SDI";
        print("?JOBTOTAL");
        export_row("Totals this Job");
        std::vector<std::pair<int, std::string>> heading{{1, std::to_string(totals_.workers) + " Employees"}};
        std::vector<std::pair<int, std::string>> reg{{3, "Regular:"}}, ovt{{3, "Overtime:"}};
        for (std::size_t k = 0; k < 7; ++k) {
            heading.emplace_back(4 + static_cast<int>(k), cell(week_->dates[k]));
            reg.emplace_back(4 + static_cast<int>(k), cell(totals_.reg[k]));
            ovt.emplace_back(4 + static_cast<int>(k), cell(totals_.ovt[k]));
        }
        heading.insert(heading.end(), {{11, "Total"},
                                       {13, "Gross"},
                                       {14, "Gross/Other"},
                                       {15, "Federal"},
                                       {16, "State"},
                                       {17, job_local_caption_},
                                       {18, "FICA"},
                                       {19, "Deductions"},
                                       {20, "Net Pay"},
                                       {21, ""}});
        reg.insert(reg.end(), {{11, cell(totals_.hours)},
                               {13, cell(totals_.gross)},
                               {14, cell(totals_.trans_gross)},
                               {15, cell(totals_.fed)},
                               {16, cell(totals_.state)},
                               {17, cell(totals_.local)},
                               {18, cell(totals_.fica)},
                               {19, cell(totals_.other_paid)},
                               {20, cell(totals_.net)}});
        ovt.insert(ovt.end(), {{11, cell(totals_.hours_ovt)}, {14, cell(totals_.other)}});
        export_columns(heading);
        export_columns(reg);
        export_columns(ovt);
        if (PRLIM.SELECTEDSTATE != 0 && !totals_.hours_prem.is_zero()) {
            print("?JOBTOTALPREM");
            std::vector<std::pair<int, std::string>> prem{{3, "Premium:"}};
            for (std::size_t k = 0; k < 7; ++k)
                prem.emplace_back(4 + static_cast<int>(k), cell(totals_.prem[k]));
            prem.emplace_back(11, cell(totals_.hours_prem));
            export_columns(prem);
        }
        if (!worked) {
            print("?NOWORKPERFORMED");
            export_row("");
            export_row("");
            export_columns({{11, "No Work Performed"}});
        }
        print("?PAGE");
        job_local_caption_ = "SDI";
    }

  private:
    static bool omit() { return PRLIM.INCLUDEOTHER != 0; }

    void add_header(report::Band& h) {
        h.field("?COMPANYNAME", {0, 0, kCertWidth, 230}, "@s60", [] {
             return Value(clip(COMPANYNAME));
         }).aligned(Align::Center);
        h.field("?REPORTTITLE", {0, 240, kCertWidth, 200}, "@s80", [this] {
             return Value(week_ ? week_->title : std::string());
         }).aligned(Align::Center);
        h.string("?FINALSTRING", {kCertWidth - 2000, 0, 2000, 220}, "(FINAL)").aligned(Align::Right);
        h.field("?COMPANYADDRESS2", {0, 450, kCertWidth, 170}, "@s120", [this] {
             return Value(company_address());
         }).aligned(Align::Center);
        h.field("?REPORTRUNDATE", {0, 0, 1500, 170}, "@d1", [this] { return Value(run_date()); });
        h.field("?HEADCONTRACTOR", {0, 700, 3500, 170}, "@s80",
                [this] { return Value("Contractor: " + head_name_); });
        h.field("?JOBNUMBERNAME", {3600, 700, 3900, 170}, "@s100",
                [this] { return Value("Job: " + job_label_); });
        h.field("?LOC:PAYROLLNUMBER", {7600, 700, 2900, 170}, "@s40", [this] {
            return Value("Payroll Number: " + (week_ && week_->payroll_number
                                                   ? std::to_string(*week_->payroll_number)
                                                   : std::string()));
        });
        h.field("?HEADADDRESS", {0, 900, 3500, 170}, "@s120",
                [this] { return Value("Address: " + head_address_); });
        h.field("?JOBADDRESS", {3600, 900, 3900, 170}, "@s120",
                [this] { return Value("Location: " + job_address_); });
        h.field("?LOC:CONTRACTNO", {7600, 900, 2900, 170}, "@s50",
                [this] { return Value("Contract Number: " + contract_); });
        h.line("?LINE1:2", {0, 1320, columns().check[0].x - 100, 0});
        h.string("?THISJOBCAPTION", {0, 1130, columns().check[0].x, 170}, "This Job").aligned(Align::Center);
        h.line("?LINE1:3", {columns().check[0].x, 1320, kCertWidth - columns().check[0].x, 0});
        h.string("?ALLJOBSCAPTION", {columns().check[0].x, 1130, kCertWidth - columns().check[0].x, 170},
                 "All Jobs")
            .aligned(Align::Center);
    }

    std::string company_address() const {
        std::string a = company_.ADDRESS1.clip();
        const auto add = [&a](const std::string& sep, const std::string& part) {
            if (!part.empty()) a += sep + part;
        };
        add(", ", company_.ADDRESS2.clip());
        add(", ", company_.CITY.clip());
        add("  ", company_.STATE.clip());
        add("  ", company_.ZIP.clip());
        return a.starts_with(", ") ? a.substr(2) : a;
    }

    template <class Hours>
    void add_days(report::Band& b, const std::string& prefix, const std::string& suffix, Hours hours,
                  Mils y) {
        for (std::size_t k = 0; k < 7; ++k)
            b.field(prefix + std::to_string(k + 1) + suffix,
                    {columns().day_x + static_cast<Mils>(k) * columns().day_w, y, columns().day_w - 20, 170},
                    "@n-7.2b", [hours, k] { return Value(hours(k)); })
                .aligned(Align::Right);
    }

    // A craft block: heading, regular and overtime rows; the paycheck columns on a first block.
    void add_block(report::Band& b, bool first) {
        const std::string s = first ? "" : ":2";
        b.field("?PRC:DESCRIPTION" + s, {kCertLabelX, 0, columns().day_x, 170}, "@s30",
                [this] { return Value(craft_description_); });
        for (std::size_t k = 0; k < 7; ++k)
            b.field("?HEADERDATE_" + std::to_string(k + 1) + s,
                    {columns().day_x + static_cast<Mils>(k) * columns().day_w, 0, columns().day_w - 20, 170},
                    "", [this, k] { return Value(week_ ? week_->headings[k] : std::string()); })
                .aligned(Align::Right);
        b.string("?TOTALCAPTION" + s, {columns().hours_x, 0, columns().number_w, 170}, "Total")
            .aligned(Align::Right);
        b.string("?RATECAPTION" + s, {columns().rate_x, 0, columns().rate_w, 170}, "Rate")
            .aligned(Align::Right);
        b.string("?FRINGERATEHEADING" + s, {columns().fringe_x, 0, columns().fringe_w, 170}, "Fringe")
            .aligned(Align::Right);
        b.string("?GROSSCAPTION" + s, {columns().gross_x, 0, columns().gross_w, 170},
                 first ? "Gross" : "Gross/Oth.")
            .aligned(Align::Right);
        b.string("?CRAFTLABEL" + s, {kCertLabelX, kCertRow, 450, 170}, "Craft:");
        b.field("?CQ:CRAFTID" + s, {kCertIdX, kCertRow, kCertKindX - kCertIdX - 30, 170}, "@s8",
                [this] { return Value(craft_id_); });
        b.string("?REGLABEL" + s, {kCertKindX, kCertRow, 650, 170}, "Regular:");
        b.string("?OVTLABEL" + s, {kCertKindX, 2 * kCertRow, 650, 170}, "Overtime:");
        add_days(
            b, "?DAY", s, [this](std::size_t k) { return block_.reg[k]; }, kCertRow);
        add_days(
            b, "?DAY", "O" + s, [this](std::size_t k) { return block_.ovt[k]; }, 2 * kCertRow);
        b.field("?CRAFTHOURS" + s, {columns().hours_x, kCertRow, columns().number_w, 170}, "@n-10.2", [this] {
             return Value(block_.hours);
         }).aligned(Align::Right);
        b.field("?CRAFTHOURSO" + s, {columns().hours_x, 2 * kCertRow, columns().number_w, 170}, "@n-10.2",
                [this] { return Value(block_.hours_ovt); })
            .aligned(Align::Right);
        b.field("?RATEREG" + s, {columns().rate_x, kCertRow, columns().rate_w, 170}, "@n-10.3", [this] {
             return Value(block_.rate_reg);
         }).aligned(Align::Right);
        b.field("?RATEOVT" + s, {columns().rate_x, 2 * kCertRow, columns().rate_w, 170}, "@n-10.3b", [this] {
             return Value(block_.rate_ovt);
         }).aligned(Align::Right);
        b.field("?FRINGERATEREG" + s, {columns().fringe_x, kCertRow, columns().fringe_w, 170}, "@n-7.2b",
                [this] { return Value(block_.fringe_rate_reg); })
            .aligned(Align::Right);
        b.field("?FRINGERATEOVT" + s, {columns().fringe_x, 2 * kCertRow, columns().fringe_w, 170}, "@n-7.2b",
                [this] { return Value(block_.fringe_rate_ovt); })
            .aligned(Align::Right);
        b.field("?CRAFTGROSS" + s, {columns().gross_x, kCertRow, columns().gross_w, 170}, "@n-12.2", [this] {
             return Value(block_.gross);
         }).aligned(Align::Right);
        if (!first) {
            b.field("?CRAFTOTHER:2", {columns().gross_x, 2 * kCertRow, columns().gross_w, 170}, "@n-12.2b",
                    [this] { return Value(block_.other); })
                .aligned(Align::Right);
            return;
        }
        for (std::size_t n = 0; n < columns().check.size(); ++n) {
            const CheckColumn& c = columns().check[n];
            const std::string name = "?CHECKCAPTION" + std::to_string(n + 1);
            if (*c.caption)
                b.string(name, {c.x, 0, c.w - 30, 170}, c.caption).aligned(Align::Right);
            else
                b.field(name, {c.x, 0, c.w - 30, 170}, "@s5", [this] {
                     return Value(job_local_caption_);
                 }).aligned(Align::Right);
        }
        const Decimal PaycheckFigures::*values[] = {&PaycheckFigures::gross, &PaycheckFigures::federal,
                                                    &PaycheckFigures::state, &PaycheckFigures::local_sdi,
                                                    &PaycheckFigures::fica,  &PaycheckFigures::deductions,
                                                    &PaycheckFigures::net};
        for (std::size_t n = 0; n < columns().check.size(); ++n) {
            const CheckColumn& c = columns().check[n];
            b.field("?CHECKVALUE" + std::to_string(n + 1), {c.x, kCertRow, c.w - 30, 170}, "@n-12.2",
                    [this, v = values[n]] { return Value(figures_.*v); })
                .aligned(Align::Right);
        }
        b.field("?CRAFTOTHER", {columns().check[0].x, 2 * kCertRow, columns().check[0].w - 30, 170},
                "@n-12.2b", [this] { return Value(block_.other); })
            .aligned(Align::Right);
        // The list's heading is a rule of dashes round its word: it runs to the check number's
        // column and is cut there.
        b.field("?FRINGETITLE", {columns().check[1].x, 2 * kCertRow, columns().list_w, 170}, "@s100", [this] {
             return Value(list_title_);
         }).cut_to_box();
        b.field("?CHECKNUMBER",
                {columns().check[5].x, 2 * kCertRow, kCertWidth - columns().check[5].x - 30, 170}, "",
                [this] { return Value(figures_.check_number); })
            .aligned(Align::Right);
    }

    void add_premium(report::Band& b, const std::string& s) {
        b.string("?PREMLABEL" + s, {kCertKindX, 0, 650, 170}, "Premium:");
        add_days(
            b, "?DAY", "P" + s, [this](std::size_t k) { return block_.prem[k]; }, 0);
        b.field("?CRAFTHOURSP" + s, {columns().hours_x, 0, columns().number_w, 170}, "@n-10.2", [this] {
             return Value(block_.hours_prem);
         }).aligned(Align::Right);
        b.field("?RATEPREM" + s, {columns().rate_x, 0, columns().rate_w, 170}, "@n-10.3", [this] {
             return Value(block_.rate_prem);
         }).aligned(Align::Right);
        b.field("?FRINGERATEPREM" + s, {columns().fringe_x, 0, columns().fringe_w, 170}, "@n-7.2b", [this] {
             return Value(block_.fringe_rate_prem);
         }).aligned(Align::Right);
    }

    void add_totals(report::Band& t) {
        t.line("?JOBTOTALLINE", {0, 0, kCertWidth, 0}, 20);
        t.string("?JOBTOTALCAPTION", {0, 40, 2000, 170}, "Totals this Job");
        t.field("?EMPLOYEECOUNT", {0, 40 + kCertRow, 1700, 170}, "@s20",
                [this] { return Value(std::to_string(totals_.workers) + " Employees"); });
        for (std::size_t k = 0; k < 7; ++k)
            t.field("?GRANDHEADERDATE_" + std::to_string(k + 1),
                    {columns().day_x + static_cast<Mils>(k) * columns().day_w, 40 + kCertRow,
                     columns().day_w - 20, 170},
                    "", [this, k] { return Value(week_ ? week_->headings[k] : std::string()); })
                .aligned(Align::Right);
        t.string("?GRANDREGLABEL", {kCertKindX, 40 + 2 * kCertRow, 650, 170}, "Regular:");
        t.string("?GRANDOVTLABEL", {kCertKindX, 40 + 3 * kCertRow, 650, 170}, "Overtime:");
        add_days(
            t, "?GRANDDAY", "", [this](std::size_t k) { return totals_.reg[k]; }, 40 + 2 * kCertRow);
        add_days(
            t, "?GRANDDAY", "O", [this](std::size_t k) { return totals_.ovt[k]; }, 40 + 3 * kCertRow);
        t.field("?GRANDCRAFTHOURS", {columns().hours_x, 40 + 2 * kCertRow, columns().number_w, 170},
                "@n-10.2", [this] { return Value(totals_.hours); })
            .aligned(Align::Right);
        t.field("?GRANDCRAFTHOURSO", {columns().hours_x, 40 + 3 * kCertRow, columns().number_w, 170},
                "@n-10.2", [this] { return Value(totals_.hours_ovt); })
            .aligned(Align::Right);
        t.field("?GRANDCRAFTGROSS", {columns().gross_x, 40 + 2 * kCertRow, columns().gross_w, 170}, "@n-12.2",
                [this] { return Value(totals_.gross); })
            .aligned(Align::Right);
        const Decimal JobTotals::*values[] = {
            &JobTotals::trans_gross, &JobTotals::fed,        &JobTotals::state, &JobTotals::local,
            &JobTotals::fica,        &JobTotals::other_paid, &JobTotals::net};
        for (std::size_t n = 0; n < columns().check.size(); ++n) {
            const CheckColumn& c = columns().check[n];
            const std::string name = "?JOBTOTALCAPTION" + std::to_string(n + 1);
            if (*c.caption)
                t.string(name, {c.x, 40 + kCertRow, c.w - 30, 170}, c.caption).aligned(Align::Right);
            else
                t.field(name, {c.x, 40 + kCertRow, c.w - 30, 170}, "@s5", [this] {
                     return Value(job_local_caption_);
                 }).aligned(Align::Right);
            t.field("?JOBTOTALVALUE" + std::to_string(n + 1), {c.x, 40 + 2 * kCertRow, c.w - 30, 170},
                    "@n-12.2", [this, v = values[n]] { return Value(totals_.*v); })
                .aligned(Align::Right);
        }
        t.field("?GRANDCRAFTOTHER", {columns().check[0].x, 40 + 3 * kCertRow, columns().check[0].w - 30, 170},
                "@n-12.2b", [this] { return Value(totals_.other); })
            .aligned(Align::Right);
    }

    // What the definition hides: the paycheck columns with "Omit Check Information", the fringe
    // rates unless they are a rate of their own, the company address unless asked for.
    void apply_hiding() {
        first_print_ = false;
        const auto hide = [this](const std::string& name) {
            if (report::Control* c = report().control(name)) c->hide = true;
        };
        if (PRLIM.INCLUDEOTHER != 0) {
            for (std::size_t n = 1; n <= columns().check.size(); ++n) {
                for (const char* base :
                     {"?CHECKCAPTION", "?CHECKVALUE", "?JOBTOTALCAPTION", "?JOBTOTALVALUE"})
                    hide(base + std::to_string(n));
            }
            for (const char* name : {"?CRAFTOTHER", "?FRINGETITLE", "?CHECKNUMBER", "?GRANDCRAFTOTHER",
                                     "?LINE1:2", "?LINE1:3", "?THISJOBCAPTION", "?ALLJOBSCAPTION"})
                hide(name);
        }
        if (PRLIM.INCLUDEUNIONFRINGES != 2)
            for (const char* name :
                 {"?FRINGERATEHEADING", "?FRINGERATEREG", "?FRINGERATEOVT", "?FRINGERATEPREM"}) {
                hide(name);
                hide(std::string(name) + ":2");
            }
        if (PRLIM.WCREPORTTYPE == 0) hide("?COMPANYADDRESS2");
    }

    void print_premium(const char* band) {
        if (PRLIM.SELECTEDSTATE == 0 || block_.hours_prem.is_zero()) return;
        print(band);
        std::vector<std::pair<int, std::string>> prem{{3, "Premium:"}};
        for (std::size_t k = 0; k < 7; ++k) prem.emplace_back(4 + static_cast<int>(k), cell(block_.prem[k]));
        prem.insert(prem.end(), {{11, cell(block_.hours_prem)}, {12, cell(block_.rate_prem)}});
        export_columns(prem);
    }

    void export_block_heading(bool first) {
        std::vector<std::pair<int, std::string>> h{{1, craft_description_}};
        for (std::size_t k = 0; k < 7; ++k) h.emplace_back(4 + static_cast<int>(k), cell(week_->dates[k]));
        h.insert(h.end(), {{11, "Total"}, {12, "Rate"}});
        if (!first) {
            h.emplace_back(13, "Gross/Other");
        } else {
            h.insert(h.end(), {{13, "Gross"},
                               {14, "Gross/Other"},
                               {15, "Federal"},
                               {16, "State"},
                               {17, job_local_caption_},
                               {18, "FICA"},
                               {19, "Deductions"},
                               {20, "Net Pay"},
                               {21, ""}});
        }
        export_columns(h);
    }

    // One export row of numbered columns; past column 13 only with the check information.
    void export_columns(const std::vector<std::pair<int, std::string>>& cells) {
        std::vector<std::string> row;
        for (const auto& [column, text] : cells) {
            if (omit() && column > 13) continue;
            if (row.size() < static_cast<std::size_t>(column)) row.resize(static_cast<std::size_t>(column));
            row[static_cast<std::size_t>(column) - 1] = clip(text);
        }
        std::string line;
        for (std::size_t n = 0; n < row.size(); ++n) line += (n ? "\t" : "") + row[n];
        export_row(line);
    }

    void add_list_pair(report::Band& b, const std::string& text, const std::string& amount) {
        for (std::size_t n = 0; n < 2; ++n) {
            const std::string suffix = n == 0 ? "" : ":2";
            const Mils x = n == 0 ? columns().list_pair_x : columns().list_x;
            b.field(text + suffix, {x, 0, columns().list_w, 170}, "@s50",
                    [this, n] { return Value(n < list_pair_.size() ? list_pair_[n].first : std::string()); });
            b.field(amount + suffix, {x + columns().list_amount_x - columns().list_x, 0, 500, 170}, "@n-12.2",
                    [this, n] { return Value(n < list_pair_.size() ? list_pair_[n].second : Decimal()); })
                .aligned(Align::Right);
        }
    }

    // A list line waits for its partner; the spacer goes before the 1st, 3rd ... 19th line.
    void list_line(const char* band, const std::string& text, const Decimal& amount) {
        if (list_band_ && std::string_view(list_band_) != band) flush_list_pair();
        list_band_ = band;
        list_pair_.emplace_back(text, amount);
        export_columns({{15, text}, {17, cell(amount)}});
        if (list_pair_.size() == 2) flush_list_pair();
    }
    void flush_list_pair() {
        if (list_pair_.empty() || !list_band_) return;
        if (list_lines_ < 19) print("?FRINGEPUSHER");
        list_lines_ += static_cast<int>(list_pair_.size());
        const bool single = list_pair_.size() == 1;
        static constexpr const char* kFringeSecond[] = {"?FRINGEDESCRIPTION:2", "?FRINGAMT:2"};
        static constexpr const char* kDeductionSecond[] = {"?PRD:DESCRIPTION:2", "?PRTRD:AMOUNT:2"};
        for (const char* name : std::string_view(list_band_) == "?FRINGES" ? kFringeSecond : kDeductionSecond)
            if (report::Control* ctl = report().control(name)) ctl->hide = single;
        print(list_band_);
        list_pair_.clear();
    }

    // The itemized fringes and deductions of the paycheck, after its first block.
    void list_fringes_and_deductions() {
        if (omit()) return;
        const std::uint32_t trans = static_cast<std::uint32_t>(PRTR.TransID);
        if (PRLIM.INCLUDEFRINGES == 1) {
            struct Fringe {
                std::uint16_t fringe, table;
                std::string craft, paid_by;
                Decimal amount;
            };
            std::vector<Fringe> fringes;
            Access_PRUnTran().Clear();
            PRUNTR.TRANSID = trans;
            Access_PRUnTran().Set(PRUNTR_KEYTRANSID, PRUNTR_KEYTRANSID);
            while (Access_PRUnTran().Next() == data::Level::Benign && PRUNTR.TRANSID == trans)
                fringes.push_back({PRUNTR.FringeID, PRUNTR.UnionID, PRUNTR.CertifiedCraft.clip(),
                                   PRUNTR.PAIDBY.clip(), PRUNTR.AMOUNT.value()});
            list_lines_ = 0;
            for (const Fringe& f : fringes) {
                if (f.paid_by != "Employer") continue;
                // A fringe row counts only for the hours its table carries on the paycheck.
                if (f.fringe != 0 && !carries_fringe_hours(trans, f.table)) continue;
                std::string text = "Craft: " + f.craft;
                if (f.fringe != 0) {
                    Access_PRFringe().Clear();
                    PRF.FRINGEID = f.fringe;
                    text = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign
                               ? PRF.Description.clip()
                               : "Fringe Benefit";
                }
                list_line("?FRINGES", text, f.amount);
            }
            for (const PaycheckDeduction& d : figures_.deduction_lines)
                if (!d.employer_amount.is_zero() && d.known) list_line("?FRINGES", d.name, d.employer_amount);
        }
        flush_list_pair();
        if (PRLIM.INCLUDEDEDUCTIONSUMMARY != 1) return;
        if (PRLIM.INCLUDEFRINGES != 1) deduction_heading_done_ = true;
        list_lines_ = 0;
        for (const PaycheckDeduction& d : figures_.deduction_lines)
            if (d.withheld()) deduction_line(d.name, d.amount);
        // What the employer's taxes took from the worker.
        std::array<std::pair<const char*, Decimal>, 3> employer{
            {{"State Unemployment", {}}, {"Workers Comp", {}}, {"Liability Ins", {}}}};
        Access_PRDetail().Clear();
        PRDET.TransID = PRTR.TransID;
        Access_PRDetail().Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        while (Access_PRDetail().Next() == data::Level::Benign && PRDET.TransID == PRTR.TransID) {
            employer[0].second += PRDET.StateUnempWith.value();
            employer[1].second += PRDET.AddWCEmple.value() + PRDET.WCEmple.value();
            employer[2].second += PRDET.LBEmple.value();
        }
        for (const auto& [text, amount] : employer)
            if (!amount.is_zero()) deduction_line(text, amount);
        flush_list_pair();
    }

    bool carries_fringe_hours(std::uint32_t trans, std::uint16_t table) const {
        if (!collection()) return true;
        const auto& fa = collection()->fringe_hours();
        return std::any_of(fa.begin(), fa.end(), [&](const FringeHours& h) {
            return h.employee == PRE.EmployeeID && h.trans == trans && h.table == table;
        });
    }

    void deduction_line(const std::string& text, const Decimal& amount) {
        if (!deduction_heading_done_) {
            deduction_heading_done_ = true;
            flush_list_pair();
            print("?DEDUCTIONHEADER");
            export_columns({{15, std::string(11, '-') + " DEDUCTIONS " + std::string(11, '-')}});
        }
        list_line("?DEDUCTIONDETAIL", text, amount);
    }

    // The identification and personal data after the worker's name.
    void describe_worker() {
        info_.clear();
        if (may_see_ids_) {
            if (PRLIM.PRIORYEAR == 0 && core::IsSsn(PRE.SSN)) info_ = "SSN: " + core::SsnFormatted(PRE.SSN);
            if (PRLIM.PRIORYEAR == 1) info_ = "ID: " + std::to_string(PRE.EmployeeID);
            if (PRLIM.PRIORYEAR == 2 && core::IsSsn(PRE.SSN))
                info_ = "SSN: " + core::SsnMasked(PRE.SSN, "xxx-xx-");
        }
        const auto add = [this](const std::string& part) { info_ = clip(info_) + "  |  " + part; };
        if (PRLIM.INCLUDEPERSONALDATA != 0 && !PRE.Sex.clip().empty()) add(PRE.Sex.clip());
        if (PRLIM.INCLUDEEARNINGSSUMMARY != 0 && !PRE.EthnicCode.clip().empty()) {
            const std::string code = PRE.EthnicCode.clip();
            std::string shown = code;
            for (const EthnicLabel& e : kEthnicLabels)
                if (code == e.code && !labels_[e.slot].empty()) shown = e.label;
            add(shown);
        }
        if (PRLIM.INCLUDESTATESSUMMARY != 0) add(PRE.FedMaritalStatus.clip());
        const std::string w4 = PRE.W4FormYear.clip();
        if (!w4.empty() && w4 < "2020" && !PRE.FedExempt.value().is_zero())
            add(PRE.FedExempt.value().to_string() + " Exemptions");
        if (PRLIM.INCLUDEADDRESSINFO == 0) {
            std::string a = PRE.Address1.clip();
            const auto join = [&a](const std::string& sep, const std::string& part) {
                if (!part.empty()) a += sep + part;
            };
            join(", ", PRE.Address2.clip());
            join(", ", PRE.City.clip());
            join("  ", PRE.State.clip());
            join("  ", PRE.Zip.clip());
            if (!a.empty()) add(a);
        }
        if (PRLIM.DEFERREDCOMPENSATION != 0 && !PRE.Phone.clip().empty()) add(PRE.Phone.clip());
        if (PRLIM.OTHERINCOME != 0 && PRE.HireDate != 0)
            add("Hired " + trim(format_date(PRE.HireDate, "@d1")));
        if (PRLIM.INCLUDEADDRESS != 0 && PRE.BirthDate != 0)
            add("Birth Date: " + trim(format_date(PRE.BirthDate, "@d1")));
        info_ = trim(info_);
        if (info_.starts_with("|")) info_ = trim(info_.substr(1));
    }

    EthnicityLabels labels_ = unpack_ethnicity_labels();
    std::string info_, list_title_, short_title_;
    std::vector<std::pair<std::string, Decimal>> list_pair_;  // list lines waiting for their row
    const char* list_band_ = nullptr;
    int list_lines_ = 0;
    std::string job_local_caption_ = "SDI";
    bool first_print_ = true;
    bool deduction_heading_done_ = false;
};

}  // namespace

std::unique_ptr<CertifiedRun> make_certification_run(const StatementPage* statement) {
    return std::make_unique<CertificationRun>(statement);
}

}  // namespace qal::reports::compliance::certified
