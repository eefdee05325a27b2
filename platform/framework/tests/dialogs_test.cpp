// The dialogs: several files at once, colours, fonts, and printers as CUPS lists them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/framework/dialogs.h"
#include "platform/framework/printer_dialog.h"
#include "platform/framework/scripted_session.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

TEST(FileDialog, SeveralFilesComeBackOneEach) {
    ScriptedSession session;
    session.on_file_dialog("Attach", std::string("/tmp/a.pdf|/tmp/b c.png"));
    session.on_file_dialog("Nothing", std::nullopt);
    SessionScope scope(session);
    const auto files = multi_file_dialog({FileDialogRequest::Kind::Open, "Attach files", {}, "*.*|*.*", {}});
    ASSERT_TRUE(files);
    EXPECT_EQ(*files, (std::vector<std::string>{"/tmp/a.pdf", "/tmp/b c.png"}));
    EXPECT_FALSE(multi_file_dialog({FileDialogRequest::Kind::Open, "Nothing", {}, {}, {}}));
}

TEST(ColourDialog, AnsweredOrCancelled) {
    ScriptedSession session;
    session.on_colour("Row colour", 0x00FF00L).on_colour("Text", std::nullopt);
    SessionScope scope(session);
    EXPECT_EQ(colour_dialog("Row colour", 0xFF), 0x00FF00L);
    EXPECT_FALSE(colour_dialog("Text colour"));
    EXPECT_THROW(colour_dialog("Other"), UnexpectedInteraction);
}

TEST(FontDialog, AnsweredCancelledOrAskedOfNobody) {
    const FontChoice bold{"Arial", 14, 0xFF0000L, 700 | kFontItalic};
    const FontChoice start{"Times New Roman", 10, 0, 400};
    {
        ScriptedSession session;
        session.on_font_dialog("Company", bold).on_font_dialog("Company", std::nullopt);
        session.on_font_dialog("Employee", start);
        SessionScope scope(session);
        // In the order given, the last one again after that.
        EXPECT_EQ(font_dialog("Company name font", start), bold);
        EXPECT_FALSE(font_dialog("Company name font", bold));
        EXPECT_FALSE(font_dialog("Company name font", bold));
        EXPECT_EQ(font_dialog("Employee font", bold), start);
        EXPECT_THROW(font_dialog("Other", start), UnexpectedInteraction);
        ASSERT_EQ(session.font_requests().size(), 5u);
        EXPECT_EQ(session.font_requests()[1].initial, bold);
        EXPECT_EQ(session.font_requests()[0].initial, start);
    }
    // A session with nobody to ask (a headless smoke run) answers Cancel.
    struct Nobody final : UiSession {
        void run_window(WindowManager&) override {}
        std::optional<std::string> ask_file(const FileDialogRequest&) override { return std::nullopt; }
        std::optional<Day> ask_date(const DateRequest&) override { return std::nullopt; }
        std::string ask_popup(const PopupMenu&) override { return {}; }
        unsigned answer_message(const MessageRequest&) override { return 1; }
    } nobody;
    SessionScope scope(nobody);
    EXPECT_FALSE(font_dialog("Company name font", start));
}

// Stand-ins for lpstat and lpoptions on a PATH of their own, logging their arguments.
class PrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        old_path_ = path ? path : "";
        setenv("PATH", folder_.path().c_str(), 1);
        set_printer_target({});
    }
    void TearDown() override { setenv("PATH", old_path_.c_str(), 1); }
    void tool(const std::string& name, const std::string& body) {
        const auto file = folder_ / name;
        std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"${0%/*}/log\"\n" << body;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    void cups(const std::string& names, const std::string& default_name) {
        tool("lpstat", "case \"$1\" in -e) printf '" + names +
                           "';; -d) printf 'system default destination: " + default_name + "\\n';; esac\n");
        tool("lpoptions", "printf 'PageSize/Media Size: Letter *Legal A4\\nDuplex/Two-sided: *None\\n'\n");
    }
    std::string log() const {
        std::ifstream in(folder_ / "log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    qal::testing::TempFolder folder_;
    std::string old_path_;
};

struct PrinterCase {
    const char* name;
    const char* printers;  // lpstat -e; nullptr: no CUPS at all
    bool setup;
    std::optional<PrinterChoice> answer;
    bool chosen;
    const char* target;
    const char* message;  // part of the message shown, "" none
};

class PrinterDialogTest : public PrinterTest, public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterDialogTest, ListsAsksAndSets) {
    const auto& c = GetParam();
    if (c.printers) cups(c.printers, "Shop");
    ScriptedSession session;
    if (c.printers && *c.printers) session.on_printer("Print", c.answer);
    if (*c.message) session.expect_message(c.message, "OK");
    SessionScope scope(session);
    EXPECT_EQ(printer_dialog("Print Setup", c.setup), c.chosen);
    EXPECT_EQ(printer_target().printer, c.target);
    EXPECT_TRUE(session.unused_expectations().empty());
    if (!session.printer_requests().empty()) {
        const auto& r = session.printer_requests().front();
        EXPECT_EQ(r.current, "Shop");
        ASSERT_EQ(r.printers.size(), 2u);
        EXPECT_TRUE(r.printers[1].is_default);
        EXPECT_EQ(r.printers[0].paper, c.setup ? "Legal" : "");
        EXPECT_EQ(r.printers[0].paper_sizes.size(), c.setup ? 3u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterDialogTest,
    ::testing::Values(PrinterCase{"NoCups", nullptr, false, std::nullopt, false, "", "CUPS is not installed"},
                      PrinterCase{"NoPrinter", "", false, std::nullopt, false, "", "No printer is set up"},
                      PrinterCase{"Chosen", "Office\\nShop\\n", false, PrinterChoice{"Office", 2}, true,
                                  "Office", ""},
                      PrinterCase{"SetUp", "Office\\nShop\\n", true, PrinterChoice{"Shop", 1, true, "A4"},
                                  true, "Shop", ""},
                      PrinterCase{"Cancelled", "Office\\nShop\\n", false, std::nullopt, false, "", ""},
                      PrinterCase{"NotOffered", "Office\\nShop\\n", false, PrinterChoice{"Lab"}, false, "",
                                  "no printer \"Lab\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrinterTest, PrinterNamesReachCupsAsOneArgumentEach) {
    cups("Front;touch${IFS}hacked\\n", "x");
    std::string current;
    (void)cups_paper_sizes("Front;touch hacked", current);
    EXPECT_NE(log().find("-p Front;touch hacked -l"), std::string::npos) << log();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "hacked"));
    std::string why;
    const auto printers = cups_printers(why);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, "Front;touch${IFS}hacked");
}

}  // namespace
}  // namespace qal::framework
