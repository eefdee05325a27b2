// The billing crafts with their default bill rates, edited in place; also their picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRBCraft.h"
#include "setup/CraftCodeList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 3> columns{{
    {"PRBC:Craft", "ID", 38, "@s8"},
    {"PRBC:Description", "Description", 106, "@s30"},
    {"PRBC:BILLRATE", "Default Bill Rate", 62, "@n-21.2", framework::Align::Right},
}};
constexpr CraftCodeListSpec spec{"BrowsePRBCraft",
                                 "P682$QUICKWINDOW",
                                 "Billing Craft Codes",
                                 &UserFileRecord::BillingCraftRight,
                                 "Billing Craft Code Dictionary",
                                 "html/PR_Billing_Craft_Codes.htm",
                                 "Billing Craft Codes"};
}  // namespace

class BrowsePRBCraft final : public CraftCodeList {
  public:
    BrowsePRBCraft()
        : CraftCodeList(spec, Access_PRBCraft(), PRBC_KEYCRAFT, columns,
                        {{"PRBC:Craft", "@s5"}, {"PRBC:Description", "@s40"}, {"PRBC:BILLRATE", "@n-21.2b"}},
                        false) {
        add_hidden("PRBC:RECORDID");
    }
};

QALPR_WINDOW(BrowsePRBCraft, List);

}  // namespace qal::setup
