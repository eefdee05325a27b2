// After a certified run of one pay period: raises the payroll number counters of the certified
// jobs numbered in the job, for the jobs the person chooses.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/PayrollNumbers.h"

namespace qal::reports::compliance::certified {

namespace {

using framework::ControlKind;
constexpr framework::ControlSpec kIncreaseControls[] = {
    {ControlKind::Prompt, "?PROMPT1",
     "Each time a Certification Report is printed, the 'Payroll Number' for the job should be increased by "
     "1."},
    {ControlKind::Prompt, "?PROMPT2",
     "Select your preference for increasing the 'Payroll Number' fields and press Continue."},
    {ControlKind::Option, "?INCREMENTTYPE"},
    {ControlKind::Radio, "?INCREMENTTYPE:RADIO1", "Increase Payroll Number ONLY for Jobs Printed in this run",
     "?INCREMENTTYPE"},
    {ControlKind::Radio, "?INCREMENTTYPE:RADIO2",
     "Increase Payroll Number ONLY for Jobs on which Work was Performed", "?INCREMENTTYPE"},
    {ControlKind::Radio, "?INCREMENTTYPE:RADIO3", "Increase Payroll Number for ALL Certified Jobs",
     "?INCREMENTTYPE"},
    {ControlKind::Radio, "?INCREMENTTYPE:RADIO4", "DO NOT increase Payroll Numbers on Any Jobs",
     "?INCREMENTTYPE"},
    {ControlKind::Button, "?OKBUTTON", "&Continue"},
};

// Whether the definition the run used (read from ReportFilter) selects the job.
class RunJobSelection {
  public:
    RunJobSelection() {
        PRLIM.LimitID =
            static_cast<std::uint32_t>(core::handed_over_definition(core::IdHandover::ReportFilter));
        found_ = Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign;
    }
    bool selects(const std::string& job) const {
        if (!found_) return false;
        if (PRLIM.SELECTEDJOBS == 1) return job >= PRLIM.JobFrom.clip() && job <= PRLIM.JobTo.clip();
        if (PRLIM.SELECTEDJOBS == 2) {
            const LimListRecord saved = LL;
            Access_LimList().Clear();
            LL.LimitsFile = "PRLimits";
            LL.LimitID = PRLIM.LimitID;
            LL.ListName = "JobID";
            LL.String = job;
            const bool listed = Access_LimList().TryFetch(LL_KEYSTRING) == data::Level::Benign;
            LL = saved;
            return listed;
        }
        return true;
    }

  private:
    bool found_ = false;
};

// The next run would print these jobs' numbers again, so the person is told which they are.
void tell_jobs_not_raised(std::vector<std::string> jobs, const std::string& reason) {
    std::sort(jobs.begin(), jobs.end());
    std::string names;
    for (const std::string& j : jobs) names += (names.empty() ? "" : ", ") + j;
    const bool one = jobs.size() == 1;
    core::ShowFailure(std::string(one ? "The payroll number of job " : "The payroll numbers of jobs ") +
                          names + " could not be raised: " + reason,
                      "UpdatePayrollNumber");
}

}  // namespace

bool job_worked_in_run(const std::string& job) {
    return CertifiedModule().WorkedJobs.has(job);
}

int raise_payroll_numbers(IncreaseChoice choice) {
    if (choice == IncreaseChoice::None || core::RefusePayrollReadOnly()) return 0;
    std::optional<RunJobSelection> run;
    if (choice == IncreaseChoice::PrintedJobs) run.emplace();
    // The jobs are raised together when the file can be held, else one by one.
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_JCHeader()}, 5);
    std::vector<std::string> raised, missed;
    std::string reason;
    auto& jobs = Access_JCHeader();
    jobs.Clear();
    jobs.Set(JCH_KEYJOBID);
    while (jobs.Next() == data::Level::Benign) {
        if (JCH.Certified == 0 || JCH.ManualPayrollNumber == 0) continue;
        const std::string id = JCH.JOBID.clip();
        if (choice == IncreaseChoice::WorkedJobs && !job_worked_in_run(id)) continue;
        if (choice == IncreaseChoice::PrintedJobs && !run->selects(id)) continue;
        ++JCH.PayrollNumber;
        // A job that cannot be saved is passed over, and named afterwards.
        if (jobs.TryUpdate() == data::Level::Benign) {
            raised.push_back(id);
        } else {
            if (reason.empty()) reason = clip(data::error());
            missed.push_back(id);
        }
    }
    if (work && work.Commit() != data::Level::Benign) {
        reason = clip(data::error());
        missed.insert(missed.end(), raised.begin(), raised.end());
        raised.clear();
    }
    if (!missed.empty()) tell_jobs_not_raised(missed, reason);
    return static_cast<int>(raised.size());
}

class UpdatePayrollNumber final : public framework::WindowManager {
  public:
    UpdatePayrollNumber() : WindowManager("UpdatePayrollNumber", "P154$WINDOW") {
        window_.add_controls(kIncreaseControls);
        window_.title = "Increase Payroll Number?";
        const std::pair<const char*, int> kChoices[] = {{"?INCREMENTTYPE:RADIO1", 3},
                                                        {"?INCREMENTTYPE:RADIO2", 0},
                                                        {"?INCREMENTTYPE:RADIO3", 1},
                                                        {"?INCREMENTTYPE:RADIO4", 2}};
        for (const auto& [radio, value] : kChoices) control(radio).radio_value = Value(value);
        control("?INCREMENTTYPE").bind(framework::bind(increment_type_));
        set_ok("?OKBUTTON");
        press_on_key(framework::key::F10, "?OKBUTTON");
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?OKBUTTON") {
            window_.update();
            (void)raise_payroll_numbers(static_cast<IncreaseChoice>(increment_type_));
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    std::uint8_t increment_type_ = 0;
};

QALPR_WINDOW(UpdatePayrollNumber, Window);

}  // namespace qal::reports::compliance::certified
