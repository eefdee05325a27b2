// PrintPR6120: checks, stubs and direct-deposit vouchers on stock "6120": a boxed stub of week
// and year figures (with a premium-hours column when the company tracks premium time) above the
// face. A run that ends cancelled asks before it makes the PDF.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubTables.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kBox[] = {{K::Box, "", 365, 219, "", 7760, 198}};
constexpr FormatItem kPremiumBox[] = {{K::Box, "", 365, 208, "", 7760, 198}};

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
    {"STUB", 3333, BandFont::Stub, kWeekYearColumns, kWeekYearGrid, kBox, kWeekYearDate},
    {"PREMIUMSTUB", 3333, BandFont::Stub, kWeekYearPremiumColumns, kWeekYearGrid, kPremiumBox, kWeekYearDate},
    {"CHECK", 3333, BandFont::Face, kCheck, kFaceCommon, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFaceCommon, kPayee},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFaceCommon, kCompany, kPayee}, 4896, 2300),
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
        if (make) (void)keeper().MakePDF(pdf_file());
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
