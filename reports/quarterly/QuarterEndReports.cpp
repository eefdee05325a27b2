#include "reports/quarterly/QuarterEndReports.h"

#include <vector>

#include "platform/runtime/text.h"

namespace qal::reports::quarterly {

namespace {

// Add a row per report; the state formats go by their format number.
const std::vector<QuarterEndReportRow> kQuarterEndReports = {
    {"PrintFedEndOfQuarter", "F", "", &PrintFedEndOfQuarterEntry},
    {"PrintLocalEndOfQuarter", "L", "", &PrintLocalEndOfQuarterEntry},
    {"PrintStateEndofQuarter", "S", "1", &PrintStateEndofQuarterEntry},
    {"PrintStateEndofQuarter2", "S", "2", &PrintStateEndofQuarter2Entry},
    {"PrintStateEndofQuarter3", "S", "3", &PrintStateEndofQuarter3Entry},
    {"PrintStateEndofQuarter4", "S", "4", &PrintStateEndofQuarter4Entry},
    {"PrintStateEndofQuarter5", "S", "5", &PrintStateEndofQuarter5Entry},
};

// Every row is a procedure of the table, called by its name.
struct QuarterEndRegistrar {
    QuarterEndRegistrar() {
        for (const QuarterEndReportRow& r : kQuarterEndReports)
            ProcedureTable::instance().add({r.name, ProcedureKind::Report, "", r.run});
    }
};
const QuarterEndRegistrar kQuarterEndRegistered;

}  // namespace

std::span<const QuarterEndReportRow> quarter_end_reports() {
    return kQuarterEndReports;
}

const QuarterEndReportRow* quarter_end_report(std::string_view type, std::string_view format) {
    for (const QuarterEndReportRow& r : kQuarterEndReports)
        if (text_equal(r.type, type) && (text_equal(r.type, "S") ? text_equal(r.format, clip(format)) : true))
            return &r;
    return nullptr;
}

}  // namespace qal::reports::quarterly
