// The withholding tables of the state whose id the caller puts in ReportFilter.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/globals.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr SetupColumn kColumns[] = {
    {.field = "PRTT:TableName", .heading = "Table Name", .width = 119, .picture = "@s30", .colours = false},
};

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class BrowsePRTaxTabl final : public SetupList {
  public:
    BrowsePRTaxTabl()
        : SetupList("BrowsePRTaxTabl", "P276$QUICKWINDOW", "Select Tax Table", Access_PRTaxTbl(),
                    PRTT_KEYTABLEID, kColumns, Locator::None, kControls) {
        // the state id is compared as a value: the caller's text never becomes part of the filter
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        add_hidden("PRTT:StateID");
        add_hidden("PRTT:TABLEID");
        (void)list().set_filter("(PRTT:StateID=ReportFilter)");
        send_to_name = "PR Tax Tables";
        focus_select = false;
        set_help_topic("BrowsePRTaxTabl");
        keeps_place = true;
    }
};

QALPR_WINDOW(BrowsePRTaxTabl, Picker);

}  // namespace qal::setup
