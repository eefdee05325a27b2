// PRINTALIGNMENTPRCHECK: a sample check on the company's check stock, so that the user sees
// whether the printing sits on the form.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

void paper_prompt(const char* kind) {
    PaycheckModule().PaperKind = kind;
    (void)ProcedureTable::instance().call("SwapPaperWindow");
}

}  // namespace

void PrintAlignmentPRCheck() {
    // A sample check still numbers and stamps check-print rows: read-only users print none.
    if (core::RefusePayrollReadOnly()) return;
    auto& m = PaycheckModule();
    DECIMALVARIABLE = Decimal(1);
    m.AlignmentRun = 1;
    m.CheckRunCancelled = 1;
    paper_prompt("C");
    if (m.CheckRunCancelled == 1) {
        m.AlignmentRun = 0;
        return;
    }
    PrintCheckServer();
    paper_prompt("P");
    m.AlignmentRun = 0;
}

namespace {
Value print_alignment_entry(std::span<const Value>) {
    PrintAlignmentPRCheck();
    return Value{};
}
}  // namespace

QALPR_PROCEDURE(PRINTALIGNMENTPRCHECK, Process, "", &print_alignment_entry);

}  // namespace qal::paychecks
