// A station that meets the company's lock while another station's posting or check run holds it
// waits for the holder, shows whom it waits for, and then writes; Cancel gives up the write with
// nothing written; a lock whose holder named nothing keeps its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/holder_wait.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::test {
namespace {

constexpr const char* kPrintingChecks =
    "Ann Able (ADM) is printing checks; try again when the run has finished";

// What the clerk's window would show, and the clerk's hand: it lets the holder go at the first
// text it shows (as a posting ends while the clerk watches), or cancels then.
class RecordingView : public data::HolderWaitView {
  public:
    RecordingView(std::function<void()> at_first, bool cancel)
        : at_first_(std::move(at_first)), cancel_(cancel) {}
    bool wait(const std::string& text, const std::function<std::optional<std::string>()>& step) override {
        shown.push_back(text);
        at_first_();
        if (cancel_) return false;
        while (const auto next = step())
            if (shown.back() != *next) shown.push_back(*next);
        return true;
    }
    std::vector<std::string> shown;

  private:
    std::function<void()> at_first_;
    bool cancel_;
};

// Another station holding the company's lock, named or not, until it is let go.
class OtherStation {
  public:
    explicit OtherStation(const char* holder) {
        thread_ = std::thread([this, holder] {
            {
                ScriptedMessages messages;
                SessionScope scope(messages);
                const data::LockHolderText text(holder ? holder : "");
                data::UnitOfWork run(data::UnitOfWork::Quiet{}, {&Access_PREmp()}, 0);
                holding_ = run.active();
                started_ = true;
                while (!let_go_) std::this_thread::yield();
                if (run) (void)run.Commit();
            }
            data::close_thread_connection();
        });
        while (!started_) std::this_thread::yield();
    }
    ~OtherStation() { finish(); }
    bool holding() const { return holding_; }
    void let_go() { let_go_ = true; }
    void finish() {
        let_go();
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::atomic<bool> started_{false}, holding_{false}, let_go_{false};
    std::thread thread_;
};

// The ways a station writes: a form's save (a transaction of its own, with the warning), a row
// written alone (an image row after a run), a row changed alone.
struct Write {
    const char* name;
    bool (*write)(std::uint32_t employee);
};

bool add_employee_alone(std::uint32_t employee) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = employee;
    PRE.Email = "lee@example.com";
    return Access_PREmp().TryInsert() == data::Level::Benign;
}

bool save_employee_form(std::uint32_t employee) {
    data::UnitOfWork save({&Access_PREmp()});
    if (!save) return false;
    PRE = PREmpRecord{};
    PRE.EmployeeID = employee;
    PRE.Email = "lee@example.com";
    if (save.Insert(Access_PREmp()) != data::Level::Benign) return false;
    return save.Commit() == data::Level::Benign;
}

bool change_employee_alone(std::uint32_t employee) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) return false;
    PRE.Email = "lee" + std::to_string(employee) + "@example.com";
    return Access_PREmp().TryUpdate() == data::Level::Benign;
}

constexpr Write kWrites[] = {
    {"a form's save", save_employee_form},
    {"a row written alone", add_employee_alone},
    {"a row changed alone", change_employee_alone},
};

class HolderWaitTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        PRE = PREmpRecord{};
        PRE.EmployeeID = 1;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    bool on_file(std::uint32_t employee) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = employee;
        return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign;
    }
};

TEST_P(HolderWaitTest, AWriteWaitsForTheHolderShowingWhoAndThenIsWritten) {
    std::uint32_t employee = 10;
    for (const Write& w : kWrites) {
        SCOPED_TRACE(w.name);
        OtherStation other(kPrintingChecks);
        ASSERT_TRUE(other.holding());
        RecordingView view([&] { other.let_go(); }, false);
        const data::HolderWaitScope scope(&view);
        EXPECT_TRUE(w.write(++employee)) << data::error();
        other.finish();
        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(view.shown.front(), "Waiting for Ann Able (ADM), who is printing checks ...");
        if (w.write != change_employee_alone) {
            EXPECT_TRUE(on_file(employee));
        }
        EXPECT_TRUE(messages_.seen().empty()) << messages_.transcript().front();
    }
    ASSERT_TRUE(on_file(1));
    EXPECT_EQ(PRE.Email.clip(), "lee13@example.com");
}

TEST_P(HolderWaitTest, CancelGivesTheWriteUpWithNothingWrittenAndNothingSaid) {
    std::uint32_t employee = 20;
    for (const Write& w : kWrites) {
        SCOPED_TRACE(w.name);
        OtherStation other(kPrintingChecks);
        ASSERT_TRUE(other.holding());
        RecordingView view([] {}, true);
        const data::HolderWaitScope scope(&view);
        EXPECT_FALSE(w.write(++employee));
        EXPECT_EQ(data::fileerrorcode(), data::kWaitCancelledCode);
        EXPECT_EQ(view.shown.size(), 1u);
        other.finish();
        EXPECT_FALSE(on_file(employee));
        EXPECT_TRUE(messages_.seen().empty()) << messages_.transcript().front();
    }
    ASSERT_TRUE(on_file(1));
    EXPECT_EQ(PRE.Email.clip(), "");
}

// A lock held by a station that named nothing is not waited for past its limit: refused as
// before, with no wait shown.
TEST_P(HolderWaitTest, ALockWithoutANamedHolderKeepsItsLimit) {
    OtherStation other(nullptr);
    ASSERT_TRUE(other.holding());
    RecordingView view([] {}, false);
    const data::HolderWaitScope scope(&view);
    {
        data::UnitOfWork save(data::UnitOfWork::Quiet{}, {&Access_PREmp()}, 1);
        EXPECT_FALSE(save);
        EXPECT_EQ(data::errorcode(), data::kTransactionFailed);
        EXPECT_EQ(data::fileerrorcode(), "5");
    }
    other.finish();
    EXPECT_TRUE(view.shown.empty());
}

// A holder's own refusal, met without waiting, is one sentence too.
TEST_P(HolderWaitTest, ARefusalNamingTheHolderIsOneSentence) {
    OtherStation other(kPrintingChecks);
    ASSERT_TRUE(other.holding());
    messages_.expect("Transaction Framing Error", "OK");
    {
        data::UnitOfWork save({&Access_PREmp()}, 0, "Post");
        EXPECT_FALSE(save);
    }
    other.finish();
    ASSERT_EQ(messages_.transcript().size(), 1u);
    EXPECT_EQ(
        messages_.transcript().front(),
        "Transaction Framing Error: Nothing was posted: Ann Able (ADM) is printing checks; try again when "
        "the run has finished.");
}

// A row that lost its number to another station is numbered again under the company's lock, and
// a holder of that lock is waited for as by every write: the row is then written.
TEST_P(HolderWaitTest, ARowNumberedAgainWaitsForTheHolderAndIsWritten) {
    if (!postgres()) GTEST_SKIP() << "only the server takes the lock to number a row again";
    Access_Line().Clear();
    LIN.PersonID = 1;
    ASSERT_EQ(Access_Line().TryInsert(), data::Level::Benign) << data::error();
    data::Backend* b = data::thread_backend();
    ASSERT_NE(b, nullptr);
    const data::FileDef& line = Access_Line().file();
    Access_Line().Clear();
    LIN.LineID = 1;  // another station's already
    LIN.PersonID = 2;
    std::int64_t row = 0;
    ASSERT_EQ(b->insert(line, Access_Line().buffer(), row).code, data::kDuplicateKey);
    OtherStation other(kPrintingChecks);
    ASSERT_TRUE(other.holding());
    RecordingView view([&] { other.let_go(); }, false);
    const data::HolderWaitScope scope(&view);
    std::int64_t number = 0;
    const data::Outcome numbered = b->next_number(line, 0, Access_Line().buffer(), number);
    other.finish();
    ASSERT_TRUE(numbered.ok()) << numbered.driver_message;
    EXPECT_EQ(number, 2);
    ASSERT_FALSE(view.shown.empty());
    EXPECT_EQ(view.shown.front(), "Waiting for Ann Able (ADM), who is printing checks ...");
    LIN.LineID = 2;
    const data::Outcome written = b->insert(line, Access_Line().buffer(), row);
    EXPECT_TRUE(written.ok()) << written.driver_message;
    EXPECT_EQ(Access_Line().Records(), 2);
}

// A copy made again (the pre-posting copies, kept up from the rows changed since) waits for the
// holder as every write does, then ends equal to its source; Cancel leaves the copy as it was.
TEST_P(HolderWaitTest, ACopyWaitsForTheHolderAndThenIsMade) {
    constexpr data::FileDef kEmployeeCopy{
        "PREmpBak", "PEB", PREmp_fields, PREmp_keys, data::record_ops<PREmpRecord>(), nullptr};
    constexpr data::FileDef kLineCopy{
        "LineBak", "LBK", Line_fields, Line_keys, data::record_ops<LineRecord>(), nullptr};
    const auto copy_one = [] { return Access_PREmp().CopyTo("PREmpBak") == data::Level::Benign; };
    const auto copy_both = [] {
        const data::FileManager::TableCopy copies[] = {{&Access_PREmp(), "PREmpBak"},
                                                       {&Access_Line(), "LineBak"}};
        return data::FileManager::CopyEach(copies) == data::Level::Benign;
    };
    const auto copied = [&] {
        PREmpRecord employee;
        data::FileManager copy(kEmployeeCopy, &employee, "PREmpBak", "PEB");
        LineRecord line;
        data::FileManager lines(kLineCopy, &line, "LineBak", "LBK");
        return std::make_pair(copy.Records(), lines.Records());
    };
    const struct {
        const char* name;
        std::function<bool()> copy;
        bool cancel;
        std::int64_t employees, lines;  // in the copies afterwards
    } cases[] = {
        {"a copy made again", copy_one, false, 2, 1},
        {"copies made together", copy_both, false, 3, 3},
        {"cancelled", copy_both, true, 3, 3},
    };
    Access_Line().Clear();
    LIN.PersonID = 1;
    ASSERT_EQ(Access_Line().TryInsert(), data::Level::Benign) << data::error();
    ASSERT_TRUE(copy_both()) << data::error();  // the copies' first, whole, made unhindered
    std::uint32_t employee = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(add_employee_alone(++employee)) << data::error();
        Access_Line().Clear();
        LIN.PersonID = employee;
        ASSERT_EQ(Access_Line().TryInsert(), data::Level::Benign) << data::error();
        OtherStation other(kPrintingChecks);
        ASSERT_TRUE(other.holding());
        // Cancelled, the holder holds on: the clerk is asked once all the same.
        RecordingView view(
            c.cancel ? std::function<void()>([] {}) : [&] { other.let_go(); }, c.cancel);
        const data::HolderWaitScope scope(&view);
        EXPECT_EQ(c.copy(), !c.cancel) << data::error();
        other.finish();
        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(view.shown.front(), "Waiting for Ann Able (ADM), who is printing checks ...");
        if (c.cancel) {
            EXPECT_EQ(data::fileerrorcode(), data::kWaitCancelledCode);
            EXPECT_EQ(view.shown.size(), 1u);
        }
        EXPECT_EQ(copied(), std::make_pair(c.employees, c.lines));
        EXPECT_TRUE(messages_.seen().empty()) << messages_.transcript().front();
    }
}

QAL_ON_EVERY_BACKEND(HolderWaitTest);

// A lock that writers naming nothing pass from one to the next, each committing, is waited for as
// long as they go on; one that nobody moves keeps its limit. Each try is answered from a list of
// what the lock was doing (busy, or had), and every try is a commit of another writer's or none.
TEST(WaitForUnnamedWriters, AQueueOfSavesIsWaitedForAndAStuckLockKeepsItsLimit) {
    const data::Outcome busy{data::kTransactionFailed, data::kLockBusyCode, "database is locked", {}};
    const struct {
        const char* name;
        int busy_tries;  // tries refused before the lock is had
        bool commits;    // another writer commits between tries
        bool had;        // the write gets the lock
        int most_ms;     // the longest stretch of trying with no commit seen
    } cases[] = {
        {"a queue of forty saves", 40, true, true, 1000},
        {"a stuck lock", 1000, false, false, 1000},
        {"a lock had within its limit", 1, false, true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int tries = 0, commits = 0, stretch = 0, longest = 0;
        const auto attempt = [&](int ms) -> data::Outcome {
            stretch += ms;
            longest = std::max(longest, stretch);
            if (tries++ < c.busy_tries) return busy;
            return {};
        };
        const auto committed = [&]() -> std::uint64_t {
            if (c.commits) {
                ++commits;
                stretch = 0;
            }
            return static_cast<std::uint64_t>(commits);
        };
        const data::Outcome o = data::wait_for_holder(1000, attempt, committed);
        EXPECT_EQ(o.ok(), c.had) << o.driver_message;
        EXPECT_LE(longest, c.most_ms);
        if (!c.had) {
            EXPECT_EQ(o.driver_code, data::kLockBusyCode);
        }
    }
}

TEST(WaitingText, NamesTheHolderAndWhatTheyAreDoing) {
    const struct {
        const char* holder;
        const char* shown;
    } cases[] = {
        {"Dana Park (ADM) is posting timesheets; try again when the posting has finished",
         "Waiting for Dana Park (ADM), who is posting timesheets ..."},
        {"ADM is printing checks; try again when the run has finished",
         "Waiting for ADM, who is printing checks ..."},
        {"Isa Isaacs is (ISA) is printing checks",
         "Waiting for Isa Isaacs is (ISA), who is printing checks ..."},
        {"someone else", "Waiting for someone else ..."},
    };
    for (const auto& c : cases) EXPECT_EQ(data::waiting_text(c.holder), c.shown) << c.holder;
}

}  // namespace
}  // namespace qal::test
