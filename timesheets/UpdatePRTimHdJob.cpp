// The job timesheet form ("Adding a Job Timesheet in Batch (7) ..."): opened by the payroll
// processing window's list of job timesheets on the PRTimHdJ buffer with the request in
// GLOBALREQUEST. This file builds the form, its list of the day's lines and the job's handling;
// the rebuild of the employees' timesheets lives in UpdatePRTimHdJobRebuild.cpp.
#include "timesheets/UpdatePRTimHdJob.h"
#include "platform/data/error_manager.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCCOD.h"
#include "platform/data/records/JCCOH.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/keys.h"
#include "platform/framework/sort_order.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQ.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr const char* kProcedure = "UpdatePRTimHdJob";
constexpr const char* kHelpTopic = "html/PR_Timesheets_By_Job.htm";
// A timesheet date this long before the period's end is taken as stale: the form opens on the end.
constexpr int kStaleDays = 15;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTHJ:JOBID:PROMPT", "Job ID"},
    {K::Entry, "?PRTHJ:JOBID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::String, "?JCH:JOBNAME", "", "", "@s30"},
    {K::Prompt, "?PROMPT3", "Period Ending Date", "", "", "?PRTHJ:ENDDATE"},
    {K::Spin, "?PRTHJ:ENDDATE", "", "", "@d1b"},
    {K::Panel, "?PANEL1"},
    {K::Prompt, "?PRTHJ:LASTTIMESHEETDATE:PROMPT", "Timesheet Date"},
    {K::Spin, "?PRTHJ:LASTTIMESHEETDATE", "", "", "@d1b"},
    {K::String, "?LONGTIMESHEETDATE", "", "", "@s50"},
    {K::List, "?LIST"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "&Help"},
    {K::Button, "?POPCALENDAR", "..."},
    {K::Button, "?POPCALENDAR:2", "..."},
};

constexpr FormField kFields[] = {
    {"?PRTHJ:JOBID", "PRTHJ:JobID"},
    {"?PRTHJ:ENDDATE", "PRTHJ:ENDDATE"},
    {"?PRTHJ:LASTTIMESHEETDATE", "PRTHJ:LastTimesheetDate"},
};

struct Column {
    const char* heading;
    const char* picture;
    Align align;
    const char* group;
};
constexpr Column kColumns[] = {
    {"ID", "@n_5", Align::Right, "Employee"},   {"Name", "@s30", Align::Left, "Employee"},
    {"Cost Code", "@s25", Align::Left, ""},     {"Reg Hours", "@n-10.2", Align::Right, ""},
    {"Ovt Hours", "@n-10.2", Align::Right, ""}, {"Gross Pay", "@n-10.2b", Align::Right, ""},
};

constexpr const char* kWeekdays[] = {"Sunday, ",   "Monday, ", "Tuesday, ", "Wednesday, ",
                                     "Thursday, ", "Friday, ", "Saturday, "};

void call(const char* procedure) {
    (void)ProcedureTable::instance().call(procedure);
}

void beep_first() {
    if (GLO.AUDIBLEBEEPS) beep();
}

// "Last, Preferred", or "Last, First M. Suffix." of the employee in the PREmp buffer.
std::string employee_full_name() {
    std::string name = PRE.LastName.clip() + ", ";
    if (!PRE.PreferredName.empty()) {
        name += PRE.PreferredName.clip();
    } else {
        name += PRE.FirstName.clip();
        if (!PRE.Middle.empty()) name += " " + PRE.Middle.clip().substr(0, 1) + ".";
        if (!PRE.Suffix.empty()) name += " " + PRE.Suffix.clip() + ".";
    }
    return name.substr(0, 30);
}

// The line's cost code, with the number of the change order it is charged to.
std::string cost_code_display() {
    std::string shown = PRTD.CostCode.str();
    if (PRTD.CODID == 0) return clip(shown);
    const JCCODRecord keep_detail = JCCOD;
    const JCCOHRecord keep_header = JCCOH;
    JCCOD.CODID = PRTD.CODID;
    if (Access_JCCOD().TryFetch(JCCOD_KEYCODID) == Level::Benign) {
        JCCOH.COID = JCCOD.COID;
        if (Access_JCCOH().TryFetch(JCCOH_KEYCOID) == Level::Benign)
            shown = PRTD.CostCode.clip() + " " + JCCOH.ChangeOrder.str();
    }
    JCCOD = keep_detail;
    JCCOH = keep_header;
    return shown;
}

// The signed-in user's rate visibility, read once per form.
bool rates_visible() {
    return core::UserHasRight(&UserFileRecord::ViewWageRatesRight);
}

}  // namespace

std::string LongTimesheetDate(Day d) {
    if (d == 0) return {};
    return kWeekdays[weekday(d)] + clip(format_date(d, "@D4"));
}

// ---- the day's lines ---------------------------------------------------------------------------

class JobTimesheetForm::JobLines final : public BrowseList {
  public:
    JobLines(JobTimesheetForm& w, RowSource& source) : BrowseList(w, "?LIST", source), w_(w) {}
    void set_queue_record(ListRow& row) override {
        PREmpRecord employee = PRE;
        PRE = PREmpRecord{};
        PRE.EmployeeID = PRTD.EmployeeID;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = employee;
        FullName = employee_full_name();
        CostCodeDisplay = cost_code_display();
        GrossPay = show_pay ? (PRTD.REGEARNINGS.value() + PRTD.OVTEARNINGS.value()) : Decimal(0);
        BrowseList::set_queue_record(row);
    }
    void ask(int request) override {
        if (!w_.line_request_allowed(request)) return;
        BrowseList::ask(request);
        // a stored line is followed by the next until the line window is cancelled
        if (request == InsertRecord && TimesheetModule().AddAnotherLine == 1)
            w_.post(event::Accepted, "?INSERT");
    }

    std::string FullName, CostCodeDisplay;
    Decimal GrossPay;
    bool show_pay = false;

  private:
    JobTimesheetForm& w_;
};

class JobTimesheetForm::LineHeader final : public HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        const std::string s = ascending ? "+" : "-";
        switch (column) {
            case 1:
                return s + "UPPER(PRTD:EmployeeID)," + s + "UPPER(PRTD:CostCode)";
            case 2:
                return s + "UPPER(PRE:LastName)," + s + "UPPER(PRE:FirstName)," + s + "UPPER(PRE:Middle)," +
                       s + "UPPER(PRTD:CostCode)";
            case 3:
                return s + "UPPER(PRTD:CostCode)," + s + "UPPER(PRE:LastName)," + s +
                       "UPPER(PRE:FirstName)," + s + "UPPER(PRE:Middle)";
            case 6:
                return {};  // worked out per row, not stored
            default:
                return HeaderSort::sort_expression(column, ascending);
        }
    }
};

JobTimesheetForm::JobTimesheetForm() : UpdateForm(kProcedure, Access_PRTimHdJ(), "P370$QUICKWINDOW") {
    window_.title = "Update the PRTimHdJ File";
    build_controls();
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    press_on_key(key::Insert, "?INSERT");
    press_on_key(key::AltI, "?INSERT");
    set_update(1, [] { call("BROWSEJCHEADER"); });
    set_update(2, [] { call("UpdatePRTimDetJob"); });
    build_list();
}

JobTimesheetForm::~JobTimesheetForm() = default;

void JobTimesheetForm::build_controls() {
    window_.add_controls(kControls);
    bind_fields(kFields);
    control("?JCH:JOBNAME").bind(framework::bind(JCH.JOBNAME));
    control("?LONGTIMESHEETDATE").bind(framework::bind(TimesheetModule().LONGTIMESHEETDATE));
    control("?PRTHJ:JOBID").upper = true;
    control("?PRTHJ:ENDDATE").tip = "Pay Period Ending Date";
    for (const char* c : {"?PRTHJ:JOBID", "?PRTHJ:ENDDATE", "?PRTHJ:LASTTIMESHEETDATE"})
        control(c).alerted_keys.push_back(key::F2);
    for (const char* c : {"?PRTHJ:ENDDATE", "?PRTHJ:LASTTIMESHEETDATE"})
        for (int k : siblings::kDateKeys) control(c).alerted_keys.push_back(k);
    auto& list = control("?LIST");
    for (const auto& c : kColumns)
        list.columns.push_back({.heading = c.heading,
                                .picture = c.picture,
                                .align = c.align,
                                .colours = true,
                                .right_border = true,
                                .group = c.group});
}

void JobTimesheetForm::build_list() {
    bind_name("EmployeeFullName", [this] { return Value(lines_->FullName); });
    bind_name("LOC:CostCodeDisplay", [this] { return Value(lines_->CostCodeDisplay); });
    bind_name("GrossPay", [this] { return Value(lines_->GrossPay); });
    source_ = std::make_unique<ViewSource>(Access_PRTimDet());
    source_->join(Access_PREmp(), {{"PRE:EmployeeID", "PRTD:EmployeeID"}});
    lines_ = std::make_unique<JobLines>(*this, *source_);
    lines_->add_sort_order(framework::SortOrder::by_key(Access_PRTimDet().KeyName(PRTD_KEYTIMESHEETDATE)),
                           Locator::Step);
    lines_->add_range(1, "PRTD:Date", "PRTHJ:LastTimesheetDate");
    (void)lines_->set_filter("PRTD:JOBTIMESHEETID = PRTHJ:JOBTIMESHEETID");
    lines_->add_reset_field("PRTHJ:LastTimesheetDate");
    lines_->add_reset_field("PRTHJ:JOBTIMESHEETID");
    lines_->add_fields({{"PRTD:EmployeeID"},
                        {"EmployeeFullName"},
                        {"LOC:CostCodeDisplay"},
                        {"PRTD:REGHOURS"},
                        {"PRTD:OVTHOURS"},
                        {"GrossPay"},
                        {"PRTD:Date", false},
                        {"PRTD:CostCode", false},
                        {"PRE:LastName", false},
                        {"PRE:FirstName", false},
                        {"PRE:Middle", false},
                        {"PRE:PreferredName", false},
                        {"PRTD:DetailID", false},
                        {"PRTD:JOBTIMESHEETID", false},
                        {"PRE:EmployeeID", false}});
    lines_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    lines_->set_update_number(2);
    header_ = std::make_unique<LineHeader>(*lines_);
}

void JobTimesheetForm::ask() {
    std::string title = request == InsertRecord   ? "Adding a Job Timesheet"
                        : request == ChangeRecord ? "Changing a Job Timesheet"
                                                  : "View Record";
    window_.title = title + " in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
    UpdateForm::ask();
}

void JobTimesheetForm::prime_fields() {
    PRTHJ.BATCHID = BatchText(PRB.BatchID);
}

int JobTimesheetForm::init() {
    keeps_place = true;
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    if (PRTHJ.ENDDATE == 0) PRTHJ.ENDDATE = PayPeriodEndDate != 0 ? PayPeriodEndDate : today();
    if (PRTHJ.LastTimesheetDate == 0 || PRTHJ.LastTimesheetDate < PRTHJ.ENDDATE - kStaleDays)
        PRTHJ.LastTimesheetDate = PRTHJ.ENDDATE;
    set_long_timesheet_date();
    lines_->show_pay = rates_visible();
    lines_->set_green_bar(GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : 0);
    if (request == ChangeRecord) {
        control("?PRTHJ:JOBID").disabled = control("?CALLLOOKUP").disabled = true;
    } else if (request == InsertRecord) {
        control("?INSERT").disabled = true;
    }
    filed_before_ = JobTimesheetFiledUnder();
    RefreshBatchList = 1;
    TimesheetModule().RefreshBatchLists = 1;
    reset(true);
    window_.display();
    return rc;
}

int JobTimesheetForm::kill() {
    TimesheetModule().AddAnotherLine = 0;
    return UpdateForm::kill();
}

void JobTimesheetForm::set_long_timesheet_date() {
    TimesheetModule().LONGTIMESHEETDATE = LongTimesheetDate(PRTHJ.LastTimesheetDate);
}

void JobTimesheetForm::reset(bool force) {
    if (accept_all()) return;
    JCH = JCHeaderRecord{};
    JCH.JOBID = PRTHJ.JobID.str();
    if (PRTHJ.JobID.empty() || Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = PRTHJ.JobID.str();
    }
    UpdateForm::reset(force);
}

bool JobTimesheetForm::has_lines() const {
    return lines_ && !lines_->rows().empty();
}

bool JobTimesheetForm::line_request_allowed(int request) {
    if (request == InsertRecord || request == DeleteRecord) {
        if (core::RefusePayrollReadOnly()) return false;
    }
    if (request == InsertRecord) TimesheetModule().AddAnotherLine = 1;
    return true;
}

int JobTimesheetForm::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?OK" && !accept_all() && request != ViewRecord) {
        if (core::RefusePayrollReadOnly()) return Benign;
        // a job timesheet is stored with its job and at least one line of the day shown
        if (PRTHJ.JobID.empty() || !has_lines()) return Benign;
    }
    if (name == "?PRTHJ:JOBID" && job_before() != Benign) return Benign;
    if (!accept_all()) {
        if (name == "?CALLLOOKUP") {
            post(event::Accepted, "?PRTHJ:JOBID");
            window_.update();
            JCH.JOBID = PRTHJ.JobID.str();
            if (run(1, SelectRecord) == RequestCompleted) PRTHJ.JobID = JCH.JOBID.str();
            reset();
            window_.display();
            return Benign;
        }
        if (name == "?POPCALENDAR" || name == "?POPCALENDAR:2") {
            pick_date(name == "?POPCALENDAR");
            return Benign;
        }
        if (name == "?PRTHJ:LASTTIMESHEETDATE") {
            timesheet_date_changed();
        }
    }
    if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
    if (name == "?PRTHJ:JOBID") return job_after();
    return Benign;
}

int JobTimesheetForm::take_new_selection() {
    if (field() == window_.number("?PRTHJ:LASTTIMESHEETDATE")) {
        window_.update();
        timesheet_date_changed();
    }
    return UpdateForm::take_new_selection();
}

int JobTimesheetForm::take_field_event() {
    if (event() == event::AlertKey) {
        const std::string& name = window_.control(field()).name();
        if (keycode() == key::F2) {
            if (name == "?PRTHJ:JOBID") post(event::Accepted, "?CALLLOOKUP");
            if (name == "?PRTHJ:ENDDATE") post(event::Accepted, "?POPCALENDAR");
            if (name == "?PRTHJ:LASTTIMESHEETDATE") post(event::Accepted, "?POPCALENDAR:2");
            return Benign;
        }
        if (name == "?PRTHJ:ENDDATE" || name == "?PRTHJ:LASTTIMESHEETDATE") {
            edit_date(keycode());
            return Benign;
        }
    }
    return UpdateForm::take_field_event();
}

void JobTimesheetForm::timesheet_date_changed() {
    set_long_timesheet_date();
    reset(true);
    window_.display();
}

void JobTimesheetForm::pick_date(bool end_date) {
    window_.update();
    Day& date = end_date ? PRTHJ.ENDDATE : PRTHJ.LastTimesheetDate;
    if (const auto d = calendar("Select a Date", date)) date = *d;
    if (!end_date) set_long_timesheet_date();
    reset(true);
    window_.display();
}

void JobTimesheetForm::edit_date(int keycode) {
    const std::string& name = window_.control(field()).name();
    window_.update();
    auto& table = ProcedureTable::instance();
    if (!table.find("EDITDATE")) return;
    Day& date = name == "?PRTHJ:ENDDATE" ? PRTHJ.ENDDATE : PRTHJ.LastTimesheetDate;
    const std::vector<Value> args{Value(static_cast<long long>(date)), Value(std::to_string(keycode))};
    const auto r = table.call("EDITDATE", args);
    if (!std::holds_alternative<Value>(r)) return;
    date = static_cast<Day>(std::get<Value>(r).as_int());
    if (name == "?PRTHJ:LASTTIMESHEETDATE") timesheet_date_changed();
    window_.display();
}

// ---- the job -----------------------------------------------------------------------------------

// A typed job that names no job id is looked for by the beginning of its id, then inside names.
int JobTimesheetForm::job_before() {
    if (accept_all() || PRTHJ.JobID.empty()) return Benign;
    const auto& at = control("?PRTHJ:JOBID").at;
    const auto job = line_lookups::FindJobByText(PRTHJ.JobID.clip(), window_.at.x + at.x + 5);
    if (!job) {
        select("?PRTHJ:JOBID");
        return Notify;
    }
    PRTHJ.JobID = CompleteJobID(*job, JOBIDLEN);
    window_.display(field());
    return Benign;
}

int JobTimesheetForm::job_after() {
    if (!accept_all() && !PRTHJ.JobID.empty()) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = PRTHJ.JobID.str();
        if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) {
            JCH.JOBID = PRTHJ.JobID.str();
            if (run(1, SelectRecord) != RequestCompleted) {
                select("?PRTHJ:JOBID");
                return Benign;
            }
            PRTHJ.JobID = JCH.JOBID.str();
        }
    }
    reset();
    if (PRTHJ.JobID.empty()) {
        window_.display();
        return Benign;
    }
    if (job_refused()) return Benign;
    control("?INSERT").disabled = request == ViewRecord;
    if (!accept_all()) show_job_notes();
    window_.display();
    return Benign;
}

// A closed job, a job already timed in another job timesheet of the batch, and an inactive job
// the person does not confirm leave the job field blank.
bool JobTimesheetForm::job_refused() {
    JCH = JCHeaderRecord{};
    JCH.JOBID = PRTHJ.JobID.str();
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) return false;
    const std::string job = PRTHJ.JobID.clip();
    bool refused = false;
    if (JCH.Closed == 1) {
        beep_first();
        message("Job " + job + " is closed to new transactions, please select a different Job ID.",
                "Job is Closed", Icon::Exclamation);
        refused = true;
    } else if (JCH.Active == 0) {
        beep_first();
        refused =
            message(
                "Job " + job +
                    " has been marked 'Inactive', are you sure you want to assign this timesheet to this job",
                "Assign to Inactive Job?", Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) != BUTTON_YES;
    }
    if (!refused && request == InsertRecord) {
        // one job timesheet per job and batch: the headers' own rebuild finds them by batch and job
        const PRTimHdJRecord mine = PRTHJ;
        auto& f = Access_PRTimHdJ();
        f.Set(PRTHJ_KEYBATCHJOB, PRTHJ_KEYBATCHJOB);
        while (!refused && f.Next() == Level::Benign && PRTHJ.BATCHID.clip() == mine.BATCHID.clip() &&
               PRTHJ.JobID.clip() == mine.JobID.clip())
            refused = PRTHJ.JOBTIMESHEETID != mine.JOBTIMESHEETID;
        PRTHJ = mine;
        if (refused)
            message("Job " + job +
                        " already exists in this batch, changes made to this job should be made in that "
                        "batch item .",
                    "Job already in batch", Icon::Exclamation);
    }
    if (!refused) return false;
    PRTHJ.JobID = "";
    JCH = JCHeaderRecord{};
    window_.display();
    select("?PRTHJ:JOBID");
    return true;
}

void JobTimesheetForm::show_job_notes() {
    auto& f = Access_Notes();
    NOTE = NotesRecord{};
    NOTE.Filename = "JCHeader";
    NOTE.EntityID = PRTHJ.JobID.str();
    f.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
    std::vector<std::string> texts;
    while (f.Next() == Level::Benign && NOTE.Filename.clip() == "JCHeader" &&
           NOTE.EntityID.clip() == PRTHJ.JobID.clip())
        if (NOTE.REMINDFLAGS.str().find('C') != std::string::npos)
            texts.push_back(NOTE.HEADING.clip() + "|" + BreakNoteText(NOTE.NOTE.clip()));
    for (const auto& text : texts) message(text, "Important Job Note", Icon::None);
}

// ---- OK and Cancel -----------------------------------------------------------------------------

// OK files the lines and stores the job timesheet in one unit of work: all of it stands or none.
bool JobTimesheetForm::save() {
    {
        data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRTimHdJ()}, 2);
        if (!work) return false;
        const PRTimHdJRecord header = PRTHJ;
        const bool filed = RebuildEmployeeTimesheets(filed_before_);
        PRTHJ = header;
        if (!filed || !UpdateForm::save()) return false;
        if (work.Commit() != Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving PRTimHdJ");
            return false;
        }
    }
    PayPeriodEndDate = PRTHJ.ENDDATE;
    TimesheetModule().PERIODENDDATE = PRTHJ.ENDDATE;
    RefreshBatchList = 1;
    return true;
}

// A new job timesheet left with lines already stored keeps its row, so the lines stay reachable
// from the batch and are filed at its next OK.
int JobTimesheetForm::take_close_event() {
    const bool cancelling = response == NoResponse || response == RequestCancelled;
    if (request != InsertRecord || !cancelling || PRTHJ.JobID.empty()) return UpdateForm::take_close_event();
    auto& det = Access_PRTimDet();
    const PRTimDetRecord keep = PRTD;
    PRTD = PRTimDetRecord{};
    PRTD.JOBTIMESHEETID = PRTHJ.JOBTIMESHEETID;
    det.Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
    const bool stored_lines = det.Next() == Level::Benign && PRTD.JOBTIMESHEETID == PRTHJ.JOBTIMESHEETID;
    PRTD = keep;
    if (!stored_lines) return UpdateForm::take_close_event();
    if (response == NoResponse && !ask_cancel()) return Notify;
    if (Access_PRTimHdJ().TryInsert() != Level::Benign)
        data::ShowFailure(clip(data::error()) + " Saving PRTimHdJ");
    RefreshBatchList = 1;
    response = RequestCancelled;
    return Benign;
}

namespace {

class UpdatePRTimHdJob final : public JobTimesheetForm {};

}  // namespace

QALPR_WINDOW(UpdatePRTimHdJob, Form);

}  // namespace qal::timesheets
