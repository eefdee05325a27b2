#pragma once
// Code points written as UTF-8.
#include <string>

namespace qal {

// cp's UTF-8 bytes appended to out (cp below 0x110000).
void append_utf8(std::string& out, char32_t cp);

}  // namespace qal
