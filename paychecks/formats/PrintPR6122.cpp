// PrintPR6122: checks, stubs and direct-deposit vouchers on stocks "6122", "6122M", "6125" and
// "6125M": the face on top (6125 stocks have faces of their own), the stub below it; the "M"
// stocks print the multi-rate stub.
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/formats/StubTables.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/Systems.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

// The week and year grid moves up so that its period line stands on the band's top line; the
// foot adds the message line under the employee line (positions before the move).
constexpr report::Mils kGridUp = -427;
constexpr FormatItem kFoot[] = {
    {K::Text, "DATE:", 0, 2771, "", 380},
    {K::Field, "PRCP:CheckDate", 380, 2771, "d02"},
    {K::Text, "MESSAGES:", 0, 2960, "", 900},
    {K::Field, "PRCP:PaycheckMessage", 900, 2960, "s200", 7300},
};

constexpr auto kRateLines = RateLines(552, 2385, "n$9.3B");
constexpr FormatItem kMultiRateMessages[] = {
    {K::Field, "PRCP:FringeMessage", 4583, 2552, "s40", 3400},
    {K::Field, "PRCP:VacationSickMessage", 4583, 2677, "s200", 3400},
    {K::Field, "UserMessage", 4583, 2802, "s200", 3400},
};

constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:CheckNumber", 6479, 458, "s15"},
    {K::Field, "PRCP:CheckDate", 5073, 1458, "d02"},
    {K::Field, "PRCP:NetAmountInWords", 1021, 1271, "s120", 7396},
    {K::Field, "PRCP:NetPayWTD", 6479, 1458, "n$-17.2", 1900},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Field, "PRCP:CheckNumber", 6479, 458, "s15"},
    {K::Field, "PRCP:CheckDate", 5063, 875, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6469, 875, "n$-17.2", 1900},
    {K::Text, kVoidText, 1010, 1031, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Field, "PRCP:CheckNumber", 6479, 458, "s15"},
    {K::Field, "PRCP:CheckDate", 5063, 875, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6469, 875, "n$-17.2", 1900},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1010, 1031, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5594, 1781, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 115, "", 2156, 0, {}, 3},
};
constexpr auto kPayee = PayeeBlock(1010, 1781, 1958, 2135, 2302);
constexpr auto kCompany = CompanyBlock(0, 94, 271, 292, 427, 563, 698);

constexpr FormatItem kCheck6125[] = {
    {K::Field, "PRCP:CheckNumber", 6167, 563, "s15"},
    {K::Field, "PRCP:CheckDate", 5000, 1354, "d02"},
    {K::Field, "PRCP:NetAmountInWords", 750, 1063, "s120", 7396},
    {K::Field, "PRCP:NetPayWTD", 6156, 1354, "n$-17.2", 1900},
};
constexpr FormatItem kVoidCheck6125[] = {
    {K::Field, "PRCP:CheckNumber", 6167, 563, "s15"},
    {K::Field, "PRCP:CheckDate", 5000, 1354, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6156, 1354, "n$-17.2", 1900},
    {K::Text, kVoidText, 750, 708, "", 7000, 520},
};
constexpr FormatItem kVoucher6125[] = {
    {K::Field, "PRCP:CheckNumber", 6167, 563, "s15"},
    {K::Field, "PRCP:CheckDate", 5000, 1354, "d02"},
    {K::Field, "PRCP:NetPayWTD", 6156, 1354, "n$-17.2", 1900},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 750, 1063, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 5333, 1781, "", 2500},
};
constexpr auto kPayee6125 = PayeeBlock(750, 1625, 1802, 1979, 2146);
constexpr auto kCompany6125 = CompanyBlock(10, 188, 281, 385, 521, 656, 792);

constexpr BandSpec kBands[] = {
    {"STUB", 3000, BandFont::Stub, kWeekYearColumns, kWeekYearGrid, kFoot, {}, kGridUp},
    {"PREMIUMSTUB", 3000, BandFont::Stub, kWeekYearPremiumColumns, kWeekYearGrid, kFoot, {}, kGridUp},
    {"MULTIRATESTUB", 3000, BandFont::Stub, kMultiRateLeft, kRateLines, kMultiRateMessages},
    {"CHECK", 3698, BandFont::Face, kCheck, kPayee},
    {"VOIDCHECK", 3698, BandFont::Face, kVoidCheck, kPayee},
    with_deposits({"DDEPCHECK", 3698, BandFont::Face, kVoucher, kPayee, kCompany}, 5094, 2000),
    {"CHECK6125", 3698, BandFont::Face, kCheck6125, kPayee6125},
    {"VOIDCHECK6125", 3698, BandFont::Face, kVoidCheck6125, kPayee6125},
    with_deposits({"DDEPCHECK6125", 3698, BandFont::Face, kVoucher6125, kPayee6125, kCompany6125}, 4833,
                  2000),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6122", .bands = kBands};

class PrintPR6122Report final : public CheckFormatFrame {
  public:
    PrintPR6122Report() : CheckFormatFrame(kSpec) {}

  protected:
    void first_step() override {
        CheckFormatFrame::first_step();
        if (SYS.PRPRINTCHECKNUMBER == 0)
            hide_controls("?PRCP:CheckNumber", true, {"CHECK6125", "VOIDCHECK6125"});
    }
    void print_row() override {
        const std::string code = PaycheckModule().CheckFormat.clip();
        const bool stock6122 = code.substr(0, 4) == "6122";
        const bool multi_rate = code.size() > 4 && code[4] == 'M';
        if (multi_rate) fill_period_and_other_pay(false, false);
        const std::string face(face_band());
        print(stock6122 ? face : face + "6125");
        print(multi_rate ? "MULTIRATESTUB" : SYS.TRACKPREMIUM ? "PREMIUMSTUB" : "STUB");
    }
};

Value print_pr6122_entry(std::span<const Value>) {
    PrintPR6122Report report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6122, Report, "", &qal::paychecks::print_pr6122_entry);
