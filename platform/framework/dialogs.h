#pragma once
// File open, save and folder dialogs (one file or several), the colour and font dialogs and the calendar,
// answered by the thread's session; printer dialogs are in printer_dialog.h.
#include <optional>
#include <string>

#include "platform/framework/ui_session.h"

namespace qal::framework {

inline std::optional<std::string> file_dialog(const FileDialogRequest& r) {
    return ui_session("file dialog " + r.title).ask_file(r);
}
// Several files chosen at once (the request's kind is Open); nullopt when cancelled.
inline std::optional<std::vector<std::string>> multi_file_dialog(const FileDialogRequest& r) {
    return ui_session("file dialog " + r.title).ask_files(r);
}
inline std::optional<long> colour_dialog(const std::string& title, long initial = -1) {
    return ui_session("colour dialog " + title).ask_colour({title, initial});
}
// The font chosen, starting from `initial`; nullopt when cancelled.
inline std::optional<FontChoice> font_dialog(const std::string& title, const FontChoice& initial) {
    return ui_session("font dialog " + title).ask_font({title, initial});
}
inline std::optional<Day> calendar(const std::string& title, Day initial) {
    return ui_session("calendar " + title).ask_date({title, initial});
}

}  // namespace qal::framework
