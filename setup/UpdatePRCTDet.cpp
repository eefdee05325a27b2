// The form of one craft line of a billing craft table.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBCraft.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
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

bool craft_found() {
    PRBC = PRBCraftRecord{};
    PRBC.Craft = PRCTD.Craft.str();
    return Access_PRBCraft().TryFetch(PRBC_KEYCRAFT) == data::Level::Benign;
}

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
        // A craft found or chosen brings its description and bill rate; a cancelled lookup keeps
        // the typed craft and clears what the line took from a craft.
        add_lookup({.entry = "?PRCTD:CRAFT",
                    .find = [](const Value&) { return craft_found(); },
                    .picked = [] { return Value(PRBC.Craft.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value&) { (void)craft_found(); },
                    .settled =
                        [this](LookupWay way) {
                            if (way == LookupWay::Refused) {
                                PRCTD.Description = "";
                                PRCTD.BILLRATE = Decimal(0);
                            } else if (!PRCTD.Craft.empty()) {
                                take_craft();
                            }
                            window_.display();
                        }});
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

    void prime_fields() override { PRCTD.TableID = PRCT.TableID.str(); }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Table Line Item  (New)";
        if (r == ChangeRecord) return "Changing a Table Line Item  (" + PRCTD.Description.clip() + ")";
        return "View Record";
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }
};

QALPR_WINDOW(UpdatePRCTDet, Form);

}  // namespace qal::setup
