#include "platform/runtime/expression.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "platform/runtime/datetime.h"
#include "platform/runtime/text.h"

namespace qal {

namespace {

enum class Op : std::uint8_t {
    Const,
    Name,
    Neg,
    Not,
    Pow,
    Mul,
    Div,
    Mod,
    Add,
    Sub,
    Concat,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    And,
    Or,
    Xor,
    Call,
};

enum class Fn : std::uint8_t {
    None,
    Upper,
    Lower,
    Clip,
    Left,
    Right,
    Center,
    Sub,
    Instring,
    Inlist,
    Len,
    All,
    Val,
    Chr,
    Numeric,
    Int,
    Abs,
    Round,
    Inrange,
    Choose,
    Band,
    Bor,
    Bxor,
    Bshift,
    Today,
    Clock,
    Date,
    Day,
    Month,
    Year,
};

struct FnInfo {
    std::string_view name;
    Fn fn;
    int min_args;
    int max_args;    // -1: any number
    bool volatile_;  // answers differ between calls with the same arguments: never folded
};

constexpr FnInfo kFunctions[] = {
    {"UPPER", Fn::Upper, 1, 1, false},    {"LOWER", Fn::Lower, 1, 1, false},
    {"CLIP", Fn::Clip, 1, 1, false},      {"LEFT", Fn::Left, 1, 2, false},
    {"RIGHT", Fn::Right, 1, 2, false},    {"CENTER", Fn::Center, 1, 2, false},
    {"SUB", Fn::Sub, 3, 3, false},        {"INSTRING", Fn::Instring, 2, 4, false},
    {"INLIST", Fn::Inlist, 2, -1, false}, {"LEN", Fn::Len, 1, 1, false},
    {"ALL", Fn::All, 1, 2, false},        {"VAL", Fn::Val, 1, 1, false},
    {"CHR", Fn::Chr, 1, 1, false},        {"NUMERIC", Fn::Numeric, 1, 1, false},
    {"INT", Fn::Int, 1, 1, false},        {"ABS", Fn::Abs, 1, 1, false},
    {"ROUND", Fn::Round, 2, 2, false},    {"INRANGE", Fn::Inrange, 3, 3, false},
    {"CHOOSE", Fn::Choose, 1, -1, false}, {"BAND", Fn::Band, 2, 2, false},
    {"BOR", Fn::Bor, 2, 2, false},        {"BXOR", Fn::Bxor, 2, 2, false},
    {"BSHIFT", Fn::Bshift, 2, 2, false},  {"TODAY", Fn::Today, 0, 0, true},
    {"CLOCK", Fn::Clock, 0, 0, true},     {"DATE", Fn::Date, 3, 3, false},
    {"DAY", Fn::Day, 1, 1, false},        {"MONTH", Fn::Month, 1, 1, false},
    {"YEAR", Fn::Year, 1, 1, false},
};
constexpr int kMaxFixedArgs = 4;  // every function but INLIST and CHOOSE takes at most this many

// Parentheses, calls and unary operators nest at most this deep; trees are at most this high.
// Both keep the recursive parser and evaluator far from the end of a thread's stack.
constexpr int kMaxNesting = 200;
constexpr int kMaxHeight = 500;

bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_alnum(char c) {
    return is_alpha(c) || is_digit(c);
}

const Value& true_value() {
    static const Value v(1);
    return v;
}
const Value& false_value() {
    static const Value v(0);
    return v;
}
const Value& bool_value(bool b) {
    return b ? true_value() : false_value();
}

}  // namespace

struct Expression::Node {
    Op op = Op::Const;
    Fn fn = Fn::None;
    bool logical_choice = false;  // CHOOSE(condition, a, b)
    int height = 1;
    std::size_t pos = 0;  // 0-based offset in the text
    Value value;          // Const
    std::string name;     // Name, upper case
    std::vector<Node> kids;
};

namespace {

using Node = Expression::Node;

class NoBindings final : public Bindings {
  public:
    std::optional<Value> lookup(std::string_view) const override { return std::nullopt; }
};

std::string_view text_of(const Value& v, std::string& tmp) {
    if (const std::string* t = v.text_if()) return *t;
    tmp = v.as_text();
    return tmp;
}

long clamp_long(std::int64_t v) {
    return static_cast<long>(std::clamp<std::int64_t>(v, LONG_MIN, LONG_MAX));
}
int clamp_int(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

Value decimal_mod(const Decimal& a, const Decimal& b) {
    if (b.is_zero()) return Value(0);
    int scale = std::max(a.scale(), b.scale());
    __int128 ma = a.mantissa(), mb = b.mantissa();
    const __int128 limit = (~static_cast<unsigned __int128>(0) >> 1) / 10;
    for (int s = a.scale(); s < scale; ++s) {
        if (ma > limit || ma < -limit) return Value(std::fmod(a.to_double(), b.to_double()));
        ma *= 10;
    }
    for (int s = b.scale(); s < scale; ++s) {
        if (mb > limit || mb < -limit) return Value(std::fmod(a.to_double(), b.to_double()));
        mb *= 10;
    }
    return Value(Decimal::from_parts(ma % mb, scale));
}

Value power(const Value& base, const Value& exp) {
    const Decimal* db = base.number_if();
    const Decimal* de = exp.number_if();
    if (db && de && *de == int_part(*de) && *db == int_part(*db)) {
        std::int64_t e = de->to_int64();
        double estimate = std::pow(db->to_double(), static_cast<double>(e));
        if (e >= 0 && e <= 128 && std::fabs(estimate) < 1e30) {
            Decimal r(1), x = *db;
            for (; e > 0; e >>= 1) {
                if (e & 1) r *= x;
                if (e > 1) x *= x;
            }
            return Value(r);
        }
    }
    double r = std::pow(base.as_real(), exp.as_real());
    return std::isfinite(r) ? Value(r) : Value(0);
}

Value arithmetic(Op op, const Value& a, const Value& b) {
    if (op == Op::Pow) return power(a, b);
    if (a.is_real() || b.is_real()) {
        double x = a.as_real(), y = b.as_real();
        switch (op) {
            case Op::Add:
                return Value(x + y);
            case Op::Sub:
                return Value(x - y);
            case Op::Mul:
                return Value(x * y);
            case Op::Div:
                return y == 0 ? Value(0) : Value(x / y);
            default:
                return y == 0 ? Value(0) : Value(std::fmod(x, y));
        }
    }
    const Decimal* pa = a.number_if();
    const Decimal* pb = b.number_if();
    Decimal ta, tb;
    if (!pa) pa = &(ta = a.as_decimal());
    if (!pb) pb = &(tb = b.as_decimal());
    switch (op) {
        case Op::Add:
            return Value(*pa + *pb);
        case Op::Sub:
            return Value(*pa - *pb);
        case Op::Mul:
            return Value(*pa * *pb);
        case Op::Div:
            return pb->is_zero() ? Value(0) : Value(*pa / *pb);
        default:
            return decimal_mod(*pa, *pb);
    }
}

class Evaluator {
  public:
    explicit Evaluator(const Bindings& b, DivisionByZero zero = DivisionByZero::GivesZero)
        : b_(b), zero_(zero) {}

    bool failed = false;
    ExpressionError error;

    // The value of n: a reference to a constant, to a value the bindings keep, or to scratch.
    const Value& run(const Node& n, Value& scratch) {
        switch (n.op) {
            case Op::Const:
                return n.value;
            case Op::Name:
                return name(n, scratch);
            case Op::Neg: {
                Value s;
                const Value& a = run(n.kids[0], s);
                if (failed) return scratch;
                if (const double* r = a.real_if())
                    scratch = Value(-*r);
                else
                    scratch = Value(-a.as_decimal());
                return scratch;
            }
            case Op::Not: {
                Value s;
                const Value& a = run(n.kids[0], s);
                return bool_value(!failed && !a.truthy());
            }
            case Op::Pow:
            case Op::Mul:
            case Op::Div:
            case Op::Mod:
            case Op::Add:
            case Op::Sub: {
                Value s1, s2;
                const Value& a = run(n.kids[0], s1);
                if (failed) return scratch;
                const Value& b = run(n.kids[1], s2);
                if (failed) return scratch;
                if (zero_ == DivisionByZero::Fails && (n.op == Op::Div || n.op == Op::Mod) &&
                    b.as_real() == 0) {
                    failed = true;
                    error = {kDivisionByZero, "Division by zero at position " + std::to_string(n.pos + 1)};
                    return scratch;
                }
                scratch = arithmetic(n.op, a, b);
                return scratch;
            }
            case Op::Concat: {
                std::string out;
                std::string tmp;
                for (const Node& k : n.kids) {
                    Value s;
                    const Value& v = run(k, s);
                    if (failed) return scratch;
                    out += text_of(v, tmp);
                }
                scratch = Value(std::move(out));
                return scratch;
            }
            case Op::Eq:
            case Op::Ne:
            case Op::Lt:
            case Op::Le:
            case Op::Gt:
            case Op::Ge: {
                Value s1, s2;
                const Value& a = run(n.kids[0], s1);
                if (failed) return scratch;
                const Value& b = run(n.kids[1], s2);
                if (failed) return scratch;
                int c = compare(a, b);
                switch (n.op) {
                    case Op::Eq:
                        return bool_value(c == 0);
                    case Op::Ne:
                        return bool_value(c != 0);
                    case Op::Lt:
                        return bool_value(c < 0);
                    case Op::Le:
                        return bool_value(c <= 0);
                    case Op::Gt:
                        return bool_value(c > 0);
                    default:
                        return bool_value(c >= 0);
                }
            }
            case Op::And:
            case Op::Or: {
                const bool decide = n.op == Op::Or;  // the operand value that decides the result
                for (const Node& k : n.kids) {
                    Value s;
                    const Value& v = run(k, s);
                    if (failed) return scratch;
                    if (v.truthy() == decide) return bool_value(decide);
                }
                return bool_value(!decide);
            }
            case Op::Xor: {
                Value s1, s2;
                const Value& a = run(n.kids[0], s1);
                if (failed) return scratch;
                const Value& b = run(n.kids[1], s2);
                if (failed) return scratch;
                return bool_value(a.truthy() != b.truthy());
            }
            case Op::Call:
                return call(n, scratch);
        }
        return scratch;
    }

  private:
    const Bindings& b_;
    DivisionByZero zero_;

    const Value& name(const Node& n, Value& scratch) {
        if (const Value* p = b_.find(n.name)) return *p;
        if (auto v = b_.lookup(n.name)) {
            scratch = std::move(*v);
            return scratch;
        }
        if (!failed) {
            failed = true;
            error = {kUnknownName, "Unknown name " + n.name + " at position " + std::to_string(n.pos + 1) +
                                       ": it is not bound"};
        }
        return scratch;
    }

    const Value& call(const Node& n, Value& scratch) {
        if (n.fn == Fn::Inlist) return inlist(n, scratch);
        if (n.fn == Fn::Choose) return choose(n, scratch);
        Value s[kMaxFixedArgs];
        const Value* a[kMaxFixedArgs] = {};
        const std::size_t count = n.kids.size();
        for (std::size_t i = 0; i < count; ++i) {
            a[i] = &run(n.kids[i], s[i]);
            if (failed) return scratch;
        }
        std::string t0, t1;
        switch (n.fn) {
            case Fn::Upper:
                scratch = Value(upper(text_of(*a[0], t0)));
                break;
            case Fn::Lower:
                scratch = Value(lower(text_of(*a[0], t0)));
                break;
            case Fn::Clip:
                scratch = Value(clip(text_of(*a[0], t0)));
                break;
            case Fn::Left:
            case Fn::Right:
            case Fn::Center: {
                std::size_t width =
                    count > 1 ? static_cast<std::size_t>(std::max<std::int64_t>(0, a[1]->as_int())) : 0;
                std::string_view v = text_of(*a[0], t0);
                if (width > 65535) width = 65535;
                scratch = Value(n.fn == Fn::Left    ? left_justify(v, width)
                                : n.fn == Fn::Right ? right_justify(v, width)
                                                    : center(v, width));
                break;
            }
            case Fn::Sub:
                scratch =
                    Value(sub(text_of(*a[0], t0), clamp_long(a[1]->as_int()), clamp_long(a[2]->as_int())));
                break;
            case Fn::Instring: {
                std::string_view needle = text_of(*a[0], t0);
                std::string_view hay = text_of(*a[1], t1);
                // Without a step the runtime steps by the needle's length.
                long step = count > 2 ? clamp_long(a[2]->as_int()) : static_cast<long>(needle.size());
                long start = count > 3 ? clamp_long(a[3]->as_int()) : 1;
                scratch = Value(static_cast<long long>(instring(needle, hay, step, start)));
                break;
            }
            case Fn::Len:
                scratch = Value(static_cast<long long>(text_of(*a[0], t0).size()));
                break;
            case Fn::All: {
                std::int64_t w = count > 1 ? a[1]->as_int() : 255;
                w = std::clamp<std::int64_t>(w, 0, 65535);
                std::string_view v = text_of(*a[0], t0);
                scratch = v.empty() ? Value(std::string(static_cast<std::size_t>(w), ' '))
                                    : Value(all(v, static_cast<std::size_t>(w)));
                break;
            }
            case Fn::Val: {
                std::string_view v = text_of(*a[0], t0);
                scratch = Value(v.empty() ? 0 : static_cast<int>(static_cast<unsigned char>(v[0])));
                break;
            }
            case Fn::Chr:
                scratch = Value(std::string(1, static_cast<char>(a[0]->as_int() & 0xFF)));
                break;
            case Fn::Numeric: {
                const std::string* t = a[0]->text_if();
                return bool_value(!t || is_numeric(*t));
            }
            case Fn::Int:
                if (const double* r = a[0]->real_if())
                    scratch = Value(std::trunc(*r));
                else
                    scratch = Value(int_part(a[0]->as_decimal()));
                break;
            case Fn::Abs:
                if (const double* r = a[0]->real_if())
                    scratch = Value(std::fabs(*r));
                else
                    scratch = Value(abs(a[0]->as_decimal()));
                break;
            case Fn::Round:
                scratch = Value(round_to(a[0]->as_decimal(), a[1]->as_decimal()));
                break;
            case Fn::Inrange:
                return bool_value(compare(*a[0], *a[1]) >= 0 && compare(*a[0], *a[2]) <= 0);
            case Fn::Band:
                scratch = Value(static_cast<long long>(a[0]->as_int() & a[1]->as_int()));
                break;
            case Fn::Bor:
                scratch = Value(static_cast<long long>(a[0]->as_int() | a[1]->as_int()));
                break;
            case Fn::Bxor:
                scratch = Value(static_cast<long long>(a[0]->as_int() ^ a[1]->as_int()));
                break;
            case Fn::Bshift: {
                auto v = static_cast<std::uint64_t>(a[0]->as_int());
                std::int64_t by = a[1]->as_int();
                if (by >= 64 || by <= -64)
                    v = 0;
                else if (by >= 0)
                    v <<= by;
                else
                    v >>= -by;
                scratch = Value(static_cast<long long>(v));
                break;
            }
            case Fn::Today:
                scratch = Value(static_cast<long long>(today()));
                break;
            case Fn::Clock:
                scratch = Value(static_cast<long long>(clock_now()));
                break;
            case Fn::Date:
                scratch = Value(static_cast<long long>(make_date(
                    clamp_int(a[0]->as_int()), clamp_int(a[1]->as_int()), clamp_int(a[2]->as_int()))));
                break;
            case Fn::Day:
            case Fn::Month:
            case Fn::Year: {
                Day d = static_cast<Day>(std::clamp<std::int64_t>(a[0]->as_int(), -100000000, 100000000));
                int r = n.fn == Fn::Day ? day_of(d) : n.fn == Fn::Month ? month_of(d) : year_of(d);
                scratch = Value(r);
                break;
            }
            default:
                break;
        }
        return scratch;
    }

    // INLIST(value, item, ...): the position of the first item equal to value, 0 when none.
    const Value& inlist(const Node& n, Value& scratch) {
        Value s;
        const Value& v = run(n.kids[0], s);
        if (failed) return scratch;
        for (std::size_t i = 1; i < n.kids.size(); ++i) {
            Value si;
            const Value& item = run(n.kids[i], si);
            if (failed) return scratch;
            if (equal(v, item)) {
                scratch = Value(static_cast<long long>(i));
                return scratch;
            }
        }
        return false_value();
    }

    // CHOOSE(condition): 1 or 0; CHOOSE(condition, a, b): a when true; CHOOSE(n, v1, ..., vk): the
    // n-th value, the last one when n is out of range.
    const Value& choose(const Node& n, Value& scratch) {
        Value s;
        const Value& sel = run(n.kids[0], s);
        if (failed) return scratch;
        const std::size_t values = n.kids.size() - 1;
        if (values == 0) return bool_value(sel.truthy());
        std::size_t pick;
        if (n.logical_choice && values == 2) {
            pick = sel.truthy() ? 1 : 2;
        } else {
            std::int64_t i = sel.as_int();
            pick = (i >= 1 && static_cast<std::uint64_t>(i) <= values) ? static_cast<std::size_t>(i) : values;
        }
        return run(n.kids[pick], scratch);
    }
};

enum class Tok : std::uint8_t {
    End,
    Bad,
    Number,
    Text,
    Name,
    LParen,
    RParen,
    Comma,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Caret,
    Amp,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Not,
    And,
    Or,
    Xor,
};

struct Token {
    Tok kind = Tok::End;
    std::size_t pos = 0;
    std::string_view text;
    Value value;
    std::string problem;  // Bad
};

bool parse_radix(std::string_view digits, int radix, Value& out) {
    std::uint64_t v = 0;
    for (char c : digits) {
        int d = is_digit(c)              ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : 99;
        if (d >= radix) return false;
        if (v > (std::numeric_limits<std::uint64_t>::max() >> 4)) return false;
        v = v * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    }
    if (digits.empty() || v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return false;
    out = Value(static_cast<long long>(v));
    return true;
}

class Lexer {
  public:
    explicit Lexer(std::string_view src) : src_(src) {}

    // The token starting at or after pos; end is set past it.
    Token lex(std::size_t pos, std::size_t& end) const {
        while (pos < src_.size() &&
               (src_[pos] == ' ' || src_[pos] == '\t' || src_[pos] == '\r' || src_[pos] == '\n'))
            ++pos;
        Token t;
        t.pos = pos;
        end = pos;
        if (pos >= src_.size()) return t;
        const char c = src_[pos];
        auto single = [&](Tok k, std::size_t len = 1) {
            t.kind = k;
            end = pos + len;
            t.text = src_.substr(pos, len);
            return t;
        };
        auto at = [&](std::size_t i) { return pos + i < src_.size() ? src_[pos + i] : '\0'; };
        switch (c) {
            case '(':
                return single(Tok::LParen);
            case ')':
                return single(Tok::RParen);
            case ',':
                return single(Tok::Comma);
            case '+':
                return single(Tok::Plus);
            case '-':
                return single(Tok::Minus);
            case '*':
                return single(Tok::Star);
            case '/':
                return single(Tok::Slash);
            case '%':
                return single(Tok::Percent);
            case '^':
                return single(Tok::Caret);
            case '&':
                return single(Tok::Amp);
            case '~':
                return single(Tok::Not);
            case '=':
                if (at(1) == '<') return single(Tok::Le, 2);
                if (at(1) == '>') return single(Tok::Ge, 2);
                return single(Tok::Eq);
            case '<':
                if (at(1) == '>') return single(Tok::Ne, 2);
                if (at(1) == '=') return single(Tok::Le, 2);
                return single(Tok::Lt);
            case '>':
                if (at(1) == '=') return single(Tok::Ge, 2);
                return single(Tok::Gt);
            case '\'':
            case '"':
                return quoted(pos, end);
            default:
                break;
        }
        if (is_digit(c) || (c == '.' && is_digit(at(1)))) return number(pos, end);
        if (is_alpha(c)) {
            std::size_t e = pos + 1;
            while (e < src_.size() && (is_alnum(src_[e]) || src_[e] == ':')) ++e;
            t.text = src_.substr(pos, e - pos);
            end = e;
            t.kind = iequal(t.text, "AND")   ? Tok::And
                     : iequal(t.text, "OR")  ? Tok::Or
                     : iequal(t.text, "XOR") ? Tok::Xor
                     : iequal(t.text, "NOT") ? Tok::Not
                                             : Tok::Name;
            return t;
        }
        t.kind = Tok::Bad;
        t.text = src_.substr(pos, 1);
        t.problem = std::string("Unexpected character '") + c + "'";
        end = pos + 1;
        return t;
    }

  private:
    std::string_view src_;

    Token quoted(std::size_t pos, std::size_t& end) const {
        const char q = src_[pos];
        Token t;
        t.pos = pos;
        std::string s;
        std::size_t i = pos + 1;
        for (;;) {
            if (i >= src_.size()) {
                t.kind = Tok::Bad;
                t.problem = "Unterminated text starting";
                end = src_.size();
                return t;
            }
            if (src_[i] == q) {
                if (i + 1 < src_.size() && src_[i + 1] == q) {
                    s += q;
                    i += 2;
                    continue;
                }
                break;
            }
            s += src_[i++];
        }
        end = i + 1;
        t.kind = Tok::Text;
        t.text = src_.substr(pos, end - pos);
        t.value = Value(std::move(s));
        return t;
    }

    Token number(std::size_t pos, std::size_t& end) const {
        Token t;
        t.pos = pos;
        std::size_t e = pos;
        while (e < src_.size() && (is_alnum(src_[e]) || src_[e] == '.')) ++e;
        std::string_view run = src_.substr(pos, e - pos);
        t.text = run;
        end = e;
        t.kind = Tok::Number;
        const char suffix = run.back();
        const std::string_view body = run.substr(0, run.size() - 1);
        bool ok = false;
        if (run.find_first_not_of("0123456789.") == std::string_view::npos) {
            if (std::count(run.begin(), run.end(), '.') <= 1) {
                // More integer digits than an exact number holds is no number at all.
                if (auto d = Decimal::parse(run)) {
                    t.value = Value(*d);
                    ok = true;
                }
            }
        } else if (suffix == 'h' || suffix == 'H') {
            ok = parse_radix(body, 16, t.value);
        } else if (suffix == 'b' || suffix == 'B') {
            ok = parse_radix(body, 2, t.value);
        } else if (suffix == 'o' || suffix == 'O') {
            ok = parse_radix(body, 8, t.value);
        }
        if (!ok) {
            t.kind = Tok::Bad;
            t.problem = "Bad number '" + std::string(run) + "'";
        }
        return t;
    }
};

const char* describe(const Token& t) {
    switch (t.kind) {
        case Tok::End:
            return "end of expression";
        case Tok::RParen:
            return "')'";
        case Tok::Comma:
            return "','";
        default:
            return nullptr;
    }
}

class Parser {
  public:
    explicit Parser(std::string_view src) : lexer_(src) {}

    bool parse(Node& out, std::vector<std::string>& names) {
        names_ = &names;
        next();
        if (tok_.kind == Tok::End) return fail(kBadExpression, "Empty expression", 0);
        if (!parse_or(out)) return false;
        if (tok_.kind == Tok::RParen) return fail(kBadExpression, "Unbalanced ')'", tok_.pos);
        if (tok_.kind != Tok::End) return unexpected();
        return true;
    }

    ExpressionError error;

  private:
    Lexer lexer_;
    std::size_t next_pos_ = 0;
    Token tok_;
    int nesting_ = 0;
    std::vector<std::string>* names_ = nullptr;

    void next() { tok_ = lexer_.lex(next_pos_, next_pos_); }

    bool fail(int code, std::string what, std::size_t pos) {
        error.code = code;
        error.message = std::move(what) + " at position " + std::to_string(pos + 1);
        return false;
    }

    bool unexpected() {
        if (tok_.kind == Tok::Bad) return fail(kBadExpression, tok_.problem, tok_.pos);
        if (const char* d = describe(tok_))
            return fail(kBadExpression, std::string("Unexpected ") + d, tok_.pos);
        return fail(kBadExpression, "Unexpected '" + std::string(tok_.text) + "'", tok_.pos);
    }

    bool check_height(Node& n) {
        int h = 0;
        for (const Node& k : n.kids) h = std::max(h, k.height);
        n.height = h + 1;
        if (n.height > kMaxHeight)
            return fail(kBadExpression, "Expression too long or too deeply nested", n.pos);
        return true;
    }

    // Replaces a node whose operands are all constants by its value.
    void fold(Node& n) {
        if (n.op == Op::Call && (n.fn == Fn::Today || n.fn == Fn::Clock)) return;
        for (const Node& k : n.kids)
            if (k.op != Op::Const) return;
        // A division by zero is left to the evaluation, which knows whether it is a fault.
        NoBindings none;
        Evaluator ev(none, DivisionByZero::Fails);
        Value scratch;
        const Value& v = ev.run(n, scratch);
        if (ev.failed) return;
        Value folded = v;
        n.op = Op::Const;
        n.kids.clear();
        n.value = std::move(folded);
        n.height = 1;
    }

    bool binary(Node& left, Op op, std::size_t pos, Node&& right) {
        Node n;
        n.op = op;
        n.pos = pos;
        n.kids.reserve(2);
        n.kids.push_back(std::move(left));
        n.kids.push_back(std::move(right));
        if (!check_height(n)) return false;
        fold(n);
        left = std::move(n);
        return true;
    }

    // Adds right to an n-ary node of op (AND, OR, &), making one when left is not one already.
    bool chain(Node& left, Op op, std::size_t pos, Node&& right) {
        if (left.op != op) {
            Node n;
            n.op = op;
            n.pos = pos;
            n.height = left.height + 1;
            n.kids.push_back(std::move(left));
            left = std::move(n);
        }
        left.height = std::max(left.height, right.height + 1);
        left.kids.push_back(std::move(right));
        if (left.height > kMaxHeight)
            return fail(kBadExpression, "Expression too long or too deeply nested", pos);
        return true;
    }

    bool parse_or(Node& out) {
        if (!parse_and(out)) return false;
        while (tok_.kind == Tok::Or || tok_.kind == Tok::Xor) {
            const Tok k = tok_.kind;
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_and(right)) return false;
            if (!(k == Tok::Or ? chain(out, Op::Or, pos, std::move(right))
                               : binary(out, Op::Xor, pos, std::move(right))))
                return false;
        }
        if (out.op == Op::Or) fold(out);
        return true;
    }

    bool parse_and(Node& out) {
        if (!parse_comparison(out)) return false;
        while (tok_.kind == Tok::And) {
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_comparison(right)) return false;
            if (!chain(out, Op::And, pos, std::move(right))) return false;
        }
        if (out.op == Op::And) fold(out);
        return true;
    }

    // The comparison at the current token, consuming it; false when there is none.
    bool comparison_op(Op& op) {
        switch (tok_.kind) {
            case Tok::Eq:
                op = Op::Eq;
                break;
            case Tok::Ne:
                op = Op::Ne;
                break;
            case Tok::Lt:
                op = Op::Lt;
                break;
            case Tok::Le:
                op = Op::Le;
                break;
            case Tok::Gt:
                op = Op::Gt;
                break;
            case Tok::Ge:
                op = Op::Ge;
                break;
            case Tok::Not: {  // NOT= ~= NOT< ~< NOT> ~>
                std::size_t after = 0;
                Token t = lexer_.lex(next_pos_, after);
                if (t.kind == Tok::Eq)
                    op = Op::Ne;
                else if (t.kind == Tok::Lt)
                    op = Op::Ge;
                else if (t.kind == Tok::Gt)
                    op = Op::Le;
                else
                    return false;
                next_pos_ = after;
                break;
            }
            default:
                return false;
        }
        next();
        return true;
    }

    bool parse_comparison(Node& out) {
        if (!parse_concat(out)) return false;
        for (;;) {
            const std::size_t pos = tok_.pos;
            Op op;
            if (!comparison_op(op)) return true;
            Node right;
            if (!parse_concat(right)) return false;
            if (!binary(out, op, pos, std::move(right))) return false;
        }
    }

    bool parse_concat(Node& out) {
        if (!parse_additive(out)) return false;
        while (tok_.kind == Tok::Amp) {
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_additive(right)) return false;
            if (!chain(out, Op::Concat, pos, std::move(right))) return false;
        }
        if (out.op == Op::Concat) fold(out);
        return true;
    }

    bool parse_additive(Node& out) {
        if (!parse_multiplicative(out)) return false;
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            const Op op = tok_.kind == Tok::Plus ? Op::Add : Op::Sub;
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_multiplicative(right)) return false;
            if (!binary(out, op, pos, std::move(right))) return false;
        }
        return true;
    }

    bool parse_multiplicative(Node& out) {
        if (!parse_power(out)) return false;
        while (tok_.kind == Tok::Star || tok_.kind == Tok::Slash || tok_.kind == Tok::Percent) {
            const Op op = tok_.kind == Tok::Star ? Op::Mul : tok_.kind == Tok::Slash ? Op::Div : Op::Mod;
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_power(right)) return false;
            if (!binary(out, op, pos, std::move(right))) return false;
        }
        return true;
    }

    bool parse_power(Node& out) {
        if (!parse_unary(out)) return false;
        while (tok_.kind == Tok::Caret) {
            const std::size_t pos = tok_.pos;
            next();
            Node right;
            if (!parse_unary(right)) return false;
            if (!binary(out, Op::Pow, pos, std::move(right))) return false;
        }
        return true;
    }

    struct Nest {
        explicit Nest(int& n) : n_(n) { ++n_; }
        ~Nest() { --n_; }
        int& n_;
    };

    bool parse_unary(Node& out) {
        Nest nest(nesting_);
        if (nesting_ > kMaxNesting) return fail(kBadExpression, "Expression too deeply nested", tok_.pos);
        if (tok_.kind == Tok::Plus) {
            next();
            return parse_unary(out);
        }
        if (tok_.kind == Tok::Minus || tok_.kind == Tok::Not) {
            Node n;
            n.op = tok_.kind == Tok::Minus ? Op::Neg : Op::Not;
            n.pos = tok_.pos;
            next();
            Node operand;
            if (!parse_unary(operand)) return false;
            n.kids.push_back(std::move(operand));
            if (!check_height(n)) return false;
            fold(n);
            out = std::move(n);
            return true;
        }
        return parse_primary(out);
    }

    bool parse_primary(Node& out) {
        switch (tok_.kind) {
            case Tok::Number:
            case Tok::Text:
                out.op = Op::Const;
                out.pos = tok_.pos;
                out.value = std::move(tok_.value);
                next();
                return true;
            case Tok::LParen: {
                const std::size_t open = tok_.pos;
                next();
                if (!parse_or(out)) return false;
                if (tok_.kind != Tok::RParen) {
                    if (tok_.kind == Tok::End)
                        return fail(kBadExpression, "Missing ')' for the '(' opened", open);
                    return unexpected();
                }
                next();
                return true;
            }
            case Tok::Name: {
                const std::size_t pos = tok_.pos;
                const std::string_view name = tok_.text;
                next();
                if (tok_.kind == Tok::LParen) return parse_call(out, name, pos);
                if (iequal(name, "TRUE") || iequal(name, "FALSE")) {
                    out.op = Op::Const;
                    out.pos = pos;
                    out.value = Value(iequal(name, "TRUE") ? 1 : 0);
                    return true;
                }
                out.op = Op::Name;
                out.pos = pos;
                out.name = upper(name);
                if (std::find(names_->begin(), names_->end(), out.name) == names_->end())
                    names_->push_back(out.name);
                return true;
            }
            case Tok::End:
                return fail(kBadExpression, "Unexpected end of expression", tok_.pos);
            default:
                return unexpected();
        }
    }

    bool parse_call(Node& out, std::string_view name, std::size_t pos) {
        const FnInfo* info = nullptr;
        for (const FnInfo& f : kFunctions)
            if (iequal(name, f.name)) info = &f;
        if (!info) return fail(kUnknownFunction, "Unknown function " + std::string(name), pos);
        const std::size_t open = tok_.pos;
        next();  // (
        Node n;
        n.op = Op::Call;
        n.fn = info->fn;
        n.pos = pos;
        if (tok_.kind != Tok::RParen) {
            for (;;) {
                Node arg;
                if (!parse_or(arg)) return false;
                n.kids.push_back(std::move(arg));
                if (tok_.kind == Tok::Comma) {
                    next();
                    continue;
                }
                if (tok_.kind == Tok::RParen) break;
                if (tok_.kind == Tok::End)
                    return fail(kBadExpression, "Missing ')' for the '(' opened", open);
                return unexpected();
            }
        }
        next();  // )
        const int count = static_cast<int>(n.kids.size());
        if (count < info->min_args || (info->max_args >= 0 && count > info->max_args)) {
            std::string expected = std::to_string(info->min_args);
            if (info->max_args < 0)
                expected += " or more";
            else if (info->max_args != info->min_args)
                expected += " to " + std::to_string(info->max_args);
            return fail(
                kWrongArgumentCount,
                std::string(info->name) + " takes " + expected + " argument(s), not " + std::to_string(count),
                pos);
        }
        if (n.fn == Fn::Choose && count == 3) {
            const Op k = n.kids[0].op;
            n.logical_choice = (k >= Op::Eq && k <= Op::Xor) || k == Op::Not;
        }
        if (!check_height(n)) return false;
        fold(n);
        out = std::move(n);
        return true;
    }
};

}  // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

std::variant<Expression, ExpressionError> Expression::compile(std::string_view text) {
    try {
        Parser p(text);
        auto root = std::make_unique<Node>();
        std::vector<std::string> names;
        if (!p.parse(*root, names)) return p.error;
        Expression e;
        e.root_ = std::move(root);
        e.text_ = std::string(text);
        e.names_ = std::move(names);
        return e;
    } catch (const std::exception& ex) {
        return ExpressionError{kBadExpression, std::string("Expression could not be compiled: ") + ex.what()};
    }
}

std::variant<Value, ExpressionError> Expression::evaluate(const Bindings& b, DivisionByZero zero) const {
    if (!root_) return ExpressionError{kBadExpression, "Empty expression"};
    try {
        Evaluator ev(b, zero);
        Value scratch;
        const Value& v = ev.run(*root_, scratch);
        if (ev.failed) return std::move(ev.error);
        if (&v == &scratch) return scratch;
        return v;
    } catch (const std::exception& ex) {
        return ExpressionError{kBadExpression,
                               std::string("Expression could not be evaluated: ") + ex.what()};
    }
}

std::variant<bool, ExpressionError> Expression::test(const Bindings& b) const {
    if (!root_) return ExpressionError{kBadExpression, "Empty expression"};
    try {
        Evaluator ev(b);
        Value scratch;
        const Value& v = ev.run(*root_, scratch);
        if (ev.failed) return std::move(ev.error);
        return v.truthy();
    } catch (const std::exception& ex) {
        return ExpressionError{kBadExpression,
                               std::string("Expression could not be evaluated: ") + ex.what()};
    }
}

std::optional<ExpressionError> Expression::check(const Bindings& b) const {
    for (const std::string& n : names_)
        if (!b.find(n) && !b.lookup(n))
            return ExpressionError{kUnknownName, "Unknown name " + n + ": it is not bound"};
    return std::nullopt;
}

const std::string& Expression::text() const {
    return text_;
}

std::variant<Value, ExpressionError> evaluate(std::string_view text, const Bindings& b, DivisionByZero zero) {
    auto compiled = Expression::compile(text);
    if (auto* err = std::get_if<ExpressionError>(&compiled)) return std::move(*err);
    return std::get<Expression>(compiled).evaluate(b, zero);
}

void ValueBindings::set(std::string_view name, Value v) {
    values_[upper(name)] = std::move(v);
}

void ValueBindings::erase(std::string_view name) {
    values_.erase(upper(name));
}

const Value* ValueBindings::find(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        if (std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return nullptr;
        it = values_.find(upper(name));
        if (it == values_.end()) return nullptr;
    }
    return &it->second;
}

std::optional<Value> ValueBindings::lookup(std::string_view name) const {
    if (const Value* v = find(name)) return *v;
    return std::nullopt;
}

}  // namespace qal
