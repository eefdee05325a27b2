// The server of the employee listing definitions: a label or card stock when the definition
// prints labels, else the listing its data boxes ask for, each with its PDF name.
#include <array>
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/listings/EmployeeListDefinition.h"

namespace qal::reports::listings {

namespace {

// A route's type is the procedure it runs; a label format no stock prints has none.
std::string employee_list_route() {
    if (PRLIM.PRIORYEAR != 0) {
        const LabelStock* stock = label_stock(PRLIM.LABELFORMAT.view());
        return stock ? std::string(stock->procedure) : std::string();
    }
    return std::string(listing_procedure());
}

const auto kRoutes = [] {
    std::array<core::ReportServerRoute, 10> routes{};
    std::size_t n = 0;
    for (const LabelStock& s : label_stocks()) routes[n++] = {s.procedure, s.procedure, s.pdf_name};
    for (std::string_view p : {"PrintEmployeeListAddressOnly", "PrintEmployeeListNameandNumber",
                               "PrintEmployeeListPhone", "PrintEmployeeList"})
        routes[n++] = {p, p, kListingPdf};
    return routes;
}();

Value PrintEmployeeListServer(std::span<const Value>) {
    if (core::run_report_server(kLabelsPdf, kRoutes, &employee_list_route)) return Value();
    // A labels definition whose format no stock prints is told, not passed over in silence.
    if (PRLIM.PRIORYEAR != 0 && PRLIM.Report == kEmployeeListFamily.report &&
        !label_stock(PRLIM.LABELFORMAT.view())) {
        PDFFILENAME = core::report_pdf_file(kLabelsPdf);
        message("No labels or cards are printed on the label format \"" + PRLIM.LABELFORMAT.clip() +
                    "\".|Choose a label format with Select Label Format and print again.",
                "Label Format Not Printed", Icon::Exclamation);
    }
    return Value();
}

}  // namespace

QALPR_PROCEDURE(PRINTEMPLOYEELISTSERVER, Server, "", &PrintEmployeeListServer);

}  // namespace qal::reports::listings
