// PrintPR6102: checks, stubs and direct-deposit vouchers on stock "6102": the face on top, the
// stub, with the employee's rates and (by right) Social Security number, below it.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubRights.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

// The captions start more than a blank right of the rates' boxes, which their figures fill.
constexpr FormatItem kStub[] = {
    {K::Field, "PRCP:RegularHoursWTD", 271, 0, "n9.2", 650},
    {K::Field, "PRE:RegularRate", 927, 0, "N-9.2", 390},
    {K::Text, "Regular", 1380, 0},
    {K::Field, "PRCP:FullName", 4844, 146, "s30", 3000},
    {K::Field, "PRCP:OvertimeHoursWTD", 271, 292, "n9.2", 650},
    {K::Field, "PRE:OvertimeRate", 927, 292, "n-9.2", 390},
    {K::Text, "Overtime", 1380, 292},
    {K::Text, "Taxable Gross", 1380, 646},
    {K::Field, "PRCP:TaxableWTD", 2740, 646, "n12.2"},
    {K::Field, "PRCP:CheckNumber", 4302, 823, "s15", 940},
    {K::Field, "PRCP:CheckDate", 5250, 823, "d02", 830},
    {K::Field, "PRE:SSN", 6083, 823, "p###-##-####p"},
    {K::Text, "Non-Taxable Income", 1380, 1000, "", 1350},
    {K::Field, "PRCP:NonTaxableWTD", 2740, 1000, "n12.2"},
    {K::Field, "PRCP:NetPayWTD", 6531, 1333, "n12.2"},
    {K::Field, "PRCP:TotalPayWTD", 2740, 1354, "n12.2"},
    {K::Text, "Locl.Tx", 4344, 1823, "", 780},
    {K::Field, "PRCP:DeductionName1", 5125, 1823, "s6", 850},
    {K::Field, "PRCP:DeductionName2", 6000, 1823, "s6", 950},
    {K::Text, "Other", 7000, 1823},
    {K::Field, "PRCP:FedTaxWTD", 1396, 2156, "n-10.2", 950},
    {K::Field, "PRCP:FicaWTD", 2396, 2156, "n-10.2", 850},
    {K::Field, "PRCP:StateTaxWTD", 3281, 2156, "n-10.2", 780},
    {K::Field, "PRCP:LocalTaxWTD", 4083, 2156, "n-10.2", 820},
    {K::Field, "PRCP:Deduction1WTD", 4927, 2156, "n-10.2", 850},
    {K::Field, "PRCP:Deduction2WTD", 5802, 2156, "n-10.2", 820},
    {K::Field, "PRCP:Deduction3WTD", 6646, 2156, "n-10.2"},
    {K::Text, "Local.Tx", 5792, 2500},
    {K::Text, "Total Ded", 6927, 2500},
    {K::Field, "PRCP:TotalPayYTD", 1708, 2833, "n12.2", 1050},
    {K::Field, "PRCP:FedTaxYTD", 2792, 2833, "n-10.2", 880},
    {K::Field, "PRCP:FicaYTD", 3698, 2833, "n-10.2", 860},
    {K::Field, "PRCP:StateTaxYTD", 4583, 2833, "n-10.2", 1000},
    {K::Field, "PRCP:LocalTaxYTD", 5604, 2833, "n-10.2", 1100},
    {K::Field, "PRCP:TotalDeductionsWTD", 6729, 2833, "n-11.2"},
};

// Number, date, payee and amount stand alike on the three faces.
constexpr FormatItem kFaceTop[] = {
    {K::Field, "PRCP:CheckNumber", 3823, 1031, "s15"},
    {K::Field, "PRCP:CheckDate", 6125, 1031, "d02"},
    {K::Field, "PRCP:NetPayWTD", 5698, 2073, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(1167, 1542, 1719, 1896, 2063);
constexpr auto kVoucherPayee = PayeeBlock(1229, 1542, 1719, 1896, 2063);

constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 1167, 2354, "s120", 7300},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 1167, 2354, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
    {K::Field, "CONAME", 0, 198, "s50", 3844, 0, {}, 1, ItemFont::Bold},
    {K::Field, "COLINE1", 271, 396, "s60", 3333, 0, {}, 1, ItemFont::Small},
    {K::Field, "COLINE2", 271, 531, "s60", 3333, 0, {}, 1, ItemFont::Small},
    {K::Field, "COLINE3", 271, 667, "s60", 3333, 0, {}, 1, ItemFont::Small},
    {K::Field, "COLINE4", 271, 802, "s60", 3333, 0, {}, 1, ItemFont::Small},
    {K::Field, "PRCP:CheckNumber", 3823, 1031, "s15"},
    {K::Field, "PRCP:CheckDate", 6125, 1031, "d02"},
    {K::Field, "PRCP:NetPayWTD", 5698, 2073, "n$-17.2", 1900},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1229, 2354, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 4844, 2438, "", 2500},
};

constexpr BandSpec kBands[] = {
    {"STUB", 2979, BandFont::Stub, kStub},
    {"CHECK", 3917, BandFont::Face, kCheck, kFaceTop, kPayee},
    {"VOIDCHECK", 3917, BandFont::Face, kVoidCheck, kFaceTop, kPayee},
    with_deposits({"DDEPCHECK", 3917, BandFont::Face, kVoucher, kVoucherPayee}, 4344, 2650),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6102", .font = {"Courier New", 10}, .bands = kBands};

class PrintPR6102Report final : public CheckFormatFrame {
  public:
    PrintPR6102Report() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        CheckFormatFrame::first_step();
        hide_controls("?PRE:SSN", !SsnShownOnStub());
    }
    void print_row() override {
        print(face_band());
        print("STUB");
    }
};

Value print_pr6102_entry(std::span<const Value>) {
    PrintPR6102Report report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6102, Report, "", &qal::paychecks::print_pr6102_entry);
