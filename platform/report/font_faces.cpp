#include "platform/report/font_faces.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/report/font_map.h"
#include "platform/report/text_codec.h"

namespace qal::report {

struct FontFaces::Impl {
    using Key = std::tuple<std::string, Mils, unsigned>;
    PangoFontMap* font_map = nullptr;
    PangoContext* context = nullptr;
    cairo_font_options_t* options = nullptr;
    std::map<Key, FontFace> faces;
    // The faces asked for last: a page asks for the same two or three faces text after text.
    struct Recent {
        const Key* key = nullptr;  // in faces, which keeps it in place
        const FontFace* face = nullptr;
    };
    std::array<Recent, 4> recent{};
    std::size_t next_recent = 0;

    Impl() {
        font_map = pango_cairo_font_map_new();
        context = pango_font_map_create_context(font_map);
        options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
    }

    ~Impl() {
        for (auto& [key, f] : faces) {
            if (f.scaled) cairo_scaled_font_destroy(f.scaled);
            if (f.face) cairo_font_face_destroy(f.face);
        }
        cairo_font_options_destroy(options);
        g_object_unref(context);
        g_object_unref(font_map);
    }

    FontFace load(const std::string& family, Mils em, unsigned style) {
        FontFace f;
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, installed_family(family).c_str());
        pango_font_description_set_absolute_size(desc, std::max<Mils>(1, em) * double(PANGO_SCALE));
        pango_font_description_set_weight(desc,
                                          (style & FONT_BOLD) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(desc,
                                         (style & FONT_ITALIC) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        PangoFont* font = pango_font_map_load_font(font_map, context, desc);
        pango_font_description_free(desc);
        if (!font) return f;
        cairo_scaled_font_t* sf = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        if (sf && cairo_scaled_font_status(sf) == CAIRO_STATUS_SUCCESS) {
            f.face = cairo_font_face_reference(cairo_scaled_font_get_font_face(sf));
            f.scaled = cairo_scaled_font_reference(sf);
            cairo_font_extents_t fe;
            cairo_scaled_font_extents(sf, &fe);
            f.ascent = fe.ascent;
            f.descent = fe.descent;
            f.line_height = fe.height;
            cairo_text_extents_t capital;
            cairo_scaled_font_text_extents(sf, "H", &capital);
            f.cap_height = -capital.y_bearing;
            std::string ch, utf8;
            for (int c = 32; c < 256; ++c) {
                ch.assign(1, static_cast<char>(c));
                cp1252_to_utf8(ch, utf8);
                cairo_glyph_t* gl = nullptr;
                int n = 0;
                if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                     &gl, &n, nullptr, nullptr,
                                                     nullptr) == CAIRO_STATUS_SUCCESS &&
                    n == 1) {
                    cairo_text_extents_t te;
                    cairo_scaled_font_glyph_extents(sf, gl, 1, &te);
                    f.glyph[static_cast<std::size_t>(c)] = gl[0].index;
                    f.advance[static_cast<std::size_t>(c)] = te.x_advance;
                }
                cairo_glyph_free(gl);
            }
        }
        g_object_unref(font);
        return f;
    }
};

FontFaces::FontFaces() : impl_(std::make_unique<Impl>()) {}
FontFaces::~FontFaces() = default;

FontFaces& FontFaces::of_this_thread() {
    thread_local FontFaces faces;
    return faces;
}

const FontFace& FontFaces::get(const std::string& family, Mils em, unsigned style) {
    for (const Impl::Recent& r : impl_->recent)
        if (r.key && std::get<1>(*r.key) == em && std::get<2>(*r.key) == style &&
            std::get<0>(*r.key) == family)
            return *r.face;
    Impl::Key key{family, em, style};
    auto it = impl_->faces.find(key);
    if (it == impl_->faces.end()) it = impl_->faces.emplace(key, impl_->load(family, em, style)).first;
    impl_->recent[impl_->next_recent] = {&it->first, &it->second};
    impl_->next_recent = (impl_->next_recent + 1) % impl_->recent.size();
    return it->second;
}

const cairo_font_options_t* FontFaces::options() const {
    return impl_->options;
}

double FontFaces::width(const FontFace& face, std::string_view text, bool utf8) {
    if (!utf8) {
        double w = 0;
        for (char ch : text) w += face.advance[static_cast<unsigned char>(ch)];
        return w;
    }
    if (!face.scaled || text.empty()) return 0;
    const std::string s(text);
    cairo_text_extents_t te;
    cairo_scaled_font_text_extents(face.scaled, s.c_str(), &te);
    return te.x_advance;
}

double FontFaces::width_utf8(const FontFace& face, std::string_view utf8) {
    std::string cp1252;
    if (utf8_to_cp1252(utf8, cp1252)) return width(face, cp1252, false);
    return width(face, utf8, true);
}

Mils FontFaces::em_height(const Font& font) {
    return static_cast<Mils>(std::lround(font.size * kMilsPerInch / 72.0));
}

}  // namespace qal::report
