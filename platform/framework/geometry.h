#pragma once
// Where controls and windows are and how big, read and changed while a window runs. Everything is
// in dialog units, as windows are designed; a renderer turns them into pixels through the window
// font's base units (a quarter of the average character width across, an eighth of its height down).
//
// WindowLayout keeps each control's place as the window grows or shrinks: its designed position
// and size are taken when the window opens, and every Sized event lays the controls out from them
// again, so sizes never drift; the window's own handling (take_window_event) sees Sized after
// the layout.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/framework/window_component.h"

namespace qal::framework {

// Average character width and height in pixels of the font.
struct BaseUnits {
    int x = 6, y = 13;
};
BaseUnits base_units(const FontSpec& font);
Rect to_pixels(const Rect& dialog_units, BaseUnits b);
Rect to_dialog_units(const Rect& pixels, BaseUnits b);

// A control's place (control 0: the window's own).
Rect position(const Window& w, int control);
// Changes a control's place (control 0: the window); a value left out stays as it is.
void set_position(Window& w, int control, std::optional<int> x, std::optional<int> y,
                  std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

// How a control follows the window's width (or height).
enum class Follow {
    Keep,     // keeps its position and size
    Move,     // keeps its distance from the right (bottom) edge
    Stretch,  // keeps both distances: it grows with the window
    Centre,   // stays centred across (down) the window
};

class WindowLayout : public WindowComponent {
  public:
    explicit WindowLayout(WindowManager& w);

    void set_strategy(std::string_view control, Follow across, Follow down);
    // For controls given no strategy of their own (Keep, Keep unless set).
    void set_default(Follow across, Follow down);
    // Neither moved nor sized by the layout (a procedure places it).
    void exclude(std::string_view control);
    // The window is never made smaller than this (0: no limit); the designed size when true.
    void set_minimum(int width, int height);
    void minimum_is_designed() { minimum_designed_ = true; }

    int take_event(WindowManager& w, const EventRecord& e) override;
    void reset(bool force) override;

  private:
    struct Rule {
        int control;
        Follow across, down;
        bool excluded;
    };
    void capture();
    void lay_out();
    const Rule* rule(int control) const;
    WindowManager& manager_;
    std::vector<Rule> rules_;
    Follow across_ = Follow::Keep, down_ = Follow::Keep;
    int min_w_ = 0, min_h_ = 0;
    bool minimum_designed_ = false;
    bool captured_ = false;
    Rect window_;                 // as designed
    std::vector<Rect> designed_;  // per control, as designed
};

}  // namespace qal::framework
