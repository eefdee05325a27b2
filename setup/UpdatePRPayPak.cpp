// The form of one pay package with its pay items.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/keys.h"
#include "platform/runtime/picture.h"
#include "setup/LinesForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

// Edits a pay package and lists its pay items, which are added and changed through the separate
// item form. A new package is inserted as soon as its fields are primed, and from then on the form
// treats it as a change; take_close_event removes it when the form closes without completing. The
// reserved_ flag carries that fact from prime_fields through init to the close.
constexpr std::array<ControlSpec, 9> controls{{
    {K::Prompt, "?PRPP:DESCRIPTION:PROMPT", "Pay Package Description"},
    {K::Entry, "?PRPP:DESCRIPTION", "", "", "@s50"},
    {K::List, "?LIST"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
}};

constexpr std::array<FormField, 1> fields{{{"?PRPP:DESCRIPTION", "PRPP:Description"}}};

constexpr std::array<SetupColumn, 2> item_columns{{
    {"PRPI:Description", "Pay Item Description", 172, "@s50"},
    {"LOC:RateDescription", "Rate", 80, "@s20"},
}};

// Ties the items to the package by PRPI:PAYPAKID equal to PRPP:RECORDID, so the package needs its
// number before a line can be added.
constexpr LinesSpec items_spec{"?LIST",          "?INSERT",       "?CHANGE",       "?DELETE",
                               "UpdatePRPayItm", "PRPI:PAYPAKID", "PRPP:RECORDID", "PRPI:ItemID"};

// The rate of the item in the buffer as the package form lists it.
std::string PayItemRateDescription() {
    if (PRPI.RATE == 0) return "None";
    // A rate of 15.5 with the unit Hour ends as 15.500 per Hour. A unit not named below leaves the
    // rate on its own.
    const std::string rate = clip(left_justify(format(PRPI.RATE, "@n18.3")));
    const std::string unit = PRPI.UNITNAME.clip();
    std::string text = rate;
    if (unit == "Flat")
        text = "Flat rate of " + rate;
    else if (unit == "Hour" || unit == "Day" || unit == "Week" || unit == "Mile")
        text = rate + " per " + unit;
    // The column takes 20 characters: Flat rate of 100.000 just fits, and a longer text loses its
    // end.
    return cut(text, 20);
}

}  // namespace

class UpdatePRPayPak final : public LinesForm {
  public:
    UpdatePRPayPak()
        : LinesForm("UpdatePRPayPak", Access_PRPayPak(), PRPP_KEYRECORDID, "P21$QUICKWINDOW", "") {
        window_.title = "Pay Package";
        window_.add_controls(controls);
        bind_fields(fields);
        bind_name("LOC:RateDescription", [] { return Value(PayItemRateDescription()); });
        add_lines(items_spec, Access_PRPayItm(), PRPI_KEYPAYPAKID, item_columns);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Pay_Packages.htm");
        set_recall_key(key::CtrlH);
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

    // A new package is stored at once, so the items added before OK belong to a package that
    // exists under its own number; Cancel takes it away again with its items.
    void prime_fields() override { reserved_ = Access_PRPayPak().TryInsert() == data::Level::Benign; }

    int init() override {
        const int rc = LinesForm::init();
        // Changed only after the base class has run its init with the insert request. If the early
        // insert failed, reserved_ is false and the request stays an insert.
        if (reserved_) request = ChangeRecord;
        return rc;
    }

    int take_close_event() override {
        const int rc = LinesForm::take_close_event();
        if (rc == Benign && reserved_ && response != RequestCompleted) {
            const std::uint32_t id = PRPP.RECORDID;
            // The buffer may hold edits that were never stored, so the row is fetched afresh by
            // its number. Nothing is deleted when the fetch fails.
            PRPP = PRPayPakRecord{};
            PRPP.RECORDID = id;
            if (Access_PRPayPak().TryFetch(PRPP_KEYRECORDID) == data::Level::Benign)
                (void)Relate_PRPayPak().Delete();
        }
        return rc;
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Pay Package";
        if (r == ChangeRecord) return "Changing a Pay Package";
        return "Viewing a Pay Package";
    }

    bool line_allowed(int request) override {
        // The request here is that of the line and hides the form's own. Changing a line passes
        // without the read-only check, which the item form makes itself at OK.
        return request == ChangeRecord || !core::RefusePayrollReadOnly();
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }

    bool reserved_ = false;
};

QALPR_WINDOW(UpdatePRPayPak, Form);

}  // namespace qal::setup
