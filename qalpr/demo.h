#pragma once
// The main job: a whole payroll on a fresh demo company, as far as the module is built.
#include <string>

namespace qal::host {

// Writes its outputs into folder (created when missing) and prints where. Answers 0 on success.
int run_demo(const std::string& folder);

}  // namespace qal::host
