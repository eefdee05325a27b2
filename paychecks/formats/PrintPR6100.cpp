// PrintPR6100: checks, stubs and direct-deposit vouchers on stock "6100" (stub above, check
// below, 8.5 by 7 inches) and its multi-rate variant "6100M".
#include "paychecks/formats/PrintPR6100.h"

#include <string>

#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

// The deduction and tax grid, the year-to-date taxes and the totals both stubs share.
constexpr FormatItem kStubGrid[] = {
    {K::Field, "PRCP:CheckNumber", 6833, 0, "s15"},
    {K::Text, "Ded. 1-3", 3563, 1510},
    {K::Text, "Ded. 4-6", 4583, 1510},
    {K::Text, "Ded. 7-9", 5583, 1510},
    {K::Text, "Ded. 10-12", 6458, 1510},
    {K::Field, "PRCP:FicaWTD", 365, 1698, "n-10.2"},
    {K::Field, "PRCP:FedTaxWTD", 1344, 1698, "n-10.2"},
    {K::Field, "PRCP:StateTaxWTD", 2333, 1698, "n-10.2"},
    {K::Field, "PRCP:Deduction1WTD", 3313, 1698, "n-10.2"},
    {K::Field, "PRCP:Deduction2WTD", 3313, 1885, "n-10.2"},
    {K::Field, "PRCP:Deduction3WTD", 3313, 2073, "n-10.2"},
    {K::Field, "PRCP:Deduction4WTD", 4333, 1719, "n-10.2"},
    {K::Field, "PRCP:Deduction5WTD", 4333, 1885, "n-10.2"},
    {K::Field, "PRCP:Deduction6WTD", 4333, 2073, "n-10.2"},
    {K::Field, "PRCP:Deduction7WTD", 5333, 1698, "n-10.2"},
    {K::Field, "PRCP:Deduction8WTD", 5333, 1885, "n-10.2"},
    {K::Field, "PRCP:Deduction9WTD", 5333, 2073, "n-10.2"},
    {K::Field, "PRCP:Deduction10WTD", 6375, 1698, "n-10.2"},
    {K::Field, "PRCP:Deduction11WTD", 6375, 1885, "n-10.2"},
    {K::Field, "PRCP:Deduction12WTD", 6375, 2073, "n-10.2"},
    {K::Text, "Year-to-Date", 1344, 2073},
    {K::Rule, "", 365, 2135, "", 2698},
    {K::Rule, "", 365, 2156, "", 2698},
    {K::Field, "PRCP:FicaYTD", 365, 2260, "n-10.2"},
    {K::Field, "PRCP:FedTaxYTD", 1344, 2260, "n-10.2"},
    {K::Field, "PRCP:StateTaxYTD", 2333, 2260, "n-10.2"},
    {K::Field, "PRCP:TotalDeductionsWTD", 7167, 2260, "n-11.2"},
    {K::Text, "Local W/H:", 3542, 2844},
    {K::Field, "PRCP:LocalTaxWTD", 4333, 2844, "n-10.2"},
    {K::Field, "PRCP:NetPayWTD", 7083, 2844, "n12.2"},
    {K::Field, "PRCP:PaycheckMessage", 3542, 3031, "s200", 4573, 188},
};

constexpr FormatItem kStubTop[] = {
    {K::Field, "PRCP:RegularHoursWTD", 52, 531, "N9.2b"},
    {K::Field, "LOC:REGRATE", 1427, 531, "n9.2b"},
    {K::Field, "REGEARNINGS", 2063, 531, "n12.2b"},
    {K::Field, "PRCP:NonTaxableWTD", 5333, 531, "n-10.2"},
    {K::Field, "PRCP:TaxableWTD", 6375, 531, "n-10.2"},
    {K::Field, "PRCP:PeriodEndDate", 7250, 531, "d02"},
    {K::Field, "PRCP:OvertimeHoursWTD", 740, 708, "n9.2b"},
    {K::Field, "LOC:OVTRATE", 1427, 708, "n9.2b"},
    {K::Field, "OVTEARNINGS", 3042, 708, "n12.2b"},
    {K::Text, "YTD:", 4938, 708},
    {K::Field, "PRCP:NonTaxableYTD", 5333, 708, "n-10.2"},
    {K::Field, "PRCP:TaxableYTD", 6375, 708, "n-10.2"},
    {K::Field, "PRCP:TotalPayWTD", 7083, 1042, "n12.2"},
    {K::Field, "PRCP:EmpNameNumberSSN", 573, 2844, "s60", 2604},
};

// Five pay lines (hours, rate and the regular or overtime earnings of each), then the totals.
#define PAY_LINE(n, y, ovt_x, rate_x)                                                                       \
    {K::Field, "REGHOURS" #n, 52, y, "n-9.2B"}, {K::Field, "OVTHOURS" #n, ovt_x, y, "n-9.2B"},              \
        {K::Field, "RATE" #n, rate_x, y, "n9.2B"}, {K::Field, "REGEARNINGS" #n, 2063, y, "n-13.2B", 900}, { \
        K::Field, "OVTEARNINGS" #n, 2990, y, "n-13.2B", 1000                                                \
    }
constexpr FormatItem kMultiRateTop[] = {
    PAY_LINE(1, 531, 760, 1438),
    PAY_LINE(2, 688, 740, 1427),
    PAY_LINE(3, 854, 740, 1427),
    PAY_LINE(4, 1021, 740, 1427),
    PAY_LINE(5, 1188, 740, 1427),
    {K::Text, "Taxable:", 4177, 531},
    {K::Field, "PRCP:TaxableWTD", 5333, 531, "n-10.2"},
    {K::Text, "Non-Taxable:", 4167, 708},
    {K::Field, "PRCP:NonTaxableWTD", 5333, 708, "n-10.2"},
    {K::Field, "PRCP:PeriodEndDate", 7167, 531, "d02"},
    {K::Text, "W-T-D:", 6354, 1042},
    {K::Field, "PRCP:TotalPayWTD", 7083, 1042, "n12.2"},
    {K::Text, "Y-T-D:", 6354, 1177},
    {K::Field, "PRCP:TotalPayYTD", 7083, 1177, "n12.2"},
    {K::Field, "PRCP:EmpNameNumberSSN", 573, 2844, "s60", 2906},
};
#undef PAY_LINE

// The payee block every face prints at the same place.
constexpr FormatItem kPayee[] = {
    {K::Field, "PRCP:CheckDate", 4365, 1469, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6552, 1469, "n$-17.2", 1900},
    {K::Field, "PRCP:FullName", 1281, 1854, "s40", 3750, 260},
    {K::Field, "PRCP:Address1", 1281, 2031, "s40", 3750},
    {K::Field, "PRCP:Address2", 1281, 2208, "s40", 3750},
    {K::Field, "PRCP:Address3", 1281, 2375, "s40", 3802},
};

constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:CheckNumber", 6458, 635, "s15"},
    {K::Field, "PRCP:NetAmountInWords", 1292, 1063, "s120", 7150},
};

constexpr FormatItem kVoidCheck[] = {
    {K::Field, "PRCP:CheckNumber", 6458, 635, "s15"},
    {K::Text, kVoidText, 1281, 823, "", 7000, 520},
};

constexpr FormatItem kVoucher[] = {
    {K::Field, "CONAME", 0, 115, "s50", 3844, 240},
    {K::Field, "COLINE1", 271, 313, "s60", 3333, 167},
    {K::Field, "COLINE2", 271, 448, "s60", 3333, 167},
    {K::Field, "COLINE3", 271, 583, "s60", 3333, 167},
    {K::Field, "COLINE4", 271, 719, "s60", 3333, 167},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
    {K::Field, "PRCP:CheckNumber", 6458, 635, "s15"},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1281, 1063, "", 4000},
    {K::Text, "**** Non-Negotiable ****", 5333, 1875, "", 2500},
};

constexpr BandSpec kBands[] = {
    {"STUB", 3500, BandFont::Stub, kStubTop, kStubGrid},
    {"MULTIRATESTUB", 3500, BandFont::Stub, kMultiRateTop, kStubGrid},
    {"CHECK", 3000, BandFont::Face, kCheck, kPayee},
    {"VOIDCHECK", 3000, BandFont::Face, kVoidCheck, kPayee},
    with_deposits({"DDEPCHECK", 3000, BandFont::Face, kVoucher, kPayee}, 4833, 2100),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6100", .bands = kBands};

class PrintPR6100Report final : public CheckFormatFrame {
  public:
    PrintPR6100Report() : CheckFormatFrame(kSpec) {}

  protected:
    void print_row() override {
        const EarningsSplit s = SplitEarnings();
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            set_value("REGEARNINGS" + n, s.regular[i]);
            set_value("OVTEARNINGS" + n, s.overtime[i]);
        }
        set_value("REGEARNINGS", s.regular_total);
        set_value("OVTEARNINGS", s.overtime_total);
        set_value("LOC:REGRATE", s.regular_rate);
        set_value("LOC:OVTRATE", s.overtime_rate);
        const bool multi_rate = PaycheckModule().CheckFormat.clip() == "6100M";
        if (multi_rate) fill_pay_line_values(5);
        print(multi_rate ? "MULTIRATESTUB" : "STUB");
        print(face_band());
    }
};

}  // namespace

int PrintPR6100() {
    PrintPR6100Report report;
    return report.run();
}

namespace {
Value print_pr6100_entry(std::span<const Value>) {
    return Value(PrintPR6100());
}
}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6100, Report, "", &qal::paychecks::print_pr6100_entry);
