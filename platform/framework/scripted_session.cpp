#include "platform/framework/scripted_session.h"

#include <mutex>

#include "platform/framework/popup_menu.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::framework {

bool ScriptedSession::matches(const std::string& pattern, const std::string& text) {
    return !pattern.empty() && upper(text).find(upper(pattern)) != std::string::npos;
}

ScriptedSession& ScriptedSession::on_window(std::string name, Handler handler) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({std::move(name), std::move(handler), false, false});
    return *this;
}

ScriptedSession& ScriptedSession::next_window(std::string name, Handler handler) {
    std::lock_guard lock(mutex_);
    scripts_.push_back({std::move(name), std::move(handler), true, false});
    return *this;
}

ScriptedSession& ScriptedSession::expect_message(std::string pattern, ScriptedMessages::Answer answer) {
    std::lock_guard lock(mutex_);
    messages_.expect(std::move(pattern), std::move(answer));
    return *this;
}

ScriptedSession& ScriptedSession::always_message(std::string pattern, ScriptedMessages::Answer answer) {
    std::lock_guard lock(mutex_);
    messages_.always(std::move(pattern), std::move(answer));
    return *this;
}

ScriptedSession& ScriptedSession::on_file_dialog(std::string pattern, std::optional<std::string> answer) {
    std::lock_guard lock(mutex_);
    files_.push_back({std::move(pattern), std::move(answer)});
    return *this;
}

ScriptedSession& ScriptedSession::on_preview(std::string pattern, report::PreviewAnswer answer) {
    return on_preview(std::move(pattern), [answer](const report::PreviewRequest&) { return answer; });
}

ScriptedSession& ScriptedSession::on_preview(std::string pattern, PreviewHandler handler) {
    std::lock_guard lock(mutex_);
    preview_answers_.push_back({std::move(pattern), std::move(handler)});
    return *this;
}

ScriptedSession& ScriptedSession::on_date(std::string pattern, std::optional<Day> answer) {
    std::lock_guard lock(mutex_);
    dates_.push_back({std::move(pattern), answer});
    return *this;
}

ScriptedSession& ScriptedSession::next_popup(std::string item) {
    std::lock_guard lock(mutex_);
    popups_.push_back(std::move(item));
    return *this;
}

ScriptedSession& ScriptedSession::on_calculator(std::optional<Decimal> answer) {
    std::lock_guard lock(mutex_);
    calculator_.push_back(answer);
    return *this;
}

ScriptedSession& ScriptedSession::on_spelling(std::optional<std::string> answer) {
    std::lock_guard lock(mutex_);
    spelling_.push_back(std::move(answer));
    return *this;
}

std::vector<std::string> ScriptedSession::unused_expectations() const {
    std::lock_guard lock(mutex_);
    auto out = messages_.unused();
    for (const auto& s : scripts_)
        if (s.once && !s.used) out.push_back("window " + s.name);
    for (const auto& p : popups_) out.push_back("popup " + p);
    return out;
}

void ScriptedSession::run_window(WindowManager& w) {
    std::unique_lock lock(mutex_);  // not held while the handler runs: other threads' windows go on
    windows_.push_back(w.procedure());
    const auto fits = [&](const WindowScript& s) {
        return upper(s.name) == upper(w.procedure()) || matches(s.name, w.window().title);
    };
    WindowScript* chosen = nullptr;
    for (auto& s : scripts_)
        if (s.once && !s.used && fits(s)) {
            chosen = &s;
            break;
        }
    if (!chosen)
        for (auto& s : scripts_)
            if (!s.once && fits(s)) {
                chosen = &s;
                break;
            }
    // a window driven by its timer needs nobody: it runs to its end unless a script acts on it
    if (!chosen && w.window().timer <= 0)
        throw UnexpectedInteraction("unexpected window: " + w.procedure() + " \"" + w.window().title + "\"");
    watch(w);
    if (chosen) {
        chosen->used = true;
        const Handler handler = chosen->handler;  // scripts_ may grow while it runs
        lock.unlock();
        WindowDriver driver(w);
        handler(driver);
    } else {
        lock.unlock();
    }
    run_timer(w, kMaxTicks);
}

void ScriptedSession::left_open(WindowManager& w) {
    std::lock_guard lock(mutex_);
    problems_.push_back("window left open: " + w.procedure() + " \"" + w.window().title + "\"");
}

std::optional<std::string> ScriptedSession::ask_file(const FileDialogRequest& r) {
    std::lock_guard lock(mutex_);
    file_dialogs_.push_back(r.title);
    for (const auto& a : files_)
        if (matches(a.pattern, r.title)) return a.value;
    throw UnexpectedInteraction("unexpected file dialog: \"" + r.title + "\"");
}

std::optional<std::string> ScriptedSession::choose_save_file(const report::SaveFileQuestion& q) {
    return ask_file({FileDialogRequest::Kind::Save, q.title, q.file_name, q.masks, {}});
}

report::PreviewAnswer ScriptedSession::preview(const report::PreviewRequest& request) {
    PreviewHandler handler;
    {
        std::lock_guard lock(mutex_);
        const std::size_t pages = request.pages ? request.pages->size() : 0;
        previews_.push_back(request.title + ": " + std::to_string(pages) + (pages == 1 ? " page" : " pages"));
        for (const auto& a : preview_answers_)
            if (a.pattern.empty() || matches(a.pattern, request.title)) {
                handler = a.value;
                break;
            }
    }
    if (!handler) throw UnexpectedInteraction("unexpected report preview: \"" + request.title + "\"");
    return handler(request);
}

std::optional<Day> ScriptedSession::ask_date(const DateRequest& r) {
    std::lock_guard lock(mutex_);
    for (const auto& a : dates_)
        if (matches(a.pattern, r.title)) return a.value;
    throw UnexpectedInteraction("unexpected calendar: \"" + r.title + "\"");
}

std::string ScriptedSession::ask_popup(const PopupMenu& menu) {
    std::lock_guard lock(mutex_);
    const auto items = [&] {
        std::string all;
        for (const auto& i : menu.items())
            if (!i.separator) all += (all.empty() ? "" : "|") + i.text;
        return all;
    };
    if (popups_.empty()) throw UnexpectedInteraction("unexpected popup menu: " + items());
    auto item = popups_.front();
    popups_.pop_front();
    // A choice the menu does not offer is a script's typing error, not "nothing chosen".
    if (!item.empty() && !menu.chosen(item))
        throw UnexpectedInteraction("the popup menu has no item \"" + item + "\": " + items());
    return item;
}

std::optional<Decimal> ScriptedSession::ask_calculator(const Decimal& start) {
    std::lock_guard lock(mutex_);
    if (calculator_.empty()) throw UnexpectedInteraction("unexpected calculator on " + start.to_string());
    auto a = calculator_.front();
    calculator_.pop_front();
    return a;
}

std::optional<std::string> ScriptedSession::ask_spelling(const SpellingRequest& r) {
    std::lock_guard lock(mutex_);
    if (spelling_.empty()) throw UnexpectedInteraction("unexpected spell check of \"" + r.text + "\"");
    auto a = spelling_.front();
    spelling_.pop_front();
    return a;
}

void ScriptedSession::show_help(const std::string& help_file, const std::string& topic) {
    std::lock_guard lock(mutex_);
    (void)help_file;
    help_.push_back(topic);
}

}  // namespace qal::framework

namespace qal::framework {

ScriptedSession& ScriptedSession::on_process(std::string name, TurnHandler handler) {
    std::lock_guard lock(mutex_);
    processes_.push_back({std::move(name), std::move(handler), 0});
    return *this;
}

void ScriptedSession::process_turn(WindowManager& w) {
    TurnHandler handler;
    int turn = 0;
    {
        std::lock_guard lock(mutex_);
        for (auto& p : processes_)
            if (upper(p.name) == upper(w.procedure()) || matches(p.name, w.window().title)) {
                handler = p.handler;
                turn = ++p.turns;
                break;
            }
    }
    if (!handler) return;
    WindowDriver driver(w);
    handler(driver, turn);
}

}  // namespace qal::framework

namespace qal::framework {

ScriptedSession& ScriptedSession::on_colour(std::string pattern, std::optional<long> answer) {
    std::lock_guard lock(mutex_);
    colours_.push_back({std::move(pattern), answer});
    return *this;
}

ScriptedSession& ScriptedSession::on_printer(std::string pattern, std::optional<PrinterChoice> answer) {
    std::lock_guard lock(mutex_);
    printers_.push_back({std::move(pattern), std::move(answer)});
    return *this;
}

ScriptedSession& ScriptedSession::on_font_dialog(std::string pattern, std::optional<FontChoice> answer) {
    std::lock_guard lock(mutex_);
    fonts_.push_back({std::move(pattern), std::move(answer), false});
    return *this;
}

std::optional<FontChoice> ScriptedSession::ask_font(const FontRequest& r) {
    std::lock_guard lock(mutex_);
    font_requests_.push_back(r);
    FontAnswer* last = nullptr;
    for (auto& a : fonts_) {
        if (!matches(a.pattern, r.title)) continue;
        if (!a.used) {
            a.used = true;
            return a.value;
        }
        last = &a;
    }
    if (last) return last->value;
    throw UnexpectedInteraction("unexpected font dialog: \"" + r.title + "\"");
}

std::optional<long> ScriptedSession::ask_colour(const ColourRequest& r) {
    std::lock_guard lock(mutex_);
    for (const auto& a : colours_)
        if (matches(a.pattern, r.title)) return a.value;
    throw UnexpectedInteraction("unexpected colour dialog: \"" + r.title + "\"");
}

std::optional<PrinterChoice> ScriptedSession::ask_printer(const PrinterRequest& r) {
    std::lock_guard lock(mutex_);
    printer_requests_.push_back(r);
    for (const auto& a : printers_)
        if (matches(a.pattern, r.title)) return a.value;
    throw UnexpectedInteraction("unexpected printer dialog: \"" + r.title + "\"");
}

}  // namespace qal::framework

namespace qal::framework {

void ScriptedSession::watch(WindowManager& w) {
    auto listener = [this](WindowManager& m, const std::vector<WindowChange>& changes) {
        std::lock_guard lock(mutex_);
        for (const auto& c : changes) changes_.push_back(m.window().title + ": " + describe(m.window(), c));
    };
    watches_.push_back(std::make_unique<WindowWatch>(w, listener));
}

}  // namespace qal::framework
