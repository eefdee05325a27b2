#include "reports/compliance/eeo/DemoEEOReports.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <variant>
#include <vector>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEO1File.h"

namespace qal::reports::compliance::eeo {

namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

// Who the demo's staff are on the EEO reports, by their place in the employee file.
struct DemoClass {
    const char* sex;
    const char* ethnicity;  // as the employee form shows it
    const char* category;
};
constexpr DemoClass kDemoClasses[] = {
    {"Female", "White", "Executive/Senior Level Official or Manager"},
    {"Male", "Hispanic or Latino", "Craft Worker"},
    {"Male", "Black or African American", "Craft Worker"},
    {"Female", "Asian", "Administrative Support Worker"},
    {"Male", "White", "Laborer or Helper"},
    {"Male", "American Indian or Alaska Native", "Operative"},
    {"Female", "Two or More Races", "Craft Worker"},
    {"Male", "Native Hawaiian or Other Pacific Islander", "Laborer or Helper"},
};

std::string run_window(const char* procedure, int request, ScriptedSession& session) {
    SessionScope scope(session);
    framework::global_request() = request;
    try {
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure)))
            return std::string("the window ") + procedure + " did not open";
    } catch (const std::exception& e) {
        return e.what();
    }
    return session.problems().empty() ? std::string() : session.problems().front();
}

// The staff through the employee form's Personal tab; the first of the craft workers a veteran.
std::string classify_staff(int& done) {
    std::vector<std::uint32_t> ids;
    for (Access_PREmp().Set(PRE_KEYEMPLOYEEID); Access_PREmp().Next() == data::Level::Benign;)
        ids.push_back(PRE.EmployeeID);
    for (std::size_t n = 0; n < ids.size(); ++n) {
        const DemoClass& c = kDemoClasses[n % std::size(kDemoClasses)];
        PRE.EmployeeID = ids[n];
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
        ScriptedSession s;
        std::string why;
        s.next_window("UpdatePREmp", [&](WindowDriver& w) {
            w.choose("?CURRENTTAB", "?TAB:2");
            w.choose("?PRE:SEX", c.sex)
                .choose("?LOC:ETHNICCODE", c.ethnicity)
                .choose("?LOC:EEOCATEGORY", c.category);
            if (n == 1) w.check("?PRE:VETERAN", true);
            w.press("?OK");
            if (w.is_open()) {
                why = "the employee form refused employee " + std::to_string(ids[n]);
                w.press("?CANCEL");
            }
        });
        s.always_message("", 1u);  // the change history's questions take their first answer
        const std::string problem = run_window("UpdatePREmp", framework::ChangeRecord, s);
        if (!why.empty() || !problem.empty()) return why.empty() ? problem : why;
        ++done;
    }
    return "";
}

// Adds a definition through the list's form, prints it from the list and makes the PDF `pdf` of
// the preview whose title holds `made` (every preview when blank).
std::string add_and_print(const char* list, const char* form, const std::string& title,
                          const std::function<void(WindowDriver&)>& fill, const std::string& pdf,
                          std::vector<int>& pages, const std::string& made = "") {
    ScriptedSession s;
    std::string failure;
    s.next_window(form, [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        fill(d);
        d.press("?OK");
        if (d.is_open()) failure = "the definition " + title + " was refused";
    });
    s.next_window(list, [&](WindowDriver& b) {
        b.press("?INSERT");
        const int row = b.find_row("?BROWSE:1", 1, title);
        if (row == 0) {
            if (failure.empty()) failure = "the definition " + title + " was not added";
        } else {
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
        }
        b.close();
    });
    for (const char* run : {"PrintEEO", "PrintEEO1", "PrintOSHAForm300", "PrintOSHAForm300Letter",
                            "PrintOSHAForm300a", "PrintOSHAForm301"})
        s.on_window(run, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", [&pages, made](const report::PreviewRequest& r) {
        pages.push_back(r.pages ? static_cast<int>(r.pages->size()) : 0);
        return report::PreviewAnswer{.make_pdf = made.empty() || r.title.find(made) != std::string::npos};
    });
    s.on_file_dialog("PDF File Name and Location", pdf);
    s.always_message("View PDF?", "No");
    s.always_message("Unassigned", "OK");
    s.always_message("NOTE...", "OK");
    const std::string problem = run_window(list, framework::NoRequest, s);
    return failure.empty() ? problem : failure;
}

// Two cases on the history form of the first two employees.
std::string record_cases(Day when) {
    std::vector<std::uint32_t> ids;
    for (Access_PREmp().Set(PRE_KEYEMPLOYEEID);
         Access_PREmp().Next() == data::Level::Benign && ids.size() < 2;)
        ids.push_back(PRE.EmployeeID);
    const char* kWhat[2] = {"Cut left hand on table saw", "Sprained ankle stepping off the loader"};
    const char* kClass[2] = {"Days away from work", "Job transfer or restriction"};
    for (std::size_t n = 0; n < ids.size(); ++n) {
        PRE.EmployeeID = ids[n];
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
        PREH = PREmpHstRecord{};
        PREH.EMPLOYEEID = ids[n];
        ScriptedSession s;
        std::string why;
        const std::string date = format_date(when, "@d1");
        s.next_window("UpdatePREmpHst", [&](WindowDriver& f) {
            f.type("?PREH:TYPE", "Injury").type("?PREH:DESCRIPTION", kWhat[n]);
            f.choose("?SHEET1", "OSHA Reportable Injury or Illness Information");
            f.type("?PREH:CASENO", "DEMO-" + std::to_string(n + 1)).type("?PREH:COMPLETIONDATE", trim(date));
            f.type("?PREH:DATE:2", trim(date)).type("?PREH:LOCATION", "Main yard");
            f.choose("?LOC:CLASSIFICATION", kClass[n]).choose("?LOC:INJURYTYPE", "Injury");
            f.type(n == 0 ? "?PREH:DAYSAWAY" : "?PREH:DAYSRESTRICTED", "3");
            f.type("?PREH:PHYSICIAN", "Valley Clinic").type("?PREH:COMPLETEDBY", "Payroll Office");
            f.press("?OK");
            if (f.is_open()) {
                why = "the history form refused the case";
                f.press("?CANCEL");
            }
        });
        const std::string problem = run_window("UpdatePREmpHst", framework::InsertRecord, s);
        if (!why.empty() || !problem.empty()) return why.empty() ? problem : why;
    }
    return "";
}

std::string pages_text(const std::vector<int>& pages) {
    std::string t;
    for (int p : pages) t += (t.empty() ? "" : " + ") + std::to_string(p);
    return (t.empty() ? "no" : t) + " page(s)";
}

}  // namespace

bool DemoEEOReports(std::string& report) {
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "EEO and OSHA: no folder for their PDFs\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });  // no viewer in the demo
    const auto stop = [&](const std::string& what) {
        GLO.PRINTPREVIEW = preview;
        report += "EEO and OSHA: stopped: " + what + "\n";
        return false;
    };
    int classified = 0;
    if (const std::string why = classify_staff(classified); !why.empty()) return stop(why);
    report += "EEO: " + std::to_string(classified) + " employees given a sex, ethnicity and EEO category\n";

    // The posted period: the first and last dates of the posted lines.
    Day first = 0, last = 0;
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;) {
        if (first == 0 || PRDET.Date < first) first = PRDET.Date;
        last = std::max(last, PRDET.Date);
    }
    if (first == 0) return stop("no posted lines");
    const std::string from = trim(format_date(first, "@d2")), to = trim(format_date(last, "@d2"));
    struct Utilization {
        const char* title;
        const char* type;
        const char* pdf;
    };
    const Utilization kRuns[] = {
        {"Demo Utilization", "Combined Report (Regular and Overtime)", "Demo Utilization.pdf"},
        {"Demo CC-257", "USDL Form CC-257", "Demo CC-257.pdf"},
        {"Demo EEO-1", "EEO\u20131", "Demo EEO-1.pdf"},
    };
    for (const Utilization& u : kRuns) {
        const std::string pdf = join_path(folder, u.pdf);
        (void)remove_file(pdf);
        std::vector<int> pages;
        const std::string failure = add_and_print(
            "BrowseEEOLimits", "UpdateEEOLimits", u.title,
            [&](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", u.type);
                d.check("?PRLIM:SELECTEDDATES", true).type("?PRLIM:DATEFROM", from).type("?PRLIM:DATETO", to);
                if (std::string_view(u.title) == "Demo EEO-1")
                    d.check("?PRLIM:INCLUDEOTHER", true);
                else  // the trades are the classes the workers' compensation step gave the crews
                    d.choose("?PRLIM:REPORTBASEDON", "Workers Comp Codes");
            },
            pdf, pages);
        if (!failure.empty()) return stop(failure);
        // A report that prints nothing is no report a clerk could file.
        int printed = 0;
        for (int p : pages) printed += p;
        if (!file_exists(pdf) || printed == 0)
            return stop("\"" + std::string(u.title) + "\" printed nothing");
        report +=
            "EEO: \"" + std::string(u.title) + "\", " + pages_text(pages) + ", written to " + pdf + "\n";
    }
    const std::string data_file = eeo1_file_target(year_of(today())).path;
    if (!file_exists(data_file)) return stop("no EEO-1 data file at " + data_file);
    report += "EEO-1 data file written to " + data_file + "\n";

    // The forms naming employees need the confidential right, which the demo's user is given now.
    Access_UserFile().Clear();
    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign) {
        USR.ViewConfidential = 1;
        (void)Access_UserFile().TryUpdate();
    }
    if (const std::string why = record_cases(last); !why.empty()) return stop(why);
    const std::string year = std::to_string(year_of(last));
    struct OshaRun {
        const char* title;
        bool summary;
        const char* pdf;
        const char* made;
    };
    const OshaRun kOsha[] = {{"Demo OSHA Log", false, "Demo OSHA Form 300.pdf", ""},
                             {"Demo OSHA Summary", true, "Demo OSHA Form 300A.pdf", "300A"}};
    for (const OshaRun& o : kOsha) {
        const std::string pdf = join_path(folder, o.pdf);
        (void)remove_file(pdf);
        std::vector<int> pages;
        const std::string failure = add_and_print(
            "BrowseOSHALimits", "UpdateOshaLimits", o.title,
            [&](WindowDriver& d) {
                d.type("?PRLIM:W2YEAR", year);
                d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", o.summary);
            },
            pdf, pages, o.made);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report +=
            "OSHA: \"" + std::string(o.title) + "\", " + pages_text(pages) + ", written to " + pdf + "\n";
    }
    {
        const std::string pdf = join_path(folder, "Demo OSHA Form 301.pdf");
        (void)remove_file(pdf);
        std::vector<int> pages;
        const std::string failure = add_and_print(
            "BrowseOSHALimits", "UpdateOshaLimits", "Demo OSHA Incidents",
            [](WindowDriver& d) {
                d.choose("?PRLIM:REPORTTYPE", "Form 301 - Injury and Illness Incident Report");
            },
            pdf, pages);
        if (!failure.empty() || !file_exists(pdf))
            return stop(failure.empty() ? "no PDF at " + pdf : failure);
        report += "OSHA: Form 301, " + pages_text(pages) + ", written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::compliance::eeo
