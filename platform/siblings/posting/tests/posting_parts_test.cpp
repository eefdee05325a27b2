// A posting too large to hold at once is validated whole, then computed again and written a part
// at a time: every row it leaves is the row the posting in one part leaves, and a problem in its
// last part still leaves nothing written.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/tests/posting_test_support.h"

namespace qal::posting::testing {
namespace {

namespace fs = std::filesystem;
using data::Level;
using sample::SampleLine;

constexpr int kEmployees = 7;
constexpr int kWeeks = 4;

// Every table of a company's database, row by row as text; the posting log's clock time aside.
std::vector<std::string> dump(const fs::path& folder) {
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

// Four weekly batches of union timesheets, each employee's in every batch (three lines: two
// states, a job), and supplemental pay alone on a timesheet of its own for some employees in
// the first and third weeks, figured with that week's regular pay.
void make_company(const fs::path& folder, std::uint8_t ledger_detail) {
    ScriptedMessages none;
    SessionScope scope(none);
    fs::create_directories(folder);
    ASSERT_TRUE(qal::testing::copy_fresh_database(folder));
    ASSERT_EQ(open_company(folder.string()), 0);
    ASSERT_TRUE(sample::write_setup());
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.PRPostInSummary = ledger_detail;
    ASSERT_EQ(sys.Update(), Level::Benign);
    ASSERT_TRUE(sample::write_union_fringes());
    for (int e = 1; e <= kEmployees; ++e) {
        sample::SampleEmployee emp{static_cast<std::uint32_t>(e), "Employee " + std::to_string(e)};
        emp.k401 = e % 3 == 0;
        emp.union_dues = e % 2 == 0;
        emp.pay_periods = 52;
        ASSERT_TRUE(sample::write_employee(emp));
    }
    for (int w = 0; w < kWeeks; ++w) {
        const Day end = make_date(6, 7, 2024) + 7 * w;
        const auto batch = static_cast<std::uint16_t>(w + 1);
        for (int e = 1; e <= kEmployees; ++e) {
            std::vector<SampleLine> lines;
            for (int l = 0; l < 3; ++l) {
                SampleLine line;
                line.type = 1;
                line.hours = Decimal{8 + l + w};
                line.rate = Decimal{60 + e % 5};  // past the unemployment wage bases by the fourth week
                line.amount = line.hours * line.rate;
                line.state = l == 1 ? "CA" : "TX";
                if (l == 2) {
                    line.job = "J" + std::to_string(e % 2 + 1);
                    line.cost_code = "100";
                }
                line.craft = e % 2 ? "CARP" : "LAB";
                line.fringe_table = static_cast<std::uint16_t>(e % 2 + 1);
                lines.push_back(line);
            }
            ASSERT_NE(sample::write_timesheet(batch, static_cast<std::uint32_t>(e), end, lines), 0u);
            if ((w == 0 || w == 2) && e <= 3) {
                SampleLine bonus;
                bonus.type = 3;
                bonus.amount = Decimal{400 + 150 * e};
                bonus.state = "CA";
                ASSERT_NE(sample::write_timesheet(batch, static_cast<std::uint32_t>(e), end, {bonus}), 0u);
            }
        }
    }
    data::close_thread_connection();
}

void copy_company(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// Posts every batch of the company in parts of part_size timesheets (0: the usual size);
// answers POSTTYPE.
int post_all(const fs::path& folder, std::size_t part_size) {
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    register_posting_control();
    EXPECT_EQ(open_company(folder.string()), 0);
    sample::tag_batches({1, 2, 3, 4});
    set_posting_part_size(part_size);
    PostingControl();
    set_posting_part_size(0);
    const int answer = POSTTYPE;
    data::close_thread_connection();
    return answer;
}

TEST(PostingInParts, WritesTheRowsOfThePostingInOnePart) {
    // Ledger detail: one row per paycheck and account, one per posting (summed), one per line.
    for (const std::uint8_t detail : {0, 1, 2}) {
        SCOPED_TRACE("ledger detail " + std::to_string(detail));
        qal::testing::TempFolder root;
        make_company(root / "pristine", detail);
        if (HasFatalFailure()) return;
        copy_company(root / "pristine", root / "whole");
        copy_company(root / "pristine", root / "parts");
        ASSERT_EQ(post_all(root / "whole", 0), 99);
        ASSERT_EQ(post_all(root / "parts", 3), 99);
        const auto whole = dump(root / "whole");
        const auto parts = dump(root / "parts");
        // Something was posted: every timesheet made a paycheck.
        const auto paychecks = std::count_if(
            whole.begin(), whole.end(), [](const std::string& r) { return r.rfind("PRTrans|", 0) == 0; });
        EXPECT_EQ(paychecks, kEmployees * kWeeks + 6);
        ASSERT_EQ(whole.size(), parts.size());
        for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(whole[i], parts[i]) << "row " << i;
    }
}

TEST(PostingInParts, AProblemInALaterPartLeavesNothingWritten) {
    qal::testing::TempFolder root;
    make_company(root / "pristine", 0);
    if (HasFatalFailure()) return;
    {
        // The last employee's pay periods are not supported: its timesheets, the last ones of
        // every batch, are refused, and the last part holds only such problems.
        ScriptedMessages none;
        SessionScope scope(none);
        ASSERT_EQ(open_company((root / "pristine").string()), 0);
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = kEmployees;
        ASSERT_EQ(emp.TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.PayPeriods = Decimal{13};
        ASSERT_EQ(emp.Update(), Level::Benign);
        data::close_thread_connection();
    }
    const auto before = dump(root / "pristine");
    ASSERT_EQ(post_all(root / "pristine", 3), 0);
    EXPECT_EQ(dump(root / "pristine"), before);
}

}  // namespace
}  // namespace qal::posting::testing
