// PrintPRLaser: letter-size laser stock with one check and two stubs a page, the check on top
// ("6185", "6290", "6130", "Magnetic" and their multi-rate codes), in the middle ("6139",
// "6139L", "Magnetic-C" ...) or at the bottom ("6199", "Magnetic-B" ...). On the "Magnetic" stocks
// the paper is blank, and the face prints the company and bank blocks and the magnetic-ink line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/ProcedureRegistration.h"
#include "core/SsnText.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/PrintPRLaser.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/report/micr_glyphs.h"
#include "platform/report/picture_text.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;
using report::Mils;

// ----- stubs -----

constexpr FormatItem kStubHead[] = {
    {K::Field, "CONAMEANDADDRESS", 0, 0, "s200", 7900, 0, "?CONAMEANDADDRESS"},
    {K::Field, "CONAME", 0, 0, "s50", 4000, 0, "?CONAME"},
    {K::Field, "PAYPERIODTITLE", 0, 230, "s20", 1300},
    {K::Field, "PAYPERIODDISPLAY", 1300, 230, "s40", 2500},
    {K::Text, "Check Date", 4200, 230, "", 900},
    {K::Field, "PRCP:CheckDate", 5100, 230, "d02", 1000},
    {K::Text, "Check Number", 6200, 230, "", 1000},
    {K::Field, "PRCP:CheckNumber", 7200, 230, "s15", 800},
    {K::Rule, "", 0, 430, "", 7990},
};

// The hours: a column per kind, this check's row and the year's.
#define HOURS(caption, kind, x, w)                                                                \
    {K::Text, caption, x, 480, "", w}, {K::Field, "PRCP:" kind "HoursWTD", x, 650, "n-9.2", w}, { \
        K::Field, "PRCP:" kind "HoursYTD", x, 820, "n-9.2", w                                     \
    }
#define HOUR_ROWS                                                                 \
    {K::Text, "Hours", 0, 480, "", 600}, {K::Text, "Current", 0, 650, "", 600}, { \
        K::Text, "YTD", 0, 820, "", 600                                           \
    }
constexpr FormatItem kStubHours[] = {
    HOUR_ROWS,
    HOURS("Regular", "Regular", 700, 700),
    HOURS("Overtime", "Overtime", 1450, 700),
};
constexpr FormatItem kPremiumHours[] = {
    HOUR_ROWS,
    HOURS("Regular", "Regular", 600, 540),
    HOURS("Overtime", "Overtime", 1140, 540),
    HOURS("Premium", "Premium", 1680, 540),
};
#undef HOURS
#undef HOUR_ROWS

constexpr FormatItem kStubTotals[] = {
    {K::Text, "Gross Wages", 2250, 480, "", 900},
    {K::Field, "ACCRUALSSTRING", 3100, 480, "s12", 900, 0, "?ACCRUALSSTRING"},
    {K::Field, "PRCP:TaxableWTD", 2250, 650, "n-13.2", 1000},
    {K::Field, "PRCP:TaxableYTD", 2250, 820, "n-13.2", 1000},
    {K::Text, "Non-Taxable", 3300, 480, "", 1000},
    {K::Field, "NT_EIC_WK", 3300, 650, "n-13.2", 1000},
    {K::Field, "NT_EIC_YD", 3300, 820, "n-13.2", 1000},
    {K::Text, "Taxable Wages", 4400, 480, "", 1100},
    {K::Field, "PRCP:TotalPayWTD", 4400, 650, "n-13.2", 1000},
    {K::Field, "PRCP:TotalPayYTD", 4400, 820, "n-13.2", 1000},
    {K::Text, "Total Deductions", 5500, 480, "", 1200},
    {K::Field, "PRCP:TotalDeductionsWTD", 5500, 650, "n-13.2", 1000},
    {K::Field, "PRCP:TotalDeductionsYTD", 5500, 820, "n-13.2", 1000},
    {K::Text, "Net Pay", 6700, 480, "", 1200},
    {K::Field, "PRCP:NetPayWTD", 6700, 650, "n-13.2", 1200},
    {K::Field, "PRCP:NetPayYTD", 6700, 820, "n-13.2", 1200},
    {K::Rule, "", 0, 1010, "", 7990},
    {K::Text, "Withholding Taxes", 0, 1050, "", 1800},
    {K::Text, "Federal", 0, 1220, "", 800},
    {K::Field, "PRCP:FedTaxWTD", 800, 1220, "n-12.2", 900},
    {K::Field, "PRCP:FedTaxYTD", 1700, 1220, "n-12.2", 900},
    {K::Field, "FICAPROMPT", 0, 1390, "s10", 800, 0, "?FICAPROMPT"},
    {K::Field, "PRCP:FicaWTD", 800, 1390, "n-12.2", 900},
    {K::Field, "PRCP:FicaYTD", 1700, 1390, "n-12.2", 900},
    {K::Text, "State", 0, 1560, "", 800},
    {K::Field, "PRCP:StateTaxWTD", 800, 1560, "n-12.2", 900},
    {K::Field, "PRCP:StateTaxYTD", 1700, 1560, "n-12.2", 900},
    {K::Text, "Local", 0, 1730, "", 800},
    {K::Field, "PRCP:LocalTaxWTD", 800, 1730, "n-12.2", 900},
    {K::Field, "PRCP:LocalTaxYTD", 1700, 1730, "n-12.2", 900},
    {K::Text, "Other Deductions", 2800, 1050, "", 1800},
};

// Deductions 1 to 12 in two columns of six, then the other deductions.
#define DEDUCTION(n, x, y)                                                   \
    {K::Field, "PRCP:DeductionName" #n, x, y, "s6", 600},                    \
        {K::Field, "PRCP:Deduction" #n "WTD", x + 600, y, "n-10.2b", 800}, { \
        K::Field, "PRCP:Deduction" #n "YTD", x + 1400, y, "n-10.2b", 800     \
    }
constexpr FormatItem kStubDeductions[] = {
    DEDUCTION(1, 2800, 1220),
    DEDUCTION(2, 2800, 1390),
    DEDUCTION(3, 2800, 1560),
    DEDUCTION(4, 2800, 1730),
    DEDUCTION(5, 2800, 1900),
    DEDUCTION(6, 2800, 2070),
    DEDUCTION(7, 5050, 1220),
    DEDUCTION(8, 5050, 1390),
    DEDUCTION(9, 5050, 1560),
    DEDUCTION(10, 5050, 1730),
    DEDUCTION(11, 5050, 1900),
    DEDUCTION(12, 5050, 2070),
    {K::Field, "PRCP:DeductionNameOther", 5050, 2240, "s5", 600},
    {K::Field, "PRCP:OtherDeductionsWTD", 5650, 2240, "n-10.2b", 800},
    {K::Field, "PRCP:OtherDeductionsYTD", 6450, 2240, "n-10.2b", 800},
    {K::Rule, "", 0, 2450, "", 7990},
    {K::Text, "Employee", 0, 2500, "", 800},
    {K::Field, "PRCP:EmpNameNumberSSN", 800, 2500, "s70", 5000},
    {K::Text, "Messages", 0, 2680, "", 800},
    {K::Field, "PRCP:PaycheckMessage", 800, 2680, "s255", 7100},
};

// The rate breakdown: twelve pay lines, then the totals, the taxes and seven deductions.
#define RATE_TAX(caption, field, y)             \
    {K::Text, caption, 5150, y, "", 1100}, {    \
        K::Field, field, 6250, y, "n-13.2", 900 \
    }
#define RATE_DED(n, y)                                               \
    {K::Field, "PRCP:DeductionName" #n, 5150, y, "s6", 1100}, {      \
        K::Field, "PRCP:Deduction" #n "WTD", 6250, y, "n-13.2b", 900 \
    }
#define RATE_LINE(n, y)                                                     \
    {K::Field, "PRCP:RateDefinition" #n, 0, y, "s40", 2600},                \
        {K::Field, "PRCP:Hours" #n, 2600, y, "n-9.2b", 700},                \
        {K::Field, "PRCP:Rate" #n, 3300, y, "n9.2B", 700, 0, "?RATE" #n}, { \
        K::Field, "PRCP:Pay" #n, 4000, y, "n-13.2b", 1000                   \
    }
constexpr FormatItem kRateBreakdown[] = {
    {K::Text, "Rate Breakdown", 0, 480, "", 1500},
    {K::Text, "Type", 0, 640, "", 800},
    {K::Text, "Quantity", 2600, 640, "", 700},
    {K::Text, "Rate", 3300, 640, "", 700},
    {K::Text, "Pay", 4000, 640, "", 1000},
    RATE_LINE(1, 800),
    RATE_LINE(2, 940),
    RATE_LINE(3, 1080),
    RATE_LINE(4, 1220),
    RATE_LINE(5, 1360),
    RATE_LINE(6, 1500),
    RATE_LINE(7, 1640),
    RATE_LINE(8, 1780),
    RATE_LINE(9, 1920),
    RATE_LINE(10, 2060),
    RATE_LINE(11, 2200),
    RATE_LINE(12, 2340),
    {K::Text, "Taxable Wages", 5150, 640, "", 1100},
    {K::Field, "PRCP:TotalPayWTD", 6250, 640, "n-13.2", 900},
    {K::Field, "PRCP:TotalPayYTD", 7100, 640, "n-13.2", 890},
    {K::Text, "Non-Taxable", 5150, 800, "", 1100},
    {K::Field, "NT_EIC_WK", 6250, 800, "n-13.2", 900},
    {K::Field, "NT_EIC_YD", 7100, 800, "n-13.2", 890},
    {K::Text, "Net Pay", 5150, 960, "", 1100},
    {K::Field, "PRCP:NetPayWTD", 6250, 960, "n-13.2", 900},
    {K::Field, "PRCP:NetPayYTD", 7100, 960, "n-13.2", 890},
    RATE_TAX("Federal", "PRCP:FedTaxWTD", 1100),
    {K::Field, "FICAPROMPT", 5150, 1215, "s10", 1100, 0, "?FICAPROMPT"},
    {K::Field, "PRCP:FicaWTD", 6250, 1215, "n-13.2", 900},
    RATE_TAX("State", "PRCP:StateTaxWTD", 1330),
    RATE_TAX("Local", "PRCP:LocalTaxWTD", 1445),
    RATE_DED(1, 1560),
    RATE_DED(2, 1675),
    RATE_DED(3, 1790),
    RATE_DED(4, 1905),
    RATE_DED(5, 2020),
    RATE_DED(6, 2135),
    RATE_DED(7, 2250),
    {K::Field, "PRCP:DeductionNameOther", 5150, 2365, "s5", 1100},
    {K::Field, "PRCP:OtherDeductionsWTD", 6250, 2365, "n-13.2b", 900},
    {K::Text, "Pay Date", 0, 2500, "", 800},
    {K::Field, "PRCP:CheckDate", 800, 2500, "d02", 1000},
    {K::Text, "Employee", 2000, 2500, "", 800},
    {K::Field, "PRCP:EmpNameNumberSSN", 2800, 2500, "s70", 5000},
    {K::Text, "Messages", 0, 2680, "", 800},
    {K::Field, "PRCP:PaycheckMessage", 800, 2680, "s255", 7100},
};

#define LINE_6130(n, y)                                        \
    {K::Field, "PRCP:RateDefinition" #n, 0, y, "s40", 2300},   \
        {K::Field, "PRCP:Rate" #n, 2300, y, "n$9.3B", 800},    \
        {K::Field, "PRCP:Hours" #n, 3100, y, "n-9.2b", 700}, { \
        K::Field, "PRCP:Pay" #n, 3800, y, "n-13.2b", 900       \
    }
#define DED_6130(n, y)                                                    \
    {K::Field, "PRCP:DeductionName" #n, 4800, y, "s6", 1200},             \
        {K::Field, "PRCP:Deduction" #n "WTD", 6000, y, "n-10.2b", 900}, { \
        K::Field, "PRCP:Deduction" #n "YTD", 6950, y, "n-10.2b", 1000     \
    }
constexpr FormatItem kStub6130[] = {
    {K::Field, "CONAMEANDADDRESS", 0, 0, "s200", 7900, 0, "?CONAMEANDADDRESS"},
    {K::Text, "EMPLOYEE NO.", 0, 200, "", 1000},
    {K::Field, "PRE:EmployeeID", 0, 350, "n9", 1000},
    {K::Text, "EMPLOYEE NAME", 1000, 200, "", 2200},
    {K::Field, "PRE:FullName", 1000, 350, "s40", 2200},
    {K::Text, "SOCIAL SECURITY NO.", 3200, 200, "", 1400},
    {K::Field, "EMPSSN", 3200, 350, "s11", 1400},
    {K::Text, "PAY PERIOD BEGINNING/ENDING", 4600, 200, "", 2200},
    {K::Field, "PAYPERIODDISPLAY", 4600, 350, "s40", 2200},
    {K::Text, "CHECK DATE", 6800, 200, "", 1190},
    {K::Field, "PRCP:CheckDate", 6800, 350, "d01b", 1190},
    {K::Text, "ITEM", 0, 560, "", 2300},
    {K::Text, "RATE", 2300, 560, "", 800},
    {K::Text, "HOURS", 3100, 560, "", 700},
    {K::Text, "TOTAL", 3800, 560, "", 900},
    LINE_6130(1, 720),
    LINE_6130(2, 860),
    LINE_6130(3, 1000),
    LINE_6130(4, 1140),
    LINE_6130(5, 1280),
    LINE_6130(6, 1420),
    LINE_6130(7, 1560),
    LINE_6130(8, 1700),
    LINE_6130(9, 1840),
    LINE_6130(10, 1980),
    {K::Text, "ITEM", 4800, 560, "", 1200},
    {K::Text, "THIS CHECK", 6000, 560, "", 900},
    {K::Text, "YEAR TO DATE", 6950, 560, "", 1000},
    {K::Text, "Federal Withholding Tax", 4800, 720, "", 1200},
    {K::Field, "PRCP:FedTaxWTD", 6000, 720, "n-10.2", 900},
    {K::Field, "PRCP:FedTaxYTD", 6950, 720, "n-10.2", 1000},
    {K::Text, "State Withholding Tax", 4800, 860, "", 1200},
    {K::Field, "PRCP:StateTaxWTD", 6000, 860, "n-10.2", 900},
    {K::Field, "PRCP:StateTaxYTD", 6950, 860, "n-10.2", 1000},
    {K::Text, "Local Withholding Tax", 4800, 1000, "", 1200},
    {K::Field, "PRCP:LocalTaxWTD", 6000, 1000, "n-10.2", 900},
    {K::Field, "PRCP:LocalTaxYTD", 6950, 1000, "n-10.2", 1000},
    {K::Text, "FICA (Soc Sec & Medicare)", 4800, 1140, "", 1200},
    {K::Field, "PRCP:FicaWTD", 6000, 1140, "n-10.2", 900},
    {K::Field, "PRCP:FicaYTD", 6950, 1140, "n-10.2", 1000},
    DED_6130(1, 1280),
    DED_6130(2, 1420),
    DED_6130(3, 1560),
    DED_6130(4, 1700),
    DED_6130(5, 1840),
    DED_6130(6, 1980),
    DED_6130(7, 2120),
    DED_6130(8, 2260),
    DED_6130(9, 2400),
    DED_6130(10, 2540),
    {K::Text, "MESSAGES", 0, 2200, "", 900},
    {K::Field, "PRCP:PaycheckMessage", 0, 2360, "s255", 4700},
    {K::Text, "WEEKS WORKED", 0, 2800, "", 1000},
    {K::Text, "HOURS WORKED", 1000, 2800, "", 1000},
    {K::Text, "GROSS THIS PAY PERIOD", 2000, 2800, "", 1600},
    {K::Field, "PRCP:TotalPayWTD", 2000, 2960, "n-13.2", 1600},
    {K::Text, "GROSS YEAR TO DATE", 3600, 2800, "", 1500},
    {K::Field, "PRCP:TotalPayYTD", 3600, 2960, "n-13.2", 1500},
    {K::Text, "NET CHECK", 5100, 2800, "", 1300},
    {K::Field, "PRCP:NetPayWTD", 5100, 2960, "n-13.2", 1300},
    {K::Text, "CHECK NO.", 6400, 2800, "", 1000},
    {K::Field, "PRCP:CheckNumber", 6400, 2960, "s15", 1000},
};

#define DETAIL_ROW(n)                                                                    \
    {K::Field, "MOD:DAY_" #n, 490, 469 + 125 * (n - 1), "s3", 360, 125},                 \
        {K::Field, "MOD:DATE_" #n, 854, 469 + 125 * (n - 1), "s5", 420, 125},            \
        {K::Field, "MOD:DISTRIBUTION_" #n, 1281, 469 + 125 * (n - 1), "s60", 2729, 125}, \
        {K::Field, "MOD:REGHOURS_" #n, 4021, 469 + 125 * (n - 1), "n-7.2b", 440, 125},   \
        {K::Field, "MOD:REGRATE_" #n, 4469, 469 + 125 * (n - 1), "n6.2b", 480, 125},     \
        {K::Field, "MOD:OVTHOURS_" #n, 4958, 469 + 125 * (n - 1), "n-7.2b", 440, 125},   \
        {K::Field, "MOD:OVTRATE_" #n, 5406, 469 + 125 * (n - 1), "n6.2b", 470, 125},     \
        {K::Field, "MOD:PREMHOURS_" #n, 5885, 469 + 125 * (n - 1), "n-7.2b", 440, 125},  \
        {K::Field, "MOD:PREMRATE_" #n, 6333, 469 + 125 * (n - 1), "n6.2b", 500, 125}, {  \
        K::Field, "MOD:AMOUNT_" #n, 6844, 469 + 125 * (n - 1), "n-11.2b", 1140, 125      \
    }
constexpr FormatItem kDetailStub[] = {
    {K::Text, "Day", 490, 200, "", 700},
    {K::Text, "Location Worked", 1281, 200, "", 2000},
    {K::Text, "Regular Hours Rate", 4021, 200, "", 930},
    {K::Text, "Overtime Hours Rate", 4958, 200, "", 920},
    {K::Text, "Premium Hours Rate", 5885, 200, "", 950},
    {K::Text, "Total Amount", 6844, 200, "", 1140},
    DETAIL_ROW(1),
    DETAIL_ROW(2),
    DETAIL_ROW(3),
    DETAIL_ROW(4),
    DETAIL_ROW(5),
    DETAIL_ROW(6),
    DETAIL_ROW(7),
    DETAIL_ROW(8),
    DETAIL_ROW(9),
    DETAIL_ROW(10),
    DETAIL_ROW(11),
    DETAIL_ROW(12),
    DETAIL_ROW(13),
    DETAIL_ROW(14),
    DETAIL_ROW(15),
    DETAIL_ROW(16),
    DETAIL_ROW(17),
    DETAIL_ROW(18),
    DETAIL_ROW(19),
    DETAIL_ROW(20),
};
#undef DETAIL_ROW
#undef DEDUCTION
#undef RATE_LINE
#undef RATE_TAX
#undef RATE_DED
#undef LINE_6130
#undef DED_6130

// ----- faces -----

// The payee block of a face: check number, date, amount, name and address lines.
#define PAYEE(num_x, num_y, date_x, date_y, amt_x, amt_y, name_x, name_y, step)        \
    {K::Field, "PRCP:CheckNumber", num_x, num_y, "s15", 1300, 0, "?SMALLCHECKNO"},     \
        {K::Field, "PRCP:CheckDate", date_x, date_y, "d02", 1000},                     \
        {K::Field, "PRCP:NetPayWTD", amt_x, amt_y, "n$-19.2", 1600, 0, "?FACEAMOUNT"}, \
        {K::Field, "PRCP:FullName", name_x, name_y, "s40", 4000},                      \
        {K::Field, "PRCP:Address1", name_x, name_y + (step), "s40", 4000},             \
        {K::Field, "PRCP:Address2", name_x, name_y + 2 * (step), "s40", 4000}, {       \
        K::Field, "PRCP:Address3", name_x, name_y + 3 * (step), "s40", 4000            \
    }

// The blank-paper group of a check face: company and bank blocks, captions, signature line and
// the magnetic-ink line, placed on each page from the check's edge on the sheet (print_part) with its
// closing transit symbol in the 33rd place from the right edge of the check (see kMicrRight).
constexpr Mils kMicrRight = 8000 - (2437 - 250);  // band x of the line's right end
constexpr Mils kMicrHeight = 117;
// The perforations of the stock divide the sheet in thirds; the characters' bottom stands 3/16 in
// above the check's bottom edge, in the clear band a bank's reader scans.
constexpr Mils kSheetThird = 3667;
constexpr Mils kMicrAboveEdge = 188;
#define MAGNETIC(dy, sig_y)                                                                   \
    {K::Field, "CONAME", 260, 146 + (dy)-146, "s50", 3300, 230, "?MAGCONAME"},                \
        {K::Field, "COLINE1", 260, 281 + (dy)-146, "s60", 3300, 0, "?MAGCOLINE1"},            \
        {K::Field, "COLINE2", 260, 416 + (dy)-146, "s60", 3300, 0, "?MAGCOLINE2"},            \
        {K::Field, "COLINE3", 260, 551 + (dy)-146, "s60", 3300, 0, "?MAGCOLINE3"},            \
        {K::Field, "COLINE4", 260, 686 + (dy)-146, "s60", 3300, 0, "?MAGCOLINE4"},            \
        {K::Field, "PRCP:BankLine1", 3729, 146 + (dy)-146, "s50", 2300, 0, "?MAGBANK1"},      \
        {K::Field, "PRCP:BankLine2", 3729, 281 + (dy)-146, "s50", 2300, 0, "?MAGBANK2"},      \
        {K::Field, "PRCP:BankLine3", 3729, 416 + (dy)-146, "s50", 2300, 0, "?MAGBANK3"},      \
        {K::Field, "PRCP:BankLine4", 3729, 551 + (dy)-146, "s50", 2300, 0, "?MAGBANK4"},      \
        {K::Text, "CHECK", 6125, 187 + (dy)-146, "", 500, 0, "?MAGTEXT"},                     \
        {K::Field, "PRCP:CheckNumber", 6650, 62 + (dy)-146, "s15", 1340, 330, "?MAGCHECKNO"}, \
        {K::Text, "PAY", 73, 791 + (dy)-146, "", 500, 0, "?MAGTEXT"},                         \
        {K::Text, "TO THE", 73, 1416 + (dy)-146, "", 600, 0, "?MAGTEXT"},                     \
        {K::Text, "ORDER OF", 73, 1552 + (dy)-146, "", 600, 0, "?MAGTEXT"},                   \
        {K::Rule, "", 4969, sig_y, "", 2844, 0, "?MAGRULE"},                                  \
        {K::Text, "AUTHORIZED SIGNATURE", 5900, (sig_y) + 20, "", 1900, 0, "?MAGTEXT"}, {     \
        K::Field, "MICRLINE", kMicrRight - 5600, 0, "s100", 5600, kMicrHeight, "?MAGMICR"     \
    }

constexpr FormatItem kCheck6185[] = {
    PAYEE(6573, 552, 4729, 1198, 6000, 1198, 687, 1562, 146),
    {K::Field, "PRCP:NetAmountInWords", 687, 823, "s120", 5300},
    {K::Field, "PRCP:FullName", 948, 875, "s40", 2500, 0, "?PAYEE6290"},
    {K::Text, "DATE", 4729, 979, "", 800, 0, "?MAGTEXT"},
    {K::Text, "AMOUNT", 6000, 979, "", 900, 0, "?MAGTEXT"},
    MAGNETIC(146, 2166),
};
constexpr FormatItem kVoid6185[] = {
    PAYEE(6573, 552, 4729, 1198, 6000, 1198, 687, 1562, 146),
    {K::Text, kVoidText, 688, 594, "", 7000, 600},
};
constexpr FormatItem kVoucherBlock[] = {
    {K::Field, "CONAME", 0, 0, "s50", 3844, 230, "?VOUCHERCONAME"},
    {K::Field, "COLINE1", 271, 198, "s60", 3333, 0},
    {K::Field, "COLINE2", 271, 333, "s60", 3333, 0},
    {K::Field, "COLINE3", 271, 469, "s60", 3333, 0},
    {K::Field, "COLINE4", 271, 604, "s60", 3333, 0},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
};
constexpr FormatItem kVoucher6185[] = {
    PAYEE(6573, 552, 4729, 1198, 6000, 1198, 687, 1562, 146),
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 687, 1100, "", 4000},
    {K::Text, "**** Non-Negotiable ****", 5000, 1900, "", 2500},
    {K::Field, "PRCP:FullName", 948, 875, "s40", 2500, 0, "?PAYEE6290"},
};

constexpr FormatItem kCheck6139[] = {
    PAYEE(6427, 656, 5000, 1562, 6479, 1562, 677, 2177, 146),
    {K::Field, "PRCP:NetAmountInWords", 677, 1729, "s120", 7300},
    {K::Text, "DATE", 5000, 1344, "", 800, 0, "?MAGTEXT"},
    {K::Text, "AMOUNT", 6479, 1344, "", 900, 0, "?MAGTEXT"},
    MAGNETIC(687, 2707),
};
constexpr FormatItem kCheck6139L[] = {
    PAYEE(6427, 900, 5167, 1562, 6135, 1563, 594, 2177, 146),
    {K::Field, "PRCP:NetAmountInWords", 604, 1771, "s120", 7300},
};
constexpr FormatItem kVoid6139[] = {
    PAYEE(6427, 656, 5167, 1562, 6146, 1562, 604, 2177, 146),
    {K::Text, kVoidText, 604, 1667, "", 7000, 600},
};
constexpr FormatItem kVoucher6139[] = {
    PAYEE(6427, 656, 5000, 1562, 6479, 1562, 677, 2177, 146),
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 677, 1900, "", 4000},
    {K::Text, "**** Non-Negotiable ****", 5000, 2400, "", 2500},
};

constexpr FormatItem kCheck6199[] = {
    PAYEE(6573, 552, 4437, 1500, 5875, 1500, 687, 2115, 145),
    {K::Field, "PRCP:NetAmountInWords", 688, 1677, "s120", 7300},
    {K::Text, "DATE", 4437, 1281, "", 800, 0, "?MAGTEXT"},
    {K::Text, "AMOUNT", 5875, 1281, "", 900, 0, "?MAGTEXT"},
    MAGNETIC(604, 2250),
};
constexpr FormatItem kVoid6199[] = {
    PAYEE(6573, 552, 4531, 1500, 5875, 1500, 687, 2021, 177),
    {K::Text, kVoidText, 688, 875, "", 7000, 600},
};
constexpr FormatItem kVoucher6199[] = {
    PAYEE(6573, 552, 4437, 1500, 5875, 1500, 687, 2115, 145),
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 687, 1900, "", 4000},
    {K::Text, "**** Non-Negotiable ****", 5000, 2400, "", 2500},
};
#undef PAYEE
#undef MAGNETIC

constexpr FormatItem kNothing[] = {{K::Text, " ", 0, 0, "", 100, 100}};

constexpr BandSpec kBands[] = {
    {"SPACE", 170, BandFont::Face, kNothing},
    {"SEPARATOR", 170, BandFont::Face, kNothing},
    {"STUB", 3083, BandFont::Stub, kStubHead, kStubHours, kStubTotals, kStubDeductions},
    {"PREMIUMSTUB", 3083, BandFont::Stub, kStubHead, kPremiumHours, kStubTotals, kStubDeductions},
    {"MULTIRATESTUB", 3083, BandFont::Stub, kStubHead, kRateBreakdown},
    {"STUB6130", 3200, BandFont::Stub, kStub6130},
    {"DETAILSTUB", 3083, BandFont::Stub, kDetailStub},
    {"CHECK6185", 3333, BandFont::Face, kCheck6185},
    {"VOIDCHECK6185", 3333, BandFont::Face, kVoid6185},
    with_deposits({"DDEPCHECK6185", 3333, BandFont::Face, kVoucher6185, kVoucherBlock}, 4500, 2120),
    {"CHECK6139", 3333, BandFont::Face, kCheck6139},
    {"CHECK6139L", 3333, BandFont::Face, kCheck6139L},
    {"VOIDCHECK6139", 3333, BandFont::Face, kVoid6139},
    with_deposits({"DDEPCHECK6139", 3333, BandFont::Face, kVoucher6139, kVoucherBlock}, 4500, 2620),
    {"CHECK6199", 2865, BandFont::Face, kCheck6199},
    {"VOIDCHECK6199", 2865, BandFont::Face, kVoid6199},
    with_deposits({"DDEPCHECK6199", 2865, BandFont::Face, kVoucher6199, kVoucherBlock}, 4500, 720),
};

constexpr FormatSpec kSpec{.procedure = "PrintPRLaser",
                           .page_width = 8500,
                           .page_height = 11000,
                           .font = {"Arial", 10},
                           .stub_font = {"Arial", 8},
                           .face_font = {"Arial", 10},
                           .void_font = {"Arial", 36},
                           .bands = kBands};

// Where a stock puts the check, and which stub it takes.
enum class Position : std::uint8_t { Top, Middle, Bottom, Top6130 };
struct Stock {
    std::string_view code;
    Position position;
    bool multi_rate;
};
constexpr Stock kStocks[] = {
    {"6185", Position::Top, false},     {"6290", Position::Top, false},
    {"Magnetic", Position::Top, false}, {"6185M", Position::Top, true},
    {"6290M", Position::Top, true},     {"Magnetic-M", Position::Top, true},
    {"6130", Position::Top6130, false}, {"6139", Position::Middle, false},
    {"6139L", Position::Middle, false}, {"Magnetic-C", Position::Middle, false},
    {"6139M", Position::Middle, true},  {"MagneticMC", Position::Middle, true},
    {"6199", Position::Bottom, false},  {"Magnetic-B", Position::Bottom, false},
    {"6199M", Position::Bottom, true},  {"MagneticMB", Position::Bottom, true},
};

// The stub colour schemes: border and fill of the shaded cells.
struct StubColours {
    report::Color border, fill;
};
constexpr StubColours kStubColours[] = {
    {report::rgb(0, 0, 160), report::rgb(232, 232, 255)},
    {report::rgb(0, 128, 0), report::rgb(215, 255, 215)},
    {report::rgb(192, 0, 0), report::rgb(255, 234, 234)},
    {report::rgb(97, 49, 14), report::rgb(251, 235, 223)},
};

class PrintPRLaserReport final : public CheckFormatFrame {
  public:
    PrintPRLaserReport() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        const std::string code = PaycheckModule().CheckFormat.clip();
        for (const Stock& s : kStocks)
            if (code == s.code) stock_ = &s;
        magnetic_ = code.find("Magnetic") != std::string::npos;
        auto& r = report();
        r.layout().body = {250, 344, 8000, 10656};
        auto& m = PaycheckModule();
        const bool blank_vouchers = m.CheckPrintMode.clip() == "Vouchers" && m.VOUCHERPAPER.clip() == "Blank";
        const int company_mode = m.CompanyLineStyle;
        // The 6130 stub prints in the narrow face, which holds its longest captions.
        if (report::Band* stub = r.layout().band("?STUB6130"))
            for (report::Control& c : stub->controls)
                if (!c.own_font) c.with_font({"Arial Narrow", kSpec.stub_font.size});
        r.for_each_control([&](report::Control& c) {
            const std::string_view name = c.name;
            if (name.starts_with("?MAG")) c.hide = !magnetic_;
            if (name == "?MAGMICR") {
                c.with_font({std::string(report::micr::kFontName), report::micr::kStandardPoints});
                c.align = report::Align::Right;
            }
            if (name == "?MAGCONAME" || name == "?VOUCHERCONAME")
                c.with_font({"Arial Narrow", 12, report::kBlack, report::FONT_BOLD});
            if (name == "?MAGCHECKNO") c.with_font({"Arial Narrow", 20});
            if (name.starts_with("?MAGCOLINE") || name.starts_with("?MAGBANK"))
                c.with_font({"Arial Narrow", 8});
            if (name == "?MAGTEXT") c.with_font({"Arial Narrow", 7});
            if (name == "?FACEAMOUNT") c.align = report::Align::Right;
            if (name == "?PAYEE6290") c.hide = code.substr(0, 4) != "6290";
            if (name == "?ACCRUALSSTRING") c.hide = m.INCLUDEACCRUALSINGROSS == 0;
            if (name == "?CONAMEANDADDRESS") {
                c.hide = company_mode == 0;
                if (company_mode == 3) c.align = report::Align::Right;
            }
            if (name == "?CONAME") c.hide = !(magnetic_ || (blank_vouchers && company_mode == 0));
        });
        // The small check number: the magnetic group prints its own on blank paper.
        if (SYS.PRPRINTCHECKNUMBER == 0 || magnetic_) {
            for (std::string_view band :
                 {"CHECK6185", "CHECK6139", "CHECK6139L", "CHECK6199", "VOIDCHECK6185", "VOIDCHECK6139",
                  "VOIDCHECK6199", "DDEPCHECK6185"}) {
                if (band.starts_with("VOID") && SYS.PRPRINTCHECKNUMBER != 0) continue;
                if (band == "DDEPCHECK6185" && (SYS.PRPRINTCHECKNUMBER != 0 || blank_vouchers)) continue;
                if (magnetic_ && SYS.PRPRINTCHECKNUMBER != 0 && !band.starts_with("CHECK")) continue;
                if (report::Band* b = r.band(std::string("?") + std::string(band)))
                    for (report::Control& c : b->controls)
                        if (c.name == "?SMALLCHECKNO") c.hide = true;
            }
        }
        // Stub colours: the option the check-format picker gave with the stock.
        const int scheme = m.CheckFormatOption;
        if (scheme >= 1 && scheme <= 4) {
            const StubColours& colours = kStubColours[scheme - 1];
            for (std::string_view band : {"STUB", "PREMIUMSTUB", "MULTIRATESTUB", "DETAILSTUB"})
                if (report::Band* b = r.band(std::string("?") + std::string(band)))
                    for (report::Control& c : b->controls) {
                        if (c.kind == report::ControlKind::Line || c.kind == report::ControlKind::Box)
                            c.color = colours.border;
                        if (c.kind == report::ControlKind::Box && c.fill != report::kNoColor)
                            c.fill = colours.fill;
                    }
        }
        fica_prompt_ = SYS.PAYROLLTYPE == 1 ? "RR Tax" : "FICA";
    }

    void print_row() override {
        if (!stock_) return;
        set_value("FICAPROMPT", fica_prompt_);
        set_value("ACCRUALSSTRING", " & Accruals");
        set_value("NT_EIC_WK", Decimal(PRCP.NonTaxableWTD) + Decimal(PRCP.EICWTD));
        set_value("NT_EIC_YD", Decimal(PRCP.NonTaxableYTD) + Decimal(PRCP.EICYTD));
        set_value("MICRLINE", PRCP.MICRLine.clip());
        set_value("PAYPERIODTITLE", "PERIOD ENDING:");
        set_value("PAYPERIODDISPLAY",
                  report::picture_text(Value(static_cast<int>(PRCP.PeriodEndDate)), "@d1"));
        spacers();
        const std::string family = stock_->position == Position::Middle   ? "6139"
                                   : stock_->position == Position::Bottom ? "6199"
                                                                          : "6185";
        const std::string face = face_of(family);
        const Mils edge = stock_->position == Position::Middle   ? 2 * kSheetThird
                          : stock_->position == Position::Bottom ? kSpec.page_height
                                                                 : kSheetThird;
        const std::string first = stock_->position == Position::Top6130 ? "STUB6130"
                                  : stock_->multi_rate                  ? "MULTIRATESTUB"
                                  : SYS.TRACKPREMIUM                    ? "PREMIUMSTUB"
                                                                        : "STUB";
        const bool detail = SYS.PRCheckStubFlags % 10 != 0;
        if (detail) fill_detail_lines();
        const std::string second = detail ? "DETAILSTUB" : first;
        switch (stock_->position) {
            case Position::Top:
                for (const std::string& b : {face, first, std::string("SEPARATOR"), second})
                    print_part(b, face, edge);
                break;
            case Position::Top6130:
                print_part(face, face, edge);
                drop_summary_lines();
                set_value("EMPSSN", ssn_6130());
                print(first);
                print("SEPARATOR");
                print(second);
                break;
            case Position::Middle:
                for (const std::string& b : {first, face, std::string("SEPARATOR"), second})
                    print_part(b, face, edge);
                break;
            case Position::Bottom:
                for (std::string_view b : {"STUB", "PREMIUMSTUB", "MULTIRATESTUB"})
                    if (report::Band* band = report().band(std::string("?") + std::string(b)))
                        band->at.h = 3250;
                for (const std::string& b : {first, std::string("SEPARATOR"), second, face})
                    print_part(b, face, edge);
                break;
        }
    }

  private:
    // A part of the page; the face gets its magnetic line placed from the check's edge on the sheet,
    // wherever the print height and the parts above put the face.
    void print_part(const std::string& band, const std::string& face, Mils edge) {
        if (band == face)
            if (report::Band* b = report().band("?" + face))
                for (report::Control& c : b->controls)
                    if (c.name == "?MAGMICR")
                        c.at.y = edge - kMicrAboveEdge - kMicrHeight - report().next_top();
        print(band);
    }

    void spacers() {
        const std::string height = PaycheckModule().PRINTHEIGHT.clip();
        const int n = height == "Normal" ? 1 : height == "Lower" ? 2 : height == "Lowest" ? 3 : 0;
        for (int i = 0; i < n; ++i) print("SPACE");
    }

    std::string face_of(const std::string& family) {
        const std::string_view shared = face_band();  // "CHECK", "VOIDCHECK" or "DDEPCHECK"
        if (shared == "CHECK" && PaycheckModule().CheckFormat.clip() == "6139L") return "CHECK6139L";
        return std::string(shared) + family;
    }

    // The 6130 stub has totals of its own: the summary lines other stubs show among the pay lines
    // are emptied in the row buffer.
    static void drop_summary_lines() {
        auto& rows = Access_PRCPrint();
        for (int n = 1; n <= kPayLines; ++n) {
            const std::string k = std::to_string(n);
            std::string text = rows.Get("RateDefinition" + k).value_or(Value()).as_text();
            text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
            text = text.substr(0, 12);
            if (text != "Gross Earnin" && text != "Total Deduct" && text != "Net Earnings" &&
                text != "------------")
                continue;
            (void)rows.Put("RateDefinition" + k, Value(""));
            for (const char* field : {"Rate", "Hours", "Pay"}) (void)rows.Put(field + k, Value(Decimal()));
        }
    }

    static std::string ssn_6130() {
        const int mode = PRE.SSONCHECK == 0   ? SYS.SSONCHECK
                         : PRE.SSONCHECK == 1 ? 1
                         : PRE.SSONCHECK == 2 ? 2
                                              : 0;
        return core::SsnText(PRE.SSN, mode == 0   ? core::SsnShown::None
                                      : mode == 1 ? core::SsnShown::Full
                                                  : core::SsnShown::LastFour);
    }

    void fill_detail_lines() {
        static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        int n = 0;
        for (const StubDetailEntry& e : CheckRowsModule().StubDetailQueue) {
            if (e.EMPLOYEEID != PRCP.EmployeeID) continue;
            if (++n > 20) break;
            const std::string k = "_" + std::to_string(n);
            set_value("MOD:DAY" + k, kDays[weekday(e.DATE)]);
            char md[8];
            std::snprintf(md, sizeof md, "%02d/%02d", month_of(e.DATE) % 100, day_of(e.DATE) % 100);
            set_value("MOD:DATE" + k, std::string(md));
            set_value("MOD:DISTRIBUTION" + k, e.DISTRIBUTION.clip());
            set_value("MOD:REGHOURS" + k, Decimal(e.REGHOURS));
            set_value("MOD:REGRATE" + k, Decimal(e.REGRATE));
            set_value("MOD:OVTHOURS" + k, Decimal(e.OVTHOURS));
            set_value("MOD:OVTRATE" + k, Decimal(e.OVTRATE));
            set_value("MOD:PREMHOURS" + k, Decimal(e.PREMHOURS));
            set_value("MOD:PREMRATE" + k, Decimal(e.PREMRATE));
            set_value("MOD:AMOUNT" + k, e.AMOUNT);
        }
        for (int i = std::max(n, 0) + 1; i <= 20; ++i) {
            const std::string k = "_" + std::to_string(i);
            for (const char* name : {"MOD:DAY", "MOD:DATE", "MOD:DISTRIBUTION"}) set_value(name + k, "");
            for (const char* name : {"MOD:REGHOURS", "MOD:REGRATE", "MOD:OVTHOURS", "MOD:OVTRATE",
                                     "MOD:PREMHOURS", "MOD:PREMRATE", "MOD:AMOUNT"})
                set_value(name + k, Decimal());
        }
    }

    const Stock* stock_ = nullptr;
    std::string fica_prompt_;
    bool magnetic_ = false;
};

}  // namespace

int PrintPRLaser() {
    PrintPRLaserReport report;
    return report.run();
}

namespace {
Value print_pr_laser_entry(std::span<const Value>) {
    return Value(PrintPRLaser());
}
}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRLaser, Report, "", &qal::paychecks::print_pr_laser_entry);
