#include "platform/runtime/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qal {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr std::array<u128, 39> make_pow10() {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<u128, 39> kPow10 = make_pow10();
constexpr u128 kMax31 = kPow10[31] - 1;
// kMax31 / 10^k, so that the widening test needs no 128-bit division.
constexpr std::array<u128, 39> make_max31_over() {
    std::array<u128, 39> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = kMax31 / kPow10[i];
    return m;
}
constexpr std::array<u128, 39> kMax31Over = make_max31_over();
// Half the largest mantissa an addition may reach, and it over 10^k: the test that both operands
// fit at a common scale then needs no 128-bit division.
constexpr u128 kAddLimit = static_cast<u128>(std::numeric_limits<i128>::max()) / 2;
constexpr std::array<u128, 39> make_add_limit_over() {
    std::array<u128, 39> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = kAddLimit / kPow10[i];
    return m;
}
constexpr std::array<u128, 39> kAddLimitOver = make_add_limit_over();

u128 uabs(i128 v) {
    return v < 0 ? static_cast<u128>(0) - static_cast<u128>(v) : static_cast<u128>(v);
}
i128 with_sign(u128 mag, bool negative) {
    const i128 v = static_cast<i128>(mag);
    return negative ? -v : v;
}

// Divides a magnitude by 10^k, rounding half away from zero.
u128 shift_down(u128 mag, int k) {
    if (k <= 0) return mag;
    if (k > 38) return 0;
    const u128 d = kPow10[static_cast<std::size_t>(k)];
    if (k <= 19 && (mag >> 64) == 0) {  // the common case, in one 64-bit division
        const auto m64 = static_cast<std::uint64_t>(mag), d64 = static_cast<std::uint64_t>(d);
        const std::uint64_t q = m64 / d64, r = m64 % d64;
        return (r >= d64 - r) ? q + 1 : q;
    }
    const u128 q = mag / d;
    const u128 r = mag % d;
    return (r >= d - r) ? q + 1 : q;
}
u128 cut_down(u128 mag, int k) {  // toward zero
    if (k <= 0) return mag;
    if (k > 38) return 0;
    return mag / kPow10[static_cast<std::size_t>(k)];
}

// Unsigned 256-bit number for the products and dividends that do not fit 128 bits.
struct U256 {
    u128 hi = 0, lo = 0;

    static U256 mul(u128 a, u128 b) {
        const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
        const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
        const u128 p00 = static_cast<u128>(a0) * b0;
        const u128 p01 = static_cast<u128>(a0) * b1;
        const u128 p10 = static_cast<u128>(a1) * b0;
        const u128 p11 = static_cast<u128>(a1) * b1;
        const u128 mid = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        U256 r;
        r.lo = (mid << 64) | static_cast<std::uint64_t>(p00);
        r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
        return r;
    }
    bool fits128() const { return hi == 0; }
    bool bit(int i) const { return i >= 128 ? ((hi >> (i - 128)) & 1) != 0 : ((lo >> i) & 1) != 0; }
    // Divides by a small divisor in place and answers the remainder.
    std::uint64_t divmod_small(std::uint64_t d) {
        const std::uint64_t limbs[4] = {static_cast<std::uint64_t>(hi >> 64), static_cast<std::uint64_t>(hi),
                                        static_cast<std::uint64_t>(lo >> 64), static_cast<std::uint64_t>(lo)};
        std::uint64_t out[4];
        u128 rem = 0;
        for (int i = 0; i < 4; ++i) {
            const u128 cur = (rem << 64) | limbs[i];
            out[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        hi = (static_cast<u128>(out[0]) << 64) | out[1];
        lo = (static_cast<u128>(out[2]) << 64) | out[3];
        return static_cast<std::uint64_t>(rem);
    }
};

// Long division of a 256-bit dividend by a 128-bit divisor; the quotient must fit 128 bits
// (callers make sure of that by the scale they choose). Answers quotient and remainder.
void divide(const U256& n, u128 d, u128& q, u128& r) {
    if (n.hi == 0) {  // the common case: the machine's own division
        q = n.lo / d;
        r = n.lo % d;
        return;
    }
    q = 0;
    r = 0;
    for (int i = 255; i >= 0; --i) {
        const bool carry = (r >> 127) != 0;
        r = (r << 1) | (n.bit(i) ? 1 : 0);
        q <<= 1;
        if (carry || r >= d) {
            r -= d;
            q |= 1;
        }
    }
}

}  // namespace

Decimal::Decimal(std::int64_t v) : m_(v), scale_(0) {}

Decimal Decimal::overflow() {
    Decimal d;
    d.scale_ = -1;
    return d;
}

Decimal Decimal::from_parts(__int128 mantissa, int scale) {
    Decimal d;
    if (scale < 0) {
        const u128 mag = uabs(mantissa);
        const int up = -scale;
        if (mag != 0 && (up > 31 || mag > kMax31 / kPow10[static_cast<std::size_t>(up)])) return overflow();
        d.m_ = with_sign(mag * kPow10[static_cast<std::size_t>(up)], mantissa < 0);
        d.scale_ = 0;
    } else if (scale > kMaxScale) {
        d.m_ = with_sign(shift_down(uabs(mantissa), scale - kMaxScale), mantissa < 0);
        d.scale_ = kMaxScale;
    } else {
        d.m_ = mantissa;
        d.scale_ = static_cast<std::int8_t>(scale);
    }
    d.refit();
    return d;
}

void Decimal::refit() {
    if (overflowed()) return;
    u128 mag = uabs(m_);
    if (mag <= kMax31) return;
    const bool neg = m_ < 0;
    int scale = scale_;
    while (mag > kMax31 && scale > 0) {
        mag = shift_down(mag, 1);
        --scale;
    }
    if (mag > kMax31) {
        *this = overflow();
        return;
    }
    m_ = with_sign(mag, neg);
    scale_ = static_cast<std::int8_t>(scale);
}

__int128 Decimal::add_slow(__int128 a, int& scale, const Decimal& b, bool negate) {
    if (scale < 0 || b.overflowed()) {
        scale = -1;
        return 0;
    }
    Decimal d;
    d.m_ = a;
    d.scale_ = static_cast<std::int8_t>(scale);
    d.add_scaled(negate ? -b.m_ : b.m_, b.scale_);
    scale = d.scale_;
    return d.m_;
}

void Decimal::add_scaled(__int128 m, int scale) {
    // Bring both to the larger scale; when that would overflow, round the finer one instead.
    int target = scale_ > scale ? scale_ : scale;
    for (;; --target) {
        const int ua = target - scale_, ub = target - scale;
        const u128 ma = uabs(m_), mb = uabs(m);
        const u128 pa = kPow10[static_cast<std::size_t>(ua)], pb = kPow10[static_cast<std::size_t>(ub)];
        if (ma <= kAddLimitOver[static_cast<std::size_t>(ua)] &&
            mb <= kAddLimitOver[static_cast<std::size_t>(ub)]) {
            m_ = m_ * static_cast<i128>(pa) + m * static_cast<i128>(pb);
            scale_ = static_cast<std::int8_t>(target);
            break;
        }
        if (target == 0) {  // cannot happen for 31-digit operands
            *this = overflow();
            return;
        }
        if (scale_ > target - 1) {
            m_ = with_sign(shift_down(uabs(m_), scale_ - (target - 1)), m_ < 0);
            scale_ = static_cast<std::int8_t>(target - 1);
        }
        if (scale > target - 1) {
            m = with_sign(shift_down(uabs(m), scale - (target - 1)), m < 0);
            scale = target - 1;
        }
    }
    refit();
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.m_ = -d.m_;
    return d;
}

Decimal& Decimal::operator*=(const Decimal& o) {
    if (overflowed() || o.overflowed()) return *this = overflow();
    const bool neg = (m_ < 0) != (o.m_ < 0);
    const U256 p = U256::mul(uabs(m_), uabs(o.m_));
    int scale = scale_ + o.scale_;
    u128 mag;
    if (p.fits128() && p.lo <= kMax31 && scale <= kMaxScale) {
        mag = p.lo;
    } else {
        // Drop places (rounding half away from zero) until 31 digits and the scale limit hold.
        U256 v = p;
        bool round_up = false;
        while ((!v.fits128() || v.lo > kMax31 || scale > kMaxScale) && scale > 0) {
            // Only the highest dropped digit decides a half-away-from-zero rounding.
            round_up = v.divmod_small(10) >= 5;
            --scale;
        }
        if (!v.fits128() || v.lo > kMax31) return *this = overflow();
        mag = v.lo;
        if (round_up) ++mag;
    }
    m_ = with_sign(mag, neg && mag != 0);
    scale_ = static_cast<std::int8_t>(scale);
    refit();
    return *this;
}

Decimal& Decimal::operator/=(const Decimal& o) {
    if (overflowed() || o.overflowed()) return *this = overflow();
    if (o.m_ == 0) {
        *this = Decimal();
        return *this;
    }
    const bool neg = (m_ < 0) != (o.m_ < 0);
    const u128 a = uabs(m_), b = uabs(o.m_);
    // quotient scale S: value = (a * 10^(S - sa + sb)) / b * 10^-S
    int target = kDivisionScale;
    if (scale_ > target) target = scale_;
    if (o.scale_ > target) target = o.scale_;
    if (target > kMaxScale) target = kMaxScale;
    for (;; --target) {
        const int up = target - scale_ + o.scale_;
        U256 n;
        if (up >= 0 && up <= 38) {
            n = U256::mul(a, kPow10[static_cast<std::size_t>(up)]);
        } else {
            n.lo = shift_down(a, -up);
        }
        // Quotient must fit 128 bits: n / b < 2^127.
        const U256 lim = U256::mul(b, static_cast<u128>(1) << 126);
        const bool fits = n.hi < lim.hi || (n.hi == lim.hi && n.lo < lim.lo);
        if (!fits) {
            if (target > 0) continue;
            return *this = overflow();
        }
        u128 q, r;
        divide(n, b, q, r);
        if (r >= b - r) ++q;  // half away from zero
        m_ = with_sign(q, neg && q != 0);
        scale_ = static_cast<std::int8_t>(target);
        break;
    }
    // Trailing zeros of an exact quotient carry no information; stripped in 64 bits when the
    // quotient fits them, as nearly every one does.
    if (scale_ > 0) {
        u128 mag = uabs(m_);
        int scale = scale_;
        if ((mag >> 64) == 0) {
            auto m64 = static_cast<std::uint64_t>(mag);
            for (; scale > 0 && m64 % 10 == 0; --scale) m64 /= 10;
            mag = m64;
        } else {
            for (; scale > 0 && mag % 10 == 0; --scale) mag /= 10;
        }
        m_ = with_sign(mag, m_ < 0);
        scale_ = static_cast<std::int8_t>(scale);
    }
    refit();
    return *this;
}

bool operator==(const Decimal& a, const Decimal& b) {
    return (a <=> b) == std::strong_ordering::equal;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.overflowed() || b.overflowed()) return a.overflowed() <=> b.overflowed();
    if (a.scale_ == b.scale_) return a.m_ <=> b.m_;
    if (a.sign() != b.sign()) return a.sign() <=> b.sign();
    // Same sign: compare magnitudes at a common scale, in 256 bits.
    const bool a_finer = a.scale_ > b.scale_;
    const int diff = a_finer ? a.scale_ - b.scale_ : b.scale_ - a.scale_;
    const u128 ma = uabs(a.m_), mb = uabs(b.m_);
    const U256 ua = a_finer ? U256{0, ma} : U256::mul(ma, kPow10[static_cast<std::size_t>(diff)]);
    const U256 ub = a_finer ? U256::mul(mb, kPow10[static_cast<std::size_t>(diff)]) : U256{0, mb};
    std::strong_ordering mag = ua.hi != ub.hi ? ua.hi <=> ub.hi : ua.lo <=> ub.lo;
    if (a.sign() < 0) {
        if (mag == std::strong_ordering::less) return std::strong_ordering::greater;
        if (mag == std::strong_ordering::greater) return std::strong_ordering::less;
    }
    return mag;
}

Decimal Decimal::rounded(int places) const {
    if (overflowed()) return *this;
    if (places < 0) places = 0;
    if (places > kMaxScale) places = kMaxScale;
    if (places >= scale_) {
        // Widen so that later additions at this scale take the fast path.
        const u128 mag = uabs(m_);
        const auto up = static_cast<std::size_t>(places - scale_);
        const u128 p = kPow10[up];
        if (mag <= kMax31Over[up]) {
            Decimal d;
            d.m_ = m_ * static_cast<i128>(p);
            d.scale_ = static_cast<std::int8_t>(places);
            return d;
        }
        return *this;
    }
    Decimal d;
    const u128 mag = shift_down(uabs(m_), scale_ - places);
    d.m_ = with_sign(mag, m_ < 0 && mag != 0);
    d.scale_ = static_cast<std::int8_t>(places);
    return d;
}

Decimal Decimal::truncated(int places) const {
    if (overflowed()) return *this;
    if (places < 0) places = 0;
    if (places >= scale_) return rounded(places);
    Decimal d;
    const u128 mag = cut_down(uabs(m_), scale_ - places);
    d.m_ = with_sign(mag, m_ < 0 && mag != 0);
    d.scale_ = static_cast<std::int8_t>(places);
    return d;
}

Decimal Decimal::stored(int digits, int places) const {
    if (overflowed()) return *this;
    if (digits > kMaxDigits) digits = kMaxDigits;
    if (digits < 1) digits = 1;
    if (places > digits) places = digits;
    if (places < 0) places = 0;
    // Already at the field's places and width: the usual case of a value read or set before.
    if (scale_ == places && uabs(m_) < kPow10[static_cast<std::size_t>(digits)]) return *this;
    Decimal d = rounded(places);
    // Rounding keeps a finer scale only when the value is too wide to widen: too wide anyway.
    if (d.scale_ != places) return overflow();
    if (uabs(d.m_) >= kPow10[static_cast<std::size_t>(digits)]) return overflow();
    if (d.m_ == 0) d.m_ = 0;  // no negative zero
    return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    if (i == n) return std::nullopt;
    bool neg = false;
    if (text[i] == '+' || text[i] == '-') {
        neg = text[i] == '-';
        ++i;
    }
    u128 mag = 0;
    int scale = 0, digits = 0;
    bool point = false, any = false;
    int first_dropped = -1;  // the first digit beyond what is kept decides the rounding
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        any = true;
        if (mag == 0 && c == '0' && !point) continue;             // leading zeros
        if (!point && digits >= kMaxDigits) return std::nullopt;  // integer part too long
        if (digits >= 38 || (point && scale >= kMaxScale)) {
            if (first_dropped < 0) first_dropped = c - '0';
            continue;
        }
        mag = mag * 10 + static_cast<unsigned>(c - '0');
        if (mag != 0) ++digits;
        if (point) ++scale;
    }
    if (!any) return std::nullopt;
    if (first_dropped >= 5) ++mag;
    return from_parts(with_sign(mag, neg), scale);
}

Decimal Decimal::from_text(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    bool point = false;
    while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || (text[j] == '.' && !point))) {
        if (text[j] == '.') point = true;
        ++j;
    }
    const std::string_view number = text.substr(i, j - i);
    const auto d = parse(number);
    if (d) return *d;
    // Digits that parse refuses are an integer part too long to hold.
    std::size_t digits = 0;
    for (char c : number) {
        if (c == '.') break;
        if (c >= '1' && c <= '9')
            ++digits;
        else if (c == '0' && digits > 0)
            ++digits;
    }
    return digits > static_cast<std::size_t>(kMaxDigits) ? overflow() : Decimal();
}

Decimal Decimal::from_double(double v, int places) {
    if (!(v == v)) return Decimal();
    if (v >= 1e31 || v <= -1e31) return overflow();
    // Scaled in floating point, the shortest text's figure is within a unit of the product's last
    // place (and of the 30th place the text is read to); away from a half that cannot change how it
    // rounds, so the text is only needed near one (2.675 at 2 places) or for a product too large.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (places >= 0 && places < static_cast<int>(std::size(kPowers))) {
        const double r = std::fabs(v) * kPowers[places];
        if (r < 0x1p46) {
            const double whole = std::floor(r);
            const double part = r - whole;  // exact below 2^52
            if (std::fabs(part - 0.5) > r * 0x1p-48 + 0x1p-40) {
                const auto m = static_cast<std::int64_t>(whole) + (part > 0.5 ? 1 : 0);
                return from_scaled(v < 0 ? -m : m, places);
            }
        }
    }
    // The shortest text that reads back as v, so 2.675 is taken as 2.675 and not 2.67499999...
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc()) return Decimal();
    const auto d = parse(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    return d ? d->rounded(places) : Decimal();
}

double Decimal::to_double() const {
    if (overflowed()) return std::numeric_limits<double>::quiet_NaN();
    // A mantissa and a power of ten that are both exact doubles: one division rounds as the
    // text's reading would (correctly), without writing the text.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr i128 kExact = i128{1} << 53;
    if (m_ <= kExact && m_ >= -kExact && scale_ < static_cast<int>(std::size(kPowers)))
        return static_cast<double>(static_cast<std::int64_t>(m_)) / kPowers[scale_];
    const std::string s = to_string();
    return std::strtod(s.c_str(), nullptr);
}

std::int64_t Decimal::to_int64() const {
    if (overflowed()) return 0;
    const u128 mag = cut_down(uabs(m_), scale_);
    constexpr u128 kMax = static_cast<u128>(std::numeric_limits<std::int64_t>::max());
    if (m_ < 0)
        return mag > kMax ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(mag);
    return mag > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(mag);
}

std::string Decimal::to_string(int places) const {
    if (overflowed()) return "####";
    const Decimal d = rounded(places < 0 ? 0 : places);
    u128 mag = uabs(d.m_);
    char buf[64];
    char* p = buf + sizeof buf;
    int sc = d.scale_;
    // rounded() may keep a finer scale when widening would overflow; show what was asked.
    while (sc > places && sc > 0) {
        mag = shift_down(mag, 1);
        --sc;
    }
    for (int k = 0; k < sc; ++k) {
        *--p = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    }
    if (sc > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + static_cast<int>(mag % 10));
        mag /= 10;
    } while (mag != 0);
    if (d.m_ < 0) *--p = '-';
    return std::string(p, static_cast<std::size_t>(buf + sizeof buf - p));
}

std::string Decimal::to_string() const {
    if (overflowed()) return "####";
    int places = scale_;
    i128 m = m_;
    while (places > 0 && m % 10 == 0) {
        m /= 10;
        --places;
    }
    return from_parts(m, places).to_string(places);
}

Decimal round_to(const Decimal& v, const Decimal& step) {
    if (v.overflowed() || step.overflowed()) return Decimal::overflow();
    if (step.is_zero()) return v;
    const Decimal s = abs(step);
    // Whole number of steps, half away from zero, then back to the step's places.
    Decimal steps = v / s;
    steps = steps.rounded(0);
    Decimal r = steps * s;
    return r.rounded(s.scale() > v.scale() ? s.scale() : v.scale());
}

Decimal int_part(const Decimal& v) {
    return v.truncated(0);
}

Decimal abs(const Decimal& v) {
    return v.sign() < 0 ? -v : v;
}

}  // namespace qal
