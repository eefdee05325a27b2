#pragma once
// File open, save and folder dialogs and the calendar, answered by the thread's session.
#include <optional>
#include <string>

#include "platform/framework/ui_session.h"

namespace qal::framework {

inline std::optional<std::string> file_dialog(const FileDialogRequest& r) {
    return ui_session("file dialog " + r.title).ask_file(r);
}
inline std::optional<Day> calendar(const std::string& title, Day initial) {
    return ui_session("calendar " + title).ask_date({title, initial});
}

}  // namespace qal::framework
