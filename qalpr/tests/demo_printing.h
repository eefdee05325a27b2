#pragma once
// A saved definition printed from its list, as a user prints it, under the layout check: the
// demo tests that print the company's reports again share it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <variant>

#include "core/ReportRun.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/page_renderer.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "testing/module/demo_company.h"

namespace qal::testing {

// The windows a printing run shows while it works, ticked until they close.
inline constexpr const char* kRunWindows[] = {
    "PrintW2Server",
    "PrintW2",
    "PrintW3",
    "PrintW24Up",
    "PrintW2DoubleWide",
    "PrintW2SelfMailer",
    "PrintEEO",
    "PrintEEO1",
    "PrintOSHAForm300",
    "PrintOSHAForm300Letter",
    "PrintOSHAForm300a",
    "PrintOSHAForm301",
    "PrintOSHAForm",
    "PrintCertifiedReport",
    "PrintMonthlyProgressReport",
    "PrintCompliance347",
    "PrintEmployeeList",
    "PRAvery5160",
    "PrintIDCards",
    "PrintTimecard",
};

class DemoPrintingTest : public DemoCompanyTest {
  protected:
    using ScriptedSession = framework::ScriptedSession;
    using WindowDriver = framework::WindowDriver;

    // One variant: a saved definition of the list changed through its form (when `form` names it)
    // and printed from the list; `more` adds the windows the run opens after.
    struct Variant {
        std::string name;
        const char* list;   // the list opened (or, with no title, the window that prints)
        std::string title;  // the definition printed from the list
        const char* form;   // nullptr: printed as saved
        std::function<void(WindowDriver&)> change;
        std::function<void(ScriptedSession&)> more;
    };
    // Runs the variant under the layout check; answers what went wrong and appends each finding.
    std::string print(const Variant& v, std::string& findings) {
        ScriptedSession s;
        std::string failure;
        if (v.form)
            s.next_window(v.form, [&](WindowDriver& d) {
                v.change(d);
                d.press("?OK");
                if (d.is_open()) {
                    failure = "the form refused the change";
                    d.press("?CANCEL");
                }
            });
        if (!v.title.empty())
            s.next_window(v.list, [&](WindowDriver& b) {
                const int row = b.find_row("?BROWSE:1", 1, v.title);
                if (row == 0) {
                    failure = "no definition " + v.title;
                } else {
                    b.select_row("?BROWSE:1", row);
                    if (v.form) b.press("?CHANGE");
                    if (failure.empty()) b.press("?PRINT");
                }
                b.close();
            });
        if (v.more) v.more(s);
        for (const char* w : kRunWindows)
            s.on_window(w, [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        int previews = 0;
        s.on_preview("", [&](const report::PreviewRequest& r) {
            ++previews;
            if (const char* keep = std::getenv("QALPR_KEEP_FORMS"))
                (void)report::render_pdf(*r.pages, std::string(keep) + "/" + v.name + "-" + r.title + ".pdf");
            return report::PreviewAnswer{};
        });
        for (const char* shown : {"W-2 forms for distribution", "Electronic Reporting found", "Unassigned",
                                  "NOTE...", "Remember to Verify", "verify the printed numbers"})
            s.always_message(shown, 1u);
        s.always_message("Do you want to create additional W-2s", "Yes");
        for (const char* saved : {"CSV text file was saved as", "Electronic file was saved as",
                                  "Electronic file creation is now complete"})
            s.always_message(saved, "OK");
        s.always_message("already exists.||Replace it?", "Yes");
        s.always_message("Do you wish to continue creating", "Yes");
        s.always_message("Print the form as it stands", "Yes");
        s.always_message("Totals Do Not Match", "Proceed");
        s.on_window("UpdatePayrollNumber", [](WindowDriver& d) {
            d.choose("?INCREMENTTYPE", "DO NOT increase Payroll Numbers on Any Jobs");
            d.press("?OKBUTTON");
        });
        core::ReportRun::clear_layout_findings();
        {
            SessionScope scope(s);
            framework::global_request() = framework::NoRequest;
            try {
                if (std::holds_alternative<CallError>(ProcedureTable::instance().call(v.list)))
                    return "the list did not open";
            } catch (const std::exception& e) {
                return e.what();
            }
        }
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings())
            findings += v.name + ": " + f.line() + "\n";
        if (!failure.empty()) return failure;
        if (!s.problems().empty()) return s.problems().front();
        if (previews == 0) return "nothing printed";
        return {};
    }
};

}  // namespace qal::testing
