#pragma once
// The window resizer: when the person sizes a window, each control follows the new size by its
// strategy, measured from where the window's design put it. Strategies are data (a table per
// window); controls the window places itself are left out.
#include <map>
#include <set>
#include <string_view>

#include "platform/framework/window_component.h"

namespace qal::framework {

class WindowManager;

// How a control follows the window along one axis.
enum class Follow : unsigned char {
    Scale,   // position and size in proportion to the window's
    Stay,    // keeps its position and size
    Far,     // keeps its distance to the far edge (right, bottom), size unchanged
    Centre,  // stays centred across the window, size unchanged
    Grow,    // keeps its position; its far side follows the window's far edge
};

struct ResizeStrategy {
    Follow horizontal = Follow::Scale;
    Follow vertical = Follow::Scale;
};

class Resizer : public WindowComponent {
  public:
    // Posted to the window once the controls are laid out again after a size change.
    static constexpr int kLaidOutEvent = 1023;

    explicit Resizer(WindowManager& window, ResizeStrategy by_default = {});

    void set_strategy(std::string_view control, ResizeStrategy strategy);
    // Left alone: the window places the control itself.
    void exclude(std::string_view control);
    // The window is never made narrower than this (0: no limit).
    void set_minimum_width(int width) { minimum_width_ = width; }
    // Takes the window's and every control's design rectangle; call once the window is open.
    void init();
    // Lays the controls out for the window's size now, then posts kLaidOutEvent.
    void resize();

    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    ResizeStrategy strategy_of(int control) const;

    WindowManager& w_;
    ResizeStrategy default_;
    std::map<int, ResizeStrategy> strategies_;
    std::set<int> excluded_;
    std::map<int, Rect> design_;
    Rect window_design_;
    int minimum_width_ = 0;
    bool started_ = false;
};

}  // namespace qal::framework
