#pragma once
// SENDTO_WINDOW of the data module: sends a list's rows to a tab-separated or CSV file the user
// picks (by the file's extension: ".csv" is comma-separated, anything else tab-separated), with
// the column headings first. The caller fills the thread's parameters, then calls the
// procedure by name; it answers 1 when the file was written, 0 otherwise.
#include <string>
#include <vector>

namespace qal::siblings {

struct SendToWindowParameters {
    std::string title;                           // the window's title
    std::vector<std::string> headings;           // one per column
    std::vector<std::vector<std::string>> rows;  // cells as the list shows them
    std::string sort;                            // the list's current sort, for people
    std::string default_file;                    // proposed file, without extension
};
using SENDTOWINDOWPARAMETERSTYPE = SendToWindowParameters;

SendToWindowParameters& send_to_parameters();

// The lines of a file in either format.
std::vector<std::string> send_to_lines(const SendToWindowParameters& p, bool csv);

}  // namespace qal::siblings
