// Upper case of names as the forms print them, against the letters' upper cases as the Unicode
// tables give them.
#include <gtest/gtest.h>

#include "platform/runtime/utf8_upper.h"

namespace qal {
namespace {

TEST(Utf8Upper, EveryLetterOfANameIsUpperCased) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"Mar\u00eda J.", "MAR\u00cdA J."},
        {"O'Brien-N\u00fa\u00f1ez", "O'BRIEN-N\u00da\u00d1EZ"},
        {"\u00e7\u00e9\u00e8\u00ea\u00eb\u00f8\u00e5\u00e6\u00fe\u00ff",
         "\u00c7\u00c9\u00c8\u00ca\u00cb\u00d8\u00c5\u00c6\u00de\u0178"},
        {"\u0142\u00f3d\u017a \u0161\u010d\u0159 \u0151\u0171 \u0148 \u013e",
         "\u0141\u00d3D\u0179 \u0160\u010c\u0158 \u0150\u0170 \u0147 \u013d"},
        {"Stra\u00dfe", "STRASSE"},
        {"Tr\u01b0\u01a1ng Nguy\u1ec5n \u0111\u1ea1i", "TR\u01af\u01a0NG NGUY\u1ec4N \u0110\u1ea0I"},
        {"\u03b1\u03b2\u03b3 \u03c2 \u03ac\u03ce", "\u0391\u0392\u0393 \u03a3 \u0386\u038f"},
        {"\u0438\u0432\u0430\u043d \u0451\u0436", "\u0418\u0412\u0410\u041d \u0401\u0416"},
        {"e\u0301clair", "E\u0301CLAIR"},  // the combining accent stays on its letter
        {"A1 #5, 12-B", "A1 #5, 12-B"},
        {"\xff"
         "ab",
         "\xff"
         "AB"},  // a broken byte is kept
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_upper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qal
