// A station refused the company's lock is told who holds it and what they are doing; the
// sentence lives as long as the lock, and the next holder replaces what a killed one left.
#include <gtest/gtest.h>

#include <thread>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/transaction.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::test {
namespace {

constexpr const char* kRun = "Ann Able (ADM) is printing checks; try again when the run has finished";

class LockHolderTest : public ::testing::Test {
  protected:
    LockHolderTest() : scope_(messages_) { EXPECT_TRUE(data::open_company(folder_.path().string()).ok()); }
    ~LockHolderTest() override { data::close_thread_connection(); }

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

    qal::testing::TempFolder folder_;
    ScriptedMessages messages_;
    SessionScope scope_;
};

TEST_F(LockHolderTest, AStationThatWaitsIsToldWhoHoldsTheCompany) {
    {
        const data::LockHolderText holder(kRun);
        data::UnitOfWork run({&Access_PREmp()});
        ASSERT_TRUE(run);
        EXPECT_EQ(other_station_refusal(), kRun);
        EXPECT_EQ(run.Commit(), data::Level::Benign) << data::error() << " " << data::fileerror();
    }
    EXPECT_FALSE(file_exists(holder_file()));
    EXPECT_EQ(other_station_refusal(), "(saved)");
    // A holder that names nothing leaves the plain refusal.
    data::UnitOfWork save({&Access_PREmp()});
    ASSERT_TRUE(save);
    EXPECT_EQ(other_station_refusal(), "Unable to Log Transaction (48)");
}

TEST_F(LockHolderTest, WhatAKilledHolderLeftIsReplacedByTheNextOne) {
    ASSERT_TRUE(write_binary(holder_file(), "Bob Baker (BOB) is posting; try again when it has finished").ok());
    {
        data::UnitOfWork save({&Access_PREmp()});
        ASSERT_TRUE(save);
        EXPECT_FALSE(file_exists(holder_file()));
        EXPECT_EQ(save.Commit(), data::Level::Benign);
    }
    ASSERT_TRUE(write_binary(holder_file(), "Bob Baker (BOB) is posting; try again when it has finished").ok());
    const data::LockHolderText holder(kRun);
    data::UnitOfWork run({&Access_PREmp()});
    ASSERT_TRUE(run);
    EXPECT_EQ(read_binary(holder_file()).bytes, kRun);
    EXPECT_EQ(other_station_refusal(), kRun);
}

}  // namespace
}  // namespace qal::test
