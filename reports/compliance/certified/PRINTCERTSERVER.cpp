// The server of the certified definitions: the monthly progress report for type "M", the
// certified payroll report for every other type, each with its own PDF name.
#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/certified/CertifiedDefinition.h"

namespace qal::reports::compliance::certified {

namespace {

constexpr core::ReportServerRoute kCertifiedRoutes[] = {
    {kTypeMonthlyProgress, "PrintMonthlyProgressReport", "Monthly Progress Report"},
    {core::kEveryOtherType, "PrintCertifiedReport", "Payroll Certification Report"},
};

Value PrintCertServer(std::span<const Value>) {
    if (!core::run_report_server("Payroll Certification Report", kCertifiedRoutes, &report_type)) {
        // A definition that exists but whose report cannot be run is told, not passed over.
        const std::string_view procedure = report_type() == kTypeMonthlyProgress
                                               ? kCertifiedRoutes[0].procedure
                                               : kCertifiedRoutes[1].procedure;
        if (!ProcedureTable::instance().find(procedure))
            message("The Procedure " + std::string(procedure) + " has not been defined.",
                    "Procedure not defined", Icon::Exclamation);
    }
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PRINTCERTSERVER, Server, "", &PrintCertServer);

}  // namespace qal::reports::compliance::certified
