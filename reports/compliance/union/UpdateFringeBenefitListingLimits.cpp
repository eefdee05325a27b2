// The form of one fringe benefit listing definition: the unions and wage tables it lists, and
// whether and which jobs' own wage tables are listed too.
#include "core/JobSearch.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"
#include "reports/compliance/union/UnionLimitsForm.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kFringeListingControls[] = {
    {ControlKind::Group, "?JOBGROUP", "Jobs", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEOTHER", "Include Job Specific Tables", "?JOBGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDJOBS", "", "?JOBGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO1", "All", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO2", "Range", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Radio, "?PRLIM:SELECTEDJOBS:RADIO3", "List", "?PRLIM:SELECTEDJOBS"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "From", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBFROM", "", "?JOBGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBTO:PROMPT", "To", "?JOBGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBTO", "", "?JOBGROUP", "@s10"},
    {ControlKind::Button, "?CALLLOOKUP:JOBTO", "", "?JOBGROUP"},
    {ControlKind::Button, "?EDITJOBLIST", "Edit Job List", "?JOBGROUP"},
};

constexpr framework::FormField kFringeListingFields[] = {
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:SELECTEDJOBS", "PRLIM:SELECTEDJOBS"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:JOBTO", "PRLIM:JobTo"},
};

constexpr const char* kJobRangeControls[] = {"?PRLIM:JOBFROM:PROMPT", "?PRLIM:JOBFROM", "?CALLLOOKUP:JOBFROM",
                                             "?PRLIM:JOBTO:PROMPT",   "?PRLIM:JOBTO",   "?CALLLOOKUP:JOBTO"};

bool job_on_file(const Value& v) {
    const std::string id = clip(v.as_text());
    return id.empty() || core::job_exists(id);
}

}  // namespace

class UpdateFringeBenefitListingLimits final : public UnionLimitsForm {
  public:
    UpdateFringeBenefitListingLimits() : UnionLimitsForm(union_family(UnionFamilyId::FringeListing)) {
        window_.add_controls(kFringeListingControls);
        bind_fields(kFringeListingFields);
        for (int i = 1; i <= 3; ++i)
            control("?PRLIM:SELECTEDJOBS:RADIO" + std::to_string(i)).radio_value = Value(i - 1);
        // The listing prints portrait only.
        for (const char* c : {"?PRLIM:ORIENTATION", "?PRLIM:ORIENTATION:RADIO1", "?PRLIM:ORIENTATION:RADIO2"})
            control(c).hidden = true;
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:JOBFROM", "?PRLIM:JOBTO"});
        for (const char* e : {"?PRLIM:JOBFROM", "?PRLIM:JOBTO"}) {
            const std::string button = std::string("?CALLLOOKUP:") + (e + 7);
            control(button).icon = "Lookup.ico";
            add_lookup({.entry = e,
                        .find = &job_on_file,
                        .picker = "BROWSEJCHEADER",
                        .picked = [] { return Value(JCH.JOBID.clip()); },
                        .button = button,
                        .position = [](const Value& v) { JCH.JOBID = clip(v.as_text()); }});
        }
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        window_.update();
        if (name == "?EDITJOBLIST") {
            if (may_edit_lists()) core::edit_definition_list("JobID");
            return framework::Benign;
        }
        if ((name == "?PRLIM:JOBFROM" || name == "?PRLIM:JOBTO") && !accept_all()) {
            FixedString<10>& job = name == "?PRLIM:JOBFROM" ? PRLIM.JobFrom : PRLIM.JobTo;
            if (!core::job_exists(job.clip()) && !search_typed_job(name, job)) return framework::Notify;
            pad_job_id(job);
        }
        return UnionLimitsForm::take_accepted();
    }

  protected:
    void show_selections() override {
        UnionLimitsForm::show_selections();
        const std::uint8_t how = PRLIM.SELECTEDJOBS;
        for (const char* c : kJobRangeControls) control(c).disabled = how != 1;
        control("?EDITJOBLIST").disabled = how != 2;
        window_.display();
    }

  private:
    // A short id typed for a job whose id is padded with zeros becomes that id; one that names no
    // job so padded stays as typed, for the job picker.
    static void pad_job_id(FixedString<10>& job) {
        const std::string typed = job.clip();
        if (typed.empty() || core::job_exists(typed) || typed.size() >= JOBIDLEN) return;
        std::string padded = typed;
        padded.resize(JOBIDLEN, '0');
        if (core::job_exists(padded)) job = padded;
    }
};

QALPR_WINDOW(UpdateFringeBenefitListingLimits, Form);

}  // namespace qal::reports::compliance::unions
