// PrintPR6139b: checks, stubs and direct-deposit vouchers on Letter sheets of stock "6139(b)"
// (and "6139M(b)" with the multi-rate stub): the face between the two stubs.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/SheetCheckFormat.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kFace[] = {
    {K::Field, "PRCP:CheckNumber", 6167, 656, "s15"},
    {K::Field, "PRCP:CheckDate", 5000, 1458, "d02", 900},
    {K::Field, "PRCP:NetPayWTD", 6010, 1458, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(344, 2177, 2323, 2469, 2615);
constexpr auto kVoidPayee = PayeeBlock(344, 2177, 2354, 2531, 2698);
constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 344, 1708, "s120", 7396, 260},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 344, 1563, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 344, 1708, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 4719, 2167, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 3990, 198, "", 2156, 0, {}, 3},
};
constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802, report::Align::Center);

constexpr BandSpec kFaces[] = {
    {"CHECK", 3333, BandFont::Face, kCheck, kFace, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFace, kVoidPayee},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFace, kPayee, kCompany}, 4219, 2390),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6139b",
                           .page_width = 8500,
                           .page_height = 11000,
                           .body = {500, 344, 7700, 10500},
                           .font = {"Arial", 10},
                           .letter = true,
                           .bands = kFaces};

constexpr SheetPart kParts[] = {SheetPart::Stub, SheetPart::Face, SheetPart::Separator, SheetPart::Stub};
constexpr SheetStock kStock{"6139M(b)", kParts};

Value print_pr6139b_entry(std::span<const Value>) {
    return Value(PrintSheetStock(kSpec, kStock));
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6139b, Report, "", &qal::paychecks::print_pr6139b_entry);
