#pragma once
// An amount in French words for Canadian cheques: "Deux cent quatre-vingt-un et 05/100 dollars".
#include <string>

#include "platform/runtime/decimal.h"

namespace qal::core {

// The whole part in French words (traditional spelling: "vingt et un", "quatre-vingts",
// "deux cents", "mille" invariable), " et ", the cents as two digits over 100, " dollars".
// The first letter is a capital. A negative amount is worded by its size.
std::string FrenchAmountInWords(const Decimal& amount);

// The procedure: words the amount in DECIMALVARIABLE and leaves them in ReportFilter.
void NUM2WORDSFRENCH();

}  // namespace qal::core
