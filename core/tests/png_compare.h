#pragma once
// Two PNG pictures compared pixel by pixel: the share of pixels (0 to 1) whose colour differs by
// more than a quarter in any channel; 1 when either cannot be read or their sizes differ.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/report/picture_file.h"

namespace qal::core::test {

inline double png_difference(const std::string& a, const std::string& b) {
    const report::Picture pa = report::read_picture(a), pb = report::read_picture(b);
    if (!pa.ok() || !pb.ok() || pa.width != pb.width || pa.height != pb.height || pa.argb.empty()) return 1.0;
    long differing = 0;
    for (std::size_t i = 0; i < pa.argb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((pa.argb[i] >> shift) & 0xFF) -
                                             static_cast<int>((pb.argb[i] >> shift) & 0xFF)));
        if (worst > 64) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(pa.argb.size());
}

}  // namespace qal::core::test
