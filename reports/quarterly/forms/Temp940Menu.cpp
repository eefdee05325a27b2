// "Select a 940 Form": prints Form 940 from what the Form 940 set-up last held, or the empty
// Form 940-EZ, and closes.
#include "core/ProcedureRegistration.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"

namespace qal::reports::quarterly::forms {

using namespace framework;

namespace {

constexpr ControlSpec kChooserControls[] = {
    {ControlKind::Button, "?BUTTON940", "Print Blank 940 Form"},
    {ControlKind::Button, "?BUTTON940EZ", "Print Blank 940EZ Form"},
};

}  // namespace

class Temp940Menu final : public WindowManager {
  public:
    Temp940Menu() : WindowManager("Temp940Menu", "P82$WINDOW") {
        window_.title = "Select a 940 Form";
        window_.add_controls(kChooserControls);
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        const char* report = name == "?BUTTON940"     ? "Print940"
                             : name == "?BUTTON940EZ" ? "Print940EZ"
                                                      : nullptr;
        if (report) {
            ProcedureTable::instance().call(report);
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(Temp940Menu, Window);

}  // namespace qal::reports::quarterly::forms
