#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/tests/report_test_support.h"
#include "platform/data/errors.h"
#include "platform/data/tests/server_administrator.h"

namespace qal::core::test {
namespace {

namespace fs = std::filesystem;

constexpr int kEmployees = 240;  // several pages

// The test family's report, the server ending the session after its first row.
class InterruptedReport final : public TestEmployeeReport {
  public:
    std::function<void()> after_first_row;
    int rows = 0;

  protected:
    void scan() override {
        Access_PREmp().Set(PRE_KEYEMPLOYEEID);
        while (Access_PREmp().Next() == data::Level::Benign) {
            print_bar("?DETAIL");
            export_row(std::to_string(PRE.EmployeeID) + "\t" + PRE.FullName.clip());
            if (++rows == 1 && after_first_row) after_first_row();
        }
    }
};

// A company on the test server, read by a station whose session the server ends mid-report.
class ReportConnectionLostTest : public ReportTest {
  protected:
    void SetUp() override {
        if (qal::test::TestServerUrl().empty()) GTEST_SKIP() << "QALPR_PG_URL is not set";
        data::close_thread_connection();
        schema_ = "report_lost_" + std::to_string(::getpid());
        std::string why;
        ASSERT_TRUE(data::write_postgres_connection(company_.path().string(), qal::test::StationUrl(station_),
                                                    schema_, why))
            << why;
        const data::Outcome opened = data::open_company(company_.path().string());
        ASSERT_TRUE(opened.ok()) << opened.driver_code << " " << opened.driver_message;
        add_employees(kEmployees);
        id_ = add_definition("Crew Roster For The Year Ending 2025 (All Crews)", 1, kEmployees);
        session_.ui.on_window("PrintTestReport", run_to_end);
        session_.on_preview = [this](const report::PreviewRequest& p) {
            shown_pages_ = p.pages ? p.pages->size() : 0;
            return report::PreviewAnswer{true, true, true, false};
        };
        session_.on_save = [this](const report::SaveFileQuestion&) {
            return (folder_.path() / "report.pdf").string();
        };
    }
    void TearDown() override {
        data::close_thread_connection();
        if (!schema_.empty()) (void)admin_.CompanySql("DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE");
    }
    int run(InterruptedReport& r) {
        ReportFilter = std::to_string(id_);
        return r.run();
    }
    std::size_t exported_employees() const {
        std::size_t n = 0;
        for (const ExportRow& r : RXQUEUE)
            if (r.Line.find("\tEmployee ") != std::string::npos) ++n;
        return n;
    }

    const std::string station_ = "qalpr_report_" + std::to_string(::getpid());
    qal::testing::TempFolder company_;
    std::string schema_;
    std::uint32_t id_ = 0;
    std::size_t shown_pages_ = 0;
    qal::test::ServerAdministrator admin_;
};

// The server restarted once: the reads after it are answered on a new session, so the report is
// whole.
TEST_F(ReportConnectionLostTest, AReportReadAcrossAnEndedSessionIsWhole) {
    session_.ui.expect_message("view the PDF", "No");
    InterruptedReport r;
    r.after_first_row = [this] { admin_.EndSession(station_); };
    EXPECT_EQ(run(r), 1);
    EXPECT_EQ(r.rows, kEmployees);
    EXPECT_GT(shown_pages_, 1u);
    EXPECT_EQ(printer_.jobs.size(), 1u);
    EXPECT_EQ(exported_employees(), static_cast<std::size_t>(kEmployees));
    EXPECT_EQ(pdf_.pdfs.size(), 1u);
    EXPECT_TRUE(session_.ui.problems().empty());
}

// The server not back: the report cut short is not offered; one sentence says why, and no
// preview, print, PDF, mail or export is left.
TEST_F(ReportConnectionLostTest, AReportWhoseReadFailedIsNotMade) {
    session_.ui.expect_message("Report Not Made", "Ok");
    InterruptedReport r;
    r.after_first_row = [this] {
        admin_.RefuseNewSessions(true);
        admin_.EndSession(station_);
    };
    EXPECT_EQ(run(r), 2);
    admin_.RefuseNewSessions(false);
    EXPECT_LT(r.rows, kEmployees);
    EXPECT_EQ(session_.ui.message_transcript(),
              std::vector<std::string>{"Report Not Made: The connection to the database server was lost; the "
                                       "report was not made. Print it again when the server is back."});
    EXPECT_TRUE(session_.previews.empty());
    EXPECT_TRUE(printer_.jobs.empty());
    EXPECT_TRUE(pdf_.pdfs.empty());
    EXPECT_TRUE(pdf_.mails.empty());
    EXPECT_EQ(exported_employees(), 0u);
    EXPECT_EQ(EXPORTME, 0);
    EXPECT_FALSE(fs::exists(folder_.path() / "report.pdf"));
}

}  // namespace
}  // namespace qal::core::test
