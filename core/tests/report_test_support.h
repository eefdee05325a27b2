#pragma once
// What the report-run tests share: a company in a temporary folder, a session that runs windows
// from a script and also previews pages and answers save dialogs, a printer and a PDF maker and
// mailer that only record, a few saved definitions, and a small report family over PREmp.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ReportMailer.h"
#include "core/ReportPdfMaker.h"
#include "core/ReportRun.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/report/save_file_chooser.h"
#include "testing/data/fresh_database.h"
#include "testing/temp_folder.h"

namespace qal::core::test {

// The scripted window session, plus the previewer and the save-file dialog.
class ReportSession final : public framework::UiSession,
                            public report::ReportPreviewer,
                            public report::SaveFileChooser {
  public:
    framework::ScriptedSession ui;
    std::function<report::PreviewAnswer(const report::PreviewRequest&)> on_preview;
    std::function<std::optional<std::string>(const report::SaveFileQuestion&)> on_save;
    std::vector<std::size_t> previews;  // page counts shown
    std::vector<std::string> save_titles;

    report::PreviewAnswer preview(const report::PreviewRequest& r) override {
        previews.push_back(r.pages ? r.pages->size() : 0);
        if (!on_preview) throw UnexpectedInteraction("preview nobody scripted");
        return on_preview(r);
    }
    std::optional<std::string> choose_save_file(const report::SaveFileQuestion& q) override {
        save_titles.push_back(q.title);
        if (!on_save) throw UnexpectedInteraction("save dialog nobody scripted: " + q.title);
        return on_save(q);
    }
    void run_window(framework::WindowManager& w) override { ui.run_window(w); }
    void left_open(framework::WindowManager& w) override { ui.left_open(w); }
    std::optional<std::string> ask_file(const framework::FileDialogRequest& r) override {
        return ui.ask_file(r);
    }
    std::optional<Day> ask_date(const framework::DateRequest& r) override { return ui.ask_date(r); }
    std::string ask_popup(const framework::PopupMenu& m) override { return ui.ask_popup(m); }
    unsigned answer_message(const MessageRequest& m) override { return ui.answer_message(m); }
    void beep() override { ui.beep(); }
};

class RecordingPrinter final : public report::ReportPrinter {
  public:
    struct Job {
        std::size_t pages;
        int copies;
        std::string title;
    };
    std::vector<Job> jobs;
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob& j) override {
        jobs.push_back({j.pages->size(), j.copies, j.title});
        return {true, {}};
    }
};

class RecordingPdf final : public ReportPdfMaker, public ReportMailer {
  public:
    std::vector<ReportPdfJob> pdfs;  // pages span is not kept valid
    std::vector<std::size_t> pdf_pages;
    std::vector<ReportMailJob> mails;
    bool make(const ReportPdfJob& job) override {
        pdfs.push_back({job.file, {}, job.open_after});
        pdf_pages.push_back(job.pages.size());
        return true;
    }
    bool send(const ReportMailJob& job) override {
        mails.push_back(job);
        return true;
    }
};

// Ticks a progress window until the run inside it ends.
inline void run_to_end(framework::WindowDriver& d) {
    while (d.is_open()) d.tick();
}

class ReportTest : public ::testing::Test {
  protected:
    ReportTest() : session_scope_(session_), printer_scope_(printer_) {
        const data::Outcome o = qal::testing::open_fresh_company(folder_.path());
        EXPECT_TRUE(o.ok()) << o.driver_message;
        previous_pdf_ = set_report_pdf_maker(&pdf_);
        previous_mailer_ = set_report_mailer(&pdf_);
        UserID = "ABC";
        COMPANYNAME = "Dornvale Builders  ";
        REPORTFOOTERMESSAGE = "Confidential";
        REPORTSHADINGCOLOR = 0xE0E0E0;
        GLO.PRINTPREVIEW = 1;
        GLO.PREVIEWZOOM = 0;
        EXPORTME = EmailMe = MAKEPDF = VIEWPDF = 0;
        PDFFILENAME.clear();
        RXQUEUE.free();
        GLOBALREPORTLIMIT = 0;
    }
    ~ReportTest() override {
        set_report_pdf_maker(previous_pdf_);
        set_report_mailer(previous_mailer_);
        EXPORTME = EmailMe = MAKEPDF = VIEWPDF = 0;
        GLO.PRINTPREVIEW = 0;
        data::close_thread_connection();
    }

    void add_employees(int n) {
        for (int i = 1; i <= n; ++i) {
            Access_PREmp().Clear();
            PRE.EmployeeID = static_cast<std::uint32_t>(i);
            PRE.FullName = "Employee " + std::to_string(i);
            ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
        }
    }
    // A definition of the test family; answers its id.
    std::uint32_t add_definition(std::string_view title, std::uint32_t from, std::uint32_t to,
                                 std::string_view owner = "ABC", std::string_view report = "Test Report") {
        Access_PRLimits().PrimeRecord();
        PRLIM.Report = report;
        PRLIM.ReportTitle = title;
        PRLIM.USERID = owner;
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = from;
        PRLIM.EMPLOYEETO = to;
        PRLIM.ORIENTATION = "P";
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
        return PRLIM.LimitID;
    }
    void add_user(std::string_view id) {
        Access_UserFile().Clear();
        USR.USERID = id;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }

    qal::testing::TempFolder folder_;
    ReportSession session_;
    SessionScope session_scope_;
    RecordingPrinter printer_;
    report::PrinterScope printer_scope_;
    RecordingPdf pdf_;
    ReportPdfMaker* previous_pdf_ = nullptr;
    ReportMailer* previous_mailer_ = nullptr;
};

// The test family's report: one line per employee in the definition's range.
class TestEmployeeReport : public ReportRun {
  public:
    TestEmployeeReport() : ReportRun("PrintTestReport") {}
    int copies = 1;
    int extra_limit_lines = 0;
    std::string long_limit_line;             // added after the others when set
    std::vector<report::Color> backgrounds;  // of each detail as printed
    report::PageFileNamer page_names;        // when set, the page files' names
    using ReportRun::limit_lines;

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.copies = copies;
        add_standard_bands(l);
        auto& detail = l.detail("?DETAIL", 200);
        detail.field("?PRE:EMPLOYEEID", {0, 0, 800, 180}, "@n_6", [] { return Value(PRE.EmployeeID); });
        detail.field("?PRE:FULLNAME", {1000, 0, 3000, 180}, "@s50",
                     [] { return Value(PRE.FullName.clip()); });
        return l;
    }
    std::vector<std::string> export_headings() override { return {"ID\tName"}; }
    void add_limits() override {
        add_limit_line("Employees from " + std::to_string(PRLIM.EMPLOYEEFROM) + " to " +
                       std::to_string(PRLIM.EMPLOYEETO));
        for (int i = 1; i <= extra_limit_lines; ++i) add_limit_line("Line " + std::to_string(i + 1));
        if (!long_limit_line.empty()) add_limit_line(long_limit_line);
    }
    void scan() override {
        if (page_names) report().set_page_file_namer(page_names);
        Access_PREmp().Set(PRE_KEYEMPLOYEEID);
        while (Access_PREmp().Next() == data::Level::Benign) {
            if (PRE.EmployeeID < PRLIM.EMPLOYEEFROM || PRE.EmployeeID > PRLIM.EMPLOYEETO) continue;
            print_bar("?DETAIL");
            backgrounds.push_back(report().band("?DETAIL")->background);
            export_row(std::to_string(PRE.EmployeeID) + "\t" + PRE.FullName.clip());
        }
    }
    std::int64_t primary_records() override { return Access_PREmp().Records(); }
};

}  // namespace qal::core::test
