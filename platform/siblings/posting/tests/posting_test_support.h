#pragma once
// A signed-in sample company for the posting tests, and what they look at afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/temp_folder.h"

namespace qal {
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.to_string();
}
}  // namespace qal

namespace qal::posting::testing {

inline int open_company(const std::string& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "TEST";
    who.data_path = folder;
    return sign_in(who);
}

// Σ GLT:Amount over the whole ledger.
inline Decimal ledger_total() {
    Decimal sum;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == data::Level::Benign) sum += GLT.Amount;
    return sum;
}

class PostingTest : public ::testing::Test {
  protected:
    PostingTest() : scope_(messages) {
        register_posting_control();
        EXPECT_EQ(open_company(folder.path().string()), 0);
        EXPECT_TRUE(sample::write_setup());
    }
    ~PostingTest() override { data::close_thread_connection(); }
    void TearDown() override { EXPECT_TRUE(messages.unused().empty()); }

    qal::testing::TempFolder folder;
    ScriptedMessages messages;
    SessionScope scope_;
};

}  // namespace qal::posting::testing
