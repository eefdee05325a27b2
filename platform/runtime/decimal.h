#pragma once
// Exact fixed-point decimal for money, hours and accumulators: up to 31 significant digits,
// rounding half away from zero when stored into fewer places, division by zero yields 0.
// A result that needs more than 31 integer digits (or a value stored into a field too narrow
// for it) is overflowed: it stays so through further arithmetic, shows as "####", compares
// above every number, and the data layer refuses to write it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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
    // The same for a scale of 0 to kMaxScale, where every 64-bit mantissa fits as it is (a column
    // read back).
    static Decimal from_scaled(std::int64_t mantissa, int scale) {
        Decimal d;
        d.m_ = mantissa;
        d.scale_ = static_cast<std::int8_t>(scale);
        return d;
    }

    static Decimal overflow();
    bool overflowed() const { return scale_ < 0; }

    // Reads "1234.56", "-0.5", "+3", " 12 ", "1e2" is refused. nullopt for anything else,
    // also for more than 31 integer digits; places beyond 30 are rounded off.
    static std::optional<Decimal> parse(std::string_view text);
    // The runtime's numeric reading of a text: leading number, anything else reads 0; a number
    // of more than 31 integer digits reads overflowed.
    static Decimal from_text(std::string_view text);
    static Decimal from_double(double v, int places = 10);

    double to_double() const;                 // NaN when overflowed
    std::int64_t to_int64() const;            // toward zero, saturating; 0 when overflowed
    std::string to_string() const;            // plain form: "-1234.5", "0", "12.25" (no trailing zeros)
    std::string to_string(int places) const;  // fixed places, rounded half away from zero

    __int128 mantissa() const { return m_; }
    int scale() const { return scale_; }
    bool is_zero() const { return m_ == 0 && scale_ >= 0; }
    int sign() const { return overflowed() ? 1 : (m_ < 0 ? -1 : (m_ > 0 ? 1 : 0)); }

    Decimal rounded(int places) const;    // half away from zero
    Decimal truncated(int places) const;  // toward zero
    // Storing into DECIMAL(digits, places): rounds to places; overflowed when the integer part
    // needs more than digits - places digits.
    Decimal stored(int digits, int places) const;
    // Whether stored(digits, places) keeps the value (rounding aside).
    bool fits(int digits, int places) const { return !stored(digits, places).overflowed(); }

    Decimal operator-() const;
    // Same scale (the common two-place case) stays inline: one 128-bit add and a range check.
    // The slow path answers the new mantissa, so a running total can stay in registers.
    Decimal& operator+=(const Decimal& o) {
        if (scale_ == o.scale_) [[likely]] {
            __int128 r;
            if (!__builtin_add_overflow(m_, o.m_, &r) && in_range(r)) [[likely]] {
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
            __int128 r;
            if (!__builtin_sub_overflow(m_, o.m_, &r) && in_range(r)) [[likely]] {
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
    void refit();  // drops places (rounding) until at most 31 digits, else overflowed

    __int128 m_ = 0;
    std::int8_t scale_ = 0;  // -1: overflowed (m_ is 0)
};

// A DECIMAL(P,S) record field, as FixedString<N> is a STRING(N) one: assignment rounds to S
// places (half away from zero) at once; a value whose integer part needs more than P-S digits,
// or an overflowed one, leaves the field overflowed (the data layer then refuses the record).
// assign() says whether the value fit and keeps the old value when it did not.
template <int P, int S>
class DecimalField : public Decimal {
    static_assert(P >= 1 && P <= Decimal::kMaxDigits && S >= 0 && S <= P);

  public:
    static constexpr int digits = P;
    static constexpr int places = S;
    DecimalField() = default;
    DecimalField(const Decimal& v) : Decimal(v.stored(P, S)) {}
    template <class T>
    requires std::is_integral_v<T> DecimalField(T v) : DecimalField(Decimal(static_cast<std::int64_t>(v))) {}
    DecimalField& operator=(const Decimal& v) {
        Decimal::operator=(v.stored(P, S));
        return *this;
    }
    template <class T>
    requires std::is_integral_v<T> DecimalField& operator=(T v) {
        return *this = Decimal(static_cast<std::int64_t>(v));
    }
    [[nodiscard]] bool assign(const Decimal& v) {
        const Decimal d = v.stored(P, S);
        if (d.overflowed()) return false;
        Decimal::operator=(d);
        return true;
    }
    static bool holds(const Decimal& v) { return v.fits(P, S); }
    const Decimal& value() const { return *this; }
    DecimalField& operator+=(const Decimal& o) { return *this = value() + o; }
    DecimalField& operator-=(const Decimal& o) { return *this = value() - o; }
    DecimalField& operator*=(const Decimal& o) { return *this = value() * o; }
    DecimalField& operator/=(const Decimal& o) { return *this = value() / o; }
};

// The runtime's ROUND(value, step): step 0.01 rounds to cents, 1 to whole units, 0.25 to quarters.
Decimal round_to(const Decimal& v, const Decimal& step);
// INT(): toward zero.
Decimal int_part(const Decimal& v);
Decimal abs(const Decimal& v);

}  // namespace qal
