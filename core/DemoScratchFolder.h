#pragma once
// The demo's files that live outside the company folder (a definition keeps a short path, so they
// go to this user's own temporary folder): one folder per company, so a demo on each database at
// once, two clones' demos, or a demo beside the tests, never write into each other's files.
#include <cstddef>
#include <string>
#include <string_view>

namespace qal::core {

// This user's private folder (mode 0700) for name and the signed-in company, under a fixed short
// root rather than $TMPDIR, and named by a hash of the company folder's absolute path, so that its
// files' paths fit a definition's fields however deep the company or long $TMPDIR ("" when none can
// be had).
std::string DemoScratchFolder(std::string_view name = "qalpr-demo");

// The path of file in that folder when it fits a field of width characters; otherwise "" and why
// names the path and the field's width.
std::string DemoScratchFile(std::string_view file, std::size_t width, std::string& why,
                            std::string_view name = "qalpr-demo");

}  // namespace qal::core
