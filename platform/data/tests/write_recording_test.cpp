// What a run wrote, put back after its transaction committed: the rows it added go, the rows it
// changed or removed come back as they were, a transaction rolled back counts for nothing, and a
// row another station changed since stops the whole reversal, named with the fields that differ.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/write_recording.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::test {
namespace {

using data::Level;

class WriteRecordingTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        for (std::uint32_t id : {1u, 2u, 3u}) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            PRE.Email = "employee" + std::to_string(id) + "@example.com";
            PRE.dYTDFedGross = Decimal::parse("1000.00").value();
            ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        }
    }
    static bool read(std::uint32_t id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
    }
    // Every employee as "id e-mail gross", in id order.
    static std::vector<std::string> employees() {
        std::vector<std::string> out;
        auto& f = Access_PREmp();
        f.Set(PRE_KEYEMPLOYEEID);
        while (f.Next() == Level::Benign)
            out.push_back(std::to_string(PRE.EmployeeID) + " " + PRE.Email.clip() + " " +
                          Decimal(PRE.dYTDFedGross).to_string());
        return out;
    }
    // A run's transaction: employee 1's gross raised, 2 removed, 4 added and changed again, a
    // fifth added and removed again.
    static void run(data::WriteRecording& recording) {
        data::Backend* b = data::thread_backend();
        ASSERT_TRUE(b->begin(5000).ok());
        recording.start();
        ASSERT_TRUE(read(1));
        PRE.dYTDFedGross = Decimal::parse("2234567.89").value();
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        ASSERT_TRUE(read(2));
        ASSERT_EQ(Access_PREmp().TryDelete(), Level::Benign);
        for (std::uint32_t id : {4u, 5u}) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            PRE.Email = "new@example.com";
            ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        }
        ASSERT_TRUE(read(4));
        PRE.dYTDFedGross = Decimal::parse("12.34").value();
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        ASSERT_TRUE(read(5));
        ASSERT_EQ(Access_PREmp().TryDelete(), Level::Benign);
        ASSERT_TRUE(b->commit().ok());
        recording.keep();
    }
    // Another station, on a connection of its own, changes employee 1's e-mail.
    static void other_station_changes_email() {
        std::thread([] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            ASSERT_TRUE(read(1));
            PRE.Email = "theirs@example.com";
            EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign) << data::error();
            data::close_thread_connection();
        }).join();
    }
};

TEST_P(WriteRecordingTest, TheRunsRowsArePutBackAsTheyWere) {
    const auto before = employees();
    data::WriteRecording recording;
    run(recording);
    ASSERT_EQ(employees(),
              (std::vector<std::string>{"1 employee1@example.com 2234567.89", "3 employee3@example.com 1000",
                                        "4 new@example.com 12.34"}));
    const auto r = recording.reverse();
    EXPECT_TRUE(r.done) << r.failure;
    EXPECT_TRUE(recording.empty());
    EXPECT_EQ(employees(), before);
}

TEST_P(WriteRecordingTest, ATransactionRolledBackCountsForNothing) {
    data::WriteRecording recording;
    data::Backend* b = data::thread_backend();
    ASSERT_TRUE(b->begin(5000).ok());
    recording.start();
    ASSERT_TRUE(read(3));
    ASSERT_EQ(Access_PREmp().TryDelete(), Level::Benign);
    ASSERT_TRUE(b->rollback().ok());
    data::note_rollback();
    recording.drop();
    EXPECT_TRUE(recording.empty());
    EXPECT_TRUE(recording.reverse().done);
    EXPECT_EQ(employees().size(), 3u);
}

TEST_P(WriteRecordingTest, ARowAnotherStationChangedSinceStopsTheWholeReversal) {
    data::WriteRecording recording;
    run(recording);
    other_station_changes_email();
    const auto changed = employees();
    const auto r = recording.reverse();
    EXPECT_FALSE(r.done);
    ASSERT_EQ(r.blocked.size(), 1u);
    EXPECT_EQ(r.blocked[0].file->name, "PREmp");
    EXPECT_EQ(r.blocked[0].fields, std::vector<std::string>{"Email"});
    EXPECT_EQ(employees(), changed);
    EXPECT_FALSE(recording.empty());
}

// Every row as stored, in id order.
std::vector<PREmpRecord> every_employee() {
    std::vector<PREmpRecord> out;
    auto& f = Access_PREmp();
    f.Set(PRE_KEYEMPLOYEEID);
    while (f.Next() == Level::Benign) out.push_back(PRE);
    return out;
}

// The fields in which two images of a row differ.
std::vector<std::string> differing(const PREmpRecord& a, const PREmpRecord& b) {
    std::vector<std::string> out;
    for (const data::FieldDef& f : PREmp_file.fields)
        for (int e = 0; e < f.dim; ++e)
            if (f.codec->compare(f.element(&a, e), f.element(&b, e)) != 0) out.emplace_back(f.name);
    return out;
}

// A run of thousands of rows, far more than the recording keeps in memory: every row comes back
// exactly, texts at their full widths, figures at the top of their fields, rates with all their
// places.
TEST_P(WriteRecordingTest, ARunOfThousandsOfRowsIsPutBackExactly) {
    constexpr std::uint32_t kFirst = 10, kRows = 1500;
    for (std::uint32_t id = kFirst; id < kFirst + kRows; ++id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FullName = std::string(50, static_cast<char>('A' + id % 26));
        PRE.Email = std::string(50, 'e') + std::to_string(1000000000 + id);
        PRE.dYTDFedGross =
            Decimal::parse("9999999999999.99").value() - Decimal(static_cast<std::int64_t>(id));
        PRE.RegularRate = 12.3456789 + id / 7.0;
        PRE.SSN = static_cast<std::int32_t>(900000000 + id);
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    const auto before = every_employee();
    data::WriteRecording recording;
    data::Backend* b = data::thread_backend();
    ASSERT_TRUE(b->begin(5000).ok());
    recording.start();
    for (std::uint32_t id = kFirst; id < kFirst + kRows; ++id) {
        ASSERT_TRUE(read(id));
        if (id % 10 == 0) {
            ASSERT_EQ(Access_PREmp().TryDelete(), Level::Benign);
            continue;
        }
        PRE.Email = "changed@example.com";
        PRE.dYTDFedGross = Decimal::parse("-9999999999999.99").value();
        PRE.RegularRate = 1.0 / 3.0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    for (std::uint32_t id = kFirst + kRows; id < kFirst + kRows + 300; ++id) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    ASSERT_TRUE(b->commit().ok());
    recording.keep();
    ASSERT_NE(every_employee().size(), before.size());
    const auto r = recording.reverse();
    ASSERT_TRUE(r.done) << r.failure;
    const auto after = every_employee();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(differing(after[i], before[i]), std::vector<std::string>{}) << before[i].EmployeeID;
}

QAL_ON_EVERY_BACKEND(WriteRecordingTest);

}  // namespace
}  // namespace qal::test
