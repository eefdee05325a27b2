// The other-pay line (UpdatePRTimDetOther): taxable or non-taxable pay besides hours: a pay type
// with its withholding defaults, an amount (or hours at a rate), tips, a commission line paid
// from the receivables commissions marked for it, and the special pay settings of taxable pay.
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/BuiltInPayTypes.h"
#include "core/CommissionMarks.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/UpdatePRTimDetLine.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRO:DESCRIPTION:PROMPT", "Pay Type"},
    {K::Entry, "?PRO:DESCRIPTION", "", "", "@s40"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::Prompt, "?PRTD:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRTD:DESCRIPTION", "", "", "@s30"},
    {K::Check, "?TAXABLE", "Taxable"},
    {K::Prompt, "?PRTD:DATE:PROMPT", "Date"},
    {K::Entry, "?PRTD:DATE", "", "", "@d1b"},
    {K::Prompt, "?PRTD:REGHOURS:PROMPT", "Regular Hours"},
    {K::Entry, "?PRTD:REGHOURS", "", "", "@n-7.2b"},
    {K::Prompt, "?PRTD:OVTHOURS:PROMPT", "Overtime Hours"},
    {K::Entry, "?PRTD:OVTHOURS", "", "", "@n-7.2b"},
    {K::Prompt, "?SELECTEDRATE:PROMPT", "Rate"},
    {K::Entry, "?SELECTEDRATE", "", "", "@n10.4b"},
    {K::Prompt, "?PRTD:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRTD:AMOUNT", "", "", "@n-15.2"},
    {K::Prompt, "?PRTD:TIPS:PROMPT", "Tips Kept by Employee"},
    {K::Entry, "?PRTD:TIPS", "", "", "@n-15.2b"},
    {K::Check, "?PRTD:TARGETNET", "Amount is Target Net Pay after taxes"},
    {K::Check, "?PRTD:COMMISSION", "Commission"},
    {K::Button, "?RETRIEVECOMMISSION", "Retrieve Amounts"},
    {K::Button, "?SPECIALPAY", "&Special Pay"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRTD:DESCRIPTION", "PRTD:Description"}, {"?PRTD:DATE", "PRTD:Date"},
    {"?PRTD:REGHOURS", "PRTD:REGHOURS"},       {"?PRTD:OVTHOURS", "PRTD:OVTHOURS"},
    {"?PRTD:AMOUNT", "PRTD:AMOUNT"},           {"?PRTD:TIPS", "PRTD:TIPS"},
    {"?PRTD:TARGETNET", "PRTD:TARGETNET"},     {"?PRTD:COMMISSION", "PRTD:COMMISSION"},
};

// Entries a commission line takes from the commissions marked for it, not from the person.
constexpr const char* kTypedAmount[] = {"?PRTD:AMOUNT", "?SELECTEDRATE", "?PRTD:REGHOURS", "?PRTD:OVTHOURS"};

bool pay_type_by_description(const std::string& description) {
    PRO.Description = description;
    return !clip(description).empty() && Access_PROther().TryFetch(PRO_KEYDESCRIPTION) == Level::Benign;
}

bool pay_type_by_id(std::uint32_t id) {
    PRO.RECORDID = id;
    return id != 0 && Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign;
}

class UpdatePRTimDetOther final : public DetailLineForm {
  public:
    UpdatePRTimDetOther() : DetailLineForm("UpdatePRTimDetOther", "", 3) {
        window_.add_controls(kControls);
        bind_fields(kFields);
        add_distribution();
        control("?PRO:DESCRIPTION").bind(framework::bind(PayType));
        control("?TAXABLE").bind(framework::bind(Taxable));
        control("?SELECTEDRATE").bind(framework::bind(SelectedRate, 10, 4));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Timesheets_By_Employees.htm");
        press_on_key(key::Esc, "?CANCEL");
        set_update(1, [] { (void)ProcedureTable::instance().call("BrowsePROther"); });
        add_lookup({.entry = "?PRO:DESCRIPTION",
                    .find = [](const Value& v) { return pay_type_by_description(v.as_text()); },
                    .picked = [] { return Value(PRO.Description.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& v) { PRO.Description = v.as_text(); },
                    .after = [this] { take_pay_type(); }});
    }

    int init() override {
        core::EnsureBuiltInPayTypes();
        return DetailLineForm::init();
    }

    // A line left without completing takes back the commission marks made for it meanwhile.
    int kill() override {
        marks_.Closed(response == RequestCompleted);
        return DetailLineForm::kill();
    }

  protected:
    void prime_line() override {
        PRTD.SPECIALTYPE = "N";
        PRTD.WITHHOLDADDFED = 1;
    }

    void opened_line() override {
        marks_.Opened(PRTH.TimesheetID, PRTD.DetailID, request == InsertRecord);
        Taxable = PRTD.RecordType == 4 ? 0 : 1;
        PayType = pay_type_by_id(PRTD.OTHERPAYID) ? PRO.Description.clip() : std::string();
        show_commission();
        show_special_pay();
    }

    int field_accepted(const std::string& name) override {
        if (name == "?TAXABLE" || name == "?PRTD:TARGETNET") {
            show_special_pay();
        } else if (name == "?PRTD:COMMISSION") {
            commission_changed();
        } else if (name == "?RETRIEVECOMMISSION") {
            retrieve_amounts();
        } else if (name == "?SPECIALPAY") {
            // the special pay window edits this line's buffer in place; the line is written on OK
            (void)ProcedureTable::instance().call("UpdateSpecialPay");
            window_.display();
        } else if (name == "?SELECTEDRATE" || name == "?PRTD:REGHOURS" || name == "?PRTD:OVTHOURS") {
            if (!SelectedRate.is_zero() && PRTD.COMMISSION != 1) {
                PRTD.AMOUNT = ((PRTD.REGHOURS.value() + PRTD.OVTHOURS.value()) * SelectedRate).rounded(2);
                window_.display();
            }
        }
        return Benign;
    }

    bool line_checks() override {
        if (!distribution_ok()) return false;  // a line with no distribution posts to no account
        if (PRTD.AMOUNT.is_zero() && PRTD.TIPS.is_zero()) {
            message("Please enter the amount of the other pay.", "Amount Required", Icon::Information);
            select(PRTD.COMMISSION == 1 ? "?RETRIEVECOMMISSION" : "?PRTD:AMOUNT");
            return false;
        }
        PRTD.RecordType = Taxable ? 3 : 4;
        if (!Taxable) PRTD.TARGETNET = 0;
        // Taxable pay is taxed in the states and localities of its pay type or the employee's;
        // those the line names stay.
        if (Taxable && (PRTD.State.empty() || PRTD.UnempState.empty() ||
                        (PRTD.Locality.empty() && PRTD.Locality2.empty()))) {
            if (!pay_type_by_id(PRTD.OTHERPAYID)) PRO = PROtherRecord{};
            if (!FetchTimesheetEmployee()) return false;
            if (PRTD.State.empty()) PRTD.State = OtherPayState(false);
            if (PRTD.UnempState.empty()) {
                PRTD.UnempState = OtherPayState(true);
                LookupUnemploymentRates(ctx_);
            }
            if (PRTD.Locality.empty() && PRTD.Locality2.empty()) {
                PRTD.Locality = OtherPayLocality(1);
                PRTD.Locality2 = OtherPayLocality(2);
            }
        }
        return true;
    }

    // A deleted commission line gives its commissions back, in the line's own transaction.
    bool write_with_line(bool deleting) override {
        return !deleting || PRTD.COMMISSION != 1 ||
               core::FreeCommissionMarks(PRTD.TIMESHEETID, PRTD.DetailID);
    }

  private:
    void take_pay_type() {
        PRTD.OTHERPAYID = PRO.RECORDID;
        PRTD.Description = PRO.Description.clip();
        Taxable = PRO.TIMESHEETTYPE == 4 ? 0 : 1;
        PRTD.SPECIALTYPE = PRO.SPECIALTYPE;
        PRTD.NOFRINGES = PRO.NOFRINGES;
        PRTD.NOSTANDARDDEDUCTIONS = PRO.NODEDUCTIONS;
        PRTD.NOVACATION = PRO.NOVACATION;
        PRTD.NOSICKPAY = PRO.NOSICKPAY;
        PRTD.NOPENSION = PRO.NOPENSION;
        if (PRTD.DETAILTYPE.empty() && !PRO.GLAccount.empty()) {
            PRTD.DETAILTYPE = "G/L Account";
            PRTD.GLAccount = PRO.GLAccount;
            show_distribution();
        }
        show_special_pay();
    }

    void show_special_pay() {
        control("?SPECIALPAY").hidden = !(Taxable == 1 && PRTD.TARGETNET == 0);
        window_.display();
    }

    void show_commission() {
        const bool commission = PRTD.COMMISSION == 1;
        control("?RETRIEVECOMMISSION").hidden = !commission;
        control("?PRTD:TARGETNET").hidden = commission;
        for (const char* c : kTypedAmount) control(c).disabled = commission;
    }

    void commission_changed() {
        PRTD.AMOUNT = 0;
        show_commission();
        if (PRTD.COMMISSION != 1) marks_.FreeNow();
        window_.display();
    }

    void retrieve_amounts() {
        if (core::RefusePayrollReadOnly()) return;
        window_.update();
        (void)ProcedureTable::instance().call("RetrieveCommission");
        marks_.Touched();
        PRTD.AMOUNT = 0;
        if (PRTD.COMMISSION == 1) {
            PRTD.AMOUNT = core::MarkedAmount(PRTH.TimesheetID, PRTD.DetailID);
            PRTD.Description = "Commission";
        }
        window_.display();
    }

    FixedString<40> PayType;
    std::uint8_t Taxable = 1;
    Decimal SelectedRate;
    core::OpenLineMarks marks_;
};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetOther, Form);

}  // namespace qal::timesheets
