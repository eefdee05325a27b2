// The withholding tables of the state whose id the caller puts in ReportFilter.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class BrowsePRTaxTabl final : public WindowManager {
  public:
    BrowsePRTaxTabl() : WindowManager("BrowsePRTaxTabl", "P276$QUICKWINDOW") {
        window_.title = "Select Tax Table";
        window_.add_controls(kControls);
        control("?SENDTO").tip = "Send List Contents To...";
        control("?BROWSE:1").columns = {
            {.heading = "Table Name", .width = 119, .picture = "@s30", .resizable = true}};
        // the state id is compared as a value: the caller's text never becomes part of the filter
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", Access_PRTaxTbl(), PRTT_KEYTABLEID);
        list_->add_fields({{"PRTT:TableName"}, {"PRTT:StateID", false}, {"PRTT:TABLEID", false}});
        (void)list_->set_filter("(PRTT:StateID=ReportFilter)");
        list_->set_select_control("?SELECT:2");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        set_close_control("?CLOSE");
        set_help_topic("BrowsePRTaxTabl");
        preserve_position = PRESERVEWINDOWLOCATIONS != 0;
    }

    void reset(bool force) override {
        WindowManager::reset(force);
        control("?SENDTO").disabled = list_->rows().empty();
    }

  private:
    std::unique_ptr<BrowseList> list_;
};

QALPR_WINDOW(BrowsePRTaxTabl, Picker);

}  // namespace qal::setup
