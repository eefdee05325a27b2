#include "employees/UpdatePREmpExports.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

const EmployeeListExport* ExportOfButton(const framework::WindowManager& w, int control) {
    if (!control) return nullptr;
    for (const auto& e : kEmployeeListExports)
        if (w.window().number(e.button) == control) return &e;
    return nullptr;
}

std::string ExportTitle(const EmployeeListExport& e) {
    return e.title + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.str();
}

bool SendEmployeeList(framework::WindowManager& w, const EmployeeListExport& e) {
    auto& list = w.control(e.list);
    if (auto* rows = dynamic_cast<framework::BrowseList*>(list.feed); rows && !rows->all_loaded())
        rows->load_all();  // every row goes, not only the page in view
    auto& p = framework::send_to_parameters();
    p = {};
    p.title = ExportTitle(e);
    const int columns = std::min(e.columns, static_cast<int>(list.columns.size()));
    for (int c = 0; c < columns; ++c) {
        const auto& column = list.columns[static_cast<std::size_t>(c)];
        p.headings.push_back(column.heading.empty() ? column.group : column.heading);
    }
    if (list.feed)
        for (int r = 1; r <= list.feed->row_count(); ++r) {
            std::vector<std::string> cells;
            for (int c = 1; c <= columns; ++c) cells.push_back(clip(left_justify(list.feed->cell(r, c))));
            p.rows.push_back(std::move(cells));
        }
    p.default_file = join_path(join_path(clip(APPDATAFOLDER), "Dornvale"), e.file);
    const auto answer = ProcedureTable::instance().call("SENDTO_WINDOW");
    const auto* written = std::get_if<Value>(&answer);
    return written && written->as_int() == 1;
}

}  // namespace qal::employees
