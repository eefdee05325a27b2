#pragma once
// Tells whoever shows a window what changed in it: after each event the window has handled, its
// title and each control's text, visibility, state, choice, rows, place and progress are compared
// with what they were, and the differences are handed on. The scripted session watches every
// window it runs and keeps a transcript; a desktop renderer would redraw what changed.
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/window_component.h"

namespace qal::framework {

struct WindowChange {
    enum class What { Title, Text, Shown, Enabled, Checked, Choice, Rows, Place, Progress };
    int control = 0;  // 0: the window itself
    What what = What::Text;
};

// "?LIST rows", "window title".
std::string describe(const Window& w, const WindowChange& c);

class WindowWatch : public WindowComponent {
  public:
    using Listener = std::function<void(WindowManager&, const std::vector<WindowChange>&)>;
    WindowWatch(WindowManager& w, Listener listener);
    // Compares now; the window calls it after every event through reset().
    void check();
    void reset(bool force) override;

  private:
    struct State {
        std::string text;
        bool shown = false, enabled = false, checked = false;
        int choice = 0;
        std::size_t rows = 0;  // a digest of the rows a list shows
        Rect at;
        std::string progress;
    };
    State state(int control) const;
    WindowManager& manager_;
    Listener listener_;
    std::string title_;
    std::vector<State> last_;
};

}  // namespace qal::framework
