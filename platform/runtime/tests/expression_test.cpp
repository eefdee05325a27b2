#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal {
namespace {

Decimal dec(const char* s) {
    return *Decimal::parse(s);
}

ValueBindings sample_bindings() {
    ValueBindings b;
    b.set("PRE:LastName", "Smith     ");  // fixed-width field, padded
    b.set("PRE:FirstName", "John      ");
    b.set("PRE:Status", 1);
    b.set("PRE:PayType", "Hourly    ");
    b.set("PRE:EmployeeID", 12);
    b.set("PRE:Superintendent", 1);
    b.set("ShowInactive", 0);
    b.set("ShowSalary", 1);
    b.set("ShowTerminated", 0);
    b.set("PRLO:StateID", "CA");
    b.set("PRTT:StateID", "CA");
    b.set("ReportFilter", "CA                  ");
    b.set("PRDET:Date", make_date(3, 15, 2025));
    b.set("PRDET:DetailType", "Job");
    b.set("PRDET:CostCode", "100-200   0001XX");
    b.set("PRTR:EmployeeID", 12);
    b.set("PRTR:PeriodEndDate", make_date(3, 14, 2025));
    b.set("LimByEmp", 1);
    b.set("EmpLim", 12);
    b.set("LimByDate", 0);
    b.set("DateLim", 0);
    b.set("PRUT:JobID", "");
    b.set("IncludeJob", 0);
    b.set("Amount", dec("1234.56"));
    b.set("Rate", 2.5);
    b.set("NumText", " 42 ");
    b.set("Blank", "");
    b.set("Quote", "O'Brien");
    b.set("Sneaky", "x' OR 1=1 OR 'x");
    return b;
}

std::string eval_text(std::string_view text, const Bindings& b) {
    auto r = evaluate(text, b);
    if (auto* err = std::get_if<ExpressionError>(&r))
        return "error " + std::to_string(err->code) + ": " + err->message;
    return std::get<Value>(r).as_text();
}

struct Case {
    const char* text;
    const char* expected;  // the value as text
};

void run_table(const Case* cases, std::size_t n) {
    const ValueBindings b = sample_bindings();
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(eval_text(cases[i].text, b), cases[i].expected) << cases[i].text;
}

TEST(Expression, Arithmetic) {
    const Case cases[] = {
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"10/4", "2.5"},
        {"10 / 0", "0"},
        {"10 % 0", "0"},
        {"Rate / 0", "0"},
        {"10%3", "1"},
        {"-7 % 3", "-1"},
        {"7.5 % 2", "1.5"},
        {"2^10", "1024"},
        {"-2^2", "4"},
        {"2*3^2", "18"},
        {"2^0.5 > 1.41", "1"},
        {"Amount * 2", "2469.12"},
        {"Amount - 0.56", "1234"},
        {"Rate * 2", "5"},
        {"'12abc' + 1", "13"},
        {"'x' + 1", "1"},
        {"NumText + 1", "43"},
        {"-Amount", "-1234.56"},
        {"--3", "3"},
        {"+3", "3"},
        {"0.1 + 0.2", "0.3"},
        {"1 - 2 - 3", "-4"},
        {"12 / 2 / 3", "2"},
        {".5 * 4", "2"},
        {"0FFh", "255"},
        {"101b", "5"},
        {"17o", "15"},
        {"1234567890123456789012345 + 1", "1234567890123456789012346"},
    };
    run_table(cases, std::size(cases));
}

TEST(Expression, ADivisionByZeroFailsOnlyWhereTheCallerSaysSo) {
    const ValueBindings b = sample_bindings();
    const Case cases[] = {
        {"10 / 0", "0"}, {"10 % 0", "0"}, {"Rate / (Rate - 2.5)", "0"}, {"1 + 2 / 0.0", "1"}};
    for (const auto& [t, given] : cases) {
        EXPECT_EQ(eval_text(t, b), given) << t;
        const auto r = evaluate(t, b, DivisionByZero::Fails);
        const auto* err = std::get_if<ExpressionError>(&r);
        ASSERT_NE(err, nullptr) << t;
        EXPECT_EQ(err->code, kDivisionByZero) << t;
    }
    const auto r = evaluate("10 / 4", b, DivisionByZero::Fails);
    ASSERT_NE(std::get_if<Value>(&r), nullptr);
    EXPECT_EQ(std::get<Value>(r).as_text(), "2.5");
}

TEST(Expression, Concatenation) {
    const Case cases[] = {
        {"'a' & 'b'", "ab"},
        {"CLIP(PRE:FirstName) & ' ' & CLIP(PRE:LastName)", "John Smith"},
        {"PRE:FirstName & '|'", "John      |"},  // fields keep their blanks unless clipped
        {"1 + 2 & 3", "33"},                     // + binds tighter than &
        {"'Id ' & PRE:EmployeeID", "Id 12"},
        {"Amount & ''", "1234.56"},
        {"'it''s' & \"say \"\"hi\"\"\"", "it'ssay \"hi\""},
    };
    run_table(cases, std::size(cases));
}

TEST(Expression, Comparisons) {
    const Case cases[] = {
        {"PRE:LastName = 'Smith'", "1"},
        {"PRE:LastName = 'SMITH'", "0"},
        {"UPPER(PRE:LastName) = 'SMITH'", "1"},
        {"'abc' < 'abd'", "1"},
        {"'b' > 'abc'", "1"},
        {"NumText = 42", "1"},
        {"'042' = 42", "1"},
        {"'042' = '42'", "0"},
        {"'abc' = 0", "0"},
        {"Blank = ''", "1"},
        {"PRUT:JobID = ''", "1"},
        {"PRE:PayType NOT= 'Salary'", "1"},
        {"PRE:PayType NOT = 'Hourly'", "0"},
        {"PRE:PayType ~= 'Hourly'", "0"},
        {"PRE:PayType <> 'Hourly'", "0"},
        {"5 ~< 3", "1"},
        {"5 NOT> 3", "0"},
        {"3 =< 3", "1"},
        {"3 => 4", "0"},
        {"3 >= 3", "1"},
        {"Rate = 2.5", "1"},
        {"Rate > '2'", "1"},
        {"Amount = 1234.560", "1"},
        {"PRTT:StateID = ReportFilter", "1"},
        {"PRDET:Date >= DATE(1, 1, 2025) AND PRDET:Date <= DATE(12, 31, 2025)", "1"},
        {"(PRIN:RecordID NOT=1)", "error 801: Unknown name PRIN:RECORDID at position 2: it is not bound"},
    };
    run_table(cases, std::size(cases));
}

TEST(Expression, LogicAndPrecedence) {
    const Case cases[] = {
        {"NOT 0", "1"},
        {"~1", "0"},
        {"NOT 2 = 1", "0"},  // NOT binds tighter than =: (NOT 2) = 1
        {"NOT (2 = 1)", "1"},
        {"1 OR 0 AND 0", "1"},  // AND binds tighter than OR
        {"(1 OR 0) AND 0", "0"},
        {"1 XOR 1", "0"},
        {"1 XOR 0", "1"},
        {"1 = 1 = 1", "1"},
        {"PRE:LastName AND 1", "1"},  // a non-blank text is true
        {"Blank OR 0", "0"},
        {"PRE:Superintendent=True", "1"},
        {"FALSE OR true", "1"},
        {"pre:lastname = 'Smith' and Pre:Status = 1 Or 0", "1"},
        {"1 OR Unbound", "1"},  // OR stops at the first true operand
    };
    run_table(cases, std::size(cases));
}

TEST(Expression, Functions) {
    const Case cases[] = {
        {"UPPER('abc')", "ABC"},
        {"LOWER('AbC')", "abc"},
        {"CLIP('ab  ')", "ab"},
        {"LEN(CLIP('ab  '))", "2"},
        {"LEN('ab  ')", "4"},
        {"LEN(Amount)", "7"},
        {"LEFT('  ab')", "ab  "},
        {"LEFT('  ab', 3)", "ab "},
        {"LEFT(PRDET:CostCode, 14)", "100-200   0001"},
        {"RIGHT('ab  ')", "  ab"},
        {"CENTER('ab', 6)", "  ab  "},
        {"SUB('abcdef', 2, 3)", "bcd"},
        {"SUB('abc', 5, 1)", ""},
        {"INSTRING('cd', 'abcdef', 1, 1)", "3"},
        {"INSTRING('cd', 'abcdef')", "2"},  // the step defaults to the needle's length
        {"INSTRING('bc', 'abcdef')", "0"},
        {"INSTRING('x', 'abc', 1, 1)", "0"},
        {"INLIST(PRE:EmployeeID, 3, 12, 0)", "2"},
        {"INLIST('CA', 'NV', 'OR')", "0"},
        {"INLIST(PRE:LastName, 'Jones', 'Smith')", "2"},
        {"ALL('ab', 5)", "ababa"},
        {"VAL('A')", "65"},
        {"CHR(66)", "B"},
        {"NUMERIC('12.5')", "1"},
        {"NUMERIC('12a')", "0"},
        {"NUMERIC(3)", "1"},
        {"INT(7.9)", "7"},
        {"INT(-7.9)", "-7"},
        {"ABS(-3.25)", "3.25"},
        {"ROUND(2.345, 0.01)", "2.35"},
        {"ROUND(-2.5, 1)", "-3"},
        {"INRANGE(5, 1, 10)", "1"},
        {"INRANGE(11, 1, 10)", "0"},
        {"CHOOSE(2, 'a', 'b', 'c')", "b"},
        {"CHOOSE(9, 'a', 'b')", "b"},
        {"CHOOSE(1 = 1, 'yes', 'no')", "yes"},
        {"CHOOSE(2 > 3, 'yes', 'no')", "no"},
        {"CHOOSE(PRE:Status = 1)", "1"},
        {"BAND(6, 3)", "2"},
        {"BOR(4, 1)", "5"},
        {"BXOR(6, 3)", "5"},
        {"BSHIFT(1, 4)", "16"},
        {"BSHIFT(16, -2)", "4"},
        {"DATE(1, 1, 1801)", "4"},
        {"YEAR(DATE(3, 15, 2025))", "2025"},
        {"MONTH(DATE(13, 1, 2025))", "1"},
        {"DAY(DATE(2, 29, 2024))", "29"},
        {"upper(pre:lastname)", "SMITH     "},
    };
    run_table(cases, std::size(cases));
    const ValueBindings b = sample_bindings();
    EXPECT_EQ(eval_text("TODAY()", b), std::to_string(today()));
}

// Filters as the module builds them.
TEST(Expression, ModuleFilters) {
    const Case cases[] = {
        {"((PRE:Status=1 OR (ShowInactive=1 AND PRE:Status=0)) AND (PRE:PayType NOT= 'Salary' OR "
         "ShowSalary=1))",
         "1"},
        {"(PRE:Status=1 OR (ShowInactive=1 AND PRE:Status=0) OR (ShowTerminated=1 AND PRE:Status=2))", "1"},
        {"((~LimByEmp OR (LimByEmp AND PRTR:EmployeeID=EmpLim)) AND (~LimByDate OR (LimByDate AND "
         "PRTR:PeriodEndDate=DateLim)))",
         "1"},
        {"(IncludeJob=1 OR (IncludeJob=0 AND PRUT:JobID=''))", "1"},
        {"(PRTT:StateID=ReportFilter)", "1"},
        {"PRLO:StateID='NV' OR PRLO:StateID='CA'", "1"},
        {"PRLO:StateID='NV' OR PRLO:StateID='OR'", "0"},
        {" (INLIST(PRDET:EmployeeID, 3, 7, 0) or INLIST(PRDET:EmployeeID, 12, 0))",
         "error 801: Unknown name PRDET:EMPLOYEEID at position 10: it is not bound"},
        {" (INLIST(PRTR:EmployeeID, 3, 7, 0) or INLIST(PRTR:EmployeeID, 12, 0))", "1"},
        {" PRDET:DetailType='Job' and INLIST(LEFT(PRDET:CostCode,14),'999','100-200   0001')", "1"},
        {" PRDET:DetailType='Job' and LEFT(PRDET:CostCode,14)='100-200   0001'", "1"},
        {"0 = 1", "0"},
    };
    run_table(cases, std::size(cases));
}

TEST(Expression, BoundValuesAreNeverParsed) {
    const ValueBindings b = sample_bindings();
    // The value holds quotes and operators; it stays one text.
    EXPECT_EQ(eval_text("Sneaky = 'x'", b), "0");
    EXPECT_EQ(eval_text("PRE:LastName = Sneaky", b), "0");
    EXPECT_EQ(eval_text("Sneaky = 'x'' OR 1=1 OR ''x'", b), "1");
    EXPECT_EQ(eval_text("Quote = 'O''Brien'", b), "1");
    EXPECT_EQ(eval_text("INSTRING('''', Quote, 1, 1)", b), "2");
    // A filter built by pasting a value in (as callers do for a state id) is only as safe as the
    // value; binding the value by name is the safe way and behaves the same for plain values.
    ValueBindings state;
    state.set("PRLO:StateID", "CA");
    state.set("Wanted", "CA' OR 'A'='A");
    EXPECT_EQ(eval_text("PRLO:StateID = Wanted", state), "0");
}

TEST(Expression, Errors) {
    struct ErrorCase {
        std::string text;
        int code;
        std::string message;
    };
    const ErrorCase cases[] = {
        {"(1+2", kBadExpression, "Missing ')' for the '(' opened at position 1"},
        {"UPPER('a'", kBadExpression, "Missing ')' for the '(' opened at position 6"},
        {"1+2)", kBadExpression, "Unbalanced ')' at position 4"},
        {"()", kBadExpression, "Unexpected ')' at position 2"},
        {"FOO(1)", kUnknownFunction, "Unknown function FOO at position 1"},
        {"UPPER(1, 2)", kWrongArgumentCount, "UPPER takes 1 argument(s), not 2 at position 1"},
        {"SUB('a')", kWrongArgumentCount, "SUB takes 3 argument(s), not 1 at position 1"},
        {"INLIST(1)", kWrongArgumentCount, "INLIST takes 2 or more argument(s), not 1 at position 1"},
        {"LEFT()", kWrongArgumentCount, "LEFT takes 1 to 2 argument(s), not 0 at position 1"},
        {"PRE:LastName = 'Smith", kBadExpression, "Unterminated text starting at position 16"},
        {"'it''", kBadExpression, "Unterminated text starting at position 1"},
        {"", kBadExpression, "Empty expression at position 1"},
        {"   ", kBadExpression, "Empty expression at position 1"},
        {"1 +", kBadExpression, "Unexpected end of expression at position 4"},
        {"1 2", kBadExpression, "Unexpected '2' at position 3"},
        {"1 == 2", kBadExpression, "Unexpected '=' at position 4"},
        {"1 $ 2", kBadExpression, "Unexpected character '$' at position 3"},
        {"12abc = 1", kBadExpression, "Bad number '12abc' at position 1"},
        {"1.2.3", kBadExpression, "Bad number '1.2.3' at position 1"},
        // Past the runtime's exact numbers: never read as 0 or as an inexact 1e+43.
        {"x = " + std::string(43, '9'), kBadExpression,
         "Bad number '" + std::string(43, '9') + "' at position 5"},
        {std::string(400, '7') + " > 1", kBadExpression,
         "Bad number '" + std::string(400, '7') + "' at position 1"},
        {"SUB('a',,1)", kBadExpression, "Unexpected ',' at position 9"},
        {"A NOT B", kBadExpression, "Unexpected 'NOT' at position 3"},
    };
    for (const ErrorCase& c : cases) {
        auto r = Expression::compile(c.text);
        ASSERT_TRUE(std::holds_alternative<ExpressionError>(r)) << c.text;
        const auto& err = std::get<ExpressionError>(r);
        EXPECT_EQ(err.code, c.code) << c.text;
        EXPECT_EQ(err.message, c.message) << c.text;
    }
}

TEST(Expression, UnboundNames) {
    auto r = Expression::compile("PRE:Status = 1 OR Missing = 2");
    ASSERT_TRUE(std::holds_alternative<Expression>(r));
    const Expression& e = std::get<Expression>(r);
    EXPECT_EQ(e.names(), (std::vector<std::string>{"PRE:STATUS", "MISSING"}));
    ValueBindings b;
    b.set("pre:status", 0);
    auto v = e.evaluate(b);
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(v));
    EXPECT_EQ(std::get<ExpressionError>(v).code, kUnknownName);
    EXPECT_EQ(std::get<ExpressionError>(v).message, "Unknown name MISSING at position 19: it is not bound");
    auto t = e.test(b);
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(t));
    // The OR is decided before Missing is read, yet check() still finds it.
    b.set("PRE:Status", 1);
    EXPECT_EQ(std::get<bool>(e.test(b)), true);
    auto missing = e.check(b);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->code, kUnknownName);
    b.set("missing", 2);
    EXPECT_FALSE(e.check(b).has_value());
    // A default-constructed expression answers an error, not a crash.
    Expression empty;
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(empty.evaluate(b)));
}

TEST(Expression, CompiledOnceEvaluatedPerRow) {
    auto r = Expression::compile("PRE:Status = 1 AND UPPER(PRE:LastName) >= 'M'");
    ASSERT_TRUE(std::holds_alternative<Expression>(r));
    const Expression e = std::move(std::get<Expression>(r));
    EXPECT_EQ(e.text(), "PRE:Status = 1 AND UPPER(PRE:LastName) >= 'M'");
    struct Row {
        int status;
        const char* name;
        bool passes;
    };
    const Row rows[] = {{1, "smith", true}, {1, "Adams", false}, {0, "Smith", false}, {1, "Moore   ", true}};
    ValueBindings b;
    for (const Row& row : rows) {
        b.set("PRE:Status", row.status);
        b.set("PRE:LastName", row.name);
        EXPECT_EQ(std::get<bool>(e.test(b)), row.passes) << row.name;
    }
}

// Bindings that only answer lookup(), as a data layer might.
class LookupOnly final : public Bindings {
  public:
    std::optional<Value> lookup(std::string_view name) const override {
        if (name == "PRE:LASTNAME") return Value("O'Neil");
        if (name == "PRE:STATUS") return Value(2);
        return std::nullopt;
    }
};

TEST(Expression, BindingsWithoutFastPath) {
    LookupOnly b;
    EXPECT_EQ(eval_text("PRE:LastName & '/' & PRE:Status * 2", b), "O'Neil/4");
    EXPECT_EQ(eval_text("CHOOSE(PRE:Status, PRE:LastName, 'two')", b), "two");
}

TEST(Expression, LongAndDeepExpressions) {
    const ValueBindings b = sample_bindings();
    // A list filter of many ids joined with OR, as the report selections build them.
    std::string many = "INLIST(PRE:EmployeeID, 0)";
    for (int i = 1; i <= 1000; ++i) many += " or PRE:EmployeeID = " + std::to_string(i + 100);
    many += " or PRE:EmployeeID = 12";
    EXPECT_EQ(eval_text(many, b), "1");
    // Constant chains fold away.
    std::string sum = "0";
    for (int i = 0; i < 1000; ++i) sum += "+1";
    EXPECT_EQ(eval_text(sum, b), "1000");
    // Nesting beyond reason is refused, never a crash.
    std::string deep(5000, '(');
    deep += "1" + std::string(5000, ')');
    auto r = Expression::compile(deep);
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(r));
    EXPECT_EQ(std::get<ExpressionError>(r).code, kBadExpression);
    std::string nots(5000, '~');
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(Expression::compile(nots + "1")));
    std::string chain = "Rate";
    for (int i = 0; i < 3000; ++i) chain += "-Rate";
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(Expression::compile(chain)));
}

// Random token soup: every text compiles or fails cleanly, and every compiled one evaluates.
TEST(Expression, NeverCrashesOnGarbage) {
    const char* pieces[] = {
        "(",    ")",      "'a'",  "'",       "\"",      "1",         "0",       "2.5",
        "-",    "+",      "*",    "/",       "%",       "^",         "&",       "=",
        "<",    ">",      "<>",   "~",       "NOT",     "AND",       "OR",      "XOR",
        ",",    "UPPER(", "SUB(", "INLIST(", "CHOOSE(", "INSTRING(", "DATE(",   "PRE:LastName",
        "Rate", "Amount", "Nope", " ",       "0FFh",    "LEFT(",     "BSHIFT(", "ROUND(",
        "ALL("};
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 14);
    const ValueBindings b = sample_bindings();
    int compiled = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string text;
        for (int n = length(rng); n > 0; --n) text += pieces[pick(rng)];
        auto r = Expression::compile(text);
        if (auto* e = std::get_if<Expression>(&r)) {
            ++compiled;
            auto v = e->evaluate(b);
            if (auto* err = std::get_if<ExpressionError>(&v)) {
                EXPECT_EQ(err->code, kUnknownName) << text;
            }
        } else {
            EXPECT_FALSE(std::get<ExpressionError>(r).message.empty()) << text;
        }
    }
    EXPECT_GT(compiled, 100);
}

}  // namespace
}  // namespace qal
