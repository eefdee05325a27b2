#include "core/ExportFileName.h"

#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string SafeFileName(std::string_view name) {
    std::string out;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        const bool bad = c < 0x20 || c == 0x7F || ch == '/' || ch == '\\' || ch == ':' || ch == '*' ||
                         ch == '?' || ch == '"' || ch == '<' || ch == '>' || ch == '|';
        if (bad) {
            out += '_';
        } else if (ch == '.' && !out.empty() && out.back() == '.') {
            continue;  // ".." never survives
        } else {
            out += ch;
        }
    }
    const auto first = out.find_first_not_of(". ");
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 100) out.resize(100);
    return out.empty() ? std::string("Employee") : out;
}

std::string ExportPdfPath(std::string_view folder, std::string_view name) {
    std::string file = SafeFileName(name);
    const std::string lower = upper(file);
    if (lower.size() < 4 || lower.substr(lower.size() - 4) != ".PDF") file += ".pdf";
    return join_path(clip(folder), file);
}

ExportTarget export_target(std::string_view folder, std::string_view name) {
    const std::string f = native_path(clip(folder));
    if (f.empty()) return {{}, "No folder is set for the file " + std::string(name) + "."};
    if (f.front() != '/') return {{}, "The folder " + clip(folder) + " is not a full path."};
    if (!folder_exists(f)) return {{}, "The folder " + clip(folder) + " does not exist."};
    return {join_path(f, name), {}};
}

bool PathFitsField(std::string_view path, std::size_t width) {
    const std::string why = path_unfit(path, width);
    if (why.empty()) return true;
    (void)message(why + "|Choose a shorter folder or file name.", "Path Too Long", Icon::Exclamation);
    return false;
}

}  // namespace qal::core
