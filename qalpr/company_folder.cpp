#include "qalpr/company_folder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored_path.h"

namespace qal::host {

namespace {

// The layouts the program copies into a company folder and runs from there, as shipped.
std::string longest_layout_name() {
    std::string longest;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(shipped_path("report-samples"), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > longest.size()) longest = name;
    }
    return longest;
}

// A path kept of the company's own, as it is written under the folder: the folder with a
// trailing separator (the check run's layout folder) and the longest layout's file.
struct KeptPath {
    const char* what;
    std::size_t width;
    std::string under;  // what follows the folder
};

std::vector<KeptPath> kept_paths() {
    return {
        {"the report writer's layout folder", decltype(rw::RuntimeReport::SEARCHPATH)::width, "/"},
        {"a layout's path", decltype(rw::RuntimeReport::FILENAME)::width, "/" + longest_layout_name()},
    };
}

}  // namespace

std::size_t longest_company_folder() {
    std::size_t longest = SIZE_MAX;
    for (const auto& k : kept_paths())
        longest = std::min(longest, k.width - std::min(k.width, k.under.size()));
    return longest;
}

std::string company_folder_unfit(const std::string& folder) {
    const std::string at = absolute_path(folder);
    const std::string path = at.empty() ? folder : at;
    for (const auto& k : kept_paths())
        if (!path_unfit(path + k.under, k.width).empty())
            return "the folder " + path + " is " + std::to_string(path.size()) +
                   " characters long: a company folder may be at most " +
                   std::to_string(longest_company_folder()) + " characters from the root, so that " + k.what +
                   " (" + path + k.under + ") fits the " + std::to_string(k.width) +
                   " characters that keep it; choose a shorter folder";
    return {};
}

}  // namespace qal::host
