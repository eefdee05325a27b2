// PrintPR6199b: checks, stubs and direct-deposit vouchers on Letter sheets of stock "6199(b)"
// (and "6199M(b)" with the multi-rate stub): the face below the two stubs.
#include "core/ProcedureRegistration.h"
#include "paychecks/formats/SheetCheckFormat.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;

constexpr FormatItem kFace[] = {
    {K::Field, "PRCP:CheckNumber", 6573, 292, "s15"},
    {K::Field, "PRCP:CheckDate", 4594, 1500, "d02", 900},
    {K::Field, "PRCP:NetPayWTD", 6000, 1500, "n$-17.2", 1900},
};
constexpr auto kPayee = PayeeBlock(688, 2021, 2167, 2313, 2458);
constexpr FormatItem kCheck[] = {
    {K::Field, "PRCP:NetAmountInWords", 688, 1677, "s120", 7396, 260},
};
constexpr FormatItem kVoidCheck[] = {
    {K::Text, kVoidText, 688, 875, "", 7000, 520},
};
constexpr FormatItem kVoucher[] = {
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 688, 1677, "", 4500},
    {K::Text, "**** Non-Negotiable ****", 4750, 2333, "", 2500},
    {K::Lines, "MOD:VOUCHERBANKDISPLAY", 4240, 198, "", 2156, 0, {}, 3},
};
constexpr auto kCompany = CompanyBlock(0, 198, 271, 396, 531, 667, 802, report::Align::Center);

constexpr BandSpec kFaces[] = {
    {"CHECK", 2865, BandFont::Face, kCheck, kFace, kPayee},
    {"VOIDCHECK", 2865, BandFont::Face, kVoidCheck, kFace, kPayee},
    with_deposits({"DDEPCHECK", 2865, BandFont::Face, kVoucher, kFace, kPayee, kCompany}, 4500, 720),
};

constexpr FormatSpec kSpec{.procedure = "PrintPR6199b",
                           .page_width = 8500,
                           .page_height = 11000,
                           .body = {250, 292, 8000, 10604},
                           .font = {"Arial", 10},
                           .letter = true,
                           .bands = kFaces};

constexpr SheetPart kParts[] = {SheetPart::Stub, SheetPart::Separator, SheetPart::Stub, SheetPart::Face};
constexpr SheetStock kStock{"6199M(b)", kParts};

Value print_pr6199b_entry(std::span<const Value>) {
    return Value(PrintSheetStock(kSpec, kStock));
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPR6199b, Report, "", &qal::paychecks::print_pr6199b_entry);
