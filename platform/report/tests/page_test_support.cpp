#include "platform/report/tests/page_test_support.h"

#include <cairo.h>

#include <algorithm>

namespace qal::report::testing {

std::vector<PageText> page_texts(const std::string& file) {
    auto page = WmfPage::load(file);
    if (!page) return {};
    auto texts = read_page_texts(*page);
    for (PageText& t : texts) {
        while (!t.text.empty() && t.text.back() == ' ') t.text.pop_back();
        t.text.erase(0, t.text.find_first_not_of(' ') == std::string::npos ? t.text.size()
                                                                           : t.text.find_first_not_of(' '));
    }
    return texts;
}

std::vector<std::string> page_strings(const std::string& file) {
    std::vector<std::string> out;
    for (PageText& t : page_texts(file)) out.push_back(std::move(t.text));
    return out;
}

bool page_has(const std::string& file, const std::string& text) {
    auto s = page_strings(file);
    return std::find(s.begin(), s.end(), text) != s.end();
}

bool write_test_png(const std::string& file, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                (static_cast<std::uint32_t>(x * 255 / width) << 16) |
                (static_cast<std::uint32_t>(y * 255 / height) << 8) | 0x40;
    cairo_surface_mark_dirty(s);
    const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace qal::report::testing
