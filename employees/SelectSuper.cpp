// "Select a Superintendent": the employees flagged as superintendents, for job-cost windows of
// the suite.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "employees/EmployeeListCommon.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"

namespace qal::employees {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?CLOSE", "Close"},
};

// Superintendents only; executives stay out of sight of users without the executive right.
class SuperintendentRows final : public BrowseList {
  public:
    using BrowseList::BrowseList;
    RecordCheck validate_record() override {
        if (PRE.Superintendent != 1 || ExecutiveHidden()) return RecordCheck::Filtered;
        return BrowseList::validate_record();
    }
    bool counts_in_source() const override { return false; }
};

class SelectSuper final : public WindowManager {
  public:
    SelectSuper() : WindowManager("SelectSuper", "P132$QUICKWINDOW") {
        window_.title = "Select a Superintendent";
        window_.icon = "jc.ico";
        window_.add_controls(kControls);
        control("?BROWSE:1").columns = {{.width = 120, .picture = "@s30", .colours = true}};
        source_ = std::make_unique<ViewSource>(Access_PREmp());
        list_ = std::make_unique<SuperintendentRows>(*this, "?BROWSE:1", *source_);
        list_->add_sort_order(framework::SortOrder::by_key(Access_PREmp().KeyName(PRE_KEYEMPLOYEENAME)),
                              Locator::Step);
        list_->add_fields({{"PRE:FullName"},
                           {"PRE:LastName", false},
                           {"PRE:FirstName", false},
                           {"PRE:Middle", false},
                           {"PRE:Superintendent", false},
                           {"PRE:EmployeeID", false},
                           {"PRE:Suffix", false}});
        list_->set_select_control("?SELECT:2");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        set_close_control("?CLOSE");
        set_help_topic("SelectSuper");
    }

  private:
    std::unique_ptr<ViewSource> source_;
    std::unique_ptr<SuperintendentRows> list_;
};

}  // namespace

QALPR_WINDOW(SelectSuper, Picker);

}  // namespace qal::employees
