#include "platform/report/page_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/report/font_faces.h"
#include "platform/report/picture_file.h"
#include "platform/report/text_codec.h"
#include "platform/report/text_ink.h"
#include "platform/report/wmf_format.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

// Fontconfig keeps its configuration for the life of the process; the leak checker should not
// count it. Weak, so that a program with suppressions of its own keeps them.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango\nleak:libcairo.so\n";
}

namespace qal::report {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Mils kThinPen = 7;
constexpr double kMaxPngDpi = 1200;

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void set_color(cairo_t* cr, Color c) {
    cairo_set_source_rgb(cr, red_of(c) / 255.0, green_of(c) / 255.0, blue_of(c) / 255.0);
}

}  // namespace

struct PageRenderer::Impl final : WmfVisitor {
    FontFaces& faces = FontFaces::of_this_thread();
    std::tuple<std::string, Mils, unsigned> current_key{"", -1, 0};
    const FontFace* current = nullptr;
    cairo_t* cr = nullptr;
    cairo_matrix_t base{};
    Rect window{-1, -1, -1, -1};
    Rect bounds;
    int units_per_inch = 1000;
    std::vector<cairo_glyph_t> glyphs;
    std::string utf8_scratch;
    // Image files by name: each is read once and its one surface reused on every page, so a PDF
    // holds it once. Null when the file is no image that may be drawn.
    std::map<std::string, cairo_surface_t*, std::less<>> pictures;

    // On a vector surface every cairo operation is recorded, analysed and replayed, and its cost
    // grows with what the page already holds: so runs of operations that paint alike (texts of one
    // face and colour; outlines of one pen; shapes of one pen and brush that do not touch) go to
    // cairo as one. Nothing between them is drawn, so the page looks the same. Raster targets draw
    // each as it comes.
    bool batching = false;
    bool may_batch = true;
    enum class Run { None, Glyphs, Shapes } run = Run::None;
    Color run_color = kNoColor;  // glyphs: the text colour
    Color run_pen = kNoColor, run_brush = kNoColor;
    Mils run_pen_width = 0;
    std::vector<Rect> run_boxes;  // shapes that fill: their outer bounds, kept apart

    ~Impl() override {
        for (auto& [name, surface] : pictures)
            if (surface) cairo_surface_destroy(surface);
    }

    void flush() {
        switch (run) {
            case Run::None:
                return;
            case Run::Glyphs:
                set_color(cr, run_color);
                cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
                glyphs.clear();
                break;
            case Run::Shapes:
                paint_path(run_pen, run_pen_width, run_brush);
                run_boxes.clear();
                break;
        }
        run = Run::None;
    }

    void apply_window(const DrawState& st) {
        if (st.window == window) return;
        flush();
        window = st.window;
        cairo_set_matrix(cr, &base);
        double pt = 72.0 / units_per_inch;
        cairo_scale(cr, pt * bounds.w / std::max(1, window.w), pt * bounds.h / std::max(1, window.h));
        cairo_translate(cr, -window.x, -window.y);
    }

    void select_font(const DrawState& st) {
        std::tuple<std::string, Mils, unsigned> key{st.font.name, st.font_height, st.font.style};
        if (key == current_key) return;
        flush();
        current = &faces.get(st.font.name, st.font_height, st.font.style);
        current_key = std::move(key);
        if (current->face) {
            cairo_set_font_face(cr, current->face);
            cairo_set_font_size(cr, std::max<Mils>(1, st.font_height));
        }
    }

    void text(const DrawState& st, Mils x, Mils y, const Rect* clip, std::string_view s, bool utf8) override {
        if (s.empty()) return;
        apply_window(st);
        select_font(st);
        if (!current->face) return;
        // Text beyond the code page is shaped by the font itself.
        if (utf8) utf8_scratch.assign(s);
        const double width = FontFaces::width(*current, s, utf8);
        double left = st.text_align == Align::Right    ? x - width
                      : st.text_align == Align::Center ? x - width / 2
                                                       : x;
        double baseline = y + current->ascent;
        // The runtime clips a string to its box; only the sides matter in practice, since boxes are
        // often drawn exactly as high as the font. Only what inks the page can be cut: a number's
        // padding often runs past a narrow box, and blanks draw nothing unless underlined.
        const InkSpan ink = inked_span(*current, s, utf8, left, st.font.style & FONT_UNDERLINE);
        const bool clipped = clip && cut_by(ink, clip->x, clip->right());
        const bool alone = !batching || utf8 || clipped || (st.font.style & FONT_UNDERLINE);
        if (run != Run::Glyphs || run_color != st.font.color || alone) flush();
        if (clipped) {
            cairo_save(cr);
            cairo_rectangle(cr, clip->x, clip->y - st.font_height, clip->w, clip->h + 2.0 * st.font_height);
            cairo_clip(cr);
        }
        if (utf8) {
            set_color(cr, st.font.color);
            cairo_move_to(cr, left, baseline);
            cairo_show_text(cr, utf8_scratch.c_str());
        } else {
            double pen = left;
            for (char ch : s) {
                auto c = static_cast<unsigned char>(ch);
                if (c > ' ') glyphs.push_back({current->glyph[c], pen, baseline});
                pen += current->advance[c];
            }
            run = Run::Glyphs;
            run_color = st.font.color;
            if (alone) flush();
        }
        if (st.font.style & FONT_UNDERLINE) {
            double thickness = std::max(1.0, st.font_height / 16.0);
            cairo_rectangle(cr, left, baseline + thickness, width, thickness);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        if (clipped) cairo_restore(cr);
    }

    void paint_path(Color pen, Mils pen_width, Color brush) {
        if (brush != kNoColor) {
            set_color(cr, brush);
            if (pen != kNoColor)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (pen != kNoColor) {
            set_color(cr, pen);
            const double width = pen_width > 0 ? pen_width : kThinPen;
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            // Under a plain scale the pen is round either way: stroked in device space with its
            // width scaled, a PDF carries the outline without a matrix of its own.
            if (batching && m.xy == 0 && m.yx == 0 && m.xx > 0 && std::fabs(m.xx - m.yy) <= 1e-12 * m.xx) {
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_set_line_width(cr, width * m.xx);
                cairo_stroke(cr);
                cairo_restore(cr);
            } else {
                cairo_set_line_width(cr, width);
                cairo_stroke(cr);
            }
        }
        cairo_new_path(cr);
    }

    // Before a shape of that pen and brush (within outer bounds) adds its path: ends the run
    // unless the shape paints as the run does. A shape that fills joins only while it touches no
    // other of the run, so no fill of the run covers another's outline.
    void begin_shape(Color pen, Mils pen_width, Color brush, const Rect& outer) {
        const bool same = run == Run::Shapes && pen == run_pen && brush == run_brush &&
                          (pen == kNoColor || pen_width == run_pen_width);
        bool apart = true;
        if (same && brush != kNoColor)
            for (const Rect& b : run_boxes)
                if (outer.x <= b.right() && b.x <= outer.right() && outer.y <= b.bottom() &&
                    b.y <= outer.bottom()) {
                    apart = false;
                    break;
                }
        if (!same || !apart) {
            flush();
            cairo_new_path(cr);
        }
        run = Run::Shapes;
        run_pen = pen;
        run_pen_width = pen_width;
        run_brush = brush;
        if (brush != kNoColor) run_boxes.push_back(outer);
    }

    // The shape's path is in place: painted now unless runs are kept.
    void end_shape() {
        if (!batching) flush();
    }

    static Rect outer_bounds(const DrawState& st, Mils left, Mils top, Mils right, Mils bottom) {
        const Mils grow = st.pen == kNoColor ? 1 : std::max(st.pen_width, kThinPen) + 1;
        const Mils l = std::min(left, right), r = std::max(left, right);
        const Mils t = std::min(top, bottom), b = std::max(top, bottom);
        return {l - grow, t - grow, r - l + 2 * grow, b - t + 2 * grow};
    }

    void line(const DrawState& st, Mils x1, Mils y1, Mils x2, Mils y2) override {
        if (st.pen == kNoColor) return;
        apply_window(st);
        begin_shape(st.pen, st.pen_width, kNoColor, {});
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        end_shape();
    }

    void rectangle(const DrawState& st, const Rect& r) override {
        apply_window(st);
        if (st.pen == kNoColor && st.brush == kNoColor) return;
        begin_shape(st.pen, st.pen_width, st.brush, outer_bounds(st, r.x, r.y, r.right(), r.bottom()));
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        end_shape();
    }

    void ellipse(const DrawState& st, const Rect& r) override {
        if (r.w == 0 || r.h == 0) return;
        apply_window(st);
        if (st.pen == kNoColor && st.brush == kNoColor) return;
        begin_shape(st.pen, st.pen_width, st.brush, outer_bounds(st, r.x, r.y, r.right(), r.bottom()));
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, r.x + r.w / 2.0, r.y + r.h / 2.0);
        cairo_scale(cr, r.w / 2.0, r.h / 2.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        end_shape();
    }

    void polygon(const DrawState& st, std::span<const Point> points) override {
        if (points.size() < 3) return;
        apply_window(st);
        if (st.pen == kNoColor && st.brush == kNoColor) return;
        Mils l = points[0].x, t = points[0].y, r = l, b = t;
        for (const Point& p : points) {
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
        begin_shape(st.pen, st.pen_width, st.brush, outer_bounds(st, l, t, r, b));
        cairo_move_to(cr, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
        end_shape();
    }

    static bool drawable_size(std::int64_t w, std::int64_t h) {
        return w > 0 && h > 0 && w <= wmf::kMaxImageSide && h <= wmf::kMaxImageSide &&
               w * h <= wmf::kMaxImagePixels;
    }

    void paint(const DrawState& st, const Rect& dest, cairo_surface_t* img) {
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        if (dest.w == 0 || dest.h == 0 || w <= 0 || h <= 0) return;
        flush();
        apply_window(st);
        cairo_save(cr);
        cairo_translate(cr, dest.x, dest.y);
        cairo_scale(cr, double(dest.w) / w, double(dest.h) / h);
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void image(const DrawState& st, const Rect& dest, std::span<const std::uint8_t> dib) override {
        if (dib.size() < 40) return;
        const std::uint32_t header = le32(dib.data());
        const std::int64_t w = static_cast<std::int32_t>(le32(dib.data() + 4));
        const std::int64_t h = static_cast<std::int32_t>(le32(dib.data() + 8));
        const int bits = dib[14] | (dib[15] << 8);
        const std::int64_t rows = h < 0 ? -h : h;
        if (header < 40 || header > dib.size() || !drawable_size(w, rows) || (bits != 24 && bits != 32) ||
            le32(dib.data() + 16) != 0)
            return;
        const auto stride = static_cast<std::size_t>((w * (bits / 8) + 3) & ~std::int64_t{3});
        if (stride * static_cast<std::size_t>(rows) > dib.size() - header) return;
        cairo_surface_t* img =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(rows));
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(img);
            return;
        }
        cairo_surface_flush(img);
        unsigned char* out = cairo_image_surface_get_data(img);
        const int out_stride = cairo_image_surface_get_stride(img);
        for (std::int64_t row = 0; row < rows; ++row) {
            const std::uint8_t* in =
                dib.data() + header + stride * static_cast<std::size_t>(h > 0 ? rows - 1 - row : row);
            auto* o = reinterpret_cast<std::uint32_t*>(out + row * out_stride);
            for (std::int64_t col = 0; col < w; ++col, in += bits / 8)
                o[col] = 0xFF000000u | (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[1]) << 8) | in[0];
        }
        cairo_surface_mark_dirty(img);
        paint(st, dest, img);
        cairo_surface_destroy(img);
    }

    cairo_surface_t* picture(std::string_view name) {
        auto it = pictures.find(name);
        if (it != pictures.end()) return it->second;
        const std::string path(name);
        const Picture p = read_picture(path);
        cairo_surface_t* img = nullptr;
        if (p.ok() && drawable_size(p.width, p.height)) {
            img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
            if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
                cairo_surface_flush(img);
                unsigned char* out = cairo_image_surface_get_data(img);
                const int stride = cairo_image_surface_get_stride(img);
                const auto row_bytes = static_cast<std::size_t>(p.width) * 4;
                for (int y = 0; y < p.height; ++y)
                    std::memcpy(
                        out + static_cast<std::ptrdiff_t>(y) * stride,
                        p.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width),
                        row_bytes);
                cairo_surface_mark_dirty(img);
            } else {
                cairo_surface_destroy(img);
                img = nullptr;
            }
        }
        return pictures.emplace(path, img).first->second;
    }

    void image_file(const DrawState& st, const Rect& dest, std::string_view name) override {
        if (cairo_surface_t* img = picture(name)) paint(st, dest, img);
    }
};

PageRenderer::PageRenderer(Runs runs) : impl_(std::make_unique<Impl>()) {
    impl_->may_batch = runs == Runs::Joined;
}
PageRenderer::~PageRenderer() = default;

void PageRenderer::draw(cairo_t* cr, const WmfPage& page) {
    Impl& d = *impl_;
    d.cr = cr;
    cairo_save(cr);
    cairo_get_matrix(cr, &d.base);
    d.bounds = page.bounds();
    d.units_per_inch = page.units_per_inch();
    d.window = {-1, -1, -1, -1};
    d.current_key = {"", -1, 0};
    DrawState initial;
    initial.window = page.bounds();
    d.apply_window(initial);
    cairo_set_font_options(cr, d.faces.options());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const cairo_surface_type_t target = cairo_surface_get_type(cairo_get_target(cr));
    d.batching = d.may_batch && (target == CAIRO_SURFACE_TYPE_PDF || target == CAIRO_SURFACE_TYPE_PS ||
                                 target == CAIRO_SURFACE_TYPE_SVG || target == CAIRO_SURFACE_TYPE_RECORDING);
    play(page, d);
    d.flush();
    cairo_restore(cr);
    d.cr = nullptr;
}

RenderResult render_png(const std::string& page_file, const std::string& png_file, double dpi) {
    auto page = WmfPage::load(page_file);
    if (!page) return {false, page_file + " is not a page file", 0};
    if (!(dpi > 0) || dpi > kMaxPngDpi)
        return {false, "no image can be drawn at " + std::to_string(dpi) + " dpi", 0};
    const std::int64_t w = std::llround(page->width_pt() * dpi / 72.0);
    const std::int64_t h = std::llround(page->height_pt() * dpi / 72.0);
    if (w < 1 || h < 1 || w * h > wmf::kMaxImagePixels)
        return {false, page_file + " is too large to draw at " + std::to_string(dpi) + " dpi", 0};
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {false, png_file + ": no memory for the image", 0};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    PageRenderer renderer;
    renderer.draw(cr, *page);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, png_file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return {false, png_file + ": " + cairo_status_to_string(status), 0};
    return {true, {}, 1};
}

cairo_surface_t* pdf_surface_into(WholeFile& file, double width_pt, double height_pt) {
    // Cairo hands its stream out a few bytes at a time: gathered, they go to the file in pieces.
    return cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            const std::string_view bytes(reinterpret_cast<const char*>(data), length);
            return static_cast<WholeFile*>(closure)->append(bytes).ok() ? CAIRO_STATUS_SUCCESS
                                                                        : CAIRO_STATUS_WRITE_ERROR;
        },
        &file, width_pt, height_pt);
}

RenderResult render_pdf(std::span<const std::string> page_files, const std::string& pdf_file,
                        PageRenderer::Runs runs) {
    RenderResult result;
    // Reports hold pay figures: the file is its owner's alone, whatever the umask, and whole.
    WholeFile out(pdf_file);
    if (const FileResult made = out.open(); !made.ok())
        return {false, "cannot create " + pdf_file + ": " + made.message, 0};
    cairo_surface_t* surface = pdf_surface_into(out, 612, 792);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {false, "cannot create " + pdf_file, 0};
    }
    cairo_t* cr = cairo_create(surface);
    PageRenderer renderer(runs);
    for (const std::string& file : page_files) {
        auto page = WmfPage::load(file);
        if (!page) {
            result.error = file + " is not a page file";
            continue;
        }
        cairo_pdf_surface_set_size(surface, page->width_pt(), page->height_pt());
        renderer.draw(cr, *page);
        cairo_show_page(cr);
        ++result.pages;
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        return {false, pdf_file + ": " + cairo_status_to_string(status), result.pages};
    // Pages were asked for and none could be read: the earlier file stays.
    if (result.pages == 0 && !page_files.empty()) {
        result.ok = false;
        return result;
    }
    if (const FileResult put = out.commit(); !put.ok())
        return {false, pdf_file + ": " + put.message, result.pages};
    result.ok = result.pages > 0 || page_files.empty();
    return result;
}

}  // namespace qal::report
