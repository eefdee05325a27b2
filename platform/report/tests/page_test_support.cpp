#include "platform/report/tests/page_test_support.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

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

Ink read_ink(const std::string& png) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    Ink ink;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        ink.width = cairo_image_surface_get_width(s);
        ink.height = cairo_image_surface_get_height(s);
        ink.dark.resize(static_cast<std::size_t>(ink.width) * ink.height);
        for (int y = 0; y < ink.height; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                               y * cairo_image_surface_get_stride(s));
            for (int x = 0; x < ink.width; ++x)
                ink.dark[static_cast<std::size_t>(y) * ink.width + x] = ((row[x] >> 16) & 0xFF) < 128;
        }
    }
    cairo_surface_destroy(s);
    return ink;
}

std::vector<std::string> pdf_text_lines(const std::string& pdf) {
    std::vector<std::string> lines;
    const std::string command = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return lines;
    std::string all;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe.get())) all.append(buf.data(), n);
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find_first_of("\n\f", at);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(at, end - at);
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
        at = end + 1;
    }
    return lines;
}

}  // namespace qal::report::testing
