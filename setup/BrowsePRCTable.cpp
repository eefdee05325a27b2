// The list of billing craft tables.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRCTable.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 2> columns{{
    {"PRCT:TableID", "Table ID", 38, "@s8"},
    {"PRCT:Description", "Description", 80, "@s30"},
}};
}  // namespace

class BrowsePRCTable final : public SetupList {
  public:
    BrowsePRCTable()
        : SetupList("BrowsePRCTable", "P724$QUICKWINDOW", "Billing Craft Table List", Access_PRCTable(),
                    PRCT_KEYTABLEID, columns, framework::Locator::Incremental) {
        add_hidden("PRCT:RECORDID");
        set_help("?HELP", "html/PR_Billing_Craft_Codes.htm");
        read_only = ReadOnlyFlag::Payroll;
        right = &UserFileRecord::BillingCraftRight;
        right_text = "Your user access level is insufficient to make changes to Billing Craft Tables.";
        form = "UpdatePRCTable";
        send_to_name = "Billing Craft Tables";
    }
};

QALPR_WINDOW(BrowsePRCTable, List);

}  // namespace qal::setup
