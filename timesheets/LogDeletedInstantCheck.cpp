// The permanent line of a handcheck deleted, unposted, after its instant check was printed: the
// payee, the amount and the user stay in the posting log though the handcheck goes.
#include <string>
#include <variant>

#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PostLog.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

namespace {

using data::Level;

std::string payee_name() {
    std::string name = PRE.FirstName.clip() + " ";
    if (!PRE.Middle.empty()) name += PRE.Middle.clip().substr(0, 1) + ". ";
    return clip(name + PRE.LastName.clip()).substr(0, 32);
}

// The suite's currency text when the host provides it, the dollar form otherwise.
std::string amount_text(const Decimal& amount) {
    const Value args[] = {Value(amount), Value("Amount"), Value("")};
    const auto r = ProcedureTable::instance().call("EDITCURRENCY", args);
    const std::string text =
        std::holds_alternative<Value>(r) ? std::get<Value>(r).as_text() : format(amount, "@n$-15.2");
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first)).substr(0, 32);
}

void report(const char* step) {
    data::ShowFailure(clip(data::error()) + step);
}

Value LogDeletedInstantCheckEntry(std::span<const Value>) {
    const PREmpRecord kept = PRE;
    PRE = PREmpRecord{};
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = PRTH.EmployeeID;
    }
    const std::string payee = payee_name();
    PRE = kept;

    auto& log = Access_PostLog();
    if (log.PrimeRecord() != Level::Benign) report(" Autoincrementing PostLog");
    // The log keeps no check number of its own: it leads, and the line is short enough that the
    // payee, the amount and the user all stay within the description's width.
    PLOG.Description = "Instant check " + PRTH.CheckNo.clip() + " deleted unposted: (" +
                       std::to_string(PRTH.EmployeeID) + ") " + payee + " " +
                       amount_text(PRTH.NETPAY.value()) + " by " + UserID.clip();
    PLOG.UserID = UserID.str();
    PLOG.JournalNo = Decimal{0};
    PLOG.Count = static_cast<std::uint32_t>(Access_NetUser().Records());
    PLOG.Amount = PRTH.NETPAY.value();
    PLOG.Date = today();
    PLOG.Time = clock_now();
    PLOG.Type = "D";
    if (log.TryInsert() != Level::Benign) report(" Inserting PostLog");
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(LogDeletedInstantCheck, Function, "", &LogDeletedInstantCheckEntry);

}  // namespace qal::timesheets
