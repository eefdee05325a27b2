#pragma once
// Window procedures live in the runtime's procedure table under their name and kind; this lets
// one test open every window headless.
#include <string>
#include <vector>

#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"

namespace qal::framework {

// The procedure-table function of a window procedure: runs a W and answers its response.
//   static const RegisterProcedure reg{{"BrowsePREmp", ProcedureKind::List, "",
//   &window_procedure<BrowsePREmp>}};
template <class W>
Value window_procedure(std::span<const Value>) {
    W w;
    global_response() = w.run();
    return Value(global_response());
}

bool is_window_kind(ProcedureKind kind);
// Every registered window procedure (lists, forms, pickers, windows), in name order.
std::vector<ProcedureEntry> window_procedures();

struct HeadlessRun {
    std::string procedure;
    int response = 0;
    std::vector<std::string> windows;   // every window opened on the way
    std::vector<std::string> messages;  // every message, caption first
    std::string failure;                // what went wrong, empty when nothing did
};
// Opens the procedure with the request under a session that closes each window as soon as it
// has opened and answers every message with its default button.
HeadlessRun open_headless(const std::string& procedure, int request = 0);

}  // namespace qal::framework
