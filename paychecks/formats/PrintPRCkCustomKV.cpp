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

using report::Align;
using report::Mils;

constexpr Mils kLine = 170;
constexpr int kShownDeductions = 4;

// The stub's values: name, position, picture.
struct StubItem {
    const char* name;
    Mils x, y, w;
    const char* picture;
};
constexpr StubItem kStub[] = {
    {"?PERIODENDDATE", 302, 3250, 600, "@d1b"},   {"?REGHOURSWK", 917, 3250, 650, "@n9.2b"},
    {"?REGURATE", 1615, 3250, 450, "@n9.2b"},     {"?OVTHOURSWK", 2104, 3250, 650, "@n9.2b"},
    {"?OVTMRATE", 2792, 3250, 450, "@n9.2b"},     {"?PREMHOURSWK", 3292, 3250, 850, "@n9.2b"},
    {"?PREMRATE", 4198, 3250, 650, "@n6.2b"},     {"?REGEARN", 4885, 3250, 700, "@n12.2b"},
    {"?OVTEARN", 5625, 3250, 700, "@n12.2b"},     {"?OTHEREARN", 6385, 3250, 850, "@n12.2b"},
    {"?TOTALWK", 7313, 3250, 900, "@n12.2b"},     {"?FICAWK", 63, 3958, 850, "@n-10.2b"},
    {"?FEDWK", 1000, 3958, 650, "@n-10.2b"},      {"?STATEWK", 1688, 3958, 550, "@n-10.2b"},
    {"?TOTDEDWK", 4865, 3958, 800, "@n-11.2b"},   {"?NETWK", 7313, 3958, 900, "@n12.2b"},
    {"?TOTALYD", 510, 4635, 900, "@n12.2b"},      {"?FICAYD", 1948, 4635, 900, "@n-10.2b"},
    {"?FEDYD", 3260, 4635, 900, "@n-10.2b"},      {"?STATEYD", 4521, 4635, 900, "@n-10.2b"},
};
constexpr Mils kDeductionX[kShownDeductions] = {2396, 3021, 3646, 4229};
constexpr Mils kDeductionAmountX[kShownDeductions] = {2250, 2875, 3500, 4083};

struct FaceItem {
    const char* name;
    Mils x, y, w;
    const char* picture;
    const char* suffix[3];  // on CHECK, VOIDCHECK, DDEPCHECK
};
constexpr FaceItem kFace[] = {
    {"?CHECKNO", 6271, 719, 1400, "@s15", {":2", ":7", ":3"}},
    {"?NETWK", 6188, 1938, 1700, "@n$-17.2", {":2", ":7", ":3"}},
    {"?THEFULLNAME", 1250, 2125, 4000, "@s30", {"", ":3", ":2"}},
    {"?ADDRESS1", 1250, 2302, 4000, "@s40", {"", ":3", ":2"}},
    {"?ADDRESS2", 1250, 2479, 4000, "@s40", {"", ":3", ":2"}},
    {"?ADDRESS3", 1250, 2646, 4000, "@s40", {"", ":3", ":2"}},
};

report::ReportLayout custom_kv_layout() {
    report::ReportLayout l;
    l.title = "PrintPRCkCustomKV";
    l.paper = report::kPaperCustom;
    l.paper_width = 8500;
    l.paper_height = 8500;
    l.body = {0, 0, 8500, 8500};
    l.font = {"Courier New", 10};
    report::Band& stub = l.detail("?STUB", 4833);
    stub.font = report::Font{"Arial Narrow", 10};
    for (const StubItem& i : kStub)
        stub.field(i.name, {i.x, i.y, i.w, kLine}, i.picture).aligned(std::string(i.picture).starts_with("@n")
                                                                         ? Align::Right
                                                                         : Align::Left);
    for (int n = 0; n < kShownDeductions; ++n) {
        const std::string k = std::to_string(n + 1);
        stub.field("?DEDNAME" + k, {kDeductionX[n], 3865, 560, kLine}, "@s6");
        stub.field("?DEDWK" + k, {kDeductionAmountX[n], 3958, 600, kLine}, "@n-10.2b").aligned(Align::Right);
    }
    const char* faces[] = {"?CHECK", "?VOIDCHECK", "?DDEPCHECK"};
    for (int f = 0; f < 3; ++f) {
        report::Band& b = l.detail(faces[f], 3333);
        b.font = report::Font{"Arial Narrow", 10};
        b.page_after = true;  // a check is its stub and its face
        for (const FaceItem& i : kFace) {
            auto& c = b.field(std::string(i.name) + i.suffix[f], {i.x, i.y, i.w, kLine}, i.picture);
            if (std::string(i.name) == "?NETWK") c.aligned(Align::Right);
        }
    }
    l.band("?CHECK")->field("?CHECKDATE", {4813, 1938, 900, kLine}, "@d1");
    l.band("?CHECK")->field("?PRCP:NETAMOUNTINWORDS", {1042, 1510, 7396, kLine}, "@s120");
    l.band("?VOIDCHECK")->field("?CHECKDATE:5", {5438, 1938, 900, kLine}, "@d1");
    l.band("?VOIDCHECK")->string("?VOIDTEXT", {1031, 1448, 7000, 200}, "VOID**VOID**VOID**VOID**");
    l.band("?DDEPCHECK")->field("?CHECKDATE:2", {5438, 1938, 900, kLine}, "@d1");
    l.band("?DDEPCHECK")->string("?VOUCHERTITLE", {1042, 1510, 5000, kLine}, "Non-Negotiable Direct Deposit Voucher For:");
    l.band("?DDEPCHECK")->string("?NONNEGOTIABLE", {5146, 2646, 2500, kLine}, "**** Non-Negotiable ****");
    return l;
}

Decimal rate(const Decimal& earnings, const Decimal& hours) {
    return hours.is_zero() ? Decimal() : (earnings / hours).rounded(2);
}

class PrintPRCkCustomKV final : public SelfBuiltCheckFormat {
  public:
    PrintPRCkCustomKV() : SelfBuiltCheckFormat("PrintPRCkCustomKV") {}

  protected:
    report::ReportLayout layout() override { return custom_kv_layout(); }

    void prepare(report::Report& r) override {
        if (SYS.PRPRINTCHECKNUMBER == 0)
            for (const char* name : {"?CHECKNO:2", "?CHECKNO:7"})
                if (auto* c = r.control(name)) c->hide = true;
    }

    bool face_honours_force() const override { return false; }

    // A run that made no page says so: under preview as the primary file having no records,
    // else with the display texts' nothing-to-print note.
    void tell_nothing_printed() override {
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
            DeductionOf(c.image, "T", n, "Ded" + std::to_string(n)).DEDUCTIONWTD = Decimal::from_text("99.99");
    }

    bool print_check(report::Report& r, const SelfBuiltCheck& c) override {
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
        set("PRCP:NETAMOUNTINWORDS", amount_words(c.net));
        return r.print("?STUB") && r.print(face_band(c));
    }
};

Value PrintPRCkCustomKVEntry(std::span<const Value>) {
    PrintPRCkCustomKV().run();
    return Value(GLOBALRESPONSE);
}

}  // namespace

}  // namespace qal::paychecks

QALPR_PROCEDURE(PrintPRCkCustomKV, Report, "", &qal::paychecks::PrintPRCkCustomKVEntry);
