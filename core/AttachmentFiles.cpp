#include "core/AttachmentFiles.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

struct TypeByPrefix {
    const char* prefix;
    const char* type;
};
constexpr std::array<TypeByPrefix, 10> kTypes{{{"PD", "PDF"},
                                               {"TI", "Bitmap"},
                                               {"BM", "Bitmap"},
                                               {"JP", "Bitmap"},
                                               {"GI", "Bitmap"},
                                               {"DO", "DOC"},
                                               {"PP", "PPT"},
                                               {"TX", "TXT"},
                                               {"XL", "XL"},
                                               {"HT", "WebPage"}}};

}  // namespace

std::string AttachmentType(std::string_view path) {
    // The text after the path's last "." (a folder's dot counts, as the stored types always had it).
    const auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos) return "Other";
    const std::string extension = upper(std::string(path.substr(dot + 1, 10)));
    for (const auto& t : kTypes)
        if (extension.starts_with(t.prefix)) return t.type;
    return "Other";
}

data::KeptIni CompanySetupIni() {
    return data::KeptIni(TarnockSetupIniFile());
}

std::string TarnockSetupIniFile() {
    std::error_code error;
    if (!INIPATH.empty() && std::filesystem::is_directory(native_path(INIPATH), error))
        return join_path(INIPATH, "TarnockSetup.ini");
    return join_path(split_path(INIPATH).folder, "TarnockSetup.ini");
}

}  // namespace qal::core
