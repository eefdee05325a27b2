// The option to open list windows at full height: the employee search and the time-off list
// always take it, a saved-definitions list only when it holds more than 16 definitions.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/records/PRLimits.h"
#include "platform/framework/open_maximised.h"
#include "platform/framework/window_driver.h"
#include "testing/module/fresh_company.h"

namespace qal::employees::testing {
namespace {

using framework::WindowDriver;

constexpr std::int32_t kFullHeight = 777;

class OpenMaximisedTest : public qal::testing::ModuleTest {
  protected:
    ~OpenMaximisedTest() override {
        OPENMAX = 0;
        MAXHEIGHT = 0;
    }
    static void add_definitions(int n) {
        auto& f = Access_PRLimits();
        for (int i = 1; i <= n; ++i) {
            f.Clear();
            ASSERT_EQ(f.TryPrimeAutoInc(), data::Level::Benign);
            PRLIM.Report = "Vacation Report";
            PRLIM.ReportTitle = "Definition " + std::to_string(i);
            ASSERT_EQ(f.TryInsert(), data::Level::Benign);
        }
    }
    // The height the window opened with.
    int opened_height(const char* procedure) {
        int height = -1;
        session.next_window(procedure, [&height](WindowDriver& w) {
            height = w.window().at.h;
            w.close();
        });
        open(procedure);
        return height;
    }
};

TEST_F(OpenMaximisedTest, ListWindowsOpenAtFullHeightOnlyWhenTheOptionIsOn) {
    struct Case {
        const char* procedure;
        bool always;  // else only with more than 16 rows
    };
    constexpr Case kCases[] = {
        {"SearchPREmp", true}, {"BrowseEmpTimeOff", true}, {"BrowseVacationReportLimits", false}};
    add_definitions(16);
    for (const Case& c : kCases) {
        OPENMAX = 0;
        MAXHEIGHT = kFullHeight;
        EXPECT_NE(opened_height(c.procedure), kFullHeight) << c.procedure;
        OPENMAX = 1;
        EXPECT_EQ(opened_height(c.procedure) == kFullHeight, c.always) << c.procedure;
    }
    add_definitions(1);  // 17
    EXPECT_EQ(opened_height("BrowseVacationReportLimits"), kFullHeight);
}

}  // namespace
}  // namespace qal::employees::testing
