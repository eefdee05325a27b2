#include "platform/report/save_file_chooser.h"

#include "platform/runtime/session.h"

namespace qal::report {

std::optional<std::string> ask_save_file(const SaveFileQuestion& q) {
    auto* chooser = dynamic_cast<SaveFileChooser*>(&current_session());
    if (!chooser)
        throw UnexpectedInteraction("save-file dialog \"" + q.title + "\" (the session has no file dialogs)");
    return chooser->choose_save_file(q);
}

}  // namespace qal::report
