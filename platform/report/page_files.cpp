#include "platform/report/page_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qal::report {

std::string unique_page_file_name(int page) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string pattern = (dir / ("qalpr-" + std::to_string(page) + "-XXXXXX.wmf")).string();
    int fd = mkstemps(pattern.data(), 4);
    if (fd >= 0) close(fd);
    return pattern;
}

void delete_page_files(std::span<const std::string> files) {
    std::error_code ec;
    for (const std::string& f : files) std::filesystem::remove(f, ec);
}

}  // namespace qal::report
