// The job time line window ("Adding a Job Timesheet  (Monday, ...)"): opened by the job timesheet
// form on the PRTimDet buffer with the request in GLOBALREQUEST. This file builds the window,
// primes a new line and opens it; the field handling and OK live in UpdatePRTimDetJobFields.cpp
// and UpdatePRTimDetJobSave.cpp.
#include "timesheets/UpdatePRTimDetJob.h"

#include <cstdlib>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/change_order_lookup.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr const char* kProcedure = "UpdatePRTimDetJob";
constexpr const char* kHelpTopic =
    "html/PR_Timesheets_By_Job.htm#pr_inserting_or_changing_a_job_timesheet_entry";
constexpr int kCollapsedHeight = 150;
constexpr int kExpandedHeight = 210;
constexpr int kRateColumnWidth = 40;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTD:EMPLOYEEID:PROMPT", "Employee # (or name)", "", "",
     "?PRTD:EMPLOYEEID ?ENTEREDEMPLOYEE"},
    {K::Entry, "?PRTD:EMPLOYEEID", "", "", "@n_5"},
    {K::Entry, "?ENTEREDEMPLOYEE", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::String, "?PRE:FULLNAME", "", "", "@s30"},
    {K::Prompt, "?PRTD:COSTCODE:PROMPT", "Cost Code"},
    {K::Entry, "?PRTD:COSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:4", "..."},
    {K::String, "?JCC:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRTD:CHANGEORDER:PROMPT", "Change Order"},
    {K::Entry, "?PRTD:CHANGEORDER", "", "", "@s10"},
    {K::String, "?CHANGEORDERDESCRIPTION", "", "", "@s30"},
    {K::Button, "?CALLLOOKUP:CHANGEORDER", "..."},
    {K::Prompt, "?PRTD:SHIFT:PROMPT", "Shift"},
    {K::Entry, "?PRTD:SHIFT", "", "", "@s5"},
    {K::Button, "?CALLLOOKUP:3", "..."},
    {K::Prompt, "?PROMPT19", "Rate"},
    {K::Prompt, "?HOURSPROMPT", "Hours"},
    {K::Prompt, "?PRTD:REGHOURS:PROMPT", "Regular", "", "", "?PRTD:REGRATE ?PRTD:REGHOURS"},
    {K::Entry, "?PRTD:REGRATE", "", "", "@n7.3b"},
    {K::Entry, "?PRTD:REGHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?PRTD:OVTHOURS:PROMPT", "Overtime", "", "", "?PRTD:OVTRATE ?PRTD:OVTHOURS"},
    {K::Entry, "?PRTD:OVTRATE", "", "", "@n7.3b"},
    {K::Entry, "?PRTD:OVTHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?PRTD:PREMIUMRATE:PROMPT", "Premium", "", "", "?PRTD:PREMIUMRATE ?PRTD:PREMIUMHOURS"},
    {K::Entry, "?PRTD:PREMIUMRATE", "", "", "@n7.3b"},
    {K::Entry, "?PRTD:PREMIUMHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?DEFAULTSTATE:PROMPT", "Default State"},
    {K::Entry, "?DEFAULTSTATE", "", "", "@s2"},
    {K::Button, "?CALLLOOKUP:2", "..."},
    {K::Group, "?GROUP1", "Tax and Accrual Codes"},
    {K::Prompt, "?PRTD:WCID:PROMPT", "Work Comp:", "?GROUP1"},
    {K::String, "?PRTD:WCID", "", "?GROUP1"},
    {K::String, "?PRTD:WCSTATE", "", "?GROUP1"},
    {K::String, "?PRTD:WCEMPLRRATE", "", "?GROUP1", "@n7.2~%~"},
    {K::Prompt, "?PRTD:LIABID:PROMPT", "Liability:", "?GROUP1"},
    {K::String, "?PRTD:LIABID", "", "?GROUP1"},
    {K::String, "?PRTD:LBSTATE", "", "?GROUP1"},
    {K::String, "?PRTD:LBEMPLRRATE", "", "?GROUP1", "@n7.2~%~"},
    {K::Prompt, "?PRTD:STATE:PROMPT", "Tax State:", "?GROUP1"},
    {K::String, "?PRTD:STATE", "", "?GROUP1"},
    {K::Prompt, "?PRTD:CERTID:PROMPT", "Certified:", "?GROUP1"},
    {K::String, "?PRTD:CERTID", "", "?GROUP1"},
    {K::Prompt, "?PRTD:UNEMPSTATE:PROMPT", "Unemp. State:", "?GROUP1"},
    {K::String, "?PRTD:UNEMPSTATE", "", "?GROUP1"},
    {K::Prompt, "?PRTD:FRTABLE:PROMPT", "Fringe Table:", "?GROUP1"},
    {K::String, "?PRTD:FRTABLE", "", "?GROUP1", "@n_6b"},
    {K::Prompt, "?PRTD:LOCALITY:PROMPT", "Locality 1:", "?GROUP1"},
    {K::String, "?PRTD:LOCALITY", "", "?GROUP1"},
    {K::Prompt, "?PRTD:LOCALITY2:PROMPT", "Locality 2:", "?GROUP1"},
    {K::String, "?PRTD:LOCALITY2", "", "?GROUP1"},
    {K::Prompt, "?PRTD:BILLINGCRAFTCODE:PROMPT", "Billing Craft:", "?GROUP1"},
    {K::String, "?PRTD:BILLINGCRAFTCODE", "", "?GROUP1"},
    {K::Prompt, "?PRTD:LABORCLASS:PROMPT", "Labor Class:", "?GROUP1"},
    {K::String, "?PRTD:LABORCLASS", "", "?GROUP1"},
    {K::Button, "?CHANGETAXBUTTON", "Ch&ange"},
    {K::Button, "?EQUIPMENT", "Enter &Equipment Usage"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
    {K::Button, "?EXPAND", ">>"},
    {K::List, "?DUPELIST"},
    {K::Prompt, "?PROMPT27:2", "Total Hours"},
    {K::String, "?TOTALDUPEHOURS", "", "", "@n-9.2"},
    {K::Region, "?EMPLOYEENAMEREGION"},
};

// Controls bound to the line's fields.
constexpr FormField kFields[] = {
    {"?PRTD:EMPLOYEEID", "PRTD:EmployeeID"},
    {"?PRTD:COSTCODE", "PRTD:CostCode"},
    {"?PRTD:CHANGEORDER", "PRTD:ChangeOrder"},
    {"?PRTD:SHIFT", "PRTD:Shift"},
    {"?PRTD:REGRATE", "PRTD:REGRATE"},
    {"?PRTD:REGHOURS", "PRTD:REGHOURS"},
    {"?PRTD:OVTRATE", "PRTD:OVTRATE"},
    {"?PRTD:OVTHOURS", "PRTD:OVTHOURS"},
    {"?PRTD:PREMIUMRATE", "PRTD:PREMIUMRATE"},
    {"?PRTD:PREMIUMHOURS", "PRTD:PREMIUMHOURS"},
    {"?PRTD:WCID", "PRTD:WCID"},
    {"?PRTD:WCSTATE", "PRTD:WCState"},
    {"?PRTD:WCEMPLRRATE", "PRTD:WCEMPLRRATE"},
    {"?PRTD:LIABID", "PRTD:LiabID"},
    {"?PRTD:LBSTATE", "PRTD:LBState"},
    {"?PRTD:LBEMPLRRATE", "PRTD:LBEMPLRRATE"},
    {"?PRTD:STATE", "PRTD:State"},
    {"?PRTD:CERTID", "PRTD:CertID"},
    {"?PRTD:UNEMPSTATE", "PRTD:UnempState"},
    {"?PRTD:FRTABLE", "PRTD:FRTable"},
    {"?PRTD:LOCALITY", "PRTD:Locality"},
    {"?PRTD:LOCALITY2", "PRTD:Locality2"},
    {"?PRTD:BILLINGCRAFTCODE", "PRTD:BillingCraftCode"},
    {"?PRTD:LABORCLASS", "PRTD:LaborClass"},
};

constexpr const char* kChangeOrderControls[] = {"?PRTD:CHANGEORDER:PROMPT", "?PRTD:CHANGEORDER",
                                                "?CALLLOOKUP:CHANGEORDER"};
constexpr const char* kShiftControls[] = {"?PRTD:SHIFT:PROMPT", "?PRTD:SHIFT", "?CALLLOOKUP:3"};
constexpr const char* kDefaultStateControls[] = {"?DEFAULTSTATE:PROMPT", "?DEFAULTSTATE", "?CALLLOOKUP:2"};
constexpr const char* kPremiumControls[] = {"?PRTD:PREMIUMRATE:PROMPT", "?PRTD:PREMIUMRATE",
                                            "?PRTD:PREMIUMHOURS"};
// The hours column takes the rate column's place for a user who may not see rates.
constexpr const char* kHoursColumn[] = {"?HOURSPROMPT", "?PRTD:REGHOURS", "?PRTD:OVTHOURS",
                                        "?PRTD:PREMIUMHOURS"};

// The pickers of the numbered dispatch, by number; one that is not installed answers cancelled.
struct Picker {
    int number;
    const char* procedure;
};
constexpr Picker kPickers[] = {{1, "BrowsePREmp"},   {2, "BROWSEJCCOST"},  {3, "BrowsePRShift"},
                               {4, "BrowsePRState"}, {5, "BrowsePRWC"},    {6, "BrowsePRLiab"},
                               {7, "BrowsePRState"}, {8, "BrowsePRLocal"}, {9, "BrowsePRLocal"},
                               {10, "BrowsePRCert"}};

template <class Group>
void show(WindowManager& w, const Group& group, bool on) {
    for (const char* c : group) w.control(c).hidden = !on;
}

bool shifts_on_file() {
    auto& f = Access_PRShift();
    f.Set();
    return f.Next() == Level::Benign;
}

}  // namespace

void JobLineContext::SetWCRatePicture(std::string_view picture) {
    w_.control("?PRTD:WCEMPLRRATE").picture = std::string(picture);
}
void JobLineContext::SetLiabilityRatePicture(std::string_view picture) {
    w_.control("?PRTD:LBEMPLRRATE").picture = std::string(picture);
}
void JobLineContext::PostCostCodeAccepted() {
    w_.post(event::Accepted, "?PRTD:COSTCODE");
}
void JobLineContext::SetDayTotalColour(std::size_t day, long colour) {
    if (day == 1) w_.control("?TOTALDUPEHOURS").font.colour = colour;
}

std::string RememberedCostCodeFor(std::string_view job) {
    const std::string remembered = TimesheetModule().RememberedJobCostCode.str();
    if (clip(remembered.substr(0, 10)) != clip(job)) return {};
    return clip(remembered.substr(std::min<std::size_t>(10, remembered.size())));
}

void RememberJobCostCode(std::string_view job, std::string_view cost_code) {
    std::string value(job.substr(0, std::min<std::size_t>(10, job.size())));
    value.resize(10, ' ');
    value += cost_code;
    TimesheetModule().RememberedJobCostCode = value;
}

JobLineWindow::JobLineWindow()
    : UpdateForm(kProcedure, Access_PRTimDet(), "P231$QUICKWINDOW"),
      ctx_(*this),
      dupe_rows_(MakeDupeRows(1)) {
    window_.title = "Daily Timesheet Entry";
    window_.at.h = kCollapsedHeight;
    build_controls();
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    press_on_key(key::Esc, "?CANCEL");
    for (const auto& p : kPickers)
        set_update(p.number,
                   [name = std::string(p.procedure)] { (void)ProcedureTable::instance().call(name); });
}

void JobLineWindow::build_controls() {
    window_.add_controls(kControls);
    bind_fields(kFields);
    control("?ENTEREDEMPLOYEE").bind(framework::bind(EnteredEmployee));
    control("?PRE:FULLNAME").bind(framework::bind(PRE.FullName));
    control("?JCC:DESCRIPTION").bind(framework::bind(JCC.DESCRIPTION));
    control("?CHANGEORDERDESCRIPTION").bind(framework::bind(ctx_.CHANGEORDERDESCRIPTION));
    control("?DEFAULTSTATE").bind(framework::bind(ctx_.DefaultState));
    control("?TOTALDUPEHOURS").bind(framework::bind([] { return Value(TOTALDUPEHOURS()); }, {}));
    ctx_.DefaultState = "  ";
    auto& list = control("?DUPELIST");
    list.text = "Hours Entered for This Date";
    list.feed = dupe_rows_.get();
    list.columns.assign(2, ListColumn{});
    list.columns[0].heading = "Description of Entered Time";
    list.columns[0].picture = "@s70";
    list.columns[1].heading = "Hours";
    list.columns[1].picture = "@n-7.2";
    control("?PRTD:EMPLOYEEID").hidden = true;
    control("?PRTD:COSTCODE").tip = "Job Cost Code with Type and Group";
    control("?PRTD:REGRATE").tip = "Regular Pay Rate";
    control("?PRTD:REGHOURS").tip = "Total Regular Hours";
    control("?PRTD:OVTRATE").tip = "Overtime Pay Rate";
    control("?PRTD:OVTHOURS").tip = "Total Overtime Hours";
    control("?PRTD:PREMIUMRATE").tip = "Premium Pay Rate";
    control("?PRTD:PREMIUMHOURS").tip = "Total Premium Time Hours";
    control("?EXPAND").tip = "View All Hours Entered for This Date";
    for (const char* c :
         {"?ENTEREDEMPLOYEE", "?PRTD:COSTCODE", "?PRTD:CHANGEORDER", "?PRTD:SHIFT", "?DEFAULTSTATE"}) {
        control(c).upper = true;
        control(c).alerted_keys.push_back(key::F2);
    }
    // the states in which the window opens; Init shows what applies
    show(*this, kChangeOrderControls, false);
    show(*this, kShiftControls, false);
    show(*this, kDefaultStateControls, false);
    show(*this, kPremiumControls, false);
    for (const char* c : kPremiumControls) control(c).disabled = true;
    control("?PROMPT19").hidden = true;
    control("?PRTD:REGRATE").hidden = true;
    control("?PRTD:OVTRATE").hidden = control("?PRTD:OVTRATE").disabled = true;
    control("?PRTD:OVTHOURS:PROMPT").disabled = control("?PRTD:OVTHOURS").disabled = true;
    control("?PRTD:BILLINGCRAFTCODE:PROMPT").hidden = control("?PRTD:BILLINGCRAFTCODE").hidden = true;
    control("?DUPELIST").hidden = control("?PROMPT27:2").hidden = control("?TOTALDUPEHOURS").hidden = true;
}

void JobLineWindow::ask() {
    const std::string when = "  (" + TimesheetModule().LONGTIMESHEETDATE.clip() + ")";
    if (request == ViewRecord) {
        window_.title = "View Record" + when;
    } else if (request == InsertRecord) {
        window_.title = "Adding a Job Timesheet" + when;
    } else {
        window_.title = "Changing a Job Timesheet" + when;
    }
    UpdateForm::ask();
}

// A new line belongs to the job timesheet, its job, its batch and the day the form shows.
void JobLineWindow::prime_fields() {
    PRTD.RecordType = 1;
    PRTD.JOBTIMESHEETID = PRTHJ.JOBTIMESHEETID;
    PRTD.JobID = PRTHJ.JobID.str();
    PRTD.DETAILTYPE = "Job";
    PRTD.BATCHID = static_cast<std::uint16_t>(BatchNumber(PRTHJ.BATCHID.str()));
    PRTD.Date = PRTHJ.LastTimesheetDate;
}

int JobLineWindow::init() {
    keeps_place = true;
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    // a delete is refused to a read-only user before its question
    if (global_request() == DeleteRecord && PRREADONLY) {
        take_request();
        (void)core::RefusePayrollReadOnly();
        response = RequestCancelled;
        return Notify;
    }
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    auto& module = TimesheetModule();
    checked_ = false;
    module.HoursViewExpanded = 0;
    // a change order picked for an earlier line never charges this one
    TEST = 0;
    JOBFIELD = PRTHJ.JobID.str();
    rates_shown_ = core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
    if (module.ALLOWOVERTIME != 0) {
        control("?PRTD:OVTHOURS:PROMPT").disabled = control("?PRTD:OVTHOURS").disabled = false;
        control("?PRTD:OVTRATE").disabled = false;
        if (TRACKPREMIUM) {
            control("?PRTD:PREMIUMRATE:PROMPT").hidden = control("?PRTD:PREMIUMHOURS").hidden = false;
            if (module.ALLOWOVERTIME == 2)
                for (const char* c : kPremiumControls) control(c).disabled = false;
        }
    }
    if (PRB.CHANGEDEFAULTSTATE == 1) {
        ctx_.DefaultState = PRTD.State.str();
        show(*this, kDefaultStateControls, true);
    }
    show_entry_controls(rates_shown_);
    control("?PRTD:BILLINGCRAFTCODE:PROMPT").hidden = control("?PRTD:BILLINGCRAFTCODE").hidden = false;
    show(*this, kChangeOrderControls, line_lookups::ChangeOrdersOn());
    show(*this, kShiftControls, shifts_on_file());
    if (PRTD.CODID != 0) LoadChangeOrderDetail(ctx_);
    ReportFilter = PRB.FILTERCOSTCODES == 1 ? "TimesheetsFiltered" : "Timesheets";
    SYS = SystemsRecord{};
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) SYS = SystemsRecord{};
    module.WageRateSource = SYS.PAYRATEDEFAULT == 1 ? "C" : "J";
    if (request == InsertRecord) {
        PRE.FullName = "";
        JCC.DESCRIPTION = "";
        EnteredEmployee = "";
        const std::string remembered = RememberedCostCodeFor(PRTD.JobID.view());
        if (!remembered.empty() && line_lookups::CostCodeExists(PRTD.JobID.clip(), remembered)) {
            PRTD.CostCode = remembered;
            post(event::Accepted, "?PRTD:COSTCODE");
        }
    } else {
        EnteredEmployee = std::to_string(PRTD.EmployeeID);
        read_line_employee();
        show_cost_code_unit();
        set_hours_or_units();
    }
    if (request == ViewRecord) control("?OK").hidden = true;
    SetWCRatePicture(ctx_);
    SetLiabilityRatePicture(ctx_);
    window_.display();
    return rc;
}

// The rate column for a user who may see rates; otherwise the hours stand in its place.
void JobLineWindow::show_entry_controls(bool rates_shown) {
    const auto& module = TimesheetModule();
    if (rates_shown) {
        control("?PROMPT19").hidden = false;
        control("?PRTD:REGRATE").hidden = false;
        control("?PRTD:OVTRATE").hidden = module.ALLOWOVERTIME == 0;
        control("?PRTD:PREMIUMRATE").hidden = !(module.ALLOWOVERTIME != 0 && TRACKPREMIUM);
        return;
    }
    for (const char* c : kHoursColumn) control(c).at.x -= kRateColumnWidth;
}

int JobLineWindow::kill() {
    ReportFilter = "";
    // however the window was left without a stored line, the form's repeated Add ends
    if (response != RequestCompleted) TimesheetModule().AddAnotherLine = 0;
    return UpdateForm::kill();
}

void JobLineWindow::read_line_employee() {
    PRE = PREmpRecord{};
    PRE.EmployeeID = PRTD.EmployeeID;
    if (PRTD.EmployeeID == 0 || Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = PRTD.EmployeeID;
    }
}

void JobLineWindow::show_cost_code_unit() {
    if (accept_all()) return;
    JCC = JCCOSTRecord{};
    if (!PRTD.CostCode.empty() && !MakeCostCodeCurrent(PRTD.JobID.view(), PRTD.CostCode.view()))
        JCC = JCCOSTRecord{};
    window_.display();
}

// A piecework employee enters units: no overtime on the line.
void JobLineWindow::set_hours_or_units() {
    if (accept_all()) return;
    const bool piecework = PRE.PayType.clip() == "Piecework";
    control("?HOURSPROMPT").text = piecework ? "Units" : "Hours";
    for (const char* c : {"?PRTD:OVTHOURS:PROMPT", "?PRTD:REGHOURS:PROMPT", "?PRTD:OVTHOURS"})
        control(c).hidden = piecework;
    if (rates_shown_ && TimesheetModule().ALLOWOVERTIME != 0) control("?PRTD:OVTRATE").hidden = piecework;
}

void JobLineWindow::set_expanded(bool expanded) {
    auto& module = TimesheetModule();
    if (expanded) BuildEnteredHours(ctx_);
    module.HoursViewExpanded = expanded ? 1 : 0;
    window_.at.h = expanded ? kExpandedHeight : kCollapsedHeight;
    auto& button = control("?EXPAND");
    button.text = expanded ? "<<" : ">>";
    button.tip = expanded ? "Hide All Hours Entered for This Date" : "View All Hours Entered for This Date";
    control("?DUPELIST").hidden = control("?PROMPT27:2").hidden = control("?TOTALDUPEHOURS").hidden =
        !expanded;
    window_.display();
}

void JobLineWindow::refresh_hours_view() {
    if (!accept_all() && TimesheetModule().HoursViewExpanded == 1) {
        RefreshCurrentHours(ctx_);
        window_.display();
    }
}

namespace {

class UpdatePRTimDetJob final : public JobLineWindow {};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetJob, Form);

}  // namespace qal::timesheets
