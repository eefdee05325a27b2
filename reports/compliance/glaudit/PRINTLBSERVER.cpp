// The dispatch of the general-liability audits: runs the report of the "LB Audit" definition
// whose id ReportFilter names, with the limit lines and the user-defined-tests switch built for
// that run; one PDF name for every report.
#include "core/ProcedureRegistration.h"
#include "reports/compliance/glaudit/LBAuditFamily.h"

namespace qal::reports::compliance::glaudit {

namespace {

Value PrintLBServer(std::span<const Value>) {
    (void)run_audit_server(lb_audit_family());
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PRINTLBSERVER, Server, "", &PrintLBServer);

}  // namespace qal::reports::compliance::glaudit
