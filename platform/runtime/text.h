#pragma once
// Fixed-width text as the runtime keeps it: assignment cuts to the width, comparison ignores
// trailing blanks. A width counts bytes, as the stored record declares them; text is UTF-8 and is
// cut before the first character that does not fit whole, never inside one. Helpers follow the runtime's
// string functions (1-based positions).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/runtime/decimal.h"
#include "platform/runtime/utf8.h"

namespace qal {

// Text field of at most N characters.
template <std::size_t N>
class FixedString {
  public:
    static constexpr std::size_t width = N;
    FixedString() = default;
    FixedString(std::string_view s) { assign(s); }
    FixedString(const char* s) { assign(s); }
    FixedString(const FixedString&) = default;
    FixedString(FixedString&&) noexcept = default;
    FixedString& operator=(const FixedString&) = default;
    // Most texts of a wide record are blank: a record handed on from a row read moves them as a
    // clear, without the string's own checks. A text moved from is left empty either way.
    FixedString& operator=(FixedString&& o) noexcept {
        if (o.value_.empty())
            value_.clear();
        else
            value_ = std::move(o.value_);
        return *this;
    }
    FixedString& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    FixedString& operator=(const char* s) {
        assign(s);
        return *this;
    }
    FixedString& operator=(const std::string& s) {
        assign(s);
        return *this;
    }
    // A text within the width (nearly every one) is taken whole without looking at its characters.
    void assign(std::string_view s) { value_.assign(s.size() <= N ? s : utf8_prefix(s, N)); }
    const std::string& str() const { return value_; }
    // The text's own storage, for a row loop that puts a text already within the width into it
    // without the width's test.
    std::string& held() { return value_; }
    std::string_view view() const { return value_; }
    operator std::string_view() const { return value_; }
    std::string clip() const;  // without trailing blanks
    bool empty() const;        // blank
    friend bool operator==(const FixedString& a, const FixedString& b) {
        return text_equal(a.value_, b.value_);
    }
    friend bool operator==(const FixedString& a, std::string_view b) { return text_equal(a.value_, b); }
    friend bool operator==(const FixedString& a, const char* b) { return text_equal(a.value_, b); }
    friend bool operator==(const FixedString& a, const std::string& b) { return text_equal(a.value_, b); }
    friend std::weak_ordering operator<=>(const FixedString& a, const FixedString& b) {
        return order(a.value_, b.value_);
    }
    friend std::weak_ordering operator<=>(const FixedString& a, std::string_view b) {
        return order(a.value_, b);
    }
    friend std::weak_ordering operator<=>(const FixedString& a, const char* b) { return order(a.value_, b); }
    friend std::weak_ordering operator<=>(const FixedString& a, const std::string& b) {
        return order(a.value_, b);
    }

  private:
    static bool text_equal(std::string_view a, std::string_view b);
    static std::weak_ordering order(std::string_view a, std::string_view b);
    std::string value_;
};

std::string clip(std::string_view s);                      // drop trailing blanks
std::string cut(std::string_view s, std::size_t width);    // assignment into a field of that width
bool text_equal(std::string_view a, std::string_view b);   // ignoring trailing blanks
int text_compare(std::string_view a, std::string_view b);  // ignoring trailing blanks

// A FixedString's text held in the object itself, for records that are filled, copied, spilled
// and read back by the thousand: none of that then costs an allocation, and the record stays
// trivially copyable.
template <std::size_t N>
class InlineText {
    static_assert(N < 256);

  public:
    static constexpr std::size_t width = N;
    InlineText() = default;
    InlineText(std::string_view s) { assign(s); }
    InlineText(const char* s) { assign(s); }
    InlineText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    InlineText& operator=(const char* s) { return *this = std::string_view(s); }
    InlineText& operator=(const std::string& s) { return *this = std::string_view(s); }
    void assign(std::string_view s) {
        s = utf8_prefix(s, N);
        size_ = static_cast<std::uint8_t>(s.size());
        std::memcpy(bytes_, s.data(), s.size());
    }
    std::string_view view() const { return {bytes_, size_}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    std::string clip() const { return qal::clip(view()); }
    bool empty() const { return view().find_first_not_of(' ') == std::string_view::npos; }
    friend bool operator==(const InlineText& a, const InlineText& b) {
        return text_equal(a.view(), b.view());
    }
    friend bool operator==(const InlineText& a, std::string_view b) { return text_equal(a.view(), b); }
    friend bool operator==(const InlineText& a, const char* b) { return text_equal(a.view(), b); }
    friend bool operator==(const InlineText& a, const std::string& b) { return text_equal(a.view(), b); }
    friend auto operator<=>(const InlineText& a, std::string_view b) {
        const int c = text_compare(a.view(), b);
        return c < 0 ? std::weak_ordering::less
                     : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
    }

  private:
    std::uint8_t size_ = 0;
    char bytes_[N]{};  // the first size_ of them hold the text
};
std::string left_justify(std::string_view s,
                         std::size_t width = 0);  // LEFT(): leading blanks moved to the end
std::string right_justify(std::string_view s,
                          std::size_t width = 0);  // RIGHT(): trailing blanks moved to the front
std::string center(std::string_view s, std::size_t width = 0);
// SUB(): 1-based; a negative start counts from the end (-1 is the last character); the part
// beyond the text is dropped; a start outside the text or a length below 1 gives "".
std::string sub(std::string_view s, long start, long length);
std::string sub(std::string_view s, long start);  // to the end
// INSTRING(needle, haystack, step, start): looks for needle at start, start+step, ... and answers
// the step number of the first match counted from the text's beginning, (position - 1) / step + 1,
// which for a step of 1 is the 1-based position; 0 when none. A step of 1 finds the needle
// anywhere; the runtime's own default step is the needle's length (instring_default_step).
// A negative step searches from start (default: the last place the needle fits) toward the
// beginning. A blank needle is never found; a step of 0 is taken as 1.
long instring(std::string_view needle, std::string_view haystack, long step = 1, long start = 1);
inline long instring_default_step(std::string_view needle) {
    return needle.empty() ? 1 : static_cast<long>(needle.size());
}
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// Without leading and trailing blanks, or the other characters given (" \t" for a line of a file).
std::string trim(std::string_view s, std::string_view blanks = " ");
// Equal, or holding, without regard to the case of ASCII letters (names of files, keys, sections).
bool iequal(std::string_view a, std::string_view b);
bool contains_nocase(std::string_view haystack, std::string_view needle);
std::string all(std::string_view s, std::size_t width);  // ALL(): s repeated to width
// NUMERIC(): an optional sign, digits with at most one decimal point, blanks around allowed.
bool is_numeric(std::string_view s);
Decimal text_number(std::string_view s);  // "7" reads 7, a non-number reads 0

template <std::size_t N>
std::string FixedString<N>::clip() const {
    return qal::clip(value_);
}
template <std::size_t N>
bool FixedString<N>::empty() const {
    return qal::clip(value_).empty();
}
template <std::size_t N>
bool FixedString<N>::text_equal(std::string_view a, std::string_view b) {
    return qal::text_equal(a, b);
}
template <std::size_t N>
std::weak_ordering FixedString<N>::order(std::string_view a, std::string_view b) {
    const int c = qal::text_compare(a, b);
    return c < 0 ? std::weak_ordering::less
                 : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

}  // namespace qal
