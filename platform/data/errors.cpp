#include "platform/data/errors.h"

#include "platform/data/lock_holder.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {

struct ErrorState {
    int code = 0;
    std::string file;
    std::string driver_code;
    std::string driver_message;
};

ErrorState& state() {
    thread_local ErrorState s;
    return s;
}

struct CodeText {
    int code;
    std::string_view text;
};

constexpr CodeText kTexts[] = {
    {kNoError, ""},
    {kFileNotFound, "File Not Found"},
    {kAccessDenied, "Access Denied"},
    {kFileLocked, "File Is Already Locked"},
    {kRecordNotAvailable, "Record Not Available"},
    {kRecordNotFound, "Record Not Found"},
    {kFileNotOpen, "File Not Open"},
    {kDuplicateKey, "Creates Duplicate Key"},
    {kRecordHeld, "Record Is Already Held"},
    {kKeysMustBeRebuilt, "Key Files Must Be Rebuilt"},
    {kInvalidRecordDeclaration, "Invalid Record Declaration"},
    {kTransactionFailed, "Unable to Log Transaction"},
    {kFileAlreadyOpen, "File Already Open"},
    {kTransactionActive, "Transaction Already Active"},
    {kRecordChanged, "Record Changed By Another Station"},
    {kDriverError, "File System Error"},
    {kNoTransaction, "No Transaction Active"},
    {kBadFilter, "Invalid Filter Expression"},
    {kFieldOverflow, "Value Does Not Fit Its Field"},
    {kUnreadableValue, "Value Is Not A Number"},
    {kConnectionLost, "Connection To The Database Server Lost"},
    {kReferenced, "Record Is Referenced From Another File"},
};

}  // namespace

std::string_view error_text(int code) {
    for (const auto& t : kTexts)
        if (t.code == code) return t.text;
    return "Unknown Error Posted";
}

int errorcode() {
    return state().code;
}

// A station refused the company's lock is told who holds it and what they are doing.
static bool held_by_another(const ErrorState& s) {
    return s.code == kTransactionFailed && s.driver_code == kHeldByCode && !s.driver_message.empty();
}

std::string error() {
    const ErrorState& s = state();
    if (held_by_another(s)) return s.driver_message;
    if ((s.code == kDriverError || s.code == kUnreadableValue || s.code == kInvalidRecordDeclaration ||
         s.code == kAccessDenied) &&
        !s.driver_message.empty())
        return s.driver_message;
    return std::string(error_text(s.code));
}

std::string fileerrorcode() {
    return state().driver_code;
}
std::string fileerror() {
    return state().driver_message;
}
std::string errorfile() {
    return state().file;
}

namespace {
std::uint64_t& lost_connections() {
    thread_local std::uint64_t n = 0;
    return n;
}
}  // namespace

std::uint64_t connections_lost() {
    return lost_connections();
}

void set_error(int code, std::string_view file, std::string_view driver_code,
               std::string_view driver_message) {
    ErrorState& s = state();
    if (code == kConnectionLost) ++lost_connections();
    s.code = code;
    s.file.assign(file);
    s.driver_code.assign(driver_code);
    s.driver_message.assign(driver_message);
}

// Called after every operation that succeeds, row after row: nothing to do when already clear.
void clear_error() {
    ErrorState& s = state();
    if (s.code == kNoError && s.file.empty() && s.driver_code.empty() && s.driver_message.empty()) return;
    set_error(kNoError);
}

std::string warning_error_text() {
    const ErrorState& s = state();
    std::string text;
    if (held_by_another(s)) {
        text = s.driver_message;
    } else if (s.code == kDriverError) {
        text = clip(s.driver_message) + " (" + clip(s.driver_code) + ")";
    } else if ((s.code == kUnreadableValue || s.code == kInvalidRecordDeclaration ||
                s.code == kAccessDenied) &&
               !s.driver_message.empty()) {
        text = clip(s.driver_message) + " (" + std::to_string(s.code) + ")";
    } else {
        text = clip(error_text(s.code)) + " (" + std::to_string(s.code) + ")";
    }
    if (text.size() > 150) text.resize(150);
    return text;
}

namespace {
struct UnreadableValues {
    std::uint64_t count = 0;
    std::string last;
};
UnreadableValues& unreadable() {
    thread_local UnreadableValues u;
    return u;
}
}  // namespace

std::uint64_t unreadable_values_read() {
    return unreadable().count;
}

std::string last_unreadable_value() {
    return unreadable().last;
}

void note_unreadable_value(std::string_view description) {
    ++unreadable().count;
    unreadable().last = std::string(description);
}

}  // namespace qal::data
