// Field handling of the salary line window: each control's own part before the framework's
// accepted processing (which runs the entry's look-up) and after it, the keys, and the running
// totals the timesheet form shows.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/UpdatePRTimDetSalary.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

void beep_first() {
    if (GLO.AUDIBLEBEEPS) beep();
}

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

bool yes_no(const std::string& text, const std::string& caption, int default_button = BUTTON_YES) {
    return message(text, caption, Icon::Question, BUTTON_YES | BUTTON_NO, default_button) == BUTTON_YES;
}

// The running total of the timesheet form that an hours or amount field feeds.
struct RunningTotal {
    const char* control;
    Decimal TimesheetModuleState::*total;  // nullptr: the gross pay (a real)
    DecimalField<7, 2> PRTimDetRecord::*hours;
};
constexpr RunningTotal kRunningTotals[] = {
    {"?PRTD:REGHOURS", &TimesheetModuleState::GTREGHOURS, &PRTimDetRecord::REGHOURS},
    {"?PRTD:OVTHOURS", &TimesheetModuleState::GTOVTHOURS, &PRTimDetRecord::OVTHOURS},
    {"?PRTD:PREMIUMHOURS", &TimesheetModuleState::GTPREMIUMHOURS, &PRTimDetRecord::PREMIUMHOURS},
    {"?PRTD:AMOUNT", nullptr, nullptr},
};

const RunningTotal* running_total(const std::string& name) {
    for (const auto& t : kRunningTotals)
        if (name == t.control) return &t;
    return nullptr;
}

Decimal value_of(const RunningTotal& t) {
    return t.hours ? (PRTD.*t.hours).value() : PRTD.AMOUNT.value();
}

// F2 in an entry presses its lookup button.
struct LookupKey {
    const char* entry;
    const char* button;
};
constexpr LookupKey kLookupKeys[] = {
    {"?PRTD:JOBID", "?CALLLOOKUP:2"},         {"?PRTD:EQUIPMENTID", "?CALLLOOKUP:3"},
    {"?PRTD:GLACCOUNT", "?CALLLOOKUP"},       {"?PRTD:COSTCATEGORY", "?CALLLOOKUP:5"},
    {"?PRTD:COSTCODE", "?CALLLOOKUP:4"},      {"?PRTD:CHANGEORDER", "?CALLLOOKUP:CHANGEORDER"},
    {"?PRTD:BILLTOCUST", "?CALLLOOKUP:CUST"}, {"?DEFAULTSTATE", "?CALLLOOKUP:6"},
};

// The numeric keypad's 9, 6 and decimal point choose a kind of distribution in the kind list.
struct KindKey {
    int key;
    const char* kind;
};
constexpr KindKey kKindKeys[] = {{0x69, "Job"}, {0x65, "Job"}, {0x66, "G/L Account"}, {0x6E, "Equipment"}};

// The important notes of a job or a cost code ("C" among their pop-up letters), one box each.
void show_popup_notes(const std::string& file, const std::string& entity, const char* caption) {
    auto& f = Access_Notes();
    NOTE = NotesRecord{};
    NOTE.Filename = file;
    NOTE.EntityID = entity;
    f.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    std::vector<std::string> texts;
    while (f.Next() == Level::Benign && NOTE.Filename.clip() == file && NOTE.EntityID.clip() == clip(entity))
        if (NOTE.REMINDFLAGS.str().find('C') != std::string::npos)
            texts.push_back(NOTE.HEADING.clip() + "|" + BreakNoteText(NOTE.NOTE.clip()));
    for (const auto& text : texts) message(text, caption, Icon::None);
}

}  // namespace

int SalaryLineWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?OK" && !accept_all()) {
        checked_ = ok_checks();
        if (!checked_) return Benign;
    }
    if (before_field(name) != Benign) return Benign;
    if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
    return after_field(name);
}

int SalaryLineWindow::take_selected() {
    const std::string& name = window_.control(field()).name();
    auto& module = TimesheetModule();
    if (name == "?PRTD:COSTCATEGORY") {
        if (PRTD.EquipmentID.empty()) select("?PRTD:EQUIPMENTID");
    } else if (name == "?PRTD:COSTCODE") {
        if (PRTD.JobID.empty()) select("?PRTD:JOBID");
        JOBFIELD = PRTD.JobID.str();
    } else if (const auto* t = running_total(name)) {
        module.ValueOnEntry = value_of(*t);
        module.ValueOnEntryHeld = 1;
    }
    return UpdateForm::take_selected();
}

int SalaryLineWindow::take_field_event() {
    if (event() == event::AlertKey) {
        const std::string& name = window_.control(field()).name();
        if (name == "?PRTD:DETAILTYPE")
            for (const auto& k : kKindKeys)
                if (keycode() == k.key) {
                    PRTD.DETAILTYPE = k.kind;
                    window_.display();
                    post(event::Accepted, "?PRTD:DETAILTYPE");
                    return Benign;
                }
        if (name == "?PRTD:DATE" && keycode() != key::F2) {
            edit_date(keycode());
            return Benign;
        }
        if (keycode() == key::F2) {
            if (name == "?PRTD:DATE") {
                post(event::Accepted, "?POPCALENDAR");
                return Benign;
            }
            for (const auto& k : kLookupKeys)
                if (name == k.entry) {
                    post(event::Accepted, k.button);
                    return Benign;
                }
        }
    }
    return UpdateForm::take_field_event();
}

int SalaryLineWindow::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F1) {
        post(event::Accepted, "?HELP");
        return Benign;
    }
    return UpdateForm::take_window_event();
}

// The running totals follow each change of an hours or amount field at once, saved or not: the
// form recomputes them from its lines when the line window closes.
void SalaryLineWindow::adjust_running_total(const std::string& name) {
    auto& module = TimesheetModule();
    const auto* t = running_total(name);
    if (!t || !module.ValueOnEntryHeld) return;
    const Decimal change = value_of(*t) - module.ValueOnEntry;
    if (t->total)
        module.*(t->total) += change;
    else
        module.GTGROSSPAY += change.to_double();
    module.ValueOnEntryHeld = 0;
}

// OK's replay of every field only checks: the line it writes is the line its checks passed.
int SalaryLineWindow::before_field(const std::string& name) {
    if (!accept_all()) adjust_running_total(name);
    if (accept_all() && name != "?PRTD:JOBID" && name != "?PRTD:COSTCODE") return Benign;
    if (name == "?PRTD:JOBID") {
        if (!PRTD.JobID.empty() && !find_job_by_text()) {
            select("?PRTD:JOBID");
            return Notify;
        }
        PRTD.JobID = CompleteJobID(PRTD.JobID.str(), JOBIDLEN);
        JOBFIELD = PRTD.JobID.str();
        window_.display(field());
    } else if (name == "?PRTD:COSTCODE") {
        PRTD.CostCode = CompleteCostCode(PRTD.CostCode.str(), COSTCODELEN);
        JOBFIELD = PRTD.JobID.str();
        window_.display(field());
    } else if (name == "?PRTD:GLACCOUNT") {
        PRTD.GLAccount = CompleteAccount(PRTD.GLAccount.str(), ACCNUMLEN[0] + ACCNUMLEN[1] + ACCNUMLEN[2]);
        window_.display(field());
    } else if (name == "?PRTD:COSTCATEGORY") {
        JOBFIELD = PRTD.EquipmentID.str();
    } else if (name == "?CALLLOOKUP:4") {
        JOBFIELD = PRTD.JobID.str();
    } else if (name == "?PRTD:CHANGEORDER") {
        change_order_accepted();
        return Notify;
    } else if (name == "?CALLLOOKUP:CHANGEORDER") {
        change_order_lookup();
        return Notify;
    } else if (name == "?DEFAULTSTATE") {
        set_default_state();
    } else if (name == "?CALLLOOKUP:6") {
        post(event::Accepted, "?DEFAULTSTATE");
    } else if (name == "?RETRIEVE") {
        retrieve_salary();
        return Notify;
    } else if (name == "?CHANGETAXBUTTON") {
        change_tax_codes();
        return Notify;
    } else if (name == "?EQUIPMENT") {
        if (core::RefusePayrollReadOnly()) return Notify;
        window_.update();
        call("LogEquipmentTime");
        window_.display();
        return Notify;
    } else if (name == "?EXPAND") {
        set_expanded(TimesheetModule().HoursViewExpanded != 1);
        return Notify;
    } else if (name == "?POPCALENDAR") {
        window_.update();
        if (const auto d = calendar("Select a Date", PRTD.Date)) PRTD.Date = *d;
        window_.display();
        if (TimesheetModule().HoursViewExpanded == 1) BuildEnteredHours(ctx_);
        return Notify;
    } else if (name == "?EMPLOYEENAMEREGION") {
        call("ViewEmployeeInfo");
        return Notify;
    }
    return Benign;
}

int SalaryLineWindow::after_field(const std::string& name) {
    if (accept_all()) return Benign;
    if (name == "?PRTD:DETAILTYPE") {
        show_kind_controls();
        const std::string kind = PRTD.DETAILTYPE.clip();
        if (kind == "G/L Account") {
            LoadEmployeeDefaults(ctx_);
        } else if (kind == "Job") {
            default_from_remembered_job();
            if (!PRTD.JobID.empty()) ShowJobDescription(ctx_);
            if (!PRTD.CostCode.empty()) ShowCostCodeDescription(ctx_);
        }
        refresh_hours_view();
        window_.display();
    } else if (name == "?PRTD:JOBID") {
        if (PRE.EmployeeID != PRTH.EmployeeID) {
            PRE.EmployeeID = PRTH.EmployeeID;
            (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        }
        if (job_refused()) return Benign;
        ShowJobDescription(ctx_);
        refresh_hours_view();
        if (!PRTD.JobID.empty()) show_popup_notes("JCHeader", PRTD.JobID.clip(), "Important Job Note");
        if (!PRTD.CostCode.empty()) {
            if (!line_lookups::CostCodeExists(PRTD.JobID.clip(), PRTD.CostCode.str())) {
                PRTD.CostCode = "";
                ctx_.DISTRIBUTION2 = "";
            } else {
                post(event::Accepted, "?PRTD:COSTCODE");
            }
        }
        window_.display();
    } else if (name == "?PRTD:COSTCODE") {
        return cost_code_after();
    } else if (name == "?PRTD:GLACCOUNT") {
        select("?PRTD:GLACCOUNT");
        ShowAccountDescription(ctx_);
        refresh_hours_view();
        window_.display();
    } else if (name == "?PRTD:EQUIPMENTID") {
        ShowEquipmentDescription(ctx_);
        refresh_hours_view();
    } else if (name == "?PRTD:COSTCATEGORY") {
        ShowEquipmentCategory(ctx_);
        refresh_hours_view();
    } else if (name == "?CALLLOOKUP:2") {
        post(event::Accepted, "?PRTD:JOBID");
    } else if (name == "?CALLLOOKUP") {
        post(event::Accepted, "?PRTD:GLACCOUNT");
    } else if (name == "?CALLLOOKUP:3") {
        ShowEquipmentDescription(ctx_);
        select("?PRTD:COSTCATEGORY");
    } else if (name == "?CALLLOOKUP:5") {
        ShowEquipmentCategory(ctx_);
        select("?PRTD:REGHOURS");
    } else if (name == "?CALLLOOKUP:4") {
        window_.update();
        JCC.JobID = PRTD.JobID.str();
        JCC.COSTCODE = PRTD.CostCode.str();
        if (run(5, SelectRecord) == RequestCompleted) PRTD.CostCode = JCC.COSTCODE.str();
        post(event::Accepted, "?PRTD:COSTCODE");
        window_.display();
        for (const char* next : {"?PRTD:CHANGEORDER", "?PRTD:BILLTOCUST", "?PRTD:REGHOURS"})
            if (!window_.really_hidden(window_.number(next))) {
                select(next);
                break;
            }
    } else if (name == "?CALLLOOKUP:CUST") {
        window_.update();
        if (run(6, SelectRecord) == RequestCompleted) window_.display();
    } else if (name == "?PRTD:DATE") {
        if (TimesheetModule().HoursViewExpanded == 1) BuildEnteredHours(ctx_);
        window_.display();
    } else if (running_total(name) && name != "?PRTD:AMOUNT") {
        refresh_hours_view();
    }
    return Benign;
}

bool SalaryLineWindow::find_job_by_text() {
    const auto& at = control("?PRTD:JOBID").at;
    const auto job = line_lookups::FindJobByText(PRTD.JobID.clip(), window_.at.x + at.x + 5);
    if (!job) return false;
    PRTD.JobID = *job;
    return true;
}

// A closed job is refused; an inactive one is charged only when the person says so.
bool SalaryLineWindow::job_refused() {
    if (PRTD.JobID.empty()) return false;
    JCH.JOBID = PRTD.JobID.str();
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) return false;
    bool refused = false;
    if (JCH.Closed == 1) {
        beep_first();
        message(
            "Job " + PRTD.JobID.clip() + " is closed to new transactions, please select a different Job ID.",
            "Job is Closed", Icon::Exclamation);
        refused = true;
    } else if (JCH.Active == 0) {
        beep_first();
        refused = !yes_no(
            "Job " + PRTD.JobID.clip() +
                " has been marked 'Inactive', are you sure you want to assign this timesheet to this job",
            "Assign to Inactive Job?");
    }
    if (!refused) return false;
    PRTD.JobID = "";
    TimesheetModule().SkipRememberedJob = 1;
    window_.display();
    select("?PRTD:JOBID");
    return true;
}

int SalaryLineWindow::cost_code_after() {
    if (!PRTD.CostCode.empty() && !line_lookups::CostCodeExists(PRTD.JobID.clip(), PRTD.CostCode.str())) {
        JOBFIELD = PRTD.JobID.str();
        JCC.JobID = PRTD.JobID.str();
        JCC.COSTCODE = PRTD.CostCode.str();
        if (run(5, SelectRecord) != RequestCompleted) {
            select("?PRTD:COSTCODE");
            return Benign;
        }
        PRTD.CostCode = JCC.COSTCODE.str();
        window_.display();
    }
    PRTD.CODID = 0;
    PRTD.ChangeOrder = "";
    LoadChangeOrderDetail(ctx_);
    if (!PRTD.CostCode.empty()) {
        ShowCostCodeDescription(ctx_);
        ApplyJobCostCodeDefaults(ctx_);
        refresh_hours_view();
        show_popup_notes("JCCost", PRTD.JobID.clip() + PRTD.CostCode.str(), "Important Cost Code Note");
    }
    window_.display();
    return Benign;
}

void SalaryLineWindow::change_order_accepted() {
    if (PRTD.ChangeOrder.empty()) {
        PRTD.CODID = 0;
        ctx_.CHANGEORDERDESCRIPTION = "";
        window_.display();
        return;
    }
    if (PRTD.JobID.empty()) {
        message("Please select a job before entering a change order.", "No Job Selected", Icon::Information);
        return;
    }
    if (PRTD.CostCode.empty()) {
        post(event::Accepted, "?CALLLOOKUP:CHANGEORDER");
        return;
    }
    std::int32_t found = 0;
    auto& headers = Access_JCCOH();
    JCCOH = JCCOHRecord{};
    JCCOH.JobID = PRTD.JobID.str();
    headers.Set(JCCOH_KEYJOBID, JCCOH_KEYJOBID);
    std::vector<std::int32_t> orders;
    while (headers.Next() == Level::Benign && JCCOH.JobID.clip() == PRTD.JobID.clip())
        if (JCCOH.ChangeOrder.clip() == PRTD.ChangeOrder.clip()) orders.push_back(JCCOH.COID);
    for (const std::int32_t id : orders) {
        auto& lines = Access_JCCOD();
        JCCOD = JCCODRecord{};
        JCCOD.COID = id;
        lines.Set(JCCOD_KEYCOID, JCCOD_KEYCOID);
        while (!found && lines.Next() == Level::Benign && JCCOD.COID == id)
            if (JCCOD.CostCode.clip() == PRTD.CostCode.clip()) found = JCCOD.CODID;
        if (found) break;
    }
    if (found) {
        PRTD.CODID = found;
        LoadChangeOrderDetail(ctx_);
    } else {
        message("No change orders were found for cost code " + PRTD.CostCode.clip() + ".", "Not Found",
                Icon::Information);
        PRTD.ChangeOrder = "";
        PRTD.CODID = 0;
    }
    window_.display();
}

void SalaryLineWindow::change_order_lookup() {
    if (request == ViewRecord) return;  // a line only viewed opens no picker
    if (PRTD.JobID.empty()) {
        message("Please select a job before entering a change order.", "No Job Selected", Icon::Information);
        return;
    }
    JOBFIELD = PRTD.JobID.str();
    call("LOOKUPCHANGEORDER");
    LoadChangeOrderDetail(ctx_);
    window_.display();
    select("?PRTD:CHANGEORDER");
}

void SalaryLineWindow::edit_date(int keycode) {
    window_.update();
    auto& table = ProcedureTable::instance();
    if (!table.find("EDITDATE")) return;
    const std::vector<Value> args{Value(static_cast<long long>(PRTD.Date)), Value(std::to_string(keycode))};
    const auto r = table.call("EDITDATE", args);
    if (!std::holds_alternative<Value>(r)) return;
    PRTD.Date = static_cast<Day>(std::get<Value>(r).as_int());
    window_.display();
    if (TimesheetModule().HoursViewExpanded == 1) BuildEnteredHours(ctx_);
}

void SalaryLineWindow::retrieve_salary() {
    if (PRE.YearlySalary.is_zero()) {
        message("No annual salary amount has been entered for this employee.", "No Salary Found",
                Icon::Information);
        return;
    }
    PRTD.AMOUNT = SalaryForPeriod();
    window_.display();
}

// A changed certified craft brings the employee's rates back before the prevailing wage is looked up.
void SalaryLineWindow::change_tax_codes() {
    if (core::RefusePayrollReadOnly()) return;
    const std::string before = PRTD.CertID.str();
    call("UpdatePRTimDetDaily2");
    if (PRTD.CertID.str() != before) {
        PRTD.REGRATE = PRE.RegularRate;
        PRTD.OVTRATE = PRE.OvertimeRate;
        LookupPrevailingWage(ctx_);
    }
    window_.display();
}

void SalaryLineWindow::set_default_state() {
    const std::string state = ctx_.DefaultState.str();
    PRTD.State = state;
    PRTD.UnempState = state;
    PRTD.WCState = state;
    PRTD.LBState = state;
    LookupWCRates(ctx_);
    LookupLiabilityRates(ctx_);
    LookupUnemploymentRates(ctx_);
    window_.display();
}

}  // namespace qal::timesheets
