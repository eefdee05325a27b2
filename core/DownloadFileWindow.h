#pragma once
// Fetches one web address into one local file behind a small wait window. The local file is
// there afterwards only when the whole answer arrived with a success status.
#include <string>
#include <string_view>

namespace qal::core {

// Answers the local file name as given.
std::string DownloadFileWindow(std::string_view local_file, std::string_view url);

}  // namespace qal::core
