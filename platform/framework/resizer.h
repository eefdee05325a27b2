#pragma once
// The window resizer keeps its strategies as data: how each control follows the window's size
// (horizontal and vertical codes). Laying the controls out is a renderer's job.
#include <vector>

namespace qal::framework {

struct ResizeStrategy {
    int control = 0;
    int horizontal = 0;
    int vertical = 0;
};

class Resizer {
  public:
    void set_strategy(int control, int horizontal, int vertical) {
        for (auto& s : strategies_)
            if (s.control == control) {
                s = {control, horizontal, vertical};
                return;
            }
        strategies_.push_back({control, horizontal, vertical});
    }
    const std::vector<ResizeStrategy>& strategies() const { return strategies_; }
    void resize() {}  // headless: nothing to lay out

  private:
    std::vector<ResizeStrategy> strategies_;
};

}  // namespace qal::framework
