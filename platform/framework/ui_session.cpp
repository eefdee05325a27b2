#include "platform/framework/ui_session.h"

#include "platform/framework/event.h"
#include "platform/framework/help.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

void UiSession::show_help(const std::string& help_file, const std::string& topic) {
    (void)open_help(help_file, topic);
}

void UiSession::run_timer(WindowManager& w, long ticks) {
    auto* session = dynamic_cast<UiSession*>(&current_session());
    for (long n = 0; n < ticks && w.is_open() && w.window().timer > 0; ++n) {
        if (session) session->process_turn(w);  // a Cancel pressed between ticks is seen before the next
        if (!w.is_open() || w.window().timer <= 0) break;
        w.post(event::Timer);
        w.pump();
    }
}

std::optional<std::vector<std::string>> UiSession::ask_files(const FileDialogRequest& r) {
    const auto answer = ask_file(r);
    if (!answer) return std::nullopt;
    std::vector<std::string> files;
    std::size_t from = 0;
    while (from <= answer->size()) {
        const auto bar = answer->find('|', from);
        const auto part = answer->substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!part.empty()) files.push_back(part);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    if (files.empty()) return std::nullopt;
    return files;
}

UiSession& ui_session(const std::string& what) {
    if (auto* s = dynamic_cast<UiSession*>(&current_session())) return *s;
    throw UnexpectedInteraction("no session to answer: " + what);
}

}  // namespace qal::framework
