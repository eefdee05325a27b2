#include "platform/data/read_snapshot.h"

#include <thread>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;

class ReadSnapshotTest : public DataTest {
  protected:
    static void AddPerson(std::uint32_t id, std::string_view first) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = "P" + std::to_string(id);
        PER.FirstName = first;
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    static std::string FirstName(std::uint32_t id) {
        PER.PersonID = id;
        return Access_Person().TryFetch(PER_KEYPERSONID) == Level::Benign ? PER.FirstName.str() : "?";
    }
    // Another station: its own connection; its write must commit within a second.
    static void OtherStation(const std::function<void()>& work) {
        std::thread other([&] {
            work();
            data::close_thread_connection();
        });
        other.join();
    }
    static void OtherStationRenames(std::uint32_t id, std::string_view first) {
        OtherStation([&] {
            data::Transaction t({&Access_Person()}, 1);
            ASSERT_TRUE(t.active()) << "held up by the reader";
            PER.PersonID = id;
            ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
            PER.FirstName = first;
            ASSERT_EQ(t.Update(Access_Person()), Level::Benign) << data::error();
            ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
        });
    }
    static bool Reading() { return data::thread_backend()->in_snapshot(); }
};

// Another station's commit never waits for the reader, and reaches it when the scope ends (on a
// backend without snapshots at once).
TEST_P(ReadSnapshotTest, AnotherStationCommitsFreelyAndIsSeenOnceTheScopeEnds) {
    AddPerson(1, "Ann");
    {
        data::ReadSnapshot snapshot;
        EXPECT_EQ(snapshot.active(), !postgres());
        EXPECT_EQ(Access_Person().Records(), 1);
        EXPECT_EQ(Reading(), !postgres());
        OtherStation([] { AddPerson(2, "Bob"); });
        OtherStationRenames(1, "Anne");
        EXPECT_EQ(Access_Person().Records(), postgres() ? 2 : 1);
        EXPECT_EQ(FirstName(1), postgres() ? "Anne" : "Ann");
    }
    EXPECT_FALSE(Reading());
    EXPECT_EQ(Access_Person().Records(), 2);
    EXPECT_EQ(FirstName(1), "Anne");
}

// A write in the scope ends the snapshot first: its check against the stored row sees the other
// station's change (nothing is overwritten unseen), its rows stay, and later reads see them.
TEST_P(ReadSnapshotTest, AWriteInTheScopeEndsTheSnapshotAndChecksTheLatestRow) {
    AddPerson(1, "Ann");
    data::ReadSnapshot snapshot;
    EXPECT_EQ(FirstName(1), "Ann");
    OtherStationRenames(1, "Anne");
    PER.FirstName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    EXPECT_FALSE(Reading());
    EXPECT_EQ(FirstName(1), "Anne");  // a fresh snapshot
    EXPECT_EQ(Reading(), !postgres());
    PER.FirstName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Benign) << data::error();
    AddPerson(2, "Bob");
    {
        data::Transaction t({&Access_Person()});
        ASSERT_TRUE(t.active());
        AddPerson(3, "Cy");
        EXPECT_EQ(t.Commit(), Level::Benign);
    }
    EXPECT_EQ(Access_Person().Records(), 3);
    OtherStation([] {
        EXPECT_EQ(FirstName(1), "Mine");
        EXPECT_EQ(Access_Person().Records(), 3);
    });
}

// Inside a transaction the scope changes nothing; nested scopes keep the snapshot until the
// outermost ends.
TEST_P(ReadSnapshotTest, DoesNothingInATransactionAndNests) {
    AddPerson(1, "Ann");
    {
        data::Transaction t({&Access_Person()});
        ASSERT_TRUE(t.active());
        {
            data::ReadSnapshot inside;
            EXPECT_FALSE(inside.active());
            AddPerson(2, "Bob");
            EXPECT_EQ(Access_Person().Records(), 2);
        }
        EXPECT_TRUE(data::thread_backend()->in_transaction());
        EXPECT_EQ(t.Rollback(), Level::Benign);
    }
    EXPECT_EQ(Access_Person().Records(), 1);
    data::ReadSnapshot outer;
    {
        data::ReadSnapshot inner;
        EXPECT_EQ(inner.active(), !postgres());
        EXPECT_EQ(Access_Person().Records(), 1);
    }
    EXPECT_EQ(Reading(), !postgres());
    OtherStation([] { AddPerson(2, "Bob"); });
    EXPECT_EQ(Access_Person().Records(), postgres() ? 2 : 1);
}

QAL_ON_EVERY_BACKEND(ReadSnapshotTest);

}  // namespace
}  // namespace qal::test
