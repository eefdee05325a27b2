#pragma once
// A check's net amount in English words: "One Thousand Two Hundred Thirty Four and 56/100 Dollars".
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::core {

// The word of a digit with its leading blank (" Seven"); empty for 0 and anything out of range.
std::string DigitInWords(int digit);
// Three digit characters of group number 1 (units) to 7 (quintillions): the words followed by
// one blank ("Twenty Three Thousand "), or empty for "000".
std::string NumberGroupInWords(std::string_view group, int number);
// Up to 21 digits before the point; more gives "Too Many Digits (n) The limit is Decimal(23,2)."
std::string AmountInWords(const Decimal& amount, bool with_dollars);

}  // namespace qal::core
