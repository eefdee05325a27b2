// The coverage detail window through both of its callers' hand-overs, and the employee form's
// coverage button through the real window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "employees/tests/update_premp_actions_fixture.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using framework::WindowDriver;

class CoverageDetailTest : public qal::testing::ModuleTest {
  protected:
    void TearDown() override {
        PRREADONLY = 0;
        ReportFilter = "";
        ModuleTest::TearDown();
    }
    static void call_detail() {
        framework::global_request() = 0;
        (void)ProcedureTable::instance().call("UpdateHealthCoverageDetail");
    }
};

TEST_F(CoverageDetailTest, TheEmployeeFormsTextComesBackAsTheWindowLeftIt) {
    const std::string name = "Ada Lovelace";
    struct Case {
        const char* given;  // coverage (13) and start month (2)
        std::function<void(WindowDriver&)> steps;
        const char* answer;
    };
    const Case cases[] = {
        {"X            07",
         [](WindowDriver& w) {
             EXPECT_EQ(w.text("?MOD:COVERAGEDESCRIPTION"), "Covered all 12 months");
             EXPECT_EQ(w.text("?LOC:STARTMONTH"), "July");
             EXPECT_TRUE(w.window().control("?MONTHGROUP").disabled);
         },
         "X            07"},
        {" XXX         05", [](WindowDriver& w) { EXPECT_TRUE(w.checked("?CIQ:MAR")); }, " XXX         05"},
        {"             03",
         [](WindowDriver& w) { EXPECT_EQ(w.text("?MOD:COVERAGEDESCRIPTION"), "No coverage"); },
         "None         03"},
        {"X              ", [](WindowDriver& w) { EXPECT_EQ(w.text("?LOC:STARTMONTH"), "January"); },
         "X            01"},
        {"             01",
         [](WindowDriver& w) {
             w.choose("?MOD:COVERAGEDESCRIPTION", "Covered part of year");
             EXPECT_FALSE(w.window().control("?MONTHGROUP").disabled);
             w.check("?CIQ:FEB", true).check("?CIQ:DEC", true);
             w.choose("?LOC:STARTMONTH", "October");
         },
         "  X         X10"},
        {" XX          02",
         [](WindowDriver& w) {
             w.choose("?MOD:COVERAGEDESCRIPTION", "Covered all 12 months");  // the boxes no longer count
         },
         "X            02"},
    };
    for (const auto& c : cases) {
        HealthCoverage().CoveredIndividualQueue.buffer() = CoveredIndividualRow{};
        ReportFilter = std::string(c.given) + name;
        session.next_window("UpdateHealthCoverageDetail", [&](WindowDriver& w) {
            EXPECT_EQ(clip(w.text("?MOD:COVEREDINDIVIDUAL:2")), name);
            c.steps(w);
            w.press("?OKBUTTON");
        });
        call_detail();
        EXPECT_EQ(ReportFilter.str(), c.answer) << c.given;
        EXPECT_EQ(framework::global_response(), framework::RequestCompleted);
    }
}

TEST_F(CoverageDetailTest, CancelAndAReadOnlyUserHandBackNothing) {
    ReportFilter = "X            03Ada Lovelace";
    PRREADONLY = 1;
    HealthCoverage().DETAILACCEPTED = 0;
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdateHealthCoverageDetail", [](WindowDriver& w) {
        w.choose("?MOD:COVERAGEDESCRIPTION", "No coverage");
        w.press("?OKBUTTON");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCELBUTTON");
    });
    call_detail();
    EXPECT_TRUE(ReportFilter.empty());
    EXPECT_EQ(HealthCoverage().DETAILACCEPTED, 0);
    EXPECT_EQ(framework::global_response(), framework::RequestCancelled);
}

TEST_F(CoverageDetailTest, TheReportingWindowsValuesComeBackWithTheAcceptedMark) {
    auto& s = HealthCoverage();
    s.COVEREDINDIVIDUAL = "Grace Hopper";
    s.COVERAGEDESCRIPTION = kCoveredPartYear;
    s.PLANSTARTMONTH = "04";
    s.DETAILACCEPTED = 0;
    auto& row = s.CoveredIndividualQueue.buffer();
    row = CoveredIndividualRow{};
    row.MONTHS[0] = "X";
    ReportFilter = "";
    session.next_window("UpdateHealthCoverageDetail", [](WindowDriver& w) {
        EXPECT_TRUE(w.checked("?CIQ:JAN"));
        EXPECT_EQ(w.text("?LOC:STARTMONTH"), "April");
        w.check("?CIQ:JUN", true).choose("?LOC:STARTMONTH", "December");
        w.press("?OKBUTTON");
    });
    call_detail();
    EXPECT_EQ(s.DETAILACCEPTED, 1);
    EXPECT_EQ(s.PLANSTARTMONTH, "12");
    EXPECT_EQ(row.MONTHS[5], "X");
    EXPECT_EQ(s.COVERAGEDESCRIPTION, kCoveredPartYear);
}

// The employee form hands its months and line 14's start month to the real window.
class EmployeeFormCoverageTest : public employees::testing::EmpActFixture {};

TEST_F(EmployeeFormCoverageTest, TheFormKeepsWhatTheWindowAnsweredAndNothingOnCancel) {
    ASSERT_TRUE(fetch_employee(7));
    PRE.CoverageMonths = " XX";
    PRE.Line14Codes = "1E" + std::string(26, ' ') + "03";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const auto press_coverage = [&](std::function<void(WindowDriver&)> detail) {
        ASSERT_TRUE(fetch_employee(7));
        session.next_window("UpdateHealthCoverageDetail", detail);
        open_form(framework::ChangeRecord, [](WindowDriver& w) {
            w.choose("?CURRENTTAB", "Personal");
            w.press("?HEALTHCOVERAGE");
            w.press("?OK");
        });
        ASSERT_TRUE(fetch_employee(7));
    };
    press_coverage([](WindowDriver& d) {
        EXPECT_EQ(clip(d.text("?MOD:COVEREDINDIVIDUAL:2")), "Ada Lovelace");
        EXPECT_TRUE(d.checked("?CIQ:FEB"));
        d.press("?CANCELBUTTON");
    });
    EXPECT_EQ(PRE.CoverageMonths.str(), " XX");
    EXPECT_EQ(PRE.Line14Codes.str().substr(28), "03");  // cancel kept the start month
    press_coverage([](WindowDriver& d) {
        d.choose("?MOD:COVERAGEDESCRIPTION", "Covered all 12 months").choose("?LOC:STARTMONTH", "August");
        d.press("?OKBUTTON");
    });
    EXPECT_EQ(PRE.CoverageMonths.clip(), "X");
    EXPECT_EQ(PRE.Line14Codes.str(), "1E" + std::string(26, ' ') + "08");
    press_coverage([](WindowDriver& d) {
        d.choose("?MOD:COVERAGEDESCRIPTION", "No coverage");
        d.press("?OKBUTTON");
    });
    EXPECT_TRUE(PRE.CoverageMonths.empty());
}

}  // namespace
}  // namespace qal::reports::aca
