// PrintPR6104M: checks on stock "6104M": a multi-rate stub whose headings are printed on the
// stock, with the Social Security number by right and the company line when the run asks for
// it, above the face.
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubRights.h"
#include "platform/data/records/Systems.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kStub[] = {
    {K::Field, "PRCP:FullName", 260, 52, "s50", 3300},
    {K::Field, "PRE:SSN", 3594, 52, "p###-##-####p"},
    {K::Field, "PRCP:PeriodEndDate", 5479, 52, "d02"},
    {K::Field, "PRCP:CheckNumber", 6635, 52, "s15"},
    // The company line: above the stub's top edge it would be off the paper or over the top
    // line, so it stands under the totals.
    hidden({K::Field, "CONAMEANDADDRESS", 104, 3100, "s200", 6521, 0, {}, 1, ItemFont::Face12}),
    hidden({K::Field, "CONAME", 104, 3100, "s50", 3844, 0, {}, 1, ItemFont::Bold}),
    {K::Field, "PRCP:RateDefinition1", 260, 563, "s54", 3219},
    {K::Field, "PRCP:Rate1", 1073, 563, "n$9.3B", 500},
    {K::Field, "PRCP:Hours1", 1594, 563, "n-9.2B", 900},
    {K::Field, "PRCP:Pay1", 2521, 563, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition2", 260, 750, "s54", 3219},
    {K::Field, "PRCP:Rate2", 1073, 750, "n$9.3B", 500},
    {K::Field, "PRCP:Hours2", 1594, 750, "n-9.2B", 900},
    {K::Field, "PRCP:Pay2", 2521, 750, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition3", 260, 938, "s54", 3219},
    {K::Field, "PRCP:Rate3", 1073, 938, "n$9.3B", 500},
    {K::Field, "PRCP:Hours3", 1594, 938, "n-9.2B", 900},
    {K::Field, "PRCP:Pay3", 2521, 938, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition4", 260, 1125, "s54", 3219},
    {K::Field, "PRCP:Rate4", 1073, 1125, "n$9.3B", 500},
    {K::Field, "PRCP:Hours4", 1594, 1125, "n-9.2B", 900},
    {K::Field, "PRCP:Pay4", 2521, 1125, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition5", 260, 1323, "s54", 3219},
    {K::Field, "PRCP:Rate5", 1073, 1323, "n$9.3B", 500},
    {K::Field, "PRCP:Hours5", 1594, 1323, "n-9.2B", 900},
    {K::Field, "PRCP:Pay5", 2521, 1323, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition6", 260, 1500, "s54", 3219},
    {K::Field, "PRCP:Rate6", 1073, 1500, "n$9.3B", 500},
    {K::Field, "PRCP:Hours6", 1594, 1500, "n-9.2B", 900},
    {K::Field, "PRCP:Pay6", 2521, 1500, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition7", 260, 1688, "s54", 3219},
    {K::Field, "PRCP:Rate7", 1073, 1688, "n$9.3B", 500},
    {K::Field, "PRCP:Hours7", 1594, 1688, "n-9.2B", 900},
    {K::Field, "PRCP:Pay7", 2521, 1688, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition8", 260, 1875, "s54", 3219},
    {K::Field, "PRCP:Rate8", 1073, 1875, "n$9.3B", 500},
    {K::Field, "PRCP:Hours8", 1594, 1875, "n-9.2B", 900},
    {K::Field, "PRCP:Pay8", 2521, 1875, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition9", 260, 2063, "s54", 3219},
    {K::Field, "PRCP:Rate9", 1073, 2063, "n$9.3B", 500},
    {K::Field, "PRCP:Hours9", 1594, 2063, "n-9.2B", 900},
    {K::Field, "PRCP:Pay9", 2521, 2063, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition10", 260, 2250, "s54", 3219},
    {K::Field, "PRCP:Rate10", 1073, 2250, "n$9.3B", 500},
    {K::Field, "PRCP:Hours10", 1594, 2250, "n-9.2B", 900},
    {K::Field, "PRCP:Pay10", 2521, 2250, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition11", 260, 2438, "s54", 3219},
    {K::Field, "PRCP:Rate11", 1073, 2438, "n$9.3B", 500},
    {K::Field, "PRCP:Hours11", 1594, 2438, "n-9.2B", 900},
    {K::Field, "PRCP:Pay11", 2521, 2438, "n-12.2B", 1100},
    {K::Field, "PRCP:RateDefinition12", 260, 2635, "s54", 3219},
    {K::Field, "PRCP:Rate12", 1073, 2635, "n$9.3B", 500},
    {K::Field, "PRCP:Hours12", 1594, 2635, "n-9.2B", 900},
    {K::Field, "PRCP:Pay12", 2521, 2635, "n-12.2B", 1100},
    {K::Text, "FEDERAL", 5417, 563, "", 900},
    {K::Text, "STATE", 5573, 750, "", 800},
    {K::Text, "LOCAL", 5573, 938, "", 800},
    {K::Text, "FICA", 5677, 1125, "", 700},
    {K::Field, "PRCP:FedTaxWTD", 6427, 563, "n-10.2", 1100},
    {K::Field, "PRCP:FedTaxYTD", 7615, 563, "n-10.2", 880},
    {K::Field, "PRCP:StateTaxWTD", 6427, 750, "n-10.2", 1100},
    {K::Field, "PRCP:StateTaxYTD", 7615, 750, "n-10.2", 880},
    {K::Field, "PRCP:LocalTaxWTD", 6427, 938, "n-10.2", 1100},
    {K::Field, "PRCP:LocalTaxYTD", 7615, 938, "n-10.2", 880},
    {K::Field, "PRCP:FicaWTD", 6427, 1125, "n-10.2", 1100},
    {K::Field, "PRCP:FicaYTD", 7615, 1125, "n-10.2", 880},
    {K::Field, "PRCP:DeductionName1", 5510, 1313, "s6", 850},
    {K::Field, "PRCP:Deduction1WTD", 6427, 1313, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction1YTD", 7615, 1313, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName2", 5510, 1500, "s6", 850},
    {K::Field, "PRCP:Deduction2WTD", 6427, 1500, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction2YTD", 7615, 1500, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName3", 5510, 1688, "s6", 850},
    {K::Field, "PRCP:Deduction3WTD", 6427, 1688, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction3YTD", 7615, 1688, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName4", 5510, 1875, "s6", 850},
    {K::Field, "PRCP:Deduction4WTD", 6427, 1875, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction4YTD", 7615, 1875, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName5", 5510, 2063, "s6", 850},
    {K::Field, "PRCP:Deduction5WTD", 6427, 2063, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction5YTD", 7615, 2063, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName6", 5510, 2250, "s6", 850},
    {K::Field, "PRCP:Deduction6WTD", 6427, 2250, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction6YTD", 7615, 2250, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName7", 5510, 2438, "s6", 850},
    {K::Field, "PRCP:Deduction7WTD", 6427, 2438, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction7YTD", 7615, 2438, "n-10.2B", 880},
    {K::Field, "PRCP:DeductionName8", 5510, 2635, "s6", 850},
    {K::Field, "PRCP:Deduction8WTD", 6427, 2635, "n-10.2B", 1100},
    {K::Field, "PRCP:Deduction8YTD", 7615, 2635, "n-10.2B", 880},
    {K::Field, "PRCP:TotalPayWTD", 1500, 2885, "n12.2", 1200},
    {K::Field, "PRCP:TotalDeductionsWTD", 2740, 2885, "n-11.2", 1150},
    {K::Field, "PRCP:NetPayWTD", 3917, 2885, "n12.2", 1150},
    {K::Field, "PRCP:TotalPayYTD", 5104, 2885, "n12.2", 1250},
    {K::Field, "PRCP:TotalDeductionsYTD", 6365, 2885, "n-11.2", 1100},
    {K::Field, "PRCP:NetPayYTD", 7500, 2885, "n12.2"},
};

constexpr FormatItem kFace[] = {
    {K::Field, "PRCP:CheckNumber", 6427, 333, "s15"},
    {K::Field, "PRCP:NetPayWTD", 6625, 854, "n$-17.2", 1875},
};
constexpr auto kPayee = PayeeBlock(1365, 1865, 2042, 2219, 2385);
constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:CheckDate", 5719, 854, "d02", 900},
    {K::Field, "PRCP:NetAmountInWords", 1375, 1271, "s120", 7125},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Field, "PRCP:CheckDate", 5708, 854, "d02", 900},
    {K::Text, kVoidText, 1365, 1177, "", 7000, 520},
    {K::Field, "PRCP:FullName", 1365, 1865, "s30", 3750},
    {K::Field, "PRCP:Address1", 1354, 2042, "s40", 3750},
    {K::Field, "PRCP:Address2", 1365, 2219, "s40", 3750},
    {K::Field, "PRCP:Address3", 1365, 2385, "s40", 3802},
};
constexpr FormatItem kVoucher[] = {
    {K::Field, "PRCP:CheckDate", 5708, 854, "d02", 900},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1365, 1177, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5479, 2417, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
};
constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802);

constexpr BandSpec kBands[] = {
    {"STUB", 3333, BandFont::Stub, kStub},
    {"CHECK", 3333, BandFont::Face, kCheck, kFace, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFace},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFace, kPayee, kCompany}, 4979, 2640),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6104M", .bands = kBands};

class PrintPR6104MReport final : public CheckFormatFrame {
  public:
    PrintPR6104MReport() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        CheckFormatFrame::first_step();
        hide_controls("?PRE:SSN", !SsnShownOnStub());
        const auto& m = PaycheckModule();
        if (m.CompanyLineStyle != 0) hide_controls("?CONAMEANDADDRESS", false);
        if (m.CompanyLineStyle == 3) align_controls("?CONAMEANDADDRESS", report::Align::Right);
        if (m.CheckPrintMode.clip() == "Vouchers" && m.VOUCHERPAPER.clip() == "Blank" &&
            m.CompanyLineStyle == 0)
            hide_controls("?CONAME", false, {"STUB"});
    }
    void print_row() override {
        // The stub shows this row's employee's number, also in an alignment print.
        fetch_employee();
        print("STUB");
        print(face_band());
    }
};

Value print_pr6104m_entry(std::span<const Value>) {
    PrintPR6104MReport report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6104M, Report, "", &qal::paychecks::print_pr6104m_entry);
