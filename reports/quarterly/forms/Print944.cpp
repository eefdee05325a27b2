// Form 944 on plain paper, drawn: three form pages, a blank page and the payment voucher 944-V; or
// the blank voucher alone ("VoucherOnly"). Every figure is the 944 set-up's.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalFormReport.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "reports/quarterly/forms/FormBlocks.h"

namespace qal::reports::quarterly::forms {
namespace {

using core::form_box;
using core::form_field;
using core::form_rule;
using core::form_text;
using core::FormFont;
using core::FormItem;

constexpr FormFont k944Face = kFederalFormFace;

// What both editions' first pages begin with: the year, the employer (with the shared blocks) and
// lines 1 to 4a.
constexpr FormItem k944FirstPageHead[] = {
    form_field("?MODYEAR", {1300, 80, 800, 220}, "@N_4", k944Face),
    form_text("?CITY:LABEL", {100, 1300, 1500, 170}, "City", k944Face),
    form_text("?MOD944_1:NUMBER", {100, 1650, 350, 170}, "1", k944Face),
    form_text("?MOD944_1:LABEL", {450, 1650, 5150, 170}, "Wages, tips, and other compensation", k944Face),
    form_field("?MOD944_1", {5700, 1650, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_1:UNDERLINE", {5700, 1830, 1700, 0}, 5),
    form_text("?MOD944_2:NUMBER", {100, 1990, 350, 170}, "2", k944Face),
    form_text("?MOD944_2:LABEL", {450, 1990, 5150, 170},
              "Federal income tax withheld from wages, tips, and other compensation", k944Face),
    form_field("?MOD944_2", {5700, 1990, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_2:UNDERLINE", {5700, 2170, 1700, 0}, 5),
    form_box("?MOD944_3:BOX", {200, 2330, 160, 160}),
    form_field("?MOD944_3", {200, 2330, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MOD944_3:LABEL", {420, 2330, 6000, 170},
              "3  If no wages, tips, and other compensation are subject to social security or Medicare tax",
              k944Face),
    form_text("?MOD944_4A1:NUMBER", {100, 2670, 350, 170}, "4a", k944Face),
    form_text("?MOD944_4A1:LABEL", {450, 2670, 5150, 170}, "Taxable social security wages (column 1)",
              k944Face),
    form_field("?MOD944_4A1", {5700, 2670, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4A1:UNDERLINE", {5700, 2850, 1700, 0}, 5),
    form_text("?MOD944_4A2:NUMBER", {100, 3010, 350, 170}, "", k944Face),
    form_text("?MOD944_4A2:LABEL", {450, 3010, 5150, 170}, "x 0.124 (column 2)", k944Face),
    form_field("?MOD944_4A2", {5700, 3010, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4A2:UNDERLINE", {5700, 3190, 1700, 0}, 5),
};
// Lines 4b to 7, as both editions have them; top: line 4b's.
constexpr FormItem k944Lines4bTo7[] = {
    form_text("?MOD944_4B1:NUMBER", {100, 0, 350, 170}, "4b", k944Face),
    form_text("?MOD944_4B1:LABEL", {450, 0, 5150, 170}, "Taxable social security tips (column 1)", k944Face),
    form_field("?MOD944_4B1", {5700, 0, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4B1:UNDERLINE", {5700, 180, 1700, 0}, 5),
    form_text("?MOD944_4B2:NUMBER", {100, 340, 350, 170}, "", k944Face),
    form_text("?MOD944_4B2:LABEL", {450, 340, 5150, 170}, "x 0.124 (column 2)", k944Face),
    form_field("?MOD944_4B2", {5700, 340, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4B2:UNDERLINE", {5700, 520, 1700, 0}, 5),
    form_text("?MOD944_4C1:NUMBER", {100, 680, 350, 170}, "4c", k944Face),
    form_text("?MOD944_4C1:LABEL", {450, 680, 5150, 170}, "Taxable Medicare wages & tips (column 1)",
              k944Face),
    form_field("?MOD944_4C1", {5700, 680, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4C1:UNDERLINE", {5700, 860, 1700, 0}, 5),
    form_text("?MOD944_4C2:NUMBER", {100, 1020, 350, 170}, "", k944Face),
    form_text("?MOD944_4C2:LABEL", {450, 1020, 5150, 170}, "x 0.029 (column 2)", k944Face),
    form_field("?MOD944_4C2", {5700, 1020, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4C2:UNDERLINE", {5700, 1200, 1700, 0}, 5),
    form_text("?MOD944_4D1:NUMBER", {100, 1360, 350, 170}, "4d", k944Face),
    form_text("?MOD944_4D1:LABEL", {450, 1360, 5150, 170},
              "Taxable wages & tips subject to Additional Medicare Tax withholding (column 1)", k944Face),
    form_field("?MOD944_4D1", {5700, 1360, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4D1:UNDERLINE", {5700, 1540, 1700, 0}, 5),
    form_text("?MOD944_4D2:NUMBER", {100, 1700, 350, 170}, "", k944Face),
    form_text("?MOD944_4D2:LABEL", {450, 1700, 5150, 170}, "x 0.009 (column 2)", k944Face),
    form_field("?MOD944_4D2", {5700, 1700, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4D2:UNDERLINE", {5700, 1880, 1700, 0}, 5),
    form_text("?MOD944_4E:NUMBER", {100, 2040, 350, 170}, "4e", k944Face),
    form_text("?MOD944_4E:LABEL", {450, 2040, 5150, 170}, "Total social security and Medicare taxes",
              k944Face),
    form_field("?MOD944_4E", {5700, 2040, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4E:UNDERLINE", {5700, 2220, 1700, 0}, 5),
    form_text("?MOD944_5:NUMBER", {100, 2380, 350, 170}, "5", k944Face),
    form_text("?MOD944_5:LABEL", {450, 2380, 5150, 170}, "Total taxes before adjustments", k944Face),
    form_field("?MOD944_5", {5700, 2380, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_5:UNDERLINE", {5700, 2560, 1700, 0}, 5),
    form_text("?MOD944_6:NUMBER", {100, 2720, 350, 170}, "6", k944Face),
    form_text("?MOD944_6:LABEL", {450, 2720, 5150, 170}, "Current year's adjustments", k944Face),
    form_field("?MOD944_6", {5700, 2720, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_6:UNDERLINE", {5700, 2900, 1700, 0}, 5),
    form_text("?MOD944_7:NUMBER", {100, 3060, 350, 170}, "7", k944Face),
    form_text("?MOD944_7:LABEL", {450, 3060, 5150, 170}, "Total taxes after adjustments", k944Face),
    form_field("?MOD944_7", {5700, 3060, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_7:UNDERLINE", {5700, 3240, 1700, 0}, 5),
};
// The 2021 edition's pages under their headings (FormPage), and the voucher.
constexpr FormItem k944Page1[] = {
    form_text("?MOD944_4AI1:NUMBER", {100, 3350, 350, 170}, "4a(i)", k944Face),
    form_text("?MOD944_4AI1:LABEL", {450, 3350, 5150, 170}, "Qualified sick leave wages (column 1)",
              k944Face),
    form_field("?MOD944_4AI1", {5700, 3350, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4AI1:UNDERLINE", {5700, 3530, 1700, 0}, 5),
    form_text("?MOD944_4AI2:NUMBER", {100, 3690, 350, 170}, "", k944Face),
    form_text("?MOD944_4AI2:LABEL", {450, 3690, 5150, 170}, "x 0.062 (column 2)", k944Face),
    form_field("?MOD944_4AI2", {5700, 3690, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4AI2:UNDERLINE", {5700, 3870, 1700, 0}, 5),
    form_text("?MOD944_4AII1:NUMBER", {100, 4030, 350, 170}, "4a(ii)", k944Face),
    form_text("?MOD944_4AII1:LABEL", {450, 4030, 5150, 170}, "Qualified family leave wages (column 1)",
              k944Face),
    form_field("?MOD944_4AII1", {5700, 4030, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4AII1:UNDERLINE", {5700, 4210, 1700, 0}, 5),
    form_text("?MOD944_4AII2:NUMBER", {100, 4370, 350, 170}, "", k944Face),
    form_text("?MOD944_4AII2:LABEL", {450, 4370, 5150, 170}, "x 0.062 (column 2)", k944Face),
    form_field("?MOD944_4AII2", {5700, 4370, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_4AII2:UNDERLINE", {5700, 4550, 1700, 0}, 5),
    form_text("?MOD944_8A:NUMBER", {100, 8110, 350, 170}, "8a", k944Face),
    form_text("?MOD944_8A:LABEL", {450, 8110, 5150, 170},
              "Qualified small business payroll tax credit for increasing research activities", k944Face),
    form_field("?MOD944_8A", {5700, 8110, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_8A:UNDERLINE", {5700, 8290, 1700, 0}, 5),
    form_text("?MOD944_8B:NUMBER", {100, 8450, 350, 170}, "8b", k944Face),
    form_text("?MOD944_8B:LABEL", {450, 8450, 5150, 170},
              "Nonrefundable portion of credit for qualified sick and family leave wages", k944Face),
    form_field("?MOD944_8B", {5700, 8450, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_8B:UNDERLINE", {5700, 8630, 1700, 0}, 5),
    form_text("?MOD944_8C:NUMBER", {100, 8790, 350, 170}, "8c", k944Face),
    form_text("?MOD944_8C:LABEL", {450, 8790, 5150, 170},
              "Nonrefundable portion of employee retention credit", k944Face),
    form_field("?MOD944_8C", {5700, 8790, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_8C:UNDERLINE", {5700, 8970, 1700, 0}, 5),
    form_text("?MOD944_8D:NUMBER", {100, 9130, 350, 170}, "8d", k944Face),
    form_text("?MOD944_8D:LABEL", {450, 9130, 5150, 170}, "Total nonrefundable credits", k944Face),
    form_field("?MOD944_8D", {5700, 9130, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_8D:UNDERLINE", {5700, 9310, 1700, 0}, 5),
    form_field("?STRING202", {100, 10000, 2000, 170}, "", k944Face),
};
constexpr FormItem k944Page2[] = {
    form_field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", k944Face),
    form_field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", k944Face),
    form_text("?MOD944_9:NUMBER", {100, 650, 350, 170}, "9", k944Face),
    form_text("?MOD944_9:LABEL", {450, 650, 5150, 170},
              "Total taxes after adjustments and nonrefundable credits", k944Face),
    form_field("?MOD944_9", {5700, 650, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_9:UNDERLINE", {5700, 830, 1700, 0}, 5),
    form_text("?MOD944_10A:NUMBER", {100, 950, 350, 170}, "10a", k944Face),
    form_text("?MOD944_10A:LABEL", {450, 950, 5150, 170}, "Total deposits for this year", k944Face),
    form_field("?MOD944_10A", {5700, 950, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10A:UNDERLINE", {5700, 1130, 1700, 0}, 5),
    form_text("?MOD944_10B:NUMBER", {100, 1250, 350, 170}, "10b", k944Face),
    form_text("?MOD944_10B:LABEL", {450, 1250, 5150, 170},
              "Deferred amount of the employer share of social security tax", k944Face),
    form_field("?MOD944_10B", {5700, 1250, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10B:UNDERLINE", {5700, 1430, 1700, 0}, 5),
    form_text("?MOD944_10C:NUMBER", {100, 1550, 350, 170}, "10c", k944Face),
    form_text("?MOD944_10C:LABEL", {450, 1550, 5150, 170},
              "Deferred amount of the employee share of social security tax", k944Face),
    form_field("?MOD944_10C", {5700, 1550, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10C:UNDERLINE", {5700, 1730, 1700, 0}, 5),
    form_text("?MOD944_10D:NUMBER", {100, 1850, 350, 170}, "10d", k944Face),
    form_text("?MOD944_10D:LABEL", {450, 1850, 5150, 170},
              "Refundable portion of credit for qualified sick and family leave wages", k944Face),
    form_field("?MOD944_10D", {5700, 1850, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10D:UNDERLINE", {5700, 2030, 1700, 0}, 5),
    form_text("?MOD944_10E:NUMBER", {100, 2150, 350, 170}, "10e", k944Face),
    form_text("?MOD944_10E:LABEL", {450, 2150, 5150, 170}, "Refundable portion of employee retention credit",
              k944Face),
    form_field("?MOD944_10E", {5700, 2150, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10E:UNDERLINE", {5700, 2330, 1700, 0}, 5),
    form_text("?MOD944_10F:NUMBER", {100, 2450, 350, 170}, "10f", k944Face),
    form_text("?MOD944_10F:LABEL", {450, 2450, 5150, 170},
              "Total deposits, deferrals, and refundable credits", k944Face),
    form_field("?MOD944_10F", {5700, 2450, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10F:UNDERLINE", {5700, 2630, 1700, 0}, 5),
    form_text("?MOD944_10G:NUMBER", {100, 2750, 350, 170}, "10g", k944Face),
    form_text("?MOD944_10G:LABEL", {450, 2750, 5150, 170},
              "Total advances received from filing Form(s) 7200 for the year", k944Face),
    form_field("?MOD944_10G", {5700, 2750, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10G:UNDERLINE", {5700, 2930, 1700, 0}, 5),
    form_text("?MOD944_10H:NUMBER", {100, 3050, 350, 170}, "10h", k944Face),
    form_text("?MOD944_10H:LABEL", {450, 3050, 5150, 170},
              "Total deposits, deferrals, and refundable credits less advances", k944Face),
    form_field("?MOD944_10H", {5700, 3050, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10H:UNDERLINE", {5700, 3230, 1700, 0}, 5),
    form_text("?MOD944_11:NUMBER", {100, 3350, 350, 170}, "11", k944Face),
    form_text("?MOD944_11:LABEL", {450, 3350, 5150, 170}, "Balance due", k944Face),
    form_field("?MOD944_11", {5700, 3350, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_11:UNDERLINE", {5700, 3530, 1700, 0}, 5),
    form_text("?MOD944_12:NUMBER", {100, 3650, 350, 170}, "12", k944Face),
    form_text("?MOD944_12:LABEL", {450, 3650, 5150, 170}, "Overpayment", k944Face),
    form_field("?MOD944_12", {5700, 3650, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_12:UNDERLINE", {5700, 3830, 1700, 0}, 5),
    form_text("?MOD944_13A:2:NUMBER", {100, 3950, 350, 170}, "13a", k944Face),
    form_text("?MOD944_13A:2:LABEL", {450, 3950, 5150, 170}, "January", k944Face),
    form_field("?MOD944_13A:2", {5700, 3950, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13A:2:UNDERLINE", {5700, 4130, 1700, 0}, 5),
    form_text("?MOD944_13B:NUMBER", {100, 4250, 350, 170}, "13b", k944Face),
    form_text("?MOD944_13B:LABEL", {450, 4250, 5150, 170}, "February", k944Face),
    form_field("?MOD944_13B", {5700, 4250, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13B:UNDERLINE", {5700, 4430, 1700, 0}, 5),
    form_text("?MOD944_13C:NUMBER", {100, 4550, 350, 170}, "13c", k944Face),
    form_text("?MOD944_13C:LABEL", {450, 4550, 5150, 170}, "March", k944Face),
    form_field("?MOD944_13C", {5700, 4550, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13C:UNDERLINE", {5700, 4730, 1700, 0}, 5),
    form_text("?MOD944_13D:NUMBER", {100, 4850, 350, 170}, "13d", k944Face),
    form_text("?MOD944_13D:LABEL", {450, 4850, 5150, 170}, "April", k944Face),
    form_field("?MOD944_13D", {5700, 4850, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13D:UNDERLINE", {5700, 5030, 1700, 0}, 5),
    form_text("?MOD944_13E:NUMBER", {100, 5150, 350, 170}, "13e", k944Face),
    form_text("?MOD944_13E:LABEL", {450, 5150, 5150, 170}, "May", k944Face),
    form_field("?MOD944_13E", {5700, 5150, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13E:UNDERLINE", {5700, 5330, 1700, 0}, 5),
    form_text("?MOD944_13F:NUMBER", {100, 5450, 350, 170}, "13f", k944Face),
    form_text("?MOD944_13F:LABEL", {450, 5450, 5150, 170}, "June", k944Face),
    form_field("?MOD944_13F", {5700, 5450, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13F:UNDERLINE", {5700, 5630, 1700, 0}, 5),
    form_text("?MOD944_13G:NUMBER", {100, 5750, 350, 170}, "13g", k944Face),
    form_text("?MOD944_13G:LABEL", {450, 5750, 5150, 170}, "July", k944Face),
    form_field("?MOD944_13G", {5700, 5750, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13G:UNDERLINE", {5700, 5930, 1700, 0}, 5),
    form_text("?MOD944_13H:NUMBER", {100, 6050, 350, 170}, "13h", k944Face),
    form_text("?MOD944_13H:LABEL", {450, 6050, 5150, 170}, "August", k944Face),
    form_field("?MOD944_13H", {5700, 6050, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13H:UNDERLINE", {5700, 6230, 1700, 0}, 5),
    form_text("?MOD944_15I:2:NUMBER", {100, 6350, 350, 170}, "13i", k944Face),
    form_text("?MOD944_15I:2:LABEL", {450, 6350, 5150, 170}, "September", k944Face),
    form_field("?MOD944_15I:2", {5700, 6350, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_15I:2:UNDERLINE", {5700, 6530, 1700, 0}, 5),
    form_text("?MOD944_13J:NUMBER", {100, 6650, 350, 170}, "13j", k944Face),
    form_text("?MOD944_13J:LABEL", {450, 6650, 5150, 170}, "October", k944Face),
    form_field("?MOD944_13J", {5700, 6650, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13J:UNDERLINE", {5700, 6830, 1700, 0}, 5),
    form_text("?MOD944_13K:NUMBER", {100, 6950, 350, 170}, "13k", k944Face),
    form_text("?MOD944_13K:LABEL", {450, 6950, 5150, 170}, "November", k944Face),
    form_field("?MOD944_13K", {5700, 6950, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13K:UNDERLINE", {5700, 7130, 1700, 0}, 5),
    form_text("?MOD944_13L:NUMBER", {100, 7250, 350, 170}, "13l", k944Face),
    form_text("?MOD944_13L:LABEL", {450, 7250, 5150, 170}, "December", k944Face),
    form_field("?MOD944_13L", {5700, 7250, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13L:UNDERLINE", {5700, 7430, 1700, 0}, 5),
    form_text("?MOD944_13M:NUMBER", {100, 7550, 350, 170}, "13m", k944Face),
    form_text("?MOD944_13M:LABEL", {450, 7550, 5150, 170}, "Total liability for year", k944Face),
    form_field("?MOD944_13M", {5700, 7550, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13M:UNDERLINE", {5700, 7730, 1700, 0}, 5),
    form_box("?MOD944_12APPLY:BOX", {2000, 3650, 160, 160}),
    form_field("?MOD944_12APPLY", {2000, 3650, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MOD944_12APPLY:LABEL", {2220, 3650, 5230, 170}, "Apply to next return.", k944Face),
    form_box("?MOD944_12REFUND:BOX", {4000, 3650, 160, 160}),
    form_field("?MOD944_12REFUND", {4000, 3650, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MOD944_12REFUND:LABEL", {4220, 3650, 3230, 170}, "Send a refund.", k944Face),
    form_box("?LESSTHAN2500:BOX", {200, 8000, 160, 160}),
    form_field("?LESSTHAN2500", {200, 8000, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?LESSTHAN2500:LABEL", {420, 8000, 6000, 170}, "Line 9 is less than $2,500.  Go to Part 3.",
              k944Face),
    form_box("?MONTHLY:BOX", {200, 8250, 160, 160}),
    form_field("?MONTHLY", {200, 8250, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MONTHLY:LABEL", {420, 8250, 6000, 170}, "Line 9 is $2,500 or more.", k944Face),
    form_field("?STRING202:2", {100, 10000, 2000, 170}, "", k944Face),
};
constexpr FormItem k944Page3[] = {
    form_field("?MODCOMPANYNAME:3", {100, 400, 3500, 170}, "@s40", k944Face),
    form_field("?MODEMPLOYERID:2", {4000, 400, 2000, 170}, "@s20", k944Face),
    form_box("?MODNOMORERETURNS:BOX", {200, 700, 160, 160}),
    form_field("?MODNOMORERETURNS", {200, 700, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MODNOMORERETURNS:LABEL", {420, 700, 6000, 170},
              "14  If your business has closed or you stopped paying wages", k944Face),
    form_field("?MODFINALWAGEDATE", {5400, 700, 1200, 170}, "@d1B", k944Face),
    form_text("?MOD944_15:NUMBER", {100, 1000, 350, 170}, "15", k944Face),
    form_text("?MOD944_15:LABEL", {450, 1000, 5150, 170},
              "Qualified health plan expenses allocable to qualified sick leave wages", k944Face),
    form_field("?MOD944_15", {5700, 1000, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_15:UNDERLINE", {5700, 1180, 1700, 0}, 5),
    form_text("?MOD944_16:NUMBER", {100, 1300, 350, 170}, "16", k944Face),
    form_text("?MOD944_16:LABEL", {450, 1300, 5150, 170},
              "Qualified health plan expenses allocable to qualified family leave wages", k944Face),
    form_field("?MOD944_16", {5700, 1300, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_16:UNDERLINE", {5700, 1480, 1700, 0}, 5),
    form_text("?MOD944_17:NUMBER", {100, 1600, 350, 170}, "17", k944Face),
    form_text("?MOD944_17:LABEL", {450, 1600, 5150, 170}, "Qualified wages for the employee retention credit",
              k944Face),
    form_field("?MOD944_17", {5700, 1600, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_17:UNDERLINE", {5700, 1780, 1700, 0}, 5),
    form_text("?MOD944_18:NUMBER", {100, 1900, 350, 170}, "18", k944Face),
    form_text("?MOD944_18:LABEL", {450, 1900, 5150, 170},
              "Qualified health plan expenses for the employee retention credit", k944Face),
    form_field("?MOD944_18", {5700, 1900, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_18:UNDERLINE", {5700, 2080, 1700, 0}, 5),
    form_text("?MOD944_19:NUMBER", {100, 2200, 350, 170}, "19", k944Face),
    form_text("?MOD944_19:LABEL", {450, 2200, 5150, 170}, "Credit from Form 5884-C, line 11, for this year",
              k944Face),
    form_field("?MOD944_19", {5700, 2200, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_19:UNDERLINE", {5700, 2380, 1700, 0}, 5),
    form_text("?PART4", {100, 2450, 7000, 170}, "Part 4: May we speak with your third-party designee?",
              k944Face),
    form_text("?PART5", {100, 3200, 7000, 170}, "Part 5: Sign here.", k944Face),
    form_field("?STRING202:3", {100, 10000, 2000, 170}, "", k944Face),
};
// The 2024 edition (IRS Form 944 for 2024, two pages): lines 1 to 12 on page 1, the deposit
// schedule, the business, the designee and the signature on page 2.
constexpr FormItem k944Page1Of2024[] = {
    form_text("?MOD944_8:NUMBER", {100, 6750, 350, 170}, "8", k944Face),
    form_text("?MOD944_8:LABEL", {450, 6750, 5150, 170},
              "Qualified small business payroll tax credit for increasing research activities", k944Face),
    form_field("?MOD944_8", {5700, 6750, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_8:UNDERLINE", {5700, 6930, 1700, 0}, 5),
    form_text("?MOD944_9:NUMBER", {100, 7090, 350, 170}, "9", k944Face),
    form_text("?MOD944_9:LABEL", {450, 7090, 5150, 170},
              "Total taxes after adjustments and nonrefundable credits", k944Face),
    form_field("?MOD944_9", {5700, 7090, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_9:UNDERLINE", {5700, 7270, 1700, 0}, 5),
    form_text("?MOD944_10:NUMBER", {100, 7430, 350, 170}, "10", k944Face),
    form_text("?MOD944_10:LABEL", {450, 7430, 5150, 170}, "Total deposits for this year", k944Face),
    form_field("?MOD944_10", {5700, 7430, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_10:UNDERLINE", {5700, 7610, 1700, 0}, 5),
    form_text("?MOD944_11:NUMBER", {100, 7770, 350, 170}, "11", k944Face),
    form_text("?MOD944_11:LABEL", {450, 7770, 5150, 170}, "Balance due", k944Face),
    form_field("?MOD944_11", {5700, 7770, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_11:UNDERLINE", {5700, 7950, 1700, 0}, 5),
    form_text("?MOD944_12:NUMBER", {100, 8110, 350, 170}, "12", k944Face),
    form_text("?MOD944_12:LABEL", {450, 8110, 5150, 170}, "Overpayment", k944Face),
    form_field("?MOD944_12", {5700, 8110, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_12:UNDERLINE", {5700, 8290, 1700, 0}, 5),
    form_box("?MOD944_12APPLY:BOX", {2000, 8110, 160, 160}),
    form_field("?MOD944_12APPLY", {2000, 8110, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MOD944_12APPLY:LABEL", {2220, 8110, 1600, 170}, "Apply to next return.", k944Face),
    form_box("?MOD944_12REFUND:BOX", {4000, 8110, 160, 160}),
    form_field("?MOD944_12REFUND", {4000, 8110, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MOD944_12REFUND:LABEL", {4220, 8110, 1300, 170}, "Send a refund.", k944Face),
    form_field("?STRING202", {100, 10000, 2000, 170}, "", k944Face),
};
constexpr FormItem k944Page2Of2024[] = {
    form_field("?MODCOMPANYNAME:2", {100, 400, 3500, 170}, "@s40", k944Face),
    form_field("?MODEMPLOYERID", {4000, 400, 2000, 170}, "@s20", k944Face),
    form_text("?PART2", {100, 650, 7000, 170},
              "Part 2: Tell us about your deposit schedule and tax liability for this year.", k944Face),
    form_box("?LESSTHAN2500:BOX", {200, 900, 160, 160}),
    form_field("?LESSTHAN2500", {200, 900, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?LESSTHAN2500:LABEL", {420, 900, 6980, 170}, "13  Line 9 is less than $2,500.  Go to Part 3.",
              k944Face),
    form_box("?MONTHLY:BOX", {200, 1150, 160, 160}),
    form_field("?MONTHLY", {200, 1150, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MONTHLY:LABEL", {420, 1150, 6980, 170},
              "Line 9 is $2,500 or more.  Enter your tax liability for each month.", k944Face),
    form_text("?MOD944_13A:NUMBER", {100, 1450, 350, 170}, "13a", k944Face),
    form_text("?MOD944_13A:LABEL", {450, 1450, 5150, 170}, "January", k944Face),
    form_field("?MOD944_13A", {5700, 1450, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13A:UNDERLINE", {5700, 1630, 1700, 0}, 5),
    form_text("?MOD944_13B:NUMBER", {100, 1750, 350, 170}, "13b", k944Face),
    form_text("?MOD944_13B:LABEL", {450, 1750, 5150, 170}, "February", k944Face),
    form_field("?MOD944_13B", {5700, 1750, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13B:UNDERLINE", {5700, 1930, 1700, 0}, 5),
    form_text("?MOD944_13C:NUMBER", {100, 2050, 350, 170}, "13c", k944Face),
    form_text("?MOD944_13C:LABEL", {450, 2050, 5150, 170}, "March", k944Face),
    form_field("?MOD944_13C", {5700, 2050, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13C:UNDERLINE", {5700, 2230, 1700, 0}, 5),
    form_text("?MOD944_13D:NUMBER", {100, 2350, 350, 170}, "13d", k944Face),
    form_text("?MOD944_13D:LABEL", {450, 2350, 5150, 170}, "April", k944Face),
    form_field("?MOD944_13D", {5700, 2350, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13D:UNDERLINE", {5700, 2530, 1700, 0}, 5),
    form_text("?MOD944_13E:NUMBER", {100, 2650, 350, 170}, "13e", k944Face),
    form_text("?MOD944_13E:LABEL", {450, 2650, 5150, 170}, "May", k944Face),
    form_field("?MOD944_13E", {5700, 2650, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13E:UNDERLINE", {5700, 2830, 1700, 0}, 5),
    form_text("?MOD944_13F:NUMBER", {100, 2950, 350, 170}, "13f", k944Face),
    form_text("?MOD944_13F:LABEL", {450, 2950, 5150, 170}, "June", k944Face),
    form_field("?MOD944_13F", {5700, 2950, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13F:UNDERLINE", {5700, 3130, 1700, 0}, 5),
    form_text("?MOD944_13G:NUMBER", {100, 3250, 350, 170}, "13g", k944Face),
    form_text("?MOD944_13G:LABEL", {450, 3250, 5150, 170}, "July", k944Face),
    form_field("?MOD944_13G", {5700, 3250, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13G:UNDERLINE", {5700, 3430, 1700, 0}, 5),
    form_text("?MOD944_13H:NUMBER", {100, 3550, 350, 170}, "13h", k944Face),
    form_text("?MOD944_13H:LABEL", {450, 3550, 5150, 170}, "August", k944Face),
    form_field("?MOD944_13H", {5700, 3550, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13H:UNDERLINE", {5700, 3730, 1700, 0}, 5),
    form_text("?MOD944_13I:NUMBER", {100, 3850, 350, 170}, "13i", k944Face),
    form_text("?MOD944_13I:LABEL", {450, 3850, 5150, 170}, "September", k944Face),
    form_field("?MOD944_13I", {5700, 3850, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13I:UNDERLINE", {5700, 4030, 1700, 0}, 5),
    form_text("?MOD944_13J:NUMBER", {100, 4150, 350, 170}, "13j", k944Face),
    form_text("?MOD944_13J:LABEL", {450, 4150, 5150, 170}, "October", k944Face),
    form_field("?MOD944_13J", {5700, 4150, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13J:UNDERLINE", {5700, 4330, 1700, 0}, 5),
    form_text("?MOD944_13K:NUMBER", {100, 4450, 350, 170}, "13k", k944Face),
    form_text("?MOD944_13K:LABEL", {450, 4450, 5150, 170}, "November", k944Face),
    form_field("?MOD944_13K", {5700, 4450, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13K:UNDERLINE", {5700, 4630, 1700, 0}, 5),
    form_text("?MOD944_13L:NUMBER", {100, 4750, 350, 170}, "13l", k944Face),
    form_text("?MOD944_13L:LABEL", {450, 4750, 5150, 170}, "December", k944Face),
    form_field("?MOD944_13L", {5700, 4750, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13L:UNDERLINE", {5700, 4930, 1700, 0}, 5),
    form_text("?MOD944_13M:NUMBER", {100, 5050, 350, 170}, "13m", k944Face),
    form_text("?MOD944_13M:LABEL", {450, 5050, 5150, 170}, "Total liability for year", k944Face),
    form_field("?MOD944_13M", {5700, 5050, 1700, 170}, "@n-15.2", k944Face, report::Align::Right),
    form_rule("?MOD944_13M:UNDERLINE", {5700, 5230, 1700, 0}, 5),
    form_text("?PART3", {100, 5450, 7000, 170}, "Part 3: Tell us about your business.", k944Face),
    form_box("?MODNOMORERETURNS:BOX", {200, 5700, 160, 160}),
    form_field("?MODNOMORERETURNS", {200, 5700, 160, 160}, "@s1", k944Face, report::Align::Center),
    form_text("?MODNOMORERETURNS:LABEL", {420, 5700, 6980, 170},
              "14  If your business has closed or you stopped paying wages", k944Face),
    form_field("?MODFINALWAGEDATE", {5400, 5700, 1200, 170}, "@d1B", k944Face),
    form_text("?PART4", {100, 6050, 7000, 170}, "Part 4: May we speak with your third-party designee?",
              k944Face),
    form_text("?PART5", {100, 6900, 7000, 170}, "Part 5: Sign here.", k944Face),
    form_field("?STRING202:2", {100, 10000, 2000, 170}, "", k944Face),
};
constexpr FormItem k944Page4[] = {
    form_text("?BLANK", {2500, 5000, 3000, 200}, "This page intentionally left blank", k944Face),
};
constexpr FormItem k944Voucher[] = {
    form_field("?MODYEAR:2", {6500, 80, 800, 220}, "@n_4", k944Face),
    form_text("?VOUCHER:EIN", {100, 600, 3000, 170}, "1  Enter your employer identification number (EIN).",
              k944Face),
    form_box("?VOUCHER:EINBOX", {3200, 580, 2500, 220}),
    form_text("?VOUCHER:AMOUNT", {100, 900, 3000, 170}, "2  Enter the amount of your payment.", k944Face),
    form_box("?VOUCHER:AMOUNTBOX", {3200, 880, 2500, 220}),
    form_text("?VOUCHER:NAME", {100, 1200, 4000, 170}, "3  Enter your business name and address.", k944Face),
    form_box("?VOUCHER:NAMEBOX", {100, 1450, 7300, 1200}),
};

// The preparer's space: a caption over an empty box. Top: the caption's line.
constexpr FormItem k944PaidPreparer[] = {
    form_text("?PAID", {100, 0, 7000, 170}, "Paid Preparer Use Only", k944Face),
    form_box("?PAID:BOX", {100, 200, 7300, 1200}),
};

// Each edition's form pages in order, each its own items and the blocks placed on it, and whether a
// blank page comes before the voucher.
constexpr PlacedItems k944Page1Parts[] = {{Between(k944FirstPageHead, nullptr, "?CITY:LABEL")},
                                          {blocks::kEin, 430},
                                          {blocks::kEmployer, 700},
                                          {Between(k944FirstPageHead, "?CITY:LABEL", nullptr)},
                                          {Between(k944Page1, nullptr, "?MOD944_8A:NUMBER")},
                                          {k944Lines4bTo7, 4710},
                                          {Between(k944Page1, "?MOD944_8A:NUMBER", nullptr)}};
constexpr PlacedItems k944Page2Parts[] = {{k944Page2}};
constexpr PlacedItems k944Page3Parts[] = {{Between(k944Page3, nullptr, "?PART5")},
                                          {blocks::kDesigneeYes, 2700},
                                          {blocks::kDesigneeNameOnly, 2700},
                                          {blocks::kDesigneePin, 2700},
                                          {Between(k944Page3, "?PART5", "?STRING202:3")},
                                          {blocks::kSigner, 3400},
                                          {k944PaidPreparer, 4100},
                                          {Between(k944Page3, "?STRING202:3", nullptr)}};
constexpr PlacedItems k944Page1Of2024Parts[] = {k944Page1Parts[0], k944Page1Parts[1],      k944Page1Parts[2],
                                                k944Page1Parts[3], {k944Lines4bTo7, 3350}, {k944Page1Of2024}};
constexpr PlacedItems k944Page2Of2024Parts[] = {{Between(k944Page2Of2024, nullptr, "?PART5")},
                                                {blocks::kDesigneeYes, 6300},
                                                {blocks::kDesigneeNameOnly, 6300},
                                                {blocks::kDesigneePin, 6300},
                                                {Between(k944Page2Of2024, "?PART5", "?STRING202:2")},
                                                {blocks::kSigner, 7150},
                                                {k944PaidPreparer, 7800},
                                                {Between(k944Page2Of2024, "?STRING202:2", nullptr)}};
struct Edition944Pages {
    Edition944 edition;
    std::array<std::span<const PlacedItems>, 3> pages;  // an empty one: no such page
    bool blank_page;
};
constexpr Edition944Pages k944Editions[] = {
    {Edition944::Of2021, {k944Page1Parts, k944Page2Parts, k944Page3Parts}, true},
    {Edition944::Of2024, {k944Page1Of2024Parts, k944Page2Of2024Parts, {}}, false},
};
constexpr const char* kPageBands[] = {"?PAGE1", "?PAGE2", "?PAGE3"};
constexpr const char* kPageHeadings[] = {"Form 944 for", "Form 944 (page 2)", "Form 944 (page 3)"};

class Print944 final : public FederalFormReport {
  public:
    Print944() : FederalFormReport("Print944", "Form 944") {}

  protected:
    void add_pages(report::ReportLayout& l) override {
        const Edition944 edition = Form944Edition(Forms().ModYear);
        const Edition944Pages* pages = &k944Editions[0];
        for (const Edition944Pages& e : k944Editions)
            if (e.edition == edition) pages = &e;
        bands_.clear();
        for (std::size_t n = 0; n < pages->pages.size(); ++n) {
            if (pages->pages[n].empty()) continue;
            DrawPlaced(FormPage(l, kPageBands[n], kPageHeadings[n]), pages->pages[n]);
            bands_.push_back(kPageBands[n]);
        }
        if (pages->blank_page) {
            core::draw_form(FormPage(l, "?PAGE4", ""), k944Page4);
            bands_.push_back("?PAGE4");
        }
        core::draw_form(FormPage(l, "?VOUCHER", "Form 944-V, Payment Voucher"), k944Voucher);
        bands_.push_back("?VOUCHER");
        bind_values(l);
    }

    void print_form() override {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        footer_ = "(" + (g.ModYear ? std::to_string(g.ModYear) : std::string("    ")) + ")";
        if (clip(ReportFilter.str()) == "VoucherOnly" || run_values().filter == "VoucherOnly") {
            pdf_name("Form 944-V.pdf");
            ReportFilter = "";
            run_values().filter.clear();
            print("?VOUCHER");
            return;
        }
        pdf_name("Form 944.pdf");
        if (f.L3.clip() != "X") f.L3 = "";
        const bool less = f.L9 < Decimal(2500);
        less_ = less ? "X" : "";
        more_ = less ? "" : "X";
        if (g.ThirdPartyYes.clip() == "X") {
            no_ = "";
            pin_ = CharacterBoxes<5>(g.DesigneePIN.view());
        } else {
            // The designee's phone stays: the form has no place for it.
            g.DesigneeName = "";
            g.DesigneePIN = "";
            g.ThirdPartyYes = "";
            pin_ = {};
            no_ = "X";
        }
        for (const char* band : bands_)
            if (!print(band)) break;
    }

  private:
    void bind_values(report::ReportLayout& l) {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        auto use = [&l](const std::string& name, std::function<Value()> fn) {
            if (report::Control* c = l.control(name)) c->use = std::move(fn);
        };
        auto mark = [](const auto& m) { return [&m] { return Value(m.clip()); }; };
        const std::pair<const char*, const Decimal*> amounts[] = {
            {"?MOD944_1", &f.L1},         {"?MOD944_2", &f.L2},         {"?MOD944_4A1", &f.L4a1},
            {"?MOD944_4A2", &f.L4a2},     {"?MOD944_4AI1", &f.L4ai1},   {"?MOD944_4AI2", &f.L4ai2},
            {"?MOD944_4AII1", &f.L4aii1}, {"?MOD944_4AII2", &f.L4aii2}, {"?MOD944_4B1", &f.L4b1},
            {"?MOD944_4B2", &f.L4b2},     {"?MOD944_4C1", &f.L4c1},     {"?MOD944_4C2", &f.L4c2},
            {"?MOD944_4D1", &f.L4d1},     {"?MOD944_4D2", &f.L4d2},     {"?MOD944_4E", &f.L4e},
            {"?MOD944_5", &f.L5},         {"?MOD944_6", &f.L6},         {"?MOD944_7", &f.L7},
            {"?MOD944_8A", &f.L8a},       {"?MOD944_8B", &f.L8b},       {"?MOD944_8C", &f.L8c},
            {"?MOD944_8D", &f.L8d},       {"?MOD944_9", &f.L9},         {"?MOD944_11", &f.L11},
            {"?MOD944_12", &f.L12},       {"?MOD944_13A:2", &f.L13[0]}, {"?MOD944_15I:2", &f.L13[8]},
            {"?MOD944_13M", &f.L13[12]},  {"?MOD944_8", &f.L8a},        {"?MOD944_10", &f.L10[0]},
            {"?MOD944_13A", &f.L13[0]},   {"?MOD944_13I", &f.L13[8]}};
        for (const auto& [name, value] : amounts) {
            const Decimal* v = value;
            use(name, [v] { return Value(*v); });
        }
        for (std::size_t i = 0; i < 8; ++i)
            use(std::string("?MOD944_10") + static_cast<char>('A' + i), [&f, i] { return Value(f.L10[i]); });
        for (std::size_t i = 1; i < 12; ++i)
            if (i != 8)
                use(std::string("?MOD944_13") + static_cast<char>('A' + i),
                    [&f, i] { return Value(f.L13[i]); });
        for (std::size_t i = 0; i < 5; ++i)
            use("?MOD944_" + std::to_string(15 + i), [&f, i] { return Value(f.L15_19[i]); });
        use("?MOD944_3", mark(f.L3));
        use("?MOD944_12APPLY", mark(f.Apply));
        use("?MOD944_12REFUND", mark(f.Refund));
        use("?MODNOMORERETURNS", mark(f.NoMoreReturns));
        use("?LESSTHAN2500", [this] { return Value(less_); });
        use("?MONTHLY", [this] { return Value(more_); });
        const auto year = [&g] { return Value(static_cast<long long>(g.ModYear)); };
        use("?MODYEAR", year);
        use("?MODYEAR:2", year);
        use("?MODEMPLOYERID", mark(g.ModEmployerID));
        use("?MODEMPLOYERID:2", mark(g.ModEmployerID));
        use("?MODFINALWAGEDATE", [&f] { return Value(static_cast<long long>(f.FinalWageDate)); });
        for (const char* name : {"?STRING202", "?STRING202:2", "?STRING202:3"})
            use(name, [this] { return Value(footer_); });
        BindBlocks(l, {pin_, no_, mark(g.PrintedNameTitle), mark(f.PrintedTitle),
                       [&g] { return Value(static_cast<long long>(g.DateSigned)); }, mark(g.SignerPhone)});
    }

    std::vector<const char*> bands_;  // the edition's pages, then the voucher
    std::string footer_, less_, more_, no_;
    std::array<Mark, 5> pin_;
};

Value Print944Entry(std::span<const Value>) {
    Print944 report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(Print944, Report, "", &Print944Entry);

}  // namespace qal::reports::quarterly::forms
