#pragma once
// A signed-in sample company for the posting tests, and what they look at afterwards.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/data/fresh_database.h"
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

// Every table of a company's database, row by row as text; the posting log's clock time aside.
inline std::vector<std::string> dump(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / data::kDatabaseFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return {"unreadable"};
    }
    std::vector<std::string> tables;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name",
        -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    for (const std::string& t : tables) {
        sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + t + "\" ORDER BY rowid").c_str(), -1, &s,
                           nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string row = t;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (t == "PostLog" && std::string(sqlite3_column_name(s, c)) == "Time") continue;
                const auto* v = sqlite3_column_text(s, c);
                row += std::string("|") + sqlite3_column_name(s, c) + "=" +
                       (v ? reinterpret_cast<const char*>(v) : "NULL");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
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
        EXPECT_TRUE(qal::testing::copy_fresh_database(folder.path()));
        EXPECT_EQ(open_company(folder.path().string()), 0);
        EXPECT_TRUE(sample::write_setup());
    }
    ~PostingTest() override { data::close_thread_connection(); }
    void TearDown() override { EXPECT_TRUE(messages.unused().empty()); }

    qal::testing::TempFolder folder;
    ScriptedMessages messages;
    SessionScope scope_;
};

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

inline const Day kPeriodEnd = make_date(6, 14, 2024);

inline sample::SampleLine salary(const char* amount, const char* state = "TX") {
    sample::SampleLine l;
    l.type = 6;
    l.amount = D(amount);
    l.state = state;
    return l;
}

class PostTimesheets : public PostingTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sample::write_employee({1, "Ann Able"}));
        sample::SampleEmployee b{2, "Bob Baker"};
        b.k401 = true;
        b.union_dues = true;
        ASSERT_TRUE(sample::write_employee(b));
    }
    void post(std::vector<std::uint16_t> batches = {1}) {
        sample::tag_batches(batches);
        ASSERT_TRUE(ProcedureTable::instance().find("POSTINGCONTROL"));
        (void)ProcedureTable::instance().call("POSTINGCONTROL");
    }
    // Marks a paycheck (the first one when 0) printed as the check inside an open transaction,
    // as the check run does, and hands it to the controller (preview 1 or 0).
    void print_run(int preview, std::uint32_t trans_id = 0, const char* check = "5001") {
        auto& tr = Access_PRTrans();
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        tr.Clear();
        PRTR.TransID = static_cast<std::int32_t>(trans_id);
        tr.Set(PRTR_KEYTRANSID, PRTR_KEYTRANSID);
        ASSERT_EQ(tr.Next(), data::Level::Benign);
        PRTR.Paid = 2;
        PRTR.CheckNo = check;
        PRTR.CheckDate = make_date(6, 20, 2024);
        ASSERT_EQ(tr.Update(), data::Level::Benign);
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{preview};
        SELECTEDFISCALPERIOD = sample::kPeriod;
        ACCOUNTFIELD = "1000";
        GLOBALDATE = make_date(6, 20, 2024);
        PostingControl();
        EXPECT_FALSE(backend->in_transaction());
    }
    std::vector<PRTransRecord> paychecks() {
        std::vector<PRTransRecord> out;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == data::Level::Benign) out.push_back(PRTR);
        return out;
    }
};

}  // namespace qal::posting::testing
