// The time-off plans of the employee in the PREmp buffer, one per time-off category.
#include <array>
#include <memory>

#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "employees/AccrualSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::ControlKind;
namespace key = framework::key;

constexpr std::array<framework::ControlSpec, 6> kControls{{
    {ControlKind::List, "?BROWSE:1"},
    {ControlKind::Button, "?INSERT", "&Add"},
    {ControlKind::Button, "?CHANGE", "&Change"},
    {ControlKind::Button, "?DELETE", "&Delete"},
    {ControlKind::Button, "?CLOSE", "&Close"},
    {ControlKind::Button, "?HELP", "&Help"},
}};

// Add and Delete refuse a read-only user before the form is called; Change leaves it to the
// form's OK.
class PlanList final : public framework::BrowseList {
  public:
    using BrowseList::BrowseList;
    void ask(int request) override {
        if ((request == framework::InsertRecord || request == framework::DeleteRecord) &&
            core::RefusePayrollReadOnly())
            return;
        BrowseList::ask(request);
    }
};

}  // namespace

class BrowsePREmpTO final : public framework::WindowManager {
  public:
    BrowsePREmpTO() : WindowManager("BrowsePREmpTO", "P725$QUICKWINDOW") {
        window_.title = "Browse the PREmpTO file";
        window_.add_controls(kControls);
        control("?INSERT").tip = "Insert a Record";
        control("?CHANGE").tip = "Change the Record";
        control("?DELETE").tip = "Delete the Record";
        control("?CLOSE").tip = "Close Window";
        control("?BROWSE:1").columns = {
            {.heading = "Category", .picture = "@s20", .colours = true},
            {.heading = "Accrual Method", .picture = "@s100", .colours = true},
            {.heading = "Remaining", .picture = "@n-10.2", .align = framework::Align::Right, .colours = true},
            {.heading = "YTD Taken",
             .picture = "@n-13.2",
             .align = framework::Align::Right,
             .colours = true}};
        rows_.join(Access_PRTimeOff(), {{"PRTO:RECORDID", "PRETO:TIMEOFFID"}});
        list_ = std::make_unique<PlanList>(*this, "?BROWSE:1", rows_);
        list_->add_sort_order(framework::SortOrder::by_key("PRETO:KEYEMPLOYEEID"));
        list_->add_range(1, "PRETO:EMPLOYEEID", "PRE:EmployeeID");
        list_->add_fields({{"PRTO:DESCRIPTION"},
                           {"AccrualMethod"},
                           {"PRETO:EARNED"},
                           {"PRETO:YTDHOURS"},
                           {"PRETO:RECORDID", false},
                           {"PRETO:EMPLOYEEID", false},
                           {"PRTO:RECORDID", false}});
        bind_name("AccrualMethod", [] {
            return Value(AccrualMethodText(PRETO.RATE, clip(PRETO.TYPE.str()) == "H", PRETO.FREQUENCY,
                                           PRETO.INTERVAL.str()));
        });
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_update_number(1);
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        set_update(1, "UpdatePREmpTO");
        set_close_control("?CLOSE");
        set_help("?HELP", "html/PR_Employees.htm#pr_vac_sick_pay_and_pension__button_");
        press_on_key(key::F10, "?CLOSE");
        preserve_position = true;  // whatever the preserve-locations setting says
    }

    int init() override {
        const int rc = WindowManager::init();
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return framework::Notify;
        return WindowManager::take_event();
    }

  private:
    framework::ViewSource rows_{Access_PREmpTO()};
    std::unique_ptr<PlanList> list_;
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::employees

using qal::employees::BrowsePREmpTO;
QALPR_WINDOW(BrowsePREmpTO, List);
