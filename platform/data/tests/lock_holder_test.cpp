// A station refused the company's lock is told who holds it and what they are doing; the
// sentence lives as long as the lock, and what a killed holder left names nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/transaction.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/plant_file.h"

namespace qal::test {
namespace {

constexpr const char* kRun = "Ann Able (ADM) is printing checks; try again when the run has finished";
constexpr const char* kPosting =
    "Bob Baker (BOB) is posting timesheets; try again when the posting has finished";

class LockHolderTest : public DataTest {
  protected:
    // What another station is told when it tries to save now, without waiting.
    std::string other_station_refusal() {
        std::string told = "(saved)";
        std::thread([&] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            // a connection of its own to the company, as another station has
            data::Backend* b = data::thread_backend();
            if (!b) return;
            if (const data::Outcome o = b->begin(0); !o.ok()) {
                data::set_error(o.code, "PREmp", o.driver_code, o.driver_message);
                told = data::warning_error_text();
            } else {
                (void)b->rollback();
            }
            data::close_thread_connection();
        }).join();
        return told;
    }
    std::string holder_file() const { return (folder_ / "company.db.holder").string(); }
};

TEST_P(LockHolderTest, AStationThatWaitsIsToldWhoHoldsTheCompany) {
    {
        const data::LockHolderText holder(kRun);
        data::UnitOfWork run({&Access_PREmp()});
        ASSERT_TRUE(run);
        EXPECT_EQ(other_station_refusal(), kRun);
        EXPECT_EQ(run.Commit(), data::Level::Benign) << data::error() << " " << data::fileerror();
    }
    EXPECT_FALSE(file_exists(holder_file()));
    EXPECT_EQ(other_station_refusal(), "(saved)");
    // A holder that names nothing leaves the plain refusal, also after one that named itself.
    {
        data::UnitOfWork save({&Access_PREmp()});
        ASSERT_TRUE(save);
        EXPECT_EQ(other_station_refusal(), "Unable to Log Transaction (48)");
        EXPECT_EQ(save.Rollback(), data::Level::Benign);
    }
    // A rolled-back holder's sentence goes with its lock too.
    {
        const data::LockHolderText holder(kPosting);
        data::UnitOfWork posting({&Access_PREmp()});
        ASSERT_TRUE(posting);
        EXPECT_EQ(other_station_refusal(), kPosting);
        EXPECT_EQ(posting.Rollback(), data::Level::Benign);
    }
    data::UnitOfWork save({&Access_PREmp()});
    ASSERT_TRUE(save);
    EXPECT_EQ(other_station_refusal(), "Unable to Log Transaction (48)");
}

TEST_P(LockHolderTest, WhatAKilledHolderLeftIsReplacedByTheNextOne) {
    if (postgres()) GTEST_SKIP() << "the embedded database's holder file";
    ASSERT_TRUE(qal::testing::plant_file(holder_file(), kPosting).ok());
    {
        data::UnitOfWork save({&Access_PREmp()});
        ASSERT_TRUE(save);
        EXPECT_FALSE(file_exists(holder_file()));
        EXPECT_EQ(save.Commit(), data::Level::Benign);
    }
    ASSERT_TRUE(qal::testing::plant_file(holder_file(), kPosting).ok());
    const data::LockHolderText holder(kRun);
    data::UnitOfWork run({&Access_PREmp()});
    ASSERT_TRUE(run);
    EXPECT_EQ(read_binary(holder_file()).bytes, kRun);
    EXPECT_EQ(other_station_refusal(), kRun);
}

// Whoever may write in the company folder can put a link or a pipe at the holder's name: the
// sentence is never written through the link, a pipe never holds the station that writes or
// reads it, and no more than a sentence is read.
TEST_P(LockHolderTest, ALinkOrPipeAtTheHoldersNameHoldsNothingAndNobody) {
    namespace fs = std::filesystem;
    if (postgres()) GTEST_SKIP() << "the embedded database's holder file";
    const std::string victim = (folder_ / "important.txt").string();
    const struct {
        const char* what;
        void (*plant)(const std::string& holder, const std::string& victim);
    } plants[] = {
        {"a link to another's file",
         [](const std::string& h, const std::string& v) { fs::create_symlink(v, h); }},
        {"a pipe", [](const std::string& h, const std::string&) { ASSERT_EQ(::mkfifo(h.c_str(), 0666), 0); }},
        {"a link to a pipe",
         [](const std::string& h, const std::string& v) {
             ASSERT_EQ(::mkfifo((v + ".fifo").c_str(), 0666), 0);
             fs::create_symlink(v + ".fifo", h);
         }},
    };
    // A pipe that held a station would hold the test: it is stopped instead.
    ::alarm(120);
    for (const auto& p : plants) {
        SCOPED_TRACE(p.what);
        fs::remove(victim + ".fifo");
        std::ofstream(victim, std::ios::trunc) << "theirs";
        p.plant(holder_file(), victim);
        {
            const data::LockHolderText holder(kRun);
            data::UnitOfWork run({&Access_PREmp()});
            ASSERT_TRUE(run);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(holder_file())));
            EXPECT_EQ(read_binary(holder_file()).bytes, kRun);
            EXPECT_EQ(other_station_refusal(), kRun);
            EXPECT_EQ(run.Commit(), data::Level::Benign);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(holder_file())));
        EXPECT_EQ(read_binary(victim).bytes, "theirs");
        // Planted while a holder that names nothing holds the lock: read as no sentence, a link too.
        data::UnitOfWork save({&Access_PREmp()});
        ASSERT_TRUE(save);
        fs::remove(victim + ".fifo");
        p.plant(holder_file(), victim);
        EXPECT_EQ(other_station_refusal(), "Unable to Log Transaction (48)");
        EXPECT_EQ(save.Rollback(), data::Level::Benign);
        fs::remove(holder_file());
    }
    ::alarm(0);
}

// A holder file grown past any sentence is read no further than one.
TEST_P(LockHolderTest, NoMoreThanASentenceIsRead) {
    if (postgres()) GTEST_SKIP() << "the embedded database's holder file";
    data::UnitOfWork save({&Access_PREmp()});
    ASSERT_TRUE(save);
    std::ofstream(holder_file(), std::ios::binary) << std::string(50'000'000, 'x');
    const std::string told = other_station_refusal();
    EXPECT_FALSE(told.empty());
    EXPECT_LE(told.size(), 1024u);
    EXPECT_EQ(told.find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(save.Rollback(), data::Level::Benign);
}

// On the server a killed station's row stays, but names nobody: its connection holds no lock.
TEST_P(LockHolderTest, WhatAKilledStationLeftOnTheServerNamesNobody) {
    if (!postgres()) GTEST_SKIP() << "the server's holder rows";
    {
        const data::LockHolderText holder(kRun);
        data::UnitOfWork run({&Access_PREmp()});  // makes the table
        ASSERT_TRUE(run);
        EXPECT_EQ(run.Commit(), data::Level::Benign);
    }
    // a row as a station killed while it held the lock leaves it, its connection gone
    Sql("INSERT INTO \"_qal_lock_holder\"(pid, started, text) VALUES (2147483000, now(), '" +
        std::string(kPosting) + "')");
    data::UnitOfWork save({&Access_PREmp()});
    ASSERT_TRUE(save);
    EXPECT_EQ(other_station_refusal(), "Unable to Log Transaction (48)");
}

QAL_ON_EVERY_BACKEND(LockHolderTest);

}  // namespace
}  // namespace qal::test
