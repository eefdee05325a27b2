#pragma once
// A fresh company database in a temporary folder, with a scripted session answering messages.
#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::test {

class DataTest : public ::testing::Test {
  protected:
    DataTest() : scope_(messages_) {
        const data::Outcome o = data::open_company(folder_.path().string());
        EXPECT_TRUE(o.ok()) << o.driver_message;
    }
    ~DataTest() override { data::close_thread_connection(); }

    qal::testing::TempFolder folder_;
    ScriptedMessages messages_;
    SessionScope scope_;
};

}  // namespace qal::test
