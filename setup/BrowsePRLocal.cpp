// The locality picker of the module: every locality of every state, by locality id.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLocal.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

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

class BrowsePRLocal final : public WindowManager {
  public:
    BrowsePRLocal() : WindowManager("BrowsePRLocal", "P235$QUICKWINDOW") {
        window_.title = "Select Locality";
        window_.add_controls(kControls);
        control("?SENDTO").tip = "Send List Contents To...";
        control("?BROWSE:1").columns = {
            {.heading = "Locality", .width = 32, .picture = "@s5", .resizable = true},
            {.heading = "Locality Name", .width = 85, .picture = "@s20", .resizable = true},
            {.heading = "State", .width = 24, .picture = "@s2", .resizable = true}};
        // a caller's filter text is known by name and never evaluated: the list shows every locality
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", Access_PRLocal(), PRLO_KEYLOCALID);
        list_->add_fields({{"PRLO:LocalID"}, {"PRLO:LocalName"}, {"PRLO:StateID"}});
        list_->add_sort_order(framework::SortOrder::by_key("PRLO:KEYLOCALID"), Locator::Step);
        list_->set_sort_condition(2, [] { return true; });
        list_->set_select_control("?SELECT:2");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        set_close_control("?CLOSE");
        set_help_topic("BrowsePRLocal");
        preserve_position = PRESERVEWINDOWLOCATIONS != 0;
    }

    void reset(bool force) override {
        WindowManager::reset(force);
        control("?SENDTO").disabled = list_->rows().empty();
    }

  private:
    std::unique_ptr<BrowseList> list_;
};

QALPR_WINDOW(BrowsePRLocal, Picker);

}  // namespace qal::setup
