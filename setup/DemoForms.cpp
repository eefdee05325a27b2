#include "setup/DemoForms.h"

#include <exception>

#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"

namespace qal::setup {

bool RunDemoForm(const char* area, const char* procedure, int request, framework::ScriptedSession& session,
                 std::string& report) {
    const std::string what = std::string(area) + ": " + procedure;
    bool completed = false;
    try {
        SessionScope scope(session);
        framework::global_request() = request;
        const auto r = ProcedureTable::instance().call(procedure);
        completed = !std::holds_alternative<CallError>(r) &&
                    framework::global_response() == framework::RequestCompleted;
    } catch (const std::exception& e) {
        report += what + " failed: " + e.what() + "\n";
        return false;
    }
    for (const auto& p : session.problems()) report += what + ": " + p + "\n";
    if (!session.problems().empty()) return false;
    if (!completed) report += what + " did not save\n";
    return completed;
}

bool FinishDemoForm(framework::WindowDriver& w) {
    if (w.is_open()) w.press("?OK");
    if (!w.is_open()) return true;
    w.press("?CANCEL");
    return false;
}

}  // namespace qal::setup
