// The form of one union transaction of a posted paycheck: its wage table, craft, date, fringe,
// hours with their rates and the amount, kept as typed. A read-only user may look but not save.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "reports/compliance/union/UnionTransactions.h"

namespace qal::reports::compliance::unions {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kUnTranControls[] = {
    {K::Prompt, "?PRUNTR:UNIONID:PROMPT", "Union Table"},
    {K::Entry, "?PRUNTR:UNIONID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:UNIONID"},
    {K::String, "?PRUT:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRUNTR:CERTIFIEDCRAFT:PROMPT", "Craft"},
    {K::Entry, "?PRUNTR:CERTIFIEDCRAFT", "", "", "@s8"},
    {K::Button, "?CALLLOOKUP:CRAFT"},
    {K::String, "?PRC:DESCRIPTION", "", "", "@s30"},
    {K::String, "?EMPLOYEENAME", "", "", "@s40"},
    {K::Prompt, "?PRUNTR:POSTINGDATE:PROMPT", "Date"},
    {K::Entry, "?PRUNTR:POSTINGDATE", "", "", "@d1b"},
    {K::Prompt, "?PRUNTR:FRINGEID:PROMPT", "Fringe ID"},
    {K::Entry, "?PRUNTR:FRINGEID", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:FRINGEID"},
    {K::String, "?PRF:DESCRIPTION", "", "", "@s20"},
    {K::Prompt, "?HOURS:PROMPT", "Hours"},
    {K::Prompt, "?RATE:PROMPT", "Rate"},
    {K::Prompt, "?REGULAR:PROMPT", "Regular", "", "", "?PRUNTR:REGULARHOURS"},
    {K::Entry, "?PRUNTR:REGULARHOURS", "", "", "@n-7.2b"},
    {K::Entry, "?PRUNTR:REGULARRATE", "", "", "@n10.2b"},
    {K::Prompt, "?EMPLOYEE:PROMPT", "Employee"},
    {K::Prompt, "?OVERTIME:PROMPT", "Overtime", "", "", "?PRUNTR:OVERTIMEHOURS"},
    {K::Entry, "?PRUNTR:OVERTIMEHOURS", "", "", "@n-7.2b"},
    {K::Entry, "?PRUNTR:OVERTIMERATE", "", "", "@n10.2b"},
    {K::Prompt, "?PREMIUM:PROMPT", "Premium"},
    {K::Entry, "?PRUNTR:PREMIUMHOURS", "", "", "@n-7.2b"},
    {K::Entry, "?PRUNTR:PREMIUMRATE", "", "", "@n10.2b"},
    {K::Prompt, "?PRUNTR:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRUNTR:AMOUNT", "", "", "@n-10.2b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?CALENDAR"},
};

constexpr FormField kUnTranFields[] = {
    {"?PRUNTR:UNIONID", "PRUNTR:UnionID"},
    {"?PRUNTR:CERTIFIEDCRAFT", "PRUNTR:CertifiedCraft"},
    {"?PRUNTR:POSTINGDATE", "PRUNTR:POSTINGDATE"},
    {"?PRUNTR:FRINGEID", "PRUNTR:FringeID"},
    {"?PRUNTR:REGULARHOURS", "PRUNTR:REGULARHOURS"},
    {"?PRUNTR:REGULARRATE", "PRUNTR:REGULARRATE"},
    {"?PRUNTR:OVERTIMEHOURS", "PRUNTR:OVERTIMEHOURS"},
    {"?PRUNTR:OVERTIMERATE", "PRUNTR:OVERTIMERATE"},
    {"?PRUNTR:PREMIUMHOURS", "PRUNTR:PREMIUMHOURS"},
    {"?PRUNTR:PREMIUMRATE", "PRUNTR:PREMIUMRATE"},
    {"?PRUNTR:AMOUNT", "PRUNTR:AMOUNT"},
};

enum UnTranLookup { TableLookup = 1, CraftLookup = 2, FringeLookup = 3 };

bool union_table_found() {
    PRUT = PRUnTablRecord{};
    PRUT.TABLEID = PRUNTR.UnionID;
    return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign;
}
bool craft_found() {
    PRC = PRCertRecord{};
    PRC.CertifiedID = PRUNTR.CertifiedCraft.str();
    return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == Level::Benign;
}
bool fringe_found() {
    PRF = PRFringeRecord{};
    PRF.FRINGEID = PRUNTR.FringeID;
    return Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign;
}

}  // namespace

class UpdatePRUnTran final : public UpdateForm {
  public:
    UpdatePRUnTran() : UpdateForm("UpdatePRUnTran", Access_PRUnTran(), "P36$QUICKWINDOW") {
        window_.add_controls(kUnTranControls);
        bind_fields(kUnTranFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Union_Transactions.htm#pr_add_or_edit_union_transactions");
        control("?CALENDAR").icon = "Calendar.ico";
        auto& date = control("?PRUNTR:POSTINGDATE");
        for (int k : siblings::kDateKeys) date.alerted_keys.push_back(k);
        date.alerted_keys.push_back(key::F2);
        keep_type_ahead({"?PRUNTR:CERTIFIEDCRAFT", "?PRUNTR:FRINGEID", "?PRUNTR:UNIONID"});
        set_update(TableLookup, "BrowsePRUnTabl");
        set_update(CraftLookup, "BrowsePRCert");
        set_update(FringeLookup, "BrowsePRFringe");
        add_lookup({.entry = "?PRUNTR:UNIONID",
                    .find = [](const Value&) { return union_table_found(); },
                    .picked = [] { return Value(static_cast<int>(PRUT.TABLEID)); },
                    .number = TableLookup,
                    .button = "?CALLLOOKUP:UNIONID",
                    .position = [](const Value&) { (void)union_table_found(); },
                    .after = [this] { show_names(); },
                    .f2 = false});
        add_lookup({.entry = "?PRUNTR:CERTIFIEDCRAFT",
                    .find = [](const Value&) { return craft_found(); },
                    .picked = [] { return Value(PRC.CertifiedID.str()); },
                    .number = CraftLookup,
                    .button = "?CALLLOOKUP:CRAFT",
                    .position = [](const Value&) { (void)craft_found(); },
                    .after = [this] { show_names(); },
                    .f2 = false});
        add_lookup({.entry = "?PRUNTR:FRINGEID",
                    .find = [](const Value&) { return fringe_found(); },
                    // the fringe id of the dictionary is wider than the transaction's
                    .picked = [] { return Value(static_cast<int>(PRF.FRINGEID & 0xFFFF)); },
                    .number = FringeLookup,
                    .button = "?CALLLOOKUP:FRINGEID",
                    .position = [](const Value&) { (void)fringe_found(); },
                    .after = [this] { show_names(); },
                    .f2 = false});
    }

    int init() override {
        const int request_now = global_request();
        if (request_now == InsertRecord)
            window_.title = "Adding a Union Transaction  (New)";
        else if (request_now == ChangeRecord)
            window_.title = "Changing a Union Transaction  (" + clip(PeriodEndingCaption) + ")";
        else
            window_.title = "View Record";
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
        const int rc = UpdateForm::init();
        if (request == DeleteRecord) return rc;
        // The premium row only where the company tracks premium hours; a hidden value stays.
        auto& sys = Access_Systems();
        sys.Set();
        const bool premium = sys.Next() == Level::Benign && SYS.TRACKPREMIUM == 1;
        for (const char* c : {"?PREMIUM:PROMPT", "?PRUNTR:PREMIUMHOURS", "?PRUNTR:PREMIUMRATE"})
            control(c).hidden = !premium;
        // The names beside the ids are those of the ids the transaction holds, not what the
        // dictionaries' buffers happened to hold.
        show_names();
        return rc;
    }

    void prime_fields() override {
        // A transaction added to a paycheck (the one in the PRTR buffer) is its employee's.
        PRUNTR.TRANSID = static_cast<std::uint32_t>(PRTR.TransID);
        PRUNTR.EMPLOYEEID = PRTR.EmployeeID;
    }

    int take_field_event() override {
        if (event() == event::AlertKey && field() == window_.number("?PRUNTR:POSTINGDATE")) {
            if (keycode() == key::F2) {
                post(event::Accepted, "?CALENDAR");
            } else if (request != ViewRecord) {
                window_.update();
                PRUNTR.POSTINGDATE = siblings::edit_date(keycode(), PRUNTR.POSTINGDATE);
                window_.display();
            }
            return Benign;
        }
        return UpdateForm::take_field_event();
    }

    int take_accepted() override {
        if (field() == window_.number("?CALENDAR")) {
            if (request == ViewRecord) return Benign;
            window_.update();
            if (const auto chosen = calendar("Select a Date", PRUNTR.POSTINGDATE))
                PRUNTR.POSTINGDATE = *chosen;
            window_.display();
            return Benign;
        }
        return UpdateForm::take_accepted();
    }

  protected:
    bool save() override {
        if (request != ViewRecord && core::RefusePayrollReadOnly()) return false;
        return UpdateForm::save();
    }
    bool confirm_remove() override {
        if (core::RefusePayrollReadOnly()) return false;
        return UpdateForm::confirm_remove();
    }

  private:
    void show_names() {
        control("?PRUT:DESCRIPTION").text = union_table_found() ? PRUT.Description.clip() : std::string();
        control("?PRC:DESCRIPTION").text = craft_found() ? PRC.Description.clip() : std::string();
        control("?PRF:DESCRIPTION").text = fringe_found() ? PRF.Description.clip() : std::string();
        window_.display();
    }
};

QALPR_WINDOW(UpdatePRUnTran, Form);

}  // namespace qal::reports::compliance::unions
