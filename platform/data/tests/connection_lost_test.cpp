#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/server_administrator.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

constexpr int kLines = 300;

class ConnectionLostTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        if (!postgres()) GTEST_SKIP() << "the embedded database has no connection to lose";
        // the station under a name of its own: only its session is ended
        station_ = "qalpr_reader_" + std::to_string(::getpid());
        const std::string url = StationUrl(station_);
        data::close_thread_connection();
        std::string why;
        ASSERT_TRUE(data::write_postgres_connection(folder_.path().string(), url, schema_, why)) << why;
        ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
        data::Transaction t({&Access_Person(), &Access_Line()}, 5);
        ASSERT_TRUE(t.active());
        for (std::uint32_t p = 1; p <= 2; ++p) {
            Access_Person().Clear();
            PER.PersonID = p;
            PER.LastName = p == 1 ? "Abercrombi" : "Zimmermann";
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
        }
        for (int n = 1; n <= kLines; ++n) {
            Access_Line().Clear();
            LIN.PersonID = 1 + n % 2;
            LIN.Date = make_date(1, 1 + n % 28, 2025);
            LIN.Hours = Decimal(n);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }

    // The rows of Line read from the first to the last, the server ending the session after the
    // first row.
    int WalkEndedAfterTheFirstRow(const std::function<void()>& end) {
        data::View v(Access_Line());
        v.Order(LIN_KEYLINEID);
        if (v.Open() != Level::Benign) return -1;
        int rows = 0;
        while (v.Next() == Level::Benign)
            if (++rows == 1) end();
        return rows;
    }

    std::string station_;
    ServerAdministrator admin_;
};

// Each kind of read a station makes after the server ended its session between transactions
// (a restart, an administrator): it answers from a new session, as if nothing had happened.
TEST_P(ConnectionLostTest, EveryReadBetweenTransactionsIsAnsweredAfterTheServerEndedTheSession) {
    struct Case {
        const char* read;
        std::function<bool()> answers;
    };
    const std::vector<Case> cases{
        {"a fetch by key",
         [] {
             Access_Person().Clear();
             PER.PersonID = 2;
             return Access_Person().TryFetch(PER_KEYPERSONID) == Level::Benign &&
                    PER.LastName == "Zimmermann";
         }},
        {"a count", [] { return Access_Line().Records() == kLines; }},
        {"a read by row",
         [] {
             Access_Person().Clear();
             PER.PersonID = 1;
             if (Access_Person().TryFetch(PER_KEYPERSONID) != Level::Benign) return false;
             const std::int64_t row = Access_Person().Position();
             return Access_Person().Reget(row) == Level::Benign && PER.LastName == "Abercrombi";
         }},
        {"a walk", [this] { return WalkEndedAfterTheFirstRow([] {}) == kLines; }},
    };
    for (const Case& c : cases) {
        admin_.EndSession(station_);
        const std::uint64_t lost = data::connections_lost();
        EXPECT_TRUE(c.answers()) << c.read << ": " << data::error();
        EXPECT_EQ(data::connections_lost(), lost) << c.read;
    }
    EXPECT_EQ(WalkEndedAfterTheFirstRow([this] { admin_.EndSession(station_); }), kLines);
}

TEST_P(ConnectionLostTest, AReadInsideATransactionIsNotAskedAgain) {
    data::Transaction t({&Access_Line()}, 5);
    ASSERT_TRUE(t.active());
    admin_.EndSession(station_);
    const std::uint64_t lost = data::connections_lost();
    EXPECT_NE(Access_Line().Records(), kLines);
    EXPECT_EQ(data::errorcode(), data::kConnectionLost);
    EXPECT_EQ(data::connections_lost(), lost + 1);
}

// The server still down: the read fails as a lost connection, never as the end of the rows, and
// the next read once the server is back is answered.
TEST_P(ConnectionLostTest, AReadTheServerCannotAnswerFailsAsALostConnection) {
    const std::uint64_t lost = data::connections_lost();
    int rows = WalkEndedAfterTheFirstRow([this] {
        admin_.RefuseNewSessions(true);
        admin_.EndSession(station_);
    });
    EXPECT_LT(rows, kLines);
    EXPECT_EQ(data::errorcode(), data::kConnectionLost);
    EXPECT_GT(data::connections_lost(), lost);
    Access_Person().Clear();
    PER.PersonID = 1;
    EXPECT_NE(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(data::errorcode(), data::kConnectionLost);
    admin_.RefuseNewSessions(false);
    EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign) << data::error();
    EXPECT_EQ(Access_Line().Records(), kLines);
}

QAL_ON_EVERY_BACKEND(ConnectionLostTest);

}  // namespace
}  // namespace qal::test
