#pragma once
// The demo's files that live outside the company folder (a definition keeps a short path, so they
// go to this user's own temporary folder): one folder per company, so a demo on each database at
// once, or a demo beside the tests, never write into each other's files.
#include <string>
#include <string_view>

namespace qal::core {

// This user's private folder for name and the signed-in company ("" when none can be had).
std::string DemoScratchFolder(std::string_view name = "qalpr-demo");

}  // namespace qal::core
