// Two report runs on two threads, each started with its own PDF name, recipient and definition,
// made to overlap at the points where one used to read what the other had just set.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/tests/report_test_support.h"

namespace qal::core::test {
namespace {

using namespace std::chrono_literals;

// A point one thread reaches and another waits for; a wait gives up after a while rather than
// hang the suite when a run never gets there.
class Gate {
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
        return cv_.wait_for(lock, 60s, [this] { return open_; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Records each run's PDF and mail, and lets a test hold a run inside its PDF step.
class SharedRecorder final : public ReportPdfMaker, public ReportMailer {
  public:
    std::function<void(const std::string& file)> on_make;
    bool make(const ReportPdfJob& job) override {
        {
            std::lock_guard lock(m_);
            pdfs.push_back(job.file);
        }
        if (on_make) on_make(job.file);
        return true;
    }
    bool send(const ReportMailJob& job) override {
        std::lock_guard lock(m_);
        mails.push_back(job);
        return true;
    }
    std::vector<std::string> pdfs;
    std::vector<ReportMailJob> mails;

  private:
    std::mutex m_;
};

// The test family's report, told when it opens its files and keeping the title it printed.
class HeldReport final : public TestEmployeeReport {
  public:
    std::function<void()> on_open;
    std::string printed_title;

  protected:
    void open_files() override {
        if (on_open) on_open();
    }
    void scan() override {
        printed_title = title();
        TestEmployeeReport::scan();
    }
};

struct RunOnThread {
    report::PreviewAnswer choice;
    std::vector<std::string> save_names;  // names the save dialog proposed
    std::string printed_title;
    int response = 0;
};

class ReportRunThreadsTest : public ReportTest {
  protected:
    // Runs `report` on its own thread and session, previewing with `choice` and keeping the
    // proposed name in the save dialog.
    std::thread start(HeldReport& report, RunOnThread& out) {
        return std::thread([&report, &out] {
            ReportSession session;
            SessionScope scope(session);
            session.ui.on_window("PrintTestReport", run_to_end);
            session.ui.always_message("View PDF?", "No");
            session.on_preview = [&out](const report::PreviewRequest&) { return out.choice; };
            session.on_save = [&out](const report::SaveFileQuestion& q) {
                out.save_names.push_back(q.file_name);
                return std::optional<std::string>(q.file_name);
            };
            out.response = report.run();
            out.printed_title = report.printed_title;
            data::close_thread_connection();
        });
    }
};

TEST_F(ReportRunThreadsTest, EachRunKeepsItsOwnPdfNameMailChoiceAndDefinition) {
    add_employees(3);
    add_user("ABC");
    const auto first = add_definition("First run", 1, 1);
    const auto second = add_definition("Second run", 1, 3);
    const std::string first_pdf = (folder_ / "first.pdf").string();
    const std::string second_pdf = (folder_ / "second.pdf").string();
    SharedRecorder recorder;
    set_report_pdf_maker(&recorder);
    set_report_mailer(&recorder);

    // The first run opens its files, then waits while the second starts with other values and
    // stops inside its PDF step; the first then runs to its end (asking for a PDF, no mail) and
    // the second finishes, mailing its PDF.
    Gate first_open, second_in_pdf, first_done;
    HeldReport a, b;
    a.on_open = [&] {
        first_open.open();
        EXPECT_TRUE(second_in_pdf.wait());
    };
    recorder.on_make = [&](const std::string& file) {
        if (file != second_pdf) return;
        second_in_pdf.open();
        EXPECT_TRUE(first_done.wait());
    };
    RunOnThread ran_a, ran_b;
    ran_a.choice.make_pdf = true;
    ran_b.choice.email = true;

    ReportFilter = std::to_string(first);
    PDFFILENAME = first_pdf;
    MM = {"first@example.com", "First", "First report"};
    std::thread ta = start(a, ran_a);
    ASSERT_TRUE(first_open.wait());
    ReportFilter = std::to_string(second);
    PDFFILENAME = second_pdf;
    MM = {"second@example.com", "Second", "Second report"};
    std::thread tb = start(b, ran_b);
    std::thread finish_a([&] {
        ta.join();
        first_done.open();
    });
    finish_a.join();
    tb.join();

    EXPECT_EQ(ran_a.response, 1);
    EXPECT_EQ(ran_b.response, 1);
    EXPECT_EQ(ran_a.printed_title, "First run");
    EXPECT_EQ(ran_b.printed_title, "Second run");
    EXPECT_EQ(ran_a.save_names, std::vector<std::string>{first_pdf});
    EXPECT_TRUE(ran_b.save_names.empty());  // a mailed PDF is made without asking
    EXPECT_EQ(recorder.pdfs, (std::vector<std::string>{second_pdf, first_pdf}));
    ASSERT_EQ(recorder.mails.size(), 1u);
    EXPECT_EQ(recorder.mails[0].pdf, second_pdf);
    EXPECT_EQ(recorder.mails[0].to_address, "second@example.com");
    EXPECT_EQ(recorder.mails[0].subject, "Second report");
}

}  // namespace
}  // namespace qal::core::test
