#include "testing/pictures/png_compare.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/report/picture_file.h"

namespace qal::testing {

PngDifference png_difference(const std::string& a, const std::string& b) {
    const report::Picture pa = report::read_picture(a), pb = report::read_picture(b);
    PngDifference d;
    if (!pa.ok() || !pb.ok() || pa.width != pb.width || pa.height != pb.height || pa.argb.empty()) return d;
    d.same_size = true;
    long differing = 0;
    for (std::size_t i = 0; i < pa.argb.size(); ++i) {
        int worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((pa.argb[i] >> shift) & 0xFF) -
                                             static_cast<int>((pb.argb[i] >> shift) & 0xFF)));
        if (worst > 64) ++differing;
    }
    d.share = static_cast<double>(differing) / static_cast<double>(pa.argb.size());
    return d;
}

}  // namespace qal::testing
