#pragma once
// The person's own window font. A window hands itself to its font object when it opens and has
// the font applied once set up; text the window shows in the design font takes the person's.
#include <string>

#include "platform/framework/window.h"

namespace qal::framework {

// The font settings of the signed-in person, one set per process.
struct AnyFontSettings {
    bool Disable = false;  // windows keep their design font
    std::string Fontname;  // blank: no font of the person's own
    int FontSize = 0;      // points; 0 keeps the design size
    long FontColor = -1;   // -1 keeps the design colour
    int FontCharset = 0;
    int FontStyle = 0;  // weight (400 normal, 700 bold); 0 keeps the design weight
};
AnyFontSettings& AnyFont();

class UserFont {
  public:
    // The window as designed: what follows the window's font is told from it.
    void Init(Window& window);
    // Applies the person's font unless it is disabled or there is none; a window not handed
    // over is left alone.
    void Apply();
    void Kill() { window_ = nullptr; }

  private:
    Window* window_ = nullptr;
    FontSpec design_;
};

}  // namespace qal::framework
