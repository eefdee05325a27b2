// Form DC-1 (4-03), the employer's quarterly report of contributions under the Railroad
// Unemployment Insurance Act, drawn whole, and behind it the listing of every employee's gross and
// subject wages by month of the quarter. Paychecks count by the fiscal period they were paid in;
// the compensation subject to contribution is each paid check's unemployment wages.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/BoardForms.h"
#include "reports/compliance/railroad/Ct1Figures.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr FormItem kDc1Form[] = {
    {K::Text, {400, 300, 1500, 110}, "FORM APPROVED", "", 6},
    {K::Text, {400, 410, 1500, 110}, "O.M.B. NO. 3220-0012", "", 6},
    {K::Bold, {2200, 300, 4200, 150}, "UNITED STATES OF AMERICA", "", 8, Align::Center},
    {K::Bold, {2200, 450, 4200, 150}, "RAILROAD RETIREMENT BOARD", "", 8, Align::Center},
    // The report's title stands left of the employer number and quarter boxes.
    {K::Bold, {400, 600, 4100, 170}, "EMPLOYER’S QUARTERLY REPOR OF CONTRIBUTIONS", "", 9, Align::Center},
    {K::Bold, {400, 770, 4100, 150}, "UNDER THE RAILROAD UNEMPLOYMENT INSURANCE ACT", "", 8, Align::Center},
    {K::Text, {400, 920, 4100, 110}, "This Report is Required By Law-20 C.F.R 345-5", "", 6, Align::Center},
    {K::Box, {400, 1100, 4000, 900}},
    {K::Text, {450, 1120, 3900, 110}, "All employers must return original Form DC-1 to:", "", 6},
    {K::Bold, {450, 1300, 3900, 130}, "U.S. RAILROAD RETIREMENT BOARD", "", 7},
    {K::Text, {450, 1440, 3900, 130}, "CHIEF FINANCIAL OFFICER", "", 7},
    {K::Text, {450, 1580, 3900, 130}, "844 N Rush Street, Chicago, Illinois  60611", "", 7},
    {K::Box, {4550, 580, 1750, 400}},
    {K::Text, {4600, 600, 1600, 110}, "EMPLOYER NUMBER", "", 6},
    {K::Box, {6350, 580, 1750, 400}},
    {K::Text, {6400, 600, 1650, 110}, "CALENDAR QUARTER AND YEAR", "", 6},
    {K::Box, {4550, 1100, 3550, 900}},
    {K::Text, {4600, 1120, 3400, 110}, "NAME AND ADDRESS OF EMPLOYER", "", 6},
    {K::Text, {400, 2100, 4000, 110}, "Check appropriate box for report status/method of payment", "", 6},
    {K::Box, {400, 2250, 130, 130}},
    {K::Text, {580, 2260, 1000, 110}, "Final Report", "", 6},
    {K::Box, {1800, 2250, 130, 130}},
    {K::Text, {1980, 2260, 1200, 110}, "Check/Money Order", "", 6},
    {K::Box, {3400, 2250, 130, 130}},
    {K::Text, {3580, 2260, 1000, 110}, "Electronic", "", 6},
    {K::Bold,
     {400, 2450, 7700, 120},
     "READ THE INSTRUCTIONS ON THE REVERSE SIDE OF THIS FORM BEFORE PREPARING THIS REPORT",
     "",
     6,
     Align::Center},
    // Column headings (a) to (e).
    {K::Box, {400, 2650, 7700, 5700}},
    {K::Rule, {400, 3250, 7700, 0}},
    {K::Rule, {2000, 2650, 0, 5150}},
    {K::Rule, {2800, 2650, 0, 5150}},
    {K::Rule, {3600, 2650, 0, 5150}},
    {K::Rule, {5200, 2650, 0, 5150}},
    {K::Rule, {6100, 2650, 0, 5150}},
    {K::Text, {2050, 2700, 700, 110}, "MONTH", "", 6, Align::Center},
    {K::Text, {2050, 2810, 700, 110}, "BA-4", "", 6, Align::Center},
    {K::Text, {2050, 2920, 700, 110}, "PREPARED", "", 6, Align::Center},
    {K::Text, {2850, 2700, 700, 110}, "YEAR", "", 6, Align::Center},
    {K::Text, {2850, 2810, 700, 110}, "ADJUSTED", "", 6, Align::Center},
    {K::Text, {3650, 2700, 1500, 110}, "AMOUNT OF COMPENSATION", "", 6, Align::Center},
    {K::Text, {3650, 2810, 1500, 110}, "SUBJECT TO CONTRIBUTION", "", 6, Align::Center},
    {K::Text, {5250, 2700, 800, 110}, "CONTRIBU-", "", 6, Align::Center},
    {K::Text, {5250, 2810, 800, 110}, "TION", "", 6, Align::Center},
    {K::Text, {5250, 2920, 800, 110}, "RATE", "", 6, Align::Center},
    {K::Text, {6150, 2700, 1900, 110}, "AMOUNT OF CONTRIBUTION", "", 6, Align::Center},
    {K::Text, {6150, 2810, 1900, 110}, "DUE (COL. (c) X COL. (d))", "", 6, Align::Center},
    {K::Text, {2050, 3100, 700, 110}, "(a)", "", 6, Align::Center},
    {K::Text, {2850, 3100, 700, 110}, "(b)", "", 6, Align::Center},
    {K::Text, {3650, 3100, 1500, 110}, "(c)", "", 6, Align::Center},
    {K::Text, {5250, 3100, 800, 110}, "(d)", "", 6, Align::Center},
    {K::Text, {6150, 3100, 1900, 110}, "(e)", "", 6, Align::Center},
    // Items.
    {K::Text, {450, 3330, 200, 110}, "1.", "", 6},
    {K::Text, {650, 3330, 1300, 110}, "CURRENT REPORTING", "", 6},
    {K::Text, {650, 3440, 1300, 110}, "PERIOD", "", 6},
    {K::Rule, {400, 3650, 7700, 0}},
    {K::Text, {450, 3700, 200, 110}, "2.", "", 6},
    {K::Text, {650, 3700, 1300, 110}, "Compensation Adjustments", "", 6},
    {K::Text, {650, 3810, 1300, 110}, "reported on Form BA-4.", "", 6},
    {K::Text, {450, 4000, 1500, 110}, "ATTENTION:   Attach a ", "", 5},
    {K::Text, {450, 4100, 1500, 110}, "statement of explanation to", "", 5},
    {K::Text, {450, 4200, 1500, 110}, "your fourth quarter Form", "", 5},
    {K::Text, {450, 4300, 1500, 110}, "DC-1 if the Item 3 total", "", 5},
    {K::Text, {450, 4400, 1500, 110}, "compensation reported on", "", 5},
    {K::Text, {450, 4500, 1500, 110}, "Forms DC-1 for the four", "", 5},
    {K::Text, {450, 4600, 1500, 110}, "quarters of this calendar ", "", 5},
    {K::Text, {450, 4700, 1500, 110}, "year does not agree with ", "", 5},
    {K::Text, {450, 4800, 1500, 110}, "compensation reported on ", "", 5},
    {K::Text, {450, 4900, 1500, 110}, "form BA-3a and any ", "", 5},
    {K::Text, {450, 5000, 1500, 110}, "adjustments on Form BA-4.", "", 5},
    {K::Rule, {400, 6600, 7700, 0}},
    {K::Text, {450, 6688, 1300, 110}, "3. Total", "", 6},
    {K::Rule, {400, 6900, 7700, 0}},
    {K::Text, {450, 6950, 200, 110}, "4.", "", 6},
    {K::Text, {650, 6950, 1300, 110}, "Corrections to prior", "", 6},
    {K::Text, {650, 7060, 1300, 110}, "Form DC-1 (indicate", "", 6},
    {K::Text, {650, 7170, 1300, 110}, "quarter and year)", "", 6},
    {K::Text, {2050, 6950, 200, 110}, "1.", "", 6},
    {K::Text, {2050, 7150, 200, 110}, "2.", "", 6},
    {K::Text, {2050, 7350, 200, 110}, "3.", "", 6},
    {K::Rule, {400, 7600, 7700, 0}},
    {K::Text, {450, 7688, 1300, 110}, "5. Total", "", 6},
    {K::Rule, {400, 7800, 7700, 0}},
    {K::Text, {450, 7830, 300, 110}, "6a.", "", 6},
    {K::Text, {450, 7930, 300, 110}, "6b.", "", 6},
    {K::Text, {800, 7830, 3800, 110}, "Interest/Penalties (I/P) (Indicate Quarter/Year)", "", 6},
    {K::Text, {4800, 7830, 1200, 110}, "I/P Total", "", 6},
    {K::Text, {450, 7948, 200, 110}, "", "", 6},
    {K::Text, {4800, 7948, 300, 110}, "7.", "", 6},
    {K::Text, {5100, 7948, 1000, 110}, "Report Total", "", 6},
    {K::Rule, {400, 8150, 7700, 0}},
    {K::Text, {450, 8208, 200, 110}, "8.", "", 6},
    {K::Text,
     {650, 8208, 5400, 110},
     "AMOUNT OF REMITTANCE     Check or money order should be made payable to the U.S. Railroad Retirement "
     "Board",
     "",
     5},
    {K::Box, {400, 8500, 7700, 700}},
    {K::Text, {450, 8530, 200, 110}, "9.", "", 6},
    {K::Text, {650, 8530, 1300, 110}, "PREPARER’S NAME (Print)", "", 6},
    {K::Text, {650, 8890, 1300, 110}, "TELEPHONE NO.", "", 6},
    {K::Text, {4650, 8530, 3400, 110}, "For Railroad Retirement Board (RRB) Use Only:", "", 6},
    {K::Text,
     {400, 9300, 7700, 100},
     "I CERTIFY THAT I HAVE EXAMINED THIS REPORT, THAT IT IS MADE IN GOOD FAITH AND THAT TO THE BEST OF MY "
     "KNOWLEDGE AND",
     "",
     5},
    {K::Text,
     {400, 9400, 7700, 100},
     "BELIEF ALL ENTRIES MADE HEREIN ARE TRUE AND CORRECT, AND IN ACCORDANCE WITH THE LAW AND REGULATIONS "
     "APPLICABLE",
     "",
     5},
    {K::Text,
     {400, 9500, 7700, 100},
     "HERETO.  I UNDERSTAND THAT PROVIDING FALSE OR FRADULENT INFORMATION OR FAILING TO PROVIDE REQUIRED "
     "INFORMATION",
     "",
     5},
    {K::Text,
     {400, 9600, 7700, 100},
     "IS A VIOLATION OF FEDERAL LAW PUNISHABLE BY FINE, IMPRISONMENT, OR BOTH.",
     "",
     5},
    {K::Rule, {400, 9950, 4000, 0}},
    {K::Text, {400, 9970, 2000, 110}, "SIGNATURE", "", 6},
    {K::Text, {400, 10080, 3000, 110}, "(OFFICER AS PER INSTRUCTIONS ON REVERSE)", "", 5},
    {K::Text, {4646, 9890, 1000, 110}, "TITLE", "", 6},
    {K::Text, {4646, 10290, 1000, 110}, "DATE", "", 6},
    {K::Text, {400, 10500, 4000, 110}, "FORM DC-1 (4-03) DESTROY PRIOR EDITIONS", "", 6},
};

// The figures of the form: control, where (page coordinates), picture.
struct Place {
    const char* control;
    report::Rect at;
    const char* picture;
};
constexpr Place kDc1Figures[] = {
    {"?SYS:COMPANYNAME", {4646, 1333, 3400, 150}, "@s40"},
    {"?ADDRESSBLOC1", {4646, 1517, 3400, 150}, "@s60"},
    {"?ADDRESSBLOC2", {4646, 1701, 3400, 150}, "@s60"},
    {"?ADDRESSBLOC3", {4646, 1885, 3400, 150}, "@s60"},
    {"?PRLIM:JOBFROM", {4990, 740, 1200, 150}, "@s10"},
    {"?QUARTERYEAR", {6438, 740, 1600, 150}, "@s20"},
    {"?COLUMNC", {4052, 3417, 1100, 150}, "@n-15.2"},
    {"?COLUMND", {5354, 3417, 700, 150}, "@n-8.2~%~"},
    {"?COLUMNE", {6813, 3417, 1200, 150}, "@n-15.2"},
    {"?COLUMNCTOTAL3", {4052, 6688, 1100, 150}, "@n-15.2"},
    {"?COLUMNETOTAL3", {6813, 6688, 1200, 150}, "@n-15.2"},
    {"?COLUMNCTOTAL5", {4052, 7688, 1100, 150}, "@n-15.2"},
    {"?COLUMNETOTAL5", {6813, 7688, 1200, 150}, "@n-15.2"},
    {"?REPORTTOTAL", {6813, 7948, 1200, 150}, "@n-15.2"},
    {"?REMITTANCEAMOUNT", {6813, 8208, 1200, 150}, "@n-15.2"},
    {"?PRLIM:NAMEFROM", {1969, 8625, 2600, 150}, "@s50"},
    {"?SYS:PHONE", {1969, 8990, 2600, 150}, "@s14"},
    {"?PRLIM:NAMETO", {4646, 10010, 3400, 150}, "@s50"},
    {"?PRLIM:DATEFROM", {4646, 10406, 1200, 150}, "@d1b"},
};

struct QuarterText {
    const char* quarter;  // "1st"
    const char* months[3];
};
constexpr QuarterText kQuarters[4] = {
    {"1st", {"January", "February", "March"}},
    {"2nd", {"April", "May", "June"}},
    {"3rd", {"July", "August", "September"}},
    {"4th", {"October", "November", "December"}},
};

// One employee of the listing: gross and subject wages of the quarter's three months and the
// quarter.
struct ListedEmployee {
    std::uint32_t id = 0;
    std::string name, sort_key;
    Decimal amounts[8];
};

constexpr int kListRowsPerPage = 44;

}  // namespace

class PrintFormDC1 final : public BoardFormReport {
  public:
    PrintFormDC1() : BoardFormReport("PrintFormDC1") {}

  protected:
    bool prints_full_ssn() const override { return false; }
    std::string_view made_for() const override { return kTypeDC1; }

    void add_form(report::ReportLayout& l) override {
        l.body = {0, 0, 8500, 10700};
        report::Band& form = l.detail("?DETAIL", 10700);
        form.page_after = true;
        draw_form(form, kDc1Form);
        for (const Place& p : kDc1Figures) {
            auto& c = form.field(p.control, p.at, p.picture).with_font({"Arial", 8});
            if (std::string_view(p.picture).starts_with("@n")) c.aligned(Align::Right);
        }
        report::Band& foot = l.footer({0, 10750, 8500, 200});
        foot.string("?PAGE:LABEL", {7300, 0, 400, 150}, "Page").with_font({"Arial", 7});
        foot.page_number("?PAGENO", {7700, 0, 400, 150}).with_font({"Arial", 7});

        // The listing: its heading, a row per employee, the totals.
        report::Band& head = l.detail("?HEADERGROUP", 1100);
        head.page_before = true;
        head.field("?COMPANYNAME", {500, 300, 5000, 200}, "@s40")
            .with_font({"Arial", 10, 0, report::FONT_BOLD});
        head.field("?REPORTRUNDATE", {6500, 300, 900, 150}, "@d1").with_font({"Arial", 7});
        head.field("?REPORTRUNTIME", {7400, 300, 700, 150}, "@t3").with_font({"Arial", 7});
        head.string("?TITLE:LABEL", {500, 520, 2000, 180}, "DC-1 Detail Listing -")
            .with_font({"Arial", 9, 0, report::FONT_BOLD});
        head.field("?QUARTERPROMPT", {2450, 520, 2500, 180}, "@s20")
            .with_font({"Arial", 9, 0, report::FONT_BOLD});
        head.string("?EMP:LABEL", {500, 780, 1700, 130}, "Employee").with_font({"Arial", 6});
        head.string("?EMPNAME:LABEL", {500, 900, 1300, 130}, "Name").with_font({"Arial", 6});
        head.string("?EMPID:LABEL", {1850, 900, 350, 130}, "ID").with_font({"Arial", 6});
        for (int i = 0; i < 4; ++i) {
            const Mils x = 2250 + i * 1480;
            const std::string n = std::to_string(i);
            if (i < 3)
                head.field("?MONTH" + std::to_string(i + 1) + "PROMPT", {x, 780, 1450, 130}, "@s12")
                    .with_font({"Arial", 6})
                    .aligned(Align::Center);
            else
                head.string("?QUARTER:LABEL", {x, 780, 1450, 130}, "Quarter Total")
                    .with_font({"Arial", 6})
                    .aligned(Align::Center);
            head.string("?GROSS" + n, {x, 900, 720, 130}, "Gross Wages")
                .with_font({"Arial", 6})
                .aligned(Align::Right);
            head.string("?SUBJECT" + n, {x + 730, 900, 720, 130}, "Subject Wages")
                .with_font({"Arial", 6})
                .aligned(Align::Right);
        }
        head.line("?HEAD:RULE", {500, 1060, 7500, 0});
        report::Band& row = l.detail("?SUPPORT", 180);
        row.field("?LOC:NAME", {500, 0, 1350, 170}, "@s50").with_font({"Arial", 7});
        row.field("?LOC:ID", {1850, 0, 380, 170}, "@n_5").with_font({"Arial", 7});
        report::Band& totals = l.detail("?SUPPORTTOTALS", 400);
        totals.line("?TOTALS:RULE", {2250, 40, 5900, 0});
        totals.string("?TOTALS:LABEL", {500, 100, 1200, 170}, "Totals:")
            .with_font({"Arial", 7, 0, report::FONT_BOLD});
        for (int i = 0; i < 8; ++i) {
            const Mils x = 2250 + (i / 2) * 1480 + (i % 2) * 730;
            row.field("?AMOUNT" + std::to_string(i), {x, 0, 720, 170}, "@n-15.2b")
                .with_font({"Arial", 7})
                .aligned(Align::Right);
            totals.field("?TOTAL" + std::to_string(i), {x, 100, 720, 170}, "@n-15.2b")
                .with_font({"Arial", 7})
                .aligned(Align::Right);
        }
    }

    void print_form() override {
        const int year = PRLIM.W2YEAR;
        const int quarter = PRLIM.QUARTER;
        // A year without federal figures has no rate: reported, never taken from another year.
        if (!required_ct1_year(year, "its unemployment rate is", "DC-1").found) return;
        Access_PRTAXYR().Clear();
        PRTY.YEAR = year;
        (void)Access_PRTAXYR().TryFetch(PRTY_KEYYEAR);
        if (Access_Systems().Records() < 1) {
            message("The company record is missing, so Form DC-1 cannot name the employer.",
                    "Company Missing", Icon::Exclamation);
            return;
        }
        // RUIA: the employer's rate the Board notifies, on each employee's compensation of each
        // month up to the monthly compensation base (45 U.S.C. 358, 20 CFR 345.301).
        const RuiaYear ruia = read_ruia_year(year);
        if (!ruia.base || !ruia.rate) {
            message("The RUIA monthly compensation base and contribution rate of " + std::to_string(year) +
                        " are not set.|Enter both on the DC-1 definition before printing Form DC-1.",
                    "RUIA Figures Missing", Icon::Exclamation);
            return;
        }
        rate_ = *ruia.rate;
        base_ = *ruia.base;
        texts(year, quarter);
        collect(year, quarter);
        contribution_ = (subject_ * rate_ / Decimal{100}).rounded(2);
        bind_form();
        print("?DETAIL");
        print_listing();
        if (!missing_.empty()) {
            std::string ids;
            for (std::uint32_t id : missing_) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
            message("Paychecks of the quarter belong to employees no longer on file: " + ids +
                        ".|They are listed by their employee numbers.",
                    "Employees Missing", Icon::Exclamation);
        }
    }

  private:
    void texts(int year, int quarter) {
        quarter_year_.clear();
        quarter_prompt_ = "Quarter and Year";
        months_[0] = "Month 1";
        months_[1] = "Month 2";
        months_[2] = "Month3 3";
        if (quarter >= 1 && quarter <= 4) {
            const QuarterText& q = kQuarters[quarter - 1];
            quarter_year_ = std::string(q.quarter) + " QTR - " + std::to_string(year);
            quarter_prompt_ = std::string(q.quarter) + " Quarter " + std::to_string(year);
            for (int i = 0; i < 3; ++i) months_[i] = q.months[i];
        }
    }

    void collect(int year, int quarter) {
        // The quarter's periods of the year: by number, the month they start in.
        std::map<std::uint16_t, int> periods;
        auto& fp = Access_GLFISCAL();
        fp.Set();
        while (fp.Next() == data::Level::Benign)
            if (GLF.EndDate != 0 && year_of(GLF.EndDate) == year && GLF.Quarter == quarter &&
                GLF.StartDate != GLF.EndDate && GLF.Marker == 0)
                periods[GLF.FiscalPeriod] = month_of(GLF.StartDate);
        listed_.clear();
        subject_ = Decimal{};
        for (auto& t : totals_) t = Decimal{};
        std::map<std::uint32_t, ListedEmployee> by_id;
        auto& checks = Access_PRTrans();
        const data::FieldsRead fields(checks, {"EmployeeID", "FPPaid", "Paid", "GrossPay"});
        checks.Set();
        while (checks.Next() == data::Level::Benign) {
            // Only paid checks: a void's reversal is paid with its check, so both count or neither.
            if (PRTR.Paid == 0) continue;
            const auto period = periods.find(PRTR.FPPaid);
            if (period == periods.end()) continue;
            ListedEmployee& e = by_id[PRTR.EmployeeID];
            e.id = PRTR.EmployeeID;
            const int month = period->second;
            const int slot = (month - 1) % 3 == 0 ? 0 : (month - 1) % 3 == 1 ? 1 : 2;
            e.amounts[slot * 2] += PRTR.GrossPay;
            e.amounts[6] += PRTR.GrossPay;
        }
        // Each month's compensation counts up to the base.
        for (auto& [id, e] : by_id)
            for (int slot = 0; slot < 3; ++slot) {
                const Decimal& paid = e.amounts[slot * 2];
                e.amounts[slot * 2 + 1] = paid > base_ ? base_ : paid;
                e.amounts[7] += e.amounts[slot * 2 + 1];
                subject_ += e.amounts[slot * 2 + 1];
            }
        missing_.clear();
        for (auto& [id, e] : by_id) {
            Access_PREmp().Clear();
            PRE.EmployeeID = id;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                e.name = PRE.LastName.clip() + ", " + PRE.FirstName.clip();
                if (!trim(PRE.Middle.view()).empty())
                    e.name += " " + std::string(1, trim(PRE.Middle.view())[0]) + ".";
                e.sort_key = upper(std::string(PRE.LastName.view()) + std::string(PRE.FirstName.view()) +
                                   std::string(PRE.Middle.view()));
            } else {
                e.name = "(employee " + std::to_string(id) + " not on file)";
                e.sort_key = std::string(60, '\x7f');
                missing_.push_back(id);
            }
            for (int i = 0; i < 8; ++i) totals_[i] += e.amounts[i];
            listed_.push_back(e);
        }
        std::stable_sort(
            listed_.begin(), listed_.end(),
            [](const ListedEmployee& a, const ListedEmployee& b) { return a.sort_key < b.sort_key; });
    }

    void bind_form() {
        const AddressBlock a = company_address_block();
        for (int i = 0; i < 3; ++i) {
            const std::string line = a.line[i];
            show("?ADDRESSBLOC" + std::to_string(i + 1), [line] { return Value(line); });
        }
        show("?SYS:COMPANYNAME", [] { return Value(SYS.COMPANYNAME.clip()); });
        show("?SYS:PHONE", [] { return Value(cut(SYS.PHONE.clip(), 14)); });
        show("?PRLIM:JOBFROM", [] { return Value(PRLIM.JobFrom.clip()); });
        show("?PRLIM:NAMEFROM", [] { return Value(PRLIM.NameFrom.clip()); });
        show("?PRLIM:NAMETO", [] { return Value(PRLIM.NameTo.clip()); });
        show("?PRLIM:DATEFROM", [] { return Value(static_cast<long long>(PRLIM.DATEFROM)); });
        show("?QUARTERYEAR", [this] { return Value(quarter_year_); });
        show("?QUARTERPROMPT", [this] { return Value(quarter_prompt_); });
        for (int i = 0; i < 3; ++i)
            show("?MONTH" + std::to_string(i + 1) + "PROMPT", [this, i] { return Value(months_[i]); });
        for (const char* c : {"?COLUMNC", "?COLUMNCTOTAL3", "?COLUMNCTOTAL5"})
            show(c, [this] { return Value(subject_); });
        show("?COLUMND", [this] { return Value(rate_); });
        for (const char* c :
             {"?COLUMNE", "?COLUMNETOTAL3", "?COLUMNETOTAL5", "?REPORTTOTAL", "?REMITTANCEAMOUNT"})
            show(c, [this] { return Value(contribution_); });
        show("?LOC:NAME", [this] { return Value(row_ ? row_->name : std::string()); });
        show("?LOC:ID", [this] { return Value(static_cast<long long>(row_ ? row_->id : 0)); });
        for (int i = 0; i < 8; ++i) {
            show("?AMOUNT" + std::to_string(i),
                 [this, i] { return Value(row_ ? row_->amounts[i] : Decimal{}); });
            show("?TOTAL" + std::to_string(i), [this, i] { return Value(totals_[i]); });
        }
    }

    void print_listing() {
        int on_page = 0;
        print("?HEADERGROUP");
        for (const ListedEmployee& e : listed_) {
            if (on_page == kListRowsPerPage) {
                print("?HEADERGROUP");
                on_page = 0;
            }
            row_ = &e;
            print("?SUPPORT");
            ++on_page;
        }
        row_ = nullptr;
        print("?SUPPORTTOTALS");
    }

    Decimal rate_, base_, subject_, contribution_;
    Decimal totals_[8];
    std::string quarter_year_, quarter_prompt_, months_[3];
    std::vector<ListedEmployee> listed_;
    std::vector<std::uint32_t> missing_;
    const ListedEmployee* row_ = nullptr;
};

QALPR_WINDOW(PrintFormDC1, Report);

}  // namespace qal::reports::compliance::railroad
