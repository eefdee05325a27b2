#pragma once
// The demo company's union with a wage table and its fringe line, a pay package with its items,
// and a billing craft table.
#include <string>

namespace qal::setup {

// Appends a line per thing done to report; false on failure.
bool DemoUnionsAndPackages(std::string& report);

}  // namespace qal::setup
