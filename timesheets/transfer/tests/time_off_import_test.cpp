// The time-off import: remaining hours of the kinds the layout holds written into the employees,
// the others left as they were; Import only after a preview with rows.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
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

TEST_F(TimeOffImportTest, ReadOnlyUsersAreRefused) {
    PRREADONLY = 1;
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("ImportTimeOff", framework::ChangeRecord), framework::RequestCancelled);
    PRREADONLY = 0;
}

}  // namespace
}  // namespace qal::transfer
