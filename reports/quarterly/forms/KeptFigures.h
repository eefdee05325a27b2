#pragma once
// A form's figures as kept in its section of "forms.ini": one row per key, in the order written,
// each naming the variable it keeps and how its value is written.
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal::reports::quarterly::forms {

enum class KeptKind { Text, Count, Amount, Date, Secret, WrittenOnly };

struct KeptField {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

template <std::size_t N>
KeptField kept(FixedString<N>& v) {
    return {[&v] { return Value(v.str()); }, [&v](const Value& x) { v = x.as_text(); }};
}
template <int P, int S>
KeptField kept(DecimalField<P, S>& v) {
    return {[&v] { return Value(static_cast<const Decimal&>(v)); },
            [&v](const Value& x) {
                // A value too wide for the field reads as zero rather than overflowing it.
                if (!v.assign(x.as_decimal())) v = Decimal{};
            }};
}
template <std::integral T>
KeptField kept(T& v) {
    return {[&v] { return Value(static_cast<long long>(v)); },
            [&v](const Value& x) {
                // A number the field cannot hold reads as zero rather than wrapping round.
                const long long n = x.as_int();
                v = std::in_range<T>(n) ? static_cast<T>(n) : T{};
            }};
}

struct KeptFigure {
    std::string key;
    KeptKind kind;
    KeptField field;
};

// Writes every row's value in one change of the file.
FileResult SaveKept(const std::string& section, const std::vector<KeptFigure>& rows);
// Reads every row back but the written-only ones: a missing key gives blank or zero, or, with
// keep_missing, leaves its field as it is (a missing or empty value).
void RestoreKept(const std::string& section, const std::vector<KeptFigure>& rows, bool keep_missing = false);

}  // namespace qal::reports::quarterly::forms
