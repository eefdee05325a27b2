#pragma once
// The command line of `qalpr call FOLDER PROCEDURE [ARG...] [--script FILE] [--user ID]`.
#include <cstring>
#include <string>
#include <variant>
#include <vector>

namespace qal::host {

struct CallLine {
    std::string folder;
    std::string procedure;
    std::vector<std::string> args;
    std::string script;  // empty: none
    std::string user = "ADM";
};

// argv holds what follows "call". An option without its value is an error, never an argument.
inline std::variant<CallLine, std::string> parse_call_line(int argc, const char* const* argv) {
    if (argc < 2) return std::string("call takes a company folder and a procedure name");
    CallLine line;
    line.folder = argv[0];
    line.procedure = argv[1];
    for (int i = 2; i < argc; ++i) {
        const bool script = !std::strcmp(argv[i], "--script");
        if (script || !std::strcmp(argv[i], "--user")) {
            if (i + 1 >= argc || !*argv[i + 1])
                return std::string(argv[i]) + (script ? " needs a script file" : " needs a user id");
            (script ? line.script : line.user) = argv[++i];
        } else {
            line.args.emplace_back(argv[i]);
        }
    }
    return line;
}

}  // namespace qal::host
