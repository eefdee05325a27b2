// The Washington intent id of a certified job that has none yet, asked while the job's Washington
// file is made; the caller has the job in the JCHeader buffer. OK keeps the id with the job;
// Cancel leaves it unset and the job gets no file.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/WashingtonIntent.h"

namespace qal::reports::compliance::certified {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kIntentControls[] = {
    {ControlKind::Text, "?PROMPT1"},
    {ControlKind::Prompt, "?MOD:WASHINGTONINTENTID:PROMPT", "Intent ID"},
    {ControlKind::Entry, "?MOD:WASHINGTONINTENTID", "", "", "@s10"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
};
}  // namespace

class EnterWashingtonIntentID final : public framework::WindowManager {
  public:
    EnterWashingtonIntentID() : WindowManager("EnterWashingtonIntentID", "P186$WINDOW") {
        window_.add_controls(kIntentControls);
        window_.title = "Washington Intent ID";
        control("?MOD:WASHINGTONINTENTID").bind(framework::bind(CertifiedModule().WashingtonIntentID));
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        CertifiedModule().WashingtonIntentID.clear();
        control("?PROMPT1").text =
            "The Washington file of Job " + JCH.JOBID.clip() + ", " + JCH.JOBNAME.clip() +
            " names the Intent ID that L&I approved for the job's Statement of Intent. "
            "It is kept with the job.";
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?OK") {
            window_.update();
            const std::string id = clip(CertifiedModule().WashingtonIntentID);
            if (!valid_washington_intent_id(id)) {
                message("The Intent ID is the number L&I gave the job's|Statement of Intent: 1 to 10 digits.",
                        "Intent ID", Icon::Exclamation);
                select("?MOD:WASHINGTONINTENTID");
                return framework::Notify;
            }
            if (!set_washington_intent_id(JCH.JOBID.clip(), id)) {
                message("The Intent ID could not be saved.", "Intent ID", Icon::Exclamation);
                return framework::Notify;
            }
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        if (name == "?CANCEL") {
            close(framework::RequestCancelled);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(EnterWashingtonIntentID, Window);

}  // namespace qal::reports::compliance::certified
