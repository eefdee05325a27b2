#pragma once
// Enter and the arrow keys move the focus between a window's controls as Tab and Shift+Tab do.
// The keys are alerted on each control by its kind, so lists, combos and multi-line texts keep
// the keys they need; explicit pairs (a control and the control Tab goes to) are followed.
#include <utility>
#include <vector>

namespace qal::framework {

class WindowManager;

class KeyNavigationClass {
  public:
    // Shift pressed on its own, with Shift held.
    static constexpr int kShiftKey = 0x110;

    explicit KeyNavigationClass(WindowManager& window) : w_(window) {}
    virtual ~KeyNavigationClass() = default;

    void ExcludeControl(int control);
    // Tab on control goes to next; Shift+Tab on next comes back.
    void AddPair(int control, int next);
    virtual void Init(bool suppress_list_side_keys = false);
    // True when the current event was a navigation key the class handled.
    virtual bool TakeEvent();
    void PressKey(int key);

    bool Excluded(int control) const;
    bool Initialised() const { return initialised_; }

  private:
    void Select(int control);
    int TabNeighbour(int from, int step) const;

    WindowManager& w_;
    std::vector<int> excluded_;  // sorted, no duplicates
    std::vector<std::pair<int, int>> pairs_;
    bool initialised_ = false;
};

}  // namespace qal::framework
