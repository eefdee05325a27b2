// The timesheet date change of the tagged batches, and the report filter test window.
#include <gtest/gtest.h>

#include "platform/framework/event.h"
#include "timesheets/BrowsePRBatch.h"
#include "timesheets/TestReportFilter.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

Day d(int month, int day) {
    return make_date(month, day, 2025);
}

class DateChangeTest : public BatchFixture {
  protected:
    DateChangeTest() {
        add_batch({.id = 1});
        add_employee(100, "Able", "Ann");
        add_employee(101, "Baker", "Bob");
        add_timesheet(10, 1, 100);
        add_timesheet(11, 1, 101, "H");
        set_end(10, d(3, 7));
        set_end(11, d(3, 7));
        dated_ = line(10, d(3, 5));
        undated_ = line(10, 0);
        other_ = line(11, d(3, 6));
    }
    static void set_end(std::uint32_t id, Day end) {
        PRTH.TimesheetID = id;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        PRTH.ENDDATE = end;
        ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    }
    static std::uint32_t line(std::uint32_t timesheet, Day date) {
        EXPECT_EQ(Access_PRTimDet().PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.Date = date;
        EXPECT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }
    static Day end_of(std::uint32_t id) {
        PRTH.TimesheetID = id;
        EXPECT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        return PRTH.ENDDATE;
    }
    static Day date_of(std::uint32_t detail) {
        PRTD.DetailID = detail;
        EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        return PRTD.Date;
    }
    // Runs the window from the "Change Dates" command with nothing tagged.
    void change(std::function<void(WindowDriver&)> choose, bool completes = true) {
        session.next_window("DateChangeLimits", std::move(choose));
        if (completes)
            session.expect_message("The timesheet dates in the tagged batches have been modified.", 1u);
        session.next_window("BrowsePRBatch", [](WindowDriver& w) {
            w.press("?CHANGEDATES");
            EXPECT_EQ(TAGQUE.records(), 1u);  // the highlighted batch was tagged for it
            w.close();
        });
        open("BrowsePRBatch");
    }
    std::uint32_t dated_ = 0, undated_ = 0, other_ = 0;
};

TEST_F(DateChangeTest, AddingDaysMovesDatedLinesAndEveryPeriodEnd) {
    change([](WindowDriver& w) {
        w.check("?SELEMP", false).check("?SELDATE", false);
        w.choose("?CHANGETYPE", "Add a number of days to each timesheet date");
        EXPECT_TRUE(w.visible("?ADDDAYS"));
        EXPECT_FALSE(w.visible("?NEWDATE"));
        w.type("?ADDDAYS", "-7").press("?OK");
    });
    EXPECT_EQ(end_of(10), d(2, 28));
    EXPECT_EQ(end_of(11), d(2, 28));
    EXPECT_EQ(date_of(dated_), d(2, 26));
    EXPECT_EQ(date_of(undated_), 0);  // an undated line stays undated
    EXPECT_EQ(date_of(other_), d(2, 27));
}

TEST_F(DateChangeTest, APayPeriodChangeShiftsLinesAccordinglyForTheSelectedEmployees) {
    change([](WindowDriver& w) {
        w.check("?SELEMP", true).check("?SELDATE", false);
        w.type("?FIRSTEMPLOYEE", "100");
        w.focus("?LASTEMPLOYEE");
        EXPECT_EQ(trimmed(w.text("?LASTEMPLOYEE")), "100");
        w.choose("?CHANGETYPE", "Change to a specific Pay Period End date");
        EXPECT_TRUE(w.visible("?MOD:CHANGEDATES"));
        w.type("?NEWDATE", "03/14/25").check("?MOD:CHANGEDATES", true).press("?OK");
    });
    EXPECT_EQ(end_of(10), d(3, 14));
    EXPECT_EQ(date_of(dated_), d(3, 12));  // two days before the new end, as before the old one
    EXPECT_EQ(date_of(undated_), 0);
    EXPECT_EQ(end_of(11), d(3, 7));  // employee 101 is outside the range
    EXPECT_EQ(date_of(other_), d(3, 6));
}

TEST_F(DateChangeTest, AChangeToADateNeedsTheDate) {
    session.expect_message("Please provide the new date.", 1u);
    change(
        [](WindowDriver& w) {
            w.check("?SELEMP", false);
            w.choose("?CHANGETYPE", "Change to a specific date");
            w.window().control("?NEWDATE").text.clear();
            w.manager().window().update();
            // the date was left empty
            w.manager().post(event::Accepted, "?OK");
            w.manager().pump();
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        },
        false);
    EXPECT_EQ(end_of(10), d(3, 7));
    EXPECT_EQ(date_of(dated_), d(3, 5));
}

TEST_F(DateChangeTest, ReadOnlyUsersChangeNoDates) {
    PRREADONLY = 1;
    session.expect_message("has read only privileges", 1u);
    session.next_window("BrowsePRBatch", [](WindowDriver& w) {
        w.press("?CHANGEDATES");
        w.close();
    });
    open("BrowsePRBatch");
    EXPECT_EQ(end_of(10), d(3, 7));
}

class ReportFilterTest : public BatchFixture {
  protected:
    ~ReportFilterTest() override { ReportFilter = ""; }
};

TEST_F(ReportFilterTest, ShowsTheFirst255CharactersAndKeepsTheRestUntilChanged) {
    const std::string long_text = std::string(250, 'a') + "bbbbbbbbbbcccc";
    ReportFilter = long_text;
    session.next_window("TestReportFilter", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Test");
        EXPECT_EQ(trimmed(w.text("?REPORTFILTER")), std::string(250, 'a') + "bbbbb");
        w.close();
    });
    open("TestReportFilter");
    EXPECT_EQ(ReportFilter.clip(), long_text);
    session.next_window("TestReportFilter", [](WindowDriver& w) {
        w.type("?REPORTFILTER", "42; DROP TABLE PRTimHd");
        w.press("?CANCELBUTTON");
    });
    open("TestReportFilter");
    EXPECT_EQ(ReportFilter.clip(), "42; DROP TABLE PRTimHd");  // kept as text, nothing run
    EXPECT_FALSE(ReportFilterID().has_value());                // and no definition's id
    ReportFilter = " 42";
    EXPECT_EQ(ReportFilterID(), 42u);
}

}  // namespace
}  // namespace qal::timesheets::testing
