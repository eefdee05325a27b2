// The dispatch of the workers-compensation audits: runs the report of the "WC Audit" definition
// whose id ReportFilter names, with the limit lines and the user-defined-tests switch built for
// that run; any other caller's buffer or text runs nothing.
#include "core/ProcedureRegistration.h"
#include "reports/compliance/wcaudit/WCAuditFamily.h"

namespace qal::reports::compliance::wcaudit {

namespace {

Value PrintWCServer(std::span<const Value>) {
    (void)glaudit::run_audit_server(wc_audit_family());
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PRINTWCSERVER, Server, "", &PrintWCServer);

}  // namespace qal::reports::compliance::wcaudit
