#pragma once
// What runs of this user left in the private work folder. Tests of other families run at the same
// time and hold their own run folders, so a folder some run holds at this moment is that run's:
// only one nobody holds was left behind.
#include <filesystem>
#include <vector>

namespace qal::testing {

// The folders nobody holds and everything in them.
std::vector<std::filesystem::path> run_folders_left();

}  // namespace qal::testing
