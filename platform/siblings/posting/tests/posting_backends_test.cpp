// The same posting on the embedded database and on a PostgreSQL server (QALPR_PG_URL; skipped
// without one) leaves the two companies equal, row for row in every file: the server's batched
// reads and writes change no figure.
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PostLog.h"
#include "platform/siblings/posting/tests/counted_server.h"
#include "testing/data/company_copy.h"

namespace qal::posting::testing {
namespace {

void drop_schema(const std::string& schema) {
    qal::testing::drop_server_copy(server_url(), schema);
}

// Posts the tagged batch of the company in folder, in parts of part timesheets (0: the usual
// size) holding so many employees at a time (0: the usual number); the log's clock times
// cleared, as the two postings ran at different moments.
void post_batch(const std::string& folder, std::uint16_t batch, std::size_t part = 0,
                std::size_t employees = 0) {
    ASSERT_EQ(open_company(folder), 0);
    sample::tag_batches({batch});
    set_posting_part_size(part);
    set_posting_employees_kept(employees);
    (void)ProcedureTable::instance().call("POSTINGCONTROL");
    set_posting_part_size(0);
    set_posting_employees_kept(0);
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

    // The server's postings are written in parts, as a large posting is; the second server's
    // past the employees it holds, so that each part's employees are read again, in part.
    qal::testing::TempFolder server, past_held;
    const std::string schema = "posting_backends_" + std::to_string(::getpid());
    const std::string schema_past = schema + "_past";
    for (const auto& [to, s] : {std::pair{&server, &schema}, std::pair{&past_held, &schema_past}}) {
        std::string why;
        ASSERT_TRUE(data::write_postgres_connection(to->path().string(), server_url(), *s, why)) << why;
        data::CopyReport report;
        ASSERT_TRUE(data::copy_company(folder.path().string(), to->path().string(), report)) << report.why;
    }
    for (std::uint16_t b = 1; b <= batch; ++b) {
        post_batch(folder.path().string(), b);
        post_batch(server.path().string(), b, 7);
        post_batch(past_held.path().string(), b, 7, 5);
    }

    data::Outcome o;
    auto embedded = data::open_company_backend(folder.path().string(), o);
    for (const qal::testing::TempFolder* to : {&server, &past_held}) {
        auto on_server = data::open_company_backend(to->path().string(), o);
        ASSERT_TRUE(embedded && on_server) << o.driver_message;
        std::int64_t rows = 0;
        EXPECT_EQ(data::compare_companies(*embedded, *on_server, &rows), "") << to->path();
        EXPECT_GT(rows, 0);
    }
    drop_schema(schema);
    drop_schema(schema_past);
    // The fixture closes the thread's company as it ends.
    ASSERT_EQ(open_company(folder.path().string()), 0);
}

// Statements of another program on the server, in the company's schema; "" or the server's message.
std::string server_sql(const std::string& schema, const std::string& sql) {
    const std::string url = server_url();
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {url.c_str(), nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 1);
    PGresult* r = PQexec(
        c, ("SET client_min_messages = warning; SET search_path TO \"" + schema + "\"; " + sql).c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    std::string error = ok ? "" : PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    return error;
}

// The server ends the posting's session in the middle of its writes (as a restart does): the
// posting says the connection was lost and nothing was posted, the batch keeps its timesheets,
// and posting it again, the server back, posts it.
TEST_F(PostingTest, AConnectionLostInTheMiddleOfAPostingPostsNothingAndTheBatchPostsAgain) {
    if (server_url().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to post on";
    for (std::uint32_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(sample::write_employee({n, "Worker " + std::to_string(n)}));
        ASSERT_NE(sample::write_timesheet(1, n, kPeriodEnd, {salary("1000.00")}), 0u);
    }
    data::close_thread_connection();
    qal::testing::TempFolder server;
    const std::string schema = "posting_lost_" + std::to_string(::getpid());
    std::string why;
    ASSERT_TRUE(data::write_postgres_connection(server.path().string(), server_url(), schema, why)) << why;
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(folder.path().string(), server.path().string(), report)) << report.why;
    // the session writing the first paycheck line is ended by the server
    ASSERT_EQ(server_sql(schema,
                         "CREATE FUNCTION end_session() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                         "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$; "
                         "CREATE TRIGGER end_session BEFORE INSERT ON \"PRDetail\" FOR EACH STATEMENT "
                         "EXECUTE FUNCTION end_session()"),
              "");
    messages.always("", 1u);
    const auto timesheets_in_batch = [] {
        std::size_t n = 0;
        auto& hd = Access_PRTimHd();
        hd.Set();
        while (hd.Next() == data::Level::Benign) n += PRTH.BatchID.clip() == "1";
        return n;
    };
    ASSERT_EQ(open_company(server.path().string()), 0);
    sample::tag_batches({1});
    POSTTYPE = 1;  // timesheets
    (void)ProcedureTable::instance().call("POSTINGCONTROL");
    EXPECT_NE(POSTTYPE, 99);
    EXPECT_EQ(
        messages.transcript(),
        std::vector<std::string>{"Posting Not Completed: The connection to the database server was lost; "
                                 "nothing was posted. Post the batch again when the server is back."});
    EXPECT_EQ(timesheets_in_batch(), 3u) << "the batch is whole";
    EXPECT_EQ(Access_PRTrans().Records(), 0);

    ASSERT_EQ(server_sql(schema, "DROP TRIGGER end_session ON \"PRDetail\""), "");
    sample::tag_batches({1});
    POSTTYPE = 1;
    (void)ProcedureTable::instance().call("POSTINGCONTROL");
    EXPECT_EQ(POSTTYPE, 99) << messages.transcript().back();
    EXPECT_EQ(timesheets_in_batch(), 0u);
    EXPECT_EQ(Access_PRTrans().Records(), 3);
    data::close_thread_connection();
    drop_schema(schema);
    ASSERT_EQ(open_company(folder.path().string()), 0);
}

// A posting's writes of new locality rows and of its ledger, as the server counts them (in a
// database of the test's own, so no other test's are counted), do not grow with its employees: a
// batch of eighty sends what a batch of forty sends. Each employee's week goes to a locality it
// has no row of yet; the new rows, the paychecks' lines and the ledger go in the posting's
// batched writes, with no savepoint of their own inside its all-or-nothing transaction.
TEST_F(PostingTest, APostingOnTheServerSendsNoMoreStatementsForMoreEmployees) {
    if (server_url().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to post on";
    // batch 1 a first posting (the copies and statements a company's first posting makes), then 40
    // and 80 employees, each batch's employees read in one pass
    const std::uint32_t sizes[] = {2, 40, 80};
    std::uint32_t next = 0;
    for (std::uint16_t batch = 1; batch <= 3; ++batch)
        for (std::uint32_t n = 0; n < sizes[batch - 1]; ++n) {
            const std::uint32_t id = ++next;
            sample::SampleEmployee e{id, "Worker " + std::to_string(id)};
            e.k401 = id % 3 == 0;
            e.union_dues = id % 4 == 1;
            ASSERT_TRUE(sample::write_employee(e));
            sample::SampleLine a = salary(id % 2 ? "5200.00" : "3100.17");
            sample::SampleLine b = salary("410.33", "CA");
            b.locality = "LA";
            ASSERT_NE(sample::write_timesheet(batch, id, kPeriodEnd, {a, b}), 0u);
        }
    data::close_thread_connection();

    CountedServer on_server;
    if (std::string why; !on_server.open(folder.path().string(), "qp_", why)) {
        ASSERT_EQ(open_company(folder.path().string()), 0);
        if (!why.empty()) GTEST_SKIP() << why;
        return;
    }
    struct Sent {
        long savepoints, locality_rows, ledger;
        bool evicted;
    };
    const auto post = [&](std::uint16_t batch) {
        Sent sent{};
        sent.evicted = !on_server.post(batch);
        sent.savepoints = on_server.ran("%SAVEPOINT%");
        sent.locality_rows = on_server.ran("%\"PREmpL\"%");
        sent.ledger = on_server.ran("%\"GLTrans\"%");
        return sent;
    };
    (void)post(1);
    const Sent forty = post(2), eighty = post(3);
    // Other companies' tests share the server; when their statements crowd ours out of its
    // statistics the counts say nothing, and the rows below are still checked.
    const bool counted = !forty.evicted && !eighty.evicted;
    if (counted) {
        EXPECT_EQ(eighty.locality_rows, forty.locality_rows);
        EXPECT_LE(forty.locality_rows, 4);  // the walk of the employees' rows, the new rows, their numbers
        EXPECT_EQ(eighty.ledger, forty.ledger);
        EXPECT_EQ(forty.savepoints, 0);
        EXPECT_EQ(eighty.savepoints, 0);
    }
    // every employee got its row of the locality, with the week's figures
    EXPECT_EQ(on_server.answer("SELECT count(*) FROM counted.\"PREmpL\" WHERE \"LocalityID\" = 'LA' AND "
                               "\"WTDLocalGross\" = 410.33"),
              std::to_string(next));
    on_server.drop();
    // The fixture closes the thread's company as it ends.
    ASSERT_EQ(open_company(folder.path().string()), 0);
    if (!counted)
        GTEST_SKIP() << "the server evicted statement statistics while posting: counts not compared";
}

}  // namespace
}  // namespace qal::posting::testing
