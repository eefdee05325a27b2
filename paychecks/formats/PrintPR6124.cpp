// PrintPR6124: checks, stubs and direct-deposit vouchers on stocks "6124" and "6124M": the stub
// on top (the multi-rate stub on "6124M"), the face below it. A railroad payroll labels the
// Social Security tax "RR Tax".
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubTables.h"
#include "platform/data/records/Systems.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

// The week and year grid's period line stands at 313 on the stub and 271 on the premium stub;
// the foot adds the message line (positions before the move).
constexpr report::Mils kStubUp = 313 - 427;
constexpr report::Mils kPremiumUp = 271 - 427;
constexpr FormatItem kFoot[] = {
    {K::Text, "DATE:", 0, 2771, "", 380},
    {K::Field, "PRCP:CheckDate", 380, 2771, "d02"},
    {K::Text, "MESSAGES:", 0, 3000, "", 900},
    {K::Field, "PRCP:PaycheckMessage", 900, 3000, "s200", 7300},
};

constexpr auto kRateLines = RateLines(750, 2698, "n$9.3B");
constexpr FormatItem kMultiRateMessages[] = {
    {K::Field, "PRCP:VacationSickMessage", 4583, 2844, "s200", 3400},
    {K::Field, "PRCP:FringeMessage", 4583, 2979, "s40", 3400},
    {K::Field, "UserMessage", 4583, 3115, "s40", 3400},
};

constexpr FormatItem kFace[] = {
    {K::Field, "PRCP:CheckNumber", 6427, 656, "s15"},
    {K::Field, "PRCP:CheckDate", 5156, 1448, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6375, 1448, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(750, 1875, 2052, 2229, 2396);
constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 750, 1188, "s120", 7396},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 750, 833, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 750, 1188, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5469, 2010, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 198, "", 2156, 0, {}, 3},
};
constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802);

constexpr BandSpec kBands[] = {
    {"STUB", 3333, BandFont::Stub, kWeekYearColumns, kWeekYearGrid, kFoot, {}, kStubUp},
    {"PREMIUMSTUB", 3333, BandFont::Stub, kWeekYearPremiumColumns, kWeekYearGrid, kFoot, {}, kPremiumUp},
    {"MULTIRATESTUB", 3333, BandFont::Stub, kMultiRateLeft, kRateLines, kMultiRateMessages},
    {"CHECK", 3333, BandFont::Face, kCheck, kFace, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFace, kPayee},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFace, kPayee, kCompany}, 4969, 2230),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6124", .bands = kBands};

class PrintPR6124Report final : public CheckFormatFrame {
  public:
    PrintPR6124Report() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        CheckFormatFrame::first_step();
        if (SYS.PAYROLLTYPE == 1) set_text("?FICAPROMPT", "RR Tax");
    }
    void print_row() override {
        const bool multi_rate = PaycheckModule().CheckFormat.clip() == "6124M";
        if (multi_rate) fill_period_and_other_pay(false, false);
        print(multi_rate ? "MULTIRATESTUB" : SYS.TRACKPREMIUM ? "PREMIUMSTUB" : "STUB");
        print(face_band());
    }
};

Value print_pr6124_entry(std::span<const Value>) {
    PrintPR6124Report report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6124, Report, "", &qal::paychecks::print_pr6124_entry);
