#pragma once
// Page files carry text in the Windows-1252 code page; the rest of the system keeps UTF-8.
#include <string>
#include <string_view>

namespace qal::report {

// Characters outside the code page become '?'. Bytes that are not valid UTF-8 pass through
// unchanged, so text that is already in the code page survives. False when a character had to
// become '?'.
bool utf8_to_cp1252(std::string_view utf8, std::string& out);
void cp1252_to_utf8(std::string_view cp1252, std::string& out);

}  // namespace qal::report
