#pragma once
// Two PNG pictures compared pixel by pixel, for the golden pictures of every family's tests.
#include <string>

namespace qal::testing {

struct PngDifference {
    bool same_size = false;  // both read, of one size
    double share = 1.0;      // of pixels whose colour differs by more than a quarter in any channel
};

// share is 1 when either picture cannot be read or their sizes differ.
PngDifference png_difference(const std::string& a, const std::string& b);

}  // namespace qal::testing
