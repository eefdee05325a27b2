// The question before a timesheet becomes a handcheck for good (ConfirmConvert): OK records the
// answer in ConvertConfirmed; Cancel, or closing the window, leaves it as the caller set it.
#include "core/ProcedureRegistration.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::String, "?STRING1",
     "This will permanently convert this timesheet to a handcheck.  This process cannot be reversed!"},
    {K::String, "?STRING2", "Are you sure you wish to convert this timesheet to a handcheck?"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

}  // namespace

class ConfirmConvert final : public WindowManager {
  public:
    ConfirmConvert() : WindowManager("ConfirmConvert") {
        ok_on_f10 = false;
        window_.title = "Confirmation";
        window_.icon = "Pr.ico";
        window_.add_controls(kControls);
        press_on_key(key::Esc, "?CANCEL");
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?OK") {
            ConvertConfirmed = 1;
            close(RequestCompleted);
        } else if (name == "?CANCEL") {
            close(RequestCancelled);
        }
        return Benign;
    }
};

QALPR_WINDOW(ConfirmConvert, Window);

}  // namespace qal::timesheets
