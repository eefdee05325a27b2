#include "reports/quarterly/DemoQuarterEnd.h"

#include <exception>
#include <vector>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/QuarterEndModule.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

// A report of the demo: its procedure, the definition's type and state format, its title and
// the names of its PDF and text export in the report folder. Add a row per report shown.
struct DemoQuarterReport {
    const char* procedure;
    const char* type;
    const char* format;
    const char* title;
    const char* pdf;
    const char* export_file;
};
constexpr DemoQuarterReport kDemoQuarterReports[] = {
    {"PrintFedEndOfQuarter", "F", "", "Demo Federal Quarter End", "Federal Quarter End Report.pdf",
     "Federal Quarter End Report.txt"},
    {"PrintLocalEndOfQuarter", "L", "", "Demo Local Quarter End", "Local Quarter End Report.pdf",
     "Local Quarter End Report.txt"},
};

// The demo's user may see Social Security numbers, and the staff have theirs.
bool give_numbers(std::string& report) {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != Level::Benign) {
        report += "Quarter end: the demo's user has no user record\n";
        return false;
    }
    USR.ViewConfidential = 1;
    if (Access_UserFile().Update() != Level::Benign) {
        report += "Quarter end: the Social Security right could not be given\n";
        return false;
    }
    std::vector<std::int64_t> rows;
    auto& emp = Access_PREmp();
    for (emp.Set(PRE_KEYEMPLOYEEID); emp.Next() == Level::Benign;)
        if (PRE.SSN == 0) rows.push_back(emp.Position());
    for (std::int64_t row : rows) {
        if (emp.Reget(row) != Level::Benign) return false;
        // Numbers of the 900 area are never issued: the demo's own.
        PRE.SSN = static_cast<std::int32_t>(900'000'000 + PRE.EmployeeID);
        if (emp.Update() != Level::Benign) {
            report += "Quarter end: employee " + std::to_string(PRE.EmployeeID) +
                      " kept no Social Security number\n";
            return false;
        }
    }
    report +=
        "Quarter end: Social Security right given, " + std::to_string(rows.size()) + " employees numbered\n";
    return true;
}

// The quarter and year of the latest paid paycheck; false when nothing is paid.
bool paid_quarter(int& quarter, int& year) {
    Day latest = 0;
    for (Access_PRTrans().Set(); Access_PRTrans().Next() == Level::Benign;)
        if (PRTR.Paid != 0 && PRTR.Voided == 0 && PRTR.CheckDate > latest) latest = PRTR.CheckDate;
    if (latest == 0) return false;
    quarter = (month_of(latest) + 2) / 3;
    year = year_of(latest);
    return true;
}

std::uint32_t add_definition(const DemoQuarterReport& r, int quarter, int year) {
    auto& lim = Access_PRLimits();
    if (lim.PrimeRecord() != Level::Benign) return 0;
    PRLIM.Report = "Quarter End";
    PRLIM.ReportTitle = r.title;
    PRLIM.USERID = UserID.str();
    PRLIM.STATEFEDERAL = r.type;
    PRLIM.REPORTTYPE = r.format;
    PRLIM.QUARTER = static_cast<std::uint8_t>(quarter);
    PRLIM.W2YEAR = static_cast<std::uint16_t>(year);
    PRLIM.PRINTORDER = "N";
    PRLIM.OTHERINCOME = 1;
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.ORIENTATION = "P";
    return lim.Insert() == Level::Benign ? PRLIM.LimitID : 0;
}

std::string print_report(const DemoQuarterReport& r, std::uint32_t id, const std::string& folder,
                         int& pages) {
    ScriptedSession s;
    s.on_window(r.procedure, [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&](const report::PreviewRequest& p) {
        pages = p.pages ? static_cast<int>(p.pages->size()) : 0;
        return report::PreviewAnswer{.export_rows = true, .make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", join_path(folder, r.pdf));
    s.on_file_dialog("Export Report", join_path(folder, r.export_file));
    s.always_message("View PDF?", "No");
    // What the quarter-end dispatcher sets before it calls a report.
    ReportFilter = std::to_string(id);
    PDFFILENAME = join_path(folder, r.pdf);
    EmailMe = 0;
    QuarterEndDispatch().day_prompt = "Number of Employees Working on the 12th of the Month";
    SessionScope scope(s);
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(r.procedure)))
            return std::string("the report ") + r.procedure + " is not there";
    } catch (const std::exception& e) {
        return e.what();
    }
    return s.problems().empty() ? std::string() : s.problems().front();
}

}  // namespace

bool DemoQuarterEnd(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Quarter end: no folder for its PDFs\n";
        return false;
    }
    if (!give_numbers(report)) return false;
    int quarter = 0, year = 0;
    if (!paid_quarter(quarter, year)) {
        report += "Quarter end: no paid paycheck to report\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    bool ok = true;
    for (const DemoQuarterReport& r : kDemoQuarterReports) {
        const std::string pdf = join_path(folder, r.pdf), txt = join_path(folder, r.export_file);
        (void)remove_file(pdf);
        (void)remove_file(txt);
        const std::uint32_t id = add_definition(r, quarter, year);
        int pages = 0;
        const std::string failure =
            id == 0 ? std::string("its definition was refused") : print_report(r, id, folder, pages);
        if (!failure.empty() || !file_exists(pdf) || !file_exists(txt)) {
            report += std::string("Quarter end: ") + r.title +
                      " stopped: " + (failure.empty() ? "no PDF or export at " + pdf : failure) + "\n";
            ok = false;
            break;
        }
        report += std::string("Quarter end: \"") + r.title + "\" for quarter " + std::to_string(quarter) +
                  " of " + std::to_string(year) + ", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + " and " + txt + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return ok;
}

}  // namespace qal::reports::quarterly
