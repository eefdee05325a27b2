#pragma once
// A PDF page's words at their places, for golden pages: a picture that differs in under 1% of its
// pixels can still lack every figure, so a golden page keeps its words too.
#include <string>

namespace qal::testing {

// The words of one page (1-based) of a PDF with the top left corner of each, through pdftotext
// -bbox: a line a word, "x y word" in points to a tenth, in reading order; empty when the page
// cannot be read.
std::string page_words(const std::string& pdf, int page);

// What two such texts do not share: each word of one with no word of the same text within half a
// point in the other, a line each ("missing x y word" or "extra x y word"); empty when alike.
std::string page_words_difference(const std::string& expected, const std::string& actual);

// The page's words against the golden words kept beside its golden picture (the picture's name
// with ".words"): their difference, or what is missing, empty when alike. With regenerate the
// golden words are written instead.
std::string golden_words_difference(const std::string& pdf, int page, const std::string& golden_picture,
                                    bool regenerate);

}  // namespace qal::testing
