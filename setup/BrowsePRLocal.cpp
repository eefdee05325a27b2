// The locality picker of the module: every locality of every state, by locality id.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLocal.h"
#include "platform/framework/globals.h"
#include "setup/FilePicker.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SENDTO"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class BrowsePRLocal final : public FilePicker {
  public:
    BrowsePRLocal() : FilePicker("BrowsePRLocal", "P235$QUICKWINDOW", "Select Locality", kControls) {
        control("?BROWSE:1").columns = {
            {.heading = "Locality", .width = 32, .picture = "@s5", .resizable = true},
            {.heading = "Locality Name", .width = 85, .picture = "@s20", .resizable = true},
            {.heading = "State", .width = 24, .picture = "@s2", .resizable = true}};
        // a caller's filter text is known by name and never evaluated: the list shows every locality
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        auto& l = set_list(
            std::make_unique<BrowseList>(*this, "?BROWSE:1", Access_PRLocal(), PRLO_KEYLOCALID), "?SELECT:2",
            "Tax Localities");
        l.add_fields({{"PRLO:LocalID"}, {"PRLO:LocalName"}, {"PRLO:StateID"}});
        l.add_sort_order(framework::SortOrder::by_key("PRLO:KEYLOCALID"), Locator::Step);
        l.set_sort_condition(2, [] { return true; });
        set_help_topic("BrowsePRLocal");
        preserve_position = PRESERVEWINDOWLOCATIONS != 0;
    }
};

QALPR_WINDOW(BrowsePRLocal, Picker);

}  // namespace qal::setup
