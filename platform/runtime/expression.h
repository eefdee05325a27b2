#pragma once
// The runtime's bind/evaluate: a small expression language over bound names, evaluated in C++.
// Used for list, view and report filters and sort expressions. Values stay values: nothing here
// ever becomes SQL, and a bound value is never parsed, so a quote inside one cannot change what
// an expression does.
//
// Language, highest precedence first (left to right within a level):
//   ( )                       grouping, function calls
//   -  +  NOT  ~              unary (NOT binds tighter than comparisons: NOT a = b is (NOT a) = b)
//   ^                         power
//   *  /  %                   division by zero gives 0 (an error under DivisionByZero::Fails)
//   +  -
//   &                         text concatenation
//   =  <>  ~=  NOT=  <  >  <=  =<  >=  =>  ~<  NOT<  ~>  NOT>
//   AND
//   OR  XOR
// Keywords and names are case-insensitive. Names are labels with an optional prefix
// ("PRE:LastName", "LOC:TaxYear", "ReportFilter"); TRUE and FALSE are 1 and 0. Literals: numbers
// (12, 3.25, hexadecimal 0FFh, binary 101b, octal 17o) and texts in 'single' or "double" quotes,
// a doubled quote standing for one; "<" and "{" inside a text are plain characters. Comparisons
// and logic answer 1 or 0. Texts compare case-sensitively with trailing blanks ignored; a number
// and a text compare numerically when the text is numeric (see qal::compare). Arithmetic on a
// text reads its leading number. A sort list ("+UPPER(PRE:LastName),-PRE:ID") is split and its
// signs taken off by the caller; each part is one expression.
// Functions: UPPER LOWER CLIP LEFT RIGHT CENTER SUB INSTRING INLIST LEN ALL VAL CHR NUMERIC
// INT ABS ROUND INRANGE CHOOSE BAND BOR BXOR BSHIFT TODAY CLOCK DATE DAY MONTH YEAR.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/runtime/value.h"

namespace qal {

// Resolves a bound name ("PRE:LastName", "LOC:State") to its current value; names are
// case-insensitive. The evaluator always asks with the name in upper case.
class Bindings {
  public:
    virtual ~Bindings() = default;
    // nullopt means the name is not bound.
    virtual std::optional<Value> lookup(std::string_view name) const = 0;
    // Optional fast path: a value the bindings keep, read in place without a copy. nullptr means
    // "ask lookup()". Filters over many rows gain from it.
    virtual const Value* find(std::string_view /*name*/) const { return nullptr; }
};

// Bindings held in a map: window variables, tests, small callers.
class ValueBindings final : public Bindings {
  public:
    void set(std::string_view name, Value v);
    void erase(std::string_view name);
    void clear() { values_.clear(); }
    std::optional<Value> lookup(std::string_view name) const override;
    const Value* find(std::string_view name) const override;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;  // keys in upper case
};

enum ExpressionErrorCode : int {
    kBadExpression = 800,    // syntax: unbalanced parentheses, unterminated quote, stray token, empty text
    kUnknownName = 801,      // a name that is not bound
    kUnknownFunction = 802,  // a call of a function the evaluator does not know
    kWrongArgumentCount = 803,
    kDivisionByZero = 804,  // only under DivisionByZero::Fails
};

// A division by zero gives 0 where formulas rely on it (a rate over no hours); an expression
// that stands for a whole filter, evaluated once, takes it as a fault instead.
enum class DivisionByZero : std::uint8_t { GivesZero, Fails };

struct ExpressionError {
    int code = 0;         // runtime error code (800 bad expression, 801 unknown name ...)
    std::string message;  // readable text naming the fault and its position
};

class Expression {
  public:
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    // Parses text; on failure returns the error and leaves nothing half-built.
    static std::variant<Expression, ExpressionError> compile(std::string_view text);
    // Evaluates with the current values of the bindings. An unbound name gives an error value.
    // AND and OR stop at the first operand that decides them, so a name in the part not
    // evaluated is not looked up; check() looks up every name once.
    std::variant<Value, ExpressionError> evaluate(const Bindings& b,
                                                  DivisionByZero zero = DivisionByZero::GivesZero) const;
    // Convenience for filters: true/false, or the error.
    std::variant<bool, ExpressionError> test(const Bindings& b) const;
    // Every name the expression reads is bound (e.g. before a filter runs over many rows).
    std::optional<ExpressionError> check(const Bindings& b) const;
    const std::string& text() const;
    // The bound names the expression reads, upper case, each once.
    const std::vector<std::string>& names() const { return names_; }

    struct Node;

  private:
    std::unique_ptr<Node> root_;
    std::string text_;
    std::vector<std::string> names_;
};

// Compiles and evaluates once: the runtime's EVALUATE.
std::variant<Value, ExpressionError> evaluate(std::string_view text, const Bindings& b,
                                              DivisionByZero zero = DivisionByZero::GivesZero);

}  // namespace qal
