#include "reports/quarterly/wagefiles/DemoStateWageFile.h"

#include <exception>
#include <variant>

#include "core/DemoScratchFolder.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/DemoStateQuarterEnd.h"

namespace qal::reports::quarterly::wagefiles {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

// The demo payroll's quarter (its checks are dated in December 2026).
constexpr const char* kYear = "2026";
constexpr const char* kQuarter = "Q4";
constexpr std::uint32_t kEmployee = 213;
constexpr const char* kTitle = "Demo Florida Wage File";
constexpr const char* kAccount = "7654321";
constexpr const char* kPhone = "(216) 555-0100";

bool failed(std::string& report, const std::string& what) {
    report += "State wage file: " + what + "\n";
    return false;
}

std::string call_under(ScriptedSession& session, const char* procedure, int request) {
    SessionScope scope(session);
    framework::global_request() = request;
    framework::global_response() = framework::NoResponse;
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    if (!session.problems().empty()) return session.problems().front();
    if (request != framework::NoRequest && framework::global_response() != framework::RequestCompleted)
        return std::string("the window ") + procedure + " did not save";
    return {};
}

bool on_file_state(const char* id) {
    Access_PRState().Clear();
    PRS.StateID = id;
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign;
}

bool on_file_employee() {
    Access_PREmp().Clear();
    PRE.EmployeeID = kEmployee;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
}

// The Florida employee's paychecks of the quarter that were paid.
int paid_paychecks(int year, int quarter) {
    int paid = 0;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = kEmployee;
    for (tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
         tr.Next() == Level::Benign && PRTR.EmployeeID == kEmployee;)
        if (PRTR.Paid != 0 && PRTR.Voided == 0 && year_of(PRTR.CheckDate) == year &&
            (month_of(PRTR.CheckDate) + 2) / 3 == quarter)
            ++paid;
    return paid;
}

// A state definition of the quarter, added from the list, or changed there when an earlier run
// added it (a title is one definition's); its Export writes the file.
std::string export_file(const std::string& file) {
    ScriptedSession s;
    std::string failure;
    s.next_window("BrowseQuarterEndLimits", [&](WindowDriver& b) {
        if (const int row = b.find_row("?BROWSE:1", 1, kTitle); row > 0)
            b.select_row("?BROWSE:1", row).press("?CHANGE");
        else
            b.press("?INSERT");
        b.close();
    });
    s.next_window("UpdateQuarterEndLimits", [&](WindowDriver& f) {
        f.type("?PRLIM:REPORTTITLE", kTitle);
        f.choose("?PRLIM:STATEFEDERAL", "State");
        f.type("?PRLIM:STATEID", "FL");
        f.choose("?PRLIM:QUARTER", "Quarter 4 (October-December)");
        f.type("?PRLIM:W2YEAR", kYear);
        f.press("?EXPORT");
        f.press("?OK");
        if (f.is_open()) {
            failure = "the definition was refused";
            f.press("?CANCEL");
        }
    });
    s.next_window("ExportStateEOQ", [&](WindowDriver& w) {
        w.type("?StateAccountNumber", kAccount).type("?PRLIM:Filename", file);
        w.type("?LOC:ContactName", "PAYROLL ADMINISTRATOR").type("?LOC:ContactPhone", kPhone);
        w.press("?EXPORT");
        w.press("?CLOSE");
    });
    s.expect_message("File Export is now complete.", "OK");
    const std::string problem = call_under(s, "BrowseQuarterEndLimits", framework::NoRequest);
    return failure.empty() ? problem : failure;
}

}  // namespace

std::string DemoWageFilePath(std::string& why) {
    return core::DemoScratchFile(kDemoFloridaWageFile, decltype(PRLIM.Filename)::width, why);
}

bool DemoStateWageFile(std::string& report) {
    const LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    if (!on_file_state("FL")) return failed(report, "Florida is not set up");
    if (const std::string missing = MissingEmployerAddress(); !missing.empty())
        return failed(report, "the file would lack " + missing);
    if (!on_file_employee())
        return failed(report, "no employee " + std::to_string(kEmployee) + " in Florida");
    const int paid = paid_paychecks(std::stoi(kYear), 4);
    if (paid == 0)
        return failed(report, PRE.FullName.clip() + " has no paycheck paid in " + kQuarter + " " + kYear);
    report += "State wage file: " + PRE.FullName.clip() + " (" + std::to_string(kEmployee) + "), " +
              std::to_string(paid) + (paid == 1 ? " paycheck" : " paychecks") + " paid in Florida in " +
              kQuarter + " " + kYear + "\n";
    std::string why;
    const std::string file = DemoWageFilePath(why);
    if (file.empty()) return failed(report, why);
    (void)remove_file(file);
    if (const std::string why = export_file(file); !why.empty()) return failed(report, "not written: " + why);
    if (!file_exists(file)) return failed(report, "no file at " + file);
    const std::string bytes = read_binary(file).bytes;
    const std::size_t records = bytes.size() / 514;  // 512 characters and CR LF each
    report += "State wage file: Florida " + std::string(kQuarter) + " " + kYear + ", " +
              std::to_string(records) + " records, written to " + file + "\n";
    return true;
}

}  // namespace qal::reports::quarterly::wagefiles
