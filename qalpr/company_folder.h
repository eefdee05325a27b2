#pragma once
// The company folder's own files are named in fixed-width fields (the report writer's layout
// folder and file): a folder too long for them is refused before a company is made or copied in
// it, rather than found out, cut, in the middle of a payroll.
#include <cstddef>
#include <string>

namespace qal::host {

// The longest company folder path (from the root) whose own files fit their fields.
std::size_t longest_company_folder();

// "" when the folder (as given; read from the root) is short enough; otherwise the sentence
// saying the folder, its length, the limit and the path that would not fit.
std::string company_folder_unfit(const std::string& folder);

}  // namespace qal::host
