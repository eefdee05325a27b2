// The same posting on the embedded database and on a PostgreSQL server (QALPR_PG_URL; skipped
// without one) leaves the two companies equal, row for row in every file: the server's batched
// reads and writes change no figure.
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/data/records/PostLog.h"
#include "platform/siblings/posting/tests/posting_test_support.h"

namespace qal::posting::testing {
namespace {

std::string server_url() {
    const char* url = std::getenv("QALPR_PG_URL");
    return url ? url : "";
}

void drop_schema(const std::string& schema) {
    const std::string url = server_url();
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PQclear(PQexec(
        c, ("SET client_min_messages = warning; DROP SCHEMA IF EXISTS \"" + schema + "\" CASCADE").c_str()));
    PQfinish(c);
}

// Posts the tagged batch of the company in folder; the log's clock times cleared, as the
// two postings ran at different moments.
void post_batch(const std::string& folder, std::uint16_t batch) {
    ASSERT_EQ(open_company(folder), 0);
    sample::tag_batches({batch});
    (void)ProcedureTable::instance().call("POSTINGCONTROL");
    ASSERT_EQ(POSTTYPE, 99) << folder << ", batch " << batch;
    auto& log = Access_PostLog();
    log.Set();
    while (log.Next() == data::Level::Benign) {
        PLOG.Time = 0;
        ASSERT_EQ(log.TryUpdate(), data::Level::Benign) << data::error();
    }
    data::close_thread_connection();
}

TEST_F(PostingTest, APostingOnTheServerWritesWhatTheEmbeddedPostingWrites) {
    if (server_url().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to post on";
    // Enough employees for the year-to-date rows read in one pass, a few spread out read one by
    // one; two periods, so the second posting starts from the first one's figures.
    constexpr std::uint32_t kMany = 30;
    for (std::uint32_t n = 1; n <= kMany; ++n) {
        sample::SampleEmployee e{n, "Worker " + std::to_string(n)};
        e.k401 = n % 3 == 0;
        e.union_dues = n % 4 == 1;
        ASSERT_TRUE(sample::write_employee(e));
    }
    for (const std::uint32_t id : {500u, 900u})
        ASSERT_TRUE(sample::write_employee({id, "Far " + std::to_string(id)}));
    std::uint16_t batch = 0;
    for (const Day end : {kPeriodEnd, kPeriodEnd + 14}) {
        ++batch;
        for (std::uint32_t n = 1; n <= kMany; ++n) {
            sample::SampleLine a = salary(n % 2 ? "5200.00" : "3100.17");
            sample::SampleLine b = salary(n % 3 ? "410.33" : "1250.00", n % 4 ? "TX" : "CA");
            if (n % 5 == 0) b.locality = "LA";
            ASSERT_NE(sample::write_timesheet(batch, n, end, {a, b}), 0u);
        }
        for (const std::uint32_t id : {500u, 900u})
            ASSERT_NE(sample::write_timesheet(batch, id, end, {salary("777.77", "CA")}), 0u);
    }
    data::close_thread_connection();

    qal::testing::TempFolder server;
    const std::string schema = "posting_backends_" + std::to_string(::getpid());
    std::string why;
    ASSERT_TRUE(data::write_postgres_connection(server.path().string(), server_url(), schema, why)) << why;
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder.path().string(), server.path().string(), report)) << report.why;
    for (std::uint16_t b = 1; b <= batch; ++b)
        for (const std::string& f : {folder.path().string(), server.path().string()}) post_batch(f, b);

    data::Outcome o;
    auto embedded = data::open_company_backend(folder.path().string(), o);
    auto on_server = data::open_company_backend(server.path().string(), o);
    ASSERT_TRUE(embedded && on_server) << o.driver_message;
    std::int64_t rows = 0;
    EXPECT_EQ(data::compare_companies(*embedded, *on_server, &rows), "");
    EXPECT_GT(rows, 0);
    on_server.reset();
    drop_schema(schema);
    // The fixture closes the thread's company as it ends.
    ASSERT_EQ(open_company(folder.path().string()), 0);
}

}  // namespace
}  // namespace qal::posting::testing
