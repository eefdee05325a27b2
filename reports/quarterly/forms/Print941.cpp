// Form 941 on plain paper, drawn: its two pages, Schedule B for a semiweekly depositor with a
// liability, and the payment voucher 941-V; or the blank voucher alone ("VoucherOnly"). Every
// figure is the 941 set-up's.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"
#include "reports/quarterly/forms/FormBlocks.h"

namespace qal::reports::quarterly::forms {
namespace {

using report::Mils;

Value money(const Decimal& d) {
    return Value(d);
}

std::string with_year(std::string text, const std::string& year) {
    for (std::size_t at = text.find("????"); at != std::string::npos;
         at = text.find("????", at + year.size()))
        text.replace(at, 4, year);
    return text;
}

using core::form_box;
using core::form_field;
using core::form_rule;
using core::form_text;
using core::form_wrap;
using core::FormFont;
using core::FormItem;

constexpr FormFont k941Face = kFederalFormFace;

constexpr const char* kLine1 =
    "1  Number of employees who received wages, tips, or other compensation for the pay period including: "
    "Mar. 12 (Quarter 1), June 12 (Quarter 2), Sept. 12 (Quarter 3), or Dec. 12 (Quarter 4)";

// The form's pages under their headings (FormPage): Schedule B's head, then a month of days by
// AddScheduleBMonth, then its total; and the voucher.
constexpr FormItem k941Page1[] = {
    form_field("?BIGYEAR", {100, 400, 3000, 200}, "", k941Face),
    form_text("?CITY:LABEL", {100, 1550, 1500, 170}, "City, state, ZIP", k941Face),
    form_field("?STATECODE1", {5800, 1550, 150, 170}, "@s1", k941Face),
    form_field("?STATECODE2", {5950, 1550, 150, 170}, "@s1", k941Face),
    form_field("?PROMPTPRINTTHISQUARTER", {100, 1800, 3500, 170}, "", k941Face),
    form_box("?Q1CHECK:BOX", {3100, 1800, 160, 160}),
    form_field("?Q1CHECK", {3100, 1800, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q1CHECK:LABEL", {3320, 1800, 1900, 170}, "1: January, February, March", k941Face),
    form_box("?Q2CHECK:BOX", {5300, 1800, 160, 160}),
    form_field("?Q2CHECK", {5300, 1800, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q2CHECK:LABEL", {5520, 1800, 1900, 170}, "2: April, May, June", k941Face),
    form_box("?Q3CHECK:BOX", {3100, 2000, 160, 160}),
    form_field("?Q3CHECK", {3100, 2000, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q3CHECK:LABEL", {3320, 2000, 1900, 170}, "3: July, August, September", k941Face),
    form_box("?Q4CHECK:BOX", {5300, 2000, 160, 160}),
    form_field("?Q4CHECK", {5300, 2000, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q4CHECK:LABEL", {5520, 2000, 1900, 170}, "4: October, November, December", k941Face),
    form_wrap("?MOD941_1:LABEL", {100, 2250, 5500, 300}, kLine1, k941Face),
    form_field("?MOD941_1", {5700, 2250, 1700, 170}, "@n-_6b", k941Face, report::Align::Right),
    form_text("?MOD941_2:NUMBER", {100, 2600, 350, 170}, "2", k941Face),
    form_text("?MOD941_2:LABEL", {450, 2600, 5150, 170}, "Wages, tips, and other compensation", k941Face),
    form_field("?MOD941_2", {5700, 2600, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_2:UNDERLINE", {5700, 2780, 1700, 0}, 5),
    form_text("?MOD941_3:NUMBER", {100, 2900, 350, 170}, "3", k941Face),
    form_text("?MOD941_3:LABEL", {450, 2900, 5150, 170},
              "Federal income tax withheld from wages, tips, and other compensation", k941Face),
    form_field("?MOD941_3", {5700, 2900, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_3:UNDERLINE", {5700, 3080, 1700, 0}, 5),
    form_box("?MOD941_4:BOX", {200, 3200, 160, 160}),
    form_field("?MOD941_4", {200, 3200, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MOD941_4:LABEL", {420, 3200, 6000, 170},
              "4  If no wages, tips, and other compensation are subject to social security or Medicare tax",
              k941Face),
    form_text("?MOD941_5A1:NUMBER", {100, 3500, 350, 170}, "5a", k941Face),
    form_text("?MOD941_5A1:LABEL", {450, 3500, 5150, 170}, "Taxable social security wages (column 1)",
              k941Face),
    form_field("?MOD941_5A1", {5700, 3500, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5A1:UNDERLINE", {5700, 3680, 1700, 0}, 5),
    form_text("?MOD941_5A2:NUMBER", {100, 3800, 350, 170}, "", k941Face),
    form_text("?MOD941_5A2:LABEL", {450, 3800, 5150, 170}, "Taxable social security wages x 0.124 (column 2)",
              k941Face),
    form_field("?MOD941_5A2", {5700, 3800, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5A2:UNDERLINE", {5700, 3980, 1700, 0}, 5),
    form_text("?MOD941_5B1:NUMBER", {100, 4100, 350, 170}, "5b", k941Face),
    form_text("?MOD941_5B1:LABEL", {450, 4100, 5150, 170}, "Taxable social security tips (column 1)",
              k941Face),
    form_field("?MOD941_5B1", {5700, 4100, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5B1:UNDERLINE", {5700, 4280, 1700, 0}, 5),
    form_text("?MOD941_5B2:NUMBER", {100, 4400, 350, 170}, "", k941Face),
    form_text("?MOD941_5B2:LABEL", {450, 4400, 5150, 170}, "Taxable social security tips x 0.124 (column 2)",
              k941Face),
    form_field("?MOD941_5B2", {5700, 4400, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5B2:UNDERLINE", {5700, 4580, 1700, 0}, 5),
    form_text("?MOD941_5C1:NUMBER", {100, 4700, 350, 170}, "5c", k941Face),
    form_text("?MOD941_5C1:LABEL", {450, 4700, 5150, 170}, "Taxable Medicare wages & tips (column 1)",
              k941Face),
    form_field("?MOD941_5C1", {5700, 4700, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5C1:UNDERLINE", {5700, 4880, 1700, 0}, 5),
    form_text("?MOD941_5C2:NUMBER", {100, 5000, 350, 170}, "", k941Face),
    form_text("?MOD941_5C2:LABEL", {450, 5000, 5150, 170}, "Taxable Medicare wages & tips x 0.029 (column 2)",
              k941Face),
    form_field("?MOD941_5C2", {5700, 5000, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5C2:UNDERLINE", {5700, 5180, 1700, 0}, 5),
    form_text("?MOD941_5D1:2:NUMBER", {100, 5300, 350, 170}, "5d", k941Face),
    form_text("?MOD941_5D1:2:LABEL", {450, 5300, 5150, 170},
              "Taxable wages & tips subject to Additional Medicare Tax withholding (column 1)", k941Face),
    form_field("?MOD941_5D1:2", {5700, 5300, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5D1:2:UNDERLINE", {5700, 5480, 1700, 0}, 5),
    form_text("?MOD941_5D2:NUMBER", {100, 5600, 350, 170}, "", k941Face),
    form_text("?MOD941_5D2:LABEL", {450, 5600, 5150, 170}, "Additional Medicare Tax x 0.009 (column 2)",
              k941Face),
    form_field("?MOD941_5D2", {5700, 5600, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5D2:UNDERLINE", {5700, 5780, 1700, 0}, 5),
    form_text("?MOD941_5E:NUMBER", {100, 5900, 350, 170}, "5e", k941Face),
    form_text("?MOD941_5E:LABEL", {450, 5900, 5150, 170}, "Total social security and Medicare taxes",
              k941Face),
    form_field("?MOD941_5E", {5700, 5900, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5E:UNDERLINE", {5700, 6080, 1700, 0}, 5),
    form_text("?MOD941_5F:NUMBER", {100, 6200, 350, 170}, "5f", k941Face),
    form_text("?MOD941_5F:LABEL", {450, 6200, 5150, 170},
              "Section 3121(q) Notice and Demand-Tax due on unreported tips", k941Face),
    form_field("?MOD941_5F", {5700, 6200, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_5F:UNDERLINE", {5700, 6380, 1700, 0}, 5),
    form_text("?MOD941_6:NUMBER", {100, 6500, 350, 170}, "6", k941Face),
    form_text("?MOD941_6:LABEL", {450, 6500, 5150, 170}, "Total taxes before adjustments", k941Face),
    form_field("?MOD941_6", {5700, 6500, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_6:UNDERLINE", {5700, 6680, 1700, 0}, 5),
    form_text("?MOD941_7:NUMBER", {100, 6800, 350, 170}, "7", k941Face),
    form_text("?MOD941_7:LABEL", {450, 6800, 5150, 170},
              "Current quarter's adjustment for fractions of cents", k941Face),
    form_field("?MOD941_7", {5700, 6800, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_7:UNDERLINE", {5700, 6980, 1700, 0}, 5),
    form_text("?MOD941_8:NUMBER", {100, 7100, 350, 170}, "8", k941Face),
    form_text("?MOD941_8:LABEL", {450, 7100, 5150, 170}, "Current quarter's adjustment for sick pay",
              k941Face),
    form_field("?MOD941_8", {5700, 7100, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_8:UNDERLINE", {5700, 7280, 1700, 0}, 5),
    form_text("?MOD941_9:NUMBER", {100, 7400, 350, 170}, "9", k941Face),
    form_text("?MOD941_9:LABEL", {450, 7400, 5150, 170},
              "Current quarter's adjustments for tips and group-term life insurance", k941Face),
    form_field("?MOD941_9", {5700, 7400, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_9:UNDERLINE", {5700, 7580, 1700, 0}, 5),
    form_text("?MOD941_10:NUMBER", {100, 7700, 350, 170}, "10", k941Face),
    form_text("?MOD941_10:LABEL", {450, 7700, 5150, 170}, "Total taxes after adjustments", k941Face),
    form_field("?MOD941_10", {5700, 7700, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_10:UNDERLINE", {5700, 7880, 1700, 0}, 5),
    form_text("?MOD941_11:NUMBER", {100, 8000, 350, 170}, "11", k941Face),
    form_text("?MOD941_11:LABEL", {450, 8000, 5150, 170},
              "Qualified small business payroll tax credit for increasing research activities", k941Face),
    form_field("?MOD941_11", {5700, 8000, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_11:UNDERLINE", {5700, 8180, 1700, 0}, 5),
    form_text("?MOD941_12:NUMBER", {100, 8300, 350, 170}, "12", k941Face),
    form_text("?MOD941_12:LABEL", {450, 8300, 5150, 170},
              "Total taxes after adjustments and nonrefundable credits", k941Face),
    form_field("?MOD941_12", {5700, 8300, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_12:UNDERLINE", {5700, 8480, 1700, 0}, 5),
    form_text("?MOD941_13:NUMBER", {100, 8600, 350, 170}, "13", k941Face),
    form_text("?MOD941_13:LABEL", {450, 8600, 5150, 170}, "Total deposits for this quarter", k941Face),
    form_field("?MOD941_13", {5700, 8600, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_13:UNDERLINE", {5700, 8780, 1700, 0}, 5),
    form_text("?MOD941_14:NUMBER", {100, 8900, 350, 170}, "14", k941Face),
    form_text("?MOD941_14:LABEL", {450, 8900, 5150, 170}, "Balance due", k941Face),
    form_field("?MOD941_14", {5700, 8900, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_14:UNDERLINE", {5700, 9080, 1700, 0}, 5),
    form_text("?MOD941_15:NUMBER", {100, 9200, 350, 170}, "15", k941Face),
    form_text("?MOD941_15:LABEL", {450, 9200, 5150, 170}, "Overpayment", k941Face),
    form_field("?MOD941_15", {5700, 9200, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_15:UNDERLINE", {5700, 9380, 1700, 0}, 5),
    form_box("?MOD941_15APPLY:BOX", {2000, 9500, 160, 160}),
    form_field("?MOD941_15APPLY", {2000, 9500, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MOD941_15APPLY:LABEL", {2220, 9500, 5230, 170}, "Apply to next return.", k941Face),
    form_box("?MOD941_15REFUND:BOX", {4500, 9500, 160, 160}),
    form_field("?MOD941_15REFUND", {4500, 9500, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MOD941_15REFUND:LABEL", {4720, 9500, 2730, 170}, "Send a refund.", k941Face),
};
constexpr FormItem k941Page2[] = {
    form_field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", k941Face),
    form_field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", k941Face),
    form_text("?PART2", {100, 650, 7000, 170},
              "Part 2: Tell us about your deposit schedule and tax liability for this quarter.", k941Face),
    form_box("?LESSTHAN2500:BOX", {200, 900, 160, 160}),
    form_field("?LESSTHAN2500", {200, 900, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?LESSTHAN2500:LABEL", {420, 900, 6000, 170}, "16  Line 12 on this return is less than $2,500.",
              k941Face),
    form_box("?MONTHLY:BOX", {200, 1100, 160, 160}),
    form_field("?MONTHLY", {200, 1100, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MONTHLY:LABEL", {420, 1100, 6000, 170},
              "You were a monthly schedule depositor for the entire quarter.", k941Face),
    form_box("?SEMIWEEKLY:BOX", {200, 1300, 160, 160}),
    form_field("?SEMIWEEKLY", {200, 1300, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?SEMIWEEKLY:LABEL", {420, 1300, 6000, 170},
              "You were a semiweekly schedule depositor for any part of this quarter (attach Schedule B).",
              k941Face),
    form_text("?MOD941_16_1:NUMBER", {100, 1550, 350, 170}, "", k941Face),
    form_text("?MOD941_16_1:LABEL", {450, 1550, 5150, 170}, "Month 1", k941Face),
    form_field("?MOD941_16_1", {5700, 1550, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_16_1:UNDERLINE", {5700, 1730, 1700, 0}, 5),
    form_text("?MOD941_16_2:NUMBER", {100, 1800, 350, 170}, "", k941Face),
    form_text("?MOD941_16_2:LABEL", {450, 1800, 5150, 170}, "Month 2", k941Face),
    form_field("?MOD941_16_2", {5700, 1800, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_16_2:UNDERLINE", {5700, 1980, 1700, 0}, 5),
    form_text("?MOD941_16_3:NUMBER", {100, 2050, 350, 170}, "", k941Face),
    form_text("?MOD941_16_3:LABEL", {450, 2050, 5150, 170}, "Month 3", k941Face),
    form_field("?MOD941_16_3", {5700, 2050, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_16_3:UNDERLINE", {5700, 2230, 1700, 0}, 5),
    form_text("?MOD941_16T:NUMBER", {100, 2300, 350, 170}, "", k941Face),
    form_text("?MOD941_16T:LABEL", {450, 2300, 5150, 170}, "Total liability for quarter", k941Face),
    form_field("?MOD941_16T", {5700, 2300, 1700, 170}, "@n-15.2b", k941Face, report::Align::Right),
    form_rule("?MOD941_16T:UNDERLINE", {5700, 2480, 1700, 0}, 5),
    form_text(
        "?PART3", {100, 2520, 7000, 170},
        "Part 3: Tell us about your business. If a question does NOT apply to your business, leave it blank.",
        k941Face),
    form_box("?MODNOMORERETURNS:BOX", {200, 2750, 160, 160}),
    form_field("?MODNOMORERETURNS", {200, 2750, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MODNOMORERETURNS:LABEL", {420, 2750, 3500, 170},
              "17  If your business has closed or you stopped paying wages", k941Face),
    form_text("?MODFINALWAGEDATE:LABEL", {4000, 2750, 1300, 170}, "Final date wages paid", k941Face),
    form_field("?MODFINALWAGEDATE", {5400, 2750, 1200, 170}, "@d1B", k941Face),
    form_box("?MODSEASONALEMPLOYER:BOX", {200, 3000, 160, 160}),
    form_field("?MODSEASONALEMPLOYER", {200, 3000, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MODSEASONALEMPLOYER:LABEL", {420, 3000, 6000, 170},
              "18  If you are a seasonal employer and you do not have to file a return for every quarter of "
              "the year",
              k941Face),
    form_text("?PART4", {100, 3300, 7000, 170}, "Part 4: May we speak with your third-party designee?",
              k941Face),
    form_text("?PART5", {100, 4200, 7000, 170}, "Part 5: Sign here.", k941Face),
    form_text("?PAID", {100, 5100, 7000, 170}, "Paid Preparer Use Only", k941Face),
    form_box("?MOD:PPSELFEMPLOYED:BOX", {5200, 5100, 160, 160}),
    form_field("?MOD:PPSELFEMPLOYED", {5200, 5100, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?MOD:PPSELFEMPLOYED:LABEL", {5420, 5100, 2030, 170}, "Check if you are self-employed",
              k941Face),
    form_text("?MOD:PPNAME:LABEL", {200, 5350, 1200, 170}, "Preparer's name", k941Face),
    form_text("?MOD:PPPTIN:LABEL", {4300, 5350, 1200, 170}, "PTIN", k941Face),
    form_text("?MOD:PPFIRMNAME:LABEL", {200, 5600, 1200, 170}, "Firm's name", k941Face),
    form_text("?MOD:PPDATE:LABEL", {4300, 5600, 1200, 170}, "Date", k941Face),
    form_text("?MOD:PPADDRESS:LABEL", {200, 5850, 1200, 170}, "Address", k941Face),
    form_text("?MOD:PPEIN:LABEL", {4300, 5850, 1200, 170}, "EIN", k941Face),
    form_text("?MOD:PPCITY:LABEL", {200, 6100, 1200, 170}, "City, state, ZIP", k941Face),
    form_text("?MOD:PPPHONE:LABEL", {4300, 6100, 1200, 170}, "Phone", k941Face),
    form_field("?MOD:PPNAME", {1550, 5350, 2650, 170}, "@s30", k941Face),
    form_field("?MOD:PPPTIN", {5550, 5350, 1850, 170}, "@s20", k941Face),
    form_field("?MOD:PPFIRMNAME", {1550, 5600, 2650, 170}, "@s50", k941Face),
    form_field("?MOD:PPDATE", {5550, 5600, 1500, 170}, "@d01b", k941Face),
    form_field("?MOD:PPADDRESS", {1550, 5850, 2650, 170}, "@s100", k941Face),
    form_field("?MOD:PPEIN", {5550, 5850, 1850, 170}, "@s20", k941Face),
    form_field("?MOD:PPCITY", {1550, 6100, 1500, 170}, "@s30", k941Face),
    form_field("?MOD:PPSTATE", {3100, 6100, 300, 170}, "@s2", k941Face),
    form_field("?MOD:PPZIP", {3450, 6100, 750, 170}, "@s10", k941Face),
    form_field("?MOD:PPPHONE", {5550, 6100, 1850, 170}, "@s20", k941Face),
};
constexpr FormItem k941ScheduleBHead[] = {
    form_field("?MODCOMPANYNAME:3", {100, 700, 3500, 170}, "@s40", k941Face),
    form_text("?YEAR:LABEL", {100, 950, 1000, 170}, "Calendar year", k941Face),
    form_box("?YEAR1:BOX", {1200, 930, 180, 200}),
    form_field("?YEAR1", {1200, 940, 180, 180}, "@s1", k941Face, report::Align::Center),
    form_box("?YEAR2:BOX", {1400, 930, 180, 200}),
    form_field("?YEAR2", {1400, 940, 180, 180}, "@s1", k941Face, report::Align::Center),
    form_box("?YEAR3:BOX", {1600, 930, 180, 200}),
    form_field("?YEAR3", {1600, 940, 180, 180}, "@s1", k941Face, report::Align::Center),
    form_box("?YEAR4:BOX", {1800, 930, 180, 200}),
    form_field("?YEAR4", {1800, 940, 180, 180}, "@s1", k941Face, report::Align::Center),
    form_box("?Q1CHECK:2:BOX", {3000, 950, 160, 160}),
    form_field("?Q1CHECK:2", {3000, 950, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q1CHECK:2:LABEL", {3220, 950, 4230, 170}, "1", k941Face),
    form_box("?Q2CHECK:2:BOX", {4000, 950, 160, 160}),
    form_field("?Q2CHECK:2", {4000, 950, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q2CHECK:2:LABEL", {4220, 950, 3230, 170}, "2", k941Face),
    form_box("?Q3CHECK:2:BOX", {5000, 950, 160, 160}),
    form_field("?Q3CHECK:2", {5000, 950, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q3CHECK:2:LABEL", {5220, 950, 2230, 170}, "3", k941Face),
    form_box("?Q4CHECK:2:BOX", {6000, 950, 160, 160}),
    form_field("?Q4CHECK:2", {6000, 950, 160, 160}, "@s1", k941Face, report::Align::Center),
    form_text("?Q4CHECK:2:LABEL", {6220, 950, 1230, 170}, "4", k941Face),
};
constexpr FormItem k941ScheduleBTotal[] = {
    form_text("?MODABCTOTAL:LABEL", {3500, 10000, 2400, 170}, "Total liability for the quarter", k941Face),
    form_field("?MODABCTOTAL", {6000, 10000, 1400, 170}, "@n-15.2b", k941Face, report::Align::Right),
};
constexpr FormItem k941Voucher[] = {
    form_field("?MODYEAR", {6500, 80, 800, 220}, "@n_4", k941Face),
    form_field("?STRINGWITHYEAR:1", {100, 500, 7300, 170}, "", k941Face),
    form_field("?STRINGWITHYEAR:2", {100, 800, 7300, 170}, "", k941Face),
    form_field("?STRINGWITHYEAR:3", {100, 1100, 7300, 170}, "", k941Face),
    form_text("?VOUCHER:EIN", {100, 1600, 3000, 170}, "1  Enter your employer identification number (EIN).",
              k941Face),
    form_text("?VOUCHER:AMOUNT", {100, 1900, 3000, 170}, "2  Enter the amount of your payment.", k941Face),
    form_text("?VOUCHER:PERIOD", {100, 2200, 3000, 170}, "3  Tax Period", k941Face),
    form_text("?VOUCHER:NAME", {100, 2500, 4000, 170}, "4  Enter your business name and address.", k941Face),
    form_box("?VOUCHER:EINBOX", {3200, 1580, 2500, 220}),
    form_box("?VOUCHER:AMOUNTBOX", {3200, 1880, 2500, 220}),
    form_box("?VOUCHER:NAMEBOX", {100, 2750, 7300, 1200}),
};

// The pages with the blocks they share with the other forms, in the order drawn.
constexpr PlacedItems k941Page1Parts[] = {{Between(k941Page1, nullptr, "?CITY:LABEL")},
                                          {blocks::kEin, 680},
                                          {blocks::kEmployer, 950},
                                          {Between(k941Page1, "?CITY:LABEL", nullptr)}};
constexpr PlacedItems k941Page2Parts[] = {
    {Between(k941Page2, nullptr, "?PART5")}, {blocks::kDesigneeYes, 3550},
    {blocks::kDesigneeWithPhone, 3550},      {blocks::kDesigneePin, 3550},
    {Between(k941Page2, "?PART5", "?PAID")}, {blocks::kSigner, 4450},
    {Between(k941Page2, "?PAID", nullptr)}};
constexpr PlacedItems k941ScheduleBHeadParts[] = {{blocks::kEin, 400, ":2"}, {k941ScheduleBHead}};

// Schedule B's month, the mth: its heading, the form's grid of a cell a day (its number boxed at
// the left, the amount beside it) and its total.
void AddScheduleBMonth(report::Band& band, std::size_t m) {
    static constexpr const char* kMonths[] = {"A", "B", "C"};
    const Mils top = 1300 + static_cast<Mils>(m) * 2900;
    const std::string month = std::string("?MONTH") + kMonths[m], heading = "Month " + std::to_string(m + 1);
    const FormItem head[] = {form_text(month.c_str(), {100, top, 1500, 170}, heading.c_str(), k941Face)};
    core::draw_form(band, head);
    for (int d = 1; d <= 31; ++d) {
        const Mils x = 100 + ((d - 1) % 8) * 900;
        const Mils y = top + 250 + ((d - 1) / 8) * 550;
        const std::string name = std::string("?") + kMonths[m] + std::to_string(d), cell = name + ":CELL",
                          day_box = name + ":DAYBOX", day = name + ":DAY", number = std::to_string(d);
        const FormItem items[] = {
            form_box(cell.c_str(), {x, y - 60, 900, 290}),
            form_box(day_box.c_str(), {x, y - 60, 200, 290}),
            form_text(day.c_str(), {x, y, 200, 170}, number.c_str(), k941Face, report::Align::Center),
            form_field(name.c_str(), {x + 215, y, 670, 170}, "@n-15.2b", k941Face, report::Align::Right),
        };
        core::draw_form(band, items);
    }
    const std::string total = std::string("?MOD") + kMonths[m] + "TOTAL", label = total + ":LABEL",
                      caption = "Tax liability for Month " + std::to_string(m + 1);
    const FormItem foot[] = {
        form_text(label.c_str(), {4500, top + 2450, 1500, 170}, caption.c_str(), k941Face),
        form_field(total.c_str(), {6000, top + 2450, 1400, 170}, "@n-15.2b", k941Face, report::Align::Right),
    };
    core::draw_form(band, foot);
}

class Print941 final : public FederalFormReport {
  public:
    Print941() : FederalFormReport("Print941", "Form 941") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        DrawPlaced(FormPage(l, "?PAGE1", "Form 941   Employer's QUARTERLY Federal Tax Return"),
                   k941Page1Parts);
        DrawPlaced(FormPage(l, "?PAGE2", "Form 941 (page 2)"), k941Page2Parts);
        report::Band& sb =
            FormPage(l, "?SCHEDULEB",
                     "Schedule B (Form 941): Report of Tax Liability for Semiweekly Schedule Depositors");
        DrawPlaced(sb, k941ScheduleBHeadParts);
        for (std::size_t m = 0; m < 3; ++m) AddScheduleBMonth(sb, m);
        core::draw_form(sb, k941ScheduleBTotal);
        core::draw_form(FormPage(l, "?VOUCHER", "Form 941-V, Payment Voucher"), k941Voucher);
        static constexpr const char* kVoucherTexts[] = {
            "Use Form 941-V when making a payment with your ???? Form 941.",
            "Make your check or money order payable to \"United States Treasury\" and write \"???? Form "
            "941\" on it.",
            "Detach here and mail with your payment and ???? Form 941."};
        for (int n = 0; n < 3; ++n) voucher_[n] = kVoucherTexts[n];
        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        const std::string year = g.ModYear ? std::to_string(g.ModYear) : "    ";
        for (std::string& t : voucher_) t = with_year(t, year);
        state_code_[0] = f.ModStateCode.str().substr(0, 1);
        state_code_[1] = f.ModStateCode.str().size() > 1 ? f.ModStateCode.str().substr(1, 1) : "";
        if (run_values().filter == "VoucherOnly" || clip(ReportFilter.str()) == "VoucherOnly") {
            pdf_name("Form 941-V.pdf");
            ReportFilter = "";
            run_values().filter.clear();
            print("?VOUCHER");
            return;
        }
        pdf_name("Form 941.pdf");
        big_year_ = "941 for " + year + ":";
        quarter_prompt_ = "Report for this Quarter of " + year;
        if (f.L4.clip() != "X") f.L4 = "";
        print("?PAGE1");
        const std::string schedule = f.DepositSchedule.clip();
        marks_.semiweekly = schedule == "S" ? "X" : "";
        marks_.monthly = schedule == "M" ? "X" : "";
        marks_.less = schedule != "S" && schedule != "M" ? "X" : "";
        if (schedule != "S" && schedule != "M") f.M1 = f.M2 = f.M3 = f.MTotal = Decimal{};
        if (g.ThirdPartyYes.clip() == "X") {
            marks_.designee_no = "";
            pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        } else {
            g.DesigneeName = "";
            g.DesigneePhone = "";
            g.DesigneePIN = "";
            g.ThirdPartyYes = "";
            pin_ = {};
            marks_.designee_no = "X";
        }
        print("?PAGE2");
        if (schedule == "S" && !f.ABCTotal.is_zero()) {
            year_boxes_ = CharacterBoxes<4>(std::to_string(g.ModYear));
            for (std::size_t m = 0; m < 3; ++m) {
                boxes_[m] = {};
                for (const DayEntry& e : f.days[m])
                    if (e.day >= 1 && e.day <= 31) boxes_[m][e.day - 1] = e.amount;
            }
            print("?SCHEDULEB");
        }
        print("?VOUCHER");
    }

  private:
    // The fields the tables drew, bound to the figures and marks they print.
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form941Figures& f = g.f941;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?MOD941_2", &f.L2},     {"?MOD941_3", &f.L3},      {"?MOD941_5A1", &f.L5a1},
            {"?MOD941_5A2", &f.L5a2}, {"?MOD941_5B1", &f.L5b1},  {"?MOD941_5B2", &f.L5b2},
            {"?MOD941_5C1", &f.L5c1}, {"?MOD941_5C2", &f.L5c2},  {"?MOD941_5D1:2", &f.L5d1},
            {"?MOD941_5D2", &f.L5d2}, {"?MOD941_5E", &f.L5e},    {"?MOD941_5F", &f.L5f},
            {"?MOD941_6", &f.L6},     {"?MOD941_7", &f.L7},      {"?MOD941_8", &f.L8},
            {"?MOD941_9", &f.L9},     {"?MOD941_10", &f.L10},    {"?MOD941_11", &f.L11},
            {"?MOD941_12", &f.L12},   {"?MOD941_13", &f.L13},    {"?MOD941_14", &f.L14},
            {"?MOD941_15", &f.L15},   {"?MOD941_16_1", &f.M1},   {"?MOD941_16_2", &f.M2},
            {"?MOD941_16_3", &f.M3},  {"?MOD941_16T", &f.MTotal}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        for (std::size_t q = 0; q < 4; ++q) {
            use("?Q" + std::to_string(q + 1) + "CHECK", mark(f.QuarterMark[q]));
            use("?Q" + std::to_string(q + 1) + "CHECK:2", mark(f.QuarterMark[q]));
            use("?YEAR" + std::to_string(q + 1), mark(year_boxes_[q]));
        }
        use("?MOD941_4", mark(f.L4));
        // Only an overpayment can be applied to the next return.
        use("?MOD941_15APPLY", [&f] {
            return Value(static_cast<const Decimal&>(f.L15).sign() > 0 ? f.Apply.clip() : std::string());
        });
        use("?MOD941_15REFUND", mark(f.Refund));
        use("?MODNOMORERETURNS", mark(f.ModNoMoreReturns));
        use("?MODSEASONALEMPLOYER", mark(f.ModSeasonalEmployer));
        use("?MOD:PPSELFEMPLOYED", mark(f.PPSelfEmployed));
        use("?LESSTHAN2500", [this] { return Value(marks_.less); });
        use("?MONTHLY", [this] { return Value(marks_.monthly); });
        use("?SEMIWEEKLY", [this] { return Value(marks_.semiweekly); });
        use("?BIGYEAR", [this] { return Value(big_year_); });
        use("?STATECODE1", [this] { return Value(state_code_[0]); });
        use("?STATECODE2", [this] { return Value(state_code_[1]); });
        use("?PROMPTPRINTTHISQUARTER", [this] { return Value(quarter_prompt_); });
        use("?MOD941_1", [&f] { return Value(static_cast<long long>(f.L1)); });
        use("?MODEMPLOYERID", mark(g.ModEmployerID));
        use("?MODFINALWAGEDATE", [&f] { return Value(static_cast<long long>(f.ModFinalWageDate)); });
        use("?MOD:PPNAME", mark(f.PPName));
        use("?MOD:PPPTIN", mark(f.PPPTIN));
        use("?MOD:PPFIRMNAME", mark(f.PPFirmName));
        use("?MOD:PPDATE", [&f] { return Value(static_cast<long long>(f.PPDate)); });
        use("?MOD:PPADDRESS", mark(f.PPAddress));
        use("?MOD:PPEIN", mark(f.PPEIN));
        use("?MOD:PPCITY", mark(f.PPCity));
        use("?MOD:PPSTATE", mark(f.PPState));
        use("?MOD:PPZIP", mark(f.PPZip));
        use("?MOD:PPPHONE", mark(f.PPPhone));
        static constexpr const char* kMonths[] = {"A", "B", "C"};
        Money* totals[] = {&f.ATotal, &f.BTotal, &f.CTotal};
        for (std::size_t m = 0; m < 3; ++m) {
            for (std::size_t d = 0; d < 31; ++d)
                use(std::string("?") + kMonths[m] + std::to_string(d + 1),
                    [this, m, d] { return money(boxes_[m][d]); });
            Money& t = *totals[m];
            use(std::string("?MOD") + kMonths[m] + "TOTAL", [&t] { return money(t); });
        }
        use("?MODABCTOTAL", [&f] { return money(f.ABCTotal); });
        use("?MODYEAR", [&g] { return Value(static_cast<long long>(g.ModYear)); });
        for (std::size_t n = 0; n < 3; ++n)
            use("?STRINGWITHYEAR:" + std::to_string(n + 1), [this, n] { return Value(voucher_[n]); });
        BindBlocks(l, {pin_, marks_.designee_no, mark(g.PrintedNameTitle), mark(g.SignerTitle),
                       [&g] { return Value(static_cast<long long>(g.DateSigned)); }, mark(g.SignerPhone)});
    }

    struct Marks {
        std::string less, monthly, semiweekly, designee_no;
    } marks_;
    std::string big_year_, quarter_prompt_;
    std::string state_code_[2];
    std::string voucher_[3];
    std::array<Mark, 5> pin_;
    std::array<Mark, 4> year_boxes_;
    std::array<std::array<Money, 31>, 3> boxes_;
};

Value Print941Entry(std::span<const Value>) {
    Print941 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print941, Report, "", &Print941Entry);

}  // namespace qal::reports::quarterly::forms
