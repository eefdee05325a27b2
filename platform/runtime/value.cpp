#include "platform/runtime/value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/runtime/text.h"

namespace qal {

namespace {

int sign_of(int c) {
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compare_reals(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// A number against a text: numeric when the text is a number, otherwise as texts.
int compare_number_text(const Value& n, const std::string& t) {
    if (is_numeric(t)) {
        if (const Decimal* d = n.number_if()) {
            auto c = *d <=> Decimal::from_text(t);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        return compare_reals(n.as_real(), Decimal::from_text(t).to_double());
    }
    return sign_of(text_compare(n.as_text(), t));
}

}  // namespace

std::string real_to_text(double v) {
    if (std::isnan(v) || std::isinf(v)) return "0";
    if (v == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    // The runtime never prints an exponent: very large or small reals are written out in full.
    if (std::strchr(buf, 'e') == nullptr) return buf;
    if (std::fabs(v) >= 1e31) return buf;
    return Decimal::from_double(std::strtod(buf, nullptr), 15).to_string();
}

Decimal Value::as_decimal() const {
    if (const Decimal* d = number_if()) return *d;
    if (const double* r = real_if()) return std::isfinite(*r) ? Decimal::from_double(*r) : Decimal();
    return Decimal::from_text(*text_if());
}

double Value::as_real() const {
    if (const double* r = real_if()) return *r;
    if (const Decimal* d = number_if()) return d->to_double();
    return Decimal::from_text(*text_if()).to_double();
}

std::int64_t Value::as_int() const {
    if (const double* r = real_if()) {
        if (!std::isfinite(*r)) return 0;
        double t = std::trunc(*r);
        if (t >= 9.2e18) return INT64_MAX;
        if (t <= -9.2e18) return INT64_MIN;
        return static_cast<std::int64_t>(t);
    }
    return as_decimal().to_int64();
}

std::string Value::as_text() const {
    if (const std::string* t = text_if()) return *t;
    if (const Decimal* d = number_if()) return d->to_string();
    return real_to_text(*real_if());
}

bool Value::truthy() const {
    if (const Decimal* d = number_if()) return !d->is_zero();
    if (const double* r = real_if()) return *r != 0;
    for (char c : *text_if())
        if (c != ' ') return true;
    return false;
}

int compare(const Value& a, const Value& b) {
    const std::string* ta = a.text_if();
    const std::string* tb = b.text_if();
    if (ta && tb) return sign_of(text_compare(*ta, *tb));
    if (tb) return compare_number_text(a, *tb);
    if (ta) return -compare_number_text(b, *ta);
    const Decimal* da = a.number_if();
    const Decimal* db = b.number_if();
    if (da && db) {
        auto c = *da <=> *db;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return compare_reals(a.as_real(), b.as_real());
}

}  // namespace qal
