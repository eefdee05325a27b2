#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/error_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;
using data::UnitOfWork;

class UnitOfWorkTest : public DataTest {
  protected:
    ~UnitOfWorkTest() override { data::error_manager().SetWarningHook(nullptr); }
    static void AddLine(std::uint32_t person) {
        Access_Line().Clear();
        LIN.PersonID = person;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
    }
};

TEST_P(UnitOfWorkTest, ABusyWriteLockStopsTheWorkWithTheTransactionWarning) {
    std::vector<std::string> warnings;
    data::error_manager().SetWarningHook([&](int code, std::string_view name, std::string_view second) {
        warnings.push_back(std::to_string(code) + " " + std::string(name) + " " + std::string(second));
        return 0;
    });
    ASSERT_EQ(Access_Person().TryOpen(), Level::Benign);  // its table made before the lock is taken
    ASSERT_EQ(Access_Line().TryOpen(), Level::Benign);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    data::close_thread_connection();
    const pid_t child = fork();
    if (child == 0) {
        data::open_company(folder_.path().string());
        UnitOfWork t({&Access_Line()}, 1);
        AddLine(2);
        char c = 1;
        if (!t || write(fds[1], &c, 1) != 1) _exit(1);
        sleep(3);
        _exit(t.Commit() == Level::Benign ? 0 : 2);
    }
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
    data::open_company(folder_.path().string());
    {
        UnitOfWork t({&Access_Person(), &Access_Line()}, 1, "Post");
        EXPECT_FALSE(t);
        EXPECT_EQ(data::errorcode(), data::kTransactionFailed);
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"34 Post Person, Line"}));
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_P(UnitOfWorkTest, InsideATransactionAUnitIsASavepoint) {
    UnitOfWork outer({&Access_Line()});
    ASSERT_TRUE(outer);
    EXPECT_FALSE(outer.nested());
    AddLine(1);
    {
        UnitOfWork inner({&Access_Line()});
        ASSERT_TRUE(inner);
        EXPECT_TRUE(inner.nested());
        AddLine(2);
    }  // neither committed nor rolled back: its own work alone is undone
    {
        UnitOfWork inner({&Access_Line()});
        AddLine(3);
        EXPECT_EQ(inner.Commit(), Level::Benign);
    }
    ASSERT_EQ(outer.Commit(), Level::Benign);
    std::vector<std::uint32_t> persons;
    Access_Line().Set(LIN_KEYPERSONDATE);
    while (Access_Line().Next() == Level::Benign) persons.push_back(LIN.PersonID);
    EXPECT_EQ(persons, (std::vector<std::uint32_t>{1, 3}));
}

// Delete acts only on the row as it was read, as Update does.
TEST_P(UnitOfWorkTest, DeleteRefusesARowChangedOrReplacedSinceItWasRead) {
    AddLine(1);
    AddLine(2);
    LIN.LineID = 2;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    Sql("UPDATE \"Line\" SET \"Memo\" = 'other station' WHERE \"LineID\" = 2");
    EXPECT_EQ(Access_Line().TryDelete(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    EXPECT_EQ(Access_Line().Records(), 2);

    // Deleted and another row added by another station: the row number names no other row.
    LIN.LineID = 2;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    const auto row = Access_Line().Position();
    Sql("DELETE FROM \"Line\" WHERE \"LineID\" = 2; INSERT INTO \"Line\"(\"LineID\", \"PersonID\") VALUES(3, "
        "9)");
    EXPECT_EQ(Access_Line().TryDelete(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    EXPECT_EQ(Access_Line().Records(), 2);
    LIN.LineID = 3;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    EXPECT_GT(Access_Line().Position(), row);
}

TEST_P(UnitOfWorkTest, TablesFromBeforeKeepTheirRowsAndNeverReuseARowNumber) {
    if (postgres()) GTEST_SKIP() << "tables without row numbers come only from the embedded database";
    data::close_thread_connection();
    Sql("DROP TABLE IF EXISTS Line; DELETE FROM _qal_schema WHERE name = 'Line';"
        "CREATE TABLE Line(LineID INTEGER NOT NULL DEFAULT 0, PersonID INTEGER NOT NULL DEFAULT 0,"
        " Legacy TEXT);"
        "INSERT INTO Line(rowid, LineID, PersonID, Legacy) VALUES(5, 1, 1, 'a'), (7, 2, 1, 'b'), (9, 3, 2, "
        "'c')");
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error();
    EXPECT_EQ(Access_Line().Records(), 3);
    ASSERT_EQ(Access_Line().Reget(7), Level::Benign);
    EXPECT_EQ(LIN.LineID, 2u);
    ASSERT_EQ(Access_Line().Reget(9), Level::Benign);
    ASSERT_EQ(Access_Line().TryDelete(), Level::Benign);
    AddLine(4);
    EXPECT_EQ(Access_Line().Position(), 10);
    // The keys are there again.
    LIN.LineID = 1;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    EXPECT_EQ(Access_Line().Position(), 5);
}

// A unit that could not begin holds its files' writes while it lasts: nothing it meant to frame
// is written piecemeal in autocommit.
TEST_P(UnitOfWorkTest, AUnitThatCouldNotBeginLetsNoWriteThrough) {
    AddLine(1);
    ASSERT_EQ(Access_Person().TryOpen(), Level::Benign);
    std::atomic<bool> holding{false}, done{false};
    const std::string folder = folder_.path().string();
    std::thread other([&] {
        data::open_company(folder);
        {
            UnitOfWork hold({&Access_Person()});
            holding = hold.active();
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        data::close_thread_connection();
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    {
        UnitOfWork work(UnitOfWork::Quiet{}, {&Access_Line()}, 0);
        ASSERT_FALSE(work);
        Access_Line().Clear();
        LIN.PersonID = 2;
        EXPECT_EQ(Access_Line().TryInsert(), Level::Fatal);
        EXPECT_EQ(data::errorcode(), data::kNoTransaction);
        LIN.LineID = 1;
        ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
        EXPECT_EQ(Access_Line().TryDelete(), Level::Fatal);
        EXPECT_EQ(work.Insert(Access_Line()), Level::Fatal);
        EXPECT_EQ(work.Commit(), Level::Fatal);
    }
    done = true;
    other.join();
    EXPECT_EQ(Access_Line().Records(), 1);
    AddLine(3);  // the guard gone, writes go again
    EXPECT_EQ(Access_Line().Records(), 2);
}

// The warning of a unit that could not begin is a message, and a message may end the step that
// showed it (a scripted session meeting a window it was not told of): the unit's files are let
// go all the same, so the station's later writes go through.
TEST_P(UnitOfWorkTest, AWarningThatEndsTheStepLetsTheFilesGo) {
    AddLine(1);
    ASSERT_EQ(Access_Person().TryOpen(), Level::Benign);
    std::atomic<bool> holding{false}, done{false};
    const std::string folder = folder_.path().string();
    std::thread other([&] {
        data::open_company(folder);
        {
            UnitOfWork hold({&Access_Person()});
            holding = hold.active();
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        data::close_thread_connection();
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    struct StepEnded {};
    data::error_manager().SetWarningHook(
        [](int, std::string_view, std::string_view) -> int { throw StepEnded{}; });
    EXPECT_THROW(UnitOfWork({&Access_Line()}, 0), StepEnded);
    data::error_manager().SetWarningHook(nullptr);
    done = true;
    other.join();
    AddLine(2);
    EXPECT_EQ(Access_Line().Records(), 2);
}

// A write through the unit that fails fails the unit: Commit undoes the writes before it and
// answers the failed write's error.
TEST_P(UnitOfWorkTest, AFailedWriteThroughTheUnitFailsItWhole) {
    AddLine(1);
    {
        UnitOfWork work({&Access_Line()});
        ASSERT_TRUE(work);
        Access_Line().Clear();
        LIN.PersonID = 2;
        ASSERT_EQ(work.Insert(Access_Line()), Level::Benign);
        Access_Line().Clear();
        LIN.LineID = 1;  // taken
        LIN.PersonID = 3;
        EXPECT_EQ(work.Insert(Access_Line()), Level::Fatal);
        EXPECT_TRUE(work.failed());
        EXPECT_EQ(work.Commit(), Level::Fatal);
        EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    }
    EXPECT_EQ(Access_Line().Records(), 1);
}

// The server ends an idle station's session (a restart, an administrator): the station's next
// save is told the connection was lost and is back, and the save after it goes through without
// the program started again.
TEST_P(UnitOfWorkTest, AStationSavesAgainOnceItsLostConnectionIsRestored) {
    if (!postgres()) GTEST_SKIP() << "the embedded database has no connection to lose";
    // the station under a name of its own: only its session is ended
    const std::string station = "qalpr_station_" + std::to_string(::getpid());
    const std::string url = PostgresUrl() + (PostgresUrl().find('?') == std::string::npos ? "?" : "&") +
                            "application_name=" + station;
    data::close_thread_connection();
    std::string why;
    ASSERT_TRUE(data::write_postgres_connection(folder_.path().string(), url, schema_, why)) << why;
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    AddLine(1);
    EXPECT_EQ(PostgresSql(schema_,
                          "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE "
                          "application_name = '" +
                              station + "'"),
              "");
    messages_.expect("Connection Lost", BUTTON_OK);
    {
        UnitOfWork work({&Access_Line()});
        EXPECT_FALSE(work.active());
        EXPECT_EQ(data::errorcode(), data::kConnectionLost);
    }
    ASSERT_EQ(messages_.transcript().size(), 1u);
    EXPECT_EQ(messages_.transcript()[0],
              "Connection Lost: The connection to the database server was lost and has been restored. Press "
              "OK to save again.");
    {
        UnitOfWork work({&Access_Line()});
        ASSERT_TRUE(work.active()) << data::error();
        Access_Line().Clear();
        LIN.PersonID = 2;
        EXPECT_EQ(work.Insert(Access_Line()), Level::Benign) << data::error();
        EXPECT_EQ(work.Commit(), Level::Benign) << data::error();
    }
    EXPECT_EQ(Access_Line().Records(), 2);
}

QAL_ON_EVERY_BACKEND(UnitOfWorkTest);

}  // namespace
}  // namespace qal::test
