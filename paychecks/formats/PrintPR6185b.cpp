// PrintPR6185b: checks, stubs and direct-deposit vouchers on Letter sheets of stock "6185(b)"
// (and "6185M(b)" with the multi-rate stub): the face above the two stubs.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/SheetCheckFormat.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kFace[] = {
    {K::Field, "PRCP:CheckNumber", 6573, 552, "s15"},
    {K::Field, "PRCP:CheckDate", 4938, 1198, "d02", 900},
    {K::Field, "PRCP:NetPayWTD", 6167, 1198, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(688, 1563, 1708, 1854, 2000);
constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 688, 917, "s120", 7396, 260},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 688, 594, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 688, 917, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 4823, 1677, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 0, "", 2156, 0, {}, 3},
};
constexpr auto kCompany = CompanyBlock(0, 0, 271, 198, 333, 469, 604, report::Align::Center);

constexpr BandSpec kFaces[] = {
    {"CHECK", 3333, BandFont::Face, kCheck, kFace, kPayee},
    {"VOIDCHECK", 3333, BandFont::Face, kVoidCheck, kFace, kPayee},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher, kFace, kPayee, kCompany}, 4323, 1900),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6185b",
                           .page_width = 8500,
                           .page_height = 11000,
                           .body = {250, 344, 8000, 10500},
                           .font = {"Arial", 10},
                           .letter = true,
                           .bands = kFaces};

constexpr SheetPart kParts[] = {SheetPart::Face, SheetPart::Stub, SheetPart::Separator, SheetPart::Stub};
constexpr SheetStock kStock{"6185M(b)", kParts};

Value print_pr6185b_entry(std::span<const Value>) {
    return Value(PrintSheetStock(kSpec, kStock));
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6185b, Report, "", &qal::paychecks::print_pr6185b_entry);
