#pragma once
// Exact fixed-point decimal for money, hours and accumulators: up to 31 significant digits,
// rounding half away from zero when stored into fewer places, division by zero yields 0.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qal {

class Decimal {
public:
    static constexpr int kMaxDigits = 31;
    static constexpr int kMaxScale = 30;
    // Places kept by a quotient that does not divide exactly.
    static constexpr int kDivisionScale = 12;

    constexpr Decimal() = default;
    Decimal(int v) : Decimal(static_cast<std::int64_t>(v)) {}
    Decimal(std::int64_t v);
    Decimal(std::uint32_t v) : Decimal(static_cast<std::int64_t>(v)) {}
    // mantissa * 10^-scale
    static Decimal from_parts(__int128 mantissa, int scale);

    // Reads "1234.56", "-0.5", "+3", " 12 ", "1e2" is refused. nullopt for anything else.
    static std::optional<Decimal> parse(std::string_view text);
    // The runtime's numeric reading of a text: leading number, anything else reads 0.
    static Decimal from_text(std::string_view text);
    static Decimal from_double(double v, int places = 10);

    double to_double() const;
    std::int64_t to_int64() const;  // toward zero, saturating
    std::string to_string() const;  // plain form: "-1234.5", "0", "12.25" (no trailing zeros)
    std::string to_string(int places) const;  // fixed places, rounded half away from zero

    __int128 mantissa() const { return m_; }
    int scale() const { return scale_; }
    bool is_zero() const { return m_ == 0; }
    int sign() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }

    Decimal rounded(int places) const;    // half away from zero
    Decimal truncated(int places) const;  // toward zero
    // Storing into DECIMAL(digits, places): rounds to places; an integer part too wide for the
    // field keeps its low digits, as the runtime does.
    Decimal stored(int digits, int places) const;

    Decimal operator-() const;
    // Same scale (the common two-place case) stays inline: one 128-bit add and a range check.
    // The slow path answers the new mantissa, so a running total can stay in registers.
    Decimal& operator+=(const Decimal& o) {
        if (scale_ == o.scale_) [[likely]] {
            const __int128 r = m_ + o.m_;
            if (in_range(r)) [[likely]] {
                m_ = r;
                return *this;
            }
        }
        int scale = scale_;
        m_ = add_slow(m_, scale, o, false);
        scale_ = static_cast<std::int8_t>(scale);
        return *this;
    }
    Decimal& operator-=(const Decimal& o) {
        if (scale_ == o.scale_) [[likely]] {
            const __int128 r = m_ - o.m_;
            if (in_range(r)) [[likely]] {
                m_ = r;
                return *this;
            }
        }
        int scale = scale_;
        m_ = add_slow(m_, scale, o, true);
        scale_ = static_cast<std::int8_t>(scale);
        return *this;
    }
    Decimal& operator*=(const Decimal& o);
    Decimal& operator/=(const Decimal& o);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    // |m| < 2^102 (about 5 * 10^30) is surely within 31 digits; it needs only the high word.
    // Larger sums take the slow path, which checks exactly.
    static bool in_range(__int128 m) {
        const auto hi = static_cast<std::uint64_t>(static_cast<unsigned __int128>(m) >> 64);
        return hi + (std::uint64_t{1} << 38) < (std::uint64_t{1} << 39);
    }
    // Sum (or difference) of a at scale and b, as one mantissa; scale is updated.
    static __int128 add_slow(__int128 a, int& scale, const Decimal& b, bool negate);
    void add_scaled(__int128 m, int scale);
    void refit();  // drops places (rounding) until the mantissa has at most 31 digits

    __int128 m_ = 0;
    std::int8_t scale_ = 0;
};

// The runtime's ROUND(value, step): step 0.01 rounds to cents, 1 to whole units, 0.25 to quarters.
Decimal round_to(const Decimal& v, const Decimal& step);
// INT(): toward zero.
Decimal int_part(const Decimal& v);
Decimal abs(const Decimal& v);

}  // namespace qal
