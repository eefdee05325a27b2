// The reprint of the stored check PDFs: the PDFs kept with the selected payments are joined into
// one document and opened; the working copies never stay. And the names of exported PDF files
// made from employee names.
#include <filesystem>

#include "core/ExportFileName.h"
#include "core/PDFToolsClass.h"
#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"
#include "paychecks/distribution/AttachPaycheckPDFs.h"
#include "paychecks/distribution/CreatePayStubPDFs.h"
#include "paychecks/distribution/PrintPayStubs.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/data/records/Images.h"
#include "platform/runtime/launch.h"
#include "platform/siblings/attachment_store.h"
#include "testing/killed_writer.h"
#include "testing/module/server_stations.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::paychecks::testing {
namespace {

class SavedCheckPdfsTest : public PaycheckFixture {
  protected:
    explicit SavedCheckPdfsTest(const qal::testing::CompanyOptions& options = {})
        : PaycheckFixture(options) {}
    void SetUp() override {
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        post_payroll({1, 2});
        // Paid as 1000 (Ann) and 1001 (Bob), their printed files kept with the ledger rows.
        (void)make_folder(CheckFileFolder());
        for (auto p : paychecks()) {
            const std::string number = p.EmployeeID == 1 ? "1000" : "1001";
            PRTR = p;
            ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
            PRTR.CheckNo = number;
            PRTR.CheckDate = make_date(6, 20, 2024);
            PRTR.Paid = 1;
            ASSERT_EQ(Access_PRTrans().TryUpdate(), Level::Benign);
            core::test::write_test_pdf(check_file("Paycheck #" + number + ".pdf"), 1,
                                       p.EmployeeID == 1 ? "AnnCheck" : "BobCheck");
            GLT = GLTransRecord{};
            GLT.JournalNo = Decimal(900);
            GLT.EmployeeID = p.EmployeeID;
            GLT.CheckNo = number;
            ASSERT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
            ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
        }
        Replacement() = {0, 900};
        AttachPaycheckPdfs();
        Replacement() = {};
        EXECPR = 1;
        // Inside this test's own company folder: the suite's cases run side by side.
        GLO.TEMPPATH = (company.folder() / "temp").string();
        (void)make_folder(GLO.TEMPPATH.clip());
    }
    void TearDown() override {
        EXECPR = 0;
        std::error_code ec;
        std::filesystem::remove_all(GLO.TEMPPATH.clip(), ec);
    }
    static void definition(std::uint8_t employees = 0) {
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = std::string(kPayStubReport);
        PRLIM.LOCALTAX = 1;
        PRLIM.SELECTEDEMPLOYEES = employees;
        PRLIM.EMPLOYEEFROM = PRLIM.EMPLOYEETO = 2;
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        ReportFilter = std::to_string(PRLIM.LimitID);
    }
    // Files left in the temporary folder of the test, the joined document aside.
    static std::vector<std::string> leftovers() {
        std::vector<std::string> out;
        std::error_code ec;
        const std::filesystem::path joined(PaycheckReprintFile());
        for (const auto& e : std::filesystem::recursive_directory_iterator(GLO.TEMPPATH.clip(), ec))
            if (e.path() != joined && e.path() != joined.parent_path())
                out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(SavedCheckPdfsTest, TheSelectedChecksAreJoinedInOrderAndOpened) {
    definition();
    std::vector<std::string> opened;
    LauncherScope launcher([&](const LaunchRequest& r) {
        opened.push_back(r.argv.empty() ? std::string() : r.argv.front());
        return LaunchResult{};
    });
    const std::string joined = CreatePayStubPdfs();
    ASSERT_EQ(joined, PaycheckReprintFile());
    ASSERT_TRUE(file_exists(joined));
    EXPECT_EQ(opened.size(), 1u);
    core::PDFToolsClass pdf;
    pdf.Init();
    ASSERT_EQ(pdf.Read(joined), 0);
    EXPECT_EQ(pdf.PageCount(), 2);
    if (core::test::have_pdftotext()) {
        const std::string text = core::test::pdf_text(joined);
        EXPECT_LT(text.find("AnnCheck"), text.find("BobCheck")) << text;
    }
    EXPECT_TRUE(leftovers().empty());
}

// Another user plants the reprint's folder open to all, with a link where the document goes.
TEST_F(SavedCheckPdfsTest, TheReprintIsNeverWrittenThroughAPlantedLink) {
    definition();
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::filesystem::path planted =
        std::filesystem::path(GLO.TEMPPATH.clip()) / ("qalpr-reprint-" + std::to_string(::geteuid()));
    const std::string victim = (company.folder() / "victim.txt").string();
    ASSERT_TRUE(qal::testing::plant_file(victim, "root's own").ok());
    std::filesystem::create_directories(planted);
    std::filesystem::create_symlink(victim, planted / "PaycheckReprint.pdf");
    std::filesystem::create_symlink(victim, planted / "PaycheckReprint.pdf.part");
    std::filesystem::permissions(planted, std::filesystem::perms::all);

    const std::string joined = CreatePayStubPdfs();
    ASSERT_FALSE(joined.empty());
    EXPECT_NE(std::filesystem::path(joined).parent_path(), planted);
    EXPECT_EQ(read_binary(victim).bytes, "root's own");
    EXPECT_EQ(std::filesystem::status(std::filesystem::path(joined).parent_path()).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

// Whatever a run left in the reprint's folder beside the document, the reprint is made whole and
// what was there is not followed.
TEST_F(SavedCheckPdfsTest, WhatLiesBesideTheReprintNeitherStopsNorReceivesIt) {
    definition();
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string victim = (company.folder() / "victim.txt").string();
    const std::filesystem::path elsewhere = company.folder() / "elsewhere";
    enum Planted { LinkToAFile, LinkToAFolder, AFolder };
    for (Planted planted : {LinkToAFile, LinkToAFolder, AFolder}) {
        SCOPED_TRACE(static_cast<int>(planted));
        ASSERT_TRUE(qal::testing::plant_file(victim, "root's own").ok());
        std::filesystem::create_directories(elsewhere);
        const std::filesystem::path beside = PaycheckReprintFile() + ".part";
        std::error_code ec;
        std::filesystem::remove_all(beside, ec);
        if (planted == LinkToAFile) std::filesystem::create_symlink(victim, beside);
        if (planted == LinkToAFolder) std::filesystem::create_directory_symlink(elsewhere, beside);
        if (planted == AFolder) std::filesystem::create_directories(beside);

        const std::string joined = CreatePayStubPdfs();
        ASSERT_EQ(joined, PaycheckReprintFile());
        ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(joined)));
        core::PDFToolsClass pdf;
        pdf.Init();
        ASSERT_EQ(pdf.Read(joined), 0);
        EXPECT_EQ(pdf.PageCount(), 2);
        EXPECT_EQ(std::filesystem::status(joined).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(read_binary(victim).bytes, "root's own");
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
        std::filesystem::remove_all(beside, ec);
    }
    for (const auto& t : session.message_transcript())
        EXPECT_EQ(t.find("Combine Files Error"), std::string::npos) << t;
}

// A stored check that cannot be read: told, and the first check alone is shown, owner-only.
TEST_F(SavedCheckPdfsTest, ACheckThatCannotBeJoinedLeavesTheFirstAlone) {
    definition();
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    Access_GLTrans().Clear();
    GLT.CheckNo = "1001";
    Access_GLTrans().Set(GLT_KEYCHECKNO, GLT_KEYCHECKNO);
    ASSERT_EQ(Access_GLTrans().Next(), Level::Benign);
    Access_Images().Clear();
    IMG.Type = "GLTrans";
    IMG.NUMERICID = GLT.RecordID;
    Access_Images().Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    ASSERT_EQ(Access_Images().Next(), Level::Benign);
    const std::string stored = siblings::StoredAttachment(IMG.RECORDID);
    ASSERT_FALSE(stored.empty());
    ASSERT_TRUE(qal::testing::plant_file(stored, "not a document").ok());

    session.expect_message("Combine Files Error", 1u);
    const std::string joined = CreatePayStubPdfs();
    ASSERT_EQ(joined, PaycheckReprintFile());
    core::PDFToolsClass pdf;
    pdf.Init();
    ASSERT_EQ(pdf.Read(joined), 0);
    EXPECT_EQ(pdf.PageCount(), 1);
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(joined).find("AnnCheck"), std::string::npos);
    }
    EXPECT_EQ(std::filesystem::status(joined).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// A run killed while the document is written leaves its work file only until the next run, even
// one that finds nothing to join.
TEST_F(SavedCheckPdfsTest, AKilledReprintLeavesNoWorkFileAfterTheNextRun) {
    definition();
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string joined = CreatePayStubPdfs();
    const auto whole = read_binary(joined).bytes.size();
    ASSERT_GT(whole, 0u);
    // Past every single check's copy, short of the joined document.
    EXPECT_TRUE(qal::testing::killed_while_writing(whole - 16, [] { (void)CreatePayStubPdfs(); }));

    PRLIM.SELECTEDACCOUNTS = 1;
    PRLIM.AccountFrom = PRLIM.AccountTo = "5";
    ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
    session.expect_message("No saved PDF checks", 1u);
    EXPECT_EQ(CreatePayStubPdfs(), "");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(SavedCheckPdfsTest, OneCheckIsCopiedAndNothingStoredTellsSo) {
    definition(1);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string joined = CreatePayStubPdfs();
    core::PDFToolsClass pdf;
    pdf.Init();
    ASSERT_EQ(pdf.Read(joined), 0);
    EXPECT_EQ(pdf.PageCount(), 1);

    // Bob's check number out of every range: nothing is available.
    PRLIM.SELECTEDACCOUNTS = 1;
    PRLIM.AccountFrom = PRLIM.AccountTo = "5";
    ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
    session.expect_message("No saved PDF checks", 1u);
    EXPECT_EQ(CreatePayStubPdfs(), "");
    EXPECT_FALSE(file_exists(PaycheckReprintFile()));
}

// A station whose company folder lacks the stored PDFs another station printed (the rows are on
// the server, the files with that station): said as such, never as "none".
TEST_F(SavedCheckPdfsTest, PdfsKeptAtAnotherStationAreSaidSoNotNone) {
    definition();
    std::error_code ec;
    std::filesystem::remove_all(siblings::AttachmentFolder(), ec);
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    session.expect_message(
        "The saved PDF of check 1000, 1001 is on file but not in this station's company folder", 1u);
    EXPECT_EQ(CreatePayStubPdfs(), "");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_FALSE(file_exists(PaycheckReprintFile()));
}

// A server company's stations each with a folder of their own naming the one schema: the PDFs
// one station's run stored are kept on the server, and every station's reprint finds them.
class SavedCheckPdfsServerTest : public SavedCheckPdfsTest {
  protected:
    SavedCheckPdfsServerTest() : SavedCheckPdfsTest({.postgres_url = qal::testing::test_server_url()}) {}
    void SetUp() override {
        if (qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        SavedCheckPdfsTest::SetUp();
        station_a_ = company.folder().string();
    }
    // Signs in at another station: its own folder, naming the same schema.
    void at_station_b() {
        if (!stations_.is_set_up()) stations_.set_up(station_a_);
        stations_.at_b();
    }
    void at_station_a() { qal::testing::ServerStations::at(station_a_); }
    // The Images rows of the two stored checks.
    static std::vector<std::uint32_t> check_rows() {
        std::vector<std::uint32_t> rows;
        Access_Images().Open();
        for (Access_Images().Set(IMG_KEYRECORDID); Access_Images().Next() == Level::Benign;)
            if (text_equal(IMG.Type.view(), "GLTrans")) rows.push_back(IMG.RECORDID);
        Access_Images().Close();
        return rows;
    }
    static std::string joined_text() {
        LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
        const std::string joined = CreatePayStubPdfs();
        if (joined.empty()) return "(none)";
        core::PDFToolsClass pdf;
        pdf.Init();
        if (pdf.Read(joined) != 0) return "(unreadable)";
        std::string text = std::to_string(pdf.PageCount()) + " pages";
        if (core::test::have_pdftotext()) text += ": " + core::test::pdf_text(joined);
        return text;
    }
    std::string station_a_;
    qal::testing::ServerStations stations_;
};

TEST_F(SavedCheckPdfsServerTest, AnotherStationsReprintShowsTheChecksThisStationPrinted) {
    // Nothing of them in the printing station's folder: they are the server's.
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(siblings::AttachmentFolder(), ec) &&
                 !std::filesystem::is_empty(siblings::AttachmentFolder(), ec));
    ASSERT_EQ(check_rows().size(), 2u);
    at_station_b();
    definition();
    const std::string text = joined_text();
    EXPECT_EQ(text.substr(0, 7), "2 pages") << text;
    if (core::test::have_pdftotext()) {
        EXPECT_LT(text.find("AnnCheck"), text.find("BobCheck")) << text;
    }
    EXPECT_FALSE(std::filesystem::exists(siblings::AttachmentFolder(), ec));
    EXPECT_TRUE(leftovers().empty());
}

// A PDF stored before the company's files were kept on the server is in the printing station's
// folder alone: the other station is told where it is, never "none"; once the printing station has
// read it, it is on the server for every station.
TEST_F(SavedCheckPdfsServerTest, APdfOnlyOneStationsFolderHoldsIsSaidWhereAndThenShared) {
    const auto rows = check_rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(make_folder(siblings::AttachmentFolder()).ok());
    for (const std::uint32_t row : rows) {
        char name[16];
        std::snprintf(name, sizeof name, "%08u", row);
        std::string why;
        const auto body = data::kept_body(std::string(siblings::kAttachmentBodies) + name, why);
        ASSERT_TRUE(body.has_value()) << why;
        ASSERT_TRUE(qal::testing::plant_file(join_path(siblings::AttachmentFolder(), name), *body).ok());
        ASSERT_TRUE(data::drop_body(std::string(siblings::kAttachmentBodies) + name, why)) << why;
    }
    definition();
    at_station_b();
    session.expect_message(
        "The saved PDF of check 1000, 1001 is on file but neither on the company's server nor in this "
        "station's company folder",
        1u);
    EXPECT_EQ(joined_text(), "(none)");
    EXPECT_TRUE(session.unused_expectations().empty());

    at_station_a();
    EXPECT_EQ(joined_text().substr(0, 7), "2 pages");
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_empty(siblings::AttachmentFolder(), ec));  // taken onto the server
    at_station_b();
    EXPECT_EQ(joined_text().substr(0, 7), "2 pages");
}

TEST_F(SavedCheckPdfsTest, ExecutivesAreSkippedWithAMessageFirst) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    EXECPR = 0;
    definition();
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    session.expect_message("Executive Employee", 1u);
    const std::string joined = CreatePayStubPdfs();
    core::PDFToolsClass pdf;
    pdf.Init();
    ASSERT_EQ(pdf.Read(joined), 0);
    EXPECT_EQ(pdf.PageCount(), 1);
}

struct NameCase {
    const char* name;
    const char* file;
};
constexpr NameCase kNames[] = {
    {"Ann Able", "Ann Able.pdf"},    {"../../etc/passwd", "_._etc_passwd.pdf"},
    {"..\\..\\boot", "_._boot.pdf"}, {"Bob\nBcc: x@y", "Bob_Bcc_ x@y.pdf"},
    {"...", "Employee.pdf"},         {"", "Employee.pdf"},
    {"Stub.PDF", "Stub.PDF"},
};

TEST(ExportPdfPath, HostileEmployeeNamesStayInTheChosenFolder) {
    const std::string folder = join_path(temp_folder(), "exports");
    for (const NameCase& c : kNames) {
        const std::string path = core::ExportPdfPath(folder, c.name);
        EXPECT_EQ(path, join_path(folder, c.file)) << c.name;
        const std::filesystem::path p(path);
        EXPECT_EQ(p.parent_path(), std::filesystem::path(folder)) << c.name;
        EXPECT_EQ(p.lexically_normal(), p) << c.name;
    }
}

}  // namespace
}  // namespace qal::paychecks::testing
