#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"

namespace qal::test {
namespace {

using data::Level;

class TransactionTest : public DataTest {
  protected:
    static void AddLine(std::uint32_t person) {
        Access_Line().Clear();
        LIN.PersonID = person;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
    }
    // Runs body in a child process with its own connection; answers the child's pid.
    pid_t Fork(const std::function<int()>& body) {
        data::close_thread_connection();
        const pid_t pid = fork();
        if (pid == 0) {
            data::open_company(folder_.path().string());
            _exit(body());
        }
        return pid;
    }
    static int ExitCode(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_P(TransactionTest, CommitKeepsAndRollbackUndoes) {
    {
        data::Transaction t({&Access_Line()}, 1);
        ASSERT_TRUE(t.active());
        AddLine(1);
        AddLine(1);
        EXPECT_EQ(t.Commit(), Level::Benign);
    }
    {
        data::Transaction t({&Access_Line()}, 1);
        AddLine(2);
        EXPECT_EQ(t.Rollback(), Level::Benign);
    }
    {
        data::Transaction t({&Access_Line()}, 1);
        AddLine(3);
    }  // neither: rolled back
    EXPECT_EQ(Access_Line().Records(), 2);
}

TEST_P(TransactionTest, BeginGivesUpAfterItsWaitWhenAnotherWriterHoldsTheDatabase) {
    AddLine(1);
    int fds[2];
    int done[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(pipe(done), 0);
    // The child holds the database until the parent has met the refusal, however slow the machine.
    const pid_t child = Fork([&] {
        data::Transaction t({&Access_Line()}, 1);
        AddLine(2);
        char c = 1;
        if (write(fds[1], &c, 1) != 1) return 1;
        if (read(done[0], &c, 1) != 1) return 3;
        return t.Commit() == Level::Benign ? 0 : 2;
    });
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
    data::open_company(folder_.path().string());
    {
        data::Transaction t({&Access_Line()}, 1);
        EXPECT_FALSE(t.active());
        EXPECT_EQ(data::errorcode(), data::kTransactionFailed);
        // The same refusal whichever backend keeps the company.
        EXPECT_EQ(data::fileerror(), "database is locked");
        EXPECT_EQ(data::fileerrorcode(), "5");
    }
    ASSERT_EQ(write(done[1], &c, 1), 1);
    EXPECT_EQ(ExitCode(child), 0);
    data::Transaction later({&Access_Line()}, 5);
    EXPECT_TRUE(later.active());
}

TEST_P(TransactionTest, AKilledProcessLeavesTheDatabaseAsBefore) {
    AddLine(1);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = Fork([&] {
        data::Transaction t({&Access_Line()}, 5);
        for (int i = 0; i < 2000; ++i) AddLine(2);
        char c = 1;
        if (write(fds[1], &c, 1) != 1) return 1;
        pause();  // killed here, mid-transaction
        return 0;
    });
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    data::open_company(folder_.path().string());
    EXPECT_EQ(Access_Line().Records(), 1);
    data::Transaction t({&Access_Line()}, 1);  // and nothing is left locked
    EXPECT_TRUE(t.active());
}

TEST_P(TransactionTest, TwoProcessesWritingAtOnceLoseNothing) {
    auto writer = [](std::uint32_t person) {
        return [person] {
            for (int batch = 0; batch < 20; ++batch) {
                data::Transaction t({&Access_Line()}, 5);
                if (!t.active()) return 3;
                for (int i = 0; i < 10; ++i) {
                    Access_Line().Clear();
                    LIN.PersonID = person;
                    if (Access_Line().TryInsert() != Level::Benign) return 4;
                }
                if (t.Commit() != Level::Benign) return 5;
            }
            for (int i = 0; i < 50; ++i) {  // and outside transactions
                Access_Line().Clear();
                LIN.PersonID = person;
                if (Access_Line().TryInsert() != Level::Benign) return 6;
            }
            return 0;
        };
    };
    const pid_t a = Fork(writer(1));
    const pid_t b = Fork(writer(2));
    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    data::open_company(folder_.path().string());
    EXPECT_EQ(Access_Line().Records(), 500);
    // Auto-numbers stayed unique across both.
    Access_Line().Set(LIN_KEYLINEID);
    std::uint32_t expected = 1;
    while (Access_Line().Next() == Level::Benign) EXPECT_EQ(LIN.LineID, expected++);
}

TEST_P(TransactionTest, AFailedWriteKeepsWhatWasWrittenBefore) {
    AddLine(1);
    const std::uint32_t first = LIN.LineID;
    Access_Line().Clear();
    LIN.LineID = first;  // duplicate
    EXPECT_EQ(Access_Line().TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    EXPECT_NE(upper(data::fileerror()).find("UNIQUE"), std::string::npos);
    EXPECT_EQ(Access_Line().Records(), 1);
}

// A write refused inside a transaction leaves the transaction's other work to commit.
TEST_P(TransactionTest, ARefusedUpdateInsideATransactionLeavesItUsable) {
    data::Transaction t({&Access_Line()}, 5);
    ASSERT_TRUE(t.active());
    AddLine(1);
    const std::uint32_t first = LIN.LineID;
    AddLine(2);
    LIN.LineID = first;  // the key of the first line
    EXPECT_EQ(Access_Line().TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    EXPECT_EQ(data::errorfile(), "LIN:KEYLINEID");
    Access_Line().Clear();
    LIN.LineID = first;
    EXPECT_EQ(Access_Line().TryInsert(), Level::Fatal);  // and a refused insert
    AddLine(3);
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    EXPECT_EQ(Access_Line().Records(), 3);
}

// Inside a transaction the next number follows every write of the table: an insert with a
// number of its own, a delete of the last row, an update of the number, a rollback.
TEST_P(TransactionTest, NumbersInsideATransactionFollowEveryWrite) {
    auto& lines = Access_Line();
    {
        data::Transaction t({&lines}, 1);
        ASSERT_TRUE(t.active());
        AddLine(1);
        EXPECT_EQ(LIN.LineID, 1u);
        lines.Clear();
        LIN.LineID = 10;
        ASSERT_EQ(lines.TryInsert(), Level::Benign);
        AddLine(1);
        EXPECT_EQ(LIN.LineID, 11u);
        ASSERT_EQ(lines.TryDelete(), Level::Benign);
        ASSERT_EQ(lines.PrimeRecord(), Level::Benign);
        EXPECT_EQ(LIN.LineID, 11u);  // the deleted last number comes back, as the table says
        ASSERT_EQ(lines.PrimeRecord(), Level::Benign);
        EXPECT_EQ(LIN.LineID, 11u);  // priming alone takes nothing
        lines.Clear();
        LIN.LineID = 10;
        ASSERT_EQ(lines.TryFetch(LIN_KEYLINEID), Level::Benign);
        LIN.LineID = 20;
        ASSERT_EQ(lines.TryUpdate(), Level::Benign);
        AddLine(1);
        EXPECT_EQ(LIN.LineID, 21u);
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    {
        data::Transaction t({&lines}, 1);
        AddLine(2);
        EXPECT_EQ(LIN.LineID, 22u);
        for (int i = 0; i < 3; ++i) AddLine(2);
        EXPECT_EQ(t.Rollback(), Level::Benign);
    }
    data::Transaction t({&lines}, 1);
    AddLine(3);
    EXPECT_EQ(LIN.LineID, 22u);  // the rolled-back numbers are free again
    ASSERT_EQ(t.Commit(), Level::Benign);
    EXPECT_EQ(lines.Records(), 4);
}

// An update that changes a few fields keeps every other field as stored, in and out of a
// transaction, and still refuses a row another station changed since it was read.
TEST_P(TransactionTest, AnUpdateOfSomeFieldsKeepsTheOthers) {
    auto& people = Access_Person();
    people.Clear();
    PER.PersonID = 7;
    PER.LastName = "Adams";
    PER.FirstName = "Ann";
    PER.Rate = Decimal::parse("12.50").value();
    PER.Quarter[1] = Decimal::parse("100.25").value();
    PER.Active = 1;
    ASSERT_EQ(people.TryInsert(), Level::Benign) << data::error();
    const auto fetch = [&] {
        people.Clear();
        PER.PersonID = 7;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    };
    fetch();
    PER.Rate = Decimal::parse("13.75").value();
    ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
    {
        data::Transaction t({&people}, 1);
        fetch();
        PER.Quarter[1] += Decimal::parse("0.01").value();
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        PER.Active = 0;  // a second update of the row just written
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    fetch();
    EXPECT_EQ(PER.LastName.clip(), "Adams");
    EXPECT_EQ(PER.FirstName.clip(), "Ann");
    EXPECT_EQ(PER.Rate, Decimal::parse("13.75").value());
    EXPECT_EQ(PER.Quarter[1], Decimal::parse("100.26").value());
    EXPECT_EQ(PER.Active, 0);
    PER.LastName = "ADAMS";  // a change of case alone is a change
    ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
    fetch();
    EXPECT_EQ(PER.LastName.clip(), "ADAMS");
    const pid_t other = Fork([] {
        Access_Person().Clear();
        PER.PersonID = 7;
        if (Access_Person().TryFetch(PER_KEYPERSONID) != Level::Benign) return 1;
        PER.FirstName = "Anne";
        return Access_Person().TryUpdate() == Level::Benign ? 0 : 2;
    });
    ASSERT_EQ(ExitCode(other), 0);
    data::open_company(folder_.path().string());
    PER.Rate = Decimal::parse("14").value();  // read before the other station's change
    EXPECT_EQ(people.TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    fetch();
    EXPECT_EQ(PER.FirstName.clip(), "Anne");
    EXPECT_EQ(PER.Rate, Decimal::parse("13.75").value());
}

QAL_ON_EVERY_BACKEND(TransactionTest);

}  // namespace
}  // namespace qal::test
