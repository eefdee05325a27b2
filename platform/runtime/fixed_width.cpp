#include "platform/runtime/fixed_width.h"

#include "platform/runtime/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace qal {

namespace {

using fixed_width_detail::AsciiForm;

const char* form_in(const AsciiForm* begin, std::size_t count, std::uint32_t c) {
    const AsciiForm* end = begin + count;
    const AsciiForm* it =
        std::lower_bound(begin, end, c, [](const AsciiForm& f, std::uint32_t v) { return f.code < v; });
    return it != end && it->code == c ? it->ascii : nullptr;
}

const char* ascii_form_of(long code) {
    const auto c = static_cast<std::uint32_t>(code);
    if (const char* form = form_in(fixed_width_detail::kAsciiForms, fixed_width_detail::kAsciiFormCount, c))
        return form;
    return form_in(fixed_width_detail::kLetterSpellings, fixed_width_detail::kLetterSpellingCount, c);
}

// The combining marks: an accent typed after its letter (decomposed text) goes, as a precomposed
// letter's does.
bool combining_mark(long code) {
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
           (code >= 0x1DC0 && code <= 0x1DFF) || (code >= 0x20D0 && code <= 0x20FF) ||
           (code >= 0xFE20 && code <= 0xFE2F);
}

bool all_digits(std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Printable ASCII (nearly every value) stands for itself.
bool printable_ascii(std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

char upper_ascii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Room for any amount's cents.
constexpr std::size_t kCentsRoom = 48;

// The amount's cents as digits into out (kCentsRoom), answering their count; 0 when the amount
// is negative or cannot be reported. Made without allocating: a file writes thousands a second.
std::size_t cents_into(char* out, const Decimal& dollars) {
    if (dollars.overflowed() || dollars.sign() < 0) return 0;
    if (dollars.is_zero()) {  // most fields of most records
        out[0] = '0';
        return 1;
    }
    if (dollars.scale() >= 0 && dollars.scale() <= 2 && dollars.mantissa() < 100000000000000000) {
        // Whole cents already (an amount field): the mantissa is the cents.
        auto cents = static_cast<std::uint64_t>(dollars.mantissa());
        for (int s = dollars.scale(); s < 2; ++s) cents *= 10;
        return static_cast<std::size_t>(std::to_chars(out, out + kCentsRoom, cents).ptr - out);
    }
    const std::string digits = (dollars * Decimal(100)).rounded(0).to_string(0);
    const std::size_t n = std::min(digits.size(), kCentsRoom);
    std::copy_n(digits.data(), n, out);
    return n;
}

}  // namespace

std::string fixed_text(std::string_view value, std::size_t width, bool upper, std::string* refused) {
    std::string out;
    out.reserve(width);
    const std::string_view head = value.substr(0, width);
    if (printable_ascii(head)) {
        out.assign(head);
        if (upper)
            for (char& c : out) c = upper_ascii(c);
        out.resize(width, ' ');
        return out;
    }
    std::size_t i = 0;
    while (i < value.size() && out.size() < width) {
        const std::size_t start = i;
        const long code = next_code_point(value, i);
        std::string piece;
        if (code >= 0 && (code < 0x20 || code == 0x7F)) {
            piece = " ";
        } else if (code >= 0 && code < 0x80) {
            piece = std::string(1, static_cast<char>(code));
        } else if (combining_mark(code)) {
            piece.clear();
        } else if (const char* form = code > 0 ? ascii_form_of(code) : nullptr) {
            piece = form;
        } else {
            piece = " ";
            if (refused && refused->empty()) {
                char name[16];
                std::snprintf(name, sizeof name, "U+%04lX", code);
                *refused = code < 0 ? "The text \"" + std::string(value) + "\" is not proper UTF-8."
                                    : "The character " + std::string(value.substr(start, i - start)) + " (" +
                                          name + ") has no form in the file's character set.";
            }
        }
        if (upper)
            for (char& c : piece)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        out += piece.substr(0, width - out.size());
    }
    out.resize(width, ' ');
    return out;
}

FixedRecord::FixedRecord(std::size_t length) : line_(length, ' ') {}

void FixedRecord::start_from(const FixedRecord& layout) {
    line_.assign(layout.line_);
    refusals_.clear();
}

void FixedRecord::place(int from, int width, const std::string& text) {
    line_.replace(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width), text, 0,
                  static_cast<std::size_t>(width));
}

bool FixedRecord::refuse(int from, int width, std::string_view value, std::string why, char fill) {
    if (width > 0) place(from, width, std::string(static_cast<std::size_t>(width), fill));
    refusals_.push_back({from, width, std::string(value), std::move(why)});
    return false;
}

bool FixedRecord::put(int from, int width, FieldKind kind, std::string_view value) {
    if (from < 1 || width < 1 || static_cast<std::size_t>(from - 1 + width) > line_.size())
        return refuse(from, 0, value, "The field lies outside the record.", ' ');
    const auto w = static_cast<std::size_t>(width);
    switch (kind) {
        case FieldKind::Blank:
            place(from, width, std::string(w, ' '));
            return true;
        case FieldKind::Text:
        case FieldKind::Upper: {
            if (const std::string_view head = value.substr(0, w); printable_ascii(head)) {
                // As fixed_text() makes it, in place.
                auto at = line_.begin() + (from - 1);
                for (const char c : head) *at++ = kind == FieldKind::Upper ? upper_ascii(c) : c;
                std::fill_n(at, w - head.size(), ' ');
                return true;
            }
            std::string why;
            place(from, width, fixed_text(value, w, kind == FieldKind::Upper, &why));
            if (why.empty()) return true;
            refusals_.push_back({from, width, std::string(value), why});
            return false;
        }
        case FieldKind::Digits:
        case FieldKind::Number: {
            const char fill = kind == FieldKind::Number ? '0' : ' ';
            if (!all_digits(value)) return refuse(from, width, value, "Must hold digits only.", fill);
            if (value.size() > w)
                return refuse(from, width, value, "Must NOT be wider than the field.", fill);
            // Right-justified with zeros (a number) or left-justified with blanks, in place.
            const auto at = line_.begin() + (from - 1);
            const std::size_t pad = w - value.size();
            if (kind == FieldKind::Number) {
                std::fill_n(at, pad, '0');
                std::copy(value.begin(), value.end(), at + static_cast<std::ptrdiff_t>(pad));
            } else {
                std::copy(value.begin(), value.end(), at);
                std::fill_n(at + static_cast<std::ptrdiff_t>(value.size()), pad, ' ');
            }
            return true;
        }
        case FieldKind::Cents:
            return cents(from, width, Decimal::from_text(std::string(value)));
    }
    return false;
}

bool FixedRecord::copy(int from, int width, const FixedRecord& source, int source_from) {
    const auto inside = [width](const std::string& line, int at) {
        return at >= 1 && width >= 1 && static_cast<std::size_t>(at - 1 + width) <= line.size();
    };
    if (!inside(line_, from) || !inside(source.line_, source_from))
        return refuse(from, 0, {}, "The field lies outside the record.", ' ');
    std::copy_n(source.line_.begin() + (source_from - 1), width, line_.begin() + (from - 1));
    return true;
}

bool FixedRecord::number(int from, int width, std::uint64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return put(from, width, FieldKind::Number,
               std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

bool FixedRecord::cents(int from, int width, const Decimal& dollars, Refused refused) {
    if (from < 1 || width < 1 || static_cast<std::size_t>(from - 1 + width) > line_.size())
        return refuse(from, 0, dollars.to_string(2), "The field lies outside the record.", '0');
    const auto w = static_cast<std::size_t>(width);
    auto at = line_.begin() + (from - 1);
    if (dollars.is_zero()) {  // most amounts of most records
        std::fill_n(at, w, '0');
        return true;
    }
    char digits[kCentsRoom];
    const std::size_t n = cents_into(digits, dollars);
    if (n == 0 || n > w) {
        if (refused == Refused::Unnamed) {
            std::fill_n(at, w, '0');
            return false;
        }
        const std::string given = dollars.to_string(2);
        if (dollars.overflowed()) return refuse(from, width, given, "The amount cannot be reported.", '0');
        if (dollars.sign() < 0) return refuse(from, width, given, "Must NOT be negative.", '0');
        return refuse(from, width, given, "Must NOT be wider than the field.", '0');
    }
    std::fill_n(at, w - n, '0');
    std::copy_n(digits, n, at + static_cast<std::ptrdiff_t>(w - n));
    return true;
}

std::string FixedRecord::cents_digits(int width, const Decimal& dollars) {
    char digits[kCentsRoom];
    const std::size_t n = cents_into(digits, dollars);
    if (n == 0 || n > static_cast<std::size_t>(width)) return {};
    return std::string(digits, n);
}

std::string FixedRecord::field(int from, int width) const {
    if (from < 1 || width < 1 || static_cast<std::size_t>(from - 1 + width) > line_.size()) return {};
    return line_.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width));
}

Decimal FixedRecord::written_amount(int from, int width) const {
    if (from < 1 || width < 1 || static_cast<std::size_t>(from - 1 + width) > line_.size()) return {};
    const std::string_view f =
        std::string_view(line_).substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width));
    if (!all_digits(f)) return {};
    if (f.size() > 18) return Decimal::from_text(f) / Decimal(100);
    // The cents read as digits, in the form their quotient by 100 takes (no trailing zeros in
    // the places): a file's totals add thousands.
    std::int64_t cents = 0;
    for (const char c : f) cents = cents * 10 + (c - '0');
    int scale = 2;
    for (; scale > 0 && cents % 10 == 0; --scale) cents /= 10;
    return Decimal::from_scaled(cents, scale);
}

}  // namespace qal
