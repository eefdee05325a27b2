#pragma once
// The main job: a whole payroll on a fresh demo company, as far as the module is built.
#include <string>

namespace qal::host {

// Writes its outputs into folder (created when missing; what an earlier demo left there is cleared
// first, and a folder holding anything else is refused) and prints where. With a PostgreSQL URL
// the company's data is kept on that server (a schema of its own) instead of in the folder.
// Answers 0 on success.
int run_demo(const std::string& folder, const std::string& postgres_url = {});

}  // namespace qal::host
