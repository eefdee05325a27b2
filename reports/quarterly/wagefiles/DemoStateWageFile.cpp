#include "reports/quarterly/wagefiles/DemoStateWageFile.h"

#include <exception>
#include <variant>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"

namespace qal::reports {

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
// A quarter's pay of 9,250.00, of which the first 7,000.00 are Florida's taxable wages.
constexpr const char* kGross = "9250";
constexpr const char* kTaxable = "7000";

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

// Florida taxes no income: its unemployment rate and wage base are all the form needs.
std::string add_florida() {
    ScriptedSession s;
    s.next_window("UpdatePRState", [](WindowDriver& w) {
        w.choose("?PRS:STATEID", "FL").type("?PRS:TAXID", "76-54321-0");
        w.choose("?CURRENTTAB", "?TAB2")
            .type("?PRS:UNEMPEMPLOYERRATE", "2.7")
            .type("?PRS:UNEMPWAGELIMIT", "7000");
        w.press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    return call_under(s, "UpdatePRState", framework::InsertRecord);
}

std::string hire_employee() {
    ScriptedSession s;
    s.next_window("UpdatePREmp", [](WindowDriver& w) {
        w.type("?PRE:EMPLOYEEID", std::to_string(kEmployee))
            .type("?PRE:FIRSTNAME", "Carmen")
            .type("?PRE:LASTNAME", "Ruiz")
            .type("?PRE:ADDRESS1", "410 Bayshore Boulevard")
            .type("?PRE:CITY", "Tampa")
            .type("?PRE:STATE", "FL")
            .type("?PRE:ZIP", "33606");
        w.choose("?CURRENTTAB", "?TAB:2").choose("?MARITALSTATUS", "Single");
        w.type("?PRE:SSN", "900000213");  // the 900 area is never issued: the demo's own
        w.press("?INSERTPREMPTRM");
        w.choose("?CURRENTTAB", "?TAB:3")
            .type("?PRE:TAXSTATE", "FL")
            .type("?PRE:WCOMPSTATE", "FL")
            .type("?PRE:UNEMPSTATE", "FL")
            .type("?PRE:LBSTATE", "FL")
            .type("?PRE:PAYPERIODS", "26");
        w.choose("?PRE:PAYTYPE", "Hourly")
            .type("?PRE:REGULARRATE", "23.125")
            .type("?PRE:OVERTIMERATE", "34.6875");
        PRE.FedMaritalStatus = "Single";
        PRE.W4FormYear = "2020";
        w.press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    s.on_window("UpdatePREmpTrm", [](WindowDriver& w) {
        w.type("?PRET:HIREDATE", "3/2/2026").press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    s.always_message("Change Tax State?", 1u);
    return call_under(s, "UpdatePREmp", framework::InsertRecord);
}

// The quarter's Florida figures on the employee's state row, typed into the prior figures form.
std::string type_figures() {
    auto& rows = Access_PREmpS();
    rows.Clear();
    PRES.EmployeeID = kEmployee;
    rows.Set(PRES_KEYEMPSORTID, PRES_KEYEMPSORTID);
    bool found = false;
    while (!found && rows.Next() == Level::Benign && PRES.EmployeeID == kEmployee)
        found = PRES.StateID.clip() == "FL";
    if (!found) return "the employee has no Florida state row";
    ScriptedSession s;
    s.next_window("UpdatePRPriorS", [](WindowDriver& w) {
        const std::string q = std::string("?PRPS:") + kQuarter;
        w.type("?PRPS:EARNINGSYEAR:2", kYear)
            .type(q + "STATEGROSSUSER", kGross)
            .type(q + "UNEMPLOYMENTWAGESUSER", kTaxable);
        w.press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    return call_under(s, "UpdatePRPriorS", framework::InsertRecord);
}

// The suite keeps the company's name and address, which the file's employer record names; the demo
// plays the suite, as it does for its user.
std::string give_company_address() {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    if (sys.Next() != Level::Benign) return "the company has no record";
    if (!SYS.CITY.clip().empty()) return {};
    if (SYS.COMPANYNAME.clip().empty()) SYS.COMPANYNAME = COMPANYNAME;
    SYS.ADDRESS1 = "1200 Superior Avenue";
    SYS.CITY = "Cleveland";
    SYS.STATE = "OH";
    SYS.ZIP = "44114";
    SYS.PHONE = kPhone;
    return sys.Update() == Level::Benign ? std::string() : data::error();
}

// A state definition of the quarter, added from the list; its Export writes the file.
std::string export_file(const std::string& file) {
    ScriptedSession s;
    std::string failure;
    s.next_window("BrowseQuarterEndLimits", [&](WindowDriver& b) {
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

bool DemoStateWageFile(std::string& report) {
    const LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    if (!on_file_state("FL")) {
        if (const std::string why = add_florida(); !why.empty())
            return failed(report, "Florida not set up: " + why);
        report += "State wage file: added state FL Florida, unemployment 2.7% of the first 7,000.00\n";
    }
    if (!on_file_employee()) {
        if (const std::string why = hire_employee(); !why.empty())
            return failed(report, "the Florida employee not hired: " + why);
        if (!on_file_employee()) return failed(report, "the Florida employee is not on file after the form");
        if (const std::string why = type_figures(); !why.empty())
            return failed(report, "the Florida figures not typed: " + why);
        report += "State wage file: hired " + PRE.FullName.clip() + " (" + std::to_string(kEmployee) +
                  ") in Florida, with " + kQuarter + " " + kYear + " wages of 9,250.00 (7,000.00 taxable)\n";
    }
    if (const std::string why = give_company_address(); !why.empty())
        return failed(report, "the company's address not kept: " + why);
    const std::string folder = join_path(DATAPATH, kDemoWageFileFolder);
    if (!make_folder(folder).ok()) return failed(report, "the folder " + folder + " cannot be made");
    const std::string file = join_path(folder, kDemoFloridaWageFile);
    (void)remove_file(file);
    if (const std::string why = export_file(file); !why.empty()) return failed(report, "not written: " + why);
    if (!file_exists(file)) return failed(report, "no file at " + file);
    const std::string bytes = read_binary(file).bytes;
    const std::size_t records = bytes.size() / 514;  // 512 characters and CR LF each
    report += "State wage file: Florida " + std::string(kQuarter) + " " + kYear + ", " +
              std::to_string(records) + " records, written to " + file + "\n";
    return true;
}

}  // namespace qal::reports
