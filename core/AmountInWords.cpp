#include "core/AmountInWords.h"

#include <array>
#include <cstddef>

namespace qal::core {

namespace {

constexpr std::array<const char*, 10> kDigits{"",      " One", " Two",   " Three", " Four",
                                              " Five", " Six", " Seven", " Eight", " Nine"};
constexpr std::array<const char*, 10> kTeens{" Ten",     " Eleven",  " Twelve",    " Thirteen", " Fourteen",
                                             " Fifteen", " Sixteen", " Seventeen", " Eighteen", " Nineteen"};
constexpr std::array<const char*, 10> kTens{"",       "",       " Twenty",  " Thirty", " Forty",
                                            " Fifty", " Sixty", " Seventy", " Eighty", " Ninety"};
constexpr std::array<const char*, 8> kScales{"",         "",          " Thousand",    " Million",
                                             " Billion", " Trillion", " Quadrillion", " Quintillion"};

constexpr int kGroups = 7;
constexpr std::size_t kDigitPlaces = 3 * kGroups;
constexpr std::size_t kMaxText = 499;

int digit_at(std::string_view group, std::size_t i) {
    if (i >= group.size() || group[i] < '0' || group[i] > '9') return 0;
    return group[i] - '0';
}

// The plain digits of a non-negative integer held in 128 bits.
std::string integer_digits(unsigned __int128 v) {
    if (v == 0) return "0";
    std::string out;
    while (v > 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return out;
}

unsigned __int128 pow10(int n) {
    unsigned __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

std::string DigitInWords(int digit) {
    if (digit < 0 || digit > 9) return {};
    return kDigits[static_cast<std::size_t>(digit)];
}

std::string NumberGroupInWords(std::string_view group, int number) {
    int h = digit_at(group, 0);
    int v = digit_at(group, 1) * 10 + digit_at(group, 2);
    std::string text;
    if (v < 10)
        text = DigitInWords(v);
    else if (v < 20)
        text = kTeens[static_cast<std::size_t>(v - 10)];
    else
        text = std::string(kTens[static_cast<std::size_t>(v / 10)]) + DigitInWords(v % 10);
    if (h != 0) text = DigitInWords(h) + " Hundred" + text;
    if (!text.empty() && number >= 1 && number <= kGroups) text += kScales[static_cast<std::size_t>(number)];
    // The leading blank moves to the end, so each group ends in exactly one blank.
    if (!text.empty()) text = text.substr(1) + " ";
    return text;
}

std::string AmountInWords(const Decimal& amount, bool with_dollars) {
    // Callers never pass a negative amount; the words are those of its size.
    __int128 m = amount.mantissa();
    unsigned __int128 mag = m < 0 ? static_cast<unsigned __int128>(-m) : static_cast<unsigned __int128>(m);
    unsigned __int128 scale = pow10(amount.scale());
    std::string digits = integer_digits(mag / scale);
    if (digits.size() > kDigitPlaces)
        return "Too Many Digits (" + std::to_string(digits.size()) + ") The limit is Decimal(23,2).";

    // The first two decimals, not rounded.
    unsigned __int128 fraction = mag % scale;
    int cents = static_cast<int>(amount.scale() >= 2 ? fraction / pow10(amount.scale() - 2)
                                                     : fraction * pow10(2 - amount.scale()));

    std::string padded = std::string(kDigitPlaces - digits.size(), '0') + digits;
    int highest = static_cast<int>((digits.size() + 2) / 3);
    std::string text;
    for (int n = 1; n <= highest; ++n) {
        std::size_t start = kDigitPlaces - static_cast<std::size_t>(n) * 3;
        text = NumberGroupInWords(std::string_view(padded).substr(start, 3), n) + text;
    }
    if (!text.empty()) text += "and ";
    if (cents == 0)
        text += "No";
    else
        text += (cents < 10 ? " " : "") + std::to_string(cents);
    text += "/100";
    if (with_dollars) text += " Dollars";
    if (text.size() > kMaxText) text.resize(kMaxText);
    return text;
}

}  // namespace qal::core
