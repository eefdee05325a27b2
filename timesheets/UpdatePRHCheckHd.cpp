// The handcheck form's frame (UpdatePRHCheckHd.h): its controls, the employee, the conversion of
// a timesheet, the checks of OK and the header's writes.
#include "timesheets/UpdatePRHCheckHd.h"
#include "platform/data/error_manager.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/OwnedRows.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/social_security_wage_base.h"
#include "timesheets/HandcheckCheck.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdatePRTempQ.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

// Names each control, its text, its parent and its picture. A parent stands above its children, so
// a tab comes after its sheet and a list after its tab. The tax group is empty here, because its
// prompts and entries are added from kTaxes. The letter after & differs between the two sets of
// line buttons: I, C and D for distributions, n, h and l for deductions.
constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTH:EMPLOYEEID:PROMPT", "Employee"},
    {K::Entry, "?PRTH:EMPLOYEEID", "", "", "@n_7b"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::String, "?EMPLOYEENAME", "", "", "@s50"},
    {K::Prompt, "?PRTH:CHECKNO:PROMPT", "Check Number"},
    {K::Entry, "?PRTH:CHECKNO", "", "", "@s15"},
    {K::Prompt, "?PRTH:CHECKDATE:PROMPT", "Check Date"},
    {K::Entry, "?PRTH:CHECKDATE", "", "", "@d1"},
    {K::Prompt, "?PRTH:ENDDATE:PROMPT", "Period End Date"},
    {K::Entry, "?PRTH:ENDDATE", "", "", "@d1"},
    {K::Group, "?TAXGROUP", "Taxes Withheld"},
    {K::Check, "?PRTH:FICAMATCH", "Force Employer Paid FICA Amounts to Match Entered Amounts"},
    {K::Prompt, "?PRTH:NETPAY:PROMPT", "Net Pay"},
    {K::Entry, "?PRTH:NETPAY", "", "", "@n-15.2"},
    {K::Group, "?TOTALSGROUP", "Totals"},
    {K::Prompt, "?TOTALGROSS:PROMPT", "Taxable Pay", "?TOTALSGROUP"},
    {K::String, "?TOTALGROSS", "", "?TOTALSGROUP", "@n-15.2"},
    {K::Prompt, "?TOTALNONTAXABLE:PROMPT", "Non-Taxable Pay", "?TOTALSGROUP"},
    {K::String, "?TOTALNONTAXABLE", "", "?TOTALSGROUP", "@n-15.2"},
    {K::Prompt, "?TOTALTAXES:PROMPT", "Taxes Withheld", "?TOTALSGROUP"},
    {K::String, "?TOTALTAXES", "", "?TOTALSGROUP", "@n-15.2"},
    {K::Prompt, "?TOTALDEDUCTIONS:PROMPT", "Deductions", "?TOTALSGROUP"},
    {K::String, "?TOTALDEDUCTIONS", "", "?TOTALSGROUP", "@n-15.2"},
    {K::Prompt, "?COMPUTEDNET:PROMPT", "Computed Net Pay", "?TOTALSGROUP"},
    {K::String, "?COMPUTEDNET", "", "?TOTALSGROUP", "@n-15.2"},
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB:DIST", "&Distribution", "?SHEET1"},
    {K::List, "?LIST:DIST", "", "?TAB:DIST"},
    {K::Button, "?INSERT:DIST", "&Insert", "?TAB:DIST"},
    {K::Button, "?CHANGE:DIST", "&Change", "?TAB:DIST"},
    {K::Button, "?DELETE:DIST", "&Delete", "?TAB:DIST"},
    {K::Tab, "?TAB:DED", "D&eductions", "?SHEET1"},
    {K::List, "?LIST:DED", "", "?TAB:DED"},
    {K::Button, "?INSERT:DED", "I&nsert", "?TAB:DED"},
    {K::Button, "?CHANGE:DED", "C&hange", "?TAB:DED"},
    {K::Button, "?DELETE:DED", "De&lete", "?TAB:DED"},
    {K::Button, "?PRINTCHECK", "&Print Instant Check"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

// Pairs entries with header fields. The tax entries are missing on purpose: add_controls binds
// them from kTaxes, so a tax is added or removed in that one table.
constexpr FormField kFields[] = {
    {"?PRTH:EMPLOYEEID", "PRTH:EmployeeID"}, {"?PRTH:CHECKNO", "PRTH:CheckNo"},
    {"?PRTH:CHECKDATE", "PRTH:CHECKDATE"},   {"?PRTH:ENDDATE", "PRTH:ENDDATE"},
    {"?PRTH:FICAMATCH", "PRTH:FICAMATCH"},   {"?PRTH:NETPAY", "PRTH:NETPAY"},
};

// The taxes typed from the check, in the order the window shows them.
struct TaxEntry {
    const char* control;
    const char* field;
    const char* prompt;
};
// The order also matters outside the window. checks_ok copies the amounts into the facts in this
// order and uses the index of a faulty tax to find its control, so index 2 leads to the Medicare
// entry. Keep both uses on this one table.
constexpr TaxEntry kTaxes[] = {
    {"?PRTH:FEDERAL", "PRTH:FEDERAL", "Federal"},
    {"?PRTH:SOCSEC", "PRTH:SOCSEC", "Social Security"},
    {"?PRTH:MEDICARE", "PRTH:MEDICARE", "Medicare"},
    {"?PRTH:ADDITIONALMCWITH", "PRTH:ADDITIONALMCWITH", "Additional Medicare"},
    {"?PRTH:STATE", "PRTH:STATE", "State"},
    {"?PRTH:LOCAL", "PRTH:LOCAL", "Local"},
    {"?PRTH:SDI", "PRTH:SDI", "SDI"},
    {"?PRTH:TIER2", "PRTH:TIER2", "Tier II"},
};

// The line lists' buttons and what they open.
struct LineButton {
    const char* control;
    int request;
    // Chooses the list the button works on: true leads to deduction_line, false to
    // distribution_line.
    bool deduction;
};
// take_accepted searches this table by control name, so a new line button needs a row here as well
// as one in kControls.
constexpr LineButton kLineButtons[] = {
    {"?INSERT:DIST", InsertRecord, false}, {"?CHANGE:DIST", ChangeRecord, false},
    {"?DELETE:DIST", DeleteRecord, false}, {"?INSERT:DED", InsertRecord, true},
    {"?CHANGE:DED", ChangeRecord, true},   {"?DELETE:DED", DeleteRecord, true},
};

// Besides answering, this leaves the employee found in the PRE buffer, where employee_ok reads the
// full name and refuse_executive the executive flag. The number is put in PRE before the test for
// zero, so the buffer's id changes even when the answer is false.
bool employee_on_file(std::uint32_t id) {
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
}

}  // namespace

UpdatePRHCheckHd::UpdatePRHCheckHd() : UpdateForm("UpdatePRHCheckHd", Access_PRTimHd()) {
    window_.title = "Update the PRTimHd File";
    window_.icon = "Pr.ico";
    add_controls();
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", "html/PR_Handchecks.htm");
    press_on_key(key::Esc, "?CANCEL");
    // Number 1 is the one the employee lookup below names, so its button opens this browse.
    set_update(1, [] { (void)ProcedureTable::instance().call("BrowsePREmp"); });
    set_update(2, "UpdateHCheckDist");
    // The lookup works through PRE: position sets the number to start from, picked reads back the
    // chosen employee's number, and find tests a typed one. The last step only refreshes the name
    // shown, quietly, since take_accepted gives the messages for a typed number.
    add_lookup(
        {.entry = "?PRTH:EMPLOYEEID",
         .find = [](const Value& v) { return employee_on_file(static_cast<std::uint32_t>(v.as_int())); },
         .picked = [] { return Value(static_cast<long long>(PRE.EmployeeID)); },
         .number = 1,
         .button = "?CALLLOOKUP",
         .position = [](const Value& v) { PRE.EmployeeID = static_cast<std::uint32_t>(v.as_int()); },
         .after = [this] { (void)employee_ok(true); }});
}

// The two lists hold plain pointers to row feeds that belong to this form. They are cleared here
// so that the window keeps no pointer to rows that are about to be destroyed.
UpdatePRHCheckHd::~UpdatePRHCheckHd() {
    for (const char* list : {"?LIST:DIST", "?LIST:DED"})
        if (auto* c = window_.find(list)) c->feed = nullptr;
}

void UpdatePRHCheckHd::add_controls() {
    window_.add_controls(kControls);
    // The group must already be in the window for its number to be found, so this follows the
    // adding of kControls.
    const int group = window_.number("?TAXGROUP");
    for (const auto& t : kTaxes) {
        window_.add(K::Prompt, std::string(t.control) + ":PROMPT", t.prompt, group);
        window_.add(K::Entry, t.control, "", group).picture = "@n-15.2";
    }
    bind_fields(kFields);
    for (const auto& t : kTaxes) {
        // bind_fields takes a run of fields, so each tax is passed as a run of one.
        const FormField f{t.control, t.field};
        bind_fields(std::span<const FormField>(&f, 1));
    }
    // The name and the totals are bound to variables, not to file fields. Code that changes one
    // has to call display before the window shows it, as employee_ok does.
    control("?EMPLOYEENAME").bind(framework::bind(EmployeeName));
    control("?TOTALGROSS").bind(framework::bind(TotalGross));
    control("?TOTALNONTAXABLE").bind(framework::bind(TotalNonTaxable));
    control("?TOTALTAXES").bind(framework::bind(TotalTaxes));
    control("?TOTALDEDUCTIONS").bind(framework::bind(TotalDeductions));
    control("?COMPUTEDNET").bind(framework::bind(ComputedNet));
    auto& dist = control("?LIST:DIST");
    // The list reads its rows straight from this member, which must therefore outlive the binding.
    // The destructor undoes it.
    dist.feed = &distribution_rows_;
    dist.columns = {{.heading = "Distribution", .width = 120},
                    {.heading = "Description", .width = 120},
                    {.heading = "Hours", .width = 40, .align = Align::Right},
                    {.heading = "Amount", .width = 60, .align = Align::Right},
                    {.heading = "Withheld", .width = 60, .align = Align::Right}};
    auto& ded = control("?LIST:DED");
    ded.feed = &deduction_rows_;
    ded.columns = {{.heading = "Deduction", .width = 40, .align = Align::Right},
                   {.heading = "Description", .width = 160},
                   {.heading = "Amount", .width = 60, .align = Align::Right}};
}

// A new handcheck of the highlighted batch, dated today, for the pay period being entered.
void UpdatePRHCheckHd::prime_fields() {
    // Zero marks a header without a number yet; remove_abandoned leaves such a header alone.
    PRTH.TimesheetID = 0;
    PRTH.TYPE = "H";
    // The header keeps its batch as text, so the batch number is converted before it is stored.
    PRTH.BatchID = BatchText(PRB.BatchID);
    PRTH.ENDDATE = PayPeriodEndDate;
    PRTH.CHECKDATE = today();
}

// Three ways in. A delete is carried out here and ends with Notify before the base form is
// initialised. A change of a type T timesheet is converted first, and goes on only if that
// succeeds. Anything else goes straight to the base form, then gets its employee name and lines.
int UpdatePRHCheckHd::init() {
    keeps_place = true;
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    if (global_request() == DeleteRecord) {
        take_request();
        // Cancelled is set first so that a refusal, a declined confirmation or a failed delete
        // leaves with that answer. Only a commit turns it into completed.
        response = RequestCancelled;
        if (core::RefusePayrollReadOnly() || !confirm_delete()) return Notify;
        // its notes and attachments go with it: the next entry given its number starts empty
        const std::uint32_t id = PRTH.TimesheetID;
        std::vector<std::string> failures;
        {
            // The unit covers the header, notes and images, so they go together or not at all. The
            // steps below are chained with &&, so Commit is reached only when both deletes worked.
            data::UnitOfWork work({&Access_PRTimHd(), &Access_Notes(), &Access_Images()});
            if (!work) return Notify;
            if (data::relate(Access_PRTimHd()).Delete() == Level::Benign &&
                core::RemoveOwnedRows(core::kTimesheetOwner, id, failures) && work.Commit() == Level::Benign)
                response = RequestCompleted;
            else if (failures.empty())
                failures.push_back(clip(data::error()) + " Deleting PRTimHd");
        }
        // Shown after the unit of work has ended, so no transaction stays open while a message
        // waits for the user.
        for (const auto& f : failures) core::ShowFailure(f, procedure());
        return Notify;
    }
    // the batch window asked before: a timesheet opened here is a handcheck from now on
    if (global_request() == ChangeRecord && PRTH.TYPE == "T" && !convert_timesheet()) {
        take_request();
        response = RequestCancelled;
        return Notify;
    }
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    // For a change or a view the header is already on file. For an insert it stays false until
    // write_header succeeds, and that decides between insert and update there.
    header_written_ = request != InsertRecord;
    // Quiet, because opening a handcheck should fill in the name without a message about an
    // employee no longer on file.
    if (PRTH.EmployeeID) (void)employee_ok(true);
    if (request != InsertRecord) control("?PRTH:EMPLOYEEID").disabled = true;
    LoadLines();
    return rc;
}

int UpdatePRHCheckHd::kill() {
    // Tests original_request because write_header turns request into ChangeRecord after the first
    // save; request alone would hide that the handcheck was new. The removal comes before the base
    // form's kill.
    if (original_request == InsertRecord && response != RequestCompleted && !printed_) remove_abandoned();
    return UpdateForm::kill();
}

// The employee typed or picked; quiet answers without a message.
bool UpdatePRHCheckHd::employee_ok(bool quiet) {
    if (!employee_on_file(PRTH.EmployeeID)) {
        // The old name is cleared and the window redrawn before the message, so the previous
        // employee's name doesn't stand beside a refused number.
        EmployeeName.clear();
        window_.display();
        if (!quiet) {
            message("Please enter an employee on file.", "Invalid Employee", Icon::Information);
            select("?PRTH:EMPLOYEEID");
        }
        return false;
    }
    EmployeeName = PRE.FullName.clip();
    window_.display();
    return true;
}

// Reads the flag from the PRE buffer, so employee_ok must have succeeded just before, as it has
// for each caller here. A non-zero EXECPR lets the user through, and so does an employee whose
// Executive is 0. True means refused, with the message already given.
bool UpdatePRHCheckHd::refuse_executive() {
    if (PRE.Executive == 0 || EXECPR != 0) return false;
    if (GLO.AUDIBLEBEEPS) beep();
    message("User " + UserID.clip() + " is not authorized to enter handchecks for executive employees.",
            "Access Denied", Icon::Exclamation);
    select("?PRTH:EMPLOYEEID");
    return true;
}

int UpdatePRHCheckHd::take_accepted() {
    if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
    // While the form accepts all its fields at once, the messages and actions below are skipped;
    // take_completed runs the full checks in checks_ok instead.
    if (accept_all()) return Benign;
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?PRTH:EMPLOYEEID") {
        // The executive test runs only when the employee was found, since it depends on the record
        // that the first call loaded.
        if (employee_ok(false)) (void)refuse_executive();
    } else if (name == "?PRINTCHECK") {
        print_instant_check();
    } else {
        for (const auto& b : kLineButtons)
            if (name == b.control) {
                if (b.deduction)
                    deduction_line(b.request);
                else
                    distribution_line(b.request);
                return Benign;
            }
        // A changed tax or net pay alters the totals, so they are shown again at once.
        for (const auto& t : kTaxes)
            if (name == t.control) ShowTotals();
        if (name == "?PRTH:NETPAY") ShowTotals();
    }
    return Benign;
}

// Turns the timesheet in the buffer into a handcheck, in one transaction: its hours, salary and
// other pay become distribution lines paying what they paid, and its deduction lines become the
// handcheck's deductions.
bool UpdatePRHCheckHd::convert_timesheet() {
    if (core::RefusePayrollReadOnly()) return false;
    const std::uint32_t id = PRTH.TimesheetID;
    auto& det = Access_PRTimDet();
    // The positions are collected before anything is written. The loop that follows deletes and
    // updates these same records and reuses the PRTD buffer, which would disturb a walk still
    // under way.
    std::vector<std::int64_t> rows;
    det.Clear();
    PRTD.TIMESHEETID = id;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == id) rows.push_back(det.Position());
    // A copy of the header as it was on entry. It is the base for the converted header, and it is
    // put back in the buffer if the conversion fails.
    PRTimHdRecord header = PRTH;
    bool ok = false;
    {
        data::UnitOfWork work({&Access_PRTimHd(), &det, &Access_PRHCkDet()});
        if (!work) return false;
        ok = true;
        for (const auto row : rows) {
            // After the first failed write the remaining rows are passed over, and ok stays false
            // so the commit below isn't tried.
            if (!ok || det.Reget(row) != Level::Benign) continue;
            // Type 5 is a deduction line. It moves to the other file: the new record is inserted
            // first, then the old line is read again and deleted, so the delete acts on this row.
            if (PRTD.RecordType == 5) {
                PRHCD = PRHCkDetRecord{};
                PRHCD.TIMESHEETID = static_cast<std::int32_t>(id);
                PRHCD.DEDNUMBER = PRTD.DEDNUMBER;
                PRHCD.DESCRIPTION = PRTD.Description.clip();
                PRHCD.AMOUNT = PRTD.AMOUNT.value();
                ok = Access_PRHCkDet().TryInsert() == Level::Benign && det.Reget(row) == Level::Benign &&
                     det.TryDelete() == Level::Benign;
                continue;
            }
            // reported tips are wages for tax only: such a line keeps its kind and what it reports
            if (PRTD.RecordType == 3 && !PRTD.TIPS.is_zero()) continue;
            if (PRTD.RecordType == 1) {
                // Earnings already stored win over hours times rate. A line holding 650.00 keeps
                // 650.00 whatever its hours and rate give; only a stored zero is worked out by
                // LineEarnings.
                const auto earned = [](const Decimal& stored, const Decimal& hours, double rate) {
                    return stored.is_zero() ? LineEarnings(hours, rate) : stored;
                };
                PRTD.REGEARNINGS = earned(PRTD.REGEARNINGS.value(), PRTD.REGHOURS.value(), PRTD.REGRATE);
                PRTD.OVTEARNINGS = earned(PRTD.OVTEARNINGS.value(), PRTD.OVTHOURS.value(), PRTD.OVTRATE);
                PRTD.PREMIUMEARNINGS =
                    earned(PRTD.PREMIUMEARNINGS.value(), PRTD.PREMIUMHOURS.value(), PRTD.PREMIUMRATE);
            } else {
                // salary and other pay keep what they paid as earnings
                PRTD.NONTAXABLE = PRTD.RecordType == 4 ? 1 : 0;
                PRTD.REGEARNINGS = PRTD.AMOUNT.value();
                PRTD.OVTEARNINGS = PRTD.PREMIUMEARNINGS = 0;
            }
            // The amount is rebuilt from the three parts so that it agrees with them. Regular
            // 600.00, overtime 90.00 and premium 0 give 690.00. For salary and other pay the last
            // two are zero, so the amount stays as it was.
            PRTD.AMOUNT = PRTD.REGEARNINGS.value() + PRTD.OVTEARNINGS.value() + PRTD.PREMIUMEARNINGS.value();
            PRTD.RecordType = 2;
            ok = det.TryUpdate() == Level::Benign;
        }
        // The header is taken from the copy, so nothing done to the buffer while the lines were
        // handled can reach the file.
        PRTH = header;
        PRTH.TYPE = "H";
        // A check date already on the timesheet is kept; only an empty one becomes today.
        if (PRTH.CHECKDATE == 0) PRTH.CHECKDATE = today();
        ok = ok && Access_PRTimHd().TryUpdate() == Level::Benign && work.Commit() == Level::Benign;
    }
    if (!ok) {
        data::ShowFailure(clip(data::error()) + " Converting PRTimHd");
        PRTH = header;
        return false;
    }
    // the buffer again as the file holds it
    PRTH.TimesheetID = id;
    return Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == Level::Benign;
}

bool UpdatePRHCheckHd::write_header() {
    if (core::RefusePayrollReadOnly()) return false;
    if (!employee_ok(false) || refuse_executive()) return false;
    // Kept outside the block so that the failure is reported after the unit of work has ended.
    std::optional<SaveOutcome> failed;
    {
        data::UnitOfWork work({&Access_PRTimHd()});
        if (!work) return false;
        // The first call inserts and later ones update, so the form can write the header more than
        // once without making a second record.
        const SaveOutcome outcome = header_written_ ? primary().update() : primary().insert();
        if (!outcome.ok())
            failed = outcome;
        else if (work.Commit() != Level::Benign)
            failed = SaveOutcome{SaveResult::Error, clip(data::error())};
    }
    if (failed) {
        // header_written_ still has the value it had before this attempt, so the message names the
        // kind of write that was tried.
        report_save_failure(*failed, primary(), header_written_ ? WriteKind::Change : WriteKind::Insert);
        return false;
    }
    if (!header_written_) {
        header_written_ = true;
        // its lines carry this employee from now on
        control("?PRTH:EMPLOYEEID").disabled = true;
        // The base form must treat what follows as a change, since the record now exists.
        // original_request still says insert, which kill relies on.
        request = ChangeRecord;
    }
    RefreshBatchList = 1;
    return true;
}

// A new handcheck left without OK goes with its lines; commissions marked for them are free again.
// One whose instant check was printed stays: the check is out.
void UpdatePRHCheckHd::remove_abandoned() {
    // Nothing reached the file if the header was never written, so there is nothing to take back.
    if (!header_written_ || PRTH.TimesheetID == 0) return;
    const std::uint32_t id = PRTH.TimesheetID;
    bool ok = false;
    std::vector<std::string> failures;
    {
        data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRHCkDet(), &Access_ARInvC()});
        if (!work) return;
        // Positions first, changes afterwards: the second loop sets TIMHDID to 0, the very key
        // this walk follows, and changing it on the way could make the walk lose its place.
        std::vector<std::int64_t> marks;
        auto& c = Access_ARInvC();
        // The whole record is emptied before the key is set, so values left from an earlier read
        // don't affect where the walk starts.
        ARIC = ARInvCRecord{};
        ARIC.TIMHDID = id;
        c.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
        while (c.Next() == Level::Benign && ARIC.TIMHDID == id)
            if (ARIC.Paid != 1) marks.push_back(c.Position());
        ok = true;
        for (const auto row : marks) {
            // A commission already paid was not collected, so its link stays. For the others the
            // link to the handcheck, the link to its line and the amount to pay are all zeroed, in
            // the same unit as the delete.
            if (!ok || c.Reget(row) != Level::Benign) continue;
            ARIC.TIMHDID = 0;
            ARIC.TimDetID = 0;
            ARIC.AMOUNTTOPAY = 0;
            ok = c.TryUpdate() == Level::Benign;
        }
        // The header is fetched afresh by its number, so that the delete works on the record as
        // filed and not on what was typed in the window.
        PRTH.TimesheetID = id;
        ok = ok && Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == Level::Benign &&
             data::relate(Access_PRTimHd()).Delete() == Level::Benign &&
             core::RemoveOwnedRows(core::kTimesheetOwner, id, failures) && work.Commit() == Level::Benign;
    }
    if (!ok)
        core::ShowFailure(failures.empty() ? clip(data::error()) + " Deleting PRTimHd" : failures.front(),
                          procedure());
    RefreshBatchList = 1;
}

// OK's checks, with the focus on what to mend.
bool UpdatePRHCheckHd::checks_ok() {
    if (!employee_ok(false) || refuse_executive()) return false;
    const auto refuse = [this](const std::string& text, const std::string& caption, const char* focus) {
        message(text, caption, Icon::Information);
        select(focus);
        return false;
    };
    // The lines are loaded again so that the net, the line count and the facts below come from the
    // current rows.
    LoadLines();
    const Decimal computed = totals_.net();
    // An empty net pay is filled in from the computed one: with 0 typed and 742.10 computed it
    // becomes 742.10. An amount already typed is left for CheckHandcheck to judge, and a computed
    // net of zero or less is not filled in.
    if (PRTH.NETPAY.is_zero() && computed > Decimal(0)) {
        PRTH.NETPAY = computed;
        window_.display();
    }
    HandcheckFacts facts;
    // Zero tells the check that this handcheck has no record of its own on file yet.
    facts.self = header_written_ ? PRTH.TimesheetID : 0;
    facts.employee = PRTH.EmployeeID;
    facts.check_no = PRTH.CheckNo.clip();
    facts.check_date = PRTH.CHECKDATE;
    facts.end_date = PRTH.ENDDATE;
    facts.net_pay = PRTH.NETPAY.value();
    for (const auto& t : kTaxes) {
        const auto v = primary().get(t.field);
        facts.taxes.push_back(v ? v->as_decimal() : Decimal());
    }
    facts.distribution_lines = distribution_rows_.rows.size();
    facts.computed_net = computed;
    const HandcheckProblem problem = CheckHandcheck(facts);
    if (!problem) {
        // Both warnings only inform. They come after the checks have passed and can't stop the
        // save.
        warn_social_security_maximum();
        warn_deduction_limits();
        return true;
    }
    // The one fault the user may override. Button 1 is Yes and lets the save go on; No puts the
    // focus on the net pay.
    if (problem.fault == HandcheckFault::Balance) {
        if (message(
                problem.text + "|The posting will refuse this handcheck until it balances.||Save it anyway?",
                problem.caption, Icon::Question, "&Yes|&No") == 1)
            return true;
        select("?PRTH:NETPAY");
        return false;
    }
    // The check number takes the focus for a fault that has no case below.
    const char* focus = "?PRTH:CHECKNO";
    switch (problem.fault) {
        case HandcheckFault::CheckDate:
            focus = "?PRTH:CHECKDATE";
            break;
        case HandcheckFault::EndDate:
            focus = "?PRTH:ENDDATE";
            break;
        case HandcheckFault::Tax:
            // The index is the tax's place in the facts, which were filled in the order of kTaxes.
            focus = kTaxes[problem.tax].control;
            break;
        case HandcheckFault::Distribution:
            focus = "?INSERT:DIST";
            break;
        case HandcheckFault::NetPay:
            focus = "?PRTH:NETPAY";
            break;
        default:
            break;
    }
    return refuse(problem.text, problem.caption, focus);
    return true;
}

// Typed Social Security that takes the year's past the maximum (the employee rate of the wage
// base) is only warned about: the handcheck posts as typed.
void UpdatePRHCheckHd::warn_social_security_maximum() {
    const Decimal typed = PRTH.SOCSEC.value();
    // With nothing typed, or without a valid check date to give the year, there is nothing to
    // compare.
    if (typed <= Decimal(0) || !is_valid_date(PRTH.CHECKDATE)) return;
    const int year = year_of(PRTH.CHECKDATE);
    const Decimal base = posting::social_security_wage_base(static_cast<std::uint16_t>(year));
    // The lookups here borrow the shared record buffers, so each is copied before use and put back
    // before the method goes on. The rest of the form then finds them unchanged.
    const PRTAXYRRecord kept_year = PRTY;
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = static_cast<decltype(PRTY.YEAR)>(year);
    const bool figures = Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == Level::Benign;
    const Decimal rate = figures ? PRTY.SSRATE2.value() : Decimal();
    PRTY = kept_year;
    // Without a wage base or a rate for the year no maximum can be worked out, so no warning is
    // given.
    if (base <= Decimal(0) || rate <= Decimal(0)) return;
    // The rate is a percentage, hence the division by 100. A rate of 6.2 on a base of 100000.00
    // gives 6200.00, rounded to cents.
    const Decimal maximum = (rate * base / Decimal(100)).rounded(2);
    // Paid this year, and posted for it and not paid yet.
    Decimal so_far;
    const PRPriorRecord kept_prior = PRP;
    PRP = PRPriorRecord{};
    PRP.EmployeeID = PRTH.EmployeeID;
    PRP.EarningsYear = static_cast<decltype(PRP.EarningsYear)>(year);
    // An employee without a record for the year simply starts from zero.
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign)
        so_far = PRP.YTDSocialSecurityUser.value();
    PRP = kept_prior;
    const PRTransRecord kept_trans = PRTR;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = PRTH.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == PRTH.EmployeeID)
        if (PRTR.Paid == 0 && PRTR.Voided == 0 &&
            posting::PaycheckTaxYear(PRTR.PeriodEndDate, PRTR.PayMonth.clip()) == year)
            so_far += PRTR.SSWithheld.value();
    PRTR = kept_trans;
    // Reaching the maximum exactly is allowed. With a maximum of 6200.00 and 6000.00 so far, a
    // typed 200.00 passes and 200.01 brings the message.
    if (so_far + typed <= maximum) return;
    message("The Social Security of " + typed.to_string(2) +
                " typed on this handcheck brings the employee's " + std::to_string(year) +
                " Social Security to " + (so_far + typed).to_string(2) + ", past the year's maximum of " +
                maximum.to_string(2) + " (" + rate.to_string(1) + "% of " + base.to_string(2) +
                ").|The handcheck is saved and posts as typed.",
            "Social Security Maximum", Icon::Exclamation);
}

// A typed deduction that takes the year's amount of it past the employee's limit is warned about
// as Social Security is: the handcheck posts as typed.
void UpdatePRHCheckHd::warn_deduction_limits() {
    if (!is_valid_date(PRTH.CHECKDATE)) return;
    const int year = year_of(PRTH.CHECKDATE);
    // Six shared buffers are used below. They are saved here and put back at the end; from here on
    // the loop leaves a deduction with continue and not return, so the restoring is always
    // reached.
    const PRHCkDetRecord kept_line = PRHCD;
    const PRDedRecord kept_ded = PRD;
    const PREmpDRecord kept_emp_ded = PRED;
    const PRPriorDRecord kept_prior = PRPD;
    const PRTransRecord kept_trans = PRTR;
    const PRTDedRecord kept_trans_ded = PRTRD;
    // Lines with the same deduction number are added up before the limit is tested. Two lines of
    // 60.00 and 40.00 count as one amount of 100.00.
    std::map<std::uint16_t, Decimal> typed;
    {
        data::View rows(Access_PRHCkDet());
        rows.Order(PRHCD_KEYTIMESHEETID);
        rows.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (rows.Open() == Level::Benign) {
            while (rows.Next() == Level::Benign) typed[PRHCD.DEDNUMBER] += PRHCD.AMOUNT.value();
            rows.Close();
        }
    }
    // The employee's unpaid paychecks of the year count as the posting counts them.
    std::vector<std::int32_t> unpaid;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = PRTH.EmployeeID;
    tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == PRTH.EmployeeID)
        if (PRTR.Paid == 0 && PRTR.Voided == 0 &&
            posting::PaycheckTaxYear(PRTR.PeriodEndDate, PRTR.PayMonth.clip()) == year)
            unpaid.push_back(PRTR.TransID);
    for (const auto& [number, amount] : typed) {
        if (amount <= Decimal(0)) continue;
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;
        // Only a limit based on the deduction itself is tested, and only if REDUCELIMIT is not 1;
        // other kinds are passed over.
        if (PRD.LIMITBASE.clip() != "Deduction" || PRD.REDUCELIMIT == 1) continue;
        PRED = PREmpDRecord{};
        PRED.EmployeeID = PRTH.EmployeeID;
        PRED.DedNumber = number;
        if (Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED) != Level::Benign) continue;
        const Decimal limit = PRED.LIMIT.value();
        // A limit of zero or less means there is none to exceed.
        if (limit <= Decimal(0)) continue;
        Decimal so_far;
        PRPD = PRPriorDRecord{};
        PRPD.EmployeeID = PRTH.EmployeeID;
        PRPD.DedNumber = Decimal(number);
        PRPD.EARNINGSYEAR = static_cast<decltype(PRPD.EARNINGSYEAR)>(year);
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) == Level::Benign)
            so_far = PRPD.YEARUSER.value();
        // Adds what each unpaid paycheck withheld for this deduction. A paycheck without it adds
        // nothing.
        for (const std::int32_t trans : unpaid) {
            PRTRD = PRTDedRecord{};
            PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
            PRTRD.DEDNUMBER = number;
            if (Access_PRTDed().TryFetch(PRTRD_KEYTRANSDED) == Level::Benign) so_far += PRTRD.AMOUNT.value();
        }
        // The limit itself may be reached. With a limit of 500.00 and 450.00 so far, 50.00 passes,
        // while 60.00 makes 510.00 and is warned about.
        if (so_far + amount <= limit) continue;
        const std::string name = PRD.Description.clip();
        message("The " + name + " of " + amount.to_string(2) +
                    " typed on this handcheck brings the employee's " + std::to_string(year) + " " + name +
                    " to " + (so_far + amount).to_string(2) + ", past the limit of " + limit.to_string(2) +
                    ".|The handcheck is saved and posts as typed.",
                "Deduction Limit", Icon::Exclamation);
    }
    // Put back only now, because the loop above uses these buffers again for each deduction.
    PRHCD = kept_line;
    PRD = kept_ded;
    PRED = kept_emp_ded;
    PRPD = kept_prior;
    PRTR = kept_trans;
    PRTRD = kept_trans_ded;
}

int UpdatePRHCheckHd::take_completed() {
    // A handcheck that is only viewed isn't written, so it skips the read-only refusal and the
    // checks.
    if (request == ViewRecord) return UpdateForm::take_completed();
    if (core::RefusePayrollReadOnly()) return Notify;
    // The checks come before the base form's completion, so a refused handcheck keeps the window
    // open with the focus where checks_ok put it.
    if (!checks_ok()) return Notify;
    return UpdateForm::take_completed();
}

bool UpdatePRHCheckHd::save() {
    // OK writes through the same method as earlier saves of the header, so a header already
    // inserted is updated here and not inserted twice.
    if (!write_header()) return false;
    RefreshBatchList = 1;
    return true;
}

QALPR_WINDOW(UpdatePRHCheckHd, Form);

}  // namespace qal::timesheets
