// An employee's yearly totals of one fringe benefit: the list of its years and the form whose year
// to date follows the quarters.
#include <gtest/gtest.h>

#include "employees/BrowsePRPriorF.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/framework/window_driver.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using data::Level;
using framework::WindowDriver;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

class PriorFringeTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Stone";
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        PRF = PRFringeRecord{};
        PRF.FRINGEID = 3;
        PRF.Description = "Health";
        ASSERT_EQ(Access_PRFringe().TryInsert(), Level::Benign);
        year(7, 3, 2025, {"10", "20", "30", "40"}, "100");
        year(7, 3, 2024, {"100", "200", "300", "400"}, "950");  // the year stored differs from the sum
        year(7, 4, 2024, {"1", "1", "1", "1"}, "4");
        year(8, 3, 2024, {"5", "5", "5", "5"}, "20");
        ModFringeID = 3;
    }
    void TearDown() override {
        ModFringeID = 0;
        ModuleTest::TearDown();
    }
    static void year(std::uint32_t employee, std::uint16_t fringe, std::uint16_t y,
                     std::array<const char*, 4> q, const char* ytd) {
        ASSERT_EQ(Access_PRPriorF().PrimeRecord(), Level::Benign);
        PRPF.EMPLOYEEID = employee;
        PRPF.FringeID = fringe;
        PRPF.EARNINGSYEAR = y;
        PRPF.QUARTER1 = PRPF.QUARTER1USER = D(q[0]);
        PRPF.QUARTER2 = PRPF.QUARTER2USER = D(q[1]);
        PRPF.QUARTER3 = PRPF.QUARTER3USER = D(q[2]);
        PRPF.QUARTER4 = PRPF.QUARTER4USER = D(q[3]);
        PRPF.YEAR = PRPF.YEARUSER = D(ytd);
        ASSERT_EQ(Access_PRPriorF().TryInsert(), Level::Benign);
    }
    static PRPriorFRecord stored(std::uint16_t y) {
        PRPF = PRPriorFRecord{};
        PRPF.EMPLOYEEID = 7;
        PRPF.EARNINGSYEAR = y;
        PRPF.FringeID = 3;
        EXPECT_EQ(Access_PRPriorF().TryFetch(PRPF_KEYEMPLOYEEYEAR), Level::Benign);
        return PRPF;
    }
};

TEST_F(PriorFringeTest, TheListShowsTheFringesYearsAndTheFormTotalsTheQuarters) {
    session.next_window("BrowsePRPriorF", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Viewing Prior Years Fringes");
        EXPECT_EQ(w.text("?PRE:FULLNAME"), "Ada Stone");
        EXPECT_EQ(w.text("?PRF:DESCRIPTION"), "Health");
        ASSERT_EQ(w.rows("?LIST:2"), 2);
        EXPECT_EQ(w.cell("?LIST:2", 1, 1), "2024");
        EXPECT_EQ(w.cell("?LIST:2", 2, 1), "2025");
        EXPECT_EQ(w.cell("?LIST:2", 1, 6), "950.00");
        w.select_row("?LIST:2", 1).press("?CHANGE");
        EXPECT_EQ(w.cell("?LIST:2", 1, 5), "-400.00");
        EXPECT_EQ(w.cell("?LIST:2", 1, 6), "200.00");
        w.press("?CANCEL");
    });
    session.next_window("UpdatePRPriorF", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing Fringe Totals");
        EXPECT_EQ(w.text("?PRF:DESCRIPTION"), "Health");
        EXPECT_EQ(w.text("?PRPF:EARNINGSYEAR"), "2024");
        EXPECT_EQ(w.text("?PRPF:YEARUSER"), "950.00");  // until a quarter is accepted
        w.type("?PRPF:QUARTER4USER", "400");
        EXPECT_EQ(w.text("?PRPF:YEARUSER"), "1,000.00");
        w.type("?PRPF:QUARTER4USER", "-400");
        EXPECT_EQ(w.text("?PRPF:YEARUSER"), "200.00");
        w.press("?OK");
    });
    EXPECT_EQ(open("BrowsePRPriorF"), framework::RequestCompleted);
    const PRPriorFRecord r = stored(2024);
    EXPECT_EQ(r.YEARUSER, D("200"));
    EXPECT_EQ(r.QUARTER4USER, D("-400"));
    EXPECT_EQ(r.YEAR, D("950"));  // the calculated figures are left alone
    EXPECT_EQ(r.QUARTER4, D("400"));
}

TEST_F(PriorFringeTest, ViewingChangesNothing) {
    session.next_window("BrowsePRPriorF", [](WindowDriver& w) {
        w.double_click("?LIST:2", 1);  // opens nothing
        w.press("?CANCEL");
    });
    open("BrowsePRPriorF", framework::ViewRecord);

    PRPF = stored(2024);
    session.next_window("UpdatePRPriorF", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "View Record");
        EXPECT_TRUE(w.window().control("?PRPF:QUARTER1USER").read_only);
        w.press("?OK");
    });
    open("UpdatePRPriorF", framework::ViewRecord);
    EXPECT_EQ(stored(2024).YEARUSER, D("950"));
}

TEST_F(PriorFringeTest, OkAloneKeepsTheStoredYearToDate) {
    PRPF = stored(2024);
    session.next_window("UpdatePRPriorF", [](WindowDriver& w) { w.press("?OK"); });
    EXPECT_EQ(open("UpdatePRPriorF", framework::ChangeRecord), framework::RequestCompleted);
    EXPECT_EQ(stored(2024).YEARUSER, D("950"));
}

TEST_F(PriorFringeTest, YearsAreNeitherAddedNorDeletedHere) {
    // The error manager's own warnings (when installed): 25 for an insert, 14 for a delete.
    session.expect_message("Auto Increment Error", "Cancel").expect_message("Record Insert Error", "OK");
    for (int request : {framework::InsertRecord, framework::DeleteRecord}) {
        SCOPED_TRACE(request);
        PRPF = stored(2024);
        EXPECT_EQ(open("UpdatePRPriorF", request), framework::RequestCancelled);
    }
    EXPECT_EQ(stored(2024).YEARUSER, D("950"));
}

TEST_F(PriorFringeTest, AnUnknownFringeIsNamedSoAndTheCallersEmployeeIsLeftAlone) {
    year(7, 9, 2024, {"1", "2", "3", "4"}, "10");
    PRE.FullName = "Ada Stone-Whitby";  // typed on the employee form, not saved yet
    PRPF = PRPriorFRecord{};
    PRPF.EMPLOYEEID = 7;
    PRPF.EARNINGSYEAR = 2024;
    PRPF.FringeID = 9;
    ASSERT_EQ(Access_PRPriorF().TryFetch(PRPF_KEYEMPLOYEEYEAR), Level::Benign);
    session.next_window("UpdatePRPriorF", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRF:DESCRIPTION"), "Unidentified Fringe");
        EXPECT_EQ(w.text("?PRE:FULLNAME"), "Ada Stone");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRPriorF", framework::ChangeRecord), framework::RequestCancelled);
    EXPECT_EQ(PRE.FullName.clip(), "Ada Stone-Whitby");
    EXPECT_EQ(PRF.Description.clip(), "Health");
}

}  // namespace
}  // namespace qal::employees
