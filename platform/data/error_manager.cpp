#include "platform/data/error_manager.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {

std::vector<std::string>& stack() {
    thread_local std::vector<std::string> s;
    return s;
}

struct Hooks {
    std::mutex mutex;
    ErrorManager::WarningHook warning;
    ErrorManager::HaltHook halt;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

void warn_beep() {
    if (GLO.AUDIBLEBEEPS) beep();
}

int& callers_telling() {
    thread_local int n = 0;
    return n;
}

// Under a CallerTellsFailures the failure goes to the diagnostic log only.
bool told_by_caller(std::string_view caption, std::string_view text) {
    if (callers_telling() == 0) return false;
    log_failure(caption, text);
    return true;
}

}  // namespace

void ErrorManager::PushProcedure(std::string_view name) {
    stack().emplace_back(name);
}

void ErrorManager::PopProcedure() {
    if (!stack().empty()) stack().pop_back();
}

std::string ErrorManager::CurrentProcedure() const {
    return stack().empty() ? std::string() : stack().back();
}

int ErrorManager::Depth() const {
    return static_cast<int>(stack().size());
}

void ErrorManager::ReportFileError(std::string_view action, std::string_view file) {
    std::string text;
    text.append(" ").append(action).append(" ").append(file);
    ReportErrorText(text);
}

void ErrorManager::ReportErrorText(std::string_view after_error_text) {
    warn_beep();
    std::string text = clip(error());
    text.append(after_error_text);
    ShowFailure(text);
}

void ErrorManager::ReportDuplicateKey(std::string_view key_name) {
    warn_beep();
    std::string text = "Adding this record creates a duplicate entry for the key:";
    text.append(key_name);
    if (told_by_caller("Duplicate Key Error", text)) return;
    message(text, "Duplicate Key Error", Icon::Exclamation);
}

void ErrorManager::SetWarningHook(WarningHook hook) {
    std::lock_guard lock(hooks().mutex);
    hooks().warning = std::move(hook);
}

int ErrorManager::Warn(int code, std::string_view name, std::string_view second) {
    WarningHook hook;
    {
        std::lock_guard lock(hooks().mutex);
        hook = hooks().warning;
    }
    return hook ? hook(code, name, second) : 0;
}

void ErrorManager::SetHaltHook(HaltHook hook) {
    std::lock_guard lock(hooks().mutex);
    hooks().halt = std::move(hook);
}

void ErrorManager::Halt(std::string_view text) {
    HaltHook hook;
    {
        std::lock_guard lock(hooks().mutex);
        hook = hooks().halt;
    }
    if (hook) {
        hook(text);
        return;
    }
    std::exit(1);
}

ErrorManager& error_manager() {
    static ErrorManager m;
    return m;
}

std::string FailureText(std::string_view what, std::string_view procedure) {
    std::string text = clip(std::string(what));
    const auto first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.starts_with(": ")) text.erase(0, 2);
    const std::string name = procedure.empty() ? error_manager().CurrentProcedure() : std::string(procedure);
    if (!name.empty()) text += "||Procedure: " + name;
    return text;
}

void ShowFailure(std::string_view what, std::string_view procedure) {
    const std::string text = FailureText(what, procedure);
    if (told_by_caller(kFailureCaption, text)) return;
    (void)message(text, kFailureCaption, Icon::Exclamation);
}

CallerTellsFailures::CallerTellsFailures() {
    ++callers_telling();
}

CallerTellsFailures::~CallerTellsFailures() {
    --callers_telling();
}

}  // namespace qal::data
