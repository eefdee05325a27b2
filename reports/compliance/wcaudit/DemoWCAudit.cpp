#include "reports/compliance/wcaudit/DemoWCAudit.h"

#include <exception>
#include <variant>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRState.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/compliance/glaudit/AuditDemo.h"

namespace qal::reports::compliance::wcaudit {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kClass = "5403";
constexpr const char* kLiability = "91340";
constexpr const char* kState = "OH";
constexpr const char* kLiabilityAccount = "2280";
constexpr std::uint32_t kStaff[] = {201, 204};
constexpr const char* kBatch = "WC Week Ending 12/12";
constexpr const char* kPeriodEnd = "12/12/2026";
constexpr const char* kQuarterFrom = "10/1/2026";
constexpr const char* kQuarterTo = "12/31/2026";

std::string run_window(const char* procedure, ScriptedSession& session) {
    SessionScope scope(session);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

bool failed(std::string& report, const std::string& what) {
    report += "WC audit: " + what + "\n";
    return false;
}

// The state's liability accounts, typed on the state form's General Liability tab.
std::string give_liability_accounts() {
    ScriptedSession s;
    s.next_window("BrowsePRState", [](WindowDriver& b) {
        int row = 0;
        for (int column = 1; column <= 3 && row == 0; ++column) row = b.find_row("?BROWSE:1", column, kState);
        if (row) b.select_row("?BROWSE:1", row);
        b.press("?CHANGE");
        b.close();
    });
    s.next_window("UpdatePRState", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "?TAB4");
        f.type("?PRS:LBEMPLOYERACCT", kLiabilityAccount);
        f.type("?PRS:LBEMPLOYEEACCT", kLiabilityAccount);
        f.press("?OK");
    });
    const std::string problem = run_window("BrowsePRState", s);
    if (!problem.empty()) return problem;
    Access_PRState().Clear();
    PRS.StateID = kState;
    if (Access_PRState().TryFetch(PRS_KEYSTATEID) != data::Level::Benign ||
        PRS.LBEmployerAcct.clip() != kLiabilityAccount)
        return "the state form did not keep the liability accounts";
    return {};
}

// The employee's class codes, typed on the form's Rates tab.
std::string give_classes(std::uint32_t id) {
    ScriptedSession s;
    s.next_window("BrowsePREmp", [id](WindowDriver& b) {
        int row = 0;
        for (int column = 1; column <= 6 && row == 0; ++column)
            row = b.find_row("?BROWSE:1", column, std::to_string(id));
        if (row) b.select_row("?BROWSE:1", row);
        b.press("?CHANGE");
        b.close();
    });
    s.next_window("UpdatePREmp", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "Rates");
        f.type("?PRE:WCOMP", kClass);
        f.type("?PRE:LIABILITY", kLiability);
        f.press("?OK");
    });
    s.always_message("Confirm Changes to Timesheets", "&No");
    const std::string problem = run_window("BrowsePREmp", s);
    if (!problem.empty()) return problem;
    Access_PREmp().Clear();
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign || PRE.WComp.clip() != kClass ||
        PRE.Liability.clip() != kLiability)
        return "the form did not keep the class code";
    return {};
}

// A week of the two employees' time in a batch of its own, posted from the batch window.
std::string post_week() {
    ScriptedSession s;
    s.next_window("BrowsePRBatch", [](WindowDriver& b) {
        b.press("?ADD:BATCH");
        int row = 0;
        for (int column = 1; column <= 6 && row == 0; ++column) row = b.find_row("?BROWSE:1", column, kBatch);
        if (row) b.select_row("?BROWSE:1", row);
        b.press("?ADD:TIMEBYEMPLOYEE");
        b.press("?POST");
        b.close();
    });
    s.next_window("UpdatePRBatch", [](WindowDriver& f) {
        f.type("?PRB:DESCRIPTION", kBatch);
        f.choose("?PRB:DEFAULTDETAILTYPE", "G/L Account");
        f.check("?PRB:REINSERT", false);
        f.press("?OK");
    });
    // The session keeps the pay period of its last payroll: the week's is chosen on its first
    // timesheet, and the rest take it.
    s.on_window("SetPayPeriod", [](WindowDriver& f) {
        f.type("?PERIODENDDATE", kPeriodEnd);
        f.press("?OK");
    });
    for (std::uint32_t id : kStaff) {
        s.next_window("UpdatePRTimHd", [id](WindowDriver& t) {
            t.type("?ENTEREDEMPLOYEE", std::to_string(id));
            if (id == kStaff[0]) t.press("?CHANGEPERIOD");
            t.choose("?SHEET1", "Weekly");
            t.press("?INSERTWEEKLY");
            t.press("?OK");
        });
        s.next_window("UpdatePRTempQ", [](WindowDriver& l) {
            l.choose("?QDETAILTYPE", "G/L Account");
            l.type("?QGLACCOUNT", "6000");
            for (int day = 2; day <= 6; ++day) l.type("?QREGHOURS" + std::to_string(day), "8");
            l.press("?OKBUTTON");
        });
    }
    // Saving a timesheet opens the next one: none more.
    s.next_window("UpdatePRTimHd", [](WindowDriver& t) { t.press("?CANCEL"); });
    s.always_message("Year-End Tax Calculation", "&December");
    return run_window("BrowsePRBatch", s);
}

}  // namespace

bool DemoWCAudit(std::string& report) {
    if (const std::string p = give_liability_accounts(); !p.empty())
        return failed(report, "the liability accounts of " + std::string(kState) + ": " + p);
    report +=
        "WC audit: " + std::string(kState) + " books its liability to account " + kLiabilityAccount + "\n";
    for (std::uint32_t id : kStaff)
        if (const std::string p = give_classes(id); !p.empty())
            return failed(report, "the class codes of employee " + std::to_string(id) + ": " + p);
    report += "WC audit: employees 201 and 204 work under class 5403 and liability class 91340\n";
    if (const std::string p = post_week(); !p.empty()) return failed(report, "the week's posting: " + p);
    int lines = 0, other_period = 0;
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
        if (PRDET.WCID.clip() == kClass) {
            ++lines;
            if (PRDET.PeriodEndDate != make_date(12, 12, 2026)) ++other_period;
        }
    if (lines == 0) return failed(report, "the posted week carries no class code");
    if (other_period != 0)
        return failed(report, std::to_string(other_period) +
                                  " lines of the week posted for another period than " + kPeriodEnd);
    report +=
        "WC audit: " + std::string(kBatch) + " posted, " + std::to_string(lines) + " lines of class 5403\n";
    const std::string folder = core::report_pdf_folder();
    // The audits are previewed, and their pages made into the PDFs.
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    struct Print {
        const char* title;
        const char* type;
        bool detail;
        const char* pdf;
    };
    for (const Print& p :
         {Print{"Demo WC Audit by State", "WC Audit by State", true, kDemoWCStatePdf},
          Print{"Demo WC Audit by Employee", "WC Audit by Employee", false, kDemoWCEmployeePdf}}) {
        const std::string pdf = join_path(folder, p.pdf);
        int pages = 0;
        const std::string problem = glaudit::add_and_print_demo_audit(
            {"BrowseWCAuditLimits", "UpdateWCAuditLimits", p.title, p.type,
             p.detail ? "?PRLIM:PRINTINACTIVE" : nullptr, kQuarterFrom, kQuarterTo, pdf},
            pages);
        if (!problem.empty() || pages == 0 || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            return failed(report,
                          p.title + std::string(": ") + (problem.empty() ? "no PDF was made" : problem));
        }
        report += "WC audit: " + std::string(p.pdf) + " written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::compliance::wcaudit
