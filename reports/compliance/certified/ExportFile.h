#pragma once
// The name of a certified run's CSV or text file: the company's federal id digits, "_", the
// day's sequence and ".csv" or ".txt", in the definition's folder. Earlier days' files of that
// pattern are removed first; nothing else in the folder is touched.
#include <string>
#include <string_view>

namespace qal::reports::certified {

// The next file of the day; extension ".csv" or ".txt".
std::string next_export_file(const std::string& folder, std::string_view federal_id,
                             std::string_view extension);

}  // namespace qal::reports::certified
