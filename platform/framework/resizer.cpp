#include "platform/framework/resizer.h"

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

namespace {

// One axis of a control's rectangle, from its design, for a window that went from `was` to `now`.
void follow(Follow how, int design_at, int design_size, int was, int now, int& at, int& size) {
    switch (how) {
        case Follow::Scale:
            at = was > 0 ? design_at * now / was : design_at;
            size = was > 0 ? design_size * now / was : design_size;
            break;
        case Follow::Stay:
            at = design_at;
            size = design_size;
            break;
        case Follow::Far:
            at = design_at + (now - was);
            size = design_size;
            break;
        case Follow::Centre:
            at = (now - design_size) / 2;
            size = design_size;
            break;
        case Follow::Grow:
            at = design_at;
            size = std::max(design_size + (now - was), 0);
            break;
    }
}

}  // namespace

Resizer::Resizer(WindowManager& window, ResizeStrategy by_default) : w_(window), default_(by_default) {}

// A form may name controls a later version of its window adds: a name the window lacks is passed
// over.
void Resizer::set_strategy(std::string_view control, ResizeStrategy strategy) {
    if (const int n = w_.window().number(control)) strategies_[n] = strategy;
}

void Resizer::exclude(std::string_view control) {
    if (const int n = w_.window().number(control)) excluded_.insert(n);
}

void Resizer::init() {
    const Window& win = w_.window();
    window_design_ = win.at;
    design_.clear();
    for (int n = 1; n <= win.size(); ++n) design_[n] = win.control(n).at;
    started_ = true;
}

ResizeStrategy Resizer::strategy_of(int control) const {
    const auto it = strategies_.find(control);
    return it != strategies_.end() ? it->second : default_;
}

void Resizer::resize() {
    if (!started_) return;
    Window& win = w_.window();
    if (minimum_width_ > 0 && win.at.w < minimum_width_) win.at.w = minimum_width_;
    for (const auto& [n, design] : design_) {
        if (excluded_.contains(n)) continue;
        const ResizeStrategy s = strategy_of(n);
        Rect& at = win.control(n).at;
        follow(s.horizontal, design.x, design.w, window_design_.w, win.at.w, at.x, at.w);
        follow(s.vertical, design.y, design.h, window_design_.h, win.at.h, at.y, at.h);
    }
    w_.post(kLaidOutEvent);
}

int Resizer::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.event == event::Sized && e.field == 0) resize();
    return Benign;
}

}  // namespace qal::framework
