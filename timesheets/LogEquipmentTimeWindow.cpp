// The equipment usage window shared by the weekly and the single lines (LogEquipmentTime.h):
// equipment, rate and charge, the charge's distribution with its checks, the location, and
// Cancel putting the opening values back.
#include <string>
#include <utility>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/LogEquipmentTime.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr const char* kHelpTopic =
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_equipment_usage_entry";

// The constructor adds only these. A derived window then adds its units controls in its own
// constructor, and init() adds kChargeControls, so the units stand between the equipment and the
// charge.
constexpr ControlSpec kTopControls[] = {
    {K::Prompt, "?QEQUIPMENTUSED:PROMPT", "Equipment ID"},
    {K::Entry, "?QEQUIPMENTUSED", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP", "..."},
};

constexpr ControlSpec kChargeControls[] = {
    {K::Prompt, "?QEQUIPMENTCHARGE:PROMPT", "Total Charge"},
    {K::String, "?QEQUIPMENTCHARGE", "", "", "@n-11.2"},
    {K::Prompt, "?QEQUIPMENTRATE:PROMPT", "Charge Rate"},
    {K::Entry, "?QEQUIPMENTRATE", "", "", "@n8.2b"},
    {K::String, "?EQH:USAGEUNIT"},
    {K::Prompt, "?QEQUIPMENTDETAILTYPE:PROMPT", "Detail Type"},
    {K::DropList, "?QEQUIPMENTDETAILTYPE"},
    {K::Prompt, "?QEQUIPMENTJOB:PROMPT", "Job ID"},
    {K::Entry, "?QEQUIPMENTJOB", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:2", "..."},
    {K::Prompt, "?QEQUIPMENTACCOUNT:PROMPT", "Account"},
    {K::Entry, "?QEQUIPMENTACCOUNT", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:4", "..."},
    {K::Prompt, "?QEQUIPMENTCOSTCODE:PROMPT", "Cost Code"},
    {K::Entry, "?QEQUIPMENTCOSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:3", "..."},
    {K::Prompt, "?QEQUIPMENTLOCATION:PROMPT", "Current Location"},
    {K::Entry, "?QEQUIPMENTLOCATION", "", "", "@s10"},
    {K::Button, "?CLOSE", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
    {K::String, "?EQUIPMENTDESCRIPTION"},
    {K::String, "?LOC:ACCOUNTJOBDESCRIPTION"},
    {K::String, "?LOC:COSTCODEDESCRIPTION"},
};

// Prompt, entry and lookup button go together, so that hiding a kind leaves no stray prompt or
// button behind.
constexpr const char* kJobControls[] = {"?QEQUIPMENTJOB:PROMPT",      "?QEQUIPMENTJOB",      "?CALLLOOKUP:2",
                                        "?QEQUIPMENTCOSTCODE:PROMPT", "?QEQUIPMENTCOSTCODE", "?CALLLOOKUP:3"};
constexpr const char* kAccountControls[] = {"?QEQUIPMENTACCOUNT:PROMPT", "?QEQUIPMENTACCOUNT",
                                            "?CALLLOOKUP:4"};

// The numbered pickers of the window.
enum Picker { EquipmentPicker = 1, JobPicker = 2, AccountPicker = 3, CostCodePicker = 4 };

// On success the record stays in EQH, where the callers read Description, USAGEUNIT, ChargeRate
// and Active. The buffer is cleared first, so a blank or unknown ID cannot leave the previous
// equipment's values there. A blank ID answers false without a read.
bool find_equipment(const std::string& id) {
    EQH = EQHEADERRecord{};
    EQH.EquipmentID = id;
    return !clip(id).empty() && Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign;
}

// Only the key field is set here, the rest of JCH is not cleared, so JCH may be read only after a
// true answer.
bool find_job(const std::string& id) {
    JCH.JOBID = id;
    return !clip(id).empty() && Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign;
}

void warn_beep() {
    if (GLO.AUDIBLEBEEPS) beep();
}

}  // namespace

// With a code length of 5, "01500L12" gives "01500", then "E", then "12": "01500E12". The line's
// own type letter at position n is skipped and up to three characters after it are kept. A code
// with nothing after the letter ends in "E", and a negative length counts as 0.
std::string EquipmentCostCode(const std::string& line_cost_code, int code_length) {
    const auto n = static_cast<std::size_t>(code_length < 0 ? 0 : code_length);
    std::string code = line_cost_code.substr(0, std::min(n, line_cost_code.size()));
    const std::string rest = line_cost_code.size() > n + 1 ? line_cost_code.substr(n + 1, 3) : std::string();
    return clip(code + "E" + rest);
}

// The rate goes to decimal before multiplying, so the tie at half a cent is not decided by binary
// fractions: 7.5 units at 33.33 make 249.975, charged as 249.98.
Decimal EquipmentCharge(const Decimal& units, double rate) {
    return (units * Decimal::from_double(rate, 10)).rounded(2);
}

EquipmentUsageWindow::EquipmentUsageWindow(const char* procedure, const char* label, EquipmentFields fields)
    : WindowManager(procedure, label), f_(fields) {
    window_.title = "Equipment Usage Entry";
    window_.add_controls(kTopControls);
}

// Needs the controls of kChargeControls in the window already, since it looks them up by name. The
// entries are bound straight to the caller's line through f_, so typing changes that line at once.
void EquipmentUsageWindow::add_lookups() {
    control("?QEQUIPMENTUSED").bind(framework::bind(f_.Used));
    control("?QEQUIPMENTRATE").bind(framework::bind(f_.Rate));
    // The setter is left empty: the charge is only shown, and it changes through work_out_charge()
    // alone while the window is in use.
    control("?QEQUIPMENTCHARGE").bind(framework::bind([this] { return Value(f_.Charge.value()); }, {}));
    control("?EQH:USAGEUNIT").bind(framework::bind(USAGEUNIT));
    auto& kind = control("?QEQUIPMENTDETAILTYPE");
    kind.items = {{"G/L Account", Value("G/L Account")}, {"Job", Value("Job")}};
    kind.bind(framework::bind(f_.DetailType));
    control("?QEQUIPMENTJOB").bind(framework::bind(f_.Job));
    control("?QEQUIPMENTACCOUNT").bind(framework::bind(f_.Account));
    control("?QEQUIPMENTCOSTCODE").bind(framework::bind(f_.CostCode));
    control("?QEQUIPMENTLOCATION").bind(framework::bind(f_.Location));
    control("?EQUIPMENTDESCRIPTION").bind(framework::bind(EQUIPMENTDESCRIPTION));
    control("?LOC:ACCOUNTJOBDESCRIPTION").bind(framework::bind(ACCOUNTJOBDESCRIPTION));
    control("?LOC:COSTCODEDESCRIPTION").bind(framework::bind(COSTCODEDESCRIPTION));

    // a picker that is not installed answers as if cancelled
    for (const auto& [number, name] :
         {std::pair{EquipmentPicker, "BROWSEEQHEADER"}, std::pair{JobPicker, "BROWSEJCHEADER"},
          std::pair{AccountPicker, "BROWSEGLMASTER"}})
        set_update(number, [name = std::string(name)] { (void)ProcedureTable::instance().call(name); });
    // JOBFIELD is filled at the moment the picker opens, not when it is registered, so it holds
    // the job the window has now.
    set_update(CostCodePicker, [this] {
        JOBFIELD = f_.Job.str();
        (void)ProcedureTable::instance().call("BROWSEJCCOST");
    });
    auto equipment = line_lookups::EquipmentLookup("?QEQUIPMENTUSED", EquipmentPicker, "?CALLLOOKUP");
    equipment.after = [this] { take_equipment(); };
    add_lookup(std::move(equipment));
    // The job lookup gets no after step here: its description is refreshed by job_refused(), once
    // the closed and inactive checks have passed.
    auto job = line_lookups::JobLookup("?QEQUIPMENTJOB", JobPicker, "?CALLLOOKUP:2");
    add_lookup(std::move(job));
    auto account = line_lookups::AccountLookup("?QEQUIPMENTACCOUNT", AccountPicker, "?CALLLOOKUP:4");
    account.after = [this] { show_descriptions(); };
    add_lookup(std::move(account));
    // A cost code is valid only within a job, so the check reads f_.Job at the time of the lookup.
    // The same code can pass for one job and fail for another.
    add_lookup(
        {.entry = "?QEQUIPMENTCOSTCODE",
         .find = [this](const Value& v) { return line_lookups::CostCodeExists(f_.Job.str(), v.as_text()); },
         .picked = [] { return Value(JCC.COSTCODE.str()); },
         .number = CostCodePicker,
         .button = "?CALLLOOKUP:3",
         .position = [](const Value& v) { JCC.COSTCODE = v.as_text(); },
         .after = [this] { show_descriptions(); }});
    add_case_memory("?QEQUIPMENTLOCATION", "EQLB:Location");
    set_ok("?CLOSE");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    press_on_key(key::F10, "?CLOSE");
}

// The opening values are saved before the defaults below write into the caller's line, so Cancel
// also takes back a proposed location, distribution, units or charge.
int EquipmentUsageWindow::init() {
    window_.add_controls(kChargeControls);
    add_lookups();
    // The order must follow the members of Saved. The first six are all strings, so two of them
    // swapped would still compile and Cancel would put them into the wrong fields.
    saved_ = {f_.Used.str(),     f_.DetailType.str(), f_.Account.str(), f_.Job.str(),
              f_.CostCode.str(), f_.Location.str(),   f_.Rate,          f_.Charge.value()};
    keep_units();
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    // The equipment stands where the line left it; a job line's equipment without a location of
    // its own stands at the line's job.
    const LineDistributionOf line = line_distribution();
    if (f_.Location.empty() && line.DetailType == "Job") f_.Location = line.Job;
    distribution_default();
    show_kind();
    // The units come before the charge, which is worked from them. A single-day line with 8
    // regular and 2 overtime hours and no units opens with 10 units, and at a rate of 25 the
    // charge is 250.00.
    open_units();
    work_out_charge();
    // take_equipment() is not used here because it would replace the rate kept on the line with
    // the equipment's present ChargeRate.
    if (find_equipment(f_.Used.str())) {
        EQUIPMENTDESCRIPTION = EQH.Description.clip();
        USAGEUNIT = "Per " + EQH.USAGEUNIT.clip();
    }
    show_descriptions();
    window_.display();
    return rc;
}

// A line without an equipment distribution charges the equipment where the line's time goes.
void EquipmentUsageWindow::distribution_default() {
    // The detail type alone decides: once it is set, the account, job and cost code are left as
    // they are, even when blank.
    if (!f_.DetailType.empty()) return;
    const LineDistributionOf line = line_distribution();
    if (line.DetailType == "G/L Account") {
        f_.DetailType = "G/L Account";
        // The equipment account holds 10 characters, so a longer line account is cut to that
        // width.
        f_.Account = line.Account.substr(0, std::min<std::size_t>(10, line.Account.size()));
    } else if (line.DetailType == "Job") {
        f_.DetailType = "Job";
        f_.Job = line.Job;
        const std::string code = EquipmentCostCode(line.CostCode, COSTCODELEN);
        // The derived code is taken only if the job has it. Otherwise the cost code stays blank
        // for the user to choose.
        f_.CostCode = line_lookups::CostCodeExists(line.Job, code) ? code : std::string();
    }
}

// A blank detail type hides both groups. Only the visibility changes: the fields of the hidden
// kind keep their values.
void EquipmentUsageWindow::show_kind() {
    const std::string kind = f_.DetailType.clip();
    for (const char* c : kJobControls) control(c).hidden = kind != "Job";
    for (const char* c : kAccountControls) control(c).hidden = kind != "G/L Account";
}

void EquipmentUsageWindow::show_descriptions() {
    const std::string kind = f_.DetailType.clip();
    // Both texts are blanked first, so nothing of the other kind or of an earlier job stays on the
    // window when a field is empty.
    ACCOUNTJOBDESCRIPTION = COSTCODEDESCRIPTION = "";
    if (kind == "G/L Account" && !f_.Account.empty()) {
        ACCOUNTJOBDESCRIPTION = line_lookups::AccountDescription(f_.Account.str());
    } else if (kind == "Job") {
        if (!f_.Job.empty()) ACCOUNTJOBDESCRIPTION = line_lookups::JobName(f_.Job.str());
        if (!f_.CostCode.empty())
            COSTCODEDESCRIPTION = line_lookups::CostCodeDescription(f_.Job.str(), f_.CostCode.str());
    }
    window_.display();
}

// units() comes from the derived window, so this one calculation serves both kinds of line. It has
// to run again after each change of rate, units or equipment.
void EquipmentUsageWindow::work_out_charge() {
    f_.Charge = EquipmentCharge(units(), f_.Rate);
    window_.display();
}

// A chosen equipment brings its description, unit and charge rate; an unknown one blanks the
// description and leaves rate and charge as they were.
void EquipmentUsageWindow::take_equipment() {
    window_.display();
    if (!find_equipment(f_.Used.str())) {
        EQUIPMENTDESCRIPTION = "";
        USAGEUNIT = "";
        window_.display();
        return;
    }
    EQUIPMENTDESCRIPTION = EQH.Description.clip();
    USAGEUNIT = "Per " + EQH.USAGEUNIT.clip();
    // The equipment's rate replaces one typed by hand, so the charge must be worked out again
    // straight after.
    f_.Rate = EQH.ChargeRate.value().to_double();
    work_out_charge();
}

// Inactive equipment only with the person's agreement; true (entry cleared) when refused.
bool EquipmentUsageWindow::inactive_equipment_refused() {
    // Order matters: EQH.Active means something only after find_equipment() has loaded the record.
    // A blank or unknown ID is no refusal here and passes on to the lookup.
    if (f_.Used.empty() || !find_equipment(f_.Used.str()) || EQH.Active != 0) return false;
    warn_beep();
    if (message("Equipment " + f_.Used.clip() +
                    " has been marked 'Inactive', are you sure you want to assign this log entry to this "
                    "piece of equipment",
                "Assign to Inactive Equipment?", Icon::Exclamation, BUTTON_YES | BUTTON_NO,
                BUTTON_YES) == BUTTON_YES)
        return false;
    f_.Used = "";
    EQUIPMENTDESCRIPTION = USAGEUNIT = "";
    window_.display();
    select("?QEQUIPMENTUSED");
    return true;
}

// A closed job is refused; an inactive one only with the person's agreement. True when refused.
bool EquipmentUsageWindow::job_refused() {
    const std::string id = f_.Job.clip();
    if (!id.empty() && find_job(id)) {
        bool refused = false;
        // Closed is tested before inactive, so a job that is both is refused outright and no
        // question is asked.
        if (JCH.Closed == 1) {
            warn_beep();
            message("Job " + id + " is closed to new transactions, please select a different Job ID.",
                    "Job is Closed", Icon::Information);
            refused = true;
        } else if (JCH.Active == 0) {
            warn_beep();
            refused =
                message("Job " + id +
                            " has been marked 'Inactive', are you sure you want to assign this equipment "
                            "usage to this job",
                        "Assign to Inactive Job?", Icon::Exclamation, BUTTON_YES | BUTTON_NO,
                        BUTTON_YES) != BUTTON_YES;
        }
        if (refused) {
            // The job is cleared together with JOBFIELD, so the global does not go on naming a job
            // the window has refused.
            f_.Job = "";
            ACCOUNTJOBDESCRIPTION = "";
            window_.display();
            select("?QEQUIPMENTJOB");
            JOBFIELD = "";
            return true;
        }
    }
    // Reached for an accepted job, and also for a blank or unknown one. JOBFIELD then follows the
    // entry.
    JOBFIELD = f_.Job.str();
    show_descriptions();
    return false;
}

int EquipmentUsageWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    // While accept_all() holds, the inactive questions, the job check and the recalculations below
    // are skipped, so the user is not asked again about values already answered for.
    const bool typed = !accept_all();
    if (name == "?QEQUIPMENTUSED" && typed && inactive_equipment_refused()) return Notify;
    // The lookup button first checks the ID already in the entry, before the picker can open.
    if (name == "?CALLLOOKUP" && inactive_equipment_refused()) return Notify;
    // With a code length of 5, "01500" becomes "01500E". This comes before the base class runs the
    // lookup, so the completed code is the one checked.
    if (name == "?QEQUIPMENTCOSTCODE" && static_cast<int>(f_.CostCode.clip().size()) == COSTCODELEN) {
        // a bare cost code is charged to the equipment cost type
        f_.CostCode = f_.CostCode.clip() + "E";
        window_.display(field());
    }
    if (name == "?QEQUIPMENTCOSTCODE" || name == "?CALLLOOKUP:3") JOBFIELD = f_.Job.str();
    // Kept to tell whether the picker changed the equipment. The inactive question is asked after
    // the pick only for a different ID, not twice for the same one.
    const std::string before = f_.Used.str();
    if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
    if (!typed) return Benign;
    if (name == "?CALLLOOKUP" && f_.Used.str() != before && inactive_equipment_refused()) return Notify;
    if (name == "?QEQUIPMENTJOB") {
        if (job_refused()) return Notify;
    } else if (name == "?CALLLOOKUP:2") {
        // A picked job is sent on as if it had been typed, so it passes through the same
        // job_refused() check.
        post(event::Accepted, "?QEQUIPMENTJOB");
    } else if (name == "?QEQUIPMENTDETAILTYPE") {
        show_kind();
        show_descriptions();
    } else if (name == "?QEQUIPMENTRATE") {
        work_out_charge();
    } else if (units_accepted(name)) {
        work_out_charge();
    }
    return Benign;
}

int EquipmentUsageWindow::take_completed() {
    // The derived window's last work has to be done while the window is still open, so the hook
    // runs before the base class completes it.
    completing();
    return WindowManager::take_completed();
}

// Cancel puts back what the fields held when the window opened (the close box keeps the changes).
bool EquipmentUsageWindow::ask_cancel() {
    // When the base class does not agree to cancel, the window stays with the edits untouched.
    if (!WindowManager::ask_cancel()) return false;
    cancel();
    return true;
}

void EquipmentUsageWindow::cancel() {
    f_.Used = saved_.Used;
    f_.DetailType = saved_.DetailType;
    f_.Account = saved_.Account;
    f_.Job = saved_.Job;
    f_.CostCode = saved_.CostCode;
    f_.Location = saved_.Location;
    f_.Rate = saved_.Rate;
    f_.Charge = saved_.Charge;
    // The units live with the derived window and not in f_, so its own hook puts them back.
    restore_units();
}

}  // namespace qal::timesheets
