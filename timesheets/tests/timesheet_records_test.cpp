// The timesheet records: batch numbers as text, the keys the module reads by, numbered lines, the
// second buffers, and lines and deductions that go with their timesheet.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/database.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/relation_manager.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {
namespace {

class TimesheetRecordsTest : public BatchFixture {};

TEST_F(TimesheetRecordsTest, BatchSevenIsFoundByItsTextAndReadWhileItReadsAsSeven) {
    add_timesheet(1, 7, 10);
    add_timesheet(2, 70, 10);
    add_timesheet(3, 7, 11);
    PRTH.TimesheetID = 1;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    EXPECT_EQ(PRTH.BatchID.clip(), "7");
    PRTH.BatchID = BatchText(7);
    Access_PRTimHd().Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
    std::vector<std::uint32_t> seen;
    while (Access_PRTimHd().Next() == data::Level::Benign && BatchNumber(PRTH.BatchID.str()) == 7)
        seen.push_back(PRTH.TimesheetID);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3}));
    struct Case {
        const char* text;
        std::uint32_t number;
    };
    for (const Case c : {Case{"7", 7}, Case{"7   ", 7}, Case{"", 0}, Case{"x7", 0}, Case{"65535", 65535}})
        EXPECT_EQ(BatchNumber(c.text), c.number) << c.text;
}

TEST_F(TimesheetRecordsTest, LinesAreNumberedAndReadByDateJobHeaderAndEmployee) {
    add_timesheet(5, 1, 42);
    const std::uint32_t a = add_line(5, 1, 9, "8");
    const std::uint32_t b = add_line(5, 3, 0);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(b, a + 1);
    PRTD = PRTimDetRecord{};
    PRTD.JOBTIMESHEETID = 9;
    Access_PRTimDet().Set(PRTD_KEYJOBTIMESHEETID, PRTD_KEYJOBTIMESHEETID);
    ASSERT_EQ(Access_PRTimDet().Next(), data::Level::Benign);
    EXPECT_EQ(PRTD.DetailID, a);
    // the second buffer reads without disturbing the first
    PRTD.EmployeeID = 0;
    PRTDA = PRTimDetRecord{};
    PRTDA.DetailID = b;
    ASSERT_EQ(Access_PRTIMDETALIAS().TryFetch(PRTDA_KEYDETAILID), data::Level::Benign);
    EXPECT_EQ(PRTDA.RecordType, 3);
    EXPECT_EQ(PRTD.DetailID, a);
    for (const auto key : {PRTD_KEYTIMESHEETDATE, PRTD_KEYEMPLOYEEID}) {
        PRTD = PRTimDetRecord{};
        Access_PRTimDet().Set(key);
        EXPECT_EQ(Access_PRTimDet().Next(), data::Level::Benign);
    }
}

TEST_F(TimesheetRecordsTest, ManualOrderIsUniqueAndATimesheetTakesItsLinesAndDeductionsAlong) {
    add_batch({.id = 1, .sort = 5});
    PRB = PRBatchRecord{};
    PRB.BatchID = 2;
    PRB.SortID = 5;
    EXPECT_NE(Access_PRBatch().TryInsert(), data::Level::Benign);

    add_timesheet(8, 1, 3, "H");
    add_line(8, 2);
    PRHCD = PRHCkDetRecord{};
    PRHCD.TIMESHEETID = 8;
    ASSERT_EQ(Access_PRHCkDet().PrimeRecord(), data::Level::Benign);
    PRHCD.TIMESHEETID = 8;
    ASSERT_EQ(Access_PRHCkDet().TryInsert(), data::Level::Benign);
    PRTH.TimesheetID = 8;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
    ASSERT_EQ(data::relate(Access_PRTimHd()).Delete(), data::Level::Benign);
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
    EXPECT_EQ(Access_PRHCkDet().Records(), 0);
}

// The form's line list keeps its rows in the company database, in list order, apart from any
// other form's rows.
TEST_F(TimesheetRecordsTest, TheLineListKeepsItsRowsInOrderApartFromOtherForms) {
    auto& q = PRTempQ();
    for (const char* d : {"Job 30", "Job 10", "Job 20"}) {
        q.ClearBuffer();
        TMPQ.QDISTRIBUTION = d;
        q.Add();
    }
    ASSERT_EQ(q.Records(), 3u);
    ASSERT_TRUE(q.Get(2));
    EXPECT_EQ(TMPQ.QDISTRIBUTION.clip(), "Job 10");
    TMPQ.QREGHOURS3 = Decimal(8);
    q.Put();
    q.SortByDistribution();
    std::vector<std::string> order;
    for (std::size_t i = 1; q.Get(i); ++i) order.push_back(TMPQ.QDISTRIBUTION.clip());
    EXPECT_EQ(order, (std::vector<std::string>{"Job 10", "Job 20", "Job 30"}));
    ASSERT_TRUE(q.Get(1));
    EXPECT_EQ(TMPQ.QREGHOURS3, Decimal(8));
    q.Delete();
    ASSERT_EQ(q.Records(), 2u);
    ASSERT_TRUE(q.Get(1));
    EXPECT_EQ(TMPQ.QDISTRIBUTION.clip(), "Job 20");

    // A form on another thread has its own list.
    std::size_t other = 99;
    std::thread([&] {
        other = PRTempQ().Records();
        data::close_thread_connection();
    }).join();
    EXPECT_EQ(other, 0u);
    q.Free();
    EXPECT_EQ(q.Records(), 0u);
    EXPECT_EQ(Access_PRTmpQ().Records(), 0);
}

}  // namespace
}  // namespace qal::timesheets::testing
