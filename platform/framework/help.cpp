#include "platform/framework/help.h"

#include <filesystem>

namespace qal::framework {

std::string help_document(const std::string& help_name, const std::string& topic) {
    if (topic.find("://") != std::string::npos) return topic;
    const auto hash = topic.find('#');
    const std::string page = topic.substr(0, hash);
    const std::string anchor = hash == std::string::npos ? std::string() : topic.substr(hash);
    std::filesystem::path folder = help_name;
    std::error_code ec;
    if (!help_name.empty() && !std::filesystem::is_directory(folder, ec)) folder = folder.parent_path();
    const auto file = std::filesystem::absolute(folder / page, ec).lexically_normal();
    return "file://" + file.string() + anchor;
}

LaunchResult open_help(const std::string& help_name, const std::string& topic) {
    return open_document(help_document(help_name, topic));
}

}  // namespace qal::framework
