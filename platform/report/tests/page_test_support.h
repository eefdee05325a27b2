#pragma once
// Helpers of the report tests: reading page files back.
#include <string>
#include <vector>

#include "platform/report/wmf_reader.h"

namespace qal::report::testing {

// Texts of a page file, trailing blanks cut; empty when the file is not a page file.
std::vector<PageText> page_texts(const std::string& file);
// Just the strings, in drawing order.
std::vector<std::string> page_strings(const std::string& file);
bool page_has(const std::string& file, const std::string& text);
// A PNG of the size with a colour gradient, as a logo; false when it cannot be written.
bool write_test_png(const std::string& file, int width, int height);

// Dark pixels of a rendered PNG (red channel under 128).
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * width + x]; }
};
Ink read_ink(const std::string& png);

// Lines of a PDF as `pdftotext -layout` reads them, blanks cut at both ends, empty lines left out.
std::vector<std::string> pdf_text_lines(const std::string& pdf);

}  // namespace qal::report::testing
