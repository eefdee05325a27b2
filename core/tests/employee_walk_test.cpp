// The employee walk and the limit lines the report families share, over a few employees.
#include <gtest/gtest.h>

#include "core/EmployeeWalk.h"
#include "core/ReportLimitLines.h"
#include "core/tests/report_test_support.h"
#include "platform/data/errors.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/UserDef.h"
#include "platform/siblings/stand_ins.h"

namespace qal::core::test {
namespace {

struct Person {
    std::uint32_t id;
    const char* last;
    const char* first;
    std::uint8_t status = 1;
    std::uint8_t executive = 0;
    const char* state = "CA";
    const char* ud1 = "";
};

// Names sort: Adams, Baker, Clark, Davis, Evans; ids in another order.
constexpr Person kStaff[] = {
    {4, "Adams", "Ann"},   {2, "Baker", "Bob", 1, 0, "NV", "Foreman"},
    {5, "Clark", "Cy", 0}, {1, "Davis", "Di", 1, 1, "CA", "Foreman"},
    {3, "Evans", "Ed"},
};

class EmployeeWalkTest : public ReportTest {
  protected:
    EmployeeWalkTest() {
        siblings::register_user_defined_tests();
        for (const auto& p : kStaff) {
            Access_PREmp().Clear();
            PRE.EmployeeID = p.id;
            PRE.LastName = p.last;
            PRE.FirstName = p.first;
            PRE.FullName = std::string(p.first) + " " + p.last;
            PRE.Status = p.status;
            PRE.Executive = p.executive;
            PRE.TaxState = p.state;
            PRE.UD1 = p.ud1;
            EXPECT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        }
        EXECPR = 1;
    }
    ~EmployeeWalkTest() override {
        EXECPR = 0;
        data::clear_error();  // the walk's last read past the end is no later test's business
    }
    void add_list_row(std::string_view list, std::uint32_t number, std::string_view text = {}) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = 7;
        LL.ListName = list;
        LL.Numeric = number;
        LL.String = text;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    static std::vector<std::uint32_t> walk(const EmployeeSelection& s) {
        EmployeeWalk w(s);
        std::vector<std::uint32_t> ids;
        if (!w.start()) return {0};
        while (w.next()) ids.push_back(PRE.EmployeeID);
        return ids;
    }
};

EmployeeSelection selection(EmployeeSelection::Mode mode, bool by_id, std::uint32_t from = 0,
                            std::uint32_t to = 0) {
    EmployeeSelection s;
    s.mode = mode;
    s.by_id = by_id;
    s.from_id = from;
    s.to_id = to;
    s.limit_id = 7;
    return s;
}

TEST_F(EmployeeWalkTest, SelectionsKeepTheRightEmployeesInTheirOrder) {
    using M = EmployeeSelection::Mode;
    struct Case {
        const char* what;
        EmployeeSelection s;
        std::vector<std::uint32_t> ids;
    };
    auto inactive_out = selection(M::All, true);
    inactive_out.include_inactive = false;
    auto nevada = selection(M::All, false);
    nevada.residence_state = "NV";
    auto list_by_name = selection(M::List, false);
    const Case cases[] = {
        {"all by id", selection(M::All, true), {1, 2, 3, 4, 5}},
        {"all by name", selection(M::All, false), {4, 2, 5, 1, 3}},
        {"id range", selection(M::Range, true, 2, 4), {2, 3, 4}},
        {"name range from Baker to Davis", selection(M::Range, false, 2, 1), {2, 5, 1}},
        {"inactive left out", inactive_out, {1, 2, 3, 4}},
        {"state of residence", nevada, {2}},
        {"list by name", list_by_name, {5, 3}},
    };
    add_list_row("EmployeeID", 3);
    add_list_row("EmployeeID", 5);
    for (const auto& c : cases) EXPECT_EQ(walk(c.s), c.ids) << c.what;
}

TEST_F(EmployeeWalkTest, UserDefinedTestsAndTheExecutiveRightLeaveEmployeesOut) {
    add_list_row("PREmpUD", 1, "foreman");
    const auto s = selection(EmployeeSelection::Mode::All, true);
    EXPECT_EQ(walk(s), (std::vector<std::uint32_t>{1, 2}));
    EXECPR = 0;
    EmployeeWalk w(s);
    ASSERT_TRUE(w.start());
    std::vector<std::uint32_t> ids;
    while (w.next()) ids.push_back(PRE.EmployeeID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(w.executives_skipped(), 1);
    EXPECT_TRUE(w.has_user_defined_tests());
}

TEST_F(EmployeeWalkTest, ANameRangeEndThatIsGoneEndsAtItsStoredNameOrStopsTheRun) {
    // Davis was renumbered from 9: the stored name still finds her.
    auto s = selection(EmployeeSelection::Mode::Range, false, 2, 9);
    s.stored_name_to = "Di Davis";
    EXPECT_EQ(walk(s), (std::vector<std::uint32_t>{2, 5, 1}));
    s.stored_name_to.clear();
    session_.ui.expect_message("Employee Not Found", "OK");
    EXPECT_EQ(walk(s), (std::vector<std::uint32_t>{0}));
    EXPECT_TRUE(session_.ui.unused_expectations().empty());
}

TEST_F(EmployeeWalkTest, EmptySelectionsExpectNoEmployeesWithoutFailing) {
    EmployeeWalk one(selection(EmployeeSelection::Mode::Range, true, 3, 3));
    ASSERT_TRUE(one.start());
    EXPECT_EQ(one.expected(), 0);
    EmployeeWalk empty_list(selection(EmployeeSelection::Mode::List, true));
    ASSERT_TRUE(empty_list.start());
    EXPECT_EQ(empty_list.expected(), 0);
    EXPECT_FALSE(empty_list.next());
}

TEST_F(EmployeeWalkTest, LimitLinesOfPeriodsStatesEmployeesAndUserDefinedTests) {
    for (auto [n, text] : {std::pair{5, "MAY25 May 2025"}, std::pair{6, "JUN25"}}) {
        Access_GLFISCAL().Clear();
        GLF.FiscalPeriod = static_cast<std::uint16_t>(n);
        GLF.Description = text;
        ASSERT_EQ(Access_GLFISCAL().TryInsert(), data::Level::Benign);
    }
    EXPECT_EQ(fiscal_period_line("", 5, 5), "Fiscal Period (5)MAY25");
    EXPECT_EQ(fiscal_period_line("Paid ", 5, 6), "Paid Fiscal Periods from (5)MAY25 to (6)JUN25");
    EXPECT_EQ(fiscal_period_line("", 0, 0), "Fiscal Period (0)");
    Access_PRState().Clear();
    PRS.StateID = "NV";
    PRS.StateName = "Nevada";
    ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    EXPECT_EQ(state_line("State of Residence: ", "NV"), "State of Residence: NV - Nevada");
    EXPECT_EQ(state_line("Detail for Tax State: ", "ZZ"), "Detail for Tax State: ZZ - ");

    using M = EmployeeSelection::Mode;
    EXPECT_EQ(employee_selection_lines(selection(M::Range, true, 2, 2)),
              (std::vector<std::string>{"Employee: (2) Bob Baker"}));
    EXPECT_EQ(employee_selection_lines(selection(M::Range, true, 2, 4)),
              (std::vector<std::string>{"Sort by Employee ID", "Employees: (2) Bob Baker TO (4) Ann Adams"}));
    auto names = selection(M::Range, false);
    names.stored_name_from = "Bob Baker";
    names.stored_name_to = "Di Davis";
    EXPECT_EQ(employee_selection_lines(names),
              (std::vector<std::string>{"Sort by Employee Name", "Employees: Bob Baker TO Di Davis"}));
    // A range of a family that keeps no names is named from its ids, or given as the ids alone.
    const auto unnamed = selection(M::Range, false, 2, 4);
    EXPECT_EQ(employee_selection_lines(unnamed),
              (std::vector<std::string>{"Sort by Employee Name", "Employees: Bob Baker TO Ann Adams"}));
    EXPECT_EQ(employee_selection_lines(unnamed, {.sort_line = false, .range_as_ids = true}),
              (std::vector<std::string>{"Employees: 2 TO 4"}));
    EXPECT_TRUE(employee_selection_lines(selection(M::All, true)).empty());
    for (int i = 0; i < 4; ++i)
        for (std::uint32_t id : {1u, 2u, 3u, 4u, 5u}) add_list_row("EmployeeID", id);
    const auto list = employee_selection_lines(selection(M::List, true));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], "Sort by Employee ID");
    EXPECT_LE(list[1].size(), kLimitLineWidth);
    EXPECT_TRUE(list[1].ends_with("..."));
    EXPECT_TRUE(list[1].starts_with("Employees: (1) Di Davis (2) Bob Baker"));

    Access_UserDef().Clear();
    USD.File = "PREmp";
    USD.U1 = "Position";
    ASSERT_EQ(Access_UserDef().TryInsert(), data::Level::Benign);
    add_list_row("PREmpUD", 1, "Foreman");
    add_list_row("PREmpUD", 22, "x");
    EXPECT_EQ(
        user_defined_lines(selection(M::All, true)),
        (std::vector<std::string>{"Employee User Defined: Position = Foreman", "Employee User Defined:"}));
}

}  // namespace
}  // namespace qal::core::test
