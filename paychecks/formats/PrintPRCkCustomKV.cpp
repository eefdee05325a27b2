// The second custom check: on stock that carries its own captions, a stub of values (hours, rates,
// earnings, taxes, four deductions, net) above the check face, on a sheet 8.5 inches square. The
// checks are built from the pay list and the posted paychecks (see SelfBuiltCheckFormat).
#include <span>
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "paychecks/formats/SelfBuiltCheckFormat.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using K = ItemKind;
using report::Mils;

constexpr int kShownDeductions = 4;

constexpr FormatItem kStub[] = {
    {K::Field, "PERIODENDDATE", 302, 3250, "d1b", 600},
    {K::Field, "REGHOURSWK", 917, 3250, "n9.2b", 650},
    {K::Field, "REGURATE", 1615, 3250, "n9.2b", 450},
    {K::Field, "OVTHOURSWK", 2104, 3250, "n9.2b", 650},
    {K::Field, "OVTMRATE", 2792, 3250, "n9.2b", 450},
    {K::Field, "PREMHOURSWK", 3292, 3250, "n9.2b", 850},
    {K::Field, "PREMRATE", 4198, 3250, "n6.2b", 650},
    {K::Field, "REGEARN", 4885, 3250, "n12.2b", 700},
    {K::Field, "OVTEARN", 5625, 3250, "n12.2b", 700},
    {K::Field, "OTHEREARN", 6385, 3250, "n12.2b", 850},
    {K::Field, "TOTALWK", 7313, 3250, "n12.2b", 900},
    {K::Field, "FICAWK", 63, 3958, "n-10.2b", 850},
    {K::Field, "FEDWK", 1000, 3958, "n-10.2b", 650},
    {K::Field, "STATEWK", 1688, 3958, "n-10.2b", 550},
    {K::Field, "TOTDEDWK", 4865, 3958, "n-11.2b", 800},
    {K::Field, "NETWK", 7313, 3958, "n12.2b", 900},
    {K::Field, "TOTALYD", 510, 4635, "n12.2b", 900},
    {K::Field, "FICAYD", 1948, 4635, "n-10.2b", 900},
    {K::Field, "FEDYD", 3260, 4635, "n-10.2b", 900},
    {K::Field, "STATEYD", 4521, 4635, "n-10.2b", 900},
    with_font({K::Field, "DEDNAME1", 2396, 3865, "s6", 560}, ItemFont::Small),
    with_font({K::Field, "DEDNAME2", 3021, 3865, "s6", 560}, ItemFont::Small),
    with_font({K::Field, "DEDNAME3", 3646, 3865, "s6", 560}, ItemFont::Small),
    with_font({K::Field, "DEDNAME4", 4229, 3865, "s6", 560}, ItemFont::Small),
    {K::Field, "DEDWK1", 2250, 3958, "n-10.2b", 600},
    {K::Field, "DEDWK2", 2875, 3958, "n-10.2b", 600},
    {K::Field, "DEDWK3", 3500, 3958, "n-10.2b", 600},
    {K::Field, "DEDWK4", 4083, 3958, "n-10.2b", 600},
};

#define PAYEE(no, net)                                                                                       \
    {K::Field, "CHECKNO", 6271, 719, "s15", 1400, 0, "?CHECKNO" no},                                         \
        {K::Field, "NETWK", 6188, 1938, "n$-17.2", 1700, 0, "?NETWK" net},                                   \
        {K::Field, "THEFULLNAME", 1250, 2125, "s30", 4000}, {K::Field, "ADDRESS1", 1250, 2302, "s40", 4000}, \
        {K::Field, "ADDRESS2", 1250, 2479, "s40", 4000}, {                                                   \
        K::Field, "ADDRESS3", 1250, 2646, "s40", 4000                                                        \
    }
constexpr FormatItem kCheck[] = {
    PAYEE(":2", ":2"),
    {K::Field, "CHECKDATE", 4813, 1938, "d1", 900},
    {K::Field, "AMOUNTWORDS", 1042, 1510, "s120", 7396, 0, "?PRCP:NETAMOUNTINWORDS"},
};
constexpr FormatItem kVoid[] = {
    PAYEE(":7", ":7"),
    {K::Field, "CHECKDATE", 5438, 1938, "d1", 900, 0, "?CHECKDATE:5"},
    {K::Text, "VOID**VOID**VOID**VOID**", 1031, 1448, "", 7000, 200, "?VOIDTEXT"},
};
constexpr FormatItem kVoucher[] = {
    PAYEE(":3", ":3"),
    {K::Field, "CHECKDATE", 5438, 1938, "d1", 900, 0, "?CHECKDATE:2"},
    {K::Text, "Non-Negotiable Direct Deposit Voucher For:", 1042, 1510, "", 5000},
    {K::Text, "**** Non-Negotiable ****", 5146, 2646, "", 2500},
};
#undef PAYEE

constexpr BandSpec kBands[] = {
    {"STUB", 4833, BandFont::Stub, kStub},
    {"CHECK", 3333, BandFont::Face, kCheck},
    {"VOIDCHECK", 3333, BandFont::Face, kVoid},
    with_deposits({"DDEPCHECK", 3333, BandFont::Face, kVoucher}, 4646, 1930),
};

constexpr FormatSpec kSpec{.procedure = "PrintPRCkCustomKV",
                           .page_width = 8500,
                           .page_height = 8500,
                           .font = {"Courier New", 10},
                           .stub_font = {"Arial Narrow", 10},
                           .face_font = {"Arial Narrow", 10},
                           .void_font = {"Arial Narrow", 10},
                           .bands = kBands};

Decimal rate(const Decimal& earnings, const Decimal& hours) {
    return hours.is_zero() ? Decimal() : (earnings / hours).rounded(2);
}

class PrintPRCkCustomKV final : public SelfBuiltCheckFormat {
  public:
    PrintPRCkCustomKV() : SelfBuiltCheckFormat(kSpec) {}

  protected:
    void first_step() override {
        if (SYS.PRPRINTCHECKNUMBER == 0)
            for (const char* name : {"?CHECKNO:2", "?CHECKNO:7"}) hide_controls(name, true);
        report().for_each_control([](report::Control& c) {
            if (c.kind == report::ControlKind::String && c.picture.starts_with("@n"))
                c.align = report::Align::Right;
        });
    }

    bool face_honours_force() const override { return false; }

    // A run that made no page says so: under preview as the primary file having no records,
    // else with the display texts' nothing-to-print note.
    void no_pages() override {
        if (PaycheckModule().ReplacementPDFRun == 1) return;
        if (PREVIEWCHECKS != 0)
            message("The primary file has no records!", "Nothing to Print...", Icon::Exclamation);
        else
            core::ReportRun::tell_nothing_to_print(false, 0);
    }

    void fill_sample(SelfBuiltCheck& c) override {
        const Decimal nines3 = Decimal::from_text("999.99");
        c.full_name = "Employee Name";
        c.address1 = "Employee Address 1";
        c.address2 = "Employee Address 2";
        c.address3 = "City, ST  99999-9999";
        c.number_text = "00000";
        c.period_end = PaycheckModule().PAYPERIODEND;
        c.reg_hours = c.ovt_hours = nines3;
        c.gross = Decimal::from_text("99999.99");
        c.other_pay = Decimal::from_text("9999.99");
        c.federal = c.fica = c.state = c.local = nines3;
        c.net = Decimal::from_text("99999.99");
        for (int n = 1; n <= kShownDeductions; ++n)
            DeductionOf(c.image, "T", n, "Ded" + std::to_string(n)).DEDUCTIONWTD =
                Decimal::from_text("99.99");
    }

    void print_check(const SelfBuiltCheck& c) override {
        const Decimal total = c.gross + c.other_pay;
        set("PERIODENDDATE", static_cast<int>(c.period_end));
        set("REGHOURSWK", c.reg_hours);
        set("OVTHOURSWK", c.ovt_hours);
        set("PREMHOURSWK", c.prem_hours);
        set("REGURATE", rate(c.reg_earnings, c.reg_hours));
        set("OVTMRATE", rate(c.ovt_earnings, c.ovt_hours));
        set("PREMRATE", rate(c.prem_earnings, c.prem_hours));
        set("REGEARN", c.reg_earnings);
        set("OVTEARN", c.ovt_earnings);
        set("TOTALWK", total);
        set("OTHEREARN", total - c.reg_earnings - c.ovt_earnings);
        set("TOTALYD", c.gross_ytd + total);
        set("FEDWK", c.federal);
        set("FEDYD", c.federal_ytd + c.federal);
        set("FICAWK", c.fica);
        set("FICAYD", c.fica_ytd + c.fica);
        set("STATEWK", c.state);
        set("STATEYD", c.state_ytd + c.state);
        Decimal deductions = c.federal + c.fica + c.state + c.local;
        int shown = 0;
        for (int n = 1; n <= kShownDeductions; ++n) {
            set("DEDNAME" + std::to_string(n), "");
            set("DEDWK" + std::to_string(n), Decimal());
        }
        for (const DeductionEntry& d : ordered_deductions(c)) {
            const bool current = !d.DEDUCTIONWTD.is_zero();
            if (!current && d.DEDUCTIONYTD.is_zero()) continue;
            if (d.DEDUCTIONNAME.view().substr(0, 1) != "^") deductions += d.DEDUCTIONWTD;
            if (shown == kShownDeductions) continue;
            ++shown;
            set("DEDNAME" + std::to_string(shown), d.DEDUCTIONNAME.clip());
            set("DEDWK" + std::to_string(shown), d.DEDUCTIONWTD);
        }
        set("TOTDEDWK", deductions);
        set("NETWK", c.net);
        set("CHECKNO", c.number_text);
        set("CHECKDATE", static_cast<int>(PaycheckModule().CHECKDATE));
        set("THEFULLNAME", c.full_name);
        set("ADDRESS1", c.address1);
        set("ADDRESS2", c.address2);
        set("ADDRESS3", c.address3);
        set("AMOUNTWORDS", amount_words(c.net));
        print("STUB");
        print(check_face(c));
    }

  private:
    void set(std::string_view name, Value v) { set_value(name, std::move(v)); }
};

Value PrintPRCkCustomKVEntry(std::span<const Value>) {
    PrintPRCkCustomKV report;
    return Value(report.run());
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCkCustomKV, Report, "", &qal::paychecks::PrintPRCkCustomKVEntry);
