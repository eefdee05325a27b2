#pragma once
// The records of the W-2 electronic filing file: 512 positions each, fields by their positions
// (1-based, both ends included), money in cents filled with zeros on the left.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"

namespace qal::w2 {

class Efw2Record {
  public:
    static constexpr std::size_t kWidth = 512;
    explicit Efw2Record(std::string_view id);
    // Text left-justified, cut at the field's width.
    Efw2Record& text(int from, int to, std::string_view value);
    // A whole number right-justified with zeros.
    Efw2Record& number(int from, int to, std::uint64_t value);
    // Zeros over the field.
    Efw2Record& zeros(int from, int to);
    // An amount in cents; false (the field left zero) when it is negative or does not fit.
    bool cents(int from, int to, const Decimal& dollars);
    const std::string& line() const { return line_; }
    std::string field(int from, int to) const;

  private:
    std::string line_;
};

// Puts the finished temp file in the target's place in one step, an earlier target replaced;
// the error text when it could not ("" when it was done).
std::string PutInPlace(const std::string& temp, const std::string& target);

// Digits of a text only.
std::string DigitsOf(std::string_view s);
// Upper case, clipped, commas removed.
std::string FileText(std::string_view s);

}  // namespace qal::w2
