// The first pay period end of an automatically numbered certified job that has none yet, asked
// while the job prints; the caller has the job in the JCHeader buffer and the earliest period end
// posted to it in the module's first period end date.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDateEntry.h"
#include "reports/compliance/certified/CertifiedModule.h"

namespace qal::reports::compliance::certified {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kFirstPeriodControls[] = {
    {ControlKind::Entry, "?MOD:FIRSTPERIODENDDATE", "", "", "@d01b"},
    {ControlKind::Text, "?PROMPT1"},
    {ControlKind::Prompt, "?MOD:FIRSTPERIODENDDATE:PROMPT",
     "Pay Period End Date for First Certification Report"},
    {ControlKind::Button, "?CALENDAR"},
    {ControlKind::Button, "?OK", "&OK"},
};

// The explanation for the job in the JCHeader buffer and the earliest period end found.
std::string first_period_explanation(Day earliest) {
    std::string text =
        "In order to automatically number this Payroll Certification Report, the system needs to know the "
        "Pay "
        "Period Ending Date of the first Payroll Certification Report for Job " +
        JCH.JOBID.clip() + ", " + JCH.JOBNAME.clip();
    if (earliest != 0)
        return text +
               ". A quick look at the timesheet postings to this job has revealed that the Pay Period End "
               "Date of "
               "the earliest timesheets posted to this job is " +
               clip(format_date(earliest, "@d01")) + ". You may use this date or change it here.";
    return text +
           ". A quick look at timesheet posting history has revealed that no timesheets have yet been posted "
           "to "
           "this job. You may set this date manually here.";
}

}  // namespace

class EnterFirstPeriodEndDateManually final : public framework::WindowManager {
  public:
    EnterFirstPeriodEndDateManually() : WindowManager("EnterFirstPeriodEndDateManually", "P152$WINDOW") {
        window_.add_controls(kFirstPeriodControls);
        window_.title = "Select Pay Period End Date";
        control("?CALENDAR").icon = "calendar.ico";
        control("?MOD:FIRSTPERIODENDDATE").bind(framework::bind(CertifiedModule().FIRSTPERIODENDDATE));
        control("?MOD:FIRSTPERIODENDDATE").alerted_keys.push_back(framework::key::F2);
        set_ok("?OK");
    }

    int init() override {
        control("?PROMPT1").text = first_period_explanation(CertifiedModule().FIRSTPERIODENDDATE);
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?CALENDAR") {
            window_.update();
            if (pick_date(CertifiedModule().FIRSTPERIODENDDATE)) window_.display();
            return framework::Notify;
        }
        if (name == "?OK") {
            window_.update();
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            press("?CALENDAR");
            return framework::Benign;
        }
        return WindowManager::take_field_event();
    }
};

QALPR_WINDOW(EnterFirstPeriodEndDateManually, Window);

}  // namespace qal::reports::compliance::certified
