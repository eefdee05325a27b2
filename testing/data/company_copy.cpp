#include "testing/data/company_copy.h"

#include <libpq-fe.h>

#include <cstdio>
#include <system_error>

#include "platform/data/database.h"

namespace qal::testing {

bool copy_company_for_run(const std::filesystem::path& pristine, const std::filesystem::path& folder,
                          const std::string& url, const std::string& schema) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!url.empty()) {
        std::string why;
        if (!data::write_postgres_connection(folder.string(), url, schema, why)) {
            std::fprintf(stderr, "the server setting was refused: %s\n", why.c_str());
            return false;
        }
        data::CopyReport report;
        if (!data::copy_company(pristine.string(), folder.string(), report)) {
            std::fprintf(stderr, "the company was not copied: %s\n", report.why.c_str());
            return false;
        }
        return true;
    }
    for (const auto& e : std::filesystem::directory_iterator(pristine))
        if (e.is_regular_file() && !std::filesystem::copy_file(e.path(), folder / e.path().filename(), ec)) {
            std::fprintf(stderr, "%s was not copied: %s\n", e.path().c_str(), ec.message().c_str());
            return false;
        }
    return true;
}

void drop_server_copy(const std::string& url, const std::string& schema) {
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    if (PQstatus(c) == CONNECTION_OK)
        PQclear(PQexec(
            c,
            ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
    PQfinish(c);
}

}  // namespace qal::testing
