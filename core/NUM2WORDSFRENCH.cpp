#include "core/NUM2WORDSFRENCH.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"

namespace qal::core {

namespace {

constexpr std::array<std::string_view, 17> kUnits{"zéro",  "un",     "deux",     "trois",  "quatre", "cinq",
                                                  "six",   "sept",   "huit",     "neuf",   "dix",    "onze",
                                                  "douze", "treize", "quatorze", "quinze", "seize"};
constexpr std::array<std::string_view, 7> kTens{"",         "",          "vingt",   "trente",
                                                "quarante", "cinquante", "soixante"};

// 0 to 99; empty for 0. `last` says nothing follows, so "quatre-vingts" takes its s.
std::string below_hundred(int n, bool last) {
    if (n == 0) return {};
    if (n <= 16) return std::string(kUnits[static_cast<std::size_t>(n)]);
    if (n < 20) return "dix-" + std::string(kUnits[static_cast<std::size_t>(n - 10)]);
    if (n >= 80) {
        const int rest = n - 80;  // quatre-vingt-un, no "et"; quatre-vingt-dix-neuf
        if (rest == 0) return last ? "quatre-vingts" : "quatre-vingt";
        return "quatre-vingt-" + below_hundred(rest, true);
    }
    // 60 to 79 count from soixante: soixante-dix, soixante et onze.
    const int ten = n >= 60 ? 6 : n / 10;
    const int rest = n - ten * 10;
    std::string text(kTens[static_cast<std::size_t>(ten)]);
    if (rest == 0) return text;
    if (rest == 1 || rest == 11) return text + " et " + below_hundred(rest, true);
    return text + "-" + below_hundred(rest, true);
}

// 0 to 999; empty for 0. `last`: no other number word follows ("deux cents" but "deux cent mille").
std::string below_thousand(int n, bool last) {
    const int hundreds = n / 100;
    const int rest = n % 100;
    std::string text;
    if (hundreds == 1)
        text = "cent";
    else if (hundreds > 1)
        text = std::string(kUnits[static_cast<std::size_t>(hundreds)]) +
               (rest == 0 && last ? " cents" : " cent");
    const std::string tail = below_hundred(rest, last);
    if (!tail.empty()) text += (text.empty() ? "" : " ") + tail;
    return text;
}

std::string whole_in_words(unsigned __int128 n) {
    if (n == 0) return std::string(kUnits[0]);
    struct Scale {
        unsigned __int128 size;
        std::string_view one, many;
    };
    // "million" and "milliard" are nouns: they take "un" and an s, and a number before them
    // counts as ending ("deux cents millions").
    static constexpr std::array<Scale, 2> kNouns{
        {{1'000'000'000, "milliard", "milliards"}, {1'000'000, "million", "millions"}}};
    std::string text;
    auto append = [&text](std::string_view part) {
        if (part.empty()) return;
        if (!text.empty()) text += ' ';
        text += part;
    };
    for (const Scale& s : kNouns) {
        const unsigned __int128 count = n / s.size;
        n %= s.size;
        if (count == 0) continue;
        if (count >= 1000) {
            append(whole_in_words(count));  // very large amounts: "mille milliards"
            append(s.many);
        } else {
            append(below_thousand(static_cast<int>(count), true));
            append(count == 1 ? s.one : s.many);
        }
    }
    const int thousands = static_cast<int>(n / 1000);
    const int rest = static_cast<int>(n % 1000);
    if (thousands == 1)
        append("mille");
    else if (thousands > 1) {
        append(below_thousand(thousands, false));
        append("mille");
    }
    append(below_thousand(rest, true));
    return text;
}

unsigned __int128 pow10(int n) {
    unsigned __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

std::string FrenchAmountInWords(const Decimal& amount) {
    const Decimal cents_exact = amount.rounded(2);
    const __int128 m = cents_exact.mantissa();
    const unsigned __int128 mag =
        m < 0 ? static_cast<unsigned __int128>(-m) : static_cast<unsigned __int128>(m);
    const unsigned __int128 scale = pow10(cents_exact.scale());
    const unsigned __int128 whole = mag / scale;
    const int cents =
        static_cast<int>(cents_exact.scale() >= 2 ? (mag % scale) / pow10(cents_exact.scale() - 2)
                                                  : (mag % scale) * pow10(2 - cents_exact.scale()));
    std::string words = whole_in_words(whole);
    // Capital first letter; "zéro" starts with a plain letter too.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    const char digits[3] = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10), '\0'};
    return words + " et " + digits + "/100 dollars";
}

void NUM2WORDSFRENCH() {
    ReportFilter = FrenchAmountInWords(DECIMALVARIABLE);
}

namespace {
Value NUM2WORDSFRENCHEntry(std::span<const Value>) {
    NUM2WORDSFRENCH();
    return {};
}
}  // namespace

}  // namespace qal::core

QALPR_PROCEDURE(NUM2WORDSFRENCH, Function, "", &qal::core::NUM2WORDSFRENCHEntry);
