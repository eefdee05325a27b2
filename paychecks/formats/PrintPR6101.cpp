// PrintPR6101: checks, stubs and direct-deposit vouchers on stock "6101": the stub, with the
// employee's number, rates and (by right) Social Security number, above the face.
#include <string>

#include "core/ProcedureRegistration.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubRights.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kStub[] = {
    {K::Field, "PRCP:CheckNumber", 5302, 156, "s15"},
    {K::Text, "RATES", 3844, 344},
    {K::Field, "PRE:EmployeeID", 260, 698, "n_7", 333},
    {K::Field, "PRCP:RegularHoursWTD", 729, 698, "N9.2b"},
    {K::Field, "PRCP:OvertimeHoursWTD", 1438, 698, "n9.2b"},
    {K::Field, "PRCP:PremiumHoursWTD", 2125, 698, "n9.2b"},
    {K::Field, "PRE:RegularRate", 3740, 698, "n9.2b"},
    {K::Field, "PREMIUM", 6573, 865, "s10"},
    {K::Field, "PRE:OvertimeRate", 3740, 1000, "n9.2b"},
    {K::Field, "PRCP:NonTaxableWTD", 5365, 1000, "n12.2b", 1000},
    {K::Field, "PRE:PremiumRate", 6448, 1000, "n9.2b", 800},
    {K::Field, "PRCP:TotalPayWTD", 7313, 1000, "n12.2b"},
    {K::Field, "PRE:SSN", 313, 1042, "p###-##-####p"},
    {K::Field, "PRCP:DeductionName1", 4208, 1573, "s6", 625},
    {K::Field, "PRCP:DeductionName2", 4969, 1573, "s6", 625},
    {K::Field, "PRCP:DeductionName3", 5729, 1573, "s6", 625},
    {K::Field, "PRCP:DeductionName4", 6500, 1573, "s6", 625},
    {K::Field, "PRCP:FicaWTD", 313, 1698, "n-10.2b", 800},
    {K::Field, "PRCP:StateTaxWTD", 1146, 1698, "n-10.2b", 800},
    {K::Field, "PRCP:LocalTaxWTD", 1990, 1698, "n-10.2b", 800},
    {K::Field, "PRCP:Deduction1WTD", 4208, 1698, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction2WTD", 4969, 1698, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction3WTD", 5729, 1698, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction4WTD", 6500, 1698, "n-10.2b", 800},
    {K::Field, "PRCP:TotalDeductionsWTD", 7354, 1698, "n-11.2b"},
    {K::Field, "PRCP:DeductionName5", 3458, 1885, "s6", 625},
    {K::Field, "PRCP:DeductionName6", 4208, 1885, "s6", 625},
    {K::Field, "PRCP:DeductionName7", 4969, 1885, "s6", 625},
    {K::Field, "PRCP:DeductionName8", 5729, 1885, "s6", 625},
    {K::Field, "PRCP:DeductionName9", 6500, 1885, "s6", 625},
    {K::Field, "PRCP:FedTaxWTD", 313, 2000, "n-10.2b"},
    {K::Field, "PRCP:Deduction5WTD", 3458, 2021, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction6WTD", 4208, 2021, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction7WTD", 4969, 2021, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction8WTD", 5729, 2021, "n-10.2b", 750},
    {K::Field, "PRCP:Deduction9WTD", 6500, 2021, "n-10.2b", 800},
    {K::Field, "PRCP:TotalPayYTD", 375, 2667, "n12.2b", 1100},
    {K::Field, "PRCP:FicaYTD", 1531, 2667, "n-10.2b", 950},
    {K::Field, "PRCP:FedTaxYTD", 2500, 2667, "n-10.2b", 1000},
    {K::Field, "PRCP:StateTaxYTD", 3542, 2667, "n-10.2b"},
    {K::Field, "PRCP:LocalTaxYTD", 5344, 2667, "n-10.2b", 1000},
    {K::Field, "PRCP:PeriodEndDate", 6417, 2667, "d02b", 850},
    {K::Field, "PRCP:NetPayWTD", 7302, 2667, "n12.2b"},
    {K::Field, "PRCP:PaycheckMessage", 260, 2938, "s200", 7479},
};

constexpr auto kPayee = PayeeBlock(1031, 2125, 2302, 2479, 2646);

constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:CheckDate", 6625, 490, "d02", 1271},
    {K::Field, "PRCP:CheckNumber", 6750, 1156, "s15", 1271},
    {K::Field, "PRCP:NetPayWTD", 5260, 1531, "n$-17.2", 1900},
    {K::Field, "PRCP:NetAmountInWords", 1042, 1677, "s120", 7396},
};

constexpr FormatItem kVoidCheck[] = {
    {K::Field, "PRCP:CheckDate", 6896, 437, "d02"},
    {K::Field, "PRCP:CheckNumber", 6427, 906, "s15"},
    {K::Field, "PRCP:NetPayWTD", 5292, 1531, "n$-17.2", 1900},
    {K::Text, kVoidText, 1031, 1625, "", 7000, 500},
};

constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802);

constexpr FormatItem kVoucher[] = {
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
    {K::Field, "PRCP:CheckDate", 6896, 396, "d02"},
    {K::Field, "PRCP:CheckNumber", 6427, 906, "s15"},
    {K::Field, "PRCP:NetPayWTD", 5292, 1531, "n$-17.2", 1900},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1031, 1677, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5146, 2646, "", 2500},
};

constexpr BandSpec kBands[] = {
    {"STUB", 3333, BandFont::Stub, kStub},
    {"CHECK", 3333, BandFont::Face, kCheck, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kPayee},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kPayee, kCompany}, 4646, 1930),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6101", .bands = kBands};

class PrintPR6101Report final : public CheckFormatFrame {
  public:
    PrintPR6101Report() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        CheckFormatFrame::first_step();
        hide_controls("?PRE:SSN", !SsnShownOnStub());
    }
    void print_row() override {
        if (alignment_print()) {
            // The employee buffer was cleared when the run started; only the number shows.
            PRE.EmployeeID = 999;
            print("STUB");
            print("CHECK");
            return;
        }
        fetch_employee();
        set_value("PREMIUM", Value(PRE.PremiumRate != 0 ? "Premium" : ""));
        print("STUB");
        print(face_band());
    }
};

Value print_pr6101_entry(std::span<const Value>) {
    PrintPR6101Report report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6101, Report, "", &qal::paychecks::print_pr6101_entry);
