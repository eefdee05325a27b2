// The newer earnings detail report over the same definitions and paychecks: the engine of the
// earnings detail report in its newer variant, started from the host's menus only.
#include "core/ProcedureRegistration.h"
#include "platform/framework/globals.h"
#include "reports/earnings/EarningsDetailReport.h"

namespace qal::reports::earnings {

Value PrintPREarningsNewEntry(std::span<const Value>) {
    EarningsDetailReport r(Variant::Newer);
    const int response = r.run();
    framework::global_response() = framework::RequestCompleted;
    return Value(response);
}

QALPR_PROCEDURE(PrintPREarningsNew, Report, "", &PrintPREarningsNewEntry);

}  // namespace qal::reports::earnings
