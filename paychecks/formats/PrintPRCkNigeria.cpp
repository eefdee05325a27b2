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

using K = ItemKind;
using report::Mils;

constexpr int kSlots = 12;

#define SLOT(n, y)                                                                \
    {K::Field, "PTQDESC" #n, 458, y, "s50", 1950},                                \
        {K::Field, "PTQAMOUNT" #n, 2448, y, "n-21.2b", 1300, 0, "?PTQAMOUNT" #n}, \
        {K::Field, "DEDNAME" #n, 4333, y, "s6", 560}, {                           \
        K::Field, "DEDWK" #n, 4906, y, "n-18.2b", 1100, 0, "?DEDWK" #n            \
    }
constexpr FormatItem kStub[] = {
    {K::Text, "PERIOD ENDING:", 188, 42, "", 1400},
    {K::Field, "PERIODENDDATE", 1667, 42, "d1", 1400, 0, "?PERIODENDDATE:3"},
    {K::Field, "CHECKNO", 6104, 42, "s15", 1800, 0, "?CHECKNO:7"},
    {K::Text, "Pay Type", 1031, 323, "", 1200},
    {K::Text, "Amount", 3125, 323, "", 800},
    {K::Text, "Deduction", 4323, 323, "", 1000},
    {K::Text, "Amount", 5427, 323, "", 800},
    {K::Text, "Net Pay", 6844, 323, "", 900},
    {K::Rule, "", 188, 500, "", 7700},
    {K::Rule, "", 188, 510, "", 7700},
    {K::Field, "NETWK", 6354, 583, "n-21.2", 1635, 0, "?NETWK:3"},
    SLOT(1, 521),
    SLOT(2, 677),
    SLOT(3, 833),
    SLOT(4, 990),
    SLOT(5, 1146),
    SLOT(6, 1302),
    SLOT(7, 1458),
    SLOT(8, 1615),
    SLOT(9, 1771),
    SLOT(10, 1927),
    SLOT(11, 2083),
    SLOT(12, 2240),
    {K::Text, "DATE:", 188, 2552, "", 450},
    {K::Field, "CHECKDATE", 646, 2552, "d1", 800, 0, "?CHECKDATE:3"},
    // Each value starts more than a blank past its caption's ink.
    {K::Text, "EMPLOYEE:", 1479, 2552, "", 830},
    {K::Field, "NAMENUMBERSSN", 2400, 2552, "s50", 3559, 0, "?NAMENUMBERSSN:3"},
    {K::Text, "MESSAGES:", 1479, 2771, "", 850},
    {K::Field, "VACATIONSICKMESSAGE", 2400, 2771, "s200", 2548, 0, "?VACATIONSICKMESSAGE:2"},
    {K::Field, "FRINGEMESSAGE", 4979, 2771, "s40", 3000, 0, "?FRINGEMESSAGE:4"},
};
#undef SLOT

// The payee block of a face, with the names' suffixes of that face.
#define PAYEE(no, date, net, net_picture, net_x, payee)                             \
    {K::Field, "CHECKNO", 6573, 552, "s15", 1400, 0, "?CHECKNO" no},                \
        {K::Field, "CHECKDATE", 4938, 1198, "d1", 900, 0, "?CHECKDATE" date},       \
        {K::Field, "NETWK", net_x, 1198, net_picture, 1700, 0, "?NETWK" net},       \
        {K::Field, "THEFULLNAME", 688, 1563, "s40", 4000, 0, "?THEFULLNAME" payee}, \
        {K::Field, "ADDRESS1", 688, 1708, "s40", 4000, 0, "?ADDRESS1" payee},       \
        {K::Field, "ADDRESS2", 688, 1854, "s40", 4000, 0, "?ADDRESS2" payee}, {     \
        K::Field, "ADDRESS3", 688, 2000, "s40", 4000, 0, "?ADDRESS3" payee          \
    }
constexpr FormatItem kCheck[] = {
    PAYEE(":2", "", ":2", "n-21.2", 5885, ""),
    {K::Field, "AMOUNTWORDS", 688, 917, "s120", 7300, 0, "?PRCP:NETAMOUNTINWORDS"},
};
constexpr FormatItem kVoid[] = {
    PAYEE(":5", ":5", ":5", "n$-17.2", 6167, ":3"),
    {K::Text, kVoidText, 688, 594, "", 7300, 600},
};
constexpr FormatItem kVoucher[] = {
    PAYEE(":4", ":4", ":4", "n$-17.2", 6167, ":2"),
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 688, 917, "", 5000, 220, "?VOUCHERTITLE"},
    {K::Text, "**** Non-Negotiable ****", 4823, 1677, "", 2500},
    {K::Field, "VOUCHER:CONAME", 0, 0, "s50", 3844, 230, "?CONAME"},
    {K::Field, "VOUCHER:COLINE1", 271, 198, "s60", 3500, 135, "?COLINE1"},
    {K::Field, "VOUCHER:COLINE2", 271, 333, "s60", 3500, 135, "?COLINE2"},
    {K::Field, "VOUCHER:COLINE3", 271, 469, "s60", 3500, 135, "?COLINE3"},
    {K::Field, "VOUCHER:COLINE4", 271, 604, "s60", 3500, 135, "?COLINE4"},
};
#undef PAYEE

constexpr BandSpec kBands[] = {
    {"SPACE", 160, BandFont::Face, {}},
    {"CHECK", 3333, BandFont::Face, kCheck},
    {"VOIDCHECK", 3333, BandFont::Face, kVoid},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher}, 4323, 1900),
    {"STUB", 3083, BandFont::Stub, kStub},
    {"SEPARATOR", 500, BandFont::Stub, {}},
};

constexpr FormatSpec kSpec{.procedure = "PrintPRCkNigeria",
                           .page_width = 8500,
                           .page_height = 11000,
                           .font = {"Arial", 10},
                           .stub_font = {"Arial", 10},
                           .face_font = {"Arial", 10},
                           .void_font = {"Arial", 36},
                           .bands = kBands};

class PrintPRCkNigeria final : public SelfBuiltCheckFormat {
  public:
    PrintPRCkNigeria() : SelfBuiltCheckFormat(kSpec) {}

  protected:
    void first_step() override {
        report().layout().body = {250, 344, 8000, 10500};
        if (SYS.PRPRINTCHECKNUMBER == 0)
            for (const char* name : {"?CHECKNO:2", "?CHECKNO:5"}) hide_controls(name, true);
        align_right({"?NETWK", "?PTQAMOUNT", "?DEDWK"});
        report().for_each_control([](report::Control& c) {
            if (c.name == "?VOUCHERTITLE") c.with_font({"Arial", 12});
            if (c.name == "?CONAME") c.with_font({"Arial Narrow", 12, report::kBlack, report::FONT_BOLD});
            if (c.name.starts_with("?COLINE")) c.with_font({"Arial Narrow", 8});
        });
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
            DeductionOf(c.image, "T", n, "Ded" + std::to_string(n)).DEDUCTIONWTD =
                Decimal::from_text("99.99");
    }

    void print_check(const SelfBuiltCheck& c) override {
        fill_columns(c);
        for (int n = 0; n < 5; ++n)
            set_value(n == 0 ? "VOUCHER:CONAME" : "VOUCHER:COLINE" + std::to_string(n), company_[n]);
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
        set("AMOUNTWORDS", amount_words(c.net));
        print_spacers();
        for (const std::string& band :
             {check_face(c), std::string("STUB"), std::string("SEPARATOR"), std::string("STUB")})
            print(band);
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

    void set(std::string_view name, Value v) { set_value(name, std::move(v)); }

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
        company_[0] = name;
        for (int n = 0; n < 4; ++n) company_[n + 1] = lines[n];
    }

    std::string company_[5];
};

Value PrintPRCkNigeriaEntry(std::span<const Value>) {
    PrintPRCkNigeria report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCkNigeria, Report, "", &qal::paychecks::PrintPRCkNigeriaEntry);
