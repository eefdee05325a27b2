#include "reports/compliance/eeo/OSHAForms.h"

#include <cstdint>
#include <mutex>

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/runtime/files.h"

namespace qal::reports::compliance::eeo {

namespace {

void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A 64 by 64 emblem: a navy ring around a white field with a navy bar, as a 24-bit BMP.
std::string logo_bytes() {
    constexpr int kSide = 64;
    constexpr int kRow = kSide * 3;  // a multiple of 4
    std::string pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int dx = 2 * x - kSide + 1, dy = 2 * y - kSide + 1;
            const int r2 = dx * dx + dy * dy;
            const bool ring = r2 <= 62 * 62 && r2 >= 50 * 50;
            const bool bar = y >= 27 && y <= 36 && x >= 14 && x <= 49;
            const bool navy = ring || bar;
            pixels += static_cast<char>(navy ? 0x80 : 0xFF);  // blue
            pixels += static_cast<char>(navy ? 0x20 : 0xFF);  // green
            pixels += static_cast<char>(navy ? 0x10 : 0xFF);  // red
        }
    std::string b = "BM";
    put32(b, static_cast<std::uint32_t>(54 + pixels.size()));
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, kSide);
    put32(b, kSide);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(kRow * kSide));
    put32(b, 3780);
    put32(b, 3780);
    put32(b, 0);
    put32(b, 0);
    return b + pixels;
}

}  // namespace

std::string osha_logo_file() {
    static std::once_flag once;
    static std::string path;
    std::call_once(once, [] {
        const std::string folder = private_folder("qalpr-pictures");
        if (folder.empty()) return;
        const std::string file = join_path(folder, "oshalogo.bmp");
        if (file_exists(file) || write_new_file(file, logo_bytes()).ok()) path = file;
    });
    return path;
}

void add_osha_logo(report::Band& band, report::Rect at) {
    const std::string file = osha_logo_file();
    if (!file.empty()) band.image("?OSHALOGO", at, file).fitted();
}

std::int64_t OSHAFormRun::primary_records() {
    return Access_PREmpHst().Records();
}

std::string report_pdf_name(std::string_view name) {
    return core::report_pdf_file(name);
}

}  // namespace qal::reports::compliance::eeo
