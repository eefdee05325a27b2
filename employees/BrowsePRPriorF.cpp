// An employee's yearly totals of one fringe benefit; Change opens the year's form.
#include "employees/BrowsePRPriorF.h"

#include <array>
#include <memory>

#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 8> kControls{{
    {K::Prompt, "?PROMPT1", "Employee:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?PROMPT2", "Fringe Benefit:", "", "", "?PRF:DESCRIPTION"},
    {K::String, "?PRF:DESCRIPTION", "", "", "@s20"},
    {K::List, "?LIST:2"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?CANCEL", "&Close"},
    {K::Button, "?HELP", "&Help"},
}};

constexpr const char* kAmount = "@n-21.2";

}  // namespace

class BrowsePRPriorF final : public WindowManager {
  public:
    BrowsePRPriorF() : WindowManager("BrowsePRPriorF", "P507$WINDOW") {
        window_.title = "Viewing Prior Years Fringes";
        window_.add_controls(kControls);
        control("?LIST:2").columns = {{.heading = "Year", .picture = "@n_4"},
                                      {.heading = "Quarter 1", .picture = kAmount, .align = Align::Right},
                                      {.heading = "Quarter 2", .picture = kAmount, .align = Align::Right},
                                      {.heading = "Quarter 3", .picture = kAmount, .align = Align::Right},
                                      {.heading = "Quarter 4", .picture = kAmount, .align = Align::Right},
                                      {.heading = "Year to Date", .picture = kAmount, .align = Align::Right}};
        control("?PRE:FULLNAME").bind(bind(PRE.FullName));
        control("?PRF:DESCRIPTION").bind(bind(PRF.Description));
        bind_name("MOD:FringeID", [] { return Value(static_cast<long long>(ModFringeID)); });
        list_ = std::make_unique<BrowseList>(*this, "?LIST:2", Access_PRPriorF(), PRPF_KEYEMPLOYEEID);
        list_->add_range(1, "PRPF:EMPLOYEEID", "PRE:EmployeeID");
        (void)list_->set_filter("(PRPF:FringeID=MOD:FringeID)");
        list_->add_fields({{"PRPF:EARNINGSYEAR"},
                           {"PRPF:QUARTER1USER"},
                           {"PRPF:QUARTER2USER"},
                           {"PRPF:QUARTER3USER"},
                           {"PRPF:QUARTER4USER"},
                           {"PRPF:YEARUSER"},
                           {"PRPF:FringeID", false},
                           {"PRPF:RECORDID", false},
                           {"PRPF:EMPLOYEEID", false}});
        set_update(1, "UpdatePRPriorF");
        list_->set_update_number(1);
        set_close_control("?CANCEL");
        set_help("?HELP", "BrowsePRPriorF");
        press_on_key(key::F10, "?CANCEL");
        preserve_position = true;
    }

    int init() override {
        take_request();
        // Opened for viewing, the list has no change button and opens nothing.
        if (request != ViewRecord) list_->set_update_controls("", "?CHANGE", "");
        const int rc = WindowManager::init();
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return Notify;
        return WindowManager::take_event();
    }

  private:
    std::unique_ptr<BrowseList> list_;
    core::KeyNavigationClass navigation_{*this};
};

QALPR_WINDOW(BrowsePRPriorF, List);

}  // namespace qal::employees
