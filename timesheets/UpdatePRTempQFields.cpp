// Field handling of the weekly and bi-weekly line windows: each control's own part before the
// framework's accepted processing (which runs the entry's look-up) and after it.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/EnteredHours.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

constexpr std::pair<char, char> kCostTypeKeys[] = {{'1', 'L'}, {'2', 'M'}, {'3', 'S'},
                                                   {'.', 'E'}, {'6', 'G'}, {'9', 'B'}};

std::string padded_with_zeros(std::string_view typed, int width) {
    std::string s = clip(typed);
    if (s.empty() || static_cast<int>(s.size()) >= width) return std::string(typed);
    s.append(static_cast<std::size_t>(width) - s.size(), '0');
    return s;
}

void beep_first() {
    if (GLO.AUDIBLEBEEPS) beep();
}

std::string pad(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

bool is_hours(const std::string& name) {
    return name.starts_with("?QREGHOURS") || name.starts_with("?QOVTHOURS") ||
           name.starts_with("?QPREMIUMHOURS");
}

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

std::string BreakNoteText(std::string text) {
    for (std::size_t at = 49; at < text.size();) {
        const std::size_t space = text.find(' ', at);
        if (space == std::string::npos) break;
        text[space] = '|';
        at = space + 50;
    }
    return text;
}

std::string CompleteJobID(std::string_view typed, int width) {
    return padded_with_zeros(typed, width);
}
std::string CompleteAccount(std::string_view typed, int width) {
    return padded_with_zeros(typed, width);
}

std::string CompleteCostCode(std::string_view typed, int c) {
    std::string s = clip(typed);
    const int n = static_cast<int>(s.size());
    if (n == 0 || c <= 0) return std::string(typed);
    if (n < c) return s + std::string(static_cast<std::size_t>(c - n), '0') + "L";
    if (n == c) return s + "L";
    if (n == c + 1) {
        for (auto [key, letter] : kCostTypeKeys)
            if (s.back() == key) return s.substr(0, static_cast<std::size_t>(c)) + letter;
    }
    return std::string(typed);
}

int LineItemWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == layout_.ok && !accept_all()) {
        checked_ = ok_checks();
        if (!checked_) return Benign;
    }
    if (name == "?CANCEL") TimesheetModule().AddAnotherLine = 0;
    if (before_field(name) != Benign) return Benign;
    if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
    return after_field(name);
}

// OK's replay of every field only checks: the line it stores is the line its checks passed, so
// defaults, shifts and states a handler would bring are not laid over what the person entered.
int LineItemWindow::before_field(const std::string& name) {
    if (accept_all() && name != "?QJOBID" && name != "?QCOSTCODE") return Benign;
    if (name == "?QDETAILTYPE") {
        show_kind_groups(false);
        const std::string kind = TMPQ.QDETAILTYPE.clip();
        DISTRIBUTION1 = DISTRIBUTION2 = "";
        if (kind == "Job") {
            default_from_remembered_job();
            if (!TMPQ.QJOBID.empty()) job_description();
            if (!TMPQ.QCOSTCODE.empty()) cost_code_description();
        } else if (kind == "G/L Account" && !TMPQ.QGLACCOUNT.empty()) {
            account_description();
        }
        control("?QBILLTOCUST:PROMPT").hidden = control("?QBILLTOCUST").hidden =
            control("?CALLLOOKUP:CUST").hidden = control("?ARC:CUSTOMERNAME").hidden = kind == "Job";
        window_.display();
    } else if (name == "?QJOBID") {
        if (!accept_all() && !TMPQ.QJOBID.empty() && !find_job_by_text()) {
            select("?QJOBID");
            return Notify;
        }
        TMPQ.QJOBID = CompleteJobID(TMPQ.QJOBID.str(), JOBIDLEN);
        JOBFIELD = TMPQ.QJOBID.str();
        window_.display(field());
    } else if (name == "?QGLACCOUNT") {
        TMPQ.QGLACCOUNT = CompleteAccount(TMPQ.QGLACCOUNT.str(), ACCNUMLEN[0] + ACCNUMLEN[1] + ACCNUMLEN[2]);
        window_.display(field());
    } else if (name == "?QCOSTCODE") {
        TMPQ.QCOSTCODE = CompleteCostCode(TMPQ.QCOSTCODE.str(), COSTCODELEN);
        JOBFIELD = TMPQ.QJOBID.str();
        window_.display(field());
    } else if (name == "?CALLLOOKUP:4") {
        JOBFIELD = TMPQ.QJOBID.str();
    } else if (name == "?QSHIFT") {
        line_lookups::ApplyShift(editor());
        window_.display();
    } else if (name == "?QREGRATE" || name == "?QOVTRATE" || name == "?QPREMIUMRATE") {
        // derived rates follow what the person typed, not OK's replay of every field
        if (!accept_all()) apply_rate_rules(name);
    } else if (name == "?CHANGETAXBUTTON") {
        change_tax_codes();
        return Notify;
    } else if (name == "?EQUIPMENT") {
        call("WeeklyEquipment");
        show_equipment_used();
        window_.display();
        return Notify;
    } else if (name == "?EXPAND") {
        auto& module = TimesheetModule();
        module.HoursViewExpanded = module.HoursViewExpanded ? 0 : 1;
        if (module.HoursViewExpanded) BuildEnteredHours(ctx_);
        auto& expand = control("?EXPAND");
        window_.at.h = module.HoursViewExpanded ? 280 : 207;
        expand.text = module.HoursViewExpanded ? "<<" : ">>";
        expand.tip = module.HoursViewExpanded ? "Hide All Hours Entered for These Dates"
                                              : "View All Hours Entered for These Dates";
        window_.display();
        return Notify;
    }
    return Benign;
}

int LineItemWindow::after_field(const std::string& name) {
    if (accept_all()) {
        if (name == "?QJOBID") job_refused();
        if (name == "?QCOSTCODE" && (!TMPQ.QCOSTCODE.empty() || control(name).required) &&
            !line_lookups::CostCodeExists(TMPQ.QJOBID.clip(), TMPQ.QCOSTCODE.str()))
            select("?QCOSTCODE");
        return Benign;
    }
    if (name == "?QJOBID") {
        if (PRE.EmployeeID != PRTH.EmployeeID) {
            PRE.EmployeeID = PRTH.EmployeeID;
            (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        }
        if (job_refused()) return Benign;
        job_description();
        if (!accept_all() && !TMPQ.QJOBID.empty())
            show_popup_notes("JCHeader", TMPQ.QJOBID.clip(), "Important Job Note");
        if (!TMPQ.QCOSTCODE.empty()) {
            if (!line_lookups::CostCodeExists(TMPQ.QJOBID.clip(), TMPQ.QCOSTCODE.str())) {
                TMPQ.QCOSTCODE = "";
                DISTRIBUTION2 = "";
            } else if (!accept_all()) {
                post(event::Accepted, "?QCOSTCODE");
            }
        }
        window_.display();
    } else if (name == "?CALLLOOKUP:2") {
        post(event::Accepted, "?QJOBID");
    } else if (name == "?CALLLOOKUP:3") {
        select("?QCOSTCATEGORY");
    } else if (name == "?CALLLOOKUP:5") {
        select(window_.really_hidden(window_.number("?QMETER")) ? "?QREGRATE" : "?QMETER");
    } else if (name == "?QGLACCOUNT") {
        if (!accept_all()) select("?QGLACCOUNT");
        account_description();
        window_.display();
    } else if (name == "?CALLLOOKUP") {
        post(event::Accepted, "?QGLACCOUNT");
    } else if (name == "?QCOSTCODE") {
        return cost_code_after();
    } else if (name == "?CALLLOOKUP:4") {
        window_.update();
        post(event::Accepted, "?QCOSTCODE");
        JCC.JobID = TMPQ.QJOBID.str();
        JCC.COSTCODE = TMPQ.QCOSTCODE.str();
        if (run(4, SelectRecord) == RequestCompleted) TMPQ.QCOSTCODE = JCC.COSTCODE.str();
        window_.display();
        for (const char* next :
             {"?QCHANGEORDER", "?DEFAULTSTATE", "?QMETER", "?QSHIFT", "?EQUIPMENT", "?QREGRATE"})
            if (!window_.really_hidden(window_.number(next))) {
                select(next);
                break;
            }
    } else if (name == "?DEFAULTSTATE") {
        set_default_state();
    } else if (name == "?CALLLOOKUP:6") {
        post(event::Accepted, "?DEFAULTSTATE");
    } else if (name == "?CALLLOOKUP:7") {
        post(event::Accepted, "?QSHIFT");
    } else if (is_hours(name) && !accept_all()) {
        show_line_totals();
        refresh_hours_view();
    } else if (name == "?QDETAILTYPE") {
        refresh_hours_view();
    } else if (name == "?FULLNAMEREGION") {
        call("ViewEmployeeInfo");
    }
    return Benign;
}

bool LineItemWindow::find_job_by_text() {
    const auto& at = control("?QJOBID").at;
    const auto job = line_lookups::FindJobByText(TMPQ.QJOBID.clip(), window_.at.x + at.x + 5);
    if (!job) return false;
    TMPQ.QJOBID = *job;
    return true;
}

// A closed job is refused; an inactive one is charged only when the person says so.
bool LineItemWindow::job_refused() {
    if (TMPQ.QJOBID.empty()) return false;
    JCH.JOBID = TMPQ.QJOBID.str();
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) return false;
    bool refused = false;
    if (JCH.Closed == 1) {
        beep_first();
        message(
            "Job " + TMPQ.QJOBID.clip() + " is closed to new transactions, please select a different Job ID.",
            "Job is Closed", Icon::Exclamation);
        refused = true;
    } else if (JCH.Active == 0 && !accept_all()) {
        beep_first();
        refused =
            message(
                "Job " + TMPQ.QJOBID.clip() +
                    " has been marked 'Inactive', are you sure you want to assign this timesheet to this job",
                "Assign to Inactive Job?", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) == BUTTON_NO;
    }
    if (!refused) return false;
    TMPQ.QJOBID = "";
    TimesheetModule().SkipRememberedJob = 1;
    window_.display();
    select("?QJOBID");
    return true;
}

int LineItemWindow::cost_code_after() {
    if (!TMPQ.QCOSTCODE.empty() || control("?QCOSTCODE").required) {
        if (!line_lookups::CostCodeExists(TMPQ.QJOBID.clip(), TMPQ.QCOSTCODE.str())) {
            if (accept_all()) {
                select("?QCOSTCODE");
                return Benign;
            }
            JOBFIELD = TMPQ.QJOBID.str();
            if (run(4, SelectRecord) != RequestCompleted) {
                select("?QCOSTCODE");
                return Benign;
            }
            TMPQ.QCOSTCODE = JCC.COSTCODE.str();
        }
        window_.display();
    }
    TMPQ.QCHANGEORDER = "";
    TMPQ.QCODID = 0;
    if (!TMPQ.QCOSTCODE.empty()) {
        cost_code_description();
        ApplyJobCostCodeDefaults(ctx_);
        if (PRB.REMEMBERJOBID)
            TimesheetModule().RememberedJobCostCode = pad(TMPQ.QJOBID.str(), 10) + TMPQ.QCOSTCODE.str();
    }
    window_.display();
    refresh_hours_view();
    if (!accept_all() && !TMPQ.QCOSTCODE.empty())
        show_popup_notes("JCCost", TMPQ.QJOBID.clip() + TMPQ.QCOSTCODE.str(), "Important Cost Code Note");
    return Benign;
}

void LineItemWindow::job_description() {
    DISTRIBUTION1 = line_lookups::JobName(TMPQ.QJOBID.str());
    if (PRB.REMEMBERJOBID && !TMPQ.QJOBID.empty()) LastJobID = TMPQ.QJOBID.str();
}

void LineItemWindow::cost_code_description() {
    DISTRIBUTION2 = line_lookups::CostCodeDescription(TMPQ.QJOBID.clip(), TMPQ.QCOSTCODE.str());
}

void LineItemWindow::account_description() {
    DISTRIBUTION1 = line_lookups::AccountDescription(TMPQ.QGLACCOUNT.str());
}

// "0.15" typed as an overtime rate means one and a half times the regular rate.
void LineItemWindow::apply_rate_rules(const std::string& name) {
    if (name == "?QREGRATE") {
        TMPQ.QOVTRATE = TMPQ.QREGRATE * 1.5;
        TMPQ.QPREMIUMRATE = TMPQ.QREGRATE * 2.0;
    } else {
        double& rate = name == "?QOVTRATE" ? TMPQ.QOVTRATE : TMPQ.QPREMIUMRATE;
        if (rate > 0.01 && rate < 1.0) rate = TMPQ.QREGRATE * rate * 10;
    }
    window_.display();
}

void LineItemWindow::change_tax_codes() {
    if (core::RefusePayrollReadOnly()) return;
    const std::string before = TMPQ.QCERTID.str();
    call("UpdatePRTempQ2");
    if (TMPQ.QCERTID.str() != before) {
        TMPQ.QREGRATE = PRE.RegularRate;
        TMPQ.QOVTRATE = PRE.OvertimeRate;
        TMPQ.QPREMIUMRATE = PRE.PremiumRate;
        if (!TMPQ.QCERTID.empty()) line_lookups::CertifiedRates(editor());
    }
    window_.display();
}

void LineItemWindow::set_default_state() {
    const std::string state = DefaultState.str();
    TMPQ.QSTATE = state;
    TMPQ.QUNEMPSTATE = state;
    TMPQ.QWCSTATE = state;
    TMPQ.QLIABST = state;
    line_lookups::InsuranceRates(editor());
    window_.display();
}

}  // namespace qal::timesheets
