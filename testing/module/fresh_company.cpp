#include "testing/module/fresh_company.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "testing/data/fresh_database.h"

namespace qal::testing {

FreshCompany::FreshCompany(const CompanyOptions& options) {
    // A session begins with every record buffer blank: none still holds a row an earlier test's
    // company left there, which a lookup that trusts a buffer already holding its key would take.
    for (data::FileManager* m : data::thread_file_managers()) m->Clear();
    SignIn who;
    who.user_id = options.user_id;
    who.company_id = options.company_id;
    who.company_name = options.company_name;
    who.country = options.country;
    who.data_path = folder_.path().string();
    who.control_path = folder_.path().string();
    who.ini_path = ini_file().string();
    who.app_data_folder = folder_.path().string();
    if (!options.postgres_url.empty()) {
        static std::atomic<int> companies{0};
        server_ = options.postgres_url;
        schema_ = "qt_" + std::to_string(::getpid()) + "_c" + std::to_string(++companies);
        std::string why;
        error_ = data::write_postgres_connection(folder_.path().string(), server_, schema_, why)
                     ? sign_in(who, options.settings)
                     : data::kFileNotFound;
        EXPECT_EQ(why, "");
    } else {
        error_ = copy_fresh_database(folder_.path()) ? sign_in(who, options.settings) : data::kFileNotFound;
    }
    // Each test company seals with a key of its own, never one in the user's real folder.
    // (the company's setting of the key file, read by the module's secrets)
    (void)IniFile(ini_file().string())
        .write("Secrets", "KeyFile", (station_.path() / "company.key").string());
    // The user's window places and list sorts, too, are this test's own.
    framework::set_position_file((station_.path() / "windows.ini").string());
}

FreshCompany::~FreshCompany() {
    framework::set_position_file({});
    data::close_thread_connection();
    if (schema_.empty()) return;
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {server_.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    if (PQstatus(c) == CONNECTION_OK)
        PQclear(
            PQexec(c, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE")
                          .c_str()));
    PQfinish(c);
}

std::string test_server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

ModuleTest::ModuleTest(const CompanyOptions& options) : company(options) {
    EXPECT_TRUE(company.ok()) << "sign-in failed: " << company.error();
    framework::global_request() = framework::NoRequest;
    framework::global_response() = framework::NoResponse;
}

void ModuleTest::TearDown() {
    for (const auto& p : session.problems()) ADD_FAILURE() << p;
    for (const auto& e : session.unused_expectations()) ADD_FAILURE() << "not asked: " << e;
}

int ModuleTest::open(const std::string& procedure, int request) {
    framework::global_request() = request;
    framework::global_response() = framework::NoResponse;
    try {
        const auto r = ProcedureTable::instance().call(procedure);
        if (std::holds_alternative<CallError>(r)) ADD_FAILURE() << std::get<CallError>(r).message;
    } catch (const UnexpectedInteraction& e) {
        ADD_FAILURE() << procedure << ": " << e.what();
    }
    return framework::global_response();
}

}  // namespace qal::testing
