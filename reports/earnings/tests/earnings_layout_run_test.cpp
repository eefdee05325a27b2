// The designed earnings layouts run over payroll the posting controller posted: the writer's
// sample layouts to PDF (totals footed against the database), a layout of another report
// refused, the designer's edit path, the stored zoom and the layout's filters.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "core/MailSettings.h"
#include "core/ReportMailer.h"
#include "core/tests/pdf_test_files.h"
#include "platform/components/local_smtp_server.h"
#include "platform/components/report_writer/layout.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsLayouts.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::earnings {
namespace {

using data::Level;
using framework::WindowDriver;

class EarningsLayoutRunTest : public qal::testing::ModuleTest {
  protected:
    EarningsLayoutRunTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        EXECPR = 1;
        COMPANYNAME = "DORNVALE BUILDERS";
        EXPECT_TRUE(posting::sample::write_setup());
        const char* names[] = {"Ann Able", "Bob O'Baker \"Jr\"", "Cy Cole"};
        const Decimal amounts[] = {Decimal(2000), Decimal(1500), Decimal(1800)};
        for (std::uint32_t e = 1; e <= 3; ++e) {
            EXPECT_TRUE(posting::sample::write_employee({e, names[e - 1]}));
            posting::sample::SampleLine l;
            l.amount = amounts[e - 1];
            l.state = "CA";
            l.locality = "LA";
            EXPECT_NE(posting::sample::write_timesheet(1, e, make_date(6, 14, 2024), {l}), 0u);
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        EXPECT_EQ(POSTTYPE, 99);
        pay_all();
        POSTTYPE = 0;
    }
    // Checks 1000 to 1002 dated 6/20/2024, paid through the controller (which files the prior figures).
    void pay_all() {
        ASSERT_TRUE(data::thread_backend()->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckNo = std::to_string(999 + PRTR.EmployeeID);
            PRTR.Paid = 2;
            PRTR.CheckDate = make_date(6, 20, 2024);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    ~EarningsLayoutRunTest() override {
        auto& s = rw::report_writer_settings();
        s.REPORTEDITACTION = 0;
        s.DESKTOPTHREAD = 0;
        s.REPORTSEARCHPATH = "";
        s.REPORTFILENAME = "";
        EXECPR = 0;
        PDFPATH.clear();
        COMPANYNAME.clear();
        GLO.PREVIEWZOOM = 0;
    }
    // The writer's sample layout of a report, copied into the company folder and named.
    void use_sample(std::string_view report) {
        const std::string file = std::string(report) + ".rpt";
        std::error_code ec;
        std::filesystem::copy_file(std::filesystem::path(EARNINGS_LAYOUT_SAMPLES) / file,
                                   company.folder() / file, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        ASSERT_FALSE(ec) << ec.message();
        name_layout(file);
    }
    void name_layout(const std::string& file, const char* folder_end = "") {
        auto& s = rw::report_writer_settings();
        s.REPORTSEARCHPATH = company.folder().string() + folder_end;
        s.REPORTFILENAME = file;
    }
    // A layout of the given type listing one field per row, with the filter given.
    std::string save_layout(const char* type, const char* field, const char* filter = "",
                            const char* order = "") {
        rw::Layout layout = rw::new_layout(type, "Test layout");
        layout.filter = filter;
        layout.order = order;
        for (auto& b : layout.bands) {
            if (b.kind != rw::BandKind::Detail) continue;
            rw::LayoutObject o;
            o.kind = rw::ObjectKind::Field;
            o.name = layout.unused_name("Field");
            o.text = field;
            o.at = {0, 0, 4000, 200};
            b.objects.push_back(o);
        }
        const std::string file = "test.rpt";
        EXPECT_FALSE(rw::save_layout_file(layout, (company.folder() / file).string()));
        name_layout(file);
        return (company.folder() / file).string();
    }
    long designers_opened() const {
        return std::count(session.opened().begin(), session.opened().end(), "ReportDesigner");
    }
    std::string pdf(std::string_view name) const { return (company.folder() / std::string(name)).string(); }
};

// Sums straight from the database, as the sample layouts' report totals print them.
Decimal sum_fed_gross() {
    Decimal total;
    auto& f = Access_PRPrior();
    f.Set();
    while (f.Next() == Level::Benign) total += PRP.YTDFedGrossUser;
    return total;
}
Decimal sum_local_gross() {
    Decimal total;
    auto& f = Access_PRPriorL();
    f.Set();
    while (f.Next() == Level::Benign) total += PRPL.YTDLocalGrossUser;
    return total;
}
Decimal sum_state_gross() {
    Decimal total;
    auto& f = Access_PRPriorS();
    f.Set();
    while (f.Next() == Level::Benign) total += PRPS.YTDStateGrossUser;
    return total;
}
Decimal sum_detail_gross() {
    // The detail layout's rows are the paychecks' lines: its total is that of the lines.
    Decimal total;
    auto& f = Access_PRDetail();
    f.Set();
    while (f.Next() == Level::Benign) total += PRDET.Amount;
    return total;
}

struct SampleCase {
    const char* report;
    void (*procedure)();
    const char* pdf_name;
    Decimal (*total)();
};

TEST_F(EarningsLayoutRunTest, EachSampleLayoutMakesItsPdfWithTotalsThatFootToTheDatabase) {
    const SampleCase cases[] = {
        {"PrintLocalEarningsVL", &PrintLocalEarningsVL, "Local Earnings.pdf", &sum_local_gross},
        {"PrintFedEarningsVL", &PrintFedEarningsVL, "Federal Earnings.pdf", &sum_fed_gross},
        {"PrintStateEarningsVL", &PrintStateEarningsVL, "State Earnings.pdf", &sum_state_gross},
        {"PrintEarningsDetailVL", &PrintEarningsDetailVL, "Earnings Detail Report.pdf", &sum_detail_gross},
    };
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.always_message("view the PDF", 2u);
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.report);
        use_sample(c.report);
        (void)remove_file(pdf(c.pdf_name));
        c.procedure();
        ASSERT_TRUE(file_exists(pdf(c.pdf_name)));
        ASSERT_TRUE(core::test::have_pdftotext());
        const std::string text = core::test::pdf_text(pdf(c.pdf_name));
        const Decimal total = c.total();
        EXPECT_GT(total, Decimal(0));
        EXPECT_NE(text.find(trim(format(total, "@n-14.2"))), std::string::npos) << text;
        EXPECT_NE(text.find("DORNVALE BUILDERS"), std::string::npos);
    }
}

TEST_F(EarningsLayoutRunTest, WithoutAPdfFolderThePdfGoesToTheUsersReportFolder) {
    PDFPATH.clear();
    const std::string app_data = APPDATAFOLDER;
    APPDATAFOLDER = (company.folder() / "user").string();
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.always_message("view the PDF", 2u);
    use_sample("PrintFedEarningsVL");
    PrintFedEarningsVL();
    EXPECT_TRUE(file_exists((company.folder() / "user" / "PDF" / "Federal Earnings.pdf").string()));
    EXPECT_FALSE(file_exists("/Federal Earnings.pdf"));
    APPDATAFOLDER = app_data;
}

TEST_F(EarningsLayoutRunTest, ALayoutOfAnotherReportIsRefusedOnTheRunPathAndOpenedOnTheEditPath) {
    const std::string path = save_layout("PrintStateEarningsVL", "PRPS:StateID");
    session.expect_message(path +
                               " File contain report of type \"PrintStateEarningsVL\". Required report type: "
                               "\"PrintFedEarningsVL\"!",
                           1u);
    PrintFedEarningsVL();
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(session.beeps(), 1);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_TRUE(session.previews().empty());

    auto& s = rw::report_writer_settings();
    s.REPORTEDITACTION = 1;
    std::int32_t marker = 0;
    session.next_window("ReportDesigner", [&](WindowDriver& w) {
        marker = rw::report_writer_settings().DESKTOPTHREAD;
        EXPECT_EQ(clip(w.text("?REPORTNAME")), "Test layout");
        w.press("?CLOSE");
    });
    PrintFedEarningsVL();
    EXPECT_NE(marker, 0);
    EXPECT_EQ(s.DESKTOPTHREAD, 0);
    EXPECT_EQ(s.REPORTEDITACTION, 0);
    EXPECT_EQ(designers_opened(), 1);
    EXPECT_EQ(session.beeps(), 1);
}

TEST_F(EarningsLayoutRunTest, TheEditPathIsOneShotStartsANewLayoutAndWaitsForNoOtherDesigner) {
    auto& s = rw::report_writer_settings();
    s.REPORTEDITACTION = 1;
    session.next_window("ReportDesigner", [](WindowDriver& w) {
        EXPECT_EQ(clip(w.text("?REPORTNAME")), "New report");
        EXPECT_EQ(clip(w.text("?REPORTTYPE")), "PrintEarningsDetailVL");
        w.press("?CLOSE");
    });
    PrintEarningsDetailVL();
    EXPECT_EQ(designers_opened(), 1);
    EXPECT_EQ(s.REPORTEDITACTION, 0);

    // Consumed: the next call runs (no layout named, so the writer says the file is missing).
    save_layout("PrintEarningsDetailVL", "PRTR:CheckNo", "PRTR:EmployeeID = 99");
    session.expect_message("No records found!", 1u).expect_message("Nothing to Preview.", 1u);
    PrintEarningsDetailVL();
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(designers_opened(), 1);

    // Another thread has the designer open: nothing happens.
    s.DESKTOPTHREAD = 12345;
    s.REPORTEDITACTION = 1;
    PrintEarningsDetailVL();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(s.DESKTOPTHREAD, 12345);
    EXPECT_EQ(designers_opened(), 1);
}

TEST_F(EarningsLayoutRunTest, TheStoredZoomChoosesThePreviewsZoom) {
    const struct {
        std::int32_t stored, shown, after;
    } cases[] = {{0, 100, 0}, {1, 100, 1}, {2, 100, 100}, {150, 150, 150}};
    save_layout("PrintFedEarningsVL", "PRE:LastName");
    int zoom = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        zoom = r.zoom;
        return report::PreviewAnswer{};
    });
    for (const auto& c : cases) {
        GLO.PREVIEWZOOM = c.stored;
        zoom = 0;
        PrintFedEarningsVL();
        EXPECT_EQ(zoom, c.shown) << c.stored;
        EXPECT_EQ(GLO.PREVIEWZOOM, c.after) << c.stored;
    }
}

struct FilterCase {
    const char* filter;
    std::size_t rows;
    std::vector<std::string> messages;
};

TEST_F(EarningsLayoutRunTest, TheLayoutsFilterReadsTheBoundNamesOnly) {
    const FilterCase cases[] = {
        {"", 3, {}},
        {"PRP:EarningsYear = 2024", 3, {}},
        {"PRP:EarningsYear = 2023", 0, {"No records found!", "Nothing to Preview."}},
        {"='PRP:EmployeeID = ' & (1 + 1)", 1, {}},
        {"PRE:EmployeeID = 2", 1, {}},
        {"PRE:LastName = 'Bob O''Baker \"Jr\"'", 1, {}},
        {"=PRP:EmployeeID &", 0, {":|=PRP:EmployeeID &", "No records found!", "Nothing to Preview."}},
        {"=RUN('rm -rf /')", 0, {":|=RUN(", "No records found!", "Nothing to Preview."}},
    };
    std::size_t rows = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        rows = r.pages->empty() ? 0 : 1;
        return report::PreviewAnswer{};
    });
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.filter);
        for (const auto& m : c.messages) session.expect_message(m, 1u);
        rows = 0;
        save_layout("PrintFedEarningsVL", "PRE:LastName", c.filter);
        PrintFedEarningsVL();
        EXPECT_TRUE(session.unused_expectations().empty());
        EXPECT_EQ(rows != 0, c.rows != 0);
    }
}

TEST_F(EarningsLayoutRunTest, EmailFromThePreviewMakesTheNamedPdfWithoutOpeningItAndMailsIt) {
    if (components::LocalSmtpServer::python().empty())
        GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/setup.sh)";
    components::LocalSmtpOptions options;
    options.folder = (company.folder() / "mail").string();
    std::string error;
    auto server = components::LocalSmtpServer::start(options, &error);
    ASSERT_TRUE(server) << error;
    // The signed-in user sends through the loopback server, with a message text of their own.
    USR = UserFileRecord{};
    USR.USERID = UserID.view();
    const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
    USR.FirstName = "Ada";
    USR.LastName = "Moss";
    USR.EmailText = "The federal figures are attached.";
    ASSERT_EQ(known ? Access_UserFile().Update() : Access_UserFile().Insert(), Level::Benign);
    core::mail::SenderSettings sender;
    sender.server = "localhost";
    sender.port = static_cast<std::uint16_t>(server->port());
    sender.method = "SMTP";
    sender.address = "payroll@example.com";
    ASSERT_TRUE(core::mail::StoreSenderSettings(sender));
    std::vector<std::string> opened;
    LauncherScope launcher([&](const LaunchRequest& r) {
        opened.insert(opened.end(), r.argv.begin(), r.argv.end());
        return LaunchResult{};
    });

    MM.TOADDRESS = "owner@example.com";
    MM.TONAME = "Owner";
    MM.SUBJECT = "Federal figures";
    use_sample("PrintFedEarningsVL");
    session.on_preview("", report::PreviewAnswer{.email = true});
    PrintFedEarningsVL();  // no "View PDF?" question: e-mail never opens the PDF
    MM = {};
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(file_exists(pdf("Federal Earnings.pdf")));
    ASSERT_TRUE(server->wait_for(1, 20000));
    const auto mail = components::ReceivedMail::read(server->messages().at(0));
    EXPECT_EQ(mail.get("rcpt"), "owner@example.com");
    EXPECT_EQ(mail.get("to"), "Owner <owner@example.com>");
    EXPECT_EQ(mail.get("from"), "Ada Moss <payroll@example.com>");
    EXPECT_EQ(mail.get("subject"), "Federal figures");
    EXPECT_NE(mail.body.find("The federal figures are attached."), std::string::npos) << mail.body;
    EXPECT_EQ(mail.attachment_name(), "Federal Earnings.pdf");
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(mail.attachment_path()).find(trim(format(sum_fed_gross(), "@n-14.2"))),
                  std::string::npos);
    }
}

class EarningsLayoutPrinter final : public report::ReportPrinter {
  public:
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob& job) override {
        copies.push_back(job.copies);
        return {true, {}};
    }
    std::vector<int> copies;
};

TEST_F(EarningsLayoutRunTest, PrintingFromThePreviewPrintsTheLayoutsCopies) {
    rw::Layout layout = rw::new_layout("PrintStateEarningsVL", "Copies");
    layout.copies = 3;
    for (auto& b : layout.bands) {
        if (b.kind != rw::BandKind::Detail) continue;
        rw::LayoutObject o;
        o.kind = rw::ObjectKind::Field;
        o.name = layout.unused_name("Field");
        o.text = "PRPS:StateID";
        o.at = {0, 0, 2000, 200};
        b.objects.push_back(o);
    }
    ASSERT_FALSE(rw::save_layout_file(layout, (company.folder() / "copies.rpt").string()));
    name_layout("copies.rpt");
    EarningsLayoutPrinter printer;
    report::PrinterScope scope(printer);
    session.on_preview("", report::PreviewAnswer{.print = true});
    PrintStateEarningsVL();
    ASSERT_EQ(printer.copies.size(), 1u);
    EXPECT_EQ(printer.copies[0], 3);
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

TEST_F(EarningsLayoutRunTest, ExecutivesAndSocialSecurityNumbersFollowTheUsersRights) {
    auto& emp = Access_PREmp();
    PRE.EmployeeID = 2;
    ASSERT_EQ(emp.TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    PRE.SSN = 123456789;
    ASSERT_EQ(emp.Update(), Level::Benign);
    // The signed-in user (when the company has a row for it) lacks the confidential right.
    Access_UserFile().UseFile();
    USR.USERID = UserID.view();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign) {
        USR.ViewConfidential = 0;
        ASSERT_EQ(Access_UserFile().Update(), Level::Benign);
    }
    EXECPR = 0;
    save_layout("PrintFedEarningsVL", "PRE:LastName", "PRE:SSN = ''");
    std::size_t pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = r.pages->size();
        return report::PreviewAnswer{};
    });
    // Without the executive right employee 2 is left out; every number reads blank, so no filter
    // on it can tell one employee's from another's.
    PrintFedEarningsVL();
    EXPECT_EQ(pages, 1u);
    save_layout("PrintFedEarningsVL", "PRE:LastName", "PRE:SSN = 123456789");
    EXECPR = 1;
    session.expect_message("No records found!", 1u).expect_message("Nothing to Preview.", 1u);
    PrintFedEarningsVL();
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(EarningsLayoutRunTest, ALocalityFigureWithoutItsEmployeeLocalityPrintsWithBlankEmployeeFields) {
    // Employee 3's locality record is gone; the figures of the locality stay.
    PREL.EmployeeID = 3;
    PREL.LocalityID = "LA";
    ASSERT_EQ(Access_PREmpL().TryFetch(PREL_KEYEMPLOYEELOCALITY), Level::Benign);
    ASSERT_EQ(Access_PREmpL().Delete(), Level::Benign);
    PRPL.EmployeeID = 3;
    PRPL.LocalityID = "LA";
    PRPL.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPriorL().TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR), Level::Benign);
    const Decimal orphan = PRPL.YTDLocalGrossUser;
    ASSERT_GT(orphan, Decimal(0));

    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.always_message("view the PDF", 2u);
    // Only that row has a blank employee, locality record and locality definition.
    save_layout(
        "PrintLocalEarningsVL", "PRPL:YTDLocalGrossUser",
        "PRE:EmployeeID = 0 AND PREL:LocalityID = '' AND PRLO:LocalName = '' AND PRPL:EmployeeID = 3");
    PrintLocalEarningsVL();
    ASSERT_TRUE(file_exists(pdf("Local Earnings.pdf")));
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(pdf("Local Earnings.pdf")).find(trim(format(orphan, "@n-14.2"))),
                  std::string::npos);
    }
    // The sample still totals every locality figure, the orphan's included.
    (void)remove_file(pdf("Local Earnings.pdf"));
    use_sample("PrintLocalEarningsVL");
    PrintLocalEarningsVL();
    ASSERT_TRUE(file_exists(pdf("Local Earnings.pdf")));
    if (core::test::have_pdftotext()) {
        EXPECT_NE(
            core::test::pdf_text(pdf("Local Earnings.pdf")).find(trim(format(sum_local_gross(), "@n-14.2"))),
            std::string::npos);
    }
}

TEST_F(EarningsLayoutRunTest, ASortOnTheSocialSecurityNumberOrdersNothingForAUserWithoutTheRight) {
    ASSERT_TRUE(core::test::have_pdftotext());
    // Number order (3, 2, 1) runs against name order (1, 2, 3).
    auto& emp = Access_PREmp();
    for (std::uint32_t e = 1; e <= 3; ++e) {
        PRE.EmployeeID = e;
        ASSERT_EQ(emp.TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.SSN = static_cast<std::int32_t>(400000000 - e * 100000000);
        ASSERT_EQ(emp.Update(), Level::Benign);
    }
    save_layout("PrintFedEarningsVL", "PRE:LastName", "", "+PRE:SSN,+PRE:LastName");
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.always_message("view the PDF", 2u);
    const auto names_in_order = [&] {
        (void)remove_file(pdf("Federal Earnings.pdf"));
        PrintFedEarningsVL();
        const std::string text = core::test::pdf_text(pdf("Federal Earnings.pdf"));
        const auto ann = text.find("Ann Able"), cy = text.find("Cy Cole");
        EXPECT_NE(ann, std::string::npos) << text;
        EXPECT_NE(cy, std::string::npos) << text;
        return ann < cy ? std::string("Ann, Cy") : std::string("Cy, Ann");
    };
    const auto set_right = [](std::uint8_t right) {
        USR = UserFileRecord{};
        USR.USERID = UserID.view();
        const bool known = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        USR.ViewConfidential = right;
        ASSERT_EQ(known ? Access_UserFile().Update() : Access_UserFile().Insert(), Level::Benign);
    };
    set_right(1);
    EXPECT_EQ(names_in_order(), "Cy, Ann");
    set_right(0);
    EXPECT_EQ(names_in_order(), "Ann, Cy");
}

// A point one thread reaches and another waits for; a wait gives up after a while rather than
// hang the suite.
class EarningsLayoutGate {
  public:
    void open() {
        {
            std::lock_guard lock(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    bool wait() {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

class EarningsLayoutMailRecorder final : public core::ReportMailer {
  public:
    bool send(const core::ReportMailJob& job) override {
        std::lock_guard lock(m_);
        jobs.push_back(job);
        return true;
    }
    std::vector<core::ReportMailJob> jobs;

  private:
    std::mutex m_;
};

struct EarningsLayoutThreadRun {
    report::PreviewAnswer choice;
    const char* view_answer = "No";
    std::function<void()> in_preview;
    std::vector<std::string> opened;
    std::vector<std::string> view_questions;
};

TEST_F(EarningsLayoutRunTest, TwoRunsOnTwoThreadsKeepTheirOwnPdfChoiceAndFile) {
    EarningsLayoutMailRecorder mailer;
    core::ReportMailer* previous = core::set_report_mailer(&mailer);
    const auto run_on_thread = [](void (*procedure)(), EarningsLayoutThreadRun& run) {
        return std::thread([procedure, &run] {
            framework::ScriptedSession s;
            SessionScope scope(s);
            LauncherScope launcher([&run](const LaunchRequest& r) {
                run.opened.insert(run.opened.end(), r.argv.begin(), r.argv.end());
                return LaunchResult{};
            });
            s.on_preview("", [&run](const report::PreviewRequest&) {
                if (run.in_preview) run.in_preview();
                return run.choice;
            });
            s.always_message("view the PDF", run.view_answer);
            procedure();
            for (const auto& m : s.message_transcript()) run.view_questions.push_back(m);
            data::close_thread_connection();
        });
    };
    // The federal run asks for a PDF to view, but first waits in its preview while the state run
    // mails its own PDF from start to end.
    use_sample("PrintFedEarningsVL");
    EarningsLayoutGate fed_in_preview, state_done;
    EarningsLayoutThreadRun fed, state;
    fed.choice.make_pdf = true;
    fed.view_answer = "Yes";
    fed.in_preview = [&] {
        fed_in_preview.open();
        EXPECT_TRUE(state_done.wait());
    };
    state.choice.email = true;
    MM = {"state@example.com", "State", "State figures"};
    std::thread ft = run_on_thread(&PrintFedEarningsVL, fed);
    ASSERT_TRUE(fed_in_preview.wait());
    use_sample("PrintStateEarningsVL");
    std::thread st = run_on_thread(&PrintStateEarningsVL, state);
    st.join();
    state_done.open();
    ft.join();
    core::set_report_mailer(previous);
    MM = {};

    EXPECT_TRUE(file_exists(pdf("Federal Earnings.pdf")));
    EXPECT_TRUE(file_exists(pdf("State Earnings.pdf")));
    ASSERT_EQ(mailer.jobs.size(), 1u);
    EXPECT_EQ(mailer.jobs[0].pdf, pdf("State Earnings.pdf"));
    EXPECT_EQ(mailer.jobs[0].to_address, "state@example.com");
    EXPECT_EQ(fed.opened, std::vector<std::string>{pdf("Federal Earnings.pdf")});
    EXPECT_TRUE(state.opened.empty());
    EXPECT_EQ(fed.view_questions.size(), 1u);
    EXPECT_TRUE(state.view_questions.empty());  // a mailed PDF is made without asking
}

}  // namespace
}  // namespace qal::reports::earnings
