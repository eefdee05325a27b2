#include "platform/framework/save_messages.h"

#include <mutex>

#include "platform/runtime/message.h"

namespace qal::framework {
namespace {

std::mutex mutex;
StandardWarnings& installed() {
    static StandardWarnings w;
    return w;
}

StandardWarnings standard_warnings() {
    std::lock_guard lock(mutex);
    return installed();
}

}  // namespace

void set_standard_warnings(StandardWarnings warnings) {
    std::lock_guard lock(mutex);
    installed() = std::move(warnings);
}

void report_save_failure(const SaveOutcome& outcome, const FormRecord& record, WriteKind kind) {
    const char* action =
        kind == WriteKind::Insert ? "Adding" : (kind == WriteKind::Change ? "Changing" : "Deleting");
    if (const auto warn = standard_warnings()) {
        if (outcome.result == SaveResult::Duplicate) {
            warn(kWarningDuplicateKey, outcome.detail, {});
            return;
        }
        if (outcome.result == SaveResult::ChangedByOther) {
            warn(kWarningUpdateFailed, record.name(), outcome.detail);
            return;
        }
    }
    switch (outcome.result) {
        case SaveResult::Ok:
            return;
        case SaveResult::Duplicate:
            message(std::string(action) + " this " + record.name() +
                        " record creates a duplicate entry for the key:|" + outcome.detail,
                    "Duplicate Key", Icon::Exclamation);
            return;
        case SaveResult::ChangedByOther:
            message("This " + record.name() +
                        " record was changed by another station.|Your changes were not saved." +
                        (outcome.detail.empty() ? std::string()
                                                : "|Both stations changed: " + outcome.detail + "."),
                    "Record Changed", Icon::Exclamation);
            return;
        case SaveResult::NotFound:
            message("This " + record.name() + " record was deleted by another station.", "Record Deleted",
                    Icon::Exclamation);
            return;
        case SaveResult::Error: {
            const char* verb = kind == WriteKind::Insert
                                   ? " Inserting "
                                   : (kind == WriteKind::Change ? " Saving " : " Deleting ");
            message(outcome.detail + verb + record.name(), "Error", Icon::Exclamation);
            return;
        }
    }
}

bool confirm_delete() {
    return message("Are you sure you want to delete the highlighted record?", "Confirm Delete",
                   Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_NO) == BUTTON_YES;
}

}  // namespace qal::framework
