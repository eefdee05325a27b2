#pragma once
// Text is UTF-8 everywhere: code points written as UTF-8, read back one at a time, text checked
// where it enters, and cut only between characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace qal {

// cp's UTF-8 bytes appended to out (cp below 0x110000).
void append_utf8(std::string& out, char32_t cp);

// The code point of the UTF-8 text at i, i advanced past it; -1 for a broken sequence (a byte out
// of place, a sequence cut short, an overlong form, a surrogate), of which one byte is taken.
long next_code_point(std::string_view s, std::size_t& i);

// Whether the text is proper UTF-8.
bool valid_utf8(std::string_view s);

// The longest start of s of at most width bytes that ends between two characters: a letter that
// does not fit whole is left out. A byte of a broken sequence counts as a character of its own.
std::string_view utf8_prefix(std::string_view s, std::size_t width);

// What the user is told of text that is not proper UTF-8, where it entered ("the entry Last Name").
std::string not_utf8_message(std::string_view where);

}  // namespace qal
