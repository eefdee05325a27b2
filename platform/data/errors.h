#pragma once
// The runtime's error state of the calling thread: ERRORCODE(), ERROR(), FILEERRORCODE(),
// FILEERROR() and ERRORFILE(). Every file operation sets it; 0 means the last one succeeded.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::data {

enum ErrorCode : int {
    kNoError = 0,
    kFileNotFound = 2,
    kAccessDenied = 5,
    kFileLocked = 32,
    kRecordNotAvailable = 33,  // end or beginning of a sequence
    kRecordNotFound = 35,
    kFileNotOpen = 37,
    kDuplicateKey = 40,
    kRecordHeld = 43,
    kKeysMustBeRebuilt = 46,
    kInvalidRecordDeclaration = 47,
    kTransactionFailed = 48,
    kFileAlreadyOpen = 52,
    kTransactionActive = 56,
    kRecordChanged = 89,  // changed by another station since it was read
    kDriverError = 90,    // the database reported it: see fileerrorcode() and fileerror()
    kNoTransaction = 91,
    kBadFilter = 800,
    kFieldOverflow = 801,    // a value the field cannot hold: errorfile() names the field
    kUnreadableValue = 802,  // a stored value that is no number in a numeric column: error() names
                             // the file, the field and the row
    kConnectionLost = 803,   // the database server's connection broke (restarted, stopped, ended)
    kReferenced = 1000,      // related records restrict the change
};

// Readable text of a runtime error code ("Record Not Found").
std::string_view error_text(int code);

int errorcode();
std::string error();          // text of errorcode(), or the driver's text (kDriverError, kAccessDenied, ...)
std::string fileerrorcode();  // the driver's own code, "" when the driver reported nothing
std::string fileerror();      // the driver's own message
std::string errorfile();      // the file (or for kDuplicateKey the key, "PRE:KEYEMPLOYEEID") concerned

void set_error(int code, std::string_view file = {}, std::string_view driver_code = {},
               std::string_view driver_message = {});
void clear_error();

// The error text the standard warnings show: the driver's message and code in parentheses
// for kDriverError (for a refused access or an unreadable value, when the driver gave one),
// otherwise the runtime's text and code ("File Not Found (2)"); at most 150 characters.
std::string warning_error_text();

// Operations of this thread that failed for a lost connection to the database server, so far.
// Work that reads many rows before it shows them (a report, an export) compares the count before
// and after: a walk cut short by a lost connection otherwise looks like the end of the rows.
std::uint64_t connections_lost();

// Stored values read by this thread that were no number in a numeric column (each read fails
// with kUnreadableValue): how many so far, and the last one's description. A caller that reads
// many rows before acting on them (a posting) compares the count before and after.
std::uint64_t unreadable_values_read();
std::string last_unreadable_value();
void note_unreadable_value(std::string_view description);

}  // namespace qal::data
