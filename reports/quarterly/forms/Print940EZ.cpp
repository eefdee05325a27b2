// The empty Form 940-EZ (2007 edition), drawn for the employer to fill in by hand: it prints no
// figure and reads nothing of the Form 940 set-up.
#include "core/ProcedureRegistration.h"
#include "reports/quarterly/forms/FederalFormReport.h"

namespace qal::reports::quarterly::forms {
namespace {

constexpr report::ControlRow kForm940EZ[] = {
    {report::ControlKind::String, "?YEAR", {5800, 80, 800, 220}, "2007"},
    {report::ControlKind::String,
     "?OMB",
     {6300, 200, 1100, 150},
     "OMB No. 1545-1110",
     "",
     report::Align::Right},
    {report::ControlKind::String, "?NAME", {100, 500, 4000, 170}, "Name (as distinguished from trade name)"},
    {report::ControlKind::Box, "?NAMEBOX", {100, 700, 4500, 250}},
    {report::ControlKind::String, "?TRADE", {100, 1000, 4000, 170}, "Trade name, if any"},
    {report::ControlKind::Box, "?TRADEBOX", {100, 1200, 4500, 250}},
    {report::ControlKind::String, "?ADDRESS", {100, 1500, 4000, 170}, "Address (number and street)"},
    {report::ControlKind::Box, "?ADDRESSBOX", {100, 1700, 4500, 250}},
    {report::ControlKind::String, "?CITY", {100, 2000, 4000, 170}, "City, state, and ZIP code"},
    {report::ControlKind::Box, "?CITYBOX", {100, 2200, 4500, 250}},
    {report::ControlKind::String, "?EIN", {4800, 500, 2500, 170}, "Employer identification number (EIN)"},
    {report::ControlKind::Box, "?EINBOX", {4800, 700, 2500, 250}},
    {report::ControlKind::String, "?PART1", {100, 2650, 7300, 200}, "Part I   Taxable Wages and FUTA Tax"},
    {report::ControlKind::String,
     "?L1",
     {100, 2950, 5500, 170},
     "1  Total payments (including payments shown on lines 2 and 3) during the calendar year"},
    {report::ControlKind::String, "?L2", {100, 3250, 5500, 170}, "2  Exempt payments"},
    {report::ControlKind::String,
     "?L3",
     {100, 3550, 5500, 170},
     "3  Payments of more than $7,000 for services"},
    {report::ControlKind::String, "?L4", {100, 3850, 5500, 170}, "4  Add lines 2 and 3"},
    {report::ControlKind::String,
     "?L5",
     {100, 4150, 5500, 170},
     "5  Total taxable wages (subtract line 4 from line 1)"},
    {report::ControlKind::String, "?L6", {100, 4450, 5500, 170}, "6  FUTA tax (multiply line 5 by .008)"},
    {report::ControlKind::String,
     "?L7",
     {100, 4750, 5500, 170},
     "7  Total FUTA tax deposited for the year, including any overpayment applied from a prior year"},
    {report::ControlKind::String,
     "?L8",
     {100, 5050, 5500, 170},
     "8  Balance due (subtract line 7 from line 6)"},
    {report::ControlKind::String,
     "?L9",
     {100, 5350, 5500, 170},
     "9  Overpayment (subtract line 6 from line 7)"},
    {report::ControlKind::String,
     "?PART2",
     {100, 5800, 7300, 200},
     "Part II   Record of Quarterly Federal Unemployment Tax Liability"},
    {report::ControlKind::String,
     "?QUARTERS",
     {100, 6100, 7300, 170},
     "Quarter      First (Jan. 1 - Mar. 31)    Second (Apr. 1 - June 30)    Third (July 1 - Sept. 30)    "
     "Fourth (Oct. 1 - Dec. 31)    Total for year"},
    {report::ControlKind::Box, "?QUARTERBOX", {100, 6300, 7300, 300}},
    {report::ControlKind::String,
     "?SIGN",
     {100, 6900, 7300, 170},
     "Under penalties of perjury, I declare that I have examined this return and, to the best of my "
     "knowledge "
     "and belief, it is true, correct, and complete."},
    {report::ControlKind::String,
     "?SIGNATURE",
     {100, 7300, 7300, 170},
     "Signature                                         Title (Owner, etc.)                          Date"},
    {report::ControlKind::Line, "?CUT", {0, 7800, 7500, 0}},
    {report::ControlKind::String, "?VOUCHER", {100, 7900, 7300, 200}, "Form 940-EZ(V)   Payment Voucher"},
    {report::ControlKind::String,
     "?VOUCHERTEXT",
     {100, 8200, 7300, 170},
     "Use this voucher only when making a payment with your return. Make your check or money order payable "
     "to "
     "the United States Treasury."},
    {report::ControlKind::Box, "?VOUCHERBOX", {100, 8500, 7300, 1200}},
};

class Print940EZ final : public FederalFormReport {
  public:
    Print940EZ() : FederalFormReport("Print940EZ", "Form 940-EZ") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        report::Band& b =
            FormPage(l, "?DETAIL", "Form 940-EZ   Employer's Annual Federal Unemployment (FUTA) Tax Return");
        b.add(kForm940EZ);
    }
    void print_form() override {
        pdf_name("Form 940EZ.pdf");
        print("?DETAIL");
    }
};

Value Print940EZEntry(std::span<const Value>) {
    Print940EZ report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print940EZ, Report, "", &Print940EZEntry);

}  // namespace qal::reports::quarterly::forms
