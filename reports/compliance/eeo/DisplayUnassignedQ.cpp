// The employees the EEO-1 run left out because they have no EEO job category, as its run left
// them on this thread.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kUnassignedControls[] = {
    {ControlKind::Prompt, "?PROMPT1",
     "While compiling the information for this report, the sysem found employees who worked during this date "
     "range "
     "but have not been assigned an EEO Job Category. They are NOT included in the numbers on page 2 of the "
     "report. "
     "Here is a list of those employees:"},
    {ControlKind::List, "?LIST1"},
    {ControlKind::Prompt, "?PROMPT2",
     "You should assign these employees an EEO Job Category in the Employee Entry procedure on the Personal "
     "tab and "
     "then rerun the report."},
    {ControlKind::Button, "?OK", "OK"},
};
}  // namespace

class DisplayUnassignedQ final : public framework::WindowManager {
  public:
    DisplayUnassignedQ() : WindowManager("DisplayUnassignedQ", "P147$WINDOW") {
        window_.title = "Unassigned Employees Found";
        window_.add_controls(kUnassignedControls);
        control("?LIST1").columns = {
            {.heading = "ID", .width = 40, .picture = "@n7", .align = framework::Align::Right},
            {.heading = "Name", .width = 200, .picture = "@s80"}};
        rows_ = std::make_unique<framework::QueueList>(*this, "?LIST1");
        set_ok("?OK");
        preserve_position = true;
    }

    int init() override {
        const int rc = WindowManager::init();
        for (const UnassignedEntry& e : EEOModule().UnassignedQ)
            rows_->add({{Value(static_cast<long long>(e.employee)), Value(e.name)}, {}});
        if (rows_->size() > 0) rows_->select(1);
        return rc;
    }

  private:
    std::unique_ptr<framework::QueueList> rows_;
};

QALPR_WINDOW(DisplayUnassignedQ, Window);

}  // namespace qal::reports::compliance::eeo
