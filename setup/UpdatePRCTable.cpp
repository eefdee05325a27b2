// The form of one billing craft table with its craft lines.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/runtime/message.h"
#include "setup/LinesForm.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 11> controls{{
    {K::Prompt, "?PRCT:TABLEID:PROMPT", "Table ID"},
    {K::Entry, "?PRCT:TABLEID", "", "", "@s5"},
    {K::Prompt, "?PRCT:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRCT:DESCRIPTION", "", "", "@s40"},
    {K::List, "?LIST"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 2> fields{{
    {"?PRCT:TABLEID", "PRCT:TableID"},
    {"?PRCT:DESCRIPTION", "PRCT:Description"},
}};

constexpr std::array<SetupColumn, 3> line_columns{{
    {"PRCTD:Craft", "Craft", 22, "@s5"},
    {"PRCTD:Description", "Description", 130, "@s40"},
    {"PRCTD:BILLRATE", "Bill Rate", 88, "@n-21.2b", Align::Right},
}};

constexpr LinesSpec lines_spec{"?LIST",         "?INSERT",       "?CHANGE",      "?DELETE",
                               "UpdatePRCTDet", "PRCTD:TableID", "PRCT:TableID", "PRCTD:RECORDID"};

}  // namespace

class UpdatePRCTable final : public LinesForm {
  public:
    UpdatePRCTable()
        : LinesForm("UpdatePRCTable", Access_PRCTable(), PRCT_KEYTABLEID, "P706$QUICKWINDOW",
                    "PR Billing Craft Table") {
        window_.add_controls(controls);
        bind_fields(fields);
        own_rows("?PRCT:TABLEID", "PRCT:TableID", PRCT_KEYTABLEID, "Table ID");
        add_lines(lines_spec, Access_PRCTDet(), PRCTD_KEYTABLEID, line_columns);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Billing_Craft_Codes.htm");
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Billing Craft Table  (New)";
        if (r == ChangeRecord) return "Changing a Billing Craft Table  (" + PRCT.Description.clip() + ")";
        return "View Record";
    }

    bool line_allowed(int request) override {
        return request == ChangeRecord || !core::RefusePayrollReadOnly();
    }

    bool ok_checks() override {
        // a read-only user saves nothing, as in every other form
        if (core::RefusePayrollReadOnly()) return false;
        window_.update();
        if (PRCT.TableID.empty()) {
            message("Please enter a Table ID.", "Missing Table ID", Icon::Information);
            select("?PRCT:TABLEID");
            return false;
        }
        if (PRCT.Description.empty()) {
            message("Please enter a description.", "Missing Description", Icon::Information);
            select("?PRCT:DESCRIPTION");
            return false;
        }
        return true;
    }

    void log_save() override {
        const std::string what =
            "Billing Craft Table (" + PRCT.TableID.clip() + ") " + PRCT.Description.clip();
        if (request == InsertRecord) log().Add("Added " + what);
        if (request == ChangeRecord && changed()) log().Add("Changed " + what);
    }
};

QALPR_WINDOW(UpdatePRCTable, Form);

}  // namespace qal::setup
