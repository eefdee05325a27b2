// The general-liability class codes, edited in place; also their picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRLiab.h"
#include "setup/CraftCodeList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 2> columns{{
    {"PRL:LBID", "Liability ID", 39, "@s8", framework::Align::Left, false},
    {"PRL:Description", "Description", 120, "@s30", framework::Align::Left, false},
}};
constexpr CraftCodeListSpec spec{"BrowsePRLiab",
                                 "P799$QUICKWINDOW",
                                 "General Liability Craft Codes",
                                 &UserFileRecord::LiabilityCodeRight,
                                 "General Liability Code Dictionary",
                                 "html/PR_Liability_Codes.htm",
                                 "General Liability Craft Codes"};
}  // namespace

class BrowsePRLiab final : public CraftCodeList {
  public:
    BrowsePRLiab()
        : CraftCodeList(spec, Access_PRLiab(), PRL_KEYLBID, columns,
                        {{"PRL:LBID", "@s8"}, {"PRL:Description", "@s30"}}, true) {
        add_hidden("PRL:RECORDID");
    }
};

QALPR_WINDOW(BrowsePRLiab, List);

}  // namespace qal::setup
