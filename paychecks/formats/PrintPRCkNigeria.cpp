// The "6185(NGN)" check: the face on top and the same stub twice below it, the stub listing pay by
// ledger account and the check's deductions, each column closed by a total line. The checks are
// built from the pay list and the posted paychecks (see SelfBuiltCheckFormat).
#include <span>
#include <string>

#include "core/ProcedureRegistration.h"
#include "paychecks/formats/SelfBuiltCheckFormat.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using report::Align;
using report::ControlKind;
using report::ControlRow;
using report::Mils;

constexpr Mils kLine = 170;
constexpr int kSlots = 12;
constexpr Mils kSlotY[kSlots] = {521, 677, 833, 990, 1146, 1302, 1458, 1615, 1771, 1927, 2083, 2240};

constexpr ControlRow kStub[] = {
    {ControlKind::String, "?PERIODENDINGCAPTION", {188, 42, 1400, kLine}, "PERIOD ENDING:"},
    {ControlKind::String, "?PERIODENDDATE:3", {1667, 42, 1400, kLine}, {}, "@d1"},
    {ControlKind::String, "?CHECKNO:7", {6104, 42, 1800, kLine}, {}, "@s15"},
    {ControlKind::String, "?PAYTYPECAPTION", {1031, 323, 1200, kLine}, "Pay Type"},
    {ControlKind::String, "?PAYAMOUNTCAPTION", {3125, 323, 800, kLine}, "Amount"},
    {ControlKind::String, "?DEDUCTIONCAPTION", {4323, 323, 1000, kLine}, "Deduction"},
    {ControlKind::String, "?DEDAMOUNTCAPTION", {5427, 323, 800, kLine}, "Amount"},
    {ControlKind::String, "?NETPAYCAPTION", {6844, 323, 900, kLine}, "Net Pay"},
    {ControlKind::Line, "?RULE1", {188, 500, 7700, 0}},
    {ControlKind::Line, "?RULE2", {188, 510, 7700, 0}},
    {ControlKind::String, "?NETWK:3", {6354, 583, 1635, kLine}, {}, "@n-21.2", Align::Right},
    {ControlKind::String, "?DATECAPTION", {188, 2552, 450, kLine}, "DATE:"},
    {ControlKind::String, "?CHECKDATE:3", {646, 2552, 800, kLine}, {}, "@d1"},
    {ControlKind::String, "?EMPLOYEECAPTION", {1479, 2552, 830, kLine}, "EMPLOYEE:"},
    {ControlKind::String, "?NAMENUMBERSSN:3", {2313, 2552, 3646, kLine}, {}, "@s50"},
    {ControlKind::String, "?MESSAGESCAPTION", {1479, 2771, 850, kLine}, "MESSAGES:"},
    {ControlKind::String, "?VACATIONSICKMESSAGE:2", {2333, 2771, 2615, kLine}, {}, "@s200"},
    {ControlKind::String, "?FRINGEMESSAGE:4", {4979, 2771, 3000, kLine}, {}, "@s40"},
};

// The face items every face shows, by face: the name's suffix on CHECK, VOIDCHECK, DDEPCHECK.
struct FaceItem {
    const char* name;
    Mils x, y, w;
    const char* picture;
    const char* suffix[3];
    Align align = Align::Left;
};
constexpr FaceItem kFace[] = {
    {"?CHECKNO", 6573, 552, 1400, "@s15", {":2", ":5", ":4"}},
    {"?CHECKDATE", 4938, 1198, 900, "@d1", {"", ":5", ":4"}},
    {"?THEFULLNAME", 688, 1563, 4000, "@s40", {"", ":3", ":2"}},
    {"?ADDRESS1", 688, 1708, 4000, "@s40", {"", ":3", ":2"}},
    {"?ADDRESS2", 688, 1854, 4000, "@s40", {"", ":3", ":2"}},
    {"?ADDRESS3", 688, 2000, 4000, "@s40", {"", ":3", ":2"}},
};

report::ReportLayout nigeria_layout() {
    report::ReportLayout l;
    l.title = "PrintPRCkNigeria";
    l.paper = report::kPaperLetter;
    l.body = {250, 344, 8000, 10500};
    l.font = {"Arial", 10};
    l.detail("?SPACE", 160).string("?BLANKLINE", {0, 0, 100, 150}, " ");
    const char* faces[] = {"?CHECK", "?VOIDCHECK", "?DDEPCHECK"};
    for (int f = 0; f < 3; ++f) {
        report::Band& b = l.detail(faces[f], 3333);
        for (const FaceItem& i : kFace)
            b.field(std::string(i.name) + i.suffix[f], {i.x, i.y, i.w, kLine}, i.picture);
    }
    l.band("?CHECK")->field("?NETWK:2", {5885, 1198, 1900, kLine}, "@n-21.2").aligned(Align::Right);
    l.band("?CHECK")->field("?PRCP:NETAMOUNTINWORDS", {688, 917, 7396, kLine}, "@s120");
    report::Band& void_face = *l.band("?VOIDCHECK");
    void_face.field("?NETWK:5", {6167, 1198, 1700, kLine}, "@n$-17.2").aligned(Align::Right);
    void_face.string("?VOIDTEXT", {688, 594, 7300, 560}, "VOID**VOID**VOID**VOID**").with_font({"Arial", 36});
    report::Band& voucher = *l.band("?DDEPCHECK");
    voucher.field("?NETWK:4", {6167, 1198, 1700, kLine}, "@n$-17.2").aligned(Align::Right);
    voucher.string("?VOUCHERTITLE", {688, 917, 5000, 200}, "Non-Negotiable Direct Deposit Voucher For:")
        .with_font({"Arial", 12});
    voucher.string("?NONNEGOTIABLE", {4823, 1677, 2500, kLine}, "**** Non-Negotiable ****");
    voucher.field("?CONAME", {0, 0, 3844, 200}, "@s50").with_font({"Arial Narrow", 12, report::kBlack, report::FONT_BOLD});
    const Mils line_y[] = {198, 333, 469, 604};
    for (int n = 0; n < 4; ++n)
        voucher.field("?COLINE" + std::to_string(n + 1), {271, line_y[n], 3500, 130}, "@s60")
            .with_font({"Arial Narrow", 8});

    report::Band& stub = l.detail("?STUB", 3083);
    stub.add(kStub);
    for (int n = 1; n <= kSlots; ++n) {
        const Mils y = kSlotY[n - 1];
        const std::string k = std::to_string(n);
        stub.field("?PTQDESC" + k, {458, y, 1950, kLine}, "@s50");
        stub.field("?PTQAMOUNT" + k, {2448, y, 1300, kLine}, "@n-21.2b").aligned(Align::Right);
        stub.field("?DEDNAME" + k, {4333, y, 560, kLine}, "@s6");
        stub.field("?DEDWK" + k, {4906, y, 1100, kLine}, "@n-18.2b").aligned(Align::Right);
    }
    l.detail("?SEPARATOR", 500);
    l.detail("?PAGEBREAK", 0).page_after = true;
    return l;
}

class PrintPRCkNigeria final : public SelfBuiltCheckFormat {
  public:
    PrintPRCkNigeria() : SelfBuiltCheckFormat("PrintPRCkNigeria") {}

  protected:
    report::ReportLayout layout() override { return nigeria_layout(); }

    void prepare(report::Report& r) override {
        if (SYS.PRPRINTCHECKNUMBER == 0)
            for (const char* name : {"?CHECKNO:2", "?CHECKNO:5"})
                if (auto* c = r.control(name)) c->hide = true;
        company_block();
    }

    std::string number_text(const Decimal& number) const override {
        if (PaycheckModule().CheckPrintMode.clip() == "Vouchers")
            return PaycheckModule().VoucherPrefix.clip() + plain_digits(number);
        return five_digits(number);
    }

    void fill_sample(SelfBuiltCheck& c) override {
        c.full_name = "Employee Name";
        c.address1 = "Employee Address 1";
        c.address2 = "Employee Address 2";
        c.address3 = "City, ST  99999-9999";
        c.name_line = "(999) Employee Name  000-00-0000";
        c.number_text = "00000";
        c.net = Decimal::from_text("99999.99");
        c.period_end = PaycheckModule().PAYPERIODEND;
        for (int n = 1; n <= kSlots; ++n)
            DeductionOf(c.image, "T", n, "Ded" + std::to_string(n)).DEDUCTIONWTD = Decimal::from_text("99.99");
    }

    bool print_check(report::Report& r, const SelfBuiltCheck& c) override {
        fill_columns(c);
        set("CHECKNO", c.number_text);
        set("CHECKDATE", static_cast<int>(PaycheckModule().CHECKDATE));
        set("PERIODENDDATE", static_cast<int>(c.period_end));
        set("NETWK", c.net);
        set("NAMENUMBERSSN", c.name_line);
        set("THEFULLNAME", c.full_name);
        set("ADDRESS1", c.address1);
        set("ADDRESS2", c.address2);
        set("ADDRESS3", c.address3);
        set("VACATIONSICKMESSAGE", run_mode() ? c.time_off_message : std::string());
        set("FRINGEMESSAGE", run_mode() ? c.fringe_message : std::string());
        set("PRCP:NETAMOUNTINWORDS", amount_words(c.net));
        if (!print_spacers(r)) return false;
        for (const std::string& band : {face_band(c), std::string("?STUB"), std::string("?SEPARATOR"),
                                        std::string("?STUB"), std::string("?PAGEBREAK")})
            if (!r.print(band)) return false;
        return true;
    }

  private:
    // The deduction column (non-zero lines, at most twelve, "Total:" after one to ten) and the
    // pay column (every line, at most twelve, "Total:" after one to eleven).
    void fill_columns(const SelfBuiltCheck& c) {
        for (int n = 1; n <= kSlots; ++n) {
            const std::string k = std::to_string(n);
            set("DEDNAME" + k, "");
            set("DEDWK" + k, Decimal());
            set("PTQDESC" + k, "");
            set("PTQAMOUNT" + k, Decimal());
        }
        int shown = 0;
        Decimal total;
        for (const DeductionEntry& d : ordered_deductions(c)) {
            if (d.DEDUCTIONWTD.is_zero()) continue;
            total += d.DEDUCTIONWTD;
            if (shown == kSlots) continue;
            ++shown;
            set("DEDNAME" + std::to_string(shown), d.DEDUCTIONNAME.clip());
            set("DEDWK" + std::to_string(shown), d.DEDUCTIONWTD);
        }
        if (shown >= 1 && shown <= 10) {
            set("DEDNAME" + std::to_string(shown + 1), "Total:");
            set("DEDWK" + std::to_string(shown + 1), total);
        }
        Decimal pay;
        int lines = 0;
        for (const PayTypeLine& p : c.pay_lines) {
            pay += p.amount;
            if (lines == kSlots) continue;
            ++lines;
            set("PTQDESC" + std::to_string(lines), p.description);
            set("PTQAMOUNT" + std::to_string(lines), p.amount);
        }
        if (lines >= 1 && lines <= 11) {
            set("PTQDESC" + std::to_string(lines + 1), "Total:");
            set("PTQAMOUNT" + std::to_string(lines + 1), pay);
        }
    }

    // The company block of vouchers on blank paper, in upper case.
    void company_block() {
        std::string lines[4];
        std::string name;
        auto& m = PaycheckModule();
        if (m.CheckPrintMode.clip() == "Vouchers" && m.VOUCHERCOMPANYADDRESS == 1) {
            name = upper(SYS.COMPANYNAME.clip());
            int n = 0;
            lines[n++] = upper(SYS.ADDRESS1.clip());
            if (!SYS.ADDRESS2.empty()) lines[n++] = upper(SYS.ADDRESS2.clip());
            lines[n++] = upper(SYS.CITY.clip() + ", " + SYS.STATE.clip() + "  " + SYS.ZIP.clip());
            lines[n++] = "PHONE  " + SYS.PHONE.clip();
        }
        set("CONAME", name);
        for (int n = 0; n < 4; ++n) set("COLINE" + std::to_string(n + 1), lines[n]);
    }
};

Value PrintPRCkNigeriaEntry(std::span<const Value>) {
    PrintPRCkNigeria().run();
    return {};
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCkNigeria, Report, "", &qal::paychecks::PrintPRCkNigeriaEntry);
