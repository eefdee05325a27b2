// Form BA-11 (01-08), "REPORT OF GROSS EARNINGS", for the sample of employees whose social security
// number ends in 30: the year's gross as one annual amount, by quarter, or by month (the paid
// checks' gross by check month), drawn whole on plain landscape paper. A run that finds nobody marks
// the G-440's "not submitting" box.
#include <array>
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/BoardForms.h"
#include "reports/compliance/railroad/RailroadDefinition.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr Mils kAmountW = 650;
constexpr BoardColumn kBa11Columns[] = {
    {900, 950, {"6.", "EMPLOYEE SOCIAL", "SECURITY NUMBER"}, "11-19"},
    {1850, 1350, {"7.", "EMPLOYEE NAME", "(Last Name;", "First Name; and", "Middle Initial)"}, "20-25"},
    {3200, kAmountW, {"8(a)", "ANNUAL", "1ST", "QUARTER", "JANUARY"}, "56-64"},
    {3850, kAmountW, {"8(b)", "2ND", "QUARTER", "FEBRUARY"}, "65-73"},
    {4500, kAmountW, {"8(c)", "3RD", "QUARTER", "MARCH"}, "74-82"},
    {5150, kAmountW, {"8(d)", "4TH", "QUARTER", "APRIL"}, "83-91"},
    {5800, kAmountW, {"8(e)", "MAY"}, "92-100"},
    {6450, kAmountW, {"8(f)", "JUNE"}, "101-109"},
    {7100, kAmountW, {"8(g)", "JULY"}, "56-64"},
    {7750, kAmountW, {"8(h)", "AUGUST"}, "65-73"},
    {8400, kAmountW, {"8(i)", "SEPTEMBER"}, "74-82"},
    {9050, kAmountW, {"8(j)", "OCTOBER"}, "83-91"},
    {9700, kAmountW, {"8(k)", "NOVEMBER"}, "92-100"},
    {10350, kAmountW, {"8(l)", "DECEMBER"}, "101-109"},
};

constexpr FormItem kBa11Form[] = {
    {K::Text, {300, 200, 1500, 110}, "FORM APPROVED", "", 6},
    {K::Text, {300, 310, 1500, 110}, "OMB NO. 3220-0132", "", 6},
    {K::Bold, {3500, 200, 4000, 150}, "UNITED STATES OF AMERICA", "", 8, Align::Center},
    {K::Bold, {3500, 350, 4000, 150}, "RAILROAD RETIREMENT", "", 8, Align::Center},
    {K::Bold, {3000, 520, 5000, 200}, "REPORT OF GROSS EARNINGS", "", 11, Align::Center},
    {K::Text,
     {3000, 730, 5000, 110},
     "(SEE INSTRUCTIONS FOR COMPLETING AND MAILING THIS FORM ON REVERSE SIDE)",
     "",
     6,
     Align::Center},
    {K::Box, {900, 950, 10100, 450}},
    {K::Rule, {1800, 950, 0, 450}},
    {K::Rule, {3200, 950, 0, 450}},
    {K::Rule, {4500, 950, 0, 450}},
    {K::Rule, {6450, 950, 0, 450}},
    {K::Rule, {9050, 950, 0, 450}},
    {K::Text, {930, 960, 850, 110}, "1. YEAR", "", 6},
    {K::Text, {1830, 960, 1300, 110}, "2. EMPLOYER BA NO.", "", 6},
    {K::Text, {3230, 960, 1200, 110}, "3. PAGE NUMBER", "", 6},
    {K::Text, {4530, 960, 1900, 110}, "4. TYPE OF REPORT", "", 6},
    {K::Text, {4530, 1060, 1900, 100}, "(Monthly, Quarterly, or", "", 5},
    {K::Text, {4530, 1150, 1900, 100}, "Annual Breakdown)", "", 5},
    {K::Text, {6480, 960, 2500, 110}, "5a. NAME OF EMPLOYER", "", 6},
    {K::Text, {9080, 960, 1900, 110}, "5b. OTHER NAME, IF ANY", "", 6},
    {K::Text, {3200, 1420, 7800, 110}, "GROSS EARNINGS AMOUNTS", "", 6, Align::Center},
    {K::Text,
     {300, 7000, 10500, 110},
     "The purpose of this report is to obtain the gross earnings for a sample of employees.  This "
     "information",
     "",
     5},
    {K::Text,
     {300, 7100, 10500, 110},
     "is required for computation of the Financial Interchange with the Social Security Administration and "
     "the",
     "",
     5},
    {K::Text,
     {300, 7200, 10500, 110},
     "Centers for Medicare & Medicate Services.  The report is required by law under Section 7(b)(6) of the",
     "",
     5},
    {K::Text,
     {300, 7300, 10500, 110},
     "Railroad Retirement Act.  Failure to report or the making of a false or fraudulent report can result "
     "in",
     "",
     5},
    {K::Text, {300, 7400, 10500, 110}, "criminal prosecution or civil penalties, or both.", "", 5},
    {K::Bold,
     {300, 8080, 6000, 120},
     "FORM G-440, REPORT SPECIFICATIONS SHEET, MUST ACCOMPANY THIS FORM.",
     "",
     6},
    {K::Text, {9300, 8080, 1500, 120}, "Form BA-11 (01-08)", "", 6, Align::Right},
};

constexpr int kAmounts = 12;

}  // namespace

class PrintFormBA11 final : public BoardFormReport {
  public:
    PrintFormBA11() : BoardFormReport("PrintFormBA11") {}

  protected:
    bool landscape() const override { return true; }

    void add_form(report::ReportLayout& l) override {
        const Mils rows_end = kBoardRowsTop + kBoardRowsPerPage * kBoardRowHeight;
        l.body = {0, kBoardRowsTop, 11000, kBoardRowsPerPage * kBoardRowHeight};
        report::Band& form = l.form({0, 0, 11000, 8500});
        draw_form(form, kBa11Form);
        add_board_columns(form, kBa11Columns, 1550, 2150, rows_end);
        report::Band& head = l.header({0, 0, 11000, kBoardRowsTop});
        head.field("?PRP:EARNINGSYEAR", {930, 1220, 850, 170}, "@n_4").with_font({"Arial", 8});
        head.field("?PRLIM:JOBFROM", {1830, 1220, 1300, 170}, "@s10").with_font({"Arial", 8});
        head.page_number("?PAGENO", {3230, 1220, 1200, 170}, "{n}   of   {m}").with_font({"Arial", 8});
        head.field("?PRLIM:LABELFORMAT", {5400, 1220, 1000, 170}, "@s10").with_font({"Arial", 8});
        head.field("?COMPANYNAME", {6480, 1220, 2500, 170}, "@s40").with_font({"Arial", 8});
        report::Band& row = l.detail("?DETAIL", kBoardRowHeight);
        row.line("?ROWRULE", {900, kBoardRowHeight, 10100, 0}, 5);
        row.field("?PRE:SSN", {kBa11Columns[0].x + 20, 70, kBa11Columns[0].w - 40, 170}, "@s11")
            .with_font({"Arial", 8});
        row.field("?PRE:FULLNAME", {kBa11Columns[1].x + 20, 70, kBa11Columns[1].w - 40, 170}, "@s50")
            .with_font({"Arial", 7});
        for (int i = 0; i < kAmounts; ++i)
            row.field("?AMOUNT8_" + std::to_string(i + 1), {kBa11Columns[i + 2].x, 70, kAmountW - 20, 170},
                      "@n-12.2b")
                .with_font({"Arial", 7})
                .aligned(Align::Right);
    }

    void print_form() override {
        const int year = PRLIM.W2YEAR;
        const std::string period = PRLIM.LABELFORMAT.clip();
        show("?PRP:EARNINGSYEAR", [year] { return Value(static_cast<long long>(year)); });
        show("?PRLIM:JOBFROM", [] { return Value(PRLIM.JobFrom.clip()); });
        show("?PRLIM:LABELFORMAT", [period] { return Value(period); });
        show("?PRE:SSN", [] { return Value(core::SsnFormatted(PRE.SSN, core::NoSsn::Zeros)); });
        show("?PRE:FULLNAME", [] { return Value(cut(board_name(), 50)); });
        for (int i = 0; i < kAmounts; ++i)
            show("?AMOUNT8_" + std::to_string(i + 1),
                 [this, i] { return Value(amounts_[static_cast<std::size_t>(i)]); });
        auto& employees = Access_PREmp();
        employees.Set(PRE_KEYEMPLOYEENAME);
        while (employees.Next() == data::Level::Benign) {
            if (!core::IsSsn(PRE.SSN) || PRE.SSN % 100 != 30) continue;
            Access_PRPrior().Clear();
            PRP.EmployeeID = PRE.EmployeeID;
            PRP.EarningsYear = static_cast<std::uint16_t>(year);
            if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != data::Level::Benign) continue;
            amounts_.fill(Decimal{});
            if (period == "Annual") {
                amounts_[0] = PRP.YTDFedGrossUser;
            } else if (period == "Monthly") {
                month_gross(year);
            } else {
                amounts_[0] = PRP.Q1FedGrossUser;
                amounts_[1] = PRP.Q2FedGrossUser;
                amounts_[2] = PRP.Q3FedGrossUser;
                amounts_[3] = PRP.Q4FedGrossUser;
            }
            print("?DETAIL");
            ++printed_;
        }
    }

    // Nobody in the sample: the sheet's "not submitting" mark, and this form's own note.
    void tell_no_pages() override {
        RailroadModule().IAM2 = "X";
        message("No employees were found with a SSN ending in '30'", "Nothing to Print...",
                Icon::Exclamation);
    }

  private:
    // The year's paid gross of the employee in the PREmp buffer, by check month.
    void month_gross(int year) {
        auto& checks = Access_PRTrans();
        checks.Clear();
        PRTR.EmployeeID = PRE.EmployeeID;
        checks.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (checks.Next() == data::Level::Benign && PRTR.EmployeeID == PRE.EmployeeID)
            if (PRTR.Paid != 0 && PRTR.CheckDate != 0 && year_of(PRTR.CheckDate) == year)
                amounts_[static_cast<std::size_t>(month_of(PRTR.CheckDate) - 1)] += PRTR.GrossPay;
    }

    std::array<Decimal, kAmounts> amounts_{};
    int printed_ = 0;
};

QALPR_WINDOW(PrintFormBA11, Report);

}  // namespace qal::reports::compliance::railroad
