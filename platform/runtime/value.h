#pragma once
// A runtime value: a number (exact decimal), a real or a text. Used by expressions, field access
// by name, pictures and the report writer's dictionary.
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/decimal.h"

namespace qal {

class Value {
  public:
    Value() : v_(std::string()) {}
    Value(const Decimal& d) : v_(d) {}
    Value(int v) : v_(Decimal(v)) {}
    Value(long v) : v_(Decimal(static_cast<std::int64_t>(v))) {}
    Value(long long v) : v_(Decimal(static_cast<std::int64_t>(v))) {}
    Value(unsigned v) : v_(Decimal(static_cast<std::int64_t>(v))) {}
    Value(double v) : v_(v) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool is_number() const { return std::holds_alternative<Decimal>(v_); }
    bool is_real() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return std::holds_alternative<std::string>(v_); }

    // Direct access without conversion; null when the value holds another kind.
    const Decimal* number_if() const { return std::get_if<Decimal>(&v_); }
    const double* real_if() const { return std::get_if<double>(&v_); }
    const std::string* text_if() const { return std::get_if<std::string>(&v_); }

    Decimal as_decimal() const;  // texts read as the runtime reads them ("7" is 7, "x" is 0)
    double as_real() const;
    std::int64_t as_int() const;
    std::string as_text() const;  // numbers in plain form
    bool truthy() const;          // non-zero number, non-blank text

  private:
    std::variant<Decimal, double, std::string> v_;
};

// A real in the plain form the runtime prints it: up to 15 significant digits, no trailing zeros.
std::string real_to_text(double v);

// Comparison as the runtime does it: two numbers compare numerically; two texts compare
// case-sensitively with trailing blanks ignored; a number and a text compare numerically when
// the text is numeric (qal::is_numeric: a blank text is not), otherwise as texts. Answers <0, 0 or >0.
int compare(const Value& a, const Value& b);
inline bool equal(const Value& a, const Value& b) {
    return compare(a, b) == 0;
}

}  // namespace qal
