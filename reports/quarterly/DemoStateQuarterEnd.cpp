#include "reports/quarterly/DemoStateQuarterEnd.h"

#include <exception>
#include <utility>
#include <variant>

#include "core/ReportServer.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/StateWageCsv.h"
#include "reports/quarterly/WageFileOutput.h"

namespace qal::reports::quarterly {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

struct DemoStateReport {
    const char* procedure;
    const char* format;
    const char* title;
    const char* pdf;
    const char* export_file;
};
constexpr DemoStateReport kDemoStateReports[] = {
    {"PrintStateEndofQuarter", "1", "Demo State Quarter End", kDemoStatePdf,
     "Demo State Quarter End Report.txt"},
    {"PrintStateEndofQuarter3", "3", "Demo State Unemployment", kDemoStateUnemploymentPdf,
     "Demo State Unemployment Report.txt"},
};

struct PaidQuarter {
    int quarter = 0, year = 0;
    std::string state;
};
// The quarter, year and state of the latest paid paycheck; quarter 0 when nothing is paid.
PaidQuarter paid_quarter() {
    Day latest = 0;
    std::int32_t trans = 0;
    auto& tr = Access_PRTrans();
    tr.Clear();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if (PRTR.Paid != 0 && PRTR.CheckDate > latest) {
            latest = PRTR.CheckDate;
            trans = PRTR.TransID;
        }
    if (latest == 0) return {};
    PaidQuarter q{(month_of(latest) + 2) / 3, year_of(latest), {}};
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = trans;
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (q.state.empty() && det.Next() == Level::Benign && PRDET.TransID == trans)
        q.state = PRDET.State.clip();
    return q;
}

std::uint32_t add_definition(const DemoStateReport& r, const PaidQuarter& paid) {
    Access_PRLimits().UseFile();
    if (Access_PRLimits().PrimeRecord() != Level::Benign) return 0;
    PRLIM.Report = "Quarter End";
    PRLIM.ReportTitle = r.title;
    PRLIM.USERID = UserID.view();
    PRLIM.STATEFEDERAL = "S";
    PRLIM.REPORTTYPE = r.format;
    PRLIM.StateID = paid.state;
    PRLIM.QUARTER = static_cast<std::uint8_t>(paid.quarter);
    PRLIM.W2YEAR = static_cast<std::uint16_t>(paid.year);
    PRLIM.PRINTORDER = "N";
    PRLIM.PRIORYEAR = 1;
    PRLIM.OTHERINCOME = 1;
    PRLIM.INCLUDEADDRESS = 1;
    PRLIM.INCLUDEEQUIPMENT = 1;
    PRLIM.AccountFrom = "DEMO-001";
    return Access_PRLimits().TryInsert() == Level::Benign ? PRLIM.LimitID : 0;
}

std::string print_report(const DemoStateReport& r, std::uint32_t id, const std::string& pdf,
                         const std::string& export_file, int& pages) {
    ScriptedSession s;
    s.on_window(r.procedure, [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    s.on_preview("", [&](const report::PreviewRequest& p) {
        pages = p.pages ? static_cast<int>(p.pages->size()) : 0;
        return report::PreviewAnswer{.export_rows = true, .make_pdf = true};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.on_file_dialog("Export Report", export_file);
    s.always_message("View PDF?", "No");
    s.always_message("Export File Created", 1u);
    SessionScope scope(s);
    ReportFilter = std::to_string(id);
    PDFFILENAME = pdf;
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(r.procedure)))
            return std::string("the report ") + r.procedure + " did not run";
    } catch (const std::exception& e) {
        return e.what();
    }
    return s.problems().empty() ? std::string() : s.problems().front();
}

}  // namespace

std::string MissingEmployerAddress() {
    auto& sys = Access_Systems();
    sys.Clear();
    sys.Set();
    if (sys.Next() != Level::Benign) return "the company record";
    std::string missing;
    for (const auto& [text, what] : {std::pair{SYS.COMPANYNAME.clip(), "name"},
                                     {SYS.ADDRESS1.clip(), "street"},
                                     {SYS.CITY.clip(), "city"},
                                     {SYS.ZIP.clip(), "ZIP code"}})
        if (text.empty()) missing += (missing.empty() ? "the company's " : ", ") + std::string(what);
    return missing;
}

bool DemoStateQuarterEnd(std::string& report) {
    if (const std::string missing = MissingEmployerAddress(); !missing.empty()) {
        report += "State quarter end: the wage files would lack " + missing + "\n";
        return false;
    }
    const PaidQuarter paid = paid_quarter();
    const int quarter = paid.quarter, year = paid.year;
    if (quarter == 0 || paid.state.empty()) {
        report += "State quarter end: no paid paycheck to report\n";
        return false;
    }
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "State quarter end: no folder for its PDFs\n";
        return false;
    }
    const LauncherScope nothing_opened([](const LaunchRequest&) { return LaunchResult{}; });
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    bool ok = true;
    for (const DemoStateReport& r : kDemoStateReports) {
        const std::string pdf = join_path(folder, r.pdf), export_file = join_path(folder, r.export_file);
        (void)remove_file(pdf);
        const std::uint32_t id = add_definition(r, paid);
        int pages = 0;
        const std::string failure = id == 0 ? "the definition could not be added: " + data::error()
                                            : print_report(r, id, pdf, export_file, pages);
        if (!failure.empty() || !file_exists(pdf)) {
            report += std::string("State quarter end: ") + r.procedure +
                      " stopped: " + (failure.empty() ? "no PDF at " + pdf : failure) + "\n";
            ok = false;
            break;
        }
        report += std::string("State quarter end: ") + r.procedure + ", " + std::to_string(pages) +
                  (pages == 1 ? " page" : " pages") + ", written to " + pdf + " with its export " +
                  export_file + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    if (!ok) return false;
    const std::string data = wage_file_folder();
    for (const std::string& name :
         {state_wage_csv_name(quarter, year), "Wages_Q" + std::to_string(quarter) + ".txt"}) {
        const std::string file = join_path(data, name);
        if (!file_exists(file)) {
            report += "State quarter end: the wage file " + file + " was not written\n";
            return false;
        }
        report += "State quarter end: wage file " + file + "\n";
    }
    return true;
}

}  // namespace qal::reports::quarterly
