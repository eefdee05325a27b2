// The locality picker of the module: every locality of every state, by locality id.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLocal.h"
#include "platform/framework/globals.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr SetupColumn kColumns[] = {
    {.field = "PRLO:LocalID", .heading = "Locality", .width = 32, .picture = "@s5", .colours = false},
    {.field = "PRLO:LocalName", .heading = "Locality Name", .width = 85, .picture = "@s20", .colours = false},
    {.field = "PRLO:StateID", .heading = "State", .width = 24, .picture = "@s2", .colours = false},
};

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SENDTO"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class BrowsePRLocal final : public SetupList {
  public:
    BrowsePRLocal()
        : SetupList("BrowsePRLocal", "P235$QUICKWINDOW", "Select Locality", Access_PRLocal(), PRLO_KEYLOCALID,
                    kColumns, Locator::Step, kControls) {
        // a caller's filter text is known by name and never evaluated: the list shows every locality
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        send_to_name = "Tax Localities";
        focus_select = false;
        set_help_topic("BrowsePRLocal");
        keeps_place = true;
    }
};

QALPR_WINDOW(BrowsePRLocal, Picker);

}  // namespace qal::setup
