#pragma once
// The demo's files that its definitions name (a definition keeps a path in 60 characters): in the
// company folder when its path leaves room, else in a folder of this user's own under the home
// folder (a shorter name when the home's path leaves the usual one no room), one per company, so
// a demo on each database at once, two clones' demos, or a demo beside the tests, never write
// into each other's files. Never a name in the shared temporary folder,
// which another user could make first and the stored definitions would then follow.
#include <cstddef>
#include <string>
#include <string_view>

namespace qal::core {

// The folder for name ("qalpr-demo": the base itself; "qalpr-demo-certified": its "certified"
// folder) of the signed-in company: the company folder, or $HOME/.qalpr-demo-<hash of the company
// folder>-<uid> (mode 0700) when the company's path is too long, $HOME/.qd<hash>-<uid> when that
// one is too; "" when none is this user's own with room for the definitions' paths.
std::string DemoScratchFolder(std::string_view name = "qalpr-demo");
// The same, and when there is no folder, why names the reason: the home folder open to others or
// another user's, or the path the demo's longest file would have, its length and the width.
std::string DemoScratchFolder(std::string_view name, std::string& why);

// The path of file in that folder when it fits a field of width characters; otherwise "" and why
// names the path and the field's width.
std::string DemoScratchFile(std::string_view file, std::size_t width, std::string& why,
                            std::string_view name = "qalpr-demo");

}  // namespace qal::core
