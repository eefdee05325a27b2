// The workers-compensation class codes, edited in place; also their picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRWC.h"
#include "setup/CraftCodeList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 2> columns{{
    {"PRWC:WCID", "ID", 38, "@s8"},
    {"PRWC:DESCRIPTION", "Description", 80, "@s30"},
}};
constexpr CraftCodeListSpec spec{"BrowsePRWC",
                                 "P861$QUICKWINDOW",
                                 "Workers Compensation Craft Codes",
                                 &UserFileRecord::WCCodeRight,
                                 "Workers Comp Code Dictionary",
                                 "html/PR_Workers_Comp_Codes.htm",
                                 "Workers Compensation Craft Codes"};
}  // namespace

class BrowsePRWC final : public CraftCodeList {
  public:
    BrowsePRWC()
        : CraftCodeList(spec, Access_PRWC(), PRWC_KEYWCID, columns,
                        {{"PRWC:WCID", "@s8"}, {"PRWC:DESCRIPTION", "@s30"}}, true) {
        add_hidden("PRWC:RECORDID");
    }
};

QALPR_WINDOW(BrowsePRWC, List);

}  // namespace qal::setup
