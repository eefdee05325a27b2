#pragma once
// The company database: one database file in the company data folder (DATAPATH), shared by
// every thread and process that works on the company. Each thread has its own connection.
#include <cstdint>
#include <span>
#include <string>

#include "platform/data/backend.h"

namespace qal::data {

// Name of the database file inside the company data folder.
inline constexpr const char* kDatabaseFileName = "company.db";

// Opens (creating when needed) the company database in folder for the whole process and
// creates or upgrades the table of every declared file. Threads connect on first use.
Outcome open_company(const std::string& folder);
// Closes the calling thread's connection (a transaction still open on it is rolled back).
void close_thread_connection();
// The folder open_company was given; "" before.
std::string company_folder();

// Every data file the module declares.
std::span<const FileDef* const> declared_files();
// The file manager of each declared prefix, aliases included ("PRE", "PRE1").
struct Accessor {
    std::string_view prefix;
    FileManager& (*access)();
};
std::span<const Accessor> declared_accessors();

// The calling thread's connection; nullptr (with the error set) when no company is open or
// the database cannot be opened.
Backend* thread_backend();
// Creates or upgrades a file's table once per process (done for declared files on open).
Outcome ensure_file(const FileDef& file);

// Changes each time a company is opened, so files know to check their tables again.
std::uint64_t company_epoch();

// Counters of writes per file on this thread, so readers ahead of the writer know to re-read.
std::uint64_t write_generation(const FileDef& file);
void note_write(const FileDef& file);
void note_rollback();

}  // namespace qal::data
