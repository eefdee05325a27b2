// The certified payroll report in the current WH-347 layout: a page per certified job and
// pay-period week with its workers' day hours, rates, pay, deductions and net pay, the job's
// totals, and a page for a week without work when the definition asks for it. Afterwards a run
// of one week offers to raise the jobs' payroll numbers.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/CertifiedJobWeeks.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/CertifiedSelection.h"
#include "reports/compliance/certified/CertifiedWeek.h"
#include "reports/compliance/certified/CraftBlock.h"
#include "reports/compliance/certified/JobTotals.h"
#include "reports/compliance/certified/PaycheckFigures.h"
#include "reports/compliance/certified/Statements.h"

namespace qal::reports::certified {

namespace {

using report::Align;
using report::Mils;

// Column positions of the form, left to right.
constexpr Mils kNameX = 0, kNameW = 1650;
constexpr Mils kCraftX = 1650, kCraftW = 1000;
constexpr Mils kKindX = 2650;
constexpr Mils kDayX = 2850, kDayW = 280;
constexpr Mils kHoursX = 4810, kHoursW = 430;
constexpr Mils kRateX = 5240, kRateW = 470;
constexpr Mils kGrossX = 5760, kGrossW = 700;
constexpr Mils kBodyW = 10500;
constexpr Mils kRow = 190;

struct MoneyColumn {
    const char* name;
    const char* caption;
    const char* caption2;
    Mils x, w;
};
// The deduction and net pay columns: FICA, withholding, other, total, net.
constexpr MoneyColumn kMoneyColumns[] = {
    {"FICA", "", "FICA", 6460, 650},
    {"WITHHOLDING", "Withholding", "Tax", 7110, 700},
    {"OTHERDEDUCTION", "", "Other", 7810, 700},
    {"TOTALDEDUCTIONS", "Total", "Deductions", 8510, 750},
    {"ADJUSTEDNETPAY", "(9) Net Wages", "Paid for Week", 9260, 1240},
};

// Hours of a day on the form: whole hours without decimals (blank for none), one decimal or two.
std::string day_picture(const Decimal& hours) {
    const std::string plain = hours.to_string();
    const auto point = plain.find('.');
    if (point == std::string::npos) return "@n5b";
    return plain.size() - point - 1 == 1 ? "@n5.1" : "@n5.2";
}

// The statement form of the current WH-347 (PRLIM:GENERAL).
constexpr std::uint8_t kWh347Statement = 5;

constexpr const char* kParagraph2 =
    "     (2) That any payrolls otherwise under this contract required to be submitted for the above period "
    "are "
    "correct and complete; that the wage rates for laborers or mechanics contained therein are not less than "
    "the "
    "applicable wage rates contained in any wage determination incorporated into the contract; that the "
    "classifications set forth therein for each laborer or mechanic conform with the work he performed.";
constexpr const char* kParagraph3 =
    "     (3) That any apprentices employed in the above period are duly registered in a bona fide "
    "apprenticeship "
    "program registered with a State apprenticeship agency recognized by the Bureau of Apprenticeship and "
    "Training, United States Department of Labor, or if no such recognized agency exists in a State, are "
    "registered with the Bureau of Apprenticeship and Training, United States Department of Labor.";
constexpr const char* kParagraph4a =
    "in addition to the basic hourly wage rates paid to each laborer or mechanic listed in the above "
    "referenced "
    "payroll, payments of fringe benefits as listed in the contract have been or will be made to appropriate "
    "programs for the benefit of such employees, except as noted in section 4(c) below.";
constexpr const char* kParagraph4b =
    "Each laborer or mechanic listed in the above referenced payroll has been paid, as indicated on the "
    "payroll, "
    "an amount not less than the sum of the applicable basic hourly wage rate plus the amount of the "
    "required "
    "fringe benefits as listed in the contract, except as noted in section 4(c) below.";

struct MoneyValues {
    Decimal fica, withholding, other, total, net;
    const Decimal& at(std::size_t n) const {
        const Decimal* v[] = {&fica, &withholding, &other, &total, &net};
        return *v[n];
    }
};

class PrintCertifiedReport final : public core::ReportRun {
  public:
    PrintCertifiedReport() : ReportRun("PrintCertifiedReport") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Payroll Certification Report";
        l.orientation = report::Orientation::Landscape;
        l.body = {250, 3950, kBodyW, 3200};
        add_header(l.header({250, 250, kBodyW, 3000}, "?PAGEHEADERGROUP347"));
        add_form(l.form({250, 3950, kBodyW, 3250}));

        auto& d = l.detail("?CRAFTDETAIL347", 3 * kRow + 40);
        d.field("?LOC:EMPLOYEENAME", {kNameX, 0, kNameW, 170}, "@s60", [this] { return Value(name_line_); });
        d.field("?LOC:EMPLOYEEADDRESS", {kNameX, kRow, kNameW, 170}, "@s60",
                [this] { return Value(address_line_); });
        d.field("?LOC:EMPLOYEECITY", {kNameX, 2 * kRow, kNameW, 170}, "@s60",
                [this] { return Value(city_line_); });
        d.field("?LOC:CRAFTDESCRIPTION", {kCraftX, 0, kCraftW, 170}, "@s30",
                [this] { return Value(craft_description_); });
        d.field("?CQ:CRAFTID", {kCraftX, kRow, kCraftW, 170}, "@s8", [this] { return Value(craft_id_); });
        add_hour_rows(
            d, "", [this](std::size_t k, bool ovt) { return ovt ? block_.ovt[k] : block_.reg[k]; },
            [this](bool ovt) { return ovt ? block_.hours_ovt : block_.hours; });
        d.field("?RATEOVT", {kRateX, 0, kRateW, 170}, "@n-10.3b", [this] {
             return Value(block_.rate_ovt);
         }).aligned(Align::Right);
        d.field("?RATEREG", {kRateX, kRow, kRateW, 170}, "@n-10.3", [this] {
             return Value(block_.rate_reg);
         }).aligned(Align::Right);
        d.field("?CRAFTGROSS", {kGrossX, 0, kGrossW - 50, 170}, "@n-12.2", [this] {
             return Value(block_.gross);
         }).aligned(Align::Right);
        d.field("?TRANSGROSS", {kGrossX, kRow, kGrossW - 50, 170}, "@n-12.2b", [this] {
             return Value(first_ ? figures_.form_gross : Decimal());
         }).aligned(Align::Right);
        for (std::size_t n = 0; n < std::size(kMoneyColumns); ++n) {
            const MoneyColumn& c = kMoneyColumns[n];
            d.field(std::string("?") + c.name, {c.x, 0, c.w - 50, 170}, "@n-12.2b", [this, n] {
                 return Value(first_ ? line_money_.at(n) : Decimal());
             }).aligned(Align::Right);
        }
        d.field("?CHECKNUMBER", {kMoneyColumns[4].x, kRow, kMoneyColumns[4].w - 50, 170}, "", [this] {
             return Value(first_ ? figures_.check_number : std::string());
         }).aligned(Align::Right);
        d.line("?CRAFTLINE", {0, 3 * kRow + 20, kBodyW, 0});

        auto& t = l.detail("?JOBTOTAL347", 2 * kRow + 80);
        t.line("?JOBTOTALLINE", {0, 0, kBodyW, 0}, 20);
        t.field("?JOBTOTALSTR", {kNameX, 40, kNameW + kCraftW, 170}, "@s40",
                [this] { return Value(std::to_string(totals_.workers) + " Employees  Totals:"); });
        add_hour_rows(
            t, "GRAND", [this](std::size_t k, bool ovt) { return ovt ? totals_.ovt[k] : totals_.reg[k]; },
            [this](bool ovt) { return ovt ? totals_.hours_ovt : totals_.hours; }, 40);
        t.field("?GRANDCRAFTGROSS", {kGrossX, 40, kGrossW - 50, 170}, "@n-12.2", [this] {
             return Value(totals_.gross);
         }).aligned(Align::Right);
        t.field("?GRANDTRANSGROSS", {kGrossX, 40 + kRow, kGrossW - 50, 170}, "@n-12.2", [this] {
             return Value(totals_.trans_gross);
         }).aligned(Align::Right);
        for (std::size_t n = 0; n < std::size(kMoneyColumns); ++n) {
            const MoneyColumn& c = kMoneyColumns[n];
            t.field(std::string("?GRAND") + c.name, {c.x, 40, c.w - 50, 170}, "@n-12.2", [this, n] {
                 return Value(total_money_.at(n));
             }).aligned(Align::Right);
        }
        auto& none = l.detail("?NOWORKPERFORMED", 300);
        none.string("?NOWORKSTR", {kDayX, 60, 7 * kDayW + kHoursW, 200}, "No Work Performed")
            .aligned(Align::Center);
        add_statement(l.detail("?COMPLIANCE347", 7600));
        l.page_break("?PAGE");
        return l;
    }

    std::string report_title() override { return "Payroll Certification Report"; }
    // The form is laid out on a landscape page of its own.
    bool definition_landscape() const override { return false; }
    std::int64_t primary_records() override { return Access_JCHeader().Records(); }

    void scan() override {
        auto& mod = CertifiedModule();
        mod.NoWorkJobs.clear();
        mod.WorkedJobs.clear();
        mod.SCQ.clear();
        mod.DQ.clear();
        mod.StatementCount = 0;
        mod.PayrollNumberPending = 0;
        if (PRLIM.INCLUDEJOBS != 1) report().control("?FINALSTRING:347")->hide = true;
        // Rates with the definition's decimals (three unless two or four are asked for); an
        // overtime rate of 0 stays blank.
        if (PRLIM.LABOR == 0) PRLIM.LABOR = 3;
        if (PRLIM.LABOR == 2 || PRLIM.LABOR == 4) {
            const std::string picture = PRLIM.LABOR == 2 ? "@n-9.2" : "@n-11.4";
            report().control("?RATEREG")->picture = picture;
            report().control("?RATEOVT")->picture = picture + "b";
        }
        may_see_ids_ = core::UserHasRight(&UserFileRecord::ViewConfidential);
        const LineSelection selection = LineSelection::of_definition();
        WeekCollection collection(selection, {.separate_premium = PRLIM.SELECTEDSTATE != 0});
        std::string current;
        walk_job_weeks(selection, [&](const JobWeek& w) {
            if (w.job != current) {
                current = w.job;
                collection.start_job(w.job);
            }
            week_ = &w;
            job_name_ = JCH.JOBNAME.clip();
            contract_ = JCH.CONTRACTNO.clip();
            const bool worked = collection.collect(w.job, w.dates[6]);
            print_week(collection, worked);
        });
        // The weeks belong to the walk; nothing printed later reads them.
        week_ = nullptr;
    }

  private:
    void add_header(report::Band& h) {
        h.string("?FORMTITLE347", {0, 0, kBodyW, 220}, "PAYROLL").aligned(Align::Center);
        h.field("?REPORTTITLE", {0, 230, kBodyW, 200}, "@s80", [this] {
             return Value(week_ ? week_->title : std::string());
         }).aligned(Align::Center);
        h.string("?FINALSTRING:347", {8500, 0, 2000, 220}, "(FINAL)").aligned(Align::Right);
        h.string("?HEADNAMEPROMPT", {0, 600, 2400, 170}, "Name of Contractor or Subcontractor");
        h.field("?HEADNAME", {0, 780, 4000, 190}, "@s60", [] { return Value(clip(COMPANYNAME)); });
        h.string("?PAYROLLNOPROMPT", {4200, 600, 1200, 170}, "Payroll No.");
        h.field("?LOC:PAYROLLNUMBER", {4200, 780, 1200, 190}, "@s10", [this] {
            return Value(week_ && week_->payroll_number ? std::to_string(*week_->payroll_number)
                                                        : std::string());
        });
        h.string("?ENDDATEPROMPT", {5600, 600, 1500, 170}, "For Week Ending");
        h.field("?LOC:ENDDATE", {5600, 780, 1500, 190}, "@d1",
                [this] { return Value(week_ ? week_->dates[6] : Day{0}); });
        h.string("?JOBPROMPT", {0, 1050, 2400, 170}, "Project and Location");
        h.field("?JOBNUMBERNAME", {0, 1230, 5500, 190}, "@s80", [this] { return Value(job_name_); });
        h.string("?CONTRACTPROMPT", {5600, 1050, 2400, 170}, "Project or Contract No.");
        h.field("?LOC:CONTRACTNO", {5600, 1230, 3000, 190}, "@s30", [this] { return Value(contract_); });

        const Mils y = 2300;
        h.line("?HEADTOPLINE", {0, y - 60, kBodyW, 0});
        h.string("?HEAD1", {kNameX, y, kNameW, 170}, "(1) Name and Individual");
        h.string("?HEAD1B", {kNameX, y + kRow, kNameW, 170}, "Identifying Number");
        h.string("?HEAD2", {kCraftX, y, kCraftW, 170}, "(2) Work");
        h.string("?HEAD2B", {kCraftX, y + kRow, kCraftW, 170}, "Classification");
        h.string("?HEAD3", {kKindX, y, 200, 170}, "OT");
        h.string("?HEAD3B", {kKindX, y + kRow, 200, 170}, "ST");
        for (std::size_t k = 0; k < 7; ++k) {
            const Mils x = kDayX + static_cast<Mils>(k) * kDayW;
            h.field("?WEEKDAY_" + std::to_string(k + 1), {x, y, kDayW, 170}, "@s3", [this, k] {
                 return Value(week_ ? week_->weekdays[k] : std::string());
             }).aligned(Align::Center);
            h.field("?DAYNUMBER_" + std::to_string(k + 1), {x, y + kRow, kDayW, 170}, "@s2", [this, k] {
                 return Value(week_ ? std::to_string(day_of(week_->dates[k])) : std::string());
             }).aligned(Align::Center);
        }
        h.string("?HEAD5", {kHoursX, y, kHoursW, 170}, "Total").aligned(Align::Right);
        h.string("?HEAD5B", {kHoursX, y + kRow, kHoursW, 170}, "Hours").aligned(Align::Right);
        h.string("?HEAD6", {kRateX, y, kRateW, 170}, "Rate").aligned(Align::Right);
        h.string("?HEAD6B", {kRateX, y + kRow, kRateW, 170}, "of Pay").aligned(Align::Right);
        h.string("?HEAD7", {kGrossX, y, kGrossW - 50, 170}, "Gross").aligned(Align::Right);
        h.string("?HEAD7B", {kGrossX, y + kRow, kGrossW - 50, 170}, "All Work").aligned(Align::Right);
        h.string("?HEAD8", {kMoneyColumns[0].x, y - 2 * kRow, 2800, 170}, "(8) Deductions")
            .aligned(Align::Center);
        for (const MoneyColumn& c : kMoneyColumns) {
            h.string(std::string("?HEAD") + c.name, {c.x, y, c.w - 50, 170}, c.caption).aligned(Align::Right);
            h.string(std::string("?HEAD") + c.name + "B", {c.x, y + kRow, c.w - 50, 170}, c.caption2)
                .aligned(Align::Right);
        }
        h.line("?HEADBOTTOMLINE", {0, y + 2 * kRow + 200, kBodyW, 0});
    }

    // The statement of compliance of the WH-347 form, on a page of its own.
    void add_statement(report::Band& b) {
        b.field("?STATEMENTDATE", {0, 0, 3000, 190}, "@s30",
                [this] { return Value("Date: " + trim(format_date(run_date(), "@d1"))); });
        b.field("?STATEMENTPAYROLLNO", {7500, 0, 3000, 190}, "@s30", [this] {
             return Value(week_ && week_->payroll_number
                              ? "Payroll No. " + std::to_string(*week_->payroll_number)
                              : std::string());
         }).aligned(Align::Right);
        b.field("?SUBMITTERLINE", {0, 300, kBodyW, 190}, "@s120", [this] { return Value(submitter_line_); });
        b.field("?PARAGRAPH1", {0, 550, kBodyW, 1000}, "", [this] { return Value(paragraph1_); }).wrapped();
        b.field("?PARAGRAPH2AND3", {0, 1600, kBodyW, 1300}, "", [] {
             return Value(std::string(kParagraph2) + "   \r\n\r\n" + kParagraph3);
         }).wrapped();
        b.string("?PARAGRAPH4", {0, 2950, kBodyW, 190}, "(4) That:");
        b.field("?PROGYES", {0, 3150, 300, 190}, "@s1", [] { return Value(std::string()); });
        b.string("?PARAGRAPH4AHEAD", {300, 3150, kBodyW - 300, 190},
                 "(a) WHERE FRINGE BENEFITS ARE PAID TO APPROVED PLANS, FUNDS, OR PROGRAMS");
        b.string("?PARAGRAPH4A", {300, 3350, kBodyW - 300, 400}, kParagraph4a).wrapped();
        b.field("?CASHYES", {0, 3800, 300, 190}, "@s1", [] { return Value(std::string()); });
        b.string("?PARAGRAPH4BHEAD", {300, 3800, kBodyW - 300, 190},
                 "(b) WHERE FRINGE BENEFITS ARE PAID IN CASH");
        b.string("?PARAGRAPH4B", {300, 4000, kBodyW - 300, 400}, kParagraph4b).wrapped();
        b.string("?EXCEPTIONSHEAD", {0, 4450, kBodyW, 190}, "(c) EXCEPTIONS");
        b.string("?EXCEPTIONCRAFTHEAD", {0, 4650, 4000, 190}, "EXCEPTION (CRAFT)");
        b.string("?EXCEPTIONEXPLANATIONHEAD", {4200, 4650, 6300, 190}, "EXPLANATION");
        for (std::size_t n = 0; n < 16; ++n) {
            const Mils y = 4850 + static_cast<Mils>(n / 2) * 170;
            const Mils x = n % 2 == 0 ? 0 : 2100;
            b.field("?CRAFT" + std::to_string(n + 1), {x, y, 2000, 160}, "@s40",
                    [this, n] { return Value(statement_ ? statement_->crafts[n] : std::string()); });
            b.field("?EXPCRAFT" + std::to_string(n + 1), {4200 + x, y, 3000, 160}, "@s40",
                    [this, n] { return Value(statement_ ? statement_->explanations[n] : std::string()); });
        }
        b.string("?REMARKSHEAD", {0, 6300, 1000, 190}, "REMARKS:");
        b.field("?REMARKS", {1000, 6300, 9500, 600}, "", [this] { return Value(remarks_); }).wrapped();
        b.string("?NAMETITLEHEAD", {0, 7000, 4000, 170}, "NAME AND TITLE");
        b.field("?SUBMITTERNAMETITLE", {0, 7200, 5000, 190}, "@s80", [this] { return Value(submitter_); });
        b.string("?SIGNATUREHEAD", {5500, 7000, 5000, 170}, "SIGNATURE");
        b.line("?SIGNATURELINE", {5500, 7400, 5000, 0});
    }

    // The statement page of the job's week: its header and form put aside, the detail area
    // taking the page, and everything put back for the next job's pages.
    void print_statement() {
        auto& mod = CertifiedModule();
        statement_ = nullptr;
        for (auto it = mod.SCQ.rbegin(); it != mod.SCQ.rend(); ++it)
            if (it->job == week_->job) {
                statement_ = &*it;
                break;
            }
        if (!statement_) return;
        const std::string company = clip(COMPANYNAME);
        submitter_ = JCH.SUBMITTERNAME.clip();
        if (!JCH.SUBMITTERTITLE.clip().empty()) submitter_ += " (" + JCH.SUBMITTERTITLE.clip() + ")";
        submitter_line_ = "I, " + submitter_ + ", do hereby state:";
        paragraph1_ =
            "     (1) That I pay or supervise the payment of the persons employed by " + company +
            " on the " + job_name_ + "; that during the payroll period commencing on the " +
            day_in_words(statement_->first_day) + ", and ending the " + day_in_words(statement_->last_day) +
            ", all persons employed on said project have been paid the full weekly wages earned, "
            "that no rebates have been or will be made either directly or indirectly to or on behalf of "
            "said " +
            company +
            " from the full weekly wages earned by any person and that no deductions have been made "
            "either directly or indirectly from the full wages earned by any person, other than "
            "permissible deductions as defined in Regulations, Part 3 (29 C.F.R. Subtitle A), issued by "
            "the Secretary of Labor under the Copeland Act, as amended (48 Stat. 948, 63 Stat. 108, 72 "
            "Stat. 967; 76 Stat. 357; 40 U.S.C. \xC2\xA7 3145), and described below:";
        const auto [first, second] = remark_lines(JCH.CERTIFIEDREMARKS.clip());
        remarks_ = first + (second.empty() ? "" : "\r\n" + second);
        if (statement_->no_work && !JCH.CERTIFIEDREMARKS.clip().starts_with("NO WORK PERFORMED"))
            remarks_ = "NO WORK PERFORMED.\r\n" + remarks_;

        auto& l = report().layout();
        const report::Rect body = l.body;
        std::vector<std::pair<report::Band*, bool>> aside;
        for (report::Band& b : l.bands)
            if (b.kind == report::BandKind::Header || b.kind == report::BandKind::Form) {
                aside.emplace_back(&b, b.hide);
                b.hide = true;
            }
        l.body = {250, 500, kBodyW, 7700};
        print("?COMPLIANCE347");
        print("?PAGE");
        l.body = body;
        for (auto& [band, hidden] : aside) band->hide = hidden;
        statement_ = nullptr;  // the statement list may grow and move
    }

    static void add_form(report::Band& f) {
        const Mils rules[] = {kCraftX, kKindX, kDayX, kHoursX, kRateX, kGrossX};
        for (Mils x : rules) f.line("?LINEV" + std::to_string(x), {x - 20, 0, 0, 3250});
        for (const MoneyColumn& c : kMoneyColumns)
            f.line(std::string("?LINEV") + c.name, {c.x - 20, 0, 0, 3250});
    }

    // The two rows of hours: overtime above, straight time below, a column per day and the total.
    template <class DayHours, class TotalHours>
    void add_hour_rows(report::Band& b, const std::string& prefix, DayHours day, TotalHours total,
                       Mils top = 0) {
        for (int row = 0; row < 2; ++row) {
            const bool ovt = row == 0;
            const Mils y = top + row * kRow;
            if (prefix.empty())
                b.string(ovt ? "?KINDO" : "?KINDS", {kKindX, y, 200, 170}, ovt ? "O" : "S")
                    .aligned(Align::Center);
            for (std::size_t k = 0; k < 7; ++k) {
                const std::string name = "?" + prefix + "DAY" + std::to_string(k + 1) + (ovt ? "O" : "");
                b.field(name, {kDayX + static_cast<Mils>(k) * kDayW, y, kDayW - 20, 170}, "@n5b",
                        [day, k, ovt] { return Value(day(k, ovt)); })
                    .aligned(Align::Right);
            }
            b.field("?" + prefix + (ovt ? "CRAFTHOURSO" : "CRAFTHOURS"), {kHoursX, y, kHoursW - 30, 170},
                    "@n-8.2b", [total, ovt] { return Value(total(ovt)); })
                .aligned(Align::Right);
        }
    }

    // Each day's hours get the picture their fraction needs.
    void picture_days(const std::string& prefix, const std::array<Decimal, 7>& reg,
                      const std::array<Decimal, 7>& ovt) {
        for (std::size_t k = 0; k < 7; ++k) {
            const std::string n = "?" + prefix + "DAY" + std::to_string(k + 1);
            report().control(n)->picture = day_picture(reg[k]);
            report().control(n + "O")->picture = day_picture(ovt[k]);
        }
    }

    void identify_employee() {
        std::string id;
        if (may_see_ids_ && (PRLIM.PRIORYEAR == 1 || PRE.SSN != 0)) {
            if (PRLIM.PRIORYEAR == 1)
                id = std::to_string(PRE.EmployeeID);
            else  // full or masked: the form shows the last four digits either way
                id = format_integer(PRE.SSN, "@p###-##-####p").substr(7, 4);
        }
        name_line_ = PRE.FullName.clip() + "  (" + id + ")";
        address_line_.clear();
        if (PRLIM.INCLUDEADDRESSINFO == 0) {
            address_line_ = PRE.Address1.clip();
            if (!PRE.Address2.clip().empty()) address_line_ += "  " + PRE.Address2.clip();
            std::string city =
                PRE.City.clip().empty() ? PRE.State.clip() : PRE.City.clip() + ", " + PRE.State.clip();
            city += " " + PRE.Zip.clip();
            address_line_ += (address_line_.empty() ? "" : ", ") + trim(city);
        }
    }

    void read_craft(const std::string& craft) {
        Access_PRCert().Clear();
        PRC.CertifiedID = craft;
        craft_description_ = Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign
                                 ? PRC.Description.clip()
                                 : "Not Found";
        craft_id_ = craft;
    }

    void export_job_header() {
        if (job_blocks_begun_)
            for (int n = 0; n < 3; ++n) export_row("");
        job_blocks_begun_ = true;
        const std::string tabs(6, '\t');
        export_row(week_->title);
        export_row(clip(COMPANYNAME));
        export_row("");
        export_row("");
        export_row("Contractor: " + clip(COMPANYNAME) + tabs + "Job: " + job_name_ + tabs +
                   "Payroll Number: " +
                   (week_->payroll_number ? std::to_string(*week_->payroll_number) : std::string("0")));
        export_row("Address: " + tabs + "Location: " + tabs +
                   "Contract Number: " + std::string(JCH.CONTRACTNO.view()));
        export_row(std::string(160, '='));
        std::string caption = std::string(47, '=') + " This Job " + std::string(47, '=');
        if (PRLIM.INCLUDEOTHER == 0)
            caption += std::string(13, '\t') + std::string(23, '=') + " All Jobs " + std::string(23, '=');
        export_row(caption);
    }

    void print_week(WeekCollection& collection, bool worked) {
        totals_ = JobTotals{};
        total_money_ = MoneyValues{};
        const JCHeaderRecord job = JCH;
        if (!worked) {
            close_week_without_work(week_->job, week_->dates[0], week_->dates[6]);
            if (PRLIM.PRINTINACTIVE == 1) {
                picture_days("GRAND", totals_.reg, totals_.ovt);
                print("?JOBTOTAL347");
                print("?NOWORKPERFORMED");
                print("?PAGE");
                if (PRLIM.PRINTSTATEMENTOFCOMPLIANCE != 0 && PRLIM.GENERAL == kWh347Statement)
                    print_statement();
            }
            return;
        }
        export_job_header();
        CraftBlockOptions options{.separate_premium = PRLIM.SELECTEDSTATE != 0,
                                  .fringe_display = PRLIM.INCLUDEUNIONFRINGES,
                                  .wh347 = true,
                                  .omit_check = PRLIM.INCLUDEOTHER != 0};
        std::vector<WeekWorker> workers = collection.workers();
        std::stable_sort(workers.begin(), workers.end(), [](const WeekWorker& a, const WeekWorker& b) {
            return a.name != b.name ? a.name < b.name : a.employee < b.employee;
        });
        std::vector<CraftRates>& rows = collection.craft_rates();
        std::stable_sort(rows.begin(), rows.end(), [](const CraftRates& a, const CraftRates& b) {
            return std::tie(a.name, a.employee, a.trans, a.craft, a.labor_class) <
                   std::tie(b.name, b.employee, b.trans, b.craft, b.labor_class);
        });
        Decimal fed, fica, state, local;
        for (const WeekWorker& worker : workers) {
            Access_PREmp().Clear();
            PRE.EmployeeID = worker.employee;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) Access_PREmp().Clear();
            identify_employee();
            ++totals_.workers;
            const CraftRates* previous = nullptr;
            for (CraftRates& row : rows) {
                if (row.employee != worker.employee) continue;
                block_ = craft_block(row, collection.day_lines(), collection.fringe_amounts(), week_->dates,
                                     options);
                const bool first = !previous || previous->trans != row.trans || !previous->printed;
                previous = &row;
                read_craft(row.craft);
                if (first) {
                    const auto f = paycheck_figures(row.trans, 0, 0);
                    if (!f || block_.gross.is_zero()) continue;
                    row.printed = true;
                    figures_ = *f;
                    first_ = true;
                    line_money_ = {f->fica, f->withholding, f->other_deductions, f->form_total_deductions,
                                   f->net};
                    const Decimal sdi = PRTR.SDIWithheld.value(), local_tax = PRTR.Local.value();
                    totals_.add_first_block(block_, figures_, sdi, local_tax);
                    totals_.trans_gross += f->non_tax;  // the form's gross of all work
                    fed += f->federal;
                    fica += f->fica;
                    state += f->state;
                    local += local_tax + sdi;
                    add_statement_deductions(row.trans, week_->job);
                } else {
                    row.printed = true;
                    first_ = false;
                    totals_.add_later_block(block_);
                }
                picture_days("", block_.reg, block_.ovt);
                print("?CRAFTDETAIL347");
                // The name prints once, on the worker's first block.
                name_line_.clear();
                address_line_.clear();
                city_line_.clear();
            }
        }
        JCH = job;
        close_worked_week(week_->job, fed, fica, state, local);
        total_money_ = {totals_.fica, totals_.withholding,
                        totals_.trans_gross - totals_.net - totals_.fica - totals_.withholding,
                        totals_.trans_gross - totals_.net, totals_.net};
        picture_days("GRAND", totals_.reg, totals_.ovt);
        print("?JOBTOTAL347");
        print("?PAGE");
        if (PRLIM.PRINTSTATEMENTOFCOMPLIANCE != 0 && PRLIM.GENERAL == kWh347Statement) print_statement();
    }

    const JobWeek* week_ = nullptr;
    const StatementEntry* statement_ = nullptr;
    std::string submitter_, submitter_line_, paragraph1_, remarks_;
    std::string job_name_, contract_, name_line_, address_line_, city_line_, craft_description_, craft_id_;
    CraftBlock block_;
    PaycheckFigures figures_;
    MoneyValues line_money_, total_money_;
    JobTotals totals_;
    bool first_ = false;
    bool may_see_ids_ = false;
    bool job_blocks_begun_ = false;
};

Value PrintCertifiedReportEntry(std::span<const Value>) {
    PRLIM.LimitID = static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign && !report_type_is(kTypeWh347)) {
        // Only the current WH-347 layout prints so far; the others are told as before.
        message("The Procedure PrintCertifiedReport has not been defined.", "Procedure not defined",
                Icon::Exclamation);
        return Value(framework::RequestCancelled);
    }
    const Day from = PRLIM.DATEFROM;
    const Day to = PRLIM.DATETO;
    PrintCertifiedReport report;
    const Value result(report.run());
    // A run of one pay period offers to raise the payroll numbers of the jobs numbered in the job.
    if ((to == 0 || to == from) && CertifiedModule().PayrollNumberPending != 0)
        (void)ProcedureTable::instance().call("UpdatePayrollNumber");
    return result;
}

}  // namespace

QALPR_PROCEDURE(PrintCertifiedReport, Report, "", &PrintCertifiedReportEntry);

}  // namespace qal::reports::certified
