#include "platform/runtime/procedures.h"

#include <gtest/gtest.h>

namespace qal {
namespace {

Value add_two(std::span<const Value> args) {
    Decimal sum;
    for (const auto& a : args) sum += a.as_decimal();
    return Value(sum);
}
Value hello(std::span<const Value>) {
    return Value("hello");
}

TEST(Procedures, AddFindCallAndList) {
    ProcedureTable table;
    EXPECT_TRUE(table.add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &add_two}));
    EXPECT_TRUE(table.add({"BrowsePRBatch", ProcedureKind::List, "", &hello}));
    EXPECT_TRUE(table.add({"aPrintTest", ProcedureKind::Report, "", &hello}));
    EXPECT_FALSE(table.add({"browseprbatch", ProcedureKind::Window, "", &add_two}));  // the first stays
    EXPECT_FALSE(table.add({"", ProcedureKind::Window, "", &hello}));
    EXPECT_FALSE(table.add({"NoFunction", ProcedureKind::Window, "", nullptr}));

    const auto found = table.find("BROWSEPRBATCH");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "BrowsePRBatch");
    EXPECT_EQ(found->kind, ProcedureKind::List);
    EXPECT_FALSE(table.find("Browse").has_value());

    const Value args[] = {Value(2), Value("3")};
    const auto r = table.call("getsslimit", args);
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(std::get<Value>(r).as_decimal(), Decimal(5));

    const auto missing = table.call("NoSuchProcedure");
    ASSERT_TRUE(std::holds_alternative<CallError>(missing));
    EXPECT_EQ(std::get<CallError>(missing).code, PROCEDURE_NOT_FOUND);
    EXPECT_NE(std::get<CallError>(missing).message.find("NoSuchProcedure"), std::string::npos);

    std::vector<std::string> names;
    for (const auto& e : table.list()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"aPrintTest", "BrowsePRBatch", "GETSSLIMIT"}));

    EXPECT_TRUE(table.remove("getsslimit"));
    EXPECT_FALSE(table.remove("getsslimit"));
    EXPECT_EQ(table.list().size(), 2u);
}

static const RegisterProcedure registered{{"ProceduresTestRegistered", ProcedureKind::Process, "", &hello}};

TEST(Procedures, ProcessWideTableTakesStaticRegistrations) {
    const auto r = ProcedureTable::instance().call("PROCEDURESTESTREGISTERED");
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(std::get<Value>(r).as_text(), "hello");
    EXPECT_STREQ(to_string(ProcedureKind::Picker), "Picker");
    EXPECT_STREQ(to_string(ProcedureKind::Function), "Function");
}

}  // namespace
}  // namespace qal
