// Check stub detail settings: what job information the stub's detail lines print. Edits the
// caller's Systems buffer; the caller saves it.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {
namespace {

using framework::ControlKind;

constexpr std::array<framework::ControlSpec, 5> kControls{{
    {ControlKind::Option, "?SYS:PRCHECKSTUBDETAILDISPLAY", "Job Information on Check Stub"},
    {ControlKind::Radio, "?SYS:PRCHECKSTUBDETAILDISPLAY:RADIO1", "Display Job Number and Cost Code",
     "?SYS:PRCHECKSTUBDETAILDISPLAY"},
    {ControlKind::Radio, "?SYS:PRCHECKSTUBDETAILDISPLAY:RADIO2", "Display Job Number and Job Name",
     "?SYS:PRCHECKSTUBDETAILDISPLAY"},
    {ControlKind::Radio, "?SYS:PRCHECKSTUBDETAILDISPLAY:RADIO3", "Do Not Display Job Information",
     "?SYS:PRCHECKSTUBDETAILDISPLAY"},
    {ControlKind::Button, "?OK", "OK"},
}};

class UpdateCheckStubDetailSettings final : public framework::WindowManager {
  public:
    UpdateCheckStubDetailSettings() : WindowManager("UpdateCheckStubDetailSettings", "P1016$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Check Stub Detail Settings";
        window_.icon = "pr.ico";
        window_.font.face = "Segoe UI";
        window_.add_controls(kControls);
        for (int i = 0; i < 3; ++i)
            control("?SYS:PRCHECKSTUBDETAILDISPLAY:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        control("?SYS:PRCHECKSTUBDETAILDISPLAY").bind(framework::bind(SYS.PRCHECKSTUBDETAILDISPLAY));
        set_ok("?OK");
    }
};

}  // namespace
}  // namespace qal::setup

using qal::setup::UpdateCheckStubDetailSettings;
QALPR_WINDOW(UpdateCheckStubDetailSettings, Window);
