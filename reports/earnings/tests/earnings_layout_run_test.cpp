// The designed earnings layouts run over payroll the posting controller posted: the writer's
// sample layouts to PDF (totals footed against the database), a layout of another report
// refused, the designer's edit path, the stored zoom and the layout's filters.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ReportMailer.h"
#include "core/tests/pdf_test_files.h"
#include "platform/components/report_writer/layout.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsLayouts.h"
#include "testing/module/fresh_company.h"

namespace qal::reports {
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
    std::string save_layout(const char* type, const char* field, const char* filter = "") {
        rw::Layout layout = rw::new_layout(type, "Test layout");
        layout.filter = filter;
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
        if (!core::test::have_pdftotext()) continue;
        const std::string text = core::test::pdf_text(pdf(c.pdf_name));
        const Decimal total = c.total();
        EXPECT_GT(total, Decimal(0));
        EXPECT_NE(text.find(trim(format(total, "@n-14.2"))), std::string::npos) << text;
        EXPECT_NE(text.find("DORNVALE BUILDERS"), std::string::npos);
    }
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

class EarningsLayoutMailer final : public core::ReportMailer {
  public:
    bool send(const core::ReportMailJob& job) override {
        jobs.push_back(job);
        exists.push_back(file_exists(job.pdf));
        return true;
    }
    std::vector<core::ReportMailJob> jobs;
    std::vector<bool> exists;
};

TEST_F(EarningsLayoutRunTest, EmailFromThePreviewMakesTheNamedPdfWithoutOpeningItAndMailsIt) {
    EarningsLayoutMailer mailer;
    core::ReportMailer* previous = core::set_report_mailer(&mailer);
    MM.TOADDRESS = "owner@example.com";
    MM.TONAME = "Owner";
    MM.SUBJECT = "Federal figures";
    use_sample("PrintFedEarningsVL");
    session.on_preview("", report::PreviewAnswer{.email = true});
    PrintFedEarningsVL();  // no "View PDF?" question: e-mail never opens the PDF
    core::set_report_mailer(previous);
    ASSERT_EQ(mailer.jobs.size(), 1u);
    EXPECT_EQ(mailer.jobs[0].pdf, pdf("Federal Earnings.pdf"));
    EXPECT_TRUE(mailer.exists[0]);
    EXPECT_EQ(mailer.jobs[0].to_address, "owner@example.com");
    EXPECT_EQ(mailer.jobs[0].subject, "Federal figures");
    EXPECT_TRUE(session.unused_expectations().empty());
    MM = {};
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
    save_layout("PrintFedEarningsVL", "PRE:LastName", "PRE:SSN = 0");
    std::size_t pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = r.pages->size();
        return report::PreviewAnswer{};
    });
    // Without the executive right employee 2 is left out; every number reads 0, so no filter on
    // it can tell one employee's from another's.
    PrintFedEarningsVL();
    EXPECT_EQ(pages, 1u);
    save_layout("PrintFedEarningsVL", "PRE:LastName", "PRE:SSN = 123456789");
    EXECPR = 1;
    session.expect_message("No records found!", 1u).expect_message("Nothing to Preview.", 1u);
    PrintFedEarningsVL();
    EXPECT_TRUE(session.unused_expectations().empty());
}

}  // namespace
}  // namespace qal::reports
