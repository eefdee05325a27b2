// The timesheet form's checks and save: choosing the employee (typed number, external id or
// name, the picker, the name list) with its refusals and questions; OK's refusals and questions,
// then everything OK writes in one transaction; Cancel; and what an abandoned new timesheet
// leaves behind (nothing).
#include <algorithm>
#include <cctype>
#include <vector>

#include "core/AccessRights.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

constexpr const char* kLogArea = "PR Timesheets";
// External ids in the order their key keeps them.
constexpr std::string_view kExternalIdOrder = "+PRE:ExternalID";

// Ten characters of digits and blanks (an empty field too) read as an employee number.
bool reads_as_number(const std::string& typed) {
    return std::all_of(typed.begin(), typed.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

std::uint32_t number_of(const std::string& typed) {
    const std::string digits = clip(typed);
    std::uint64_t n = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9') n = std::min<std::uint64_t>(n * 10 + static_cast<unsigned>(c - '0'), 0xFFFFFFFFu);
    return static_cast<std::uint32_t>(n);
}

bool starts_with_upper(const std::string& text, const std::string& start) {
    return upper(text).rfind(upper(start), 0) == 0;
}

bool fetch_employee(std::uint32_t id) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
}

void warning_beep() {
    if (GLO.AUDIBLEBEEPS) beep();
}

// Employees in an order, from the first whose value is at least the text (the key's positioning).
template <class Order>
std::vector<PREmpRecord> employees_from(Order order, const std::string& at,
                                        FixedString<20> PREmpRecord::*field, bool nocase) {
    std::vector<PREmpRecord> out;
    data::View view(Access_PREmp());
    (void)view.Order(order);
    if (view.Open() != data::Level::Benign) return out;
    const std::string start = nocase ? upper(at) : at;
    while (view.Next() == data::Level::Benign) {
        const std::string value = nocase ? upper((PRE.*field).clip()) : (PRE.*field).clip();
        if (value < start) continue;
        out.push_back(PRE);
    }
    view.Close();
    return out;
}


}  // namespace

// ----- the accepted handler's two halves -----

int UpdatePRTimHd::accepted_first_half(const std::string& name) {
    if (name == "?ENTEREDEMPLOYEE") return accept_all() ? Benign : typed_employee();
    if (name == "?PRTH:EMPLOYEEID") return employee_number_first();
    if (name == "?LOCALEMPLOYEENAME") return name_list_first();
    if (name == "?OK") return ok_first_half();
    if (name == "?CANCEL") {
        TimesheetModule().AddAnotherLine = 0;
        DECIMALVARIABLE = Decimal(0);
    }
    return Benign;
}

int UpdatePRTimHd::accepted_second_half(const std::string& name) {
    if (name == "?PRTH:EMPLOYEEID") return employee_number_second();
    if (name == "?CALLLOOKUP") return lookup_button();
    if (name == "?LOCALEMPLOYEENAME") name_list_second();
    return Benign;
}

// ----- the employee -----

void UpdatePRTimHd::take_employee(std::uint32_t id) {
    PRTH.EmployeeID = id;
    EnteredEmployee = std::to_string(id);
    LocalEmployeeName = PRE.FullName.clip();
    NameListID = id;
}

int UpdatePRTimHd::typed_employee() {
    FixedString<10> typed;
    typed = EnteredEmployee;
    const std::string text = typed.clip();
    if (reads_as_number(typed.str())) {
        const auto from = employees_from(kExternalIdOrder, text, &PREmpRecord::ExternalID, false);
        const auto active = std::find_if(from.begin(), from.end(), [](const PREmpRecord& e) { return e.Status == 1; });
        if (active != from.end() && active->ExternalID.clip() == text) {
            PRE = *active;
            take_employee(PRE.EmployeeID);
            post(event::Accepted, "?LOCALEMPLOYEENAME");
        } else {
            PRTH.EmployeeID = number_of(text);
            post(event::Accepted, "?PRTH:EMPLOYEEID");
        }
        window_.display();
        EnterTimesheetMode();
        return Benign;
    }
    std::vector<PREmpRecord> matches;
    for (const auto& e : employees_from(PRE_KEYEMPLOYEENAME, text, &PREmpRecord::LastName, true)) {
        if (e.Status != 1) continue;
        if (!starts_with_upper(e.LastName.clip(), text)) break;
        matches.push_back(e);
    }
    if (matches.empty()) {
        const auto from = employees_from(kExternalIdOrder, text, &PREmpRecord::ExternalID, false);
        const auto active = std::find_if(from.begin(), from.end(), [](const PREmpRecord& e) { return e.Status == 1; });
        if (active != from.end() && starts_with_upper(active->ExternalID.clip(), text)) matches.push_back(*active);
    }
    if (matches.empty()) {
        PRTH.EmployeeID = kNoSuchEmployee;
        post(event::Accepted, "?PRTH:EMPLOYEEID");
    } else {
        PRE = matches.front();
        take_employee(PRE.EmployeeID);
        if (matches.size() == 1) {
            post(event::Accepted, "?LOCALEMPLOYEENAME");
        } else {
            NameListPending = 1;
            select("?LOCALEMPLOYEENAME");
        }
    }
    window_.display();
    return Benign;
}

// The name list gains the focus: whatever was typed and not yet resolved is resolved now.
void UpdatePRTimHd::resolve_typed_employee() {
    FixedString<10> typed;
    typed = EnteredEmployee;
    const std::string text = typed.clip();
    const bool differs = number_of(text) != PRTH.EmployeeID || (PRTH.EmployeeID == 0 && !text.empty());
    if (differs) {
        if (reads_as_number(typed.str())) {
            PRTH.EmployeeID = number_of(text);
            post(event::Accepted, "?PRTH:EMPLOYEEID");
        } else {
            std::vector<PREmpRecord> matches;
            for (const auto& e : employees_from(PRE_KEYEMPLOYEENAME, text, &PREmpRecord::LastName, true)) {
                if (!starts_with_upper(e.LastName.clip(), text)) break;
                matches.push_back(e);
            }
            if (matches.empty()) {
                PRTH.EmployeeID = kNoSuchEmployee;
                post(event::Accepted, "?PRTH:EMPLOYEEID");
            } else {
                PRE = matches.front();
                take_employee(PRE.EmployeeID);
                if (matches.size() > 1) NameListPending = 1;
            }
        }
        window_.display();
    }
    if (NameListPending) {
        NameListPending = 0;
        control("?LOCALEMPLOYEENAME").properties["DropDown"] = Value(1);  // the Down key opens the list
    }
}

void UpdatePRTimHd::clear_employee() {
    EnteredEmployee.clear();
    select("?ENTEREDEMPLOYEE");
    EnterEmployeeMode();
    window_.display();
}

bool UpdatePRTimHd::employee_refused_inactive() {
    if (!inserting() || accept_all() || PRE.Status == 1) return false;
    warning_beep();
    message("This employee is not Active.  Timesheets cannot be entered for inactive or terminated employees.",
            "Employee Not Active", Icon::Information);
    clear_employee();
    return true;
}

void UpdatePRTimHd::already_entered_notice() {
    const PRBatchRecord current = PRB;
    std::vector<std::string> entries;
    {
        data::View view(Access_PRTIMHDALIAS());
        view.Order(PRTH1_KEYEMPLOYEEID);
        view.Range({Value(static_cast<long long>(PRE.EmployeeID))});
        if (view.Open() == data::Level::Benign) {
            std::vector<std::string> batches;
            while (view.Next() == data::Level::Benign)
                if (BatchNumber(PRTH1.BatchID.str()) != BatchNumber(PRTH.BatchID.str()))
                    batches.push_back(PRTH1.BatchID.clip());
            view.Close();
            for (const auto& b : batches) {
                PRB = PRBatchRecord{};
                PRB.BatchID = static_cast<std::uint16_t>(BatchNumber(b));
                (void)Access_PRBatch().TryFetch(PRB_KEYBATCHID);
                FixedString<30> entry;
                entry = "(" + b + ") " + PRB.Description.str();
                entries.push_back(entry.str());
            }
        }
    }
    PRB = current;
    if (entries.empty()) return;
    const std::string who = "(" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
    if (entries.size() == 1) {
        message("A timesheet for Employee " + who + "|has already been entered in batch " + entries.front() + ".",
                "Timesheet Already Entered", Icon::Information);
        return;
    }
    std::string joined;
    for (const auto& e : entries) joined += "|" + e;
    ReportFilter = joined;
    message("Timesheets for Employee " + who + "|have already been entered in the following batches:" + joined,
            "Timesheets Already Entered", Icon::Information);
}

// True to go on; false when the person chose to edit the other timesheet or refused.
bool UpdatePRTimHd::same_batch_question(const std::string& name) {
    bool other = false;
    {
        data::View view(Access_PRTIMHDALIAS());
        view.Order(PRTH1_KEYBATCHEMPLOYEE);
        view.Range({Value(PRTH.BatchID.str()), Value(static_cast<long long>(PRTH.EmployeeID))});
        if (view.Open() == data::Level::Benign) {
            while (view.Next() == data::Level::Benign)
                if (PRTH1.TimesheetID != PRTH.TimesheetID) other = true;
            view.Close();
        }
    }
    if (!other) return true;
    const unsigned answer = message("A timesheet for Employee (" + std::to_string(PRTH.EmployeeID) + ") " + name +
                                        "|has already been entered in this batch.|" +
                                        "Would you like to edit this employee's timesheet?",
                                    "Confirm Edit", Icon::Question, "&Yes|&No", 2);
    if (answer == 1) {
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRTH.EmployeeID));
        close(RequestCancelled);
    }
    return false;
}

int UpdatePRTimHd::employee_number_first() {
    if (PRTH.EmployeeID == 0) {
        if (!accept_all() && inserting()) EnterEmployeeMode();  // no timesheet without an employee
        select("?ENTEREDEMPLOYEE");
        return Notify;
    }
    const bool found = fetch_employee(PRTH.EmployeeID);
    if (!inserting() || accept_all()) return Benign;
    if (found && PRE.Status != 1) {
        (void)employee_refused_inactive();
        return Notify;
    }
    if (found && PRE.Executive == 1 && !EXECPR) {
        warning_beep();
        message("User " + UserID.clip() + " is not authorized to insert timesheets for this executive.",
                "Access Denied", Icon::Information);
        clear_employee();
        return Notify;
    }
    if (found && PRB.WARNALREADYENTERED == 1) already_entered_notice();
    if (found && !same_batch_question(PRE.FullName.clip())) {
        if (is_open() && DECIMALVARIABLE.is_zero()) clear_employee();
        return Notify;
    }
    return Benign;
}

int UpdatePRTimHd::employee_number_second() {
    if (!accept_all()) {
        ApplyPieceworkLayout();
        if (PRTH.EmployeeID != 0 && !fetch_employee(PRTH.EmployeeID)) {
            PRE.EmployeeID = PRTH.EmployeeID;
            if (run(1, SelectRecord) != RequestCompleted) {
                // no such employee and none picked: back to choosing one
                PRTH.EmployeeID = 0;
                clear_employee();
                return Notify;
            }
            PRTH.EmployeeID = PRE.EmployeeID;
            ApplyPieceworkLayout();
        }
    }
    const bool found = fetch_employee(PRTH.EmployeeID);
    window_.display();
    if (accept_all()) return Benign;
    if (found && employee_refused_inactive()) return Notify;
    if (inserting() && found && PRE.EXPIRATIONWARNINGS == 1 && !expiring_documents_accepted()) {
        PRTH.EmployeeID = 0;
        clear_employee();
        return Notify;
    }
    ShowEmployeeNotes();
    (void)fetch_employee(PRTH.EmployeeID);
    take_employee(PRTH.EmployeeID);
    if (!found) LocalEmployeeName.clear();
    if (found) EnterTimesheetMode();
    if (inserting() && found && PRE.DEFAULTPAYPAK != 0) {
        global_response() = NoResponse;
        (void)ProcedureTable::instance().call("SelectPayPak");
        const int result = global_response();
        if (result == 1 || result == 3) show_tab(SalaryTab);
        if (result == 2) show_tab(OtherPayTab);
    }
    if (found) write_header_now();
    window_.display();
    return Benign;
}

bool UpdatePRTimHd::expiring_documents_accepted() {
    std::vector<EXPIRERecord> documents;
    {
        data::View view(Access_EXPIRE());
        view.Order(EXP_KEYEMPLOYEEID);
        view.Range({Value(static_cast<long long>(PRE.EmployeeID))});
        if (view.Open() != data::Level::Benign) return true;
        while (view.Next() == data::Level::Benign)
            if (EXP.EXPIREDATE != 0) documents.push_back(EXP);
        view.Close();
    }
    const std::string name = PRE.FullName.clip();
    for (const auto& d : documents) {
        const long days = static_cast<long>(d.EXPIREDATE) - static_cast<long>(today());
        const std::string has = name + " has a " + d.Document.clip();
        std::string text;
        if (days < 0)
            text = has + " which has expired.  ";
        else if (days == 0)
            text = has + " which expires today.  ";
        else if (days == 1)
            text = has + " which expires tomorrow.  ";
        else if (days <= 20)
            text = has + " which expires in " + std::to_string(days) + " days.  ";
        else
            continue;
        if (message(text + "Are you sure you want to enter this timesheet?", "Expired Document", Icon::Question,
                    "&Yes|&No", 2) != 1)
            return false;
    }
    return true;
}

// The new timesheet's header is written once its employee is known, so that the lines the line
// windows write belong to a header that exists (and its number is taken).
void UpdatePRTimHd::write_header_now() {
    if (viewing() || PRREADONLY) return;
    if (!HeaderWritten && inserting()) {
        // the number is checked and taken in one transaction: another station may have taken
        // it since the form opened, and the file does not refuse a second header of a number
        {
            data::UnitOfWork work({&Access_PRTimHd()});
            if (work) {
                PRTH1 = PRTimHdRecord{};
                PRTH1.TimesheetID = PRTH.TimesheetID;
                if (Access_PRTIMHDALIAS().TryFetch(PRTH1_KEYTIMESHEETID) == data::Level::Benign)
                    PRTH.TimesheetID = next_timesheet_id();
                if (Access_PRTimHd().TryInsert() == data::Level::Benign) {
                    HeaderWritten = work.Commit() == data::Level::Benign;
                } else {
                    file_error(" Inserting PRTimHd");
                }
            }
        }
        show_deferred_errors();
        return;
    }
    const PRTimHdRecord mine = PRTH;
    PRTH = PRTimHdRecord{};
    PRTH.TimesheetID = mine.TimesheetID;
    const bool there = Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign;
    PRTH = mine;
    if (there && Access_PRTimHd().TryUpdate() != data::Level::Benign) {
        file_error(" Saving PRTimHd");
        show_deferred_errors();
    }
}

int UpdatePRTimHd::lookup_button() {
    window_.update();
    PRE = PREmpRecord{};
    PRE.EmployeeID = PRTH.EmployeeID;
    if (run(1, SelectRecord) == RequestCompleted) PRTH.EmployeeID = PRE.EmployeeID;
    const bool found = fetch_employee(PRTH.EmployeeID);
    window_.display();
    if (inserting() && !accept_all() && found && PRE.Status != 1) {
        warning_beep();
        message("This employee is not Active.  Timesheets cannot be entered for inactive or terminated employees.",
                "Employee Not Active", Icon::Information);
        select("?ENTEREDEMPLOYEE");
        return Notify;
    }
    EnteredEmployee = std::to_string(PRTH.EmployeeID);
    post(event::Accepted, "?PRTH:EMPLOYEEID");
    if (found) EnterTimesheetMode();  // nothing picked and nothing typed: still choosing
    return Benign;
}

int UpdatePRTimHd::name_list_first() {
    if (accept_all()) return Benign;
    std::string name;
    bool listed = false;
    for (std::size_t i = 1; i <= EmployeeNameList.records(); ++i) {
        if (!EmployeeNameList.get(i)) break;
        if (EmployeeNameList.buffer().EmployeeID == NameListID) {
            name = EmployeeNameList.buffer().FullName.clip();
            listed = true;
            break;
        }
    }
    if (!listed && NameListID == PRTH.EmployeeID && NameListID != 0) name = LocalEmployeeName;
    if (clip(name).empty()) return Notify;
    EnteredEmployee = std::to_string(NameListID);
    PRTH.EmployeeID = NameListID;
    LocalEmployeeName = name;
    if (!inserting()) return Benign;
    if (!same_batch_question(LocalEmployeeName)) {
        if (is_open() && DECIMALVARIABLE.is_zero()) {
            select("?LOCALEMPLOYEENAME");
            clear_employee();
        }
        return Notify;
    }
    if (fetch_employee(PRTH.EmployeeID) && PRE.Status != 1) {
        warning_beep();
        message("This employee is not Active.  Timesheets cannot be entered for inactive or terminated employees.",
                "Employee Not Active", Icon::Information);
        select("?ENTEREDEMPLOYEE");
        return Notify;
    }
    return Benign;
}

void UpdatePRTimHd::name_list_second() {
    if (!accept_all()) post(event::Accepted, "?PRTH:EMPLOYEEID");
    EnterTimesheetMode();
}

// ----- OK -----

int UpdatePRTimHd::ok_first_half() {
    if (viewing()) return Benign;
    if (core::RefusePayrollReadOnly()) return Notify;
    auto& m = TimesheetModule();
    const bool no_money = m.GTGROSSPAY == 0.0 && m.GTDEDUCTIONS.is_zero() && m.GTNONTAX.is_zero();
    if (no_money && PRTempQ().Records() == 0) {
        bool lines = false;
        data::View view(Access_PRTimDet());
        view.Order(PRTD_KEYTIMESHEETID);
        view.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (view.Open() == data::Level::Benign) {
            while (!lines && view.Next() == data::Level::Benign) lines = !GridHoldsLine(PRTD.DetailID);
            view.Close();
        }
        if (!lines) {
            message("This timesheet cannot be saved with no timesheet detail|line items.", "Empty Timesheet Warning",
                    Icon::Exclamation);
            return Notify;
        }
    }
    // standard deductions, roughly, as the paycheck run would take them
    double estimate = 0;
    {
        const double hours = (m.GTREGHOURS + m.GTOVTHOURS + m.GTPREMIUMHOURS).to_double();
        std::vector<std::pair<std::uint16_t, double>> deductions;
        data::View view(Access_PREmpD());
        view.Order(PRED_KEYEMPLOYEEID);
        view.Range({Value(static_cast<long long>(PRTH.EmployeeID))});
        if (view.Open() == data::Level::Benign) {
            while (view.Next() == data::Level::Benign) deductions.emplace_back(PRED.DedNumber, PRED.RATE);
            view.Close();
        }
        for (const auto& [number, rate] : deductions) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = number;
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) continue;
            const std::string type = PRD.TYPE.clip();
            if (type == "Flat Amount") estimate += rate;
            else if (type == "Amount per Hour") estimate += rate * hours;
            else if (type == "Percent of Gross" || type == "Percent of Net") estimate += rate * m.GTGROSSPAY / 100;
        }
    }
    const double net = m.GTGROSSPAY + m.GTNONTAX.to_double() - m.GTDEDUCTIONS.to_double();
    const std::string question =
        "posting this timesheet may result in a negative total amount.  This would cause "
        "tax and fringe benefit calculation problems.  Are you sure you want to save this timesheet?";
    std::string ask;
    if (net < 0) {
        ask = "Posting this timesheet may result in a negative total amount.  This would cause tax and fringe "
              "benefit calculation problems.  Are you sure you want to save this timesheet?";
    } else if (net - estimate < 0) {
        const auto shown = ProcedureTable::instance().call(
            "EDITCURRENCY", std::vector<Value>{Value(Decimal::from_double(estimate, 2)), Value("Amount"), Value("")});
        const std::string amount = std::holds_alternative<Value>(shown)
                                       ? clip(std::get<Value>(shown).as_text())
                                       : clip(format(Decimal::from_double(estimate, 2), "@n$-15.2"));
        ask = "Once Standard Deductions totalling approximately " + amount +
              " are subtracted from the displayed Gross Pay total, " + question;
    }
    if (!ask.empty() &&
        message(ask, "Negative Timesheet Warning", Icon::Exclamation, "&Yes|&No", 2) != 1)
        return Notify;
    m.AddAnotherLine = 0;
    if (inserting()) RefreshBatchList = 1;
    DECIMALVARIABLE = inserting() || DECIMALVARIABLE == Decimal::from_text("0.6") ? Decimal::from_text("0.5")
                                                                                  : Decimal(0);
    PRTH.ATTACHMENTS = control("?TAB:8").font.weight == 700 ? 1 : 0;
    return Benign;
}

// OK's final pass is over and nothing was refused: everything is written in one transaction,
// and whatever went wrong is told once the transaction has ended.
int UpdatePRTimHd::take_completed() {
    if (viewing()) return UpdateForm::take_completed();
    const int rc = write_everything();
    show_deferred_errors();
    if (rc != Benign) return rc;
    SavedThroughOK = 1;
    close(RequestCompleted);
    after_save();
    return Benign;
}

int UpdatePRTimHd::write_everything() {
    const PRTimHdRecord header = PRTH;
    data::UnitOfWork work({&Access_PRTimHd(), &Access_PRTimDet(), &Access_PRTimHdJ(), &Access_PRTmpQ()});
    if (!work) return Notify;
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_completed(); })) return rc;
    PRTH = header;
    if (!RebuildJobTimesheetHeaders()) return Notify;
    PRTH = header;
    if (!write_timesheet()) return Notify;
    return work.Commit() == data::Level::Benign ? Benign : Notify;
}

void UpdatePRTimHd::file_error(const char* step) {
    deferred_errors_.push_back(clip(data::error()) + step);
}

void UpdatePRTimHd::show_deferred_errors() {
    const auto errors = std::move(deferred_errors_);
    deferred_errors_.clear();
    for (const auto& e : errors) message(e);
    if (failed_write_) {
        const auto outcome = *failed_write_;
        failed_write_.reset();
        report_save_failure(outcome, primary(), failed_insert_ ? WriteKind::Insert : WriteKind::Change);
    }
}

// The hours of the timesheet into its header, lines of no type removed, the header written.
bool UpdatePRTimHd::write_timesheet() {
    Decimal hours(0);
    std::vector<std::int64_t> untyped;
    auto& det = Access_PRTimDet();
    {
        data::View view(det);
        view.Order(PRTD_KEYTIMESHEETID);
        view.Range({Value(static_cast<long long>(PRTH.TimesheetID))});
        if (view.Open() == data::Level::Benign) {
            while (view.Next() == data::Level::Benign) {
                hours += PRTD.REGHOURS.value() + PRTD.OVTHOURS.value() + PRTD.PREMIUMHOURS.value();
                if (PRTD.RecordType == 0) untyped.push_back(det.Position());
            }
            view.Close();
        }
    }
    for (const auto row : untyped)
        if (det.Reget(row) == data::Level::Benign && det.TryDelete() != data::Level::Benign)
            file_error(" Deleting PRTimDet");
    PRTH.TOTALHOURS = hours;
    for (auto& p : parts_) {
        const PartSave answer = p->save();
        if (answer == PartSave::Saved) return true;
        if (answer == PartSave::Refused) return false;
    }
    return save();
}

// The header's write; a failure is told after the transaction (show_deferred_errors).
bool UpdatePRTimHd::save() {
    // the header is read again by its number first: whatever ran meanwhile (the job headers'
    // upkeep among them) may have read another header through the same file
    bool insert = inserting() && !HeaderWritten;
    if (!insert) {
        const PRTimHdRecord mine = PRTH;
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = mine.TimesheetID;
        const bool there = Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign;
        PRTH = mine;
        insert = !there && inserting();
    }
    const auto outcome = insert ? primary().insert() : primary().update();
    if (outcome.ok()) return true;
    failed_write_ = outcome;
    failed_insert_ = insert;
    return false;
}

void UpdatePRTimHd::after_save() {
    window_.update();
    // fresh backup copies of the timesheet files (a failed copy leaves none behind)
    (void)Access_PRTimHd().CopyTo("PRTimHdBak");
    (void)Access_PRTimDet().CopyTo("PRTimDetBak");
    (void)Access_PRHCkDet().CopyTo("PRHcDetBak");
    if (GLO.LOGUSERACTIVITY == 2 && (inserting() || changed() || LinesChanged)) {
        (void)fetch_employee(PRTH.EmployeeID);
        FixedString<100> action;
        action = std::string(inserting() ? "Added" : "Changed") + " Timesheet for Employee (" +
                 std::to_string(PRTH.EmployeeID) + ") " + PRE.FullName.clip() + " in batch " + PRTH.BatchID.clip() +
                 ", Period Ending " + clip(format_date(PRTH.ENDDATE, "@d1"));
        core::WriteUserLog(kLogArea, action.str());
    }
}

// ----- closing -----

int UpdatePRTimHd::take_close_event() {
    if (const int rc = UpdateForm::take_close_event()) return rc;
    if (SavedThroughOK) return Benign;
    if (const int rc = each_part([](TimesheetFormPart& p) { return p.take_close_event(); })) return rc;
    if (!viewing() && !PRREADONLY) (void)RebuildJobTimesheetHeaders();
    if (inserting()) remove_abandoned();
    return Benign;
}

// A new timesheet given up: its notes, attachments, lines and header go, in one transaction.
void UpdatePRTimHd::remove_abandoned() {
    const std::uint32_t id = PRTH.TimesheetID;
    if (id == 0) return;
    auto& notes = Access_Notes();
    auto& images = Access_Images();
    auto& det = Access_PRTimDet();
    std::vector<std::int64_t> note_rows, image_rows, line_rows;
    const auto collect = [](data::FileManager& f, const data::Key& key, std::vector<Value> range,
                            std::vector<std::int64_t>& rows) {
        data::View view(f);
        view.Order(key);
        view.Range(std::move(range));
        if (view.Open() != data::Level::Benign) return;
        while (view.Next() == data::Level::Benign) rows.push_back(f.Position());
        view.Close();
    };
    collect(notes, NOTE_KEYENTITYID, {Value("PRTimHd"), Value(std::to_string(id))}, note_rows);
    collect(images, IMG_KEYTYPENUMERICID, {Value("PRTimHd"), Value(static_cast<long long>(id))}, image_rows);
    collect(det, PRTD_KEYTIMESHEETID, {Value(static_cast<long long>(id))}, line_rows);
    const PRTimHdRecord header = PRTH;
    data::UnitOfWork work({&notes, &images, &det, &Access_PRTimHd(), &Access_PRTimHdJ()});
    for (const auto row : note_rows)
        if (notes.Reget(row) == data::Level::Benign && notes.TryDelete() != data::Level::Benign)
            file_error(" Deleting Notes");
    for (const auto row : image_rows) {
        if (images.Reget(row) != data::Level::Benign) continue;
        if (ProcedureTable::instance().find("REMOVEIMAGEFILE")) (void)ProcedureTable::instance().call("REMOVEIMAGEFILE");
        if (images.Reget(row) == data::Level::Benign && images.TryDelete() != data::Level::Benign)
            file_error(" Deleting Images");
    }
    for (const auto row : line_rows)
        if (det.Reget(row) == data::Level::Benign && det.TryDelete() != data::Level::Benign)
            file_error(" Deleting PRTimDet");
    if (HeaderWritten) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = id;
        if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == data::Level::Benign &&
            Access_PRTimHd().TryDelete() != data::Level::Benign)
            file_error(" Deleting PRTimHd");
        HeaderWritten = false;
    }
    PRTH = header;
    if (!line_rows.empty()) (void)RebuildJobTimesheetHeaders();
    PRTH = header;
    if (work) (void)work.Commit();
    show_deferred_errors();
}

}  // namespace qal::timesheets
