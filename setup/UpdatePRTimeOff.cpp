// The form of one time-off pay category.
#include <array>
#include <utility>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/relation_manager.h"
#include "setup/SetupForm.h"
#include "setup/SetupLookups.h"

namespace qal::setup {
namespace {

using framework::ControlKind;

constexpr std::array<framework::ControlSpec, 19> kControls{{
    {ControlKind::Prompt, "?PRTO:DESCRIPTION:PROMPT", "Time Off Category"},
    {ControlKind::Entry, "?PRTO:DESCRIPTION", "", "", "@s20"},
    {ControlKind::Group, "?GROUP1", "Account Settings"},
    {ControlKind::Prompt, "?PROMPT1",
     "Enter the account numbers that are distinguished as Time Off accrual or expense accounts for this "
     "category. Time charged to these accounts will be treated by the system as ",
     "?GROUP1"},
    {ControlKind::Prompt, "?PRTO:GLACCOUNT:PROMPT", "GL Account 1", "?GROUP1"},
    {ControlKind::Entry, "?PRTO:GLACCOUNT", "", "?GROUP1", "@s12"},
    {ControlKind::Button, "?CALLLOOKUP:GLACCOUNT1", "", "?GROUP1"},
    {ControlKind::Prompt, "?PRTO:GLACCOUNT2:PROMPT", "GL Account 2", "?GROUP1"},
    {ControlKind::Entry, "?PRTO:GLACCOUNT2", "", "?GROUP1", "@s12"},
    {ControlKind::Button, "?CALLLOOKUP:GLACCOUNT2", "", "?GROUP1"},
    {ControlKind::Prompt, "?PRTO:COSTCODE:PROMPT", "Job Cost Code", "?GROUP1"},
    {ControlKind::Entry, "?PRTO:COSTCODE", "", "?GROUP1", "@s14"},
    {ControlKind::Button, "?CALLLOOKUP:COSTCODE", "", "?GROUP1"},
    {ControlKind::Option, "?PRTO:SHOWONSTUB", "Show Information on Check Stub"},
    {ControlKind::Radio, "?PRTO:SHOWONSTUB:RADIO1", "None", "?PRTO:SHOWONSTUB"},
    {ControlKind::Radio, "?PRTO:SHOWONSTUB:RADIO2", "Remaining Hours", "?PRTO:SHOWONSTUB"},
    {ControlKind::Radio, "?PRTO:SHOWONSTUB:RADIO3", "Remaining Hours and YTD Taken", "?PRTO:SHOWONSTUB"},
    {ControlKind::Check, "?PRTO:SHOWONSTUBIFZERO", "Display if Zero or Negative"},
    {ControlKind::Button, "?OK", "&OK"},
}};

constexpr std::array<framework::FormField, 6> kFields{{
    {"?PRTO:DESCRIPTION", "PRTO:Description"},
    {"?PRTO:GLACCOUNT", "PRTO:GLAccount"},
    {"?PRTO:GLACCOUNT2", "PRTO:GLAccount2"},
    {"?PRTO:COSTCODE", "PRTO:CostCode"},
    {"?PRTO:SHOWONSTUB", "PRTO:SHOWONSTUB"},
    {"?PRTO:SHOWONSTUBIFZERO", "PRTO:SHOWONSTUBIFZERO"},
}};

class UpdatePRTimeOff final : public SetupForm {
  public:
    UpdatePRTimeOff() : SetupForm("UpdatePRTimeOff", "P1031$QUICKWINDOW", Access_PRTimeOff()) {
        window_.title = "Form PRTimeOff";
        window_.icon = "pr.ico";
        window_.font.face = "Segoe UI";
        window_.add_controls(kControls);
        window_.add(ControlKind::Button, "?CANCEL", "&Cancel");
        window_.add(ControlKind::Button, "?HELP", "&Help");
        for (int i = 0; i < 3; ++i)
            control("?PRTO:SHOWONSTUB:RADIO" + std::to_string(i + 1)).radio_value = Value(i);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_Payroll.htm#TimeOff");
        for (const auto& [entry, button] : {std::pair{"?PRTO:GLACCOUNT", "?CALLLOOKUP:GLACCOUNT1"},
                                            std::pair{"?PRTO:GLACCOUNT2", "?CALLLOOKUP:GLACCOUNT2"}})
            add_lookup({.entry = entry,
                        .find = [](const Value& v) { return AccountExists(v.as_text()); },
                        .picker = "BROWSEGLMASTER",
                        .picked = [] { return Value(GLM.Account.str()); },
                        .button = button,
                        .position = [](const Value& v) { GLM.Account = v.as_text(); }});
        add_lookup(DistributionLookup(*this, "?PRTO:COSTCODE", "?CALLLOOKUP:COSTCODE", "p", 14));
    }

    int init() override {
        if (framework::global_request() == framework::DeleteRecord) {
            take_request();
            (void)data::error_manager().Warn(14, "PRTimeOff");
            response = framework::RequestCancelled;
            return framework::Notify;
        }
        (void)data::relate(Access_GLMaster()).Open();
        (void)data::relate(Access_JCCODE()).Open();
        const int rc = SetupForm::init();
        if (request == framework::InsertRecord) window_.title = "Adding a Time Off Pay Category";
        if (request == framework::ChangeRecord) {
            window_.title = "Changing a Time Off Pay Category";
            control("?PRTO:DESCRIPTION").skip = true;
        }
        if (request == framework::ViewRecord) {
            window_.title = "View Record";
            for (const char* b : {"?CALLLOOKUP:GLACCOUNT1", "?CALLLOOKUP:GLACCOUNT2", "?CALLLOOKUP:COSTCODE"})
                control(b).disabled = true;
            // The stub choices stay clickable in a view; OK then closes without saving.
            control("?PRTO:SHOWONSTUB").read_only = false;
            control("?PRTO:SHOWONSTUBIFZERO").read_only = false;
        }
        return rc;
    }

    int kill() override {
        (void)data::relate(Access_GLMaster()).Close();
        (void)data::relate(Access_JCCODE()).Close();
        return UpdateForm::kill();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?OK") && request != framework::ViewRecord && core::RefuseSetupReadOnly())
            return framework::Notify;
        return SetupForm::take_accepted();
    }
};

}  // namespace
}  // namespace qal::setup

using qal::setup::UpdatePRTimeOff;
QALPR_WINDOW(UpdatePRTimeOff, Form);
