#pragma once
// Asking the user for a file to save to (the export file, the PDF's name and place). A session
// with file dialogs implements SaveFileChooser.
#include <optional>
#include <string>

namespace qal::report {

struct SaveFileQuestion {
    std::string title;      // "PDF File Name and Location"
    std::string masks;      // "PDF Files|*.pdf|All Files|*.*"
    std::string file_name;  // proposed name
};

class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    // The chosen file, or nullopt when the user cancels.
    virtual std::optional<std::string> choose_save_file(const SaveFileQuestion& q) = 0;
};

// Asks through the current session; a session without file dialogs raises UnexpectedInteraction.
std::optional<std::string> ask_save_file(const SaveFileQuestion& q);

}  // namespace qal::report
