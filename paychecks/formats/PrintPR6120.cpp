// PrintPR6120: checks, stubs and direct-deposit vouchers on stock "6120": a boxed stub of week
// and year figures (with a premium-hours column when the company tracks premium time) above the
// face. A run that ends cancelled asks before it makes the PDF.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

// The stub's lines below the hours and pay columns, alike on both stubs.
constexpr FormatItem kStubCommon[] = {
    {K::Text, "PERIOD ENDING:", 448, 427, "", 1400},
    {K::Field, "PRCP:PeriodEndDate", 1927, 427, "d02"},
    {K::Field, "PRCP:CheckNumber", 6635, 427, "s15"},
    {K::Text, "TOTAL", 5688, 729, "", 600},
    {K::Text, "DEDUCTIONS", 6323, 729, "", 1000},
    {K::Text, "NET", 7719, 729, "", 500},
    {K::Text, "WK:", 448, 938, "", 450},
    {K::Field, "PRCP:RegularHoursWTD", 948, 938, "N9.2", 900},
    {K::Field, "PRCP:OvertimeHoursWTD", 1885, 938, "n9.2", 700},
    {K::Field, "PRCP:TotalPayWTD", 5313, 938, "n12.2", 1050},
    {K::Field, "PRCP:TotalDeductionsWTD", 6385, 938, "n-11.2", 800},
    {K::Field, "PRCP:NetPayWTD", 7208, 938, "n12.2"},
    {K::Text, "YD:", 448, 1135, "", 450},
    {K::Field, "PRCP:RegularHoursYTD", 948, 1135, "N9.2", 900},
    {K::Field, "PRCP:OvertimeHoursYTD", 1885, 1135, "N9.2", 700},
    {K::Field, "PRCP:TotalPayYTD", 5313, 1135, "n12.2", 1050},
    {K::Field, "PRCP:TotalDeductionsYTD", 6385, 1135, "n-11.2", 800},
    {K::Field, "PRCP:NetPayYTD", 7208, 1135, "n12.2"},
    {K::Text, "WITHOLDING TAXES", 1156, 1333, "", 1500},
    {K::Text, "STANDARD DEDUCTIONS", 4052, 1333, "", 2000},
    {K::Rule, "", 2656, 1396, "", 4450},
    {K::Rule, "", 2656, 1427, "", 4450},
    {K::Text, "FEDERAL", 1063, 1490, "", 780},
    {K::Text, "FICA", 2208, 1490, "", 580},
    {K::Field, "PRCP:DeductionName1", 2792, 1490, "s6", 760},
    {K::Field, "PRCP:DeductionName2", 3563, 1490, "s6", 760},
    {K::Field, "PRCP:DeductionName3", 4333, 1490, "s6", 760},
    {K::Field, "PRCP:DeductionName4", 5104, 1500, "s6", 760},
    {K::Field, "PRCP:DeductionName5", 5875, 1500, "s6", 760},
    {K::Field, "PRCP:DeductionName6", 6646, 1500, "s6", 760},
    {K::Text, "WK:", 448, 1698, "", 450},
    {K::Field, "PRCP:FedTaxWTD", 958, 1698, "n-10.2", 880},
    {K::Field, "PRCP:FicaWTD", 1844, 1698, "n-10.2", 740},
    {K::Field, "PRCP:Deduction1WTD", 2594, 1698, "n-10.2", 760},
    {K::Field, "PRCP:Deduction2WTD", 3365, 1698, "n-10.2", 760},
    {K::Field, "PRCP:Deduction3WTD", 4135, 1698, "n-10.2", 760},
    {K::Field, "PRCP:Deduction4WTD", 4906, 1698, "n-10.2", 760},
    {K::Field, "PRCP:Deduction5WTD", 5677, 1698, "n-10.2", 760},
    {K::Field, "PRCP:Deduction6WTD", 6448, 1698, "n-10.2", 860},
    {K::Text, "YD:", 448, 1875, "", 450},
    {K::Field, "PRCP:FedTaxYTD", 958, 1875, "n-10.2", 880},
    {K::Field, "PRCP:FicaYTD", 1844, 1875, "n-10.2", 740},
    {K::Field, "PRCP:Deduction1YTD", 2594, 1875, "n-10.2", 760},
    {K::Field, "PRCP:Deduction2YTD", 3365, 1875, "n-10.2", 760},
    {K::Field, "PRCP:Deduction3YTD", 4135, 1875, "n-10.2", 760},
    {K::Field, "PRCP:Deduction4YTD", 4906, 1875, "n-10.2", 760},
    {K::Field, "PRCP:Deduction5YTD", 5677, 1875, "n-10.2", 760},
    {K::Field, "PRCP:Deduction6YTD", 6448, 1875, "n-10.2", 860},
    {K::Text, "STATE", 1219, 2063, "", 600},
    {K::Text, "LOCAL", 2104, 2063, "", 600},
    {K::Field, "PRCP:DeductionName7", 2792, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionName8", 3563, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionName9", 4333, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionName10", 5104, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionName11", 5875, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionName12", 6646, 2063, "s6", 760},
    {K::Field, "PRCP:DeductionNameOther", 7583, 2063, "s5", 800},
    {K::Text, "WK:", 448, 2250, "", 450},
    {K::Field, "PRCP:StateTaxWTD", 958, 2250, "n-10.2", 880},
    {K::Field, "PRCP:LocalTaxWTD", 1844, 2250, "n-10.2", 740},
    {K::Field, "PRCP:Deduction7WTD", 2594, 2250, "n-10.2", 760},
    {K::Field, "PRCP:Deduction8WTD", 3365, 2250, "n-10.2", 760},
    {K::Field, "PRCP:Deduction9WTD", 4135, 2250, "n-10.2", 760},
    {K::Field, "PRCP:Deduction10WTD", 4906, 2250, "n-10.2", 760},
    {K::Field, "PRCP:Deduction11WTD", 5677, 2250, "n-10.2", 760},
    {K::Field, "PRCP:Deduction12WTD", 6448, 2250, "n-10.2", 860},
    {K::Field, "PRCP:OtherDeductionsWTD", 7323, 2250, "n-10.2"},
    {K::Text, "YD:", 448, 2417, "", 450},
    {K::Field, "PRCP:StateTaxYTD", 958, 2417, "n-10.2", 880},
    {K::Field, "PRCP:LocalTaxYTD", 1844, 2417, "n-10.2", 740},
    {K::Field, "PRCP:Deduction7YTD", 2594, 2417, "n-10.2", 760},
    {K::Field, "PRCP:Deduction8YTD", 3365, 2417, "n-10.2", 760},
    {K::Field, "PRCP:Deduction9YTD", 4135, 2417, "n-10.2", 760},
    {K::Field, "PRCP:Deduction10YTD", 4906, 2417, "n-10.2", 760},
    {K::Field, "PRCP:Deduction11YTD", 5677, 2417, "n-10.2", 760},
    {K::Field, "PRCP:Deduction12YTD", 6448, 2417, "n-10.2", 860},
    {K::Field, "PRCP:OtherDeductionsYTD", 7323, 2417, "n-10.2"},
    {K::Field, "PRCP:CheckDate", 271, 2771, "d02"},
    {K::Text, "EMPLOYEE:", 3792, 2771, "", 850},
    {K::Field, "PRCP:EmpNameNumberSSN", 4646, 2771, "s70", 3583},
};

constexpr FormatItem kStubColumns[] = {
    {K::Box, "", 365, 219, "", 7760, 198},
    {K::Text, "HOURS", 1510, 573, "", 700},
    {K::Text, "PAY", 4396, 573, "", 500},
    {K::Text, "TOTAL", 6521, 573, "", 600},
    {K::Rule, "", 937, 635, "", 1550},
    {K::Rule, "", 2760, 635, "", 3313},
    {K::Rule, "", 6292, 635, "", 800},
    {K::Rule, "", 937, 667, "", 1550},
    {K::Rule, "", 2760, 667, "", 3313},
    {K::Rule, "", 6292, 667, "", 800},
    {K::Text, "REGULAR", 990, 729, "", 850},
    {K::Text, "OVERTIME", 1885, 729, "", 850},
    {K::Text, "TAXABLE", 3000, 729, "", 850},
    {K::Text, "NON-TAX.", 4229, 729, "", 850},
    {K::Field, "PRCP:TaxableWTD", 2760, 938, "n12.2"},
    {K::Field, "PRCP:NonTaxableWTD", 4031, 938, "n12.2"},
    {K::Field, "PRCP:TaxableYTD", 2760, 1135, "N12.2"},
    {K::Field, "PRCP:NonTaxableYTD", 4031, 1135, "n12.2"},
};

constexpr FormatItem kPremiumColumns[] = {
    {K::Box, "", 365, 208, "", 7760, 198},
    {K::Text, "HOURS", 1979, 573, "", 700},
    {K::Text, "PAY", 4698, 573, "", 500},
    {K::Text, "TOTAL", 6521, 573, "", 600},
    {K::Rule, "", 937, 635, "", 2275},
    {K::Rule, "", 3365, 635, "", 2700},
    {K::Rule, "", 6292, 635, "", 800},
    {K::Rule, "", 937, 667, "", 2275},
    {K::Rule, "", 3365, 667, "", 2700},
    {K::Rule, "", 6292, 667, "", 800},
    {K::Text, "REGULAR", 990, 729, "", 850},
    {K::Text, "OVERTIME", 1885, 729, "", 750},
    {K::Text, "PREMIUM", 2688, 729, "", 850},
    {K::Text, "TAXABLE", 3604, 729, "", 850},
    {K::Text, "NON-TAX.", 4531, 729, "", 850},
    {K::Field, "PRCP:PremiumHoursWTD", 2635, 938, "N9.2", 700},
    {K::Field, "PRCP:PremiumHoursYTD", 2635, 1135, "N9.2", 700},
    {K::Field, "PRCP:TaxableWTD", 3365, 938, "n12.2", 950},
    {K::Field, "PRCP:NonTaxableWTD", 4333, 938, "n12.2", 950},
    {K::Field, "PRCP:TaxableYTD", 3365, 1135, "N12.2", 950},
    {K::Field, "PRCP:NonTaxableYTD", 4333, 1135, "n12.2", 950},
};

constexpr FormatItem kFaceCommon[] = {
    {K::Field, "PRCP:CheckNumber", 6427, 792, "s15"},
    {K::Field, "PRCP:CheckDate", 4292, 1583, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6323, 1583, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(958, 1927, 2104, 2281, 2448);

constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 958, 1229, "s120", 7396},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 958, 865, "", 7000, 520},
};
constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802);
constexpr FormatItem kVoucher[] = {
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 958, 1229, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5396, 2073, "", 2500},
};

constexpr BandSpec kBands[] = {
    {"STUB", 3333, BandFont::Stub, kStubColumns, kStubCommon},
    {"PREMIUMSTUB", 3333, BandFont::Stub, kPremiumColumns, kStubCommon},
    {"CHECK", 3333, BandFont::Face, kCheck, kFaceCommon, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFaceCommon, kPayee},
    {"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFaceCommon, kCompany, kPayee},
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6120", .font = {"Arial Narrow", 10}, .bands = kBands};

class PrintPR6120Report final : public CheckFormatFrame {
  public:
    PrintPR6120Report() : CheckFormatFrame(kSpec) {}

  protected:
    void print_row() override {
        print(SYS.TRACKPREMIUM ? "PREMIUMSTUB" : "STUB");
        print(face_band());
    }
    // A cancelled run (the previewer closed without printing) asks before the PDF is made; the
    // run keeps its own response.
    int finish_pdf(int response) override {
        if (keeper().pages().empty()) return response;
        bool make = response == 1;
        if (response == 2)
            make = message("Report Not Printed||Create PDF anyway?", "Create PDF?", Icon::Question,
                           BUTTON_YES | BUTTON_NO, BUTTON_NO) == BUTTON_YES;
        if (make) (void)keeper().MakePDF(PDFFILENAME);
        return response;
    }
};

Value print_pr6120_entry(std::span<const Value>) {
    PrintPR6120Report report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6120, Report, "", &qal::paychecks::print_pr6120_entry);
