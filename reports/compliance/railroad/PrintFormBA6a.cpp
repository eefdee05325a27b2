// Form BA-6a (01-08), the address report of the employees hired, or rehired, in the earnings year,
// drawn whole on plain landscape paper, fifteen to a page.
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/BoardForms.h"
#include "reports/compliance/railroad/RailroadDefinition.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr BoardColumn kBa6aColumns[] = {
    {900, 1000, {"3.", "Social Security", "Number"}, "1-9"},
    {1900, 2200, {"4.", "EMPLOYEE NAME", "(Last Name;", "First Name; and", "Middle Initial)"}, "10-45"},
    {4100, 1800, {"5a.", "Street Address Line 1"}, "46-75"},
    {5900, 1800, {"5b.", "Street Address Line 2"}, "76-105"},
    {7700, 1300, {"6.", "City"}, "106-125"},
    {9000, 350, {"7.", "State"}, "126-127"},
    {9350, 650, {"8.", "ZIP Code"}, "128-132"},
    {10000, 800, {"9.", "Effective Date"}, "145-152"},
};

constexpr FormItem kBa6aForm[] = {
    {K::Text, {300, 200, 1500, 110}, "FORM APPROVED", "", 6},
    {K::Text, {300, 310, 1500, 110}, "OMB NO. 3220-0005", "", 6},
    {K::Bold, {3500, 200, 4000, 150}, "UNITED STATES OF AMERICA", "", 8, Align::Center},
    {K::Bold, {3500, 350, 4000, 150}, "RAILROAD RETIREMENT", "", 8, Align::Center},
    {K::Bold, {3000, 520, 5000, 200}, "FORM BA-6 ADDRESS REPORT", "", 11, Align::Center},
    {K::Text,
     {3000, 730, 5000, 110},
     "(SEE INSTRUCTIONS FOR COMPLETING AND MAILING THIS FORM ON REVERSE SIDE)",
     "",
     6,
     Align::Center},
    {K::Box, {900, 950, 9900, 450}},
    {K::Rule, {5500, 950, 0, 450}},
    {K::Rule, {8800, 950, 0, 450}},
    {K::Text, {930, 960, 4500, 110}, "1a. CORPORATE NAME OF EMPLOYER", "", 6},
    {K::Text, {5530, 960, 3200, 110}, "1b. OTHER NAME, IF ANY", "", 6},
    {K::Text, {8830, 960, 1900, 110}, "2. EMPLOYER BA NO.", "", 6},
    {K::Text,
     {300, 7050, 10500, 110},
     "The information contained on this form, which is required by law under Section 7(b)(6) of the Railroad "
     "Retirement Act and Section 209.12 of the Code of Federal Regulations, will be used by the Railroad "
     "Retirement",
     "",
     5},
    {K::Text,
     {300, 7160, 10500, 110},
     "Board to mail Forms BA-6, Certificate of Service Months and Compensation, to the employees of your "
     "company.  "
     "Failure to report or the making of a false or fraudulent report can result in criminal prosecution or",
     "",
     5},
    {K::Text, {300, 7270, 10500, 110}, "civil penalties, or both.", "", 5},
    {K::Bold,
     {300, 8080, 6000, 120},
     "FORM G-440, REPORT SPECIFICATIONS SHEET, MUST ACCOMPANY THIS FORM.",
     "",
     6},
    {K::Text, {9300, 8080, 1500, 120}, "Form BA-6a (01-08)", "", 6, Align::Right},
};

}  // namespace

class PrintFormBA6a final : public BoardFormReport {
  public:
    PrintFormBA6a() : BoardFormReport("PrintFormBA6a") {}

  protected:
    bool landscape() const override { return true; }

    void add_form(report::ReportLayout& l) override {
        const Mils rows_end = kBoardRowsTop + kBoardRowsPerPage * kBoardRowHeight;
        l.body = {0, kBoardRowsTop, 11000, kBoardRowsPerPage * kBoardRowHeight};
        report::Band& form = l.form({0, 0, 11000, 8500});
        draw_form(form, kBa6aForm);
        add_board_columns(form, kBa6aColumns, 1450, 2150, rows_end);
        report::Band& head = l.header({0, 0, 11000, kBoardRowsTop});
        head.field("?COMPANYNAME", {930, 1140, 4500, 170}, "@s40").with_font({"Arial", 8});
        head.field("?PRLIM:JOBFROM", {8830, 1140, 1900, 170}, "@s10").with_font({"Arial", 8});
        report::Band& row = l.detail("?DETAIL", kBoardRowHeight);
        row.line("?ROWRULE", {900, kBoardRowHeight, 9900, 0}, 5);
        const char* fields[] = {"?PRE:SSN",  "?LOC:EMPLOYEENAME", "?PRE:ADDRESS1", "?PRE:ADDRESS2",
                                "?PRE:CITY", "?PRE:STATE",        "?PRE:ZIP",      "?EFFECTIVEDATE"};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            row.field(fields[i], {kBa6aColumns[i].x + 20, 70, kBa6aColumns[i].w - 40, 170}, "@s40")
                .with_font({"Arial", 8});
    }

    void print_form() override {
        const int year = PRLIM.W2YEAR;
        show("?PRLIM:JOBFROM", [] { return Value(PRLIM.JobFrom.clip()); });
        show("?PRE:SSN", [] { return Value(core::SsnFormatted(PRE.SSN, core::NoSsn::Zeros)); });
        show("?LOC:EMPLOYEENAME", [] { return Value(cut(board_name(), 40)); });
        show("?PRE:ADDRESS1", [] { return Value(cut(PRE.Address1.clip(), 30)); });
        show("?PRE:ADDRESS2", [] { return Value(cut(PRE.Address2.clip(), 30)); });
        show("?PRE:CITY", [] { return Value(cut(PRE.City.clip(), 20)); });
        show("?PRE:STATE", [] { return Value(std::string(PRE.State.view())); });
        show("?PRE:ZIP", [] { return Value(cut(PRE.Zip.clip(), 5)); });
        show("?EFFECTIVEDATE", [this] { return Value(effective_); });
        auto& employees = Access_PREmp();
        employees.Set(PRE_KEYEMPLOYEENAME);
        while (employees.Next() == data::Level::Benign) {
            // Hired in the year, or rehired in it: the later start is the address's effective date.
            Day start = 0;
            if (PRE.ReHireDate != 0 && year_of(PRE.ReHireDate) == year)
                start = PRE.ReHireDate;
            else if (PRE.HireDate != 0 && year_of(PRE.HireDate) == year)
                start = PRE.HireDate;
            if (start == 0) continue;
            effective_ = two(month_of(start)) + two(day_of(start)) + std::to_string(year_of(start));
            print("?DETAIL");
        }
    }

  private:
    static std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    std::string effective_;
};

QALPR_WINDOW(PrintFormBA6a, Report);

}  // namespace qal::reports::compliance::railroad
