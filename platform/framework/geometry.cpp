#include "platform/framework/geometry.h"

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::framework {

namespace {

struct FontUnits {
    const char* face;
    int size;
    BaseUnits units;
};
// Base units of the faces windows are designed in, at 96 dots per inch.
constexpr FontUnits kFonts[] = {
    {"MS SANS SERIF", 8, {6, 13}}, {"MICROSOFT SANS SERIF", 8, {6, 13}},
    {"TAHOMA", 8, {6, 13}},        {"SEGOE UI", 9, {7, 15}},
    {"ARIAL", 8, {5, 14}},         {"ARIAL", 10, {7, 16}},
};

int scale(int v, int num, int den) {
    const long n = static_cast<long>(v) * num;
    return static_cast<int>(n >= 0 ? (n + den / 2) / den : -((-n + den / 2) / den));
}

}  // namespace

BaseUnits base_units(const FontSpec& font) {
    const int size = font.size > 0 ? font.size : 8;
    const std::string face = font.face.empty() ? "MS SANS SERIF" : upper(font.face);
    for (const auto& f : kFonts)
        if (face == f.face && size == f.size) return f.units;
    // Any other face or size: the character cell of an 8-point font scaled to the size.
    return {std::max(1, scale(6, size, 8)), std::max(1, scale(13, size, 8))};
}

Rect to_pixels(const Rect& d, BaseUnits b) {
    return {scale(d.x, b.x, 4), scale(d.y, b.y, 8), scale(d.w, b.x, 4), scale(d.h, b.y, 8)};
}

Rect to_dialog_units(const Rect& p, BaseUnits b) {
    return {scale(p.x, 4, b.x), scale(p.y, 8, b.y), scale(p.w, 4, b.x), scale(p.h, 8, b.y)};
}

Rect position(const Window& w, int control) {
    return control ? w.control(control).at : w.at;
}

void set_position(Window& w, int control, std::optional<int> x, std::optional<int> y,
                  std::optional<int> width, std::optional<int> height) {
    Rect& at = control ? w.control(control).at : w.at;
    if (x) at.x = *x;
    if (y) at.y = *y;
    if (width) at.w = std::max(0, *width);
    if (height) at.h = std::max(0, *height);
}

WindowLayout::WindowLayout(WindowManager& w) : manager_(w) {
    w.add_item(*this);
}

void WindowLayout::set_strategy(std::string_view control, Follow across, Follow down) {
    const int n = manager_.window().number(control);
    if (!n) return;
    rules_.push_back({n, across, down, false});
}

void WindowLayout::set_default(Follow across, Follow down) {
    across_ = across;
    down_ = down;
}

void WindowLayout::exclude(std::string_view control) {
    const int n = manager_.window().number(control);
    if (n) rules_.push_back({n, Follow::Keep, Follow::Keep, true});
}

void WindowLayout::set_minimum(int width, int height) {
    min_w_ = width;
    min_h_ = height;
}

const WindowLayout::Rule* WindowLayout::rule(int control) const {
    for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)  // the last given counts
        if (it->control == control) return &*it;
    return nullptr;
}

void WindowLayout::capture() {
    const auto& w = manager_.window();
    window_ = w.at;
    designed_.clear();
    for (int n = 1; n <= w.size(); ++n) designed_.push_back(w.control(n).at);
    if (minimum_designed_) {
        min_w_ = window_.w;
        min_h_ = window_.h;
    }
    captured_ = true;
}

void WindowLayout::reset(bool force) {
    (void)force;
    if (!captured_ && manager_.opened()) capture();
}

void WindowLayout::lay_out() {
    auto& w = manager_.window();
    w.at.w = std::max(w.at.w, min_w_);
    w.at.h = std::max(w.at.h, min_h_);
    const int dw = w.at.w - window_.w, dh = w.at.h - window_.h;
    const auto follow = [](Follow f, int& pos, int& size, int grow, int whole) {
        switch (f) {
            case Follow::Keep:
                break;
            case Follow::Move:
                pos += grow;
                break;
            case Follow::Stretch:
                size = std::max(0, size + grow);
                break;
            case Follow::Centre:
                pos = (whole - size) / 2;
                break;
        }
    };
    for (int n = 1; n <= w.size() && n <= static_cast<int>(designed_.size()); ++n) {
        const auto* r = rule(n);
        if (r && r->excluded) continue;
        Rect at = designed_[static_cast<std::size_t>(n - 1)];
        follow(r ? r->across : across_, at.x, at.w, dw, w.at.w);
        follow(r ? r->down : down_, at.y, at.h, dh, w.at.h);
        w.control(n).at = at;
    }
}

int WindowLayout::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.event == event::Sized && !e.field) {
        if (!captured_) capture();
        lay_out();
    }
    return Benign;
}

}  // namespace qal::framework
