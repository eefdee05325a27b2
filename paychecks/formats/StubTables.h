#pragma once
// Stub tables several stocks share.
#include <array>
#include <string_view>

#include "paychecks/formats/CheckFormatFrame.h"

namespace qal::paychecks {

// The week and year stub: period line, week ("WK:") and year ("YD:") rows of hours and pay,
// taxes and deductions 1 to 12 under their names, the check date and the employee line. The
// hours and pay columns come in two sets, with and without premium hours.
inline constexpr FormatItem kWeekYearGrid[] = {
    {ItemKind::Text, "PERIOD ENDING:", 448, 427, "", 1400},
    {ItemKind::Field, "PRCP:PeriodEndDate", 1927, 427, "d02"},
    {ItemKind::Field, "PRCP:CheckNumber", 6635, 427, "s15"},
    {ItemKind::Text, "TOTAL", 5688, 729, "", 600},
    {ItemKind::Text, "DEDUCTIONS", 6323, 729, "", 1000},
    {ItemKind::Text, "NET", 7719, 729, "", 500},
    {ItemKind::Text, "WK:", 448, 938, "", 450},
    {ItemKind::Field, "PRCP:RegularHoursWTD", 948, 938, "N9.2", 900},
    {ItemKind::Field, "PRCP:OvertimeHoursWTD", 1885, 938, "n9.2", 700},
    {ItemKind::Field, "PRCP:TotalPayWTD", 5313, 938, "n12.2", 1050},
    {ItemKind::Field, "PRCP:TotalDeductionsWTD", 6385, 938, "n-11.2", 800},
    {ItemKind::Field, "PRCP:NetPayWTD", 7208, 938, "n12.2"},
    {ItemKind::Text, "YD:", 448, 1135, "", 450},
    {ItemKind::Field, "PRCP:RegularHoursYTD", 948, 1135, "N9.2", 900},
    {ItemKind::Field, "PRCP:OvertimeHoursYTD", 1885, 1135, "N9.2", 700},
    {ItemKind::Field, "PRCP:TotalPayYTD", 5313, 1135, "n12.2", 1050},
    {ItemKind::Field, "PRCP:TotalDeductionsYTD", 6385, 1135, "n-11.2", 800},
    {ItemKind::Field, "PRCP:NetPayYTD", 7208, 1135, "n12.2"},
    {ItemKind::Text, "WITHOLDING TAXES", 1156, 1333, "", 1500},
    {ItemKind::Text, "STANDARD DEDUCTIONS", 4052, 1333, "", 2000},
    {ItemKind::Rule, "", 2656, 1396, "", 4450},
    {ItemKind::Rule, "", 2656, 1427, "", 4450},
    {ItemKind::Text, "FEDERAL", 1063, 1490, "", 780},
    {ItemKind::Text, "FICA", 2208, 1490, "", 580, 0, "?FICAPROMPT"},
    {ItemKind::Field, "PRCP:DeductionName1", 2792, 1490, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName2", 3563, 1490, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName3", 4333, 1490, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName4", 5104, 1500, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName5", 5875, 1500, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName6", 6646, 1500, "s6", 760},
    {ItemKind::Text, "WK:", 448, 1698, "", 450},
    {ItemKind::Field, "PRCP:FedTaxWTD", 958, 1698, "n-10.2", 880},
    {ItemKind::Field, "PRCP:FicaWTD", 1844, 1698, "n-10.2", 740},
    {ItemKind::Field, "PRCP:Deduction1WTD", 2594, 1698, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction2WTD", 3365, 1698, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction3WTD", 4135, 1698, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction4WTD", 4906, 1698, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction5WTD", 5677, 1698, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction6WTD", 6448, 1698, "n-10.2", 860},
    {ItemKind::Text, "YD:", 448, 1875, "", 450},
    {ItemKind::Field, "PRCP:FedTaxYTD", 958, 1875, "n-10.2", 880},
    {ItemKind::Field, "PRCP:FicaYTD", 1844, 1875, "n-10.2", 740},
    {ItemKind::Field, "PRCP:Deduction1YTD", 2594, 1875, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction2YTD", 3365, 1875, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction3YTD", 4135, 1875, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction4YTD", 4906, 1875, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction5YTD", 5677, 1875, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction6YTD", 6448, 1875, "n-10.2", 860},
    {ItemKind::Text, "STATE", 1219, 2063, "", 600},
    {ItemKind::Text, "LOCAL", 2104, 2063, "", 600},
    {ItemKind::Field, "PRCP:DeductionName7", 2792, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName8", 3563, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName9", 4333, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName10", 5104, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName11", 5875, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionName12", 6646, 2063, "s6", 760},
    {ItemKind::Field, "PRCP:DeductionNameOther", 7583, 2063, "s5", 800},
    {ItemKind::Text, "WK:", 448, 2250, "", 450},
    {ItemKind::Field, "PRCP:StateTaxWTD", 958, 2250, "n-10.2", 880},
    {ItemKind::Field, "PRCP:LocalTaxWTD", 1844, 2250, "n-10.2", 740},
    {ItemKind::Field, "PRCP:Deduction7WTD", 2594, 2250, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction8WTD", 3365, 2250, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction9WTD", 4135, 2250, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction10WTD", 4906, 2250, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction11WTD", 5677, 2250, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction12WTD", 6448, 2250, "n-10.2", 860},
    {ItemKind::Field, "PRCP:OtherDeductionsWTD", 7323, 2250, "n-10.2"},
    {ItemKind::Text, "YD:", 448, 2417, "", 450},
    {ItemKind::Field, "PRCP:StateTaxYTD", 958, 2417, "n-10.2", 880},
    {ItemKind::Field, "PRCP:LocalTaxYTD", 1844, 2417, "n-10.2", 740},
    {ItemKind::Field, "PRCP:Deduction7YTD", 2594, 2417, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction8YTD", 3365, 2417, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction9YTD", 4135, 2417, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction10YTD", 4906, 2417, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction11YTD", 5677, 2417, "n-10.2", 760},
    {ItemKind::Field, "PRCP:Deduction12YTD", 6448, 2417, "n-10.2", 860},
    {ItemKind::Field, "PRCP:OtherDeductionsYTD", 7323, 2417, "n-10.2"},
    {ItemKind::Text, "EMPLOYEE:", 3792, 2771, "", 850},
    {ItemKind::Field, "PRCP:EmpNameNumberSSN", 4646, 2771, "s70", 3583},
};

// The check date on the grid's employee line, on a stock without a caption for it.
inline constexpr FormatItem kWeekYearDate[] = {{ItemKind::Field, "PRCP:CheckDate", 271, 2771, "d02"}};

inline constexpr FormatItem kWeekYearColumns[] = {
    {ItemKind::Text, "HOURS", 1510, 573, "", 700},
    {ItemKind::Text, "PAY", 4396, 573, "", 500},
    {ItemKind::Text, "TOTAL", 6521, 573, "", 600},
    {ItemKind::Rule, "", 937, 635, "", 1550},
    {ItemKind::Rule, "", 2760, 635, "", 3313},
    {ItemKind::Rule, "", 6292, 635, "", 800},
    {ItemKind::Rule, "", 937, 667, "", 1550},
    {ItemKind::Rule, "", 2760, 667, "", 3313},
    {ItemKind::Rule, "", 6292, 667, "", 800},
    {ItemKind::Text, "REGULAR", 990, 729, "", 850},
    {ItemKind::Text, "OVERTIME", 1885, 729, "", 850},
    {ItemKind::Text, "TAXABLE", 3000, 729, "", 850},
    {ItemKind::Text, "NON-TAX.", 4229, 729, "", 850},
    {ItemKind::Field, "PRCP:TaxableWTD", 2760, 938, "n12.2"},
    {ItemKind::Field, "PRCP:NonTaxableWTD", 4031, 938, "n12.2"},
    {ItemKind::Field, "PRCP:TaxableYTD", 2760, 1135, "N12.2"},
    {ItemKind::Field, "PRCP:NonTaxableYTD", 4031, 1135, "n12.2"},
};

inline constexpr FormatItem kWeekYearPremiumColumns[] = {
    {ItemKind::Text, "HOURS", 1979, 573, "", 700},
    {ItemKind::Text, "PAY", 4698, 573, "", 500},
    {ItemKind::Text, "TOTAL", 6521, 573, "", 600},
    {ItemKind::Rule, "", 937, 635, "", 2275},
    {ItemKind::Rule, "", 3365, 635, "", 2700},
    {ItemKind::Rule, "", 6292, 635, "", 800},
    {ItemKind::Rule, "", 937, 667, "", 2275},
    {ItemKind::Rule, "", 3365, 667, "", 2700},
    {ItemKind::Rule, "", 6292, 667, "", 800},
    {ItemKind::Text, "REGULAR", 990, 729, "", 850},
    {ItemKind::Text, "OVERTIME", 1885, 729, "", 750},
    {ItemKind::Text, "PREMIUM", 2688, 729, "", 850},
    {ItemKind::Text, "TAXABLE", 3604, 729, "", 850},
    {ItemKind::Text, "NON-TAX.", 4531, 729, "", 850},
    {ItemKind::Field, "PRCP:PremiumHoursWTD", 2635, 938, "N9.2", 700},
    {ItemKind::Field, "PRCP:PremiumHoursYTD", 2635, 1135, "N9.2", 700},
    {ItemKind::Field, "PRCP:TaxableWTD", 3365, 938, "n12.2", 950},
    {ItemKind::Field, "PRCP:NonTaxableWTD", 4333, 938, "n12.2", 950},
    {ItemKind::Field, "PRCP:TaxableYTD", 3365, 1135, "N12.2", 950},
    {ItemKind::Field, "PRCP:NonTaxableYTD", 4333, 1135, "n12.2", 950},
};

// The multi-rate stub: the employee line, check number and period on top; current and
// year-to-date earnings, taxes and deductions 1 to 7 with the other deductions on the left; the
// twelve rate lines from first_y to last_y on the right, the paycheck message under them.
// Filled by the format: PAYPERIODTITLE, PAYPERIODDISPLAY, NT_EIC_LABEL, NT_EIC_WK, NT_EIC_YD.
inline constexpr std::string_view kRateDefinition[] = {
    "PRCP:RateDefinition1", "PRCP:RateDefinition2",  "PRCP:RateDefinition3",  "PRCP:RateDefinition4",
    "PRCP:RateDefinition5", "PRCP:RateDefinition6",  "PRCP:RateDefinition7",  "PRCP:RateDefinition8",
    "PRCP:RateDefinition9", "PRCP:RateDefinition10", "PRCP:RateDefinition11", "PRCP:RateDefinition12"};
inline constexpr std::string_view kHours[] = {"PRCP:Hours1", "PRCP:Hours2",  "PRCP:Hours3",  "PRCP:Hours4",
                                              "PRCP:Hours5", "PRCP:Hours6",  "PRCP:Hours7",  "PRCP:Hours8",
                                              "PRCP:Hours9", "PRCP:Hours10", "PRCP:Hours11", "PRCP:Hours12"};
inline constexpr std::string_view kRate[] = {"PRCP:Rate1", "PRCP:Rate2",  "PRCP:Rate3",  "PRCP:Rate4",
                                             "PRCP:Rate5", "PRCP:Rate6",  "PRCP:Rate7",  "PRCP:Rate8",
                                             "PRCP:Rate9", "PRCP:Rate10", "PRCP:Rate11", "PRCP:Rate12"};
inline constexpr std::string_view kPay[] = {"PRCP:Pay1", "PRCP:Pay2",  "PRCP:Pay3",  "PRCP:Pay4",
                                            "PRCP:Pay5", "PRCP:Pay6",  "PRCP:Pay7",  "PRCP:Pay8",
                                            "PRCP:Pay9", "PRCP:Pay10", "PRCP:Pay11", "PRCP:Pay12"};

inline constexpr FormatItem kMultiRateLeft[] = {
    {ItemKind::Field, "PRCP:EmpNameNumberSSN", 156, 52, "s70", 3187},
    {ItemKind::Text, "CHECK #:", 3448, 52, "", 650},
    {ItemKind::Field, "PRCP:CheckNumber", 4125, 52, "s15", 900},
    {ItemKind::Field, "PAYPERIODTITLE", 5073, 52, "s15", 1150},
    {ItemKind::Field, "PAYPERIODDISPLAY", 6229, 52, "s25", 1900},
    {ItemKind::Text, "WAGES", 1219, 260, "", 550},
    {ItemKind::Field, "NT_EIC_LABEL", 1781, 260, "s15", 1000},
    {ItemKind::Text, "TAXABLE", 2833, 260, "", 700},
    {ItemKind::Text, "NET", 4000, 260, "", 400},
    {ItemKind::Text, "RATE BREAKDOWN", 5365, 260, "", 1400},
    {ItemKind::Rule, "", 5365, 420, "", 1400},
    {ItemKind::Rule, "", 5365, 440, "", 1400},
    {ItemKind::Text, "TYPE", 4583, 437, "", 500},
    {ItemKind::Text, "QTY", 5979, 437, "", 400},
    {ItemKind::Text, "RATE", 6406, 437, "", 500},
    {ItemKind::Text, "PAY", 7073, 437, "", 400},
    {ItemKind::Text, "Current:", 52, 458, "", 700},
    {ItemKind::Field, "PRCP:TaxableWTD", 833, 458, "n12.2", 840},
    {ItemKind::Field, "NT_EIC_WK", 1677, 458, "n12.2", 840},
    {ItemKind::Field, "PRCP:TotalPayWTD", 2521, 458, "n12.2", 840},
    {ItemKind::Field, "PRCP:NetPayWTD", 3365, 458, "n12.2", 900},
    {ItemKind::Text, "Y-T-D:", 52, 656, "", 700},
    {ItemKind::Field, "PRCP:TaxableYTD", 833, 656, "n12.2", 840},
    {ItemKind::Field, "NT_EIC_YD", 1677, 656, "n12.2", 840},
    {ItemKind::Field, "PRCP:TotalPayYTD", 2521, 656, "n12.2", 840},
    {ItemKind::Field, "PRCP:NetPayYTD", 3365, 656, "n12.2", 900},
    {ItemKind::Text, "FEDERAL", 1104, 948, "", 700},
    {ItemKind::Text, "FICA", 2271, 948, "", 600, 0, "?FICAPROMPT"},
    {ItemKind::Text, "STATE", 2990, 948, "", 600},
    {ItemKind::Text, "LOCAL", 3823, 948, "", 600},
    {ItemKind::Text, "Current:", 52, 1156, "", 700},
    {ItemKind::Field, "PRCP:FedTaxWTD", 990, 1156, "n-10.2", 840},
    {ItemKind::Field, "PRCP:FicaWTD", 1833, 1156, "n-10.2", 840},
    {ItemKind::Field, "PRCP:StateTaxWTD", 2677, 1156, "n-10.2", 840},
    {ItemKind::Field, "PRCP:LocalTaxWTD", 3521, 1156, "n-10.2", 840},
    {ItemKind::Text, "Y-T-D:", 52, 1365, "", 700},
    {ItemKind::Field, "PRCP:FedTaxYTD", 990, 1365, "n-10.2", 840},
    {ItemKind::Field, "PRCP:FicaYTD", 1833, 1365, "n-10.2", 840},
    {ItemKind::Field, "PRCP:StateTaxYTD", 2677, 1365, "n-10.2", 840},
    {ItemKind::Field, "PRCP:LocalTaxYTD", 3521, 1365, "n-10.2", 840},
    {ItemKind::Field, "PRCP:DeductionName1", 1219, 1615, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionName2", 2062, 1615, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionName3", 2906, 1615, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionName4", 3750, 1615, "s6", 600},
    {ItemKind::Text, "Current:", 52, 1865, "", 700},
    {ItemKind::Field, "PRCP:Deduction1WTD", 990, 1865, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction2WTD", 1833, 1865, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction3WTD", 2677, 1865, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction4WTD", 3521, 1865, "n-10.2", 840},
    {ItemKind::Text, "Y-T-D:", 52, 2073, "", 700},
    {ItemKind::Field, "PRCP:Deduction1YTD", 990, 2073, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction2YTD", 1833, 2073, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction3YTD", 2677, 2073, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction4YTD", 3521, 2073, "n-10.2", 840},
    {ItemKind::Field, "PRCP:DeductionName5", 1219, 2365, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionName6", 2062, 2365, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionName7", 2906, 2365, "s6", 600},
    {ItemKind::Field, "PRCP:DeductionNameOther", 3823, 2365, "s5", 600},
    {ItemKind::Text, "Current:", 52, 2542, "", 700},
    {ItemKind::Field, "PRCP:Deduction5WTD", 990, 2542, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction6WTD", 1833, 2542, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction7WTD", 2677, 2542, "n-10.2", 840},
    {ItemKind::Field, "PRCP:OtherDeductionsWTD", 3521, 2542, "n-10.2", 840},
    {ItemKind::Text, "Y-T-D:", 52, 2750, "", 700},
    {ItemKind::Field, "PRCP:Deduction5YTD", 990, 2750, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction6YTD", 1833, 2750, "n-10.2", 840},
    {ItemKind::Field, "PRCP:Deduction7YTD", 2677, 2750, "n-10.2", 840},
    {ItemKind::Field, "PRCP:OtherDeductionsYTD", 3521, 2750, "n-10.2", 840},
};

// The twelve rate lines, spread evenly from first_y to last_y.
constexpr std::array<FormatItem, 48> RateLines(report::Mils first_y, report::Mils last_y,
                                               std::string_view rate_picture) {
    std::array<FormatItem, 48> lines{};
    for (int n = 0; n < 12; ++n) {
        const report::Mils y = first_y + (last_y - first_y) * n / 11;
        const auto i = static_cast<std::size_t>(n);
        lines[i * 4] = {ItemKind::Field, kRateDefinition[i], 4583, y, "s54", 1000};
        lines[i * 4 + 1] = {ItemKind::Field, kHours[i], 5583, y, "n-9.2B", 459};
        lines[i * 4 + 2] = {ItemKind::Field, kRate[i], 6042, y, rate_picture, 500};
        lines[i * 4 + 3] = {ItemKind::Field, kPay[i], 6542, y, "n-12.2B", 916};
    }
    return lines;
}

}  // namespace qal::paychecks
