#pragma once
// The records of the W-2 electronic filing file: 512 positions each, fields by their positions
// (1-based, both ends included), money in cents filled with zeros on the left. Written by the one
// fixed-width record writer: text upper-case ASCII, control characters blanked, nothing cut that
// is not a name or an address.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/decimal.h"
#include "platform/runtime/fixed_width.h"

namespace qal::reports::w2 {

// A field of a record by its positions, with the name the error list gives it; the list's
// reference is made from the same positions the record is written at.
struct Efw2Field {
    std::string name;
    int from = 0, to = 0;
    // "City [Position 110 through 131]"; "[Position 3 through 11]" without a name.
    std::string reference() const;
    // "Position 110 through 131"
    std::string positions() const;
    // The field of a refusal of the record writer.
    static Efw2Field of(const FixedRefusal& refused);
};

class Efw2Record {
  public:
    static constexpr std::size_t kWidth = 512;
    explicit Efw2Record(std::string_view id);
    // The record begun again as a template of its kind holds it (its id, zeros and fillers).
    void start_from(const Efw2Record& layout) { record_.start_from(layout.record_); }
    // Text left-justified, upper case, cut at the field's width between letters.
    Efw2Record& text(int from, int to, std::string_view value);
    // A whole number right-justified with zeros; refused (zeros) when it does not fit.
    Efw2Record& number(int from, int to, std::uint64_t value);
    // The positions of another record from source_from on, as written there.
    Efw2Record& copy(int from, int to, const Efw2Record& source, int source_from) {
        (void)record_.copy(from, to - from + 1, source.record_, source_from);
        return *this;
    }
    // Zeros over the field.
    Efw2Record& zeros(int from, int to);
    Efw2Record& text(const Efw2Field& f, std::string_view value) { return text(f.from, f.to, value); }
    // An amount in cents; false (the field left zero) when it is negative or does not fit.
    bool cents(int from, int to, const Decimal& dollars);
    bool cents(const Efw2Field& f, const Decimal& dollars) { return cents(f.from, f.to, dollars); }
    const std::string& line() const { return record_.line(); }
    std::string field(int from, int to) const;
    std::string field(const Efw2Field& f) const { return field(f.from, f.to); }
    // The amount the field holds as written: zero where the amount was refused.
    Decimal written(int from, int to) const { return record_.written_amount(from, to - from + 1); }
    // Values the record could not hold as given (a character without an ASCII form, a number too
    // wide); the amounts refused by cents() are told by their callers.
    const std::vector<FixedRefusal>& refusals() const { return record_.refusals(); }

  private:
    FixedRecord record_;
};

// Digits of a text only.
std::string DigitsOf(std::string_view s);
// Upper case, clipped, commas removed.
std::string FileText(std::string_view s);

}  // namespace qal::reports::w2
