// What a small posting costs the server in statements, as the server counts them (its statement
// statistics, in a database of the test's own so no other test's statements are counted): a
// batch of a few employees shaped as the demo company's staff sends about what a batch of fewer
// sends, not a round of reads for each employee.
#include <string>
#include <vector>

#include "platform/siblings/posting/tests/counted_server.h"

namespace qal::posting::testing {
namespace {

// The demo's staff in small: each employee hourly, on a home state and on the other state's
// locality, some with a 401(k) or union dues, the union members on the union's wage table.
void write_staff(std::uint16_t batch, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t id = first; id < first + count; ++id) {
        const std::uint32_t kind = id % 4;
        sample::SampleEmployee e{id, "Scale " + std::to_string(id)};
        e.k401 = kind == 1;
        e.union_dues = kind == 2;
        ASSERT_TRUE(sample::write_employee(e));
        std::vector<sample::SampleLine> lines;
        for (int day = 0; day < 3; ++day) {
            sample::SampleLine l;
            l.type = 1;
            l.hours = D("8.00");
            l.rate = kind == 2 ? D("38.50") : D("21.75");
            l.state = day == 2 ? "CA" : "TX";
            if (day == 2) l.locality = "LA";
            if (kind == 2) l.fringe_table = 1;
            lines.push_back(l);
        }
        ASSERT_NE(sample::write_timesheet(batch, id, kPeriodEnd, lines), 0u);
    }
}

TEST_F(PostingTest, AFewEmployeesPostedOnTheServerCostNoStatementsEach) {
    if (server_url().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to post on";
    ASSERT_TRUE(sample::write_union_scale(1));
    // batch 1 a first posting (the copies and statements a company's first posting makes), then a
    // batch of four employees and one of twelve, each of the same four kinds
    write_staff(1, 1, 4);
    write_staff(2, 101, 4);
    write_staff(3, 201, 12);
    data::close_thread_connection();

    CountedServer on_server;
    if (std::string why; !on_server.open(folder.path().string(), "qs_", why)) {
        ASSERT_EQ(open_company(folder.path().string()), 0);
        if (!why.empty()) GTEST_SKIP() << why;
        return;
    }
    struct Sent {
        long statements = -1;
        bool evicted = false;
    };
    const auto post = [&](std::uint16_t batch) {
        Sent sent;
        sent.evicted = !on_server.post(batch);
        sent.statements = on_server.ran("%");
        return sent;
    };
    (void)post(1);
    const Sent four = post(2), twelve = post(3);
    const bool counted = !four.evicted && !twelve.evicted;
    if (counted) {
        EXPECT_GT(four.statements, 0);
        // Eight employees more may take a read or two more as the reads' pages grow, never one
        // for each of them.
        EXPECT_LT(twelve.statements - four.statements, 8) << four.statements << " then " << twelve.statements;
    }
    // every employee was paid
    EXPECT_EQ(on_server.answer("SELECT count(*) FROM counted.\"PRTrans\""), "20");
    on_server.drop();
    // The fixture closes the thread's company as it ends.
    ASSERT_EQ(open_company(folder.path().string()), 0);
    if (!counted)
        GTEST_SKIP() << "the server evicted statement statistics while posting: counts not compared";
}

}  // namespace
}  // namespace qal::posting::testing
