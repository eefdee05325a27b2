#include "platform/report/picture_file.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/report/wmf_format.h"

namespace qal::report {

namespace {

// A picture may take this many pixels whatever its file's size; beyond it, no more than this
// many per byte of the file (well above what the kinds compress real pictures to), so that a
// small file claiming a huge size is refused before its pixels are allocated.
constexpr std::int64_t kPixelsAnyFile = 4LL * 1024 * 1024;
constexpr std::int64_t kPixelsPerFileByte = 1024;
constexpr std::int64_t kMaxFileBytes = 256LL * 1024 * 1024;

enum class Kind { Png, Jpeg, Gif, Bmp };

struct KindOf {
    Kind kind;
    std::string_view magic;
    const char* loader;
};
constexpr KindOf kKinds[] = {
    {Kind::Png, "\x89PNG\r\n\x1a\n", "png"},
    {Kind::Jpeg, "\xFF\xD8\xFF", "jpeg"},
    {Kind::Gif, "GIF87a", "gif"},
    {Kind::Gif, "GIF89a", "gif"},
    {Kind::Bmp, "BM", "bmp"},
};

// The decoders read a file cut short as far as it goes and answer no error for PNG and JPEG;
// their last records tell a whole file.
bool png_ends_whole(const std::vector<std::uint8_t>& d) {
    return d.size() >= 12 && std::memcmp(d.data() + d.size() - 8, "IEND", 4) == 0;
}

// Walks the JPEG's marker segments and scans to its end-of-image marker.
bool jpeg_ends_whole(const std::vector<std::uint8_t>& d) {
    std::size_t at = 2;
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF) return false;
        const std::uint8_t marker = d[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::size_t length = (std::size_t{d[at + 2]} << 8) | d[at + 3];
        if (length < 2) return false;
        at += 2 + length;
        if (marker != 0xDA) continue;
        // Entropy-coded data: a byte 0xFF is followed by 0 (a stuffed byte) or a restart marker
        // inside the scan; any other marker ends it.
        while (at + 1 < d.size() &&
               !(d[at] == 0xFF && d[at + 1] != 0 && !(d[at + 1] >= 0xD0 && d[at + 1] <= 0xD7)))
            ++at;
        if (at + 1 < d.size() && d[at + 1] == 0xD9) return true;
    }
    return false;
}

struct Load {
    std::int64_t file_bytes = 0;
    std::string refused;
    std::vector<bool> rows;
};

void on_size(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* load = static_cast<Load*>(data);
    const std::int64_t pixels = std::int64_t{width} * height;
    if (width <= 0 || height <= 0 || width > wmf::kMaxImageSide || height > wmf::kMaxImageSide ||
        pixels > wmf::kMaxImagePixels ||
        pixels > std::max(kPixelsAnyFile, load->file_bytes * kPixelsPerFileByte)) {
        load->refused = "its size (" + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels) is more than a report may draw";
        // A size of nothing has the decoder stop before it takes memory for the pixels.
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    load->rows.assign(static_cast<std::size_t>(height), false);
}

void on_area(GdkPixbufLoader*, int, int y, int, int h, gpointer data) {
    auto* load = static_cast<Load*>(data);
    const int end = std::min<int>(y + h, static_cast<int>(load->rows.size()));
    for (int r = std::max(0, y); r < end; ++r) load->rows[static_cast<std::size_t>(r)] = true;
}

// The loader is always closed before it goes.
struct LoaderDeleter {
    void operator()(GdkPixbufLoader* l) const { g_object_unref(l); }
};

}  // namespace

Picture read_picture(const std::string& path) {
    Picture out;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) {
        out.error = "it cannot be opened: " + std::string(std::strerror(errno));
        return out;
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f.get())) {
        if (static_cast<std::int64_t>(bytes.size() + n) > kMaxFileBytes) {
            out.error = "the file is larger than a report may draw";
            return out;
        }
        bytes.insert(bytes.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n));
    }
    if (std::ferror(f.get())) {
        out.error = "it cannot be read";
        return out;
    }
    const KindOf* kind = nullptr;
    for (const KindOf& k : kKinds)
        if (bytes.size() >= k.magic.size() &&
            std::memcmp(bytes.data(), k.magic.data(), k.magic.size()) == 0) {
            kind = &k;
            break;
        }
    if (!kind) {
        out.error = "it is no PNG, JPEG, GIF or BMP picture";
        return out;
    }

    GError* err = nullptr;
    std::unique_ptr<GdkPixbufLoader, LoaderDeleter> loader(
        gdk_pixbuf_loader_new_with_type(kind->loader, &err));
    if (!loader) {
        out.error = std::string("no decoder for it: ") + (err ? err->message : "");
        g_clear_error(&err);
        return out;
    }
    Load load;
    load.file_bytes = static_cast<std::int64_t>(bytes.size());
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(on_size), &load);
    g_signal_connect(loader.get(), "area-updated", G_CALLBACK(on_area), &load);
    bool ok = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &err);
    ok = gdk_pixbuf_loader_close(loader.get(), ok ? &err : nullptr) && ok;
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    const bool whole = std::all_of(load.rows.begin(), load.rows.end(), [](bool r) { return r; }) &&
                       (kind->kind != Kind::Png || png_ends_whole(bytes)) &&
                       (kind->kind != Kind::Jpeg || jpeg_ends_whole(bytes));
    if (!load.refused.empty()) {
        out.error = load.refused;
    } else if (!ok || !pixbuf || load.rows.empty() || !whole) {
        out.error = std::string("it is damaged or cut short") + (err ? std::string(": ") + err->message : "");
    }
    g_clear_error(&err);
    if (!out.error.empty()) return out;

    const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < (alpha ? 4 : 3)) {
        out.error = "its pixels are of a form a report cannot draw";
        return out;
    }
    const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
    out.width = w;
    out.height = h;
    out.argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const guint8* p = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* o = out.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x, p += channels) {
            const std::uint32_t a = alpha ? p[3] : 255u;
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            o[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    return out;
}

}  // namespace qal::report
