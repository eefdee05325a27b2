// PrintPRCkCustom: the company's custom stock "Custom", a check face at the top of the sheet and
// two copies of the stub below it, printed from the check-print rows.
#include <array>
#include <span>
#include <string>

#include "core/ProcedureRegistration.h"
#include "paychecks/GETPAYPERIODDISPLAY.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/report/picture_text.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;
using report::Mils;

#define DEDUCTION(n, x)                                                  \
    {K::Field, "PRCP:DeductionName" #n, x, 1400, "s6", 560},             \
        {K::Field, "PRCP:Deduction" #n "WTD", x, 1570, "n-10.2", 560}, { \
        K::Field, "PRCP:Deduction" #n "YTD", x, 1740, "n-10.2", 560      \
    }

constexpr FormatItem kStub[] = {
    {K::Field, "PAYPERIODTITLE", 188, 156, "s20", 1450},
    {K::Field, "PAYPERIODDISPLAY", 1667, 156, "s40", 2600},
    {K::Field, "PRCP:CheckNumber", 6104, 156, "s15", 1300},
    {K::Text, "HOURS", 500, 420, "", 1400},
    {K::Text, "REGULAR", 500, 590, "", 700},
    {K::Text, "OVERTIME", 1250, 590, "", 700},
    {K::Text, "WK:", 100, 760, "", 380},
    {K::Text, "YD:", 100, 930, "", 380},
    {K::Field, "PRCP:RegularHoursWTD", 500, 760, "n9.2", 700},
    {K::Field, "PRCP:RegularHoursYTD", 500, 930, "n9.2", 700},
    {K::Field, "PRCP:OvertimeHoursWTD", 1250, 760, "n9.2", 700},
    {K::Field, "PRCP:OvertimeHoursYTD", 1250, 930, "n9.2", 700},
    {K::Text, "PAY", 2100, 420, "", 2700},
    {K::Text, "TAXABLE", 2100, 590, "", 900},
    {K::Text, "NON-TAX.", 3000, 590, "", 900},
    {K::Text, "TOTAL", 3900, 590, "", 900},
    {K::Field, "PRCP:TaxableWTD", 2100, 760, "n-11.2", 900},
    {K::Field, "PRCP:TaxableYTD", 2100, 930, "n-11.2", 900},
    {K::Field, "PRCP:NonTaxableWTD", 3000, 760, "n-11.2", 900},
    {K::Field, "PRCP:NonTaxableYTD", 3000, 930, "n-11.2", 900},
    {K::Field, "PRCP:TotalPayWTD", 3900, 760, "n-11.2", 900},
    {K::Field, "PRCP:TotalPayYTD", 3900, 930, "n-11.2", 900},
    {K::Text, "TOTAL", 5000, 420, "", 2200},
    {K::Text, "DEDUCTIONS", 5000, 590, "", 1000},
    {K::Text, "NET", 6100, 590, "", 1000},
    {K::Field, "PRCP:TotalDeductionsWTD", 5000, 760, "n-11.2", 1000},
    {K::Field, "PRCP:TotalDeductionsYTD", 5000, 930, "n-11.2", 1000},
    {K::Field, "PRCP:NetPayWTD", 6100, 760, "n12.2", 1100},
    {K::Field, "PRCP:NetPayYTD", 6100, 930, "n12.2", 1100},
    {K::Text, "WITHOLDING TAXES", 100, 1200, "", 2400},
    {K::Text, "FEDERAL", 100, 1400, "", 600},
    {K::Field, "PRCP:FedTaxWTD", 100, 1570, "n-10.2", 600},
    {K::Field, "PRCP:FedTaxYTD", 100, 1740, "n-10.2", 600},
    {K::Field, "FICAPROMPT", 700, 1400, "s10", 600},
    {K::Field, "PRCP:FicaWTD", 700, 1570, "n-10.2", 600},
    {K::Field, "PRCP:FicaYTD", 700, 1740, "n-10.2", 600},
    {K::Text, "STATE", 1300, 1400, "", 600},
    {K::Field, "PRCP:StateTaxWTD", 1300, 1570, "n-10.2", 600},
    {K::Field, "PRCP:StateTaxYTD", 1300, 1740, "n-10.2", 600},
    {K::Text, "LOCAL", 1900, 1400, "", 600},
    {K::Field, "PRCP:LocalTaxWTD", 1900, 1570, "n-10.2", 600},
    {K::Field, "PRCP:LocalTaxYTD", 1900, 1740, "n-10.2", 600},
    {K::Text, "STANDARD DEDUCTIONS", 2600, 1200, "", 2400},
    DEDUCTION(1, 2600),
    DEDUCTION(2, 3170),
    DEDUCTION(3, 3740),
    DEDUCTION(4, 4310),
    DEDUCTION(5, 4880),
    DEDUCTION(6, 5450),
    DEDUCTION(7, 6020),
    DEDUCTION(8, 6590),
    {K::Field, "PRCP:DeductionNameOther", 2600, 2000, "s5", 560},
    {K::Field, "PRCP:OtherDeductionsWTD", 3170, 2000, "n-10.2", 700},
    {K::Field, "PRCP:OtherDeductionsYTD", 3900, 2000, "n-10.2", 700},
    {K::Text, "DATE:", 100, 2700, "", 500},
    {K::Field, "PRCP:CheckDate", 600, 2700, "d02", 1000},
    {K::Text, "EMPLOYEE:", 1700, 2700, "", 900},
    {K::Field, "PRCP:EmpNameNumberSSN", 2600, 2700, "s70", 4900},
};
#undef DEDUCTION

constexpr FormatItem kPremium[] = {
    {K::Text, "PREMIUM", 100, 1060, "", 400},
    {K::Field, "PRCP:PremiumHoursWTD", 500, 1060, "n9.2", 700},
    {K::Field, "PRCP:PremiumHoursYTD", 1250, 1060, "n9.2", 700},
};

// The bottom stub: the same items a little lower and to the right, where the stock's second
// stub has its boxes.
template <std::size_t N>
constexpr std::array<FormatItem, N> moved(const FormatItem (&items)[N], Mils dx, Mils dy) {
    std::array<FormatItem, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = items[i];
        out[i].x += dx;
        out[i].y += dy;
    }
    return out;
}
constexpr auto kBottomStub = moved(kStub, 20, 156);
constexpr auto kPremiumBottom = moved(kPremium, 20, 177);

#define PAYEE                                                                   \
    {K::Field, "PRCP:CheckNumber", 5646, 240, "s15", 1300, 0, "?SMALLCHECKNO"}, \
        {K::Field, "PRCP:CheckDate", 4646, 1104, "d02", 1000},                  \
        {K::Field, "PRCP:NetPayWTD", 6125, 1104, "n-13.2", 1300},               \
        {K::Field, "PRCP:FullName", 438, 1656, "s40", 4000},                    \
        {K::Field, "PRCP:Address1", 438, 1833, "s40", 4000},                    \
        {K::Field, "PRCP:Address2", 438, 2010, "s40", 4000}, {                  \
        K::Field, "PRCP:Address3", 438, 2177, "s40", 4000                       \
    }
constexpr FormatItem kCheck[] = {PAYEE, {K::Field, "PRCP:NetAmountInWords", 438, 813, "s120", 7000}};
constexpr FormatItem kVoid[] = {PAYEE, {K::Text, kVoidText, 438, 448, "", 7000, 600}};
constexpr FormatItem kVoucher[] = {
    PAYEE,
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 438, 813, "", 4000},
    {K::Text, "**** Non-Negotiable ****", 4115, 2469, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 3573, 115, "", 2156, 0, {}, 3},
};
#undef PAYEE

constexpr BandSpec kBands[] = {
    {"CHECK", 3333, BandFont::Face, kCheck},
    {"VOIDCHECK", 3333, BandFont::Face, kVoid},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher}, 4600, 1500),
    {"STUB", 3323, BandFont::Stub, kStub},
    {"BOTTOMSTUB", 3302, BandFont::Stub, kBottomStub},
    {"PREMIUMSTUB", 3333, BandFont::Stub, kStub, kPremium},
    {"PREMIUMBOTTOMSTUB", 3302, BandFont::Stub, kBottomStub, kPremiumBottom},
};

constexpr FormatSpec kSpec{.procedure = "PrintPRCkCustom",
                           .page_width = 8500,
                           .page_height = 11000,
                           .font = {"Arial", 10},
                           .stub_font = {"Arial", 8},
                           .face_font = {"Arial", 10},
                           .void_font = {"Arial", 36},
                           .bands = kBands};

class PrintPRCkCustomReport final : public CheckFormatFrame {
  public:
    PrintPRCkCustomReport() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        report().layout().body = {500, 354, 7750, 10646};
        if (SYS.PRPRINTCHECKNUMBER == 0)
            for (std::string_view band : {"?CHECK", "?VOIDCHECK"})
                if (report::Band* b = report().band(band))
                    for (report::Control& c : b->controls)
                        if (c.name == "?SMALLCHECKNO") c.hide = true;
        period_mode_ = SYS.PRCHECKPAYPERIODRANGE;
        fica_prompt_ = SYS.PAYROLLTYPE == 1 ? "RR Tax" : "FICA";
        premium_ = SYS.TRACKPREMIUM != 0;
    }

    void print_row() override {
        fetch_employee();
        if (period_mode_ != 0) {
            set_value("PAYPERIODTITLE", "PAY PERIOD:");
            set_value("PAYPERIODDISPLAY",
                      GETPAYPERIODDISPLAY(PRCP.PeriodEndDate,
                                          static_cast<std::uint8_t>(PRE.PayPeriods.to_int64())));
        } else {
            set_value("PAYPERIODTITLE", "PERIOD ENDING:");
            set_value("PAYPERIODDISPLAY",
                      report::picture_text(Value(static_cast<int>(PRCP.PeriodEndDate)), "@d1"));
        }
        set_value("FICAPROMPT", fica_prompt_);
        print(face_band());
        print(premium_ ? "PREMIUMSTUB" : "STUB");
        print(premium_ ? "PREMIUMBOTTOMSTUB" : "BOTTOMSTUB");
    }

    // A run that made no page says so, unless it only makes replacement PDFs.
    int finish_pdf(int response) override {
        if (keeper().pages().empty() && PaycheckModule().ReplacementPDFRun != 1)
            message("The primary file has no records!", "Nothing to Print...", Icon::Exclamation);
        return CheckFormatFrame::finish_pdf(response);
    }

  private:
    int period_mode_ = 0;
    std::string fica_prompt_;
    bool premium_ = false;
};

Value print_pr_ck_custom_entry(std::span<const Value>) {
    PrintPRCkCustomReport report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCkCustom, Report, "", &qal::paychecks::print_pr_ck_custom_entry);
