// Field handling of the job time line window: each control's own part before the framework's
// accepted processing and after it, and the keys.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/change_order_lookup.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/UpdatePRTimDetJob.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

// No employee has this id: the employee check then opens the picker.
constexpr std::uint32_t kNoSuchEmployee = 65532;
// Documents expiring within this many days are mentioned.
constexpr int kExpiryWarningDays = 20;

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

void beep_first() {
    if (GLO.AUDIBLEBEEPS) beep();
}

bool yes_no(const std::string& text, const std::string& caption) {
    return message(text, caption, Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) == BUTTON_YES;
}

// F2 in an entry presses its picker button.
struct LookupKey {
    const char* entry;
    const char* button;
};
constexpr LookupKey kLookupKeys[] = {
    {"?ENTEREDEMPLOYEE", "?CALLLOOKUP"},
    {"?PRTD:COSTCODE", "?CALLLOOKUP:4"},
    {"?PRTD:CHANGEORDER", "?CALLLOOKUP:CHANGEORDER"},
    {"?PRTD:SHIFT", "?CALLLOOKUP:3"},
    {"?DEFAULTSTATE", "?CALLLOOKUP:2"},
};

// The hours fields, the pay each gives and the rate fields typed as multiples.
struct HoursField {
    const char* control;
    void (*pay)();
};
constexpr HoursField kHoursFields[] = {{"?PRTD:REGHOURS", &ComputeRegularPay},
                                       {"?PRTD:OVTHOURS", &ComputeOvertimePay},
                                       {"?PRTD:PREMIUMHOURS", &ComputePremiumPay}};
struct MultipleRate {
    const char* control;
    double PRTimDetRecord::*rate;
};
constexpr MultipleRate kMultipleRates[] = {{"?PRTD:OVTRATE", &PRTimDetRecord::OVTRATE},
                                           {"?PRTD:PREMIUMRATE", &PRTimDetRecord::PREMIUMRATE}};

bool active_employee() {
    return PRE.Status == 1;
}

// The first active employee from the external id on, in external-id order.
bool first_active_by_external_id(const std::string& from) {
    data::View v(Access_PREmp());
    if (v.Order("+PRE:ExternalID,+PRE:EmployeeID") != Level::Benign || v.Open() != Level::Benign)
        return false;
    bool found = false;
    while (v.Next() == Level::Benign)
        if (PRE.ExternalID.clip() >= from && active_employee()) {
            found = true;
            break;
        }
    v.Close();
    return found;
}

// The first active employee from the last name on, in name order.
bool first_active_by_name(const std::string& from) {
    auto& f = Access_PREmp();
    PRE = PREmpRecord{};
    PRE.LastName = from;
    f.Set(PRE_KEYEMPLOYEENAME, PRE_KEYEMPLOYEENAME);
    while (f.Next() == Level::Benign)
        if (active_employee()) return true;
    return false;
}

bool begins_with_upper(const std::string& text, const std::string& start) {
    return upper(text).starts_with(upper(start));
}

// The important notes of a job's cost code ("C" among their pop-up letters), one box each.
void show_cost_code_notes(const std::string& entity) {
    auto& f = Access_Notes();
    NOTE = NotesRecord{};
    NOTE.Filename = "JCCost";
    NOTE.EntityID = entity;
    f.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    std::vector<std::string> texts;
    while (f.Next() == Level::Benign && NOTE.Filename.clip() == "JCCost" &&
           NOTE.EntityID.clip() == clip(entity))
        if (NOTE.REMINDFLAGS.str().find('C') != std::string::npos)
            texts.push_back(NOTE.HEADING.clip() + "|" + BreakNoteText(NOTE.NOTE.clip()));
    for (const auto& text : texts) message(text, "Important Cost Code Note", Icon::None);
}

// The change-order detail of the job's change order with that number charged to the cost code;
// 0 when there is none.
std::int32_t change_order_detail(const std::string& job, const std::string& order,
                                 const std::string& cost_code) {
    auto& headers = Access_JCCOH();
    JCCOH = JCCOHRecord{};
    JCCOH.JobID = job;
    headers.Set(JCCOH_KEYJOBID, JCCOH_KEYJOBID);
    std::vector<std::int32_t> orders;
    while (headers.Next() == Level::Benign && JCCOH.JobID.clip() == job)
        if (JCCOH.ChangeOrder.clip() == order) orders.push_back(JCCOH.COID);
    auto& lines = Access_JCCOD();
    for (const std::int32_t id : orders) {
        JCCOD = JCCODRecord{};
        JCCOD.COID = id;
        lines.Set(JCCOD_KEYCOID, JCCOD_KEYCOID);
        while (lines.Next() == Level::Benign && JCCOD.COID == id)
            if (JCCOD.CostCode.clip() == cost_code) return JCCOD.CODID;
    }
    return 0;
}

}  // namespace

void ComputeRegularPay() {
    PRTD.REGEARNINGS = LineEarnings(PRTD.REGHOURS.value(), PRTD.REGRATE);
}
void ComputeOvertimePay() {
    PRTD.OVTEARNINGS = LineEarnings(PRTD.OVTHOURS.value(), PRTD.OVTRATE);
}
void ComputePremiumPay() {
    PRTD.PREMIUMEARNINGS = LineEarnings(PRTD.PREMIUMHOURS.value(), PRTD.PREMIUMRATE);
}

double RateFromMultiple(double regular, double typed) {
    if (!(typed > 0.01 && typed < 1.0)) return typed;
    return (Decimal::from_double(regular, 10) * Decimal::from_double(typed, 10) * Decimal(10)).to_double();
}

int JobLineWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?OK" && !accept_all()) {
        checked_ = ok_checks();
        if (!checked_) return Benign;
    }
    if (before_field(name) != Benign) return Benign;
    if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
    return after_field(name);
}

int JobLineWindow::take_field_event() {
    if (event() == event::AlertKey) {
        const std::string& name = window_.control(field()).name();
        if (keycode() == key::F2)
            for (const auto& k : kLookupKeys)
                if (name == k.entry) {
                    post(event::Accepted, k.button);
                    return Benign;
                }
    }
    return UpdateForm::take_field_event();
}

int JobLineWindow::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F1) {
        post(event::Accepted, "?HELP");
        return Benign;
    }
    return UpdateForm::take_window_event();
}

int JobLineWindow::before_field(const std::string& name) {
    if (name == "?PRTD:COSTCODE") {
        // completed also in OK's final pass: the stored code always carries its type letter
        if (!PRTD.CostCode.empty()) PRTD.CostCode = CompleteCostCode(PRTD.CostCode.str(), COSTCODELEN);
        window_.display(field());
        return Benign;
    }
    for (const auto& m : kMultipleRates)
        if (name == m.control) {
            PRTD.*m.rate = RateFromMultiple(PRTD.REGRATE, PRTD.*m.rate);
            window_.display();
            return Benign;
        }
    for (const auto& h : kHoursFields)
        if (name == h.control) {
            h.pay();
            return Benign;
        }
    if (name == "?DEFAULTSTATE") {
        if (accept_all()) return Notify;
        default_state_accepted();
        return Benign;
    }
    if (accept_all()) return Benign;
    if (name == "?ENTEREDEMPLOYEE") {
        employee_typed();
    } else if (name == "?PRTD:SHIFT") {
        ApplyShiftDifferential(ctx_);
    } else if (name == "?PRTD:REGRATE") {
        const Decimal regular = Decimal::from_double(PRTD.REGRATE, 10);
        PRTD.OVTRATE = (regular * Decimal::from_text("1.5")).to_double();
        PRTD.PREMIUMRATE = (regular * Decimal(2)).to_double();
        window_.display();
    } else if (name == "?CALLLOOKUP") {
        window_.update();
        PRE.EmployeeID = PRTD.EmployeeID;
        if (run(1, SelectRecord) == RequestCompleted) PRTD.EmployeeID = PRE.EmployeeID;
        window_.display();
        post(event::Accepted, "?PRTD:EMPLOYEEID");
        return Notify;
    } else if (name == "?CALLLOOKUP:4") {
        cost_code_button();
        return Notify;
    } else if (name == "?PRTD:CHANGEORDER") {
        change_order_accepted();
        return Notify;
    } else if (name == "?CALLLOOKUP:CHANGEORDER") {
        change_order_lookup();
        return Notify;
    } else if (name == "?CALLLOOKUP:3") {
        window_.update();
        PRSH.ShiftID = PRTD.Shift.str();
        if (run(3, SelectRecord) == RequestCompleted) PRTD.Shift = PRSH.ShiftID.str();
        window_.display();
        post(event::Accepted, "?PRTD:SHIFT");
        return Notify;
    } else if (name == "?CALLLOOKUP:2") {
        window_.update();
        post(event::Accepted, "?DEFAULTSTATE");
        PRS.StateID = ctx_.DefaultState.str();
        if (run(7, SelectRecord) == RequestCompleted) ctx_.DefaultState = PRS.StateID.str();
        window_.display();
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
    } else if (name == "?EMPLOYEENAMEREGION") {
        if (PRTD.EmployeeID != 0) call("ViewEmployeeInfo");
        return Notify;
    }
    return Benign;
}

int JobLineWindow::after_field(const std::string& name) {
    if (name == "?PRTD:EMPLOYEEID") return employee_checked();
    if (name == "?PRTD:COSTCODE") return cost_code_checked();
    if (accept_all()) return Benign;
    if (name == "?PRTD:SHIFT") {
        if (!PRTD.Shift.empty()) {
            PRSH.ShiftID = PRTD.Shift.str();
            if (Access_PRShift().TryFetch(PRSH_KEYSHIFTID) != Level::Benign) {
                if (run(3, SelectRecord) != RequestCompleted) {
                    select("?PRTD:SHIFT");
                    return Benign;
                }
                PRTD.Shift = PRSH.ShiftID.str();
                ApplyShiftDifferential(ctx_);  // the rates follow the shift chosen
            }
        }
        window_.display();
    } else if (name == "?DEFAULTSTATE") {
        if (!ctx_.DefaultState.empty()) {
            PRS.StateID = ctx_.DefaultState.str();
            if (Access_PRState().TryFetch(PRS_KEYSTATEID) != Level::Benign) {
                if (run(4, SelectRecord) != RequestCompleted) {
                    select("?DEFAULTSTATE");
                    return Benign;
                }
                ctx_.DefaultState = PRS.StateID.str();
                default_state_accepted();
            }
        }
        window_.display();
    } else {
        for (const auto& h : kHoursFields)
            if (name == h.control) refresh_hours_view();
    }
    return Benign;
}

// What was typed as "Employee # (or name)": an external id or an employee number, else the
// beginning of an active employee's last name or external id.
void JobLineWindow::employee_typed() {
    const std::string text = EnteredEmployee.clip();
    const bool numeric = std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || std::isdigit(static_cast<unsigned char>(c));
    });
    bool taken = false;
    if (text.empty()) {
        PRTD.EmployeeID = 0;
    } else if (numeric) {
        if (first_active_by_external_id(text) && PRE.ExternalID.clip() == text) {
            PRTD.EmployeeID = PRE.EmployeeID;
            taken = true;
        } else {
            const unsigned long typed = std::strtoul(text.c_str(), nullptr, 10);
            PRTD.EmployeeID = typed > 0xFFFFFFFFUL ? kNoSuchEmployee : static_cast<std::uint32_t>(typed);
        }
    } else {
        if (first_active_by_name(text) && begins_with_upper(PRE.LastName.clip(), text)) {
            taken = true;
        } else if (first_active_by_external_id(text) && begins_with_upper(PRE.ExternalID.clip(), text)) {
            taken = true;
        }
        PRTD.EmployeeID = taken ? PRE.EmployeeID : kNoSuchEmployee;
    }
    if (taken) EnteredEmployee = std::to_string(PRTD.EmployeeID);
    window_.display();
    post(event::Accepted, "?PRTD:EMPLOYEEID");
}

bool JobLineWindow::employee_refused(const std::string& text, const std::string& caption) {
    beep_first();
    message(text, caption, Icon::Exclamation);
    EnteredEmployee = "";
    PRTD.EmployeeID = 0;
    PRE.FullName = "";
    window_.display();
    select("?ENTEREDEMPLOYEE");
    return true;
}

// The employee's documents that have expired or expire within 20 days, each only with a Yes.
bool JobLineWindow::documents_agreed() {
    struct Document {
        std::string name;
        Day expires;
    };
    std::vector<Document> documents;
    auto& f = Access_EXPIRE();
    EXP = EXPIRERecord{};
    EXP.EMPLOYEEID = PRE.EmployeeID;
    f.Set(EXP_KEYEMPLOYEEID, EXP_KEYEMPLOYEEID);
    while (f.Next() == Level::Benign && EXP.EMPLOYEEID == PRE.EmployeeID)
        if (EXP.EXPIREDATE != 0) documents.push_back({EXP.Document.clip(), EXP.EXPIREDATE});
    const std::string question = "Are you sure you want to enter this timesheet?";
    for (const auto& d : documents) {
        const int days = d.expires - today();
        if (days > kExpiryWarningDays) continue;
        std::string text = PRE.FullName.clip() + " has a " + d.name;
        if (days < 0) {
            text += " which has expired.  " + question;
        } else if (days == 0) {
            text += " which expires today.  " + question;
        } else if (days == 1) {
            text += " which expires tomorrow.  " + question;
        } else {
            text += " which expires in " + std::to_string(days) + " days.  " + question;
        }
        if (!yes_no(text, "Expired Document")) return false;
    }
    return true;
}

int JobLineWindow::employee_checked() {
    const bool adding = request == InsertRecord;
    if (!accept_all() && PRTD.EmployeeID != 0) {
        PRE.EmployeeID = PRTD.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
            if (run(1, SelectRecord) != RequestCompleted) {
                select("?ENTEREDEMPLOYEE");
                return Benign;
            }
            PRTD.EmployeeID = PRE.EmployeeID;
        }
    }
    read_line_employee();
    const bool exists = PRTD.EmployeeID != 0 && PRE.EmployeeID == PRTD.EmployeeID && !PRE.LastName.empty();
    if (!accept_all() && exists) {
        if (PRE.Executive == 1 && EXECPR == 0 &&
            employee_refused(
                "User " + UserID.clip() + " is not authorized to insert timesheets for this executive.",
                "Access Denied"))
            return Benign;
        if (adding && PRE.Status != 1 &&
            employee_refused("This employee is not Active.  Timesheets cannot be entered for inactive or "
                             "terminated employees.",
                             "Employee Not Active"))
            return Benign;
        if (adding && !documents_agreed()) {
            EnteredEmployee = "";
            PRTD.EmployeeID = 0;
            PRE.FullName = "";
            window_.display();
            select("?ENTEREDEMPLOYEE");
            return Benign;
        }
    }
    if (!accept_all()) {
        read_line_employee();
        LoadEmployeeDefaults(ctx_);
        set_hours_or_units();
        if (!PRTD.CostCode.empty()) ApplyJobCostCodeDefaults(ctx_);
        SetWCRatePicture(ctx_);
        SetLiabilityRatePicture(ctx_);
        for (const auto& h : kHoursFields) h.pay();
        window_.display();
    }
    EnteredEmployee = PRTD.EmployeeID ? std::to_string(PRTD.EmployeeID) : std::string();
    window_.display();
    if (!accept_all()) select("?PRTD:COSTCODE");
    refresh_hours_view();
    return Benign;
}

int JobLineWindow::cost_code_checked() {
    if (!accept_all() && !PRTD.CostCode.empty() &&
        !line_lookups::CostCodeExists(PRTD.JobID.clip(), PRTD.CostCode.str())) {
        JOBFIELD = PRTD.JobID.str();
        JCC.JobID = PRTD.JobID.str();
        JCC.COSTCODE = PRTD.CostCode.str();
        if (run(2, SelectRecord) != RequestCompleted) {
            select("?PRTD:COSTCODE");
            return Benign;
        }
        PRTD.CostCode = JCC.COSTCODE.str();
    }
    window_.display();
    if (accept_all()) return Benign;
    PRTD.CODID = TEST != 0 ? TEST : 0;
    PRTD.ChangeOrder = "";
    LoadChangeOrderDetail(ctx_);
    if (!PRTD.CostCode.empty()) {
        ApplyJobCostCodeDefaults(ctx_);
        SetWCRatePicture(ctx_);
        SetLiabilityRatePicture(ctx_);
        for (const auto& h : kHoursFields) h.pay();
        show_cost_code_unit();
    }
    refresh_hours_view();
    if (!PRTD.CostCode.empty()) show_cost_code_notes(PRTD.JobID.clip() + PRTD.CostCode.str());
    window_.display();
    return Benign;
}

void JobLineWindow::cost_code_button() {
    window_.update();
    JOBFIELD = PRTD.JobID.str();
    JCC.JobID = PRTD.JobID.str();
    JCC.COSTCODE = PRTD.CostCode.str();
    if (run(2, SelectRecord) == RequestCompleted) PRTD.CostCode = JCC.COSTCODE.str();
    window_.display();
    show_cost_code_unit();
    if (!PRTD.CostCode.empty()) {
        ApplyJobCostCodeDefaults(ctx_);
        for (const auto& h : kHoursFields) h.pay();
        show_cost_code_unit();
    }
    for (const char* next : {"?PRTD:CHANGEORDER", "?PRTD:SHIFT", "?PRTD:REGRATE"})
        if (!window_.really_hidden(window_.number(next))) {
            select(next);
            return;
        }
    select("?PRTD:REGHOURS");
}

void JobLineWindow::change_order_accepted() {
    if (accept_all()) return;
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
    const std::int32_t found =
        change_order_detail(PRTD.JobID.clip(), PRTD.ChangeOrder.clip(), PRTD.CostCode.clip());
    if (found) {
        PRTD.CODID = found;
        LoadChangeOrderDetail(ctx_);
    } else {
        message("No change orders were found for cost code " + PRTD.CostCode.clip() + ".", "Not Found",
                Icon::Information);
        PRTD.ChangeOrder = "";
        PRTD.CODID = 0;
        ctx_.CHANGEORDERDESCRIPTION = "";
    }
    window_.display();
}

void JobLineWindow::change_order_lookup() {
    if (request == ViewRecord) return;
    window_.update();
    if (PRTD.JobID.empty()) {
        message("Please select a job before entering a change order.", "No Job Selected", Icon::Information);
        return;
    }
    TEST = PRTD.CODID;
    JOBFIELD = PRTD.JobID.str();
    call("LOOKUPCHANGEORDER");
    if (TEST != 0) {
        PRTD.CODID = TEST;
        PRTD.ChangeOrder = JOBFIELD.str();
        PRTD.CostCode = ReportFilter.str().substr(0, 14);
        JOBFIELD = PRTD.JobID.str();
        show_cost_code_unit();
        LoadChangeOrderDetail(ctx_);
        window_.display();
        select("?PRTD:CHANGEORDER");
    }
    JOBFIELD = PRTD.JobID.str();
}

// The default state becomes every state of the line, with the rates that go with them.
void JobLineWindow::default_state_accepted() {
    const std::string state = ctx_.DefaultState.str();
    PRTD.State = state;
    PRTD.UnempState = state;
    PRTD.WCState = state;
    SetWCRatePicture(ctx_);
    PRTD.LBState = state;
    SetLiabilityRatePicture(ctx_);
    LookupUnemploymentRates(ctx_);
    if (!PRTD.WCID.empty()) LookupWCRates(ctx_);
    if (!PRTD.LiabID.empty()) LookupLiabilityRates(ctx_);
    window_.display();
}

// A changed fringe table or certified craft brings the employee's rates back before the
// prevailing wage is looked up again.
void JobLineWindow::change_tax_codes() {
    if (core::RefusePayrollReadOnly()) return;
    window_.update();
    const auto fringe_table = PRTD.FRTable;
    const std::string craft = PRTD.CertID.str();
    call("UpdatePRTimDetDaily2");
    if (PRTD.FRTable != fringe_table || PRTD.CertID.str() != craft) {
        read_line_employee();
        PRTD.REGRATE = PRE.RegularRate;
        PRTD.OVTRATE = PRE.OvertimeRate;
        PRTD.PREMIUMRATE = PRE.PremiumRate;
        LookupPrevailingWage(ctx_);
        for (const auto& h : kHoursFields) h.pay();
    }
    window_.display();
}

}  // namespace qal::timesheets
