#pragma once
// Fixed-width records for agencies' files (wage files, the W-2 e-file, EEO-1): each field at its
// positions, in the layout's character set, never wider than its width. Text is made ASCII:
// control characters (CR, LF, TAB, the rest below 0x20, DEL) become blanks, so a value never
// splits its record; accented letters lose their marks by decomposition, and combining marks typed
// after their letter are dropped; the Latin letters with no decomposition (ß, Ł, Ø, Æ, ...) take
// their usual spelling; a character with no ASCII form is refused. Names and addresses are cut at their
// width, always between characters. Amounts, ids and ZIP codes that do not fit are refused, never cut or
// signed. A refused field is left as its blanks (text) or zeros (numbers) and named in the record's refusals.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal {

enum class FieldKind {
    Text,    // left-justified, blank-filled, cut at the width
    Upper,   // Text in upper case
    Digits,  // left-justified digits (an id, a ZIP code); refused when not all digits or too long
    Number,  // a whole number right-justified with zeros; refused when too long
    Cents,   // an amount in cents right-justified with zeros; refused when negative or too long
    Blank,   // blanks
};

struct FixedRefusal {
    int from = 0;  // 1-based first position
    int width = 0;
    std::string value;  // the value as given
    std::string why;
};

// value as a field's text: ASCII, control characters blanked, cut at width on a character
// boundary and blank-filled to it. A character with no ASCII form (or a broken UTF-8 sequence)
// becomes a blank and sets *refused, when still empty, to a sentence naming it.
std::string fixed_text(std::string_view value, std::size_t width, bool upper = false,
                       std::string* refused = nullptr);

class FixedRecord {
  public:
    explicit FixedRecord(std::size_t length);

    // The record begun again as a layout's template holds it: a record of the layout's zeros,
    // blanks and fixed texts, made once, so that each record of a file writes only the fields
    // that vary. The line becomes the template's (its length too), in this record's own room;
    // the refusals are this record's alone, none yet.
    void start_from(const FixedRecord& layout);

    // Each answers whether the value was written as given (a text cut at its width counts as
    // written).
    bool put(int from, int width, FieldKind kind, std::string_view value);
    bool text(int from, int width, std::string_view value) {
        return put(from, width, FieldKind::Text, value);
    }
    bool upper(int from, int width, std::string_view value) {
        return put(from, width, FieldKind::Upper, value);
    }
    bool digits(int from, int width, std::string_view value) {
        return put(from, width, FieldKind::Digits, value);
    }
    bool number(int from, int width, std::uint64_t value);
    // A refused amount is named among the refusals, or left to its caller to name (zeros either way).
    enum class Refused { Named, Unnamed };
    bool cents(int from, int width, const Decimal& dollars, Refused refused = Refused::Named);
    // The amount's cents, the digits a Cents field of the width would hold; empty when it would
    // refuse the amount.
    static std::string cents_digits(int width, const Decimal& dollars);
    void blank(int from, int width) { (void)put(from, width, FieldKind::Blank, {}); }
    // Positions of another record as it wrote them (a record repeating another's fields): no
    // value to check again. False, and named among the refusals, when either lies outside its record.
    bool copy(int from, int width, const FixedRecord& source, int source_from);

    const std::string& line() const { return line_; }
    std::string field(int from, int width) const;
    // The amount a Cents field holds as written (zero when it was refused).
    Decimal written_amount(int from, int width) const;
    const std::vector<FixedRefusal>& refusals() const { return refusals_; }

  private:
    void place(int from, int width, const std::string& text);
    bool refuse(int from, int width, std::string_view value, std::string why, char fill);

    std::string line_;
    std::vector<FixedRefusal> refusals_;
};

namespace fixed_width_detail {
struct AsciiForm {
    std::uint32_t code;
    const char* ascii;
};
extern const AsciiForm kAsciiForms[];
extern const std::size_t kAsciiFormCount;
extern const AsciiForm kLetterSpellings[];
extern const std::size_t kLetterSpellingCount;
}  // namespace fixed_width_detail

}  // namespace qal
