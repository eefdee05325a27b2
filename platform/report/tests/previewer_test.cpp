#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/report/printer.h"
#include "platform/report/scripted_report_session.h"
#include "testing/temp_folder.h"

namespace qal::report {
namespace {

const std::vector<std::string> kPages = {"p1.wmf", "p2.wmf", "p3.wmf"};

TEST(Previewer, SessionSeesThePagesAndChoosesAmongTheOfferedChoices) {
    ScriptedReportSession session;
    SessionScope scope(session);
    session.on_preview([](const PreviewRequest& r) {
        EXPECT_EQ(r.pages->size(), 3u);
        EXPECT_EQ(r.title, "Time Off Report");
        return PreviewAnswer{.print = true, .export_rows = true};
    });
    PreviewAnswer a = preview_pages({&kPages, "Time Off Report", 100, PREVIEW_EXPORT | PREVIEW_PDF});
    EXPECT_TRUE(a.print);
    EXPECT_TRUE(a.export_rows);
    EXPECT_FALSE(a.make_pdf);
    EXPECT_EQ(session.previews(), std::vector<std::size_t>{3});
}

TEST(Previewer, ChoicesThatWereNotOfferedAndUnscriptedPreviewsFailLoudly) {
    struct Case {
        unsigned offered;
        PreviewAnswer answer;
    };
    const Case cases[] = {{PREVIEW_PDF, {.export_rows = true}},
                          {PREVIEW_EXPORT, {.make_pdf = true}},
                          {PREVIEW_EXPORT | PREVIEW_PDF, {.email = true}}};
    for (const Case& c : cases) {
        ScriptedReportSession session;
        SessionScope scope(session);
        session.on_preview([&](const PreviewRequest&) { return c.answer; });
        EXPECT_THROW(preview_pages({&kPages, "R", 100, c.offered}), UnexpectedInteraction);
    }
    ScriptedReportSession unscripted;
    SessionScope scope(unscripted);
    EXPECT_THROW(preview_pages({&kPages, "R"}), UnexpectedInteraction);
    ScriptedMessages messages_only;  // a session that cannot show pages
    SessionScope inner(messages_only);
    EXPECT_THROW(preview_pages({&kPages, "R"}), UnexpectedInteraction);
    EXPECT_THROW(ask_save_file({"Export", "", ""}), UnexpectedInteraction);
}

class FakePrinter final : public ReportPrinter {
  public:
    bool is_ready = true;
    std::vector<PrintJob> jobs;
    bool ready(std::string& why) const override {
        if (!is_ready) why = "Printer is off.";
        return is_ready;
    }
    PrintResult print(const PrintJob& job) override {
        jobs.push_back(job);
        return {true, {}};
    }
};

TEST(Printing, CopiesGoToTheConfiguredPrinter) {
    FakePrinter printer;
    PrinterScope scope(printer);
    EXPECT_TRUE(print_pages(kPages, 3, "Proof Listing", false));
    EXPECT_TRUE(print_pages(kPages, 0));  // no copies asked: one
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].copies, 3);
    EXPECT_EQ(printer.jobs[0].pages->size(), 3u);
    EXPECT_FALSE(printer.jobs[0].collate);
    EXPECT_EQ(printer.jobs[0].title, "Proof Listing");
    EXPECT_EQ(printer.jobs[1].copies, 1);
}

TEST(Printing, WithoutAPrinterTheUserIsToldWhy) {
    FakePrinter printer;
    printer.is_ready = false;
    PrinterScope scope(printer);
    ScriptedMessages session;
    session.expect("Print Report", "OK");
    SessionScope ss(session);
    EXPECT_FALSE(print_pages(kPages, 1));
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(session.seen().size(), 1u);
    EXPECT_NE(session.seen()[0].text.find("No printer is set up"), std::string::npos);
    EXPECT_NE(session.seen()[0].text.find("Printer is off."), std::string::npos);
}

TEST(Printing, CupsIsNotReadyWithoutTheLpCommand) {
    qal::testing::TempFolder empty;
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", empty.path().c_str(), 1);
    CupsPrinter cups("office");
    std::string why;
    bool ready = cups.ready(why);
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_FALSE(ready);
    EXPECT_NE(why.find("lp"), std::string::npos);
}

TEST(Printing, ThePrintersPdfIsMadeWhereNoOtherUserCanReadIt) {
    // A stand-in lp notes the modes of the folder and file it was given, and whether it could
    // read the file.
    qal::testing::TempFolder bin;
    const std::string seen = (bin / "seen.txt").string();
    {
        std::ofstream lp(bin / "lp");
        lp << "#!/bin/sh\nfor f; do last=\"$f\"; done\n"
           << "stat -c %a \"$(dirname \"$last\")\" > '" << seen << "'\n"
           << "head -c 5 \"$last\" >> '" << seen << "'\n";
    }
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    qal::testing::TempFolder pages;
    const std::string page = (pages / "p1.wmf").string();
    {
        // An empty letter page, as the report engine writes it.
        const unsigned char bytes[] = {0xD7, 0xCD, 0xC6, 0x9A, 0,  0, 0, 0, 0,    0,    0x34, 0x21,
                                       0xF8, 0x2A, 0xE8, 0x03, 0,  0, 0, 0, 0x0D, 0x8E, 1,    0,
                                       9,    0,    0,    3,    12, 0, 0, 0, 0,    0,    3,    0,
                                       0,    0,    0,    0,    3,  0, 0, 0, 0,    0};
        std::ofstream(page, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.path().string() + ":" + old_path).c_str(), 1);
    CupsPrinter cups("office");
    const std::vector<std::string> files{page};
    PrintResult r = cups.print({&files, 1, true, "Check Register"});
    setenv("PATH", old_path.c_str(), 1);
    ASSERT_TRUE(r.ok) << r.message;
    std::ifstream in(seen);
    const std::string got{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(got, "700\n%PDF-");
}

}  // namespace
}  // namespace qal::report
