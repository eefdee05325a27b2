// "Post Tagged Batches": the checks that may stop a posting, the announcement to the company's
// other users, the hand-over of TAGQUE to the posting controller and, once it reports the
// posting complete, the after-posting steps and the untagging.
#include <algorithm>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/suite_name.h"
#include "platform/framework/event.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "timesheets/BrowsePRBatchLists.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;

namespace {

// A vendor and the payables batch its invoices go to, by field name.
struct PayablesPair {
    // Field names are handed to FileManager::Get, so one pair table works against whichever
    // table's current row holds fields of those names.
    const char* vendor;
    const char* batch;
};
// Looked up in the current Systems row; the state pairs below go with PRState and the deduction
// pairs with PREmpD.
constexpr PayablesPair kFederalPairs[] = {{"FEDTAXVENDORID", "FEDTAXBATCH"},
                                          {"SSVENDORID", "SSBATCH"},
                                          {"MCVENDORID", "MCBATCH"},
                                          {"FEDUNEMPVENDORID", "FEDUNEMPBATCH"}};
constexpr PayablesPair kStatePairs[] = {{"TAXVENDORID", "TAXBATCH"},
                                        {"WCVENDORID", "WCBATCH"},
                                        {"LBVENDORID", "LBBATCH"},
                                        {"UNEMPVENDORID", "UNEMPBATCH"},
                                        {"SDIVENDORID", "SDIBATCH"}};
constexpr PayablesPair kDeductionPairs[] = {{"VENDORID", "APBATCHID"}, {"MATCHVENDORID", "MATCHAPBATCHID"}};

// One row of the snapshot of payables batches with a non-blank INUSE mark, taken once so that each
// pair is checked in memory rather than by another read of APBATCH.
struct BatchInUse {
    std::uint32_t batch;
    std::string user;
};

// Runs a procedure only if the table knows its name; an unknown name is skipped without a message,
// and the result is dropped. Code that needs an outcome has to read it from shared state, as
// PostTaggedBatches does with POSTTYPE.
void call(const char* procedure) {
    if (ProcedureTable::instance().find(procedure)) (void)ProcedureTable::instance().call(procedure);
}

// A field the table does not yield reads as 0, which pair_in_use treats the same as a field left
// unset.
long long field_number(data::FileManager& file, const char* field) {
    const auto v = file.Get(field);
    return v ? v->as_int() : 0;
}

// The pair names a payables batch someone is editing: the posting stops with who and which.
bool pair_in_use(data::FileManager& file, const PayablesPair& pair, const std::vector<BatchInUse>& in_use) {
    // Both halves of the pair must be non-zero to count: a batch number without a vendor, or a
    // vendor without a batch, cannot stop the posting.
    if (field_number(file, pair.vendor) == 0) return false;
    const long long batch = field_number(file, pair.batch);
    if (batch == 0) return false;
    const auto it =
        std::find_if(in_use.begin(), in_use.end(), [batch](const BatchInUse& b) { return b.batch == batch; });
    if (it == in_use.end()) return false;
    // The message is shown here, where user and batch are known, so callers only have to return on
    // true and must not report it again.
    const std::vector<Value> args{Value(it->user), Value(static_cast<long long>(it->batch))};
    (void)ProcedureTable::instance().call("ShowPayablesBatchInUse", args);
    return true;
}

// Timesheets of a batch: (row position, timesheet id, employee, period end).
struct Entry {
    std::int64_t row;
    std::uint32_t timesheet;
    std::uint32_t employee;
    Day end;
};
// Callers get a plain copy of the header fields they need and can move the shared record buffers
// freely while looping over it.
std::vector<Entry> entries_of(std::uint32_t batch) {
    std::vector<Entry> out;
    for (const auto& [row, h] : TimesheetsOfBatch(batch))
        out.push_back({row, h.TimesheetID, h.EmployeeID, h.ENDDATE});
    return out;
}

// Employees of the lines of the job timesheet headers of a batch.
std::vector<std::uint32_t> job_line_employees(std::uint32_t batch) {
    // Header ids are gathered completely before the lines are read, so the walk over PRTimHdJ is
    // finished when the one over PRTimDet starts.
    std::vector<std::uint32_t> headers, out;
    PRTHJ = PRTimHdJRecord{};
    PRTHJ.BATCHID = BatchText(batch);
    Access_PRTimHdJ().Set(PRTHJ_KEYBATCHID, PRTHJ_KEYBATCHID);
    // BATCHID is held as text here, so it is turned back into a number to compare. The key keeps a
    // batch's rows together, and the first row of another batch ends the walk.
    while (Access_PRTimHdJ().Next() == data::Level::Benign && BatchNumber(PRTHJ.BATCHID.str()) == batch)
        headers.push_back(PRTHJ.JOBTIMESHEETID);
    for (std::uint32_t h : headers) {
        PRTD = PRTimDetRecord{};
        PRTD.JOBTIMESHEETID = h;
        // The cleared record plus the header id positions the read at that header's first line;
        // the id test in the loop stops it at the next header. An employee with several lines is
        // returned several times, and the caller removes the duplicates.
        Access_PRTimDet().Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
        while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.JOBTIMESHEETID == h)
            out.push_back(PRTD.EmployeeID);
    }
    return out;
}

// A copy of the ids in TAGQUE, so loops over the batches do not depend on the queue's own position
// or buffer.
std::vector<std::uint32_t> tagged_batches() {
    std::vector<std::uint32_t> out;
    for (const auto& r : TAGQUE) out.push_back(r.RecordID);
    return out;
}

// True only for the first button; any other answer counts as a refusal.
bool ask(const std::string& text, const char* caption) {
    return message(text, caption, Icon::Question, "&Yes|&No", 2) == 1;
}

// The federal figures of the year (and of next year in December) and the old W-4 schedule of
// this year's "Single" table; a gap is refreshed, and the posting goes on whatever came of it.
void check_federal_tax_data() {
    const Day now = today();
    const int year = year_of(now);
    bool refresh = false;
    PRTY.YEAR = year;
    // The checks are a chain, and the first branch that applies decides. In December 2030 with
    // 2030 on file, only 2031 is looked for and the "Single" table is not examined; in May 2030
    // the table is examined instead.
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) != data::Level::Benign) {
        refresh = true;
    } else if (month_of(now) == 12) {
        PRTY.YEAR = year + 1;
        refresh = Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) != data::Level::Benign;
    } else {
        PRTT = PRTaxTblRecord{};
        PRTT.StateID = "US";
        PRTT.Year = year;
        PRTT.TableName = "Single";
        if (Access_PRTaxTbl().TryFetch(PRTT_KEYSTATEYEARNAME) != data::Level::Benign) {
            refresh = true;
        } else {
            bool old_schedule = false;
            // The id is kept apart because it both positions the read of the table's lines and
            // marks where they end.
            const auto table = PRTT.TABLEID;
            PRTI = PRTaxItmRecord{};
            PRTI.TableID = table;
            Access_PRTaxItm().Set(PRTI_KEYTABLEID, PRTI_KEYTABLEID);
            while (Access_PRTaxItm().Next() == data::Level::Benign && PRTI.TableID == table)
                old_schedule = old_schedule || PRTI.SecondaryTable == 2;
            // One line with SecondaryTable 2 is enough to count the old schedule as present; a
            // table with no lines at all leads to a refresh too.
            refresh = !old_schedule;
        }
    }
    if (!refresh) return;
    const Value one(1);
    (void)ProcedureTable::instance().call("REFRESHFEDTAXTABLES", std::span<const Value>(&one, 1));
}

// The amount as the company's currency shows it.
std::string amount_text(const Decimal& amount) {
    // The picture pads the amount to a fixed width; the leading blanks are cut so it can stand
    // inside a sentence. An all-blank result becomes an empty string, since substr would throw on
    // npos.
    const std::string t = format(amount, "@n$-15.2");
    const auto first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(t.substr(first));
}

// Writes what this user is doing into their NetUser row for this company. other_user_busy reads
// the same field on other users' stations, so a text here holds them back and an empty one lets
// them go on. Without such a row nothing is written and nothing is said.
void set_activity(const char* activity) {
    NET = NetUserRecord{};
    NET.USERID = UserID.clip();
    NET.COMPANYID = COMPANYID.clip();
    if (Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) != data::Level::Benign) return;
    NET.ACTIVITY = activity;
    if (Access_NetUser().TryUpdate() != data::Level::Benign)
        data::ShowFailure(clip(data::error()) + " Saving NetUser");
}

// The posting was committed and the connection broke after it.
constexpr const char* kPostedConnectionLostText = "The batch was posted; the connection was lost afterwards.";

// The employees of the tagged batches could not be read: nothing was posted, and why.
void employees_unread() {
    // Reads the error state left by the failed read, so no other data access may come between that
    // read and this call.
    if (data::errorcode() == data::kConnectionLost)
        message(posting::kConnectionLostText, "Posting Not Completed", Icon::Exclamation);
    else
        core::ShowFailure(clip(data::error()) + " Reading PREmp");
}

}  // namespace

// The states and employees of the posting, the payables batches named by the set-up, the
// employees' deductions: any of them being edited stops the posting.
static bool payables_batch_in_use() {
    std::vector<BatchInUse> in_use;
    auto& ap = Access_APBATCH();
    ap.Set();
    while (ap.Next() == data::Level::Benign)
        if (!APB.INUSE.clip().empty())
            in_use.push_back({static_cast<std::uint32_t>(field_number(ap, "BATCHID")), APB.INUSE.clip()});
    // With no payables batch being edited no pair can match, so the walks over timesheets, states
    // and deductions are saved.
    if (in_use.empty()) return false;
    auto& sys = Access_Systems();
    sys.Set();
    // Only the first Systems row is used, and CREATEAPINVOICE switches the federal pairs alone;
    // the state and deduction pairs below are checked whatever it says.
    if (sys.Next() == data::Level::Benign && SYS.CREATEAPINVOICE)
        for (const auto& p : kFederalPairs)
            if (pair_in_use(sys, p, in_use)) return true;
    // Each state and employee is kept once, so a state on hundreds of lines costs one PRState
    // read.
    std::vector<std::string> states;
    std::vector<std::uint32_t> employees;
    for (std::uint32_t batch : tagged_batches())
        for (const auto& e : entries_of(batch)) {
            if (std::find(employees.begin(), employees.end(), e.employee) == employees.end())
                employees.push_back(e.employee);
            PRTD = PRTimDetRecord{};
            PRTD.TIMESHEETID = e.timesheet;
            Access_PRTimDet().Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
            while (Access_PRTimDet().Next() == data::Level::Benign && PRTD.TIMESHEETID == e.timesheet) {
                const std::string state = PRTD.State.clip();
                if (!state.empty() && std::find(states.begin(), states.end(), state) == states.end())
                    states.push_back(state);
            }
        }
    for (const auto& state : states) {
        PRS.StateID = state;
        // A state code without a PRState row names no payables batch and is passed over.
        if (Access_PRState().TryFetch(PRS_KEYSTATEID) != data::Level::Benign) continue;
        for (const auto& p : kStatePairs)
            if (pair_in_use(Access_PRState(), p, in_use)) return true;
    }
    auto& ded = Access_PREmpD();
    ded.Set();
    while (ded.Next() == data::Level::Benign) {
        // The whole deduction table is walked and rows of employees outside the tagged batches are
        // dropped here, before their pairs are looked at.
        if (std::find(employees.begin(), employees.end(), PRED.EmployeeID) == employees.end()) continue;
        for (const auto& p : kDeductionPairs)
            if (pair_in_use(ded, p, in_use)) return true;
    }
    return false;
}

// Inactive and terminated employees are posted only when the user says so; a batch mixing pay
// period ends is confirmed.
static bool employees_and_period_ends_confirmed(const EmployeesRead& employees) {
    // 0 stands for no mismatch. When several batches mix period ends, the last one found is the
    // one named in the question, which is asked once after all employees are settled.
    std::uint32_t mismatched = 0;
    for (std::uint32_t batch : tagged_batches()) {
        Day previous = 0;
        for (const auto& e : entries_of(batch)) {
            // Each entry is compared with the one before it in the same batch. Ends of the 7th,
            // 7th and 14th set the mark at the third entry. An end of 0 is not compared with its
            // successor.
            if (previous != 0 && previous != e.end) mismatched = batch;
            previous = e.end;
            const auto found = employees.find(e.employee);
            // This skip comes after the period-end test, so an entry whose employee was not read
            // still counts towards a mismatch.
            if (found == employees.end()) continue;
            const PREmpRecord& emp = found->second;
            const std::string who = "This posting includes a timesheet for employee " +
                                    std::to_string(e.employee) + " (" + emp.FullName.clip() + ")|";
            if (emp.Status == 0 && !ask(who + "who has been marked as Inactive.|Do you wish to continue with "
                                              "this timesheet posting?",
                                        "Inactive Employee Found"))
                return false;
            // From here on only employees with Status 2, the terminated ones, are handled; Status
            // 0 was asked about above.
            if (emp.Status != 2) continue;
            Day last = 0;
            PRET.EMPLOYEEID = e.employee;
            Access_PREmpTrm().Set(PRET_KEYEMPLOYEEID, PRET_KEYEMPLOYEEID);
            // An employee may have several termination rows; the latest date wins, whatever their
            // order. If there are none, last stays 0 and the question is worded without a date.
            while (Access_PREmpTrm().Next() == data::Level::Benign && PRET.EMPLOYEEID == e.employee)
                last = std::max(last, PRET.TERMINATIONDATE);
            const std::string when = last ? "who was terminated on " + clip(format_date(last, "@d01")) + "."
                                          : std::string("who has been terminated.");
            const char* caption = "Terminated Employee Found";
            if (!ask(who + when + "|Do you wish to continue with this timesheet posting?", caption))
                return false;
            if (!ask(who + "who was terminated on " + clip(format_date(emp.TerminationDate, "@d4")) +
                         ".|Do you wish to continue with this timesheet posting?",
                     caption))
                return false;
        }
    }
    if (mismatched == 0) return true;
    return ask(clip(GNAME) + " has found that batch " + std::to_string(mismatched) + " contains |" +
                   "timesheets with different pay period ending dates.  |" +
                   "Are you sure you want to proceed with the posting?",
               "Confirm Period End Date Mismatch");
}

bool BrowsePRBatch::TagHighlightedWhenNoneTagged() {
    if (TAGQUE.records() != 0) return true;
    if (!ReadHighlightedBatch()) return false;
    // Either non-zero Secure value bars other users from tagging, even the one that still lets
    // them view the entries.
    if (PRB.UserID.clip() != UserID.clip() && PRB.Secure != 0) {
        message("This batch can only be tagged by user " + PRB.UserID.clip() + ".", "Unable to Tag Batch",
                Icon::Information);
        return false;
    }
    // TagBatch toggles, but the queue is known to be empty here, so it can only tag. It may also
    // back out, when the user declines to take over a batch in use, so the queue count is tested
    // afterwards instead of assuming success.
    TagBatch();
    return TAGQUE.records() != 0;
}

// Runs checks that can each end the attempt, then announces the activity, hands over to
// POSTINGCONTROL and acts on POSTTYPE. Every early return lies before set_activity, so a refused
// posting leaves no activity text behind. A new check that can return belongs above that line as
// well.
void BrowsePRBatch::PostTaggedBatches() {
    if (core::RefusePayrollReadOnly()) return;
    check_federal_tax_data();
    const auto deny = [](const std::string& text) {
        if (GLO.AUDIBLEBEEPS) beep();
        message(text, "Access Denied", Icon::Exclamation);
    };
    if (!core::UserHasRight(&UserFileRecord::PostTimesheetsRight))
        return deny("This user is not allowed to post payroll timesheets.");
    if (!core::UserHasRight(&UserFileRecord::ViewWageRatesRight))
        return deny(
            "This user is not allowed to view employee rate |information, and therefore is also disallowed "
            "|from posting payroll timesheets.");
    // Copied out right after the rights checks: USR is a shared buffer, and other_user_busy loads
    // another user's row into it.
    const bool backup = USR.PrePostingBackup != 0;
    // tagged first: the payables check reads the states and employees of the tagged batches
    if (!TagHighlightedWhenNoneTagged()) return;
    if (payables_batch_in_use()) return;
    // the employees of the checks below, read once
    std::vector<std::uint32_t> ids;
    for (std::uint32_t batch : tagged_batches())
        for (const std::uint32_t id : BatchEmployees(batch)) ids.push_back(id);
    // These are the fields the following checks take from the records; a check that starts using
    // another one needs it named here.
    auto employees = ReadEmployees(std::move(ids), {"W4FormYear", "FedMaritalStatus", "FullName", "Status",
                                                    "TerminationDate", "Executive"});
    if (!employees) return employees_unread();
    // the old W-4 had no head-of-household schedule of its own
    for (auto& [id, emp] : *employees) {
        // The leading "0" keeps stoi from throwing on a blank form year: blank gives 0 and so
        // counts as an old form, while "2019" becomes "02019" and still reads as 2019.
        const auto form_year = std::stoi("0" + emp.W4FormYear.clip());
        if (form_year >= 2020 || emp.FedMaritalStatus.clip() != "Head of Household") continue;
        // The map holds only the listed fields, so the employee is fetched into PRE before the
        // update writes the row.
        if (!FetchEmployee(id)) continue;
        PRE.FedMaritalStatus = "Single";
        (void)Access_PREmp().TryUpdate();
        // Keeps the map in step with PRE, since the checks below work from the map and do not read
        // the employees again.
        emp.FedMaritalStatus = PRE.FedMaritalStatus;
    }
    if (!employees_and_period_ends_confirmed(*employees)) return;
    if (refuse_executive_entries(" is not authorized to post executive timesheets.", &*employees)) return;
    if (!unpaid_commissions_accepted()) return;
    // Asked last, just before this user's own activity is written, which keeps the gap between
    // looking and announcing short.
    if (other_user_busy()) return;
    (void)IniFile(join_path(clip(CONTROLPATH), "NetNotify.ini")).write(COMPANYID.str(), "Posting Alert", "0");
    set_activity("posting Payroll Timesheets");
    if (backup) call("PREPOSTBACKUP");
    BADTYPE.clear();
    call("CheckVoidFiscalPeriods");
    // POSTTYPE carries the request in and the outcome back: it goes in as 1, and only 99 on return
    // starts the after-posting steps. With any other value the batches stay tagged and just the
    // activity is cleared.
    POSTTYPE = 1;
    call("POSTINGCONTROL");
    if (POSTTYPE == 99) {
        // The batch is posted. A connection lost in the work after the commit is said once, as
        // that, and the lists are left to be read when the server is back.
        const auto lost_before = data::connections_lost();
        {
            const data::CallerTellsFailures told_here;
            call("RollRepeatingBatches");
            // RollRepeatingBatches still finds POSTTYPE at 99, while the three steps after it find
            // 0; keep the reset at this place in the order.
            POSTTYPE = 0;
            call("RebuildJobTimesheetHeaders");
            call("UpdateJobsLastPayroll");
            call("AttachPaycheckPDFs");
        }
        if (data::connections_lost() != lost_before) {
            message(kPostedConnectionLostText, "Connection Lost", Icon::Exclamation);
        } else {
            RefreshLists();  // the posted entries are gone
            post(event::Accepted, "?DASUNTAGALL");
        }
    }
    // Reached whether or not the posting completed, so other users are not kept waiting by a stale
    // text.
    set_activity("");
}

// Gathers the employees of the tagged batches, adds up their open commissions and shows those that
// do not come to zero. True means go on, either because there is nothing to tell or because the
// user chose Continue.
bool BrowsePRBatch::unpaid_commissions_accepted() {
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != data::Level::Benign || SYS.WARNUNPAIDCOMMISSION != 1) return true;
    struct Unpaid {
        std::uint32_t employee;
        std::string name;
        std::string sort;
        Decimal commission;
    };
    std::vector<Unpaid> list;
    // Keeps an employee of several timesheets or batches to one row; otherwise the same commission
    // would be shown more than once.
    const auto listed = [&list](std::uint32_t id) {
        return std::any_of(list.begin(), list.end(), [id](const Unpaid& u) { return u.employee == id; });
    };
    // The open tab decides the source of the employees: the first takes the timesheet headers, the
    // others the lines of the job timesheets.
    const bool by_timesheet = control("?SHEET1").choice <= 1;
    for (std::uint32_t batch : tagged_batches()) {
        std::vector<std::uint32_t> employees;
        if (by_timesheet) {
            for (const auto& e : entries_of(batch)) employees.push_back(e.employee);
        } else {
            employees = job_line_employees(batch);
        }
        for (std::uint32_t id : employees) {
            if (listed(id)) continue;
            // An employee who cannot be fetched is still listed, with a blank name, so their
            // commission is not dropped from the reminder.
            const bool found = FetchEmployee(id);
            std::string sort;
            if (found && by_timesheet)
                for (const auto* part : {&PRE.LastName, &PRE.FirstName, &PRE.Middle}) {
                    std::string p = part->str();
                    // Equal widths make the joined key compare part by part. LI, ZOE sorts before
                    // LIA, AMY because a blank comes before A; joined without padding, LIAAMY
                    // would come before LIZOE.
                    p.resize(20, ' ');
                    sort += p;
                }
            list.push_back({id, found ? PRE.FullName.clip() : std::string(), sort, Decimal(0)});
        }
    }
    // In the job view every sort key is empty, and the stable sort then keeps the order in which
    // employees were found.
    std::stable_sort(list.begin(), list.end(),
                     [](const Unpaid& a, const Unpaid& b) { return a.sort < b.sort; });
    for (auto& u : list) {
        ARIC = ARInvCRecord{};
        ARIC.EMPLOYEEID = u.employee;
        Access_ARInvC().Set(ARIC_KEYEMPLOYEEID, ARIC_KEYEMPLOYEEID);
        // Only lines neither paid nor linked to a timesheet are added up. The key groups an
        // employee's lines, so another id ends the walk.
        while (Access_ARInvC().Next() == data::Level::Benign && ARIC.EMPLOYEEID == u.employee)
            if (ARIC.Paid == 0 && ARIC.TIMHDID == 0) u.commission = u.commission + ARIC.COMMISSIONAMOUNT;
    }
    // Done after summing, so amounts that cancel out, such as 40 and -40, drop the employee, while
    // a negative total stays in the list.
    std::erase_if(list, [](const Unpaid& u) { return u.commission.is_zero(); });
    if (list.empty()) return true;
    std::string text = "The following employees have unpaid commissions in the|indicated amounts:||";
    for (const auto& u : list) {
        text += "(" + std::to_string(u.employee) + ") " + u.name + ": " + amount_text(u.commission) + "|";
    }
    text += "|You may cancel this posting and add these commissions at|this time if you choose.";
    // Caps the message length; with a long list the closing sentence and the last employees are
    // what is cut.
    if (text.size() > 1000) text.resize(1000);
    return message(text, "Unpaid Commission Reminder", Icon::Information, "Continue|Cancel") == 1;
}

// Another user of the company at work on anything (posting, printing checks ...) makes the
// posting wait.
bool BrowsePRBatch::other_user_busy() {
    auto& net = Access_NetUser();
    net.Set();
    while (net.Next() == data::Level::Benign) {
        // Rows under this user's own id are passed over, so their own activity text does not block
        // them; neither do users working in another company.
        if (NET.USERID.clip() == UserID.clip() || NET.COMPANYID.clip() != COMPANYID.clip()) continue;
        if (NET.ACTIVITY.clip().empty()) continue;
        const std::string activity = NET.ACTIVITY.clip();
        // Cleared before the fetch, whose result is ignored: the name is only for the message, and
        // the wait applies even if the user's row cannot be read.
        USR = UserFileRecord{};
        USR.USERID = NET.USERID.clip();
        (void)Access_UserFile().TryFetch(USR_KEYUSERID);
        // Only the initial is shown. Ann Brown posting gives "Right now Ann B. is posting Payroll
        // Timesheets."
        const std::string last = USR.LastName.clip();
        message("Right now " + USR.FirstName.clip() + " " +
                    (last.empty() ? std::string() : last.substr(0, 1)) + ". is " + activity +
                    ".|You may post when they are finished.",
                "Please Wait ...", Icon::Information);
        // The first busy user is enough to stop the posting; others are not listed.
        return true;
    }
    return false;
}

}  // namespace qal::timesheets
