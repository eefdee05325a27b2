// The refusal of a posting while someone edits a payables batch the posting may write to:
// called with the user's id and the batch number.
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

namespace {

Value ShowPayablesBatchInUseEntry(std::span<const Value> args) {
    const std::string user = args.size() > 0 ? clip(args[0].as_text()) : std::string();
    const std::string batch = args.size() > 1 ? std::to_string(args[1].as_int()) : std::string("0");
    message("The program has detected that user " + user + " is currently|" +
                "entering or editing Accounts Payable Invoices in AP |" + "Invoice Batch #" + batch +
                ".  Since this payroll posting will possibly|" +
                "create new A/P Invoices in this batch, exclusive access |" +
                "to the batch is necessary before this posting can proceed.|" +
                "Please try again when Accounts Payable Invoices are not|" +
                "being entered in AP Invoice Batch #" + batch + ".",
            "Unable to Proceed with Posting", Icon::None);
    return Value(0);
}

}  // namespace

QALPR_PROCEDURE(ShowPayablesBatchInUse, Window, "(STRING,ULONG)", &ShowPayablesBatchInUseEntry);

}  // namespace qal::timesheets
