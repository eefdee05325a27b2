#include "qalpr/demo.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/ReportPdfMaker.h"
#include "employees/DemoEmployees.h"
#include "employees/DemoW2Preview.h"
#include "paychecks/DemoPaychecks.h"
#include "paychecks/distribution/DemoEmailVouchers.h"
#include "paychecks/summary/DemoPayrollSummary.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/report/report.h"
#include "platform/report/report_layout.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/posting/demo_posting.h"
#include "qalpr/company_folder.h"
#include "qalpr/company_users.h"
#include "qalpr/host_script.h"
#include "reports/aca/DemoHealthCoverage.h"
#include "reports/compliance/certified/DemoCertified.h"
#include "reports/compliance/eeo/DemoEEOReports.h"
#include "reports/compliance/glaudit/DemoLBAudit.h"
#include "reports/compliance/railroad/DemoRailroadForms.h"
#include "reports/compliance/union/DemoUnionReports.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "reports/earnings/DemoEarningsLayouts.h"
#include "reports/earnings/DemoEarningsReports.h"
#include "reports/listings/DemoEmployeeListings.h"
#include "reports/listings/commission/DemoCommissions.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "reports/quarterly/DemoStateQuarterEnd.h"
#include "reports/quarterly/forms/DemoFederalForms.h"
#include "reports/quarterly/vendor/DemoVendorExport.h"
#include "reports/quarterly/wagefiles/DemoStateWageFile.h"
#include "reports/w2/DemoW2.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "timesheets/DemoTimesheets.h"
#include "timesheets/transfer/DemoTransfer.h"

namespace qal::host {

namespace {

struct DemoStep {
    const char* name;
    bool (*run)(std::string& report);
};

// In the order a payroll office sets up a new company.
constexpr DemoStep kSteps[] = {
    {"Payroll options", &setup::DemoPayrollOptions},
    {"Federal tax tables", &setup::DemoFederalTaxes},
    {"Code dictionaries", &setup::DemoCodeDictionaries},  // the classes a state's rates name
    {"State and local taxes", &setup::DemoStateTaxes},
    {"Unions and pay packages", &setup::DemoUnionsAndPackages},
    {"Payroll posting", &posting::DemoPosting},
    {"Employees", &employees::DemoEmployees},
    {"Timesheets", &timesheets::DemoTimesheets},  // the staff's payroll through the windows
    {"Paychecks", &paychecks::DemoPaychecks},     // that payroll paid, and its check register
    {"E-mail", &paychecks::DemoEmailVouchers},    // its direct-deposit vouchers mailed to the staff
    {"Payroll summary", &paychecks::summary::DemoPayrollSummary},   // what it posted, and its federal deposit
    {"Earnings reports", &reports::earnings::DemoEarningsReports},  // its earnings, deductions and 401k file
    // its earnings on the sample layouts, to PDF
    {"Designed layouts", &reports::earnings::DemoEarningsLayouts},
    {"Employee listings", &reports::listings::DemoEmployeeListings},  // listing, labels, ID cards, time card
    // a second commission pending, the commission and profitability reports, a line marked paid
    {"Commissions", &reports::listings::commission::DemoCommissions},
    // the quarter of that payroll: federal and local
    {"Quarter-end reports", &reports::quarterly::DemoQuarterEnd},
    {"State quarter end", &reports::quarterly::DemoStateQuarterEnd},  // its state reports and wage files
    // a Florida employee's quarter in that state's file
    {"State wage file", &reports::quarterly::wagefiles::DemoStateWageFile},
    {"W-2 preview", &employees::DemoW2Preview},
    {"Time transfer", &transfer::DemoTransfer},  // time imported and exported after the payroll is paid
    // the quarter's Form 941 and the year's Form 940
    {"Federal forms", &reports::quarterly::forms::DemoFederalForms},
    // the quarter's paychecks handed to the forms vendor
    {"Forms vendor", &reports::quarterly::vendor::DemoVendorExport},
    {"W-2s", &reports::w2::DemoW2},  // the year's W-2s, W-3, mailed W-2s and W-2 files
    {"Health coverage", &reports::aca::DemoHealthCoverage},  // Forms 1095-C and 1094-C and their upload files
    // CT-1 with 945-A, BA-3 with G-440, to PDF
    {"Railroad forms", &reports::compliance::railroad::DemoRailroadForms},
    // a week with class codes, and the quarter's audits
    {"WC audit", &reports::compliance::wcaudit::DemoWCAudit},
    // that quarter's liability audits by state and job
    {"GL audit", &reports::compliance::glaudit::DemoLBAudit},
    // the staff classified for the EEO reports, the utilization reports of the class-coded lines,
    // the EEO-1 and its file, and the OSHA forms
    {"EEO and OSHA", &reports::compliance::eeo::DemoEEOReports},
    // December's and the week's, the fringe and transaction listings
    {"Union reports", &reports::compliance::unions::DemoUnionReports},
    // a week on job 1001: forms and files
    {"Certified payroll", &reports::compliance::certified::DemoCertified},
};

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The set-up log as a printed report, through the report engine and the module's PDF generator.
bool write_setup_report(const std::string& pdf, const std::vector<std::string>& lines) {
    report::ReportLayout layout;
    layout.title = "Demo Company Set-up";
    auto& header = layout.header({500, 500, 7500, 700});
    header.string("?COMPANYNAME", {0, 0, 7500, 200}, COMPANYNAME);
    header.string("?REPORTTITLE", {0, 220, 7500, 200}, "Demo Company Set-up");
    header.string("?REPORTRUNDATE", {0, 440, 3000, 200}, "Run " + format_date(today(), "@d2"));
    header.line("?RULE", {0, 680, 7500, 0});
    auto& footer = layout.footer({500, 10100, 7500, 300});
    footer.page_number("?REPORTPAGENO", {5500, 0, 2000, 200}, "Page {n} of {m}");
    std::string current;
    auto& detail = layout.detail("?DETAIL", 200);
    detail.field("?LINE", {0, 0, 7500, 190}, "", [&current] { return Value(current); });
    const report::Font font = layout.font;

    report::Report r(std::move(layout));
    for (const auto& line : lines) {
        // A long entry goes on over as many lines as it needs, each whole within the page.
        constexpr report::Mils kAnyHeight = 1000000;
        std::vector<std::string> parts =
            report::wrap_text(report::FontFaces::of_this_thread(), line, font, 7500, kAnyHeight).lines;
        if (parts.empty()) parts.emplace_back();
        for (const std::string& part : parts) {
            current = part;
            if (!r.print("?DETAIL")) return false;
        }
    }
    if (!r.end_report()) return false;
    const auto pages = r.take_pages();
    const bool ok = core::report_pdf_maker().make({pdf, pages, false});
    for (const auto& page : pages) (void)remove_file(page);
    return ok;
}

}  // namespace

namespace {

// The demo company's schema on a PostgreSQL server: one per demo folder.
std::string demo_schema(const std::string& folder) {
    std::string name = std::filesystem::absolute(folder).lexically_normal().filename().string();
    if (name.empty())
        name = std::filesystem::absolute(folder).lexically_normal().parent_path().filename().string();
    std::string schema = "demo_";
    for (char c : name) {
        if (schema.size() >= 40) break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            schema += c;
        else if (c >= 'A' && c <= 'Z')
            schema += static_cast<char>(c - 'A' + 'a');
        else
            schema += '_';
    }
    return schema;
}

// A schema's mark that a demo made it: a row the demo writes before anything else, so a demo
// stopped midway, or one run from another folder naming the same schema, is known as the demo's.
// It is not one of the company's files, so a copy never carries it.
struct DemoMarkRecord {
    FixedString<255> Folder;  // the folder whose demo made the schema
};
constexpr data::FieldDef kDemoMarkFields[] = {
    data::field<&DemoMarkRecord::Folder>("Folder", data::FieldType::Text, 255),
};
constexpr data::FileDef kDemoMarkFile{
    "QalDemoMark", "QDM", kDemoMarkFields, {}, data::record_ops<DemoMarkRecord>(), nullptr};

bool demo_made(data::Backend& backend) {
    std::int64_t rows = 0;
    return backend.ensure_file(kDemoMarkFile).ok() && backend.count(kDemoMarkFile, rows).ok() && rows > 0;
}

bool mark_demo_made(data::Backend& backend, const std::string& folder) {
    if (demo_made(backend)) return true;
    DemoMarkRecord mark;
    mark.Folder = folder;
    std::int64_t row = 0;
    return backend.insert(kDemoMarkFile, &mark, row).ok();
}

// Points the folder's company at the server and leaves it empty: an earlier demo's company
// there (the folder's or the schema's mark says so) is emptied, any other is left alone.
bool use_postgres(const std::string& folder, const std::string& url, bool earlier_demo) {
    // The folder's setting as it was: put back when the server or its schema is refused, so the
    // folder never names a schema another company keeps.
    const std::string ini_path = join_path(folder, data::kCompanyIniName);
    const bool had_ini = file_exists(ini_path);
    const IniFile ini(ini_path);
    std::vector<std::pair<std::string, std::string>> before;
    for (const char* key : {"Engine", "URL", "Schema"})
        if (const auto v = ini.find(data::kDatabaseSection, key)) before.emplace_back(key, *v);
    const auto refused = [&] {
        // An emptied settings file left behind would mark the folder as another company's.
        if (!had_ini) {
            (void)remove_file(ini_path);
            return false;
        }
        (void)ini.remove_section(data::kDatabaseSection);
        for (const auto& [key, value] : before) (void)ini.write(data::kDatabaseSection, key, value);
        return false;
    };
    std::string why;
    if (!data::write_postgres_connection(folder, url, demo_schema(folder), why)) {
        std::fprintf(stderr, "qalpr: %s\n", why.c_str());
        return refused();
    }
    data::Outcome o;
    auto backend = data::open_company_backend(folder, o);
    if (!backend) {
        std::fprintf(stderr, "qalpr: cannot reach the PostgreSQL server: %s\n", o.driver_message.c_str());
        return refused();
    }
    bool holds = false;
    for (const data::FileDef* f : data::declared_files()) {
        std::int64_t rows = 0;
        if (backend->ensure_file(*f).ok() && backend->count(*f, rows).ok() && rows) holds = true;
    }
    if (!holds) {
        if (mark_demo_made(*backend, folder)) return true;
        std::fprintf(stderr, "qalpr: cannot write on the PostgreSQL server's schema %s\n",
                     demo_schema(folder).c_str());
        return refused();
    }
    if (!earlier_demo && !demo_made(*backend)) {
        std::fprintf(stderr, "qalpr: the schema %s already holds a company that the demo did not make\n",
                     demo_schema(folder).c_str());
        return refused();
    }
    if (!backend->begin(10000).ok()) {
        std::fprintf(stderr, "qalpr: the earlier demo company is busy\n");
        return refused();
    }
    for (const data::FileDef* f : data::declared_files()) (void)backend->empty(*f);
    return mark_demo_made(*backend, folder) && backend->commit().ok();
}

constexpr const char* kDemoMark = "demo-setup.txt";

// A fresh company each run, in a folder of the demo's own: one made now, or one an earlier demo
// made (it holds the demo's mark, even when that demo was stopped midway), emptied of everything
// that demo left. A folder holding anything else is refused and left as it is.
bool prepare_folder(const std::string& folder, bool& earlier_demo) {
    namespace fs = std::filesystem;
    earlier_demo = false;
    if (!folder_exists(folder)) {
        if (auto made = make_folder(folder); !made.ok()) {
            std::fprintf(stderr, "qalpr: cannot make the company folder %s: %s\n", folder.c_str(),
                         made.message.c_str());
            return false;
        }
        // The company's files are its owner's alone; stations share a company through a server.
        std::error_code denied;
        fs::permissions(folder, fs::perms::owner_all, denied);
        return true;
    }
    // A name planted in a folder others may write would be written through by the demo's files.
    if (const FolderTrust t = folder_trust(folder); t != FolderTrust::Own) {
        std::fprintf(stderr, "qalpr: the folder %s is %s: make the demo in a folder of your own\n",
                     folder.c_str(), t == FolderTrust::NotOwn ? "not yours" : "writable by others");
        return false;
    }
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        std::fprintf(stderr, "qalpr: cannot read the folder %s: %s\n", folder.c_str(), ec.message().c_str());
        return false;
    }
    if (entries.empty()) return true;
    if (!file_exists(join_path(folder, kDemoMark))) {
        const bool company = file_exists(join_path(folder, "company.db")) ||
                             file_exists(join_path(folder, "qalpr.ini")) ||
                             file_exists(join_path(folder, kSuiteSettingsFile));
        std::fprintf(stderr, "qalpr: %s already holds %s that the demo did not make; choose a new folder\n",
                     folder.c_str(), company ? "a company" : "files");
        return false;
    }
    earlier_demo = true;
    for (const fs::path& p : entries) {
        if (fs::remove_all(p, ec); ec) {
            std::fprintf(stderr, "qalpr: cannot clear the earlier demo's %s: %s\n", p.c_str(),
                         ec.message().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int run_demo(const std::string& given, const std::string& postgres_url) {
    const std::string folder = absolute_path(given);
    if (folder.empty()) {
        std::fprintf(stderr, "qalpr: the folder '%s' cannot be read as a path\n", given.c_str());
        return 1;
    }
    if (const std::string unfit = company_folder_unfit(folder); !unfit.empty()) {
        std::fprintf(stderr, "qalpr: the demo was not run: %s\n", unfit.c_str());
        return 1;
    }
    bool earlier_demo = false;
    const bool folder_was_there = folder_exists(folder);
    if (!prepare_folder(folder, earlier_demo)) return 1;
    if (!postgres_url.empty() && !use_postgres(folder, postgres_url, earlier_demo)) {
        // A refused demo leaves no folder it made.
        if (!folder_was_there) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        return 1;
    }
    // Marked as the demo's before anything is made: a run stopped midway leaves a folder the
    // next run knows as its own, and starts over.
    if (auto w =
            write_lines(join_path(folder, kDemoMark), {"The demo company is being made."}, LineEnding::CrLf);
        !w.ok()) {
        std::fprintf(stderr, "qalpr: cannot write in the company folder %s: %s\n", folder.c_str(),
                     w.message.c_str());
        return 1;
    }
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "DEMO";
    who.company_name = "Demo Construction Co.";
    who.country = "USA";
    set_company_folders(who, folder);  // as the host's calls on this company sign in
    SuiteSettings settings;
    settings.LOGUSERACTIVITY = 2;
    settings.VACATIONTITLE = "Vacation";
    settings.SICKTITLE = "Sick";
    settings.PENSIONTITLE = "Pension";
    if (int rc = sign_in(who, settings); rc != 0) {
        std::fprintf(stderr, "qalpr: cannot open the company in %s (error %d)\n", folder.c_str(), rc);
        return 1;
    }
    // The host's later calls on this company sign in with the same settings, reports previewed.
    SuiteSettings later = settings;
    later.PRINTPREVIEW = 1;
    if (auto w = write_company_settings(folder, {who, later, 0}); !w.ok()) {
        std::fprintf(stderr, "qalpr: cannot write the company's settings: %s\n", w.message.c_str());
        return 1;
    }
    std::printf("demo company: %s (%s)\n", folder.c_str(), COMPANYNAME.c_str());

    // The suite keeps its users; the demo plays the suite and adds the payroll administrator.
    if (std::string why; !add_administrator(who.user_id, "Dana", "Park", false, why)) {
        std::fprintf(stderr, "qalpr: cannot add the demo user: %s\n", why.c_str());
        return 1;
    }

    // Anything a step asks that its own script does not answer is a fault of the demo.
    ScriptedMessages nobody;
    SessionScope scope(nobody);
    std::string log;
    int failures = 0;
    for (const auto& step : kSteps) {
        std::string report;
        bool ok = false;
        try {
            ok = step.run(report);
        } catch (const std::exception& e) {
            report += std::string("failed: ") + e.what() + "\n";
        }
        std::printf("%-26s %s\n", step.name, ok ? "done" : "FAILED");
        for (const auto& line : split_lines(report)) std::printf("    %s\n", line.c_str());
        std::fflush(stdout);  // each step as it ends, when the output goes to a file or a pipe
        log += std::string(step.name) + (ok ? "" : " (failed)") + "\n" + report;
        if (!ok) ++failures;
    }

    const std::string summary = join_path(folder, kDemoMark);
    // The steps' report quotes the staff's numbers: the user's alone.
    std::string summary_text;
    for (const auto& line : split_lines(log)) summary_text += line + "\r\n";
    if (auto w = write_whole_file(summary, summary_text); !w.ok()) {
        std::fprintf(stderr, "qalpr: cannot write %s: %s\n", summary.c_str(), w.message.c_str());
        return 1;
    }
    std::printf("wrote %s\n", summary.c_str());
    const std::string pdf = join_path(folder, "demo-setup.pdf");
    if (!write_setup_report(pdf, split_lines(log))) {
        std::fprintf(stderr, "qalpr: the set-up report could not be made as %s\n", pdf.c_str());
        return 1;
    }
    std::printf("wrote %s\n", pdf.c_str());
    if (postgres_url.empty())
        std::printf("company database: %s\n", join_path(folder, "company.db").c_str());
    else
        std::printf("company database: %s, schema %s\n", postgres_url.c_str(), demo_schema(folder).c_str());
    data::close_thread_connection();
    return failures == 0 ? 0 : 1;
}

}  // namespace qal::host
