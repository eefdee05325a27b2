#pragma once
// The company database: one database file in the company data folder (DATAPATH), or a schema of
// a PostgreSQL database the folder's INI names, shared by every thread and process that works on
// the company. Each thread has its own connection.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/backend.h"

namespace qal::data {

// Name of the database file inside the company data folder.
inline constexpr const char* kDatabaseFileName = "company.db";

// Where a company's data is kept is set in the company folder's INI file:
//   [Database]
//   Engine=PostgreSQL             (absent or SQLite: the database file in the folder)
//   URL=postgresql://clerk@dbhost:5432/payroll
//   Schema=acme                   (required: letters, digits and _, one per company)
//   PasswordFile=/home/clerk/.acme-db   (optional; readable by its owner only)
// The password is never in the INI: it comes from the password file, or from the environment
// and files the PostgreSQL client reads itself (PGPASSWORD, ~/.pgpass).
inline constexpr const char* kCompanyIniName = "qalpr.ini";
inline constexpr const char* kDatabaseSection = "Database";

struct PostgresSetting {
    std::string url;
    std::string schema;
    std::string password;
};
struct CompanyConnection {
    bool postgres = false;
    PostgresSetting pg;
};
// The company folder's setting; false, with why for the person, when it is refused (a password
// in clear, a password file others may read, a missing or bad schema name).
bool read_connection(const std::string& folder, CompanyConnection& out, std::string& why);
// Sets the company folder's INI to keep its data in PostgreSQL at url (no password in it).
bool write_postgres_connection(const std::string& folder, const std::string& url, const std::string& schema,
                               std::string& why);

// A company database on a PostgreSQL server: the schema of setting, made when missing.
std::unique_ptr<Backend> open_postgres_backend(const PostgresSetting& setting, Outcome& outcome);
// A connection of its own on the company in folder, as its setting says, without opening it
// for the process (a copy between companies).
std::unique_ptr<Backend> open_company_backend(const std::string& folder, Outcome& outcome);

// Opens (creating when needed) the company database in folder for the whole process and
// creates or upgrades the table of every declared file. Threads connect on first use.
Outcome open_company(const std::string& folder);
// Copies every row of every declared file of the company in from into the company in to (each
// on the backend its folder's INI names), which must hold no rows yet, then compares every row
// of both. The folder's own files (stored check PDFs, attachments, layouts; not the database,
// nor a key folder) come along, and so do the company's INI settings other than its database;
// stored texts that name something inside the old folder name it inside the new one. False,
// with why, when anything was refused, failed or differs; the target's copy is then not kept.
struct CopyReport {
    std::size_t files = 0;         // data files
    std::size_t folder_files = 0;  // files of the company folder
    std::int64_t rows = 0;         // copied, and compared equal
    std::string why;
};
// Where a copy has got to, for a person watching a long one: told after each data file is copied,
// and again after each is compared.
struct CopyStep {
    bool comparing = false;
    std::string_view file;
    std::size_t done = 0, total = 0;  // data files
    std::int64_t rows = 0;            // of this file
};
using CopyProgress = std::function<void(const CopyStep&)>;
// The new folder must be this user's own and no one else's to write in. A mark naming the folder
// copied from is written there first and removed last, so a copy stopped midway is known: a new
// copy of the same company replaces it, anything else is refused.
bool copy_company(const std::string& from, const std::string& to, CopyReport& report,
                  const CopyProgress& progress = {});
inline constexpr const char* kUnfinishedCopyName = "copy-unfinished.txt";
// The folder an unfinished copy in folder was made from; nullopt when folder holds none.
std::optional<std::string> unfinished_copy_of(const std::string& folder);
// What a folder holding an unfinished copy is told as, for every command that opens one.
std::string unfinished_copy_text(const std::string& folder);
// Compares every row of every declared file of two companies, in row order; "" when equal.
std::string compare_companies(Backend& a, Backend& b, std::int64_t* rows = nullptr);

// Closes the calling thread's connection (a transaction still open on it is rolled back).
void close_thread_connection();
// The folder open_company was given; "" before.
std::string company_folder();
// Whether the company open_company opened keeps its data on a server (every station's folder
// naming the same schema) rather than in its folder.
bool company_on_server();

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
// The calling thread's connection as it is, opening none; nullptr when closed.
Backend* current_thread_backend();
// Creates or upgrades a file's table once per process (done for declared files on open).
Outcome ensure_file(const FileDef& file);

// Mends the rows of an existing table that break a key declared unique since they were written
// (merging or renumbering them through the file's own manager); false when it could not.
using KeyRepair = bool (*)();
// When ensure_file finds a file's unique key cannot be made over the rows it holds, the file's
// repair runs once, on the table as it was, and the upgrade is tried again.
void register_key_repair(const FileDef& file, KeyRepair repair);

// Changes each time a company is opened, so files know to check their tables again.
std::uint64_t company_epoch();

// This thread's writes per file, so readers ahead of the writer know what changed since they
// read: each write is numbered per file and kept in a short log with the row and its new record.
enum class WriteKind : std::uint8_t { Unknown, Insert, Update, Delete };
struct WriteNote {
    std::uint64_t number = 0;  // write_count(file) just after the write
    WriteKind kind = WriteKind::Unknown;
    std::int64_t row = 0;
    const void* after = nullptr;         // the record written (insert, update)
    std::vector<std::uint16_t> changed;  // fields an update changed
};
std::uint64_t write_count(const FileDef& file);
// Rollbacks on this thread: rows may have come back, so nothing read before can be trusted.
std::uint64_t rollback_count();
// Writes to file numbered after since, oldest first; false when the log no longer reaches back.
bool writes_since(const FileDef& file, std::uint64_t since, std::vector<const WriteNote*>& out);
// after/before: the record as written and as it was (for an update or a delete) when known.
// changed: an update's changed fields when the caller has them (from the backend's own
// comparison), else they are found by comparing after with before.
void note_write(const FileDef& file, WriteKind kind = WriteKind::Unknown, std::int64_t row = 0,
                const void* after = nullptr, const void* before = nullptr,
                const std::vector<std::uint16_t>* changed = nullptr);
// An insert whose image the caller gives up (a batch's row once written): the log takes it as
// the record written and hands back in its place an image of the file it no longer needs, so a
// row of a batch is not copied a second time.
void note_insert_taking(const FileDef& file, std::int64_t row, void*& image);
void note_rollback();
// Whether this thread wrote the row of file after write number since (write_count(file) then).
// Known exactly only for writes of the open transaction; anything else answers true.
bool row_written_since(const FileDef& file, std::int64_t row, std::uint64_t since);

}  // namespace qal::data
