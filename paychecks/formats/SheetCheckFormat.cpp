// The sheet stocks' shared stubs and run: each sheet is one check-print row, its face and two
// copies of its stub, after the blank lines the print height asks for.
#include "paychecks/formats/SheetCheckFormat.h"

#include <string>

#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/StubTables.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/files.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;
using report::Align;

// The company line over each stub, shown as the run's company-name mode asks.
constexpr FormatItem kCompanyLine[] = {
    hidden({K::Field, "CONAMEANDADDRESS", 31, -177, "s200", 6458, 0, {}, 1, ItemFont::Face12}),
    hidden({K::Field, "CONAME", 31, -177, "s50", 3844, 0, {}, 1, ItemFont::Bold}),
};

constexpr FormatItem kStubGrid[] = {
    {K::Field, "PAYPERIODTITLE", 188, 42, "s15", 1400},
    {K::Field, "PAYPERIODDISPLAY", 1667, 42, "s25", 2500},
    {K::Field, "PRCP:CheckNumber", 6104, 42, "s15"},
    {K::Text, "TOTAL", 5781, 219, "", 600},
    {K::Rule, "", 5563, 320, "", 1100},
    {K::Rule, "", 5563, 340, "", 1100},
    {K::Text, "DEDUCTIONS", 5563, 365, "", 1000},
    {K::Text, "NET", 7229, 365, "", 450},
    {K::Text, "WK:", 188, 583, "", 300},
    {K::Field, "PRCP:TotalDeductionsWTD", 5604, 583, "n-11.2", 950},
    {K::Field, "PRCP:NetPayWTD", 6583, 583, "n12.2"},
    {K::Text, "YD:", 188, 802, "", 300},
    {K::Field, "PRCP:TotalDeductionsYTD", 5604, 802, "n-11.2", 950},
    {K::Field, "PRCP:NetPayYTD", 6583, 802, "n12.2"},
    {K::Text, "WITHOLDING TAXES", 698, 1063, "", 1500},
    {K::Rule, "", 448, 1163, "", 1700},
    {K::Rule, "", 448, 1183, "", 1700},
    {K::Text, "STANDARD DEDUCTIONS", 3604, 1063, "", 2000},
    {K::Rule, "", 2104, 1163, "", 5300},
    {K::Rule, "", 2104, 1183, "", 5300},
    {K::Text, "FEDERAL", 563, 1208, "", 780},
    {K::Text, "FICA", 1781, 1208, "", 560, 0, "?FICAPROMPT"},
    {K::Field, "PRCP:DeductionName1", 2344, 1208, "s6", 700},
    {K::Field, "PRCP:DeductionName2", 3063, 1208, "s6", 700},
    {K::Field, "PRCP:DeductionName3", 3781, 1208, "s6", 700},
    {K::Field, "PRCP:DeductionName4", 4500, 1208, "s6", 700},
    {K::Field, "PRCP:DeductionName5", 5219, 1208, "s6", 700},
    {K::Field, "PRCP:DeductionName6", 5979, 1208, "s6", 700},
    {K::Text, "WK:", 188, 1427, "", 250},
    {K::Field, "PRCP:FedTaxWTD", 448, 1427, "n-10.2", 880},
    {K::Field, "PRCP:FicaWTD", 1344, 1427, "n-10.2", 750},
    {K::Field, "PRCP:Deduction1WTD", 2104, 1427, "n-10.2", 710},
    {K::Field, "PRCP:Deduction2WTD", 2823, 1427, "n-10.2", 710},
    {K::Field, "PRCP:Deduction3WTD", 3542, 1427, "n-10.2", 710},
    {K::Field, "PRCP:Deduction4WTD", 4260, 1427, "n-10.2", 710},
    {K::Field, "PRCP:Deduction5WTD", 4979, 1427, "n-10.2", 750},
    {K::Field, "PRCP:Deduction6WTD", 5740, 1427, "n-10.2", 1000},
    {K::Text, "YD:", 188, 1646, "", 250},
    {K::Field, "PRCP:FedTaxYTD", 448, 1646, "n-10.2", 880},
    {K::Field, "PRCP:FicaYTD", 1344, 1646, "n-10.2", 750},
    {K::Field, "PRCP:Deduction1YTD", 2104, 1646, "n-10.2", 710},
    {K::Field, "PRCP:Deduction2YTD", 2823, 1646, "n-10.2", 710},
    {K::Field, "PRCP:Deduction3YTD", 3542, 1646, "n-10.2", 710},
    {K::Field, "PRCP:Deduction4YTD", 4260, 1646, "n-10.2", 710},
    {K::Field, "PRCP:Deduction5YTD", 4979, 1646, "n-10.2", 750},
    {K::Field, "PRCP:Deduction6YTD", 5740, 1646, "n-10.2", 1000},
    {K::Text, "STATE", 760, 1875, "", 600},
    {K::Text, "LOCAL", 1646, 1875, "", 600},
    {K::Field, "PRCP:DeductionName7", 2344, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionName8", 3063, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionName9", 3781, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionName10", 4500, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionName11", 5219, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionName12", 5979, 1875, "s6", 700},
    {K::Field, "PRCP:DeductionNameOther", 7063, 1875, "s5", 600},
    {K::Text, "WK:", 188, 2094, "", 250},
    {K::Field, "PRCP:StateTaxWTD", 448, 2094, "n-10.2", 880},
    {K::Field, "PRCP:LocalTaxWTD", 1344, 2094, "n-10.2", 750},
    {K::Field, "PRCP:Deduction7WTD", 2104, 2094, "n-10.2", 710},
    {K::Field, "PRCP:Deduction8WTD", 2823, 2094, "n-10.2", 710},
    {K::Field, "PRCP:Deduction9WTD", 3542, 2094, "n-10.2", 710},
    {K::Field, "PRCP:Deduction10WTD", 4260, 2094, "n-10.2", 710},
    {K::Field, "PRCP:Deduction11WTD", 4979, 2094, "n-10.2", 750},
    {K::Field, "PRCP:Deduction12WTD", 5740, 2094, "n-10.2", 1000},
    {K::Field, "PRCP:OtherDeductionsWTD", 6750, 2094, "n-10.2", 950},
    {K::Text, "YD:", 188, 2313, "", 250},
    {K::Field, "PRCP:StateTaxYTD", 448, 2313, "n-10.2", 880},
    {K::Field, "PRCP:LocalTaxYTD", 1344, 2313, "n-10.2", 750},
    {K::Field, "PRCP:Deduction7YTD", 2104, 2313, "n-10.2", 710},
    {K::Field, "PRCP:Deduction8YTD", 2823, 2313, "n-10.2", 710},
    {K::Field, "PRCP:Deduction9YTD", 3542, 2313, "n-10.2", 710},
    {K::Field, "PRCP:Deduction10YTD", 4260, 2313, "n-10.2", 710},
    {K::Field, "PRCP:Deduction11YTD", 4979, 2313, "n-10.2", 750},
    {K::Field, "PRCP:Deduction12YTD", 5740, 2313, "n-10.2", 1000},
    {K::Field, "PRCP:OtherDeductionsYTD", 6750, 2313, "n-10.2", 950},
    {K::Text, "DATE:", 188, 2552, "", 380},
    {K::Field, "PRCP:CheckDate", 568, 2552, "d02", 900},
    {K::Text, "EMPLOYEE:", 1479, 2552, "", 830},
    {K::Field, "PRCP:EmpNameNumberSSN", 2313, 2552, "s70", 5031},
    {K::Text, "MESSAGES:", 1479, 2771, "", 830},
    // Wrapped in its box: two lines of the small font hold the whole message.
    with_font({K::Field, "PRCP:PaycheckMessage", 2312, 2771, "s200", 5031, 300}, ItemFont::Small),
};

constexpr FormatItem kStubColumns[] = {
    {K::Text, "HOURS", 1135, 219, "", 600},
    {K::Rule, "", 490, 320, "", 1600},
    {K::Rule, "", 490, 340, "", 1600},
    {K::Text, "PAY", 3813, 219, "", 400},
    {K::Rule, "", 2042, 320, "", 3400},
    {K::Rule, "", 2042, 340, "", 3400},
    {K::Text, "REGULAR", 542, 365, "", 800},
    {K::Text, "OVERTIME", 1385, 365, "", 800},
    {K::Text, "WAGES", 2375, 365, "", 700},
    aligned({K::Field, "NT_EIC_LABEL", 3177, 365, "s15", 1000}, Align::Center),
    {K::Text, "TAXABLE", 4771, 365, "", 750},
    {K::Field, "PRCP:RegularHoursWTD", 490, 583, "N9.2", 850},
    {K::Field, "PRCP:OvertimeHoursWTD", 1385, 583, "n9.2", 650},
    {K::Field, "PRCP:TaxableWTD", 2042, 583, "n12.2", 1100},
    {K::Field, "NT_EIC_WK", 3354, 583, "n12.2", 1100},
    {K::Field, "PRCP:TotalPayWTD", 4479, 583, "n12.2", 1100},
    {K::Field, "PRCP:RegularHoursYTD", 490, 802, "N9.2", 850},
    {K::Field, "PRCP:OvertimeHoursYTD", 1385, 802, "n9.2", 650},
    {K::Field, "PRCP:TaxableYTD", 2042, 802, "n12.2", 1100},
    {K::Field, "NT_EIC_YD", 3354, 802, "n12.2", 1100},
    {K::Field, "PRCP:TotalPayYTD", 4479, 802, "n12.2", 1100},
};

constexpr FormatItem kPremiumColumns[] = {
    {K::Text, "HOURS", 1365, 219, "", 600},
    {K::Rule, "", 490, 320, "", 2200},
    {K::Rule, "", 490, 340, "", 2200},
    {K::Text, "PAY", 4000, 219, "", 400},
    {K::Rule, "", 2698, 320, "", 2800},
    {K::Rule, "", 2698, 340, "", 2800},
    {K::Text, "REGULAR", 542, 365, "", 700},
    {K::Text, "OVERTIME", 1260, 365, "", 750},
    {K::Text, "PREMIUM", 2031, 365, "", 750},
    {K::Text, "WAGES", 3010, 365, "", 460},
    aligned({K::Field, "NT_EIC_LABEL", 3479, 365, "s15", 1000}, Align::Center),
    {K::Text, "TAXABLE", 4854, 365, "", 700},
    {K::Field, "PRCP:RegularHoursWTD", 490, 583, "N9.2", 760},
    {K::Field, "PRCP:OvertimeHoursWTD", 1260, 583, "n9.2", 760},
    {K::Field, "PRCP:PremiumHoursWTD", 2031, 583, "n9.2", 660},
    {K::Field, "PRCP:TaxableWTD", 2698, 583, "n12.2", 950},
    {K::Field, "NT_EIC_WK", 3656, 583, "n12.2", 900},
    {K::Field, "PRCP:TotalPayWTD", 4562, 583, "n12.2", 1000},
    {K::Field, "PRCP:RegularHoursYTD", 490, 802, "N9.2", 760},
    {K::Field, "PRCP:OvertimeHoursYTD", 1260, 802, "n9.2", 760},
    {K::Field, "PRCP:PremiumHoursYTD", 2031, 802, "n9.2", 660},
    {K::Field, "PRCP:TaxableYTD", 2698, 802, "n12.2", 950},
    {K::Field, "NT_EIC_YD", 3656, 802, "n12.2", 900},
    {K::Field, "PRCP:TotalPayYTD", 4562, 802, "n12.2", 1000},
};

constexpr auto kRateLines = RateLines(604, 2438, "n9.2B");
constexpr FormatItem kMultiRateMessage[] = {
    // Down to the stub's foot: three lines of the small font beside the rate lines.
    with_font({K::Field, "PRCP:PaycheckMessage", 4583, 2625, "s200", 2885, 458}, ItemFont::Small),
};

constexpr FormatItem kSpace[] = {{K::Text, "                              ", 0, 0, "", 3000, 140}};
constexpr FormatItem kSeparator[] = {{K::Text, "     ", 0, 0, "", 3646, 208}};
constexpr FormatItem kPageBreak[] = {{K::Text, ".", 0, 0, "", 100, 60, {}, 1, ItemFont::Tiny}};

constexpr BandSpec kBands[] = {
    {"STUB", 3083, BandFont::Stub, kStubColumns, kStubGrid, kCompanyLine},
    {"PREMIUMSTUB", 3083, BandFont::Stub, kPremiumColumns, kStubGrid, kCompanyLine},
    {"MULTIRATESTUB", 3083, BandFont::Stub, kMultiRateLeft, kRateLines, kMultiRateMessage, kCompanyLine},
    {"SPACE", 140, BandFont::Stub, kSpace},
    {"SEPARATOR", 500, BandFont::Stub, kSeparator},
    {"PAGEBREAK", 60, BandFont::Stub, kPageBreak},
};

}  // namespace

std::span<const BandSpec> SheetBands() {
    return kBands;
}

void SheetCheckFormat::first_step() {
    CheckFormatFrame::first_step();
    if (SYS.PAYROLLTYPE == 1) set_text("?FICAPROMPT", "RR Tax");
    report().for_each_control([](report::Control& c) {
        if (c.name == "?PRCP:PAYCHECKMESSAGE") c.wrap = true;
    });
    const auto& m = PaycheckModule();
    if (m.CompanyLineStyle != 0) hide_controls("?CONAMEANDADDRESS", false);
    if (m.CompanyLineStyle == 3) align_controls("?CONAMEANDADDRESS", Align::Right);
    if (m.CheckPrintMode.clip() == "Vouchers" && m.VOUCHERPAPER.clip() == "Blank" && m.CompanyLineStyle == 0)
        hide_controls("?CONAME", false, {"STUB", "PREMIUMSTUB", "MULTIRATESTUB"});
}

void SheetCheckFormat::print_row() {
    fetch_employee();
    fill_period_and_other_pay(SYS.PRCHECKPAYPERIODRANGE != 0, true);
    const auto& m = PaycheckModule();
    const std::string height = m.PRINTHEIGHT.clip();
    const int spaces = height == "Normal" ? 1 : height == "Lower" ? 2 : height == "Lowest" ? 3 : 0;
    for (int i = 0; i < spaces; ++i) print("SPACE");
    const std::string_view stub = m.CheckFormat.clip() == stock_.multi_rate_code ? "MULTIRATESTUB"
                                  : SYS.TRACKPREMIUM                             ? "PREMIUMSTUB"
                                                                                 : "STUB";
    const std::string face(face_band());
    for (SheetPart part : stock_.parts) {
        switch (part) {
            case SheetPart::Stub:
                print(stub);
                break;
            case SheetPart::Face:
                print(face);
                break;
            case SheetPart::Separator:
                print("SEPARATOR");
                break;
        }
    }
    print("PAGEBREAK");
}

// An earlier run's file never stands for this one, even when this one made no page.
int SheetCheckFormat::finish_pdf(int response) {
    (void)remove_file(pdf_file());
    return CheckFormatFrame::finish_pdf(response);
}

int PrintSheetStock(const FormatSpec& faces, const SheetStock& stock) {
    FormatSpec spec = faces;
    spec.shared_bands = SheetBands();
    SheetCheckFormat report(spec, stock);
    return report.run();
}

}  // namespace qal::paychecks
