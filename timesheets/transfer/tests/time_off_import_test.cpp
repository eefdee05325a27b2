// The time-off import: remaining hours of the kinds the layout holds written into the employees,
// the others left as they were; Import only after a preview with rows.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {
namespace {

using framework::WindowDriver;

class TimeOffImportTest : public qal::testing::ModuleTest {
  protected:
    TimeOffImportTest() {
        ResetTransferModule();
        PRREADONLY = 0;
        PRE = PREmpRecord{};
        PRE.EmployeeID = 101;
        PRE.FullName = "Ann Able";
        PRE.PenEarned = 12;
        EXPECT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        file_ = (company.folder() / "hours.csv").string();
        auto& systems = Access_Systems();
        systems.Set();
        const bool found = systems.Next() == data::Level::Benign;
        if (!found) SYS = SystemsRecord{};
        SYS.VacationTitle = "Vacation";
        SYS.SickTitle = "Sick Pay";
        SYS.PensionTitle = "Pension";
        EXPECT_EQ(found ? systems.TryUpdate() : systems.TryInsert(), data::Level::Benign);
        // the definition as the employee time-off list makes it
        PRLIM = PRLimitsRecord{};
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = "Time Off Import";
        PRLIM.REPORTTYPE = "C";
        PRLIM.QUARTER = 1;
        PRLIM.NameFrom = "E00V00S00";
        StoreDefinitionFile(PRLIM, file_);
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    }
    std::string file_;
};

TEST_F(TimeOffImportTest, WritesOnlyTheKindsOfTheLayout) {
    std::ofstream(file_, std::ios::binary) << "Emp,Vac,Sick\r\n101,40,16.5\r\n999,1,1\r\n\r\n";
    session.next_window("BrowseErrQue", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "3");
        EXPECT_EQ(w.cell("?LIST", 1, 2), "Employee 999 is not on file.");
        w.press("?FINISH");
    });
    session.expect_message("successfully imported", "OK");
    session.next_window("ImportTimeOff", [](WindowDriver& w) {
        EXPECT_FALSE(w.enabled("?IMPORT"));  // nothing previewed yet
        w.press("?PREVIEW");
        ASSERT_EQ(w.rows("?PREVIEWLIST"), 1);
        EXPECT_EQ(w.cell("?PREVIEWLIST", 1, 2), "Ann Able");
        w.press("?IMPORT");
        EXPECT_FALSE(w.enabled("?IMPORT"));
        w.press("?CANCEL");
    });
    open("ImportTimeOff", framework::ChangeRecord);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 101;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_EQ(PRE.VacEarned, 40);
    EXPECT_EQ(PRE.SickEarned, 16.5);
    EXPECT_EQ(PRE.PenEarned, 12);  // no pension column: the hours stay
}

// 204, 207 and 211 with hours of every kind; the definition of all three kinds.
class TimeOffLinesTest : public TimeOffImportTest {
  protected:
    TimeOffLinesTest() {
        for (auto [id, vacation, sick, pension] :
             {std::tuple{204u, 16.0, 24.0, 8.0}, std::tuple{207u, 5.0, 10.6, 2.0},
              std::tuple{211u, 1.0, 3.0, 4.0}}) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            PRE.FullName = "Employee " + std::to_string(id);
            PRE.VacEarned = vacation;
            PRE.SickEarned = sick;
            PRE.PenEarned = pension;
            EXPECT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        }
        PRLIM.NameFrom = "E00V00S00P00";
        EXPECT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
        std::ofstream(file_, std::ios::binary) << "Employee,Vacation,Sick,Pension\r\n204,40\r\n9999,10,10,"
                                                  "10\r\n207,-80,abc,5\r\n211,1e400,12,3\r\n";
    }
    static std::vector<double> hours(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        return {PRE.VacEarned, PRE.SickEarned, PRE.PenEarned};
    }
    void import(const std::function<void(WindowDriver&)>& after_import = {}) {
        session.next_window("ImportTimeOff", [&after_import](WindowDriver& w) {
            w.press("?PREVIEW");
            EXPECT_EQ(w.rows("?PREVIEWLIST"), 1);
            w.press("?IMPORT");
            if (after_import) after_import(w);
            w.press("?CANCEL");
        });
        open("ImportTimeOff", framework::ChangeRecord);
    }
};

TEST_F(TimeOffLinesTest, AMissingValueChangesNothingAndEveryRefusedLineIsListedBeforeAnythingIsWritten) {
    std::vector<std::pair<std::string, std::string>> listed;
    session.next_window("BrowseErrQue", [&listed](WindowDriver& w) {
        for (int r = 1; r <= w.rows("?LIST"); ++r)
            listed.emplace_back(w.cell("?LIST", r, 1), w.cell("?LIST", r, 2));
        // nothing is written before the list is answered
        EXPECT_EQ(hours(204), (std::vector<double>{16, 24, 8}));
        w.press("?FINISH");
    });
    session.expect_message("The values have been successfully imported.", "OK");
    import();
    EXPECT_EQ(listed,
              (std::vector<std::pair<std::string, std::string>>{
                  {"3", "Employee 9999 is not on file."},
                  {"4", "Vacation -80 cannot be negative; Sick Pay \"abc\" is not a number, Employee 207."},
                  {"5", "Vacation \"1e400\" is not a number, Employee 211."},
              }));
    EXPECT_EQ(hours(204), (std::vector<double>{40, 24, 8}));  // the sick and pension hours stay
    EXPECT_EQ(hours(207), (std::vector<double>{5, 10.6, 2}));
    EXPECT_EQ(hours(211), (std::vector<double>{1, 3, 4}));
}

TEST_F(TimeOffLinesTest, AFailedWriteNamesItsReason) {
    ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                        "CREATE TRIGGER refuse_hours BEFORE UPDATE ON \"PREmp\" BEGIN SELECT "
                                        "RAISE(ABORT, 'disk full stand-in'); END"),
              "");
    session.next_window("BrowseErrQue", [](WindowDriver& w) { w.press("?FINISH"); });
    session.expect_message("disk full stand-in", "OK");
    import();
    EXPECT_EQ(hours(204), (std::vector<double>{16, 24, 8}));
}

TEST_F(TimeOffImportTest, ReadOnlyUsersAreRefused) {
    PRREADONLY = 1;
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("ImportTimeOff", framework::ChangeRecord), framework::RequestCancelled);
    PRREADONLY = 0;
}

}  // namespace
}  // namespace qal::transfer
