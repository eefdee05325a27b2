// GETCASE of the shared module: the text case remembered per field. Asked with "000" + the field
// name it answers the remembered case ("DEF" as typed, "CAP" capitalized, "UPR" all capitals),
// or "" when none is remembered; told with one of those three + the field name it remembers it.
// The choices are kept in the company data folder, in "GetCase.ini", section "Text Case".
#include <array>
#include <string_view>

#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

constexpr std::string_view kSection = "Text Case";
constexpr std::array<std::string_view, 3> kCases{"DEF", "CAP", "UPR"};

std::string case_file() {
    return join_path(DATAPATH, "GetCase.ini");
}

Value get_case(std::span<const Value> args) {
    const std::string text = args.empty() ? std::string() : clip(args[0].as_text());
    if (text.size() <= 3) return Value("");
    const std::string prefix = text.substr(0, 3);
    const std::string field = text.substr(3);
    IniFile ini(case_file());
    if (prefix == "000") {
        const std::string remembered = ini.read(kSection, field);
        for (auto c : kCases)
            if (remembered == c) return Value(remembered);
        return Value("");
    }
    for (auto c : kCases)
        if (prefix == c) {
            (void)ini.write(kSection, field, prefix);
            return Value(prefix);
        }
    return Value("");
}

}  // namespace

void register_get_case() {
    ProcedureTable::instance().add({"GETCASE", ProcedureKind::Function, "(STRING)", &get_case});
}

}  // namespace qal::siblings
