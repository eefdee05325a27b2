#pragma once
// The standard messages of record writes made by forms and lists.
#include <functional>
#include <string_view>

#include "platform/framework/form_record.h"

namespace qal::framework {

// The module's warning table by code (name and second text as its messages take them), which
// the module installs when it starts; the framework cannot name it. Without one the framework
// shows texts of its own.
using StandardWarnings = std::function<int(int code, std::string_view name, std::string_view second)>;
void set_standard_warnings(StandardWarnings warnings);
inline constexpr int kWarningUpdateFailed = 15;  // "This record was changed by another station."
inline constexpr int kWarningDuplicateKey =
    24;  // "Adding this record creates a duplicate entry for the key:"

enum class WriteKind { Insert, Change, Delete };

// Shows the standard message for a failed write.
void report_save_failure(const SaveOutcome& outcome, const FormRecord& record, WriteKind kind);
// "Are you sure you want to delete the highlighted record?": true on Yes.
bool confirm_delete();

}  // namespace qal::framework
