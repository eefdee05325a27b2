#include "reports/compliance/glaudit/AuditDemo.h"

#include <exception>
#include <variant>

#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::reports::compliance::glaudit {

std::string add_and_print_demo_audit(const DemoAuditPrint& p, int& pages) {
    using framework::WindowDriver;
    framework::ScriptedSession s;
    std::string failure;
    s.next_window(p.list, [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, p.title);
        if (row == 0) {
            failure = "the definition " + p.title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    s.next_window(p.form, [&](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", p.title);
        f.choose("?PRLIM:WCREPORTTYPE", p.type);
        if (p.detail_check) f.check(p.detail_check, true);
        f.check("?PRLIM:SELECTEDDATES", true);
        f.type("?PRLIM:DATEFROM", p.date_from);
        f.type("?PRLIM:DATETO", p.date_to);
        f.press("?OK");
        if (f.is_open()) failure = "the definition " + p.title + " was refused";
    });
    s.on_preview("", [&pages](const report::PreviewRequest& r) {
        pages = r.pages ? static_cast<int>(r.pages->size()) : 0;
        return report::PreviewAnswer{.make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", p.pdf);
    s.always_message("View PDF?", "No");
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(p.list)))
            return std::string("the window ") + p.list + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!failure.empty()) return failure;
    return s.problems().empty() ? std::string() : s.problems().front();
}

}  // namespace qal::reports::compliance::glaudit
