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

}  // namespace qal::report::testing
