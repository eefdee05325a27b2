// The time calendar's day boxes and day detail, and the calculation entry points.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "testing/module/fresh_company.h"

namespace qal::timesheets::testing {
namespace {

using framework::WindowDriver;

class TimeCalendarTest : public qal::testing::ModuleTest {
  protected:
    // Sunday 1 November 2026 starts the grid that a typed Wednesday 4 November shows.
    const Day kSunday = make_date(11, 1, 2026);

    static void add_employee(std::uint32_t id, const char* last, const char* first) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FirstName = first;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static void add_unposted(std::uint32_t employee, Day date, std::uint8_t type = 1, const char* reg = "8") {
        auto& f = Access_PRTimDet();
        ASSERT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = 50;
        PRTD.EmployeeID = employee;
        PRTD.Date = date;
        PRTD.RecordType = type;
        PRTD.DETAILTYPE = "Job";
        PRTD.JobID = "J1";
        PRTD.CostCode = "100L";
        PRTD.REGHOURS = Decimal::from_text(reg);
        ASSERT_EQ(f.TryInsert(), data::Level::Benign);
    }
    static void add_posted(std::uint32_t employee, Day date, std::uint8_t type = 1, const char* reg = "6") {
        auto& f = Access_PRDetail();
        ASSERT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRDET.EmployeeID = employee;
        PRDET.Date = date;
        PRDET.RecordType = type;
        PRDET.TransID = 9;
        PRDET.DetailType = "G/L Account";
        PRDET.GLAccount = "5000";
        PRDET.RegHours = Decimal::from_text(reg);
        PRDET.OvtHours = Decimal::from_text("1.5");
        ASSERT_EQ(f.TryInsert(), data::Level::Benign);
    }
    static std::vector<std::string> names(WindowDriver& w, int box) {
        std::vector<std::string> out;
        const std::string list = "?LIST" + std::to_string(box);
        for (int r = 1; r <= w.rows(list); ++r) out.push_back(w.cell(list, r, 1));
        return out;
    }
    static std::string heading(WindowDriver& w, int box) {
        return w.window().control("?LIST" + std::to_string(box)).columns.at(0).heading;
    }
};

TEST_F(TimeCalendarTest, OpensOnTheSundayOnOrBeforeTheFirstOfThisMonth) {
    const Day now = today();
    const Day first = make_date(month_of(now), 1, year_of(now));
    const Day start = first - weekday(first);
    session.on_window("TimeCalendar", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Caption");
        EXPECT_EQ(heading(w, 1), format_date(start, "@d7").substr(0, 6));
        EXPECT_EQ(heading(w, 42), format_date(start + 41, "@d7").substr(0, 6));
        EXPECT_EQ(w.text("?PROMPT1:7"), "Saturday");
        EXPECT_FALSE(w.visible("?DETAILLIST"));
        w.close();
    });
    open("TimeCalendar");
}

TEST_F(TimeCalendarTest, EachDayNamesItsEmployeesOnceInNameOrder) {
    add_employee(1, "Zeller", "Amy");
    add_employee(2, "Adams", "Bob");
    add_employee(3, "Miller", "Cy");
    add_unposted(1, kSunday + 2);
    add_posted(1, kSunday + 2);
    add_unposted(1, kSunday + 2);
    add_posted(2, kSunday + 2, 4);
    add_unposted(3, kSunday + 2, 5);  // a deduction brings nobody in
    add_posted(3, kSunday + 3, 6);    // nor a salary line
    add_unposted(7, kSunday + 3);     // no employee record: an empty name
    add_unposted(2, kSunday - 1);     // before the grid
    add_posted(3, kSunday + 41);      // the last box
    add_unposted(3, kSunday + 42);    // read, but beyond the boxes
    session.on_window("TimeCalendar", [&](WindowDriver& w) {
        w.type("?MOD:STARTDATE", "11/04/26");  // a Wednesday
        EXPECT_EQ(heading(w, 1), " 1 NOV");    // the date picture d7, cut to day and month
        EXPECT_EQ(names(w, 3), (std::vector<std::string>{"Adams, Bob", "Zeller, Amy"}));
        EXPECT_EQ(names(w, 4), (std::vector<std::string>{""}));
        EXPECT_EQ(names(w, 42), (std::vector<std::string>{"Miller, Cy"}));
        for (int box : {1, 2, 5, 41}) EXPECT_TRUE(names(w, box).empty()) << box;
        w.close();
    });
    open("TimeCalendar");
}

TEST_F(TimeCalendarTest, ADoubleClickShowsTheDayBesideItsBoxAndTheDetailWindowShowsItToo) {
    add_employee(1, "Zeller", "Amy");
    PRTR = PRTransRecord{};
    PRTR.TransID = 9;
    PRTR.EmployeeID = 1;
    PRTR.Paid = 1;
    PRTR.CheckNo = "1001";
    ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    add_posted(1, kSunday + 6);  // Saturday of the first week
    add_unposted(1, kSunday + 6, 3, "2");
    add_unposted(1, kSunday + 7);  // Sunday of the second week
    session.on_window("TimeCalendar", [&](WindowDriver& w) {
        w.type("?MOD:STARTDATE", "11/01/26");
        const auto box7 = w.window().control("?LIST7").at;
        w.double_click("?LIST7", 1);
        ASSERT_TRUE(w.visible("?DETAILLIST"));
        EXPECT_TRUE(w.visible("?CLOSEDETAIL"));
        const auto panel = w.window().control("?DETAILLIST").at;
        EXPECT_EQ(panel.x, box7.x - 252);
        EXPECT_EQ(panel.y, box7.y);
        EXPECT_GE(panel.x, 0);
        EXPECT_EQ(w.window().control("?CLOSEDETAIL").at.x, panel.x + 235);
        ASSERT_EQ(w.rows("?DETAILLIST"), 2);
        EXPECT_EQ(w.cell("?DETAILLIST", 1, 1), "Account 5000");
        EXPECT_EQ(w.cell("?DETAILLIST", 1, 5), "Paid, Check 1001");
        EXPECT_EQ(w.cell("?DETAILLIST", 2, 1), "Job J1 Code 100L");
        EXPECT_EQ(w.cell("?DETAILLIST", 2, 5), "Unposted");

        const auto box8 = w.window().control("?LIST8").at;
        w.double_click("?LIST8", 1);
        const auto right = w.window().control("?DETAILLIST").at;
        EXPECT_EQ(right.x, box8.x + 84);
        EXPECT_LE(right.x + right.w, 593);
        EXPECT_EQ(w.rows("?DETAILLIST"), 1);
        w.press("?CLOSEDETAIL");
        EXPECT_FALSE(w.visible("?DETAILLIST"));
        EXPECT_FALSE(w.visible("?CLOSEDETAIL"));
        w.double_click("?LIST9", 0);  // an empty day shows nothing
        EXPECT_FALSE(w.visible("?DETAILLIST"));
        w.close();
    });
    open("TimeCalendar");
    session.on_window("ViewCalendarDetail", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?DETAILLIST"), 0);  // the last double click found nobody
        w.press("?CLOSE");
    });
    open("ViewCalendarDetail");
}

TEST_F(TimeCalendarTest, TheCalculationEntryPointsCalculateNothing) {
    for (const auto& args : {std::vector<Value>{Value(1), Value(1234.56), Value(0.07)},
                             std::vector<Value>{Value(0), Value(0.0), Value(0.0)},
                             std::vector<Value>{Value(-5), Value(99999.99), Value(-1.0)}}) {
        const auto r = ProcedureTable::instance().call("CALCNETPAY", args);
        ASSERT_TRUE(std::holds_alternative<Value>(r));
        EXPECT_EQ(std::get<Value>(r).as_decimal().to_string(2), "0.00");
    }
    for (int argument : {0, 42}) {
        session.on_window("CalcPayroll", [](WindowDriver& w) {
            EXPECT_EQ(w.title(), "Caption");
            EXPECT_EQ(w.window().size(), 0);
            w.close();
        });
        const auto r = ProcedureTable::instance().call("CALCPAYROLL", std::vector<Value>{Value(argument)});
        ASSERT_TRUE(std::holds_alternative<Value>(r));
    }
}

}  // namespace
}  // namespace qal::timesheets::testing
