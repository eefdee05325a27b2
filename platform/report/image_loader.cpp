#include "platform/report/image_loader.h"

#include <cairo.h>

#include <algorithm>

namespace qal::report {

std::optional<ImagePixels> load_image(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return std::nullopt;
    }
    cairo_surface_flush(s);
    ImagePixels px;
    px.width = cairo_image_surface_get_width(s);
    px.height = cairo_image_surface_get_height(s);
    px.argb.resize(static_cast<std::size_t>(px.width) * px.height);
    cairo_format_t format = cairo_image_surface_get_format(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < px.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < px.width; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = format == CAIRO_FORMAT_ARGB32 ? p >> 24 : 255u;
            // Cairo keeps premultiplied alpha; the page keeps plain colours.
            auto un = [a](std::uint32_t c) { return a ? std::min<std::uint32_t>(255u, c * 255u / a) : 0u; };
            std::uint32_t r = un((p >> 16) & 0xFF), g = un((p >> 8) & 0xFF), b = un(p & 0xFF);
            px.argb[static_cast<std::size_t>(y) * px.width + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_destroy(s);
    return px;
}

}  // namespace qal::report
