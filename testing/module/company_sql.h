#pragma once
// Another program's statements on a test company's embedded database: damaged data, and triggers
// that stand in for writes the database refuses.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/data/database.h"

namespace qal::testing {

// "" when the statements ran, else the database's message.
inline std::string company_sql(const std::filesystem::path& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open((folder / data::kDatabaseFileName).c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open the database";
    } else {
        sqlite3_busy_timeout(db, 5000);
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            error = message ? message : "failed";
        sqlite3_free(message);
    }
    sqlite3_close(db);
    return error;
}

// The first column of the first row the query answers, as text; "" when none.
inline std::string company_value(const std::filesystem::path& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open((folder / data::kDatabaseFileName).c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) value = t;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return value;
}

// Every write of that kind ("INSERT", "UPDATE" or "DELETE") to the table fails from now on.
inline std::string refuse_writes(const std::filesystem::path& folder, const std::string& table,
                                 const std::string& kind) {
    return company_sql(folder, "CREATE TRIGGER \"refuse_" + table + "_" + kind + "\" BEFORE " + kind +
                                   " ON \"" + table +
                                   "\" BEGIN SELECT RAISE(ABORT, 'the disk refused the write'); END");
}

}  // namespace qal::testing
