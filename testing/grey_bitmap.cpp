#include "testing/grey_bitmap.h"

#include <fstream>
#include <vector>

namespace qal::testing {

void write_grey_bitmap(const std::string& path, int w, int h, std::uint8_t grey) {
    const int row = w * 3;
    std::vector<std::uint8_t> b(54 + static_cast<std::size_t>(row * h), grey);
    const auto put = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()));
    put(6, 0);
    put(10, 54);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(w));
    put(22, static_cast<std::uint32_t>(h));
    put(26, 1 | (24 << 16));
    put(30, 0);
    put(34, static_cast<std::uint32_t>(row * h));
    for (std::size_t at = 38; at < 54; ++at) b[at] = 0;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace qal::testing
