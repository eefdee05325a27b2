// On the server: each sign-in finds every file's table as this program made it, whatever another
// program did to it since: a key's index dropped is made again, a table dropped is made again
// (empty), a column dropped stops the file's use with the table and the column named.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"

namespace qal::test {
namespace {

using data::Level;

class SignInTablesTest : public DataTest {
  protected:
    data::Outcome SignInAgain() {
        data::close_thread_connection();
        return data::open_company(folder_.path().string());
    }
    static Level AddPerson(std::uint32_t id, const std::string& last) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = last;
        return Access_Person().TryInsert();
    }
};

TEST_P(SignInTablesTest, AnIndexDroppedByAnotherProgramIsMadeAgain) {
    ASSERT_EQ(AddPerson(1234567890, "Abernathy"), Level::Benign) << data::error();
    Sql("DROP INDEX \"Person.KEYPERSONID\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    // The unique key holds again: a second row of the same id is refused.
    EXPECT_NE(AddPerson(1234567890, "Zimmermann"), Level::Benign);
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(SignInTablesTest, ATableDroppedByAnotherProgramIsMadeAgainEmpty) {
    ASSERT_EQ(AddPerson(1, "Abernathy"), Level::Benign) << data::error();
    ASSERT_EQ(AddPerson(2, "Zimmermann"), Level::Benign) << data::error();
    Sql("DROP TABLE \"Person\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_EQ(Access_Person().Records(), 0);
    EXPECT_EQ(AddPerson(3, "Okonkwo"), Level::Benign) << data::error();
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(SignInTablesTest, AColumnDroppedByAnotherProgramStopsTheFilesUseNamingIt) {
    ASSERT_EQ(AddPerson(1, "Abernathy"), Level::Benign) << data::error();
    Sql("ALTER TABLE \"Person\" DROP COLUMN \"FirstName\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_NE(AddPerson(2, "Zimmermann"), Level::Benign);
    EXPECT_NE(data::fileerror().find("The table Person has no column FirstName"), std::string::npos)
        << data::fileerror();
}

// The program's own files are each checked as the sign-in opens them, all from one reading of the
// schema: what another program did to two of them is found there.
TEST_P(SignInTablesTest, TheProgramsFilesDroppedIndexesAreMadeAgainAtTheSignIn) {
    Sql("DROP INDEX \"PREmp.KEYEMPLOYEEID\"; DROP INDEX \"PRTimHd.KEYTIMESHEETID\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    Sql("DROP INDEX \"PREmp.KEYEMPLOYEEID\"; DROP INDEX \"PRTimHd.KEYTIMESHEETID\"");  // there again
}

// A company made before the paychecks had their check-date key gets it at its next sign-in, and
// its paychecks are then walked in check-date order whatever order they were written in.
TEST_P(SignInTablesTest, ACompanyWithoutTheCheckDateKeyGetsItAtItsNextSignIn) {
    const Day dates[] = {make_date(5, 17, 2024), make_date(4, 30, 2024), make_date(12, 31, 2099),
                         make_date(5, 1, 2024)};
    for (std::int32_t i = 0; i < 4; ++i) {
        (void)Access_PRTrans().PrimeRecord();
        PRTR.TransID = 2'000'000'000 + i;
        PRTR.EmployeeID = 4'294'967'295u - static_cast<std::uint32_t>(i);
        PRTR.CheckDate = dates[i];
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign) << data::error();
    }
    Sql("DROP INDEX \"PRTrans.KEYCHECKDATE\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    Sql("DROP INDEX \"PRTrans.KEYCHECKDATE\"");  // there again
    ASSERT_TRUE(SignInAgain().ok());
    std::vector<std::int32_t> walked;
    Access_PRTrans().Set(PRTR_KEYCHECKDATE);
    while (Access_PRTrans().Next() == Level::Benign) walked.push_back(PRTR.TransID);
    EXPECT_EQ(walked,
              (std::vector<std::int32_t>{2'000'000'001, 2'000'000'003, 2'000'000'000, 2'000'000'002}));
}

// A company an earlier program made, its keys' indexes ending in the keys' own columns: the
// owner's next sign-in makes each key that allows duplicates end in the row number (a run of
// equal values is then read a page at a time), keeps the rows and the unique keys as they were,
// and leaves the layout recorded as the earlier program records it, which a station still
// running that program then finds its own.
class EarlierIndexesTest : public SignInTablesTest {
  protected:
    void SetUp() override {
        SignInTablesTest::SetUp();
        if (IsSkipped()) return;
        for (std::uint32_t id : {4'294'967'295u, 1u}) {
            (void)Access_PRTimHd().PrimeRecord();
            PRTH.BatchID = "BATCH-0001";  // the field's full width
            PRTH.EmployeeID = id;
            ASSERT_EQ(Access_PRTimHd().TryInsert(), Level::Benign) << data::error();
        }
        Sql("DROP INDEX \"PRTimHd.KEYBATCHID\"; CREATE INDEX \"PRTimHd.KEYBATCHID\" ON "
            "\"PRTimHd\"(\"BatchID\"); "
            "DROP INDEX \"PRTimHd.KEYBATCHEMPLOYEE\"; CREATE INDEX \"PRTimHd.KEYBATCHEMPLOYEE\" ON "
            "\"PRTimHd\"(\"BatchID\", \"EmployeeID\")");
        recorded_ = Answer(kSignature);
        ASSERT_NE(recorded_.find("CREATE INDEX \"PRTimHd.KEYBATCHID\" ON \"PRTimHd\"(\"BatchID\");"),
                  std::string::npos)
            << recorded_;
        ASSERT_EQ(recorded_.find(", qal_row"), std::string::npos) << recorded_;
    }
    std::string Definitions() {
        return Answer(
            "SELECT indexrelid::regclass || ': ' || pg_get_indexdef(indexrelid) FROM pg_index WHERE indrelid "
            "= "
            "'\"PRTimHd\"'::regclass AND NOT indisprimary ORDER BY 1");
    }
    // The batch's timesheets walked by the batch's key: both, in the order added.
    static std::vector<std::uint32_t> Batch() {
        std::vector<std::uint32_t> walked;
        PRTH.BatchID = "BATCH-0001";
        Access_PRTimHd().Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
        while (Access_PRTimHd().Next() == Level::Benign) walked.push_back(PRTH.EmployeeID);
        return walked;
    }
    static constexpr const char* kSignature = "SELECT signature FROM \"_qal_schema\" WHERE name = 'PRTimHd'";
    const std::vector<std::uint32_t> batch_{4'294'967'295u, 1u};
    std::string recorded_;
};

TEST_P(EarlierIndexesTest, TheyEndInTheRowNumberAfterTheOwnersSignIn) {
    ASSERT_TRUE(SignInAgain().ok());
    const std::string made = Definitions();
    EXPECT_NE(
        made.find("\"PRTimHd.KEYBATCHID\" ON " + schema_ + ".\"PRTimHd\" USING btree (\"BatchID\", qal_row)"),
        std::string::npos)
        << made;
    EXPECT_NE(made.find("USING btree (\"BatchID\", \"EmployeeID\", qal_row)"), std::string::npos) << made;
    EXPECT_NE(made.find("CREATE UNIQUE INDEX \"PRTimHd.KEYTIMESHEETID\" ON " + schema_ +
                        ".\"PRTimHd\" USING btree (\"TimesheetID\")"),
              std::string::npos)
        << made;
    EXPECT_EQ(Answer(kSignature), recorded_);
    // Made once: the next sign-in finds them as it makes them.
    ASSERT_TRUE(SignInAgain().ok());
    EXPECT_EQ(Definitions(), made);
    EXPECT_EQ(Batch(), batch_);
}

// Another station holds the company's lock (a posting): the sign-in neither waits for it nor
// asks, and leaves the indexes as they are for a later sign-in. The lock is let go after a few
// seconds all the same, which a sign-in that waited would take to make them.
TEST_P(EarlierIndexesTest, ASignInWhileAnotherStationWritesLeavesThemForTheNext) {
    const std::string before = Definitions();
    std::promise<void> held, done;
    std::thread other([&] {
        {
            ScriptedMessages messages;
            SessionScope scope(messages);
            data::UnitOfWork posting(data::UnitOfWork::Quiet{}, {&Access_PRTrans()}, 0);
            held.set_value();
            (void)done.get_future().wait_for(std::chrono::seconds(3));
        }
        data::close_thread_connection();
    });
    held.get_future().wait();
    const data::Outcome o = SignInAgain();
    EXPECT_EQ(Batch(), batch_);
    done.set_value();
    other.join();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_EQ(Definitions(), before);
    EXPECT_EQ(messages_.transcript(), std::vector<std::string>{});
    ASSERT_TRUE(SignInAgain().ok());
    EXPECT_NE(Definitions().find("(\"BatchID\", qal_row)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Server, EarlierIndexesTest, ::testing::Values(Engine::PostgreSQL), EngineName);

TEST_P(SignInTablesTest, AProgramFilesDroppedColumnStopsTheSignInNamingIt) {
    Sql("ALTER TABLE \"PRTimHd\" DROP COLUMN \"TOTALHOURS\"");
    const data::Outcome o = SignInAgain();
    EXPECT_FALSE(o.ok());
    EXPECT_NE(o.driver_message.find("The table PRTimHd has no column TOTALHOURS"), std::string::npos)
        << o.driver_message;
    Sql("ALTER TABLE \"PRTimHd\" ADD COLUMN \"TOTALHOURS\" numeric; ALTER TABLE \"PREmp\" DROP COLUMN "
        "\"FirstName\"");
    const data::Outcome again = SignInAgain();
    EXPECT_FALSE(again.ok());
    EXPECT_NE(again.driver_message.find("The table PREmp has no column FirstName"), std::string::npos)
        << again.driver_message;
}

INSTANTIATE_TEST_SUITE_P(Server, SignInTablesTest, ::testing::Values(Engine::PostgreSQL), EngineName);

}  // namespace
}  // namespace qal::test
