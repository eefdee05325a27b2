// Form 940 on plain paper, drawn: pages 1 and 2, Schedule A for a multi-state employer or one that
// paid wages in a credit-reduction state, and the payment voucher 940-V. Every figure is the 940
// set-up's, as it last stood (empty when it has not run).
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"
#include "reports/quarterly/forms/FormBlocks.h"

namespace qal::reports::quarterly::forms {
namespace {

using report::Mils;

constexpr const char* kScheduleAStates[] = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA",
                                            "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME",
                                            "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM",
                                            "NV", "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX",
                                            "UT", "VA", "VT", "WA", "WI", "WV", "WY", "PR", "VI"};
constexpr std::size_t kScheduleARows = std::size(kScheduleAStates);

using core::form_box;
using core::form_field;
using core::form_rule;
using core::form_text;
using core::FormFont;
using core::FormItem;

constexpr FormFont k940Face = kFederalFormFace;

// The form's pages under their headings (FormPage): Schedule A's head, then a row a state, then
// its total; the voucher, and the Schedule B line.
constexpr FormItem k940Page1[] = {
    form_field("?YEARSTRING", {100, 400, 2500, 200}, "", k940Face),
    form_text("?CITY:LABEL", {100, 1550, 1500, 170}, "City, state, ZIP", k940Face),
    form_box("?AMENDEDRETURN:BOX", {5400, 700, 160, 160}),
    form_field("?AMENDEDRETURN", {5400, 700, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?AMENDEDRETURN:LABEL", {5620, 700, 1830, 170}, "a. Amended", k940Face),
    form_box("?MODSUCCESSOREMPLOYER:BOX", {5400, 900, 160, 160}),
    form_field("?MODSUCCESSOREMPLOYER", {5400, 900, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?MODSUCCESSOREMPLOYER:LABEL", {5620, 900, 1830, 170}, "b. Successor employer", k940Face),
    form_box("?MODNOPAYMENTS:BOX", {5400, 1100, 160, 160}),
    form_field("?MODNOPAYMENTS", {5400, 1100, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?MODNOPAYMENTS:LABEL", {5620, 1100, 1830, 170}, "c. No payments to employees", k940Face),
    form_box("?MODFINAL:BOX", {5400, 1300, 160, 160}),
    form_field("?MODFINAL", {5400, 1300, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?MODFINAL:LABEL", {5620, 1300, 1830, 170}, "d. Final", k940Face),
    form_text("?LINE1A", {100, 1850, 5000, 170},
              "1a If you had to pay state unemployment tax in one state only", k940Face),
    form_box("?LOCSTATE1:BOX", {5300, 1830, 180, 200}),
    form_field("?LOCSTATE1", {5300, 1840, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?LOCSTATE2:BOX", {5500, 1830, 180, 200}),
    form_field("?LOCSTATE2", {5500, 1840, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?PART1B:BOX", {200, 2100, 160, 160}),
    form_field("?PART1B", {200, 2100, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART1B:LABEL", {420, 2100, 6000, 170},
              "1b If you had to pay state unemployment tax in more than one state", k940Face),
    form_box("?PART2:BOX", {200, 2300, 160, 160}),
    form_field("?PART2", {200, 2300, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2:LABEL", {420, 2300, 6000, 170},
              "2 If you paid wages in a state that is subject to CREDIT REDUCTION", k940Face),
    form_text("?TOTALPAYMENTS:NUMBER", {100, 2600, 350, 170}, "3", k940Face),
    form_text("?TOTALPAYMENTS:LABEL", {450, 2600, 5150, 170}, "Total payments to all employees", k940Face),
    form_field("?TOTALPAYMENTS", {5700, 2600, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?TOTALPAYMENTS:UNDERLINE", {5700, 2780, 1700, 0}, 5),
    form_text("?EXEMPTPAYMENTS:NUMBER", {100, 2900, 350, 170}, "4", k940Face),
    form_text("?EXEMPTPAYMENTS:LABEL", {450, 2900, 5150, 170}, "Payments exempt from FUTA tax", k940Face),
    form_field("?EXEMPTPAYMENTS", {5700, 2900, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?EXEMPTPAYMENTS:UNDERLINE", {5700, 3080, 1700, 0}, 5),
    form_text("?PAYMENTSOVER7000:NUMBER", {100, 3500, 350, 170}, "5", k940Face),
    form_text("?PAYMENTSOVER7000:LABEL", {450, 3500, 5150, 170},
              "Total of payments made to each employee in excess of $7,000", k940Face),
    form_field("?PAYMENTSOVER7000", {5700, 3500, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?PAYMENTSOVER7000:UNDERLINE", {5700, 3680, 1700, 0}, 5),
    form_text("?TOTALEXEMPT:NUMBER", {100, 3800, 350, 170}, "6", k940Face),
    form_text("?TOTALEXEMPT:LABEL", {450, 3800, 5150, 170}, "Subtotal (line 4 + line 5 = line 6)", k940Face),
    form_field("?TOTALEXEMPT", {5700, 3800, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?TOTALEXEMPT:UNDERLINE", {5700, 3980, 1700, 0}, 5),
    form_text("?TOTALTAXABLE:NUMBER", {100, 4100, 350, 170}, "7", k940Face),
    form_text("?TOTALTAXABLE:LABEL", {450, 4100, 5150, 170},
              "Total taxable FUTA wages (line 3 - line 6 = line 7)", k940Face),
    form_field("?TOTALTAXABLE", {5700, 4100, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?TOTALTAXABLE:UNDERLINE", {5700, 4280, 1700, 0}, 5),
    form_text("?GROSSFUTA:NUMBER", {100, 4400, 350, 170}, "8", k940Face),
    form_text("?GROSSFUTA:LABEL", {450, 4400, 5150, 170},
              "FUTA tax before adjustments (line 7 x 0.006 = line 8)", k940Face),
    form_field("?GROSSFUTA", {5700, 4400, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?GROSSFUTA:UNDERLINE", {5700, 4580, 1700, 0}, 5),
    form_text("?PART3_9:NUMBER", {100, 4700, 350, 170}, "9", k940Face),
    form_text("?PART3_9:LABEL", {450, 4700, 5150, 170},
              "If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax",
              k940Face),
    form_field("?PART3_9", {5700, 4700, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?PART3_9:UNDERLINE", {5700, 4880, 1700, 0}, 5),
    form_text("?PART3_10:NUMBER", {100, 5000, 350, 170}, "10", k940Face),
    form_text("?PART3_10:LABEL", {450, 5000, 5150, 170},
              "If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax",
              k940Face),
    form_field("?PART3_10", {5700, 5000, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?PART3_10:UNDERLINE", {5700, 5180, 1700, 0}, 5),
    form_text("?PART3_11:NUMBER", {100, 5300, 350, 170}, "11", k940Face),
    form_text("?PART3_11:LABEL", {450, 5300, 5150, 170},
              "If credit reduction applies, enter the total from Schedule A (Form 940)", k940Face),
    form_field("?PART3_11", {5700, 5300, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?PART3_11:UNDERLINE", {5700, 5480, 1700, 0}, 5),
    form_text("?TOTALFUTATAX:NUMBER", {100, 5600, 350, 170}, "12", k940Face),
    form_text("?TOTALFUTATAX:LABEL", {450, 5600, 5150, 170},
              "Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12)", k940Face),
    form_field("?TOTALFUTATAX", {5700, 5600, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?TOTALFUTATAX:UNDERLINE", {5700, 5780, 1700, 0}, 5),
    form_text("?TOTALFUTADEPOSITED:NUMBER", {100, 5900, 350, 170}, "13", k940Face),
    form_text("?TOTALFUTADEPOSITED:LABEL", {450, 5900, 5150, 170},
              "FUTA tax deposited for the year, including any overpayment applied from a prior year",
              k940Face),
    form_field("?TOTALFUTADEPOSITED", {5700, 5900, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?TOTALFUTADEPOSITED:UNDERLINE", {5700, 6080, 1700, 0}, 5),
    form_text("?BALANCEDUE:NUMBER", {100, 6200, 350, 170}, "14", k940Face),
    form_text("?BALANCEDUE:LABEL", {450, 6200, 5150, 170}, "Balance due", k940Face),
    form_field("?BALANCEDUE", {5700, 6200, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?BALANCEDUE:UNDERLINE", {5700, 6380, 1700, 0}, 5),
    form_text("?OVERPAYMENT:NUMBER", {100, 6500, 350, 170}, "15a", k940Face),
    form_text("?OVERPAYMENT:LABEL", {450, 6500, 5150, 170}, "Overpayment", k940Face),
    form_field("?OVERPAYMENT", {5700, 6500, 1700, 170}, "@n-15.2", k940Face, report::Align::Right),
    form_rule("?OVERPAYMENT:UNDERLINE", {5700, 6680, 1700, 0}, 5),
    form_box("?PART2_4A:BOX", {600, 3110, 160, 160}),
    form_field("?PART2_4A", {600, 3110, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2_4A:LABEL", {820, 3110, 1500, 170}, "4a Fringe benefits", k940Face),
    form_box("?PART2_4B:BOX", {2400, 3110, 160, 160}),
    form_field("?PART2_4B", {2400, 3110, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2_4B:LABEL", {2620, 3110, 1500, 170}, "4b Group-term life insurance", k940Face),
    form_box("?PART2_4C:BOX", {4200, 3110, 160, 160}),
    form_field("?PART2_4C", {4200, 3110, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2_4C:LABEL", {4420, 3110, 1500, 170}, "4c Retirement/Pension", k940Face),
    form_box("?PART2_4D:BOX", {600, 3300, 160, 160}),
    form_field("?PART2_4D", {600, 3300, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2_4D:LABEL", {820, 3300, 1500, 170}, "4d Dependent care", k940Face),
    form_box("?PART2_4E:BOX", {2400, 3300, 160, 160}),
    form_field("?PART2_4E", {2400, 3300, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?PART2_4E:LABEL", {2620, 3300, 1500, 170}, "4e Other", k940Face),
    form_box("?APPLYCHECK:BOX", {200, 6750, 160, 160}),
    form_field("?APPLYCHECK", {200, 6750, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?APPLYCHECK:LABEL", {420, 6750, 6000, 170}, "Apply to next return.", k940Face),
    form_box("?REFUNDCHECK:BOX", {2500, 6750, 160, 160}),
    form_field("?REFUNDCHECK", {2500, 6750, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?REFUNDCHECK:LABEL", {2720, 6750, 4730, 170}, "Send a refund.", k940Face),
    form_text("?ROUTING:LABEL", {100, 7050, 1500, 170}, "15c Routing number", k940Face),
    form_box("?ROUTINGDIGIT1:BOX", {1700, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT1", {1700, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT2:BOX", {1900, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT2", {1900, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT3:BOX", {2100, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT3", {2100, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT4:BOX", {2300, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT4", {2300, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT5:BOX", {2500, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT5", {2500, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT6:BOX", {2700, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT6", {2700, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT7:BOX", {2900, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT7", {2900, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT8:BOX", {3100, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT8", {3100, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ROUTINGDIGIT9:BOX", {3300, 7030, 180, 200}),
    form_field("?ROUTINGDIGIT9", {3300, 7040, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?CHECKINGTRUE:BOX", {200, 7350, 160, 160}),
    form_field("?CHECKINGTRUE", {200, 7350, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?CHECKINGTRUE:LABEL", {420, 7350, 6000, 170}, "Checking", k940Face),
    form_box("?SAVINGSTRUE:BOX", {1500, 7350, 160, 160}),
    form_field("?SAVINGSTRUE", {1500, 7350, 160, 160}, "@s1", k940Face, report::Align::Center),
    form_text("?SAVINGSTRUE:LABEL", {1720, 7350, 5730, 170}, "Savings", k940Face),
    form_text("?ACCOUNT:LABEL", {100, 7650, 1500, 170}, "15e Account number", k940Face),
    form_box("?ACCOUNTDIGIT1:BOX", {1700, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT1", {1700, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT2:BOX", {1900, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT2", {1900, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT3:BOX", {2100, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT3", {2100, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT4:BOX", {2300, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT4", {2300, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT5:BOX", {2500, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT5", {2500, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT6:BOX", {2700, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT6", {2700, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT7:BOX", {2900, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT7", {2900, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT8:BOX", {3100, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT8", {3100, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT9:BOX", {3300, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT9", {3300, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT10:BOX", {3500, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT10", {3500, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT11:BOX", {3700, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT11", {3700, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT12:BOX", {3900, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT12", {3900, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT13:BOX", {4100, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT13", {4100, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT14:BOX", {4300, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT14", {4300, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT15:BOX", {4500, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT15", {4500, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT16:BOX", {4700, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT16", {4700, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_box("?ACCOUNTDIGIT17:BOX", {4900, 7630, 180, 200}),
    form_field("?ACCOUNTDIGIT17", {4900, 7640, 180, 180}, "@s1", k940Face, report::Align::Center),
    form_field("?YEARSTRING:6", {100, 10000, 1500, 170}, "", k940Face),
};
constexpr FormItem k940Page2[] = {
    form_field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", k940Face),
    form_field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", k940Face),
    form_text("?Q1LIABILITY:NUMBER", {100, 700, 350, 170}, "16a", k940Face),
    form_text("?Q1LIABILITY:LABEL", {450, 700, 5150, 170}, "1st quarter (January 1 - March 31)", k940Face),
    form_field("?Q1LIABILITY", {5700, 700, 1700, 170}, "@n-21.2b", k940Face, report::Align::Right),
    form_rule("?Q1LIABILITY:UNDERLINE", {5700, 880, 1700, 0}, 5),
    form_text("?Q2LIABILITY:NUMBER", {100, 1000, 350, 170}, "16b", k940Face),
    form_text("?Q2LIABILITY:LABEL", {450, 1000, 5150, 170}, "2nd quarter (April 1 - June 30)", k940Face),
    form_field("?Q2LIABILITY", {5700, 1000, 1700, 170}, "@n-21.2b", k940Face, report::Align::Right),
    form_rule("?Q2LIABILITY:UNDERLINE", {5700, 1180, 1700, 0}, 5),
    form_text("?Q3LIABILITY:NUMBER", {100, 1300, 350, 170}, "16c", k940Face),
    form_text("?Q3LIABILITY:LABEL", {450, 1300, 5150, 170}, "3rd quarter (July 1 - September 30)", k940Face),
    form_field("?Q3LIABILITY", {5700, 1300, 1700, 170}, "@n-21.2b", k940Face, report::Align::Right),
    form_rule("?Q3LIABILITY:UNDERLINE", {5700, 1480, 1700, 0}, 5),
    form_text("?Q4LIABILITY:NUMBER", {100, 1600, 350, 170}, "16d", k940Face),
    form_text("?Q4LIABILITY:LABEL", {450, 1600, 5150, 170}, "4th quarter (October 1 - December 31)",
              k940Face),
    form_field("?Q4LIABILITY", {5700, 1600, 1700, 170}, "@n-21.2b", k940Face, report::Align::Right),
    form_rule("?Q4LIABILITY:UNDERLINE", {5700, 1780, 1700, 0}, 5),
    form_text("?TOTALLIABILITY:NUMBER", {100, 1900, 350, 170}, "17", k940Face),
    form_text("?TOTALLIABILITY:LABEL", {450, 1900, 5150, 170},
              "Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)", k940Face),
    form_field("?TOTALLIABILITY", {5700, 1900, 1700, 170}, "@n-21.2b", k940Face, report::Align::Right),
    form_rule("?TOTALLIABILITY:UNDERLINE", {5700, 2080, 1700, 0}, 5),
    form_text("?PART6", {100, 2400, 7000, 170}, "Part 6: May we speak with your third-party designee?",
              k940Face),
    form_text("?PART7", {100, 3300, 7000, 170}, "Part 7: Sign here.", k940Face),
    form_field("?YEARSTRING:2", {100, 10000, 1500, 170}, "", k940Face),
};
constexpr FormItem k940ScheduleAHead[] = {
    form_field("?YEARSTRING:3", {100, 400, 3500, 170}, "", k940Face),
    form_field("?MODCOMPANYNAME:3", {100, 900, 3500, 170}, "@s40", k940Face),
};
constexpr FormItem k940ScheduleATotal[] = {
    form_text("?TOTALCREDITREDUCTION:LABEL", {3800, 9500, 2000, 170}, "Total Credit Reduction", k940Face),
    form_field("?TOTALCREDITREDUCTION", {5900, 9500, 1500, 170}, "@n-21.2", k940Face, report::Align::Right),
    form_field("?YEARSTRING:4", {100, 10000, 3500, 170}, "", k940Face),
};
constexpr FormItem k940Voucher[] = {
    form_field("?CALENDARYEAR", {6500, 80, 800, 220}, "@s4", k940Face),
    form_field("?STRINGVOUCHERYEAR1", {100, 450, 7300, 170}, "", k940Face),
    form_text("?VOUCHERTEXT1", {100, 620, 7300, 170},
              "Form 940 only if your FUTA tax for the fourth quarter (plus any undeposited amounts from "
              "earlier quarters) is $500 or less.",
              k940Face),
    form_text("?VOUCHERTEXT2", {100, 800, 7300, 170},
              "Make your check or money order payable to \u201cUnited States Treasury.\u201d Be sure to "
              "enter your EIN,",
              k940Face),
    form_field("?STRINGVOUCHERYEAR2", {100, 970, 7300, 170}, "", k940Face),
    form_text("?VOUCHER:EIN", {100, 1300, 3000, 170}, "1  Enter your employer identification number (EIN).",
              k940Face),
    form_box("?VOUCHER:EINBOX", {3200, 1280, 2500, 220}),
    form_text("?VOUCHER:AMOUNT", {100, 1600, 3000, 170}, "2  Enter the amount of your payment.", k940Face),
    form_box("?VOUCHER:AMOUNTBOX", {3200, 1580, 2500, 220}),
    form_text("?VOUCHER:NAME", {100, 1900, 4000, 170}, "3  Enter your business name and address.", k940Face),
    form_box("?VOUCHER:NAMEBOX", {100, 2150, 7300, 1200}),
};
constexpr FormItem k940ScheduleB[] = {
    form_field("?YEARSTRING:5", {100, 0, 1500, 170}, "", k940Face),
};

// The pages with the blocks they share with the other forms, in the order drawn; Schedule A repeats
// the EIN's boxes without their caption.
constexpr PlacedItems k940Page1Parts[] = {{Between(k940Page1, nullptr, "?CITY:LABEL")},
                                          {blocks::kEin, 680},
                                          {blocks::kEmployer, 950},
                                          {Between(k940Page1, "?CITY:LABEL", nullptr)}};
constexpr PlacedItems k940Page2Parts[] = {{Between(k940Page2, nullptr, "?PART7")},
                                          {blocks::kDesigneeYes, 2650},
                                          {blocks::kDesigneeWithPhone, 2650},
                                          {blocks::kDesigneePin, 2650},
                                          {Between(k940Page2, "?PART7", "?YEARSTRING:2")},
                                          {blocks::kSigner, 3550},
                                          {Between(k940Page2, "?YEARSTRING:2", nullptr)}};
constexpr PlacedItems k940ScheduleAHeadParts[] = {{Between(k940ScheduleAHead, nullptr, "?MODCOMPANYNAME:3")},
                                                  {std::span(blocks::kEin).subspan(1), 650, ":2"},
                                                  {Between(k940ScheduleAHead, "?MODCOMPANYNAME:3", nullptr)}};

// Schedule A's row of a state, the nth.
void AddScheduleARow(report::Band& band, std::size_t n) {
    const Mils x = n < 27 ? 100 : 3800;
    const Mils y = 1200 + static_cast<Mils>(n < 27 ? n : n - 27) * 300;
    const std::string row = "_" + std::to_string(n + 1);
    const std::string state = "?STATE" + row, tag = "?TRUEFALSE" + row, tag_box = tag + ":BOX",
                      wages = "?FUTAWAGES" + row, rate = "?REDUCTIONRATE" + row,
                      reduction = "?CREDITREDUCTION" + row;
    const FormItem items[] = {
        form_text(state.c_str(), {x, y, 250, 170}, kScheduleAStates[n], k940Face),
        form_box(tag_box.c_str(), {x + 300, y, 160, 160}),
        form_field(tag.c_str(), {x + 300, y, 160, 160}, "@s1", k940Face, report::Align::Center),
        form_field(wages.c_str(), {x + 550, y, 1200, 170}, "@n-18.2b", k940Face, report::Align::Right),
        form_field(rate.c_str(), {x + 1800, y, 600, 170}, "@s10", k940Face),
        form_field(reduction.c_str(), {x + 2400, y, 1100, 170}, "@n-18.2b", k940Face, report::Align::Right),
    };
    core::draw_form(band, items);
}

class Print940 final : public FederalFormReport {
  public:
    Print940() : FederalFormReport("Print940", "Form 940") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        DrawPlaced(
            FormPage(l, "?PAGE1", "Form 940   Employer's Annual Federal Unemployment (FUTA) Tax Return"),
            k940Page1Parts);
        DrawPlaced(FormPage(l, "?PAGE2", "Form 940 (page 2)"), k940Page2Parts);
        report::Band& sa = FormPage(
            l, "?SCHEDULEA", "Schedule A (Form 940): Multi-State Employer and Credit Reduction Information");
        DrawPlaced(sa, k940ScheduleAHeadParts);
        for (std::size_t n = 0; n < kScheduleARows; ++n) AddScheduleARow(sa, n);
        core::draw_form(sa, k940ScheduleATotal);
        core::draw_form(FormPage(l, "?VOUCHER", "Form 940-V, Payment Voucher"), k940Voucher);
        core::draw_form(l.detail("?SCHEDULEB", 300), k940ScheduleB);
        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        const std::string year = f.YearText.str().empty() ? std::string("    ") : f.YearText.str();
        // Each page's foot names the form and its year, as the IRS pages do.
        years_ = {"940 for " + year + ":",
                  "Form 940 (" + year + ")",
                  "Form 940 (" + year + ")",
                  "Schedule A (Form 940) for " + year,
                  "Schedule A (Form 940) " + year,
                  "To avoid a penalty, make your payment with your " + year,
                  "\u201cForm 940,\u201d and \u201c" + year + "\u201d on your check or money order.",
                  "(" + year + ")"};
        pdf_name("Form 940.pdf");
        g.TaxID = EinBoxes(clip(g.ModEmployerID.str()));
        state_ = f.Part1b.clip() == "X" ? std::array<Mark, 2>{} : CharacterBoxes<2>(f.Part1State.view());
        // Line 15b is ticked only for an overpayment.
        const std::string option = f.Overpayment.is_zero() ? std::string() : f.ApplyRefund.clip();
        apply_ = option == "A" ? "x" : "";
        refund_ = option == "R" ? "x" : "";
        routing_ = f.Routing.clip().empty() ? std::array<Mark, 9>{} : CharacterBoxes<9>(f.Routing.view());
        account_ = {};
        checking_ = savings_ = "";
        if (!f.Account.clip().empty()) {
            account_ = CharacterBoxes<17>(f.Account.view());
            (f.RoutingType.clip() == "S" ? savings_ : checking_) = "x";
        }
        if (g.ThirdPartyYes.clip() == "X") {
            no_ = "";
        } else {
            no_ = "X";
            g.ThirdPartyYes = "";
        }
        pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        if (!print("?PAGE1") || !print("?PAGE2")) return;
        if (f.Part1b.clip() == "X" || f.Part2.clip() == "X") {
            for (std::size_t n = 0; n < kScheduleARows; ++n) {
                schedule_[n] = {};
                const auto row = std::find_if(
                    f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                    [n](const CreditReductionRow& r) { return r.RQSTATEID.clip() == kScheduleAStates[n]; });
                if (row == f.CreditReductionQ.end()) continue;
                schedule_[n] = {
                    row->RQTAGGED ? "X" : "", row->RQTAXABLEWAGES,
                    "x " + trim(format(Value(static_cast<const Decimal&>(row->RQREDUCTIONRATE)), "@n4.3")),
                    row->RQREDUCTIONAMOUNT};
            }
            if (!print("?SCHEDULEA")) return;
        }
        print("?VOUCHER");
    }

  private:
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form940Figures& f = g.f940;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?TOTALPAYMENTS", &f.TotalPayments},
            {"?EXEMPTPAYMENTS", &f.ExemptPayments},
            {"?PAYMENTSOVER7000", &f.PaymentsOver7000},
            {"?TOTALEXEMPT", &f.TotalExempt},
            {"?TOTALTAXABLE", &f.TotalTaxable},
            {"?GROSSFUTA", &f.GrossFUTA},
            {"?PART3_9", &f.Part3_9},
            {"?PART3_10", &f.Part3_10},
            {"?PART3_11", &f.Part3_11},
            {"?TOTALFUTATAX", &f.TotalFUTATax},
            {"?TOTALFUTADEPOSITED", &f.TotalFUTADeposited},
            {"?BALANCEDUE", &f.BalanceDue},
            {"?OVERPAYMENT", &f.Overpayment},
            {"?Q1LIABILITY", &f.QLiability[0]},
            {"?Q2LIABILITY", &f.QLiability[1]},
            {"?Q3LIABILITY", &f.QLiability[2]},
            {"?Q4LIABILITY", &f.QLiability[3]},
            {"?TOTALLIABILITY", &f.TotalLiability}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        // Line 4 prints blank when zero.
        if (report::Control* c = l.control("?EXEMPTPAYMENTS")) c->picture = "@n-15.2b";
        for (std::size_t n = 0; n < 9; ++n) use("?ROUTINGDIGIT" + std::to_string(n + 1), mark(routing_[n]));
        for (std::size_t n = 0; n < 17; ++n) use("?ACCOUNTDIGIT" + std::to_string(n + 1), mark(account_[n]));
        for (std::size_t n = 0; n < 5; ++n)
            use(std::string("?PART2_4") + static_cast<char>('A' + n), mark(f.Part2_4[n]));
        for (std::size_t n = 0; n < 2; ++n) use("?LOCSTATE" + std::to_string(n + 1), mark(state_[n]));
        for (std::size_t n = 0; n < kScheduleARows; ++n)
            use("?TRUEFALSE_" + std::to_string(n + 1), [this, n] { return Value(schedule_[n].tag); });
        use("?AMENDEDRETURN", mark(f.AmendedReturn));
        use("?MODSUCCESSOREMPLOYER", mark(f.SuccessorEmployer));
        use("?MODNOPAYMENTS", mark(f.NoPayments));
        use("?MODFINAL", mark(f.Final));
        use("?PART1B", mark(f.Part1b));
        use("?PART2", mark(f.Part2));
        use("?APPLYCHECK", [this] { return Value(apply_); });
        use("?REFUNDCHECK", [this] { return Value(refund_); });
        use("?CHECKINGTRUE", [this] { return Value(checking_); });
        use("?SAVINGSTRUE", [this] { return Value(savings_); });
        // The year's texts, in the order years_ holds them.
        const char* kYearTexts[] = {"?YEARSTRING",         "?YEARSTRING:6", "?YEARSTRING:2",
                                    "?YEARSTRING:3",       "?YEARSTRING:4", "?STRINGVOUCHERYEAR1",
                                    "?STRINGVOUCHERYEAR2", "?YEARSTRING:5"};
        for (std::size_t n = 0; n < std::size(kYearTexts); ++n)
            use(kYearTexts[n], [this, n] { return Value(years_[n]); });
        use("?MODEMPLOYERID", mark(g.ModEmployerID));
        for (std::size_t n = 0; n < kScheduleARows; ++n) {
            const std::string row = "_" + std::to_string(n + 1);
            use("?FUTAWAGES" + row, [this, n] { return Value(schedule_[n].wages); });
            use("?REDUCTIONRATE" + row, [this, n] { return Value(schedule_[n].rate); });
            use("?CREDITREDUCTION" + row, [this, n] { return Value(schedule_[n].reduction); });
        }
        use("?TOTALCREDITREDUCTION",
            [&f] { return Value(static_cast<const Decimal&>(f.TotalCreditReduction)); });
        use("?CALENDARYEAR", [&f] { return Value(f.YearText.str()); });
        BindBlocks(l, {pin_, no_, mark(f.Part7Name), mark(f.Part7Title),
                       [&f] { return Value(static_cast<long long>(f.Part7Date)); }, mark(f.Part7Phone)});
    }

    struct ScheduleRow {
        std::string tag;
        Decimal wages;
        std::string rate;
        Decimal reduction;
    };
    std::array<ScheduleRow, kScheduleARows> schedule_;
    std::array<std::string, 8> years_;
    std::array<Mark, 2> state_;
    std::array<Mark, 9> routing_;
    std::array<Mark, 17> account_;
    std::array<Mark, 5> pin_;
    std::string apply_, refund_, checking_, savings_, no_;
};

Value Print940Entry(std::span<const Value>) {
    Print940 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print940, Report, "", &Print940Entry);

}  // namespace qal::reports::quarterly::forms
