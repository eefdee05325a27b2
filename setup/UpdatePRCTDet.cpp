// The form of one craft line of a billing craft table.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/framework/event.h"
#include "setup/CodeDictionaryForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 10> controls{{
    {K::Prompt, "?PRCTD:CRAFT:PROMPT", "Craft ID"},
    {K::Entry, "?PRCTD:CRAFT", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP"},
    {K::Prompt, "?PRCTD:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRCTD:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRCTD:BILLRATE:PROMPT", "Bill Rate"},
    {K::Entry, "?PRCTD:BILLRATE", "", "", "@n-21.2b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 3> fields{{
    {"?PRCTD:CRAFT", "PRCTD:Craft"},
    {"?PRCTD:DESCRIPTION", "PRCTD:Description"},
    {"?PRCTD:BILLRATE", "PRCTD:BILLRATE"},
}};

// The craft's own description and bill rate into the line.
void take_craft() {
    PRCTD.Craft = PRBC.Craft.str();
    PRCTD.Description = PRBC.Description.str();
    PRCTD.BILLRATE = PRBC.BILLRATE;
}

}  // namespace

class UpdatePRCTDet final : public CodeDictionaryForm {
  public:
    UpdatePRCTDet()
        : CodeDictionaryForm("UpdatePRCTDet", Access_PRCTDet(), PRCTD_KEYRECORDID, "P911$QUICKWINDOW",
                             "PR Billing Craft Table") {
        window_.add_controls(controls);
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Billing_Craft_Codes.htm");
        set_update(1, "BrowsePRBCraft");
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

    void prime_fields() override { PRCTD.TableID = PRCT.TableID.str(); }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?CALLLOOKUP")) {
            window_.update();
            PRBC = PRBCraftRecord{};
            PRBC.Craft = PRCTD.Craft.str();
            if (run(1, SelectRecord) == RequestCompleted) take_craft();
            window_.display();
            return Benign;
        }
        if (f == window_.number("?PRCTD:CRAFT") && !accept_all() && !craft_accepted()) return Notify;
        return CodeDictionaryForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Table Line Item  (New)";
        if (r == ChangeRecord) return "Changing a Table Line Item  (" + PRCTD.Description.clip() + ")";
        return "View Record";
    }

    // A craft the dictionary does not hold opens the craft lookup; a cancelled lookup leaves the
    // typed craft and clears what the line took from a craft.
    bool craft_accepted() {
        if (PRCTD.Craft.empty()) return true;
        PRBC = PRBCraftRecord{};
        PRBC.Craft = PRCTD.Craft.str();
        if (Access_PRBCraft().TryFetch(PRBC_KEYCRAFT) != data::Level::Benign &&
            run(1, SelectRecord) != RequestCompleted) {
            PRCTD.Description = "";
            PRCTD.BILLRATE = Decimal(0);
            window_.display();
            select("?PRCTD:CRAFT");
            return false;
        }
        take_craft();
        window_.display();
        return true;
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }
};

QALPR_WINDOW(UpdatePRCTDet, Form);

}  // namespace qal::setup
