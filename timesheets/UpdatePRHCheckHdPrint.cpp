// The instant check of a handcheck (UpdatePRHCheckHd.h): the handcheck as saved is printed at
// once through the check-format dispatch, on the stock of the payroll checking account; the
// header counts its printings and the posting log keeps a line for each.
#include <string>
#include <variant>

#include "core/AccessRights.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdatePRHCheckHd.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

std::string payroll_checking_account() {
    auto& sys = Access_Systems();
    sys.Set();
    return sys.Next() == Level::Benign ? SYS.PRChecking.clip() : std::string();
}

// The count of printings and the log line go together.
bool record_printing(std::uint32_t timesheet) {
    data::UnitOfWork work({&Access_PRTimHd(), &Access_PostLog()});
    if (!work) return false;
    PRTH.TimesheetID = timesheet;
    if (Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) != Level::Benign) return false;
    if (PRTH.INSTANTCHECK < 255) ++PRTH.INSTANTCHECK;
    if (Access_PRTimHd().TryUpdate() != Level::Benign) return false;
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = PREmpRecord{};
    auto& log = Access_PostLog();
    PLOG = PostLogRecord{};
    PLOG.UserID = UserID.str();
    PLOG.Date = today();
    PLOG.Time = clock_now();
    PLOG.Type = "I";
    PLOG.Description = "PR Instant Check Printed  Payee: (" + std::to_string(PRTH.EmployeeID) + ")" +
                       PRE.FullName.clip() + "  Check No: " + PRTH.CheckNo.clip() +
                       "  Check Date: " + format_date(PRTH.CHECKDATE, "@d1");
    PLOG.Count = 1;
    PLOG.Amount = PRTH.NETPAY.value();
    return log.TryInsert() == Level::Benign && work.Commit() == Level::Benign;
}

}  // namespace

void UpdatePRHCheckHd::print_instant_check() {
    if (request == ViewRecord || core::RefusePayrollReadOnly()) return;
    // what is printed is what is saved: the checks of OK first, then the header
    if (!checks_ok() || !write_header()) return;
    const std::uint32_t id = PRTH.TimesheetID;
    if (PRTH.INSTANTCHECK != 0 &&
        message("An instant check has already been printed for this handcheck.|Print it again?",
                "Print Instant Check", Icon::Question, "&Yes|&No") != 1)
        return;
    DECIMALVARIABLE = Decimal(3);
    GLOBALREPORTLIMIT = id;
    ACCOUNTFIELD = payroll_checking_account();
    const PRTimHdRecord kept = PRTH;
    const auto printed = ProcedureTable::instance().call("PRINTCHECKSERVER");
    DECIMALVARIABLE = Decimal(0);
    PRTH = kept;
    if (std::holds_alternative<CallError>(printed)) {
        message("Checks cannot be printed: the check printing is not installed.", "Print Instant Check",
                Icon::Exclamation);
        return;
    }
    printed_ = true;
    if (!record_printing(id)) data::ShowFailure(clip(data::error()) + " Saving PRTimHd");
    // the form goes on with the header as the file now holds it
    PRTH.TimesheetID = id;
    (void)Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID);
    (void)employee_ok(true);
    window_.display();
}

}  // namespace qal::timesheets
