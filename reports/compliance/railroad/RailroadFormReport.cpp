#include "reports/compliance/railroad/RailroadFormReport.h"

#include "core/ReportServer.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::railroad {

report::ReportLayout RailroadFormReport::layout() {
    report::ReportLayout l;
    l.title = procedure();
    l.font = {"Arial", 8};
    if (landscape()) {
        l.orientation = report::Orientation::Landscape;
        l.body = {0, 0, 11000, 8500};
    } else {
        l.body = {0, 0, 8500, 11000};
    }
    add_form(l);
    return l;
}

std::int64_t RailroadFormReport::primary_records() {
    return Access_Systems().Records();
}

void RailroadFormReport::pdf_name(const std::string& name) {
    run_values().pdf_file = core::report_pdf_file(name);
    run_values().email = 0;
    run_values().make_pdf = 0;
}

void RailroadFormReport::show(std::string_view control, std::function<Value()> value) {
    (void)report().bind(control, std::move(value));
}

}  // namespace qal::reports::compliance::railroad
