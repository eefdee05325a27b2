#include "platform/framework/user_font.h"

namespace qal::framework {

AnyFontSettings& AnyFont() {
    static AnyFontSettings settings;
    return settings;
}

void UserFont::Init(Window& window) {
    window_ = &window;
    design_ = window.font;
}

void UserFont::Apply() {
    const AnyFontSettings& s = AnyFont();
    if (!window_ || s.Disable || s.Fontname.empty()) return;
    const auto take = [&](FontSpec& f) {
        // Only what shows in the window's own design font: a control given a font of its own
        // (a bold caption, a coloured figure) keeps it.
        if (f.face.empty() || f.face == design_.face) f.face = s.Fontname;
        if (s.FontSize > 0 && (f.size == 0 || f.size == design_.size)) f.size = s.FontSize;
        if (s.FontColor != -1 && f.colour == design_.colour) f.colour = s.FontColor;
    };
    take(window_->font);
    if (s.FontStyle > 0) window_->font.weight = s.FontStyle;
    window_->properties["FontCharset"] = Value(static_cast<long long>(s.FontCharset));
    for (int n = 1; n <= window_->size(); ++n) take(window_->control(n).font);
}

}  // namespace qal::framework
