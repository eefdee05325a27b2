#pragma once
// A 24-bit Windows bitmap of one grey, for tests and benchmarks that store a picture.
#include <cstdint>
#include <string>

namespace qal::testing {

// Writes a w by h bitmap whose every byte of pixel data is grey.
void write_grey_bitmap(const std::string& path, int w, int h, std::uint8_t grey);

}  // namespace qal::testing
