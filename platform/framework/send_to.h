#pragma once
// What a list hands to the data module's send-to window (SENDTO_WINDOW, called by name): the
// rows as the list shows them, its columns and sort, a title and a proposed file. One set per
// thread, filled immediately before the call.
#include <string>
#include <vector>

namespace qal::framework {

struct SendToWindowParameters {
    std::string title;                           // the window's title
    std::vector<std::string> headings;           // one per column
    std::vector<std::vector<std::string>> rows;  // cells as the list shows them
    std::string sort;                            // the list's current sort, for people
    std::string default_file;                    // proposed file, without extension
};
using SENDTOWINDOWPARAMETERSTYPE = SendToWindowParameters;

SendToWindowParameters& send_to_parameters();

}  // namespace qal::framework
