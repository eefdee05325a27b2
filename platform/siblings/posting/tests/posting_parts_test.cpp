// A posting too large to hold at once is computed and validated whole, a part at a time, then
// written a part at a time: every row it leaves is the row the posting in one part leaves (or one
// that keeps few employees' rows), and a problem in its last part still leaves nothing written.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/siblings/posting/tests/posting_test_support.h"

namespace qal::posting::testing {
namespace {

namespace fs = std::filesystem;
using data::Level;
using sample::SampleLine;

constexpr int kEmployees = 7;
constexpr int kWeeks = 4;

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

// Posts every batch of the company in parts of part_size timesheets (0: the usual size), holding
// at most headers_held timesheet headers whole and the rows of employees_kept employees (0: the
// usual numbers); answers POSTTYPE.
int post_all(const fs::path& folder, std::size_t part_size, std::size_t headers_held = 0,
             std::size_t employees_kept = 0) {
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);
    register_posting_control();
    EXPECT_EQ(open_company(folder.string()), 0);
    sample::tag_batches({1, 2, 3, 4});
    set_posting_part_size(part_size);
    set_posting_headers_held(headers_held);
    set_posting_employees_kept(employees_kept);
    PostingControl();
    set_posting_part_size(0);
    set_posting_headers_held(0);
    set_posting_employees_kept(0);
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
        copy_company(root / "pristine", root / "read_again");
        copy_company(root / "pristine", root / "few_kept");
        copy_company(root / "pristine", root / "parts_few_kept");
        copy_company(root / "pristine", root / "parts_most_kept");
        ASSERT_EQ(post_all(root / "whole", 0), 99);
        ASSERT_EQ(post_all(root / "parts", 3), 99);
        // Its headers read again for each part, past the few it holds.
        ASSERT_EQ(post_all(root / "read_again", 3, 2), 99);
        // Two employees' rows kept of seven: the others' are read again each time they are used.
        ASSERT_EQ(post_all(root / "few_kept", 0, 0, 2), 99);
        // In parts past the employees held: a part's employees are read again to be written,
        // their rows in part, and written back in part.
        ASSERT_EQ(post_all(root / "parts_few_kept", 3, 0, 2), 99);
        // In parts of eight past the employees held, some of a part's employees still kept whole
        // from the first pass: only the others are read again.
        ASSERT_EQ(post_all(root / "parts_most_kept", 8, 0, 4), 99);
        const auto whole = dump(root / "whole");
        const auto parts = dump(root / "parts");
        EXPECT_EQ(dump(root / "read_again"), parts);
        EXPECT_EQ(dump(root / "few_kept"), whole);
        EXPECT_EQ(dump(root / "parts_few_kept"), parts);
        EXPECT_EQ(dump(root / "parts_most_kept"), parts);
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

// The batch posted in the scripted session, with the progress window's ticks it showed.
std::vector<std::string> post_batch_ticks(std::uint16_t batch) {
    framework::ScriptedSession ui;
    SessionScope scope(ui);
    std::vector<std::string> ticks;
    ui.on_process("PostingProgress",
                  [&](framework::WindowDriver& w, int) { ticks.push_back(w.text("?PCTDONE")); });
    sample::tag_batches({batch});
    PostingControl();
    return ticks;
}

// Past a thousand timesheets, in two parts cut by their lines, each paycheck is computed once and
// its figures are those worked by hand. Odd employees: 2,000.00 of salary in Texas, biweekly,
// single, no deductions: 2,000 x 26 - 8,600 = 43,400 -> 1,160 + 12% of 25,800 = 4,256 / 26 =
// 163.69 federal; 6.2% and 1.45% of 2,000 = 124.00 and 29.00; FUTA 0.6% = 12.00; net 1,683.31.
// Even employees: 401(k) 100.00 and dues 25.00; 2,000.00 in California, 800.00 of it in Los
// Angeles: federal wages 1,900 x 26 - 8,600 = 40,800 -> 1,160 + 12% of 23,200 = 3,944 / 26 =
// 151.69; California 30.31, Los Angeles 1% of 800 = 8.00; net 2,000 - 151.69 - 124.00 - 29.00 -
// 30.31 - 8.00 - 100.00 - 25.00 = 1,532.00.
TEST_F(PostingTest, AThousandAndOneTimesheetsComputeEachPaycheckOnce) {
    constexpr std::uint32_t kTimesheets = 1001;
    {
        data::Transaction t({}, 5);
        for (std::uint32_t e = 1; e <= kTimesheets; ++e) {
            sample::SampleEmployee emp{e, "Employee " + std::to_string(e)};
            emp.k401 = emp.union_dues = e % 2 == 0;
            ASSERT_TRUE(sample::write_employee(emp));
            std::vector<SampleLine> lines;
            for (int l = 0; l < 5; ++l) {
                SampleLine line;
                line.type = 6;
                line.amount = Decimal{400};
                if (e % 2 == 0) {
                    line.state = "CA";
                    if (l >= 3) line.locality = "LA";
                }
                lines.push_back(line);
            }
            ASSERT_NE(sample::write_timesheet(1, e, kPeriodEnd, lines), 0u);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    const std::uint64_t before = paychecks_computed();
    const std::vector<std::string> ticks = post_batch_ticks(1);
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(paychecks_computed() - before, kTimesheets);
    // 4,000 lines in the first part (800 timesheets), the rest in the second, then the ledger.
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks[1], "800 of 1002");
    EXPECT_EQ(ticks[2], "1001 of 1002");

    struct Figures {
        const char *fed_wages, *federal, *ss, *mc, *futa, *state, *local, *net;
    };
    const Figures odd{"2000.00", "163.69", "124.00", "29.00", "12.00", "0.00", "0.00", "1683.31"};
    const Figures even{"1900.00", "151.69", "124.00", "29.00", "12.00", "30.31", "8.00", "1532.00"};
    std::uint32_t seen = 0;
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign) {
        ++seen;
        SCOPED_TRACE("employee " + std::to_string(PRTR.EmployeeID));
        ASSERT_EQ(PRTR.EmployeeID, seen);  // written in timesheet order
        const Figures& f = seen % 2 ? odd : even;
        EXPECT_EQ(PRTR.GrossPay, D("2000.00"));
        EXPECT_EQ(PRTR.FedWages, D(f.fed_wages));
        EXPECT_EQ(PRTR.Federal, D(f.federal));
        EXPECT_EQ(PRTR.SSWithheld, D(f.ss));
        EXPECT_EQ(PRTR.MCWithheld, D(f.mc));
        EXPECT_EQ(PRTR.FedUnemp, D(f.futa));
        EXPECT_EQ(PRTR.State, D(f.state));
        EXPECT_EQ(PRTR.Local, D(f.local));
        EXPECT_EQ(PRTR.NetPay, D(f.net));
    }
    EXPECT_EQ(seen, kTimesheets);
    EXPECT_EQ(Access_PRTimHd().Records(), 0);
    EXPECT_EQ(ledger_total(), Decimal{});
}

// A last part of a few lines is not made: under a quarter of a part's lines, they join the part
// before, which is written in the same tick. One line past a part of eight is one part; two, a
// quarter of it, make a second.
TEST_F(PostingTest, AFewLinesPastAPartJoinThePartBefore) {
    struct Case {
        std::uint16_t batch;
        std::uint32_t first, timesheets;
        std::vector<std::string> ticks;  // those of the paychecks
    };
    const Case cases[] = {{1, 1, 9, {"9 of 10"}}, {2, 21, 10, {"8 of 11", "10 of 11"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timesheets);
        {
            data::Transaction t({}, 5);
            for (std::uint32_t e = c.first; e < c.first + c.timesheets; ++e) {
                ASSERT_TRUE(sample::write_employee({e, "Employee " + std::to_string(e)}));
                SampleLine line;
                line.type = 6;
                line.amount = Decimal{1000};
                ASSERT_NE(sample::write_timesheet(c.batch, e, kPeriodEnd, {line}), 0u);
            }
            ASSERT_EQ(t.Commit(), Level::Benign);
        }
        const std::uint64_t before = paychecks_computed();
        set_posting_part_size(8);
        const std::vector<std::string> ticks = post_batch_ticks(c.batch);
        set_posting_part_size(0);
        ASSERT_EQ(POSTTYPE, 99);
        EXPECT_EQ(paychecks_computed() - before, c.timesheets);
        // The first tick is before any part is written.
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(std::vector<std::string>(ticks.begin() + 1, ticks.end()), c.ticks);
        EXPECT_EQ(Access_PRTimHd().Records(), 0);
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
