#include "qalpr/host_script.h"

#include <cstdlib>

#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::host {

namespace {
std::string trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}
}  // namespace

std::variant<bool, ScriptError> load_script(const std::string& path, ScriptedMessages& session) {
    auto text = read_lines(path);
    if (!text.result.ok()) return ScriptError{0, "cannot read the script " + path + ": " + text.result.message};
    int n = 0;
    for (const auto& raw : text.lines) {
        ++n;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto space = line.find(' ');
        std::string verb = upper(line.substr(0, space));
        auto eq = line.rfind('=');
        if ((verb != "ANSWER" && verb != "ALWAYS") || space == std::string::npos || eq == std::string::npos ||
            eq < space)
            return ScriptError{n, "expected 'answer PATTERN = BUTTON' or 'always PATTERN = BUTTON'"};
        std::string pattern = trim(line.substr(space + 1, eq - space - 1));
        std::string button = trim(line.substr(eq + 1));
        if (pattern.empty() || button.empty()) return ScriptError{n, "a pattern and a button are both needed"};
        ScriptedMessages::Answer answer = button;
        if (is_numeric(button)) answer = static_cast<unsigned>(std::strtoul(button.c_str(), nullptr, 10));
        if (verb == "ANSWER") session.expect(pattern, answer);
        else session.always(pattern, answer);
    }
    return true;
}

}  // namespace qal::host
