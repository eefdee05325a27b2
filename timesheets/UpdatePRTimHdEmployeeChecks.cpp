// The timesheet form's choice of the employee: a typed number, external id or start of a last
// name, the picker and the name list, with the refusals and questions each choice meets; the
// new timesheet's header is written once its employee has passed them.
#include <algorithm>
#include <vector>

#include "core/AccessRights.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/AlreadyEntered.h"
#include "timesheets/SelectPayPak.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTimHd.h"

namespace qal::timesheets {
namespace {

using namespace qal::framework;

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
        if (c >= '0' && c <= '9')
            n = std::min<std::uint64_t>(n * 10 + static_cast<unsigned>(c - '0'), 0xFFFFFFFFu);
    return static_cast<std::uint32_t>(n);
}

bool starts_with_upper(const std::string& text, const std::string& start) {
    return upper(text).rfind(upper(start), 0) == 0;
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
        const auto active =
            std::find_if(from.begin(), from.end(), [](const PREmpRecord& e) { return e.Status == 1; });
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
        const auto active =
            std::find_if(from.begin(), from.end(), [](const PREmpRecord& e) { return e.Status == 1; });
        if (active != from.end() && starts_with_upper(active->ExternalID.clip(), text))
            matches.push_back(*active);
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
    message(
        "This employee is not Active.  Timesheets cannot be entered for inactive or terminated employees.",
        "Employee Not Active", Icon::Information);
    clear_employee();
    return true;
}

void UpdatePRTimHd::already_entered_notice() {
    TellTimesheetsAlreadyEntered(PRE.EmployeeID, PRE.FullName.clip(), PRTH.BatchID.str());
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
    const unsigned answer = message("A timesheet for Employee (" + std::to_string(PRTH.EmployeeID) + ") " +
                                        name + "|has already been entered in this batch.|" +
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
    const bool found = FetchEmployee(PRTH.EmployeeID);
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
        if (PRTH.EmployeeID != 0 && !FetchEmployee(PRTH.EmployeeID)) {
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
    const bool found = FetchEmployee(PRTH.EmployeeID);
    window_.display();
    if (accept_all()) return Benign;
    if (found && employee_refused_inactive()) return Notify;
    if (inserting() && found && PRE.EXPIRATIONWARNINGS == 1 && !expiring_documents_accepted()) {
        PRTH.EmployeeID = 0;
        clear_employee();
        return Notify;
    }
    ShowEmployeeNotes();
    (void)FetchEmployee(PRTH.EmployeeID);
    take_employee(PRTH.EmployeeID);
    if (!found) LocalEmployeeName.clear();
    if (found) EnterTimesheetMode();
    if (inserting() && found && PRE.DEFAULTPAYPAK != 0) {
        PayPackage().Result = 0;
        (void)ProcedureTable::instance().call("SelectPayPak");
        const int result = PayPackage().Result;  // 1 salary, 2 other pay, 3 both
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
        if (message(text + "Are you sure you want to enter this timesheet?", "Expired Document",
                    Icon::Question, "&Yes|&No", 2) != 1)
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
        std::uint32_t taken = 0;
        {
            data::UnitOfWork work({&Access_PRTimHd()});
            if (work) {
                PRTH1 = PRTimHdRecord{};
                PRTH1.TimesheetID = PRTH.TimesheetID;
                if (Access_PRTIMHDALIAS().TryFetch(PRTH1_KEYTIMESHEETID) == data::Level::Benign) {
                    taken = PRTH.TimesheetID;
                    PRTH.TimesheetID = next_timesheet_id();
                }
                if (Access_PRTimHd().TryInsert() == data::Level::Benign) {
                    HeaderWritten = work.Commit() == data::Level::Benign;
                    // its lines will carry this employee: the number is fixed from now on, as
                    // on a change
                    control("?PRTH:EMPLOYEEID").disabled = HeaderWritten;
                } else {
                    file_error(" Inserting PRTimHd");
                }
            }
        }
        show_deferred_errors();
        // told once the lock is let go
        if (HeaderWritten && taken != 0) {
            window_.display();
            message("Timesheet " + std::to_string(taken) +
                        " was added by another station; this timesheet is saved as " +
                        std::to_string(PRTH.TimesheetID) + ".",
                    "Timesheet Number", Icon::Information);
        }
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
    const bool found = FetchEmployee(PRTH.EmployeeID);
    window_.display();
    if (inserting() && !accept_all() && found && PRE.Status != 1) {
        warning_beep();
        message(
            "This employee is not Active.  Timesheets cannot be entered for inactive or terminated "
            "employees.",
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
    if (FetchEmployee(PRTH.EmployeeID) && PRE.Status != 1) {
        warning_beep();
        message(
            "This employee is not Active.  Timesheets cannot be entered for inactive or terminated "
            "employees.",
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

}  // namespace qal::timesheets
