#pragma once
// The standard messages of record writes made by forms and lists.
#include "platform/framework/form_record.h"

namespace qal::framework {

enum class WriteKind { Insert, Change, Delete };

// Shows the standard message for a failed write.
void report_save_failure(const SaveOutcome& outcome, const FormRecord& record, WriteKind kind);
// "Are you sure you want to delete the highlighted record?": true on Yes.
bool confirm_delete();

}  // namespace qal::framework
