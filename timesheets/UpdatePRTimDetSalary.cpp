// The salary line window ("Adding a Salary Timesheet", "Changing a Salary Timesheet"): opened by
// the timesheet form's Salary tab on the PRTimDet buffer with the request in GLOBALREQUEST. This file
// builds the window, primes a new line and opens it; the field handling and OK live in
// UpdatePRTimDetSalaryFields.cpp and UpdatePRTimDetSalarySave.cpp.
#include "timesheets/UpdatePRTimDetSalary.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/ProrateSalary.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr const char* kProcedure = "UpdatePRTimDetSalary";
constexpr const char* kHelpTopic =
    "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_salary_timesheet_line_item";
constexpr int kCollapsedHeight = 170;
constexpr int kExpandedHeight = 230;

constexpr ControlSpec kControls[] = {
    {K::Region, "?EMPLOYEENAMEREGION"},
    {K::String, "?PRE:FULLNAME"},
    {K::Prompt, "?PRTD:DATE:PROMPT", "Date"},
    {K::Spin, "?PRTD:DATE", "", "", "@d1b"},
    {K::Button, "?POPCALENDAR", "..."},
    {K::Prompt, "?PRTD:DETAILTYPE:PROMPT", "Detail Type"},
    {K::DropList, "?PRTD:DETAILTYPE"},
    {K::Prompt, "?PRTD:GLACCOUNT:PROMPT", "GL Account"},
    {K::Prompt, "?PRTD:EQUIPMENTID:PROMPT", "Equipment ID"},
    {K::Prompt, "?PRTD:JOBID:PROMPT", "Job ID"},
    {K::Entry, "?PRTD:JOBID", "", "", "@s10"},
    {K::Entry, "?PRTD:EQUIPMENTID", "", "", "@s10"},
    {K::Entry, "?PRTD:GLACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:2", "..."},
    {K::Button, "?CALLLOOKUP:3", "..."},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::String, "?DISTRIBUTION1"},
    {K::Prompt, "?PRTD:COSTCATEGORY:PROMPT", "Cost Category"},
    {K::Prompt, "?PRTD:COSTCODE:PROMPT", "Cost Code"},
    {K::Entry, "?PRTD:COSTCATEGORY", "", "", "@s10"},
    {K::Entry, "?PRTD:COSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:5", "..."},
    {K::Button, "?CALLLOOKUP:4", "..."},
    {K::String, "?DISTRIBUTION2"},
    {K::Prompt, "?PRTD:CHANGEORDER:PROMPT", "Change Order"},
    {K::Entry, "?PRTD:CHANGEORDER", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:CHANGEORDER", "..."},
    {K::String, "?CHANGEORDERDESCRIPTION"},
    {K::Prompt, "?PRTD:BILLTOCUST:PROMPT", "Bill To Customer"},
    {K::Entry, "?PRTD:BILLTOCUST", "", "", "@n_8b"},
    {K::Button, "?CALLLOOKUP:CUST", "..."},
    {K::String, "?ARC:CUSTOMERNAME"},
    {K::Prompt, "?PRTD:REGHOURS:PROMPT", "Regular Hours"},
    {K::Spin, "?PRTD:REGHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?PRTD:OVTHOURS:PROMPT", "Overtime Hours"},
    {K::Spin, "?PRTD:OVTHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?PRTD:PREMIUMHOURS:PROMPT", "Premium Hours"},
    {K::Spin, "?PRTD:PREMIUMHOURS", "", "", "@n-10.2b"},
    {K::Prompt, "?PRTD:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRTD:AMOUNT", "", "", "@n-13.2b"},
    {K::String, "?FAKEAMOUNT", "$$$,$$$.$$"},
    {K::Button, "?RETRIEVE", "Retrieve"},
    {K::Prompt, "?DEFAULTSTATE:PROMPT", "Default State"},
    {K::Entry, "?DEFAULTSTATE", "", "", "@s2"},
    {K::Button, "?CALLLOOKUP:6", "..."},
    {K::Group, "?TAXGROUP", "Tax and Accrual Codes"},
    {K::Prompt, "?PRTD:WCID:PROMPT", "Work Comp", "?TAXGROUP"},
    {K::String, "?PRTD:WCID", "", "?TAXGROUP"},
    {K::String, "?PRTD:WCSTATE", "", "?TAXGROUP"},
    {K::String, "?PRTD:WCEMPLRRATE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:LIABID:PROMPT", "Liability", "?TAXGROUP"},
    {K::String, "?PRTD:LIABID", "", "?TAXGROUP"},
    {K::String, "?PRTD:LBSTATE", "", "?TAXGROUP"},
    {K::String, "?PRTD:LBEMPLRRATE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:STATE:PROMPT", "Tax State", "?TAXGROUP"},
    {K::String, "?PRTD:STATE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:CERTID:PROMPT", "Certified Craft", "?TAXGROUP"},
    {K::String, "?PRTD:CERTID", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:UNEMPSTATE:PROMPT", "Unemployment State", "?TAXGROUP"},
    {K::String, "?PRTD:UNEMPSTATE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:FRTABLE:PROMPT", "Fringe Table", "?TAXGROUP"},
    {K::String, "?PRTD:FRTABLE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:LOCALITY:PROMPT", "Localities", "?TAXGROUP"},
    {K::String, "?PRTD:LOCALITY", "", "?TAXGROUP"},
    {K::String, "?PRTD:LOCALITY2", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:BILLINGCRAFTCODE:PROMPT", "Billing Craft", "?TAXGROUP"},
    {K::String, "?PRTD:BILLINGCRAFTCODE", "", "?TAXGROUP"},
    {K::Prompt, "?PRTD:LABORCLASS:PROMPT", "Labor Class", "?TAXGROUP"},
    {K::String, "?PRTD:LABORCLASS", "", "?TAXGROUP"},
    {K::Button, "?CHANGETAXBUTTON", "Ch&ange", "?TAXGROUP"},
    {K::Button, "?EQUIPMENT", "Enter &Equipment Usage"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?EXPAND", ">>"},
    {K::List, "?DUPELIST"},
    {K::String, "?TOTALDUPEHOURS", "", "", "@n-9.2"},
};

// Controls bound to the line's fields; the recall key restores each from the line saved last.
constexpr FormField kFields[] = {
    {"?PRTD:DATE", "PRTD:Date"},
    {"?PRTD:DETAILTYPE", "PRTD:DETAILTYPE"},
    {"?PRTD:JOBID", "PRTD:JobID"},
    {"?PRTD:EQUIPMENTID", "PRTD:EquipmentID"},
    {"?PRTD:GLACCOUNT", "PRTD:GLAccount"},
    {"?PRTD:COSTCATEGORY", "PRTD:CostCategory"},
    {"?PRTD:COSTCODE", "PRTD:CostCode"},
    {"?PRTD:CHANGEORDER", "PRTD:ChangeOrder"},
    {"?PRTD:BILLTOCUST", "PRTD:BILLTOCUST"},
    {"?PRTD:REGHOURS", "PRTD:REGHOURS"},
    {"?PRTD:OVTHOURS", "PRTD:OVTHOURS"},
    {"?PRTD:PREMIUMHOURS", "PRTD:PREMIUMHOURS"},
    {"?PRTD:AMOUNT", "PRTD:AMOUNT"},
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

// Each kind of distribution shows its own controls and hides the others'.
constexpr const char* kAccountControls[] = {"?PRTD:GLACCOUNT:PROMPT", "?PRTD:GLACCOUNT", "?CALLLOOKUP"};
constexpr const char* kJobControls[] = {"?PRTD:JOBID:PROMPT",    "?PRTD:JOBID",    "?CALLLOOKUP:2",
                                        "?PRTD:COSTCODE:PROMPT", "?PRTD:COSTCODE", "?CALLLOOKUP:4"};
constexpr const char* kChangeOrderControls[] = {"?PRTD:CHANGEORDER:PROMPT", "?PRTD:CHANGEORDER",
                                                "?CALLLOOKUP:CHANGEORDER"};
constexpr const char* kEquipmentControls[] = {
    "?PRTD:EQUIPMENTID:PROMPT",  "?PRTD:EQUIPMENTID",  "?CALLLOOKUP:3",
    "?PRTD:COSTCATEGORY:PROMPT", "?PRTD:COSTCATEGORY", "?CALLLOOKUP:5"};
constexpr const char* kCustomerControls[] = {"?PRTD:BILLTOCUST:PROMPT", "?PRTD:BILLTOCUST",
                                             "?CALLLOOKUP:CUST", "?ARC:CUSTOMERNAME"};
constexpr const char* kDefaultStateControls[] = {"?DEFAULTSTATE:PROMPT", "?DEFAULTSTATE", "?CALLLOOKUP:6"};
constexpr const char* kShownAtOpening[] = {"?PRTD:CERTID:PROMPT",           "?PRTD:CERTID",
                                           "?PRTD:LABORCLASS:PROMPT",       "?PRTD:LABORCLASS",
                                           "?PRTD:BILLINGCRAFTCODE:PROMPT", "?PRTD:BILLINGCRAFTCODE"};

// The pickers of the numbered dispatch, by number.
constexpr const char* kPickers[] = {"BROWSEJCHEADER", "BROWSEEQHEADER", "BROWSEGLMASTER", "BROWSEEQCOST",
                                    "BROWSEJCCOST",   "BROWSEARCUST",   "BrowsePRState"};

template <class Group>
void show(WindowManager& w, const Group& group, bool on) {
    for (const char* c : group) w.control(c).hidden = !on;
}

// The user's own row of UserFile, read afresh; a user without one sees nothing hidden from them.
UserFileRecord signed_in_user() {
    const UserFileRecord keep = USR;
    USR = UserFileRecord{};
    USR.USERID = UserID;
    UserFileRecord user;
    user.ShowPayInfo = 2;
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign) user = USR;
    USR = keep;
    return user;
}

}  // namespace

Decimal SalaryForPeriod() {
    if (PRE.PayPeriods.is_zero()) return PRE.YearlySalary.value();
    return (PRE.YearlySalary.value() / PRE.PayPeriods.value()).rounded(2);
}

void SalaryLineContext::SetWCRatePicture(std::string_view picture) {
    w_.control("?PRTD:WCEMPLRRATE").picture = std::string(picture);
}
void SalaryLineContext::SetLiabilityRatePicture(std::string_view picture) {
    w_.control("?PRTD:LBEMPLRRATE").picture = std::string(picture);
}
void SalaryLineContext::PostCostCodeAccepted() {
    w_.post(event::Accepted, "?PRTD:COSTCODE");
}
void SalaryLineContext::SetDayTotalColour(std::size_t day, long colour) {
    if (day == 1) w_.control("?TOTALDUPEHOURS").font.colour = colour;
}

SalaryLineWindow::SalaryLineWindow()
    : UpdateForm(kProcedure, Access_PRTimDet(), "P230$QUICKWINDOW"),
      ctx_(*this),
      dupe_rows_(MakeDupeRows(1)) {
    window_.title = "Update the PRTimDet File";
    window_.at.h = kCollapsedHeight;
    build_controls();
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    press_on_key(key::Esc, "?CANCEL");
    for (std::size_t i = 0; i < std::size(kPickers); ++i)
        set_update(static_cast<int>(i) + 1,
                   [name = std::string(kPickers[i])] { (void)ProcedureTable::instance().call(name); });
    add_lookups();
}

void SalaryLineWindow::build_controls() {
    window_.add_controls(kControls);
    bind_fields(kFields);
    for (const auto& f : kFields) add_recallable(f.field);
    control("?PRTD:DETAILTYPE").items = {
        {"G/L Account", Value("G/L Account")}, {"Job", Value("Job")}, {"Equipment", Value("Equipment")}};
    control("?PRE:FULLNAME").bind(framework::bind(PRE.FullName));
    control("?DISTRIBUTION1").bind(framework::bind(ctx_.DISTRIBUTION1));
    control("?DISTRIBUTION2").bind(framework::bind(ctx_.DISTRIBUTION2));
    control("?CHANGEORDERDESCRIPTION").bind(framework::bind(ctx_.CHANGEORDERDESCRIPTION));
    control("?DEFAULTSTATE").bind(framework::bind(ctx_.DefaultState));
    control("?TOTALDUPEHOURS").bind(framework::bind([] { return Value(TOTALDUPEHOURS()); }, {}));
    auto& list = control("?DUPELIST");
    list.text = "Hours Entered for This Date";
    list.feed = dupe_rows_.get();
    list.columns.assign(2, ListColumn{});
    list.columns[0].heading = "Description of Entered Time";
    list.columns[1].heading = "Hours";
    for (const char* c : {"?PRTD:GLACCOUNT", "?PRTD:JOBID", "?PRTD:COSTCODE", "?PRTD:EQUIPMENTID",
                          "?PRTD:COSTCATEGORY", "?PRTD:CHANGEORDER", "?DEFAULTSTATE"})
        control(c).upper = true;
    control("?EXPAND").tip = "View All Hours Entered for This Date";
    // everything of the distribution but the kind list starts hidden; Init shows what the line uses
    show(*this, kAccountControls, false);
    show(*this, kJobControls, false);
    show(*this, kEquipmentControls, false);
    show(*this, kChangeOrderControls, false);
    show(*this, kCustomerControls, false);
    show(*this, kDefaultStateControls, false);
    show(*this, kShownAtOpening, false);
    control("?PRTD:OVTHOURS:PROMPT").disabled = control("?PRTD:OVTHOURS").disabled = true;
    control("?PRTD:PREMIUMHOURS:PROMPT").hidden = control("?PRTD:PREMIUMHOURS").hidden = true;
    control("?PRTD:PREMIUMHOURS:PROMPT").disabled = control("?PRTD:PREMIUMHOURS").disabled = true;
    control("?FAKEAMOUNT").hidden = true;
    control("?RETRIEVE").hidden = true;
    control("?DUPELIST").hidden = control("?TOTALDUPEHOURS").hidden = true;
    for (const char* c :
         {"?PRTD:DATE", "?PRTD:JOBID", "?PRTD:EQUIPMENTID", "?PRTD:GLACCOUNT", "?PRTD:COSTCATEGORY",
          "?PRTD:COSTCODE", "?PRTD:CHANGEORDER", "?PRTD:BILLTOCUST", "?DEFAULTSTATE"})
        control(c).alerted_keys.push_back(key::F2);
    // the date-editing keys go with the date to the shared date editor
    for (int k : siblings::kDateKeys) control("?PRTD:DATE").alerted_keys.push_back(k);
    control("?PRTD:DETAILTYPE").alerted_keys = {0x65, 0x66, 0x6E};
}

void SalaryLineWindow::add_lookups() {
    add_lookup(line_lookups::JobLookup("?PRTD:JOBID", 1, "?CALLLOOKUP:2"));
    add_lookup(line_lookups::AccountLookup("?PRTD:GLACCOUNT", 3, "?CALLLOOKUP"));
    add_lookup(line_lookups::EquipmentLookup("?PRTD:EQUIPMENTID", 2, "?CALLLOOKUP:3"));
    // a category is one of the equipment's own: its cost row is keyed by equipment and category
    const auto category_key = [](const Value& v) {
        std::string key = PRTD.EquipmentID.str();
        key.resize(10, ' ');
        EQC.RecordID = key + v.as_text();
    };
    add_lookup({.entry = "?PRTD:COSTCATEGORY",
                .find =
                    [category_key](const Value& v) {
                        category_key(v);
                        return Access_EQCOST().TryFetch(EQC_KEYRECORDID) == Level::Benign;
                    },
                .picked =
                    [] {
                        const std::string id = EQC.RecordID.str();
                        return Value(clip(id.substr(std::min<std::size_t>(10, id.size()))));
                    },
                .number = 4,
                .button = "?CALLLOOKUP:5",
                .position = category_key,
                .after = [this] { ShowEquipmentCategory(ctx_); }});
    add_lookup({.entry = "?DEFAULTSTATE",
                .find =
                    [](const Value& v) {
                        PRS.StateID = v.as_text();
                        return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
                    },
                .picked = [] { return Value(PRS.StateID.str()); },
                .number = 7,
                .button = "?CALLLOOKUP:6",
                .position = [](const Value& v) { PRS.StateID = v.as_text(); }});
}

void SalaryLineWindow::ask() {
    if (request == ViewRecord) {
        window_.title = "View Record";
    } else if (request == InsertRecord) {
        window_.title = "Adding a Salary Timesheet  (" + PRE.FullName.clip() + ")";
    } else {
        window_.title = "Changing a Salary Timesheet";
    }
    UpdateForm::ask();
}

// A new line starts from the employee, the batch and the timesheet; the amount is left to
// the opening (pay visibility) and the Retrieve button.
void SalaryLineWindow::prime_fields() {
    PRTD.RecordType = 6;
    PRTD.DETAILTYPE = "G/L Account";
    PRTD.REGHOURS = PRE.HoursPerPayPeriod.value();
    PRTD.Description = "Salary";
    PRTD.WCID = PRE.WComp.str();
    PRTD.WCState = PRE.WCompState.str();
    PRTD.LiabID = PRE.Liability.str();
    PRTD.LBState = PRE.LBState.str();
    PRTD.UnempState = PRE.UnempState.str();
    PRTD.State = PRE.TaxState.str();
    PRTD.Locality = PRE.DefaultLocality1.str();
    PRTD.Locality2 = PRE.DefaultLocality2.str();
    PRTD.FRTable = PRE.DefaultUnion;
    PRTD.DETAILTYPE = PRB.DEFAULTDETAILTYPE.str();
    PRTD.EmployeeID = PRE.EmployeeID;
    PRTD.BATCHID = static_cast<std::uint16_t>(std::strtoul(PRTH.BatchID.clip().c_str(), nullptr, 10));
    PRTD.Date = PRTH.ENDDATE;
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    PRTD.BillingCraftCode = PRE.BillingCraftCode.str();
    line_lookups::WCRates(LineEditor::Salary);
    line_lookups::LBRates(LineEditor::Salary);
    line_lookups::UnempRates(LineEditor::Salary);
}

int SalaryLineWindow::init() {
    keeps_place = true;
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    auto& module = TimesheetModule();
    const bool adding = request == InsertRecord;
    if (request == ViewRecord) control("?OK").hidden = true;
    module.HoursViewExpanded = 0;
    show(*this, kShownAtOpening, true);
    if (module.ALLOWOVERTIME != 0) {
        control("?PRTD:OVTHOURS:PROMPT").disabled = control("?PRTD:OVTHOURS").disabled = false;
        if (TRACKPREMIUM) {
            control("?PRTD:PREMIUMHOURS:PROMPT").hidden = control("?PRTD:PREMIUMHOURS").hidden = false;
            control("?PRTD:PREMIUMHOURS:PROMPT").disabled = control("?PRTD:PREMIUMHOURS").disabled =
                module.ALLOWOVERTIME != 2;
        }
    }
    show_kind_controls();
    if (adding && PRTD.DETAILTYPE.clip() == "Job") default_from_remembered_job();
    if (!PRTD.GLAccount.empty()) ShowAccountDescription(ctx_);
    if (!PRTD.JobID.empty()) ShowJobDescription(ctx_);
    if (!PRTD.CostCode.empty()) ShowCostCodeDescription(ctx_);
    if (!PRTD.EquipmentID.empty()) ShowEquipmentDescription(ctx_);
    if (!PRTD.CostCategory.empty()) ShowEquipmentCategory(ctx_);
    if (PRB.CHANGEDEFAULTSTATE == 1) {
        ctx_.DefaultState = PRTD.State.str();
        show(*this, kDefaultStateControls, true);
    }
    const UserFileRecord user = signed_in_user();
    const bool salaried = PRE.PayType.clip() == "Salary";
    if (user.ShowPayInfo == 0) {
        // the amount is worked out for this user but never shown; without pay periods there is no
        // period's salary to put there unseen
        if (adding && salaried) PRTD.AMOUNT = SalaryPerPeriod();
        control("?PRTD:AMOUNT").hidden = true;
        control("?FAKEAMOUNT").hidden = false;
    } else if (user.ShowPayInfo == 1 && salaried) {
        control("?RETRIEVE").hidden = false;
    }
    if (adding) apply_employee_distribution();
    show(*this, kCustomerControls, PRTD.DETAILTYPE.clip() != "Job");
    if (PRTD.CODID != 0) LoadChangeOrderDetail(ctx_);
    ReportFilter = PRB.FILTERCOSTCODES == 1 ? "TimesheetsFiltered" : "Timesheets";
    SetWCRatePicture(ctx_);
    SetLiabilityRatePicture(ctx_);
    saved_ = checked_ = false;
    window_.display();
    return rc;
}

int SalaryLineWindow::kill() {
    ReportFilter = "";
    // however the window was left without a saved line, no further new line follows
    if (!saved_ || response != RequestCompleted) TimesheetModule().AddAnotherLine = 0;
    return UpdateForm::kill();
}

void SalaryLineWindow::show_kind_controls() {
    const std::string kind = PRTD.DETAILTYPE.clip();
    show(*this, kAccountControls, kind == "G/L Account");
    show(*this, kJobControls, kind == "Job");
    show(*this, kChangeOrderControls, kind == "Job" && line_lookups::ChangeOrdersOn());
    show(*this, kEquipmentControls, kind == "Equipment");
    show(*this, kCustomerControls, kind != "Job");
}

// A new line charged where the employee is usually charged: their own account, else their job
// and cost code when the job has that cost code.
void SalaryLineWindow::apply_employee_distribution() {
    if (!PRE.DefaultAccount.empty()) {
        PRTD.DETAILTYPE = "G/L Account";
        PRTD.GLAccount = PRE.DefaultAccount.str();
        show_kind_controls();
        ShowAccountDescription(ctx_);
        select("?PRTD:GLACCOUNT");
    } else if (!PRE.DefaultJob.empty() &&
               line_lookups::CostCodeExists(PRE.DefaultJob.clip(), PRE.DefaultCostCode.str())) {
        PRTD.DETAILTYPE = "Job";
        PRTD.JobID = PRE.DefaultJob.str();
        PRTD.CostCode = PRE.DefaultCostCode.str();
        PRTD.GLAccount = "";
        show_kind_controls();
        select("?PRTD:COSTCODE");
        ShowJobDescription(ctx_);
        ShowCostCodeDescription(ctx_);
        ApplyJobCostCodeDefaults(ctx_);
    }
}

void SalaryLineWindow::default_from_remembered_job() {
    auto& module = TimesheetModule();
    if (PRTD.JobID.empty()) {
        if (module.SkipRememberedJob) {
            module.SkipRememberedJob = 0;
        } else if (!LastJobID.empty()) {
            PRTD.JobID = LastJobID.str();
            post(event::Accepted, "?PRTD:JOBID");
        }
    }
    const std::string remembered = module.RememberedJobCostCode.str();
    if (!PRE.DefaultCostCode.empty() && PRE.DefaultJob.empty()) {
        PRTD.CostCode = PRE.DefaultCostCode.str();
        select("?PRTD:JOBID");
    } else if (!module.RememberedJobCostCode.empty() && clip(remembered.substr(0, 10)) == PRTD.JobID.clip()) {
        PRTD.CostCode = remembered.substr(std::min<std::size_t>(10, remembered.size()));
        post(event::Accepted, "?PRTD:COSTCODE");
    }
}

void SalaryLineWindow::set_expanded(bool expanded) {
    auto& module = TimesheetModule();
    if (expanded) BuildEnteredHours(ctx_);
    module.HoursViewExpanded = expanded ? 1 : 0;
    window_.at.h = expanded ? kExpandedHeight : kCollapsedHeight;
    auto& button = control("?EXPAND");
    button.text = expanded ? "<<" : ">>";
    button.tip = expanded ? "Hide All Hours Entered for This Date" : "View All Hours Entered for This Date";
    control("?DUPELIST").hidden = control("?TOTALDUPEHOURS").hidden = !expanded;
    window_.display();
}

void SalaryLineWindow::refresh_hours_view() {
    if (!accept_all() && TimesheetModule().HoursViewExpanded == 1) {
        RefreshCurrentHours(ctx_);
        window_.display();
    }
}

int SalaryLineWindow::take_new_selection() {
    if (field() == window_.number("?PRTD:DATE") && TimesheetModule().HoursViewExpanded == 1) {
        BuildEnteredHours(ctx_);
        window_.display();
    }
    return UpdateForm::take_new_selection();
}

namespace {

class UpdatePRTimDetSalary final : public SalaryLineWindow {};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetSalary, Form);

}  // namespace qal::timesheets
