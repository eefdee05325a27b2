#include "qalpr/new_company.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "qalpr/company_folder.h"
#include "qalpr/company_users.h"
#include "qalpr/host_script.h"
#include "timesheets/BrowsePRBatch.h"

namespace qal::host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kAdministrator = "ADM";

// The company's schema on the server: the folder's name in the letters a schema takes.
std::string company_schema(const std::string& folder) {
    std::string schema;
    for (char c : fs::path(folder).filename().string()) {
        if (schema.size() >= 40) break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            schema += c;
        else if (c >= 'A' && c <= 'Z')
            schema += static_cast<char>(c - 'A' + 'a');
        else
            schema += '_';
    }
    if (schema.empty() || (schema[0] >= '0' && schema[0] <= '9')) schema = "co_" + schema;
    return schema;
}

// Whether the server's schema the folder names holds rows of any of the company's files.
bool schema_holds_company(const std::string& folder, std::string& why) {
    data::Outcome o;
    auto backend = data::open_company_backend(folder, o);
    if (!backend) {
        why = "cannot reach the PostgreSQL server: " + o.driver_message;
        return true;
    }
    for (const data::FileDef* f : data::declared_files()) {
        std::int64_t rows = 0;
        if (backend->ensure_file(*f).ok() && backend->count(*f, rows).ok() && rows) {
            why = "the schema " + company_schema(folder) + " already holds a company";
            return true;
        }
    }
    return false;
}

// The folder as the command found it: made now (removed on failure), or empty (emptied again).
struct FolderAsFound {
    std::string folder;
    bool made = false;
    bool kept = false;
    ~FolderAsFound() {
        if (kept || folder.empty()) return;
        std::error_code ignored;
        if (made) {
            fs::remove_all(folder, ignored);
            return;
        }
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(folder, ignored), end; !ignored && it != end; it.increment(ignored))
            entries.push_back(it->path());
        for (const auto& p : entries) fs::remove_all(p, ignored);
    }
};

int refuse(const std::string& why) {
    std::fprintf(stderr, "qalpr: the company was not made: %s\n", why.c_str());
    return 1;
}

// A new folder, or an empty one of the user's own that others cannot write.
bool take_folder(FolderAsFound& found, std::string& why) {
    const std::string& folder = found.folder;
    if (!folder_exists(folder)) {
        if (auto made = make_folder(folder); !made.ok()) {
            why = "cannot make the folder " + folder + ": " + made.message;
            return false;
        }
        found.made = true;
        std::error_code denied;
        fs::permissions(folder, fs::perms::owner_all, denied);
        return true;
    }
    if (const FolderTrust t = folder_trust(folder); t != FolderTrust::Own) {
        why = "the folder " + folder + " is " +
              (t == FolderTrust::NotOwn ? "not yours" : "writable by others") +
              ": make the company in a folder of your own";
        return false;
    }
    std::error_code ec;
    if (!fs::is_empty(folder, ec) || ec) {
        why = "the folder " + folder + " is not empty: a new company needs a new or empty folder";
        return false;
    }
    return true;
}

// The federal tax tables every company starts from, as shipped.
bool seed_federal_tables(std::string& why) {
    ScriptedMessages nobody;
    SessionScope scope(nobody);
    try {
        const auto called =
            ProcedureTable::instance().call("REFRESHFEDTAXTABLES", std::vector<Value>{Value(1)});
        if (std::holds_alternative<CallError>(called)) {
            why = "the federal tax tables could not be loaded";
            return false;
        }
    } catch (const std::exception& e) {
        why = std::string("the federal tax tables could not be loaded: ") + e.what();
        return false;
    }
    if (Access_PRTAXYR().Records() == 0) {
        why = "the federal tax tables could not be loaded";
        return false;
    }
    return true;
}

}  // namespace

int new_company(const std::string& given, const std::string& postgres_url) {
    FolderAsFound found;
    found.folder = absolute_path(given);
    if (found.folder.empty()) return refuse("the folder '" + given + "' cannot be read as a path");
    if (const std::string unfit = company_folder_unfit(found.folder); !unfit.empty()) return refuse(unfit);
    std::string why;
    if (!take_folder(found, why)) {
        found.kept = true;  // nothing of this command's there
        return refuse(why);
    }
    const std::string& folder = found.folder;
    if (!postgres_url.empty()) {
        if (!data::write_postgres_connection(folder, postgres_url, company_schema(folder), why) ||
            schema_holds_company(folder, why))
            return refuse(why);
    }
    SignIn who;
    who.user_id = kAdministrator;
    who.country = "USA";
    set_company_folders(who, folder);
    SuiteSettings settings;
    settings.PRINTPREVIEW = 1;
    if (const int rc = sign_in(who, settings); rc != 0) {
        data::close_thread_connection();
        return refuse("cannot open the new company's database (error " + std::to_string(rc) + ")");
    }
    struct Closer {
        ~Closer() { data::close_thread_connection(); }
    } closer;
    if (auto w = write_company_settings(folder, {who, settings, 0}); !w.ok())
        return refuse("cannot write the company's settings: " + w.message);
    if (!add_administrator(kAdministrator, "", "", true, why))
        return refuse("cannot add the administrator: " + why);
    if (!seed_federal_tables(why)) return refuse(why);
    // Made now by the login that makes the company: a station's own login on a server may not.
    timesheets::BrowsePRBatch::RefreshTimesheetBackups();
    found.kept = true;
    std::printf("new company: %s\n", folder.c_str());
    if (!postgres_url.empty())
        std::printf("company database: %s, schema %s\n", postgres_url.c_str(),
                    company_schema(folder).c_str());
    std::printf("federal tax tables: %lld tax years\n", static_cast<long long>(Access_PRTAXYR().Records()));
    std::printf(
        "administrator: %s, who signs in first (qalpr gui %s --user %s), sets up the payroll and adds the "
        "clerks (qalpr user add %s ID \"First Last\" --user %s)\n",
        kAdministrator, folder.c_str(), kAdministrator, folder.c_str(), kAdministrator);
    return 0;
}

}  // namespace qal::host
