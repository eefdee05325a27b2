#include "platform/framework/window_watch.h"

#include <functional>

#include "platform/framework/window_manager.h"

namespace qal::framework {

namespace {

struct WhatName {
    WindowChange::What what;
    const char* name;
};
constexpr WhatName kNames[] = {
    {WindowChange::What::Title, "title"},       {WindowChange::What::Text, "text"},
    {WindowChange::What::Shown, "shown"},       {WindowChange::What::Enabled, "enabled"},
    {WindowChange::What::Checked, "checked"},   {WindowChange::What::Choice, "choice"},
    {WindowChange::What::Rows, "rows"},         {WindowChange::What::Place, "place"},
    {WindowChange::What::Progress, "progress"},
};

bool same_place(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

std::string describe(const Window& w, const WindowChange& c) {
    std::string what;
    for (const auto& n : kNames)
        if (n.what == c.what) what = n.name;
    return (c.control ? w.control(c.control).name() : std::string("window")) + " " + what;
}

WindowWatch::WindowWatch(WindowManager& w, Listener listener) : manager_(w), listener_(std::move(listener)) {
    w.add_item(*this);
    title_ = w.window().title;  // the starting point: nothing reported
    for (int n = 1; n <= w.window().size(); ++n) last_.push_back(state(n));
}

WindowWatch::State WindowWatch::state(int n) const {
    const auto& win = manager_.window();
    const auto& c = win.control(n);
    State s{c.text,      !const_cast<Window&>(win).really_hidden(n),
            !c.disabled, c.checked,
            c.choice,    0,
            c.at,        c.progress.as_text()};
    if (c.feed) {
        const int rows = c.feed->row_count();
        std::size_t digest = std::hash<int>()(rows);
        for (int r = 1; r <= rows && r <= c.page_rows; ++r)
            for (int col = 1; col <= static_cast<int>(c.columns.size()); ++col)
                digest = digest * 31 + std::hash<std::string>()(c.feed->cell(r, col));
        s.rows = digest;
    }
    return s;
}

void WindowWatch::check() {
    auto& win = manager_.window();
    std::vector<WindowChange> changes;
    using W = WindowChange::What;
    if (win.title != title_) changes.push_back({0, W::Title});
    title_ = win.title;
    for (int n = 1; n <= win.size(); ++n) {
        State now = state(n);
        if (n <= static_cast<int>(last_.size())) {
            const State& was = last_[static_cast<std::size_t>(n - 1)];
            const auto note = [&](bool differs, W what) {
                if (differs) changes.push_back({n, what});
            };
            note(now.text != was.text, W::Text);
            note(now.shown != was.shown, W::Shown);
            note(now.enabled != was.enabled, W::Enabled);
            note(now.checked != was.checked, W::Checked);
            note(now.choice != was.choice, W::Choice);
            note(now.rows != was.rows, W::Rows);
            note(!same_place(now.at, was.at), W::Place);
            note(now.progress != was.progress, W::Progress);
            last_[static_cast<std::size_t>(n - 1)] = std::move(now);
        } else {
            last_.push_back(std::move(now));  // a control added since: new, not changed
        }
    }
    if (!changes.empty() && listener_) listener_(manager_, changes);
}

void WindowWatch::reset(bool force) {
    (void)force;
    manager_.window().display();  // what the window is about to show, bound values included
    check();
}

}  // namespace qal::framework
