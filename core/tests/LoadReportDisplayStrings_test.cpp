#include "core/LoadReportDisplayStrings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/ini_file.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

struct Expected {
    DisplayString which;
    const char* text;
};

constexpr Expected kDefaults[] = {
    {DisplayString::ProgWinTitlePrvw, "Generating Report"},
    {DisplayString::ProgWinTitlePrnt, "Printing Report"},
    {DisplayString::ProgWinPctText, "% Completed"},
    {DisplayString::ProgWinRecText, "Records Read"},
    {DisplayString::ProgWinUsrText, "user line"},
    {DisplayString::AskPrvwDialogTitle, "Preview"},
    {DisplayString::AskPrvwDialogText, "Do you wish to PREVIEW this Report?"},
    {DisplayString::CancelAreYouSureTitle, "Question"},
    {DisplayString::CancelPrvwPartialText,
     "Report Cancellation Requested!||Preview Report generated so far?"},
    {DisplayString::NothingToPrntText, "Nothing to Print."},
    {DisplayString::AsciiOutMasks, "Text|*.TXT|All Files|*.*"},
    {DisplayString::ButtonYesNoIgnore, "&Yes|&No|&Ignore"},
    {DisplayString::ButtonOk, "&Ok"},
};

TEST(LoadReportDisplayStrings, MissingFileGivesEveryDefault) {
    qal::testing::TempFolder dir;
    LoadReportDisplayStrings("Do you wish to PREVIEW this Report?", "Preview", "user line",
                             (dir / "REDUREZU.INI").string());
    for (const Expected& e : kDefaults)
        EXPECT_EQ(display_string(e.which), e.text) << display_string_key(e.which);
    EXPECT_TRUE(display_string(DisplayString::NoDfltPrtrText).ends_with("Continue with report anyway?"));
}

TEST(LoadReportDisplayStrings, EntriesOverrideAndAreCutToTheirSize) {
    qal::testing::TempFolder dir;
    std::string file = (dir / "REDUREZU.INI").string();
    IniFile ini(file);
    ASSERT_TRUE(ini.write("DISPLAY STRINGS 2.0", "ProgWinPctText", "% fertig").ok());
    ASSERT_TRUE(ini.write("Display Strings 2.0", "AskPrvwDialogTitle", "Vorschau").ok());
    ASSERT_TRUE(ini.write("DISPLAY STRINGS 2.0", "ButtonOk", std::string(80, 'k')).ok());
    ASSERT_TRUE(ini.write("DISPLAY STRINGS 2.0", "CancelPrvwPartialText", std::string(200, 'c')).ok());
    ASSERT_TRUE(ini.write("DISPLAY STRINGS 2.0", "NoDfltPrtrText", std::string(300, 'n')).ok());
    ASSERT_TRUE(ini.write("OTHER", "ButtonYes", "wrong section").ok());

    LoadReportDisplayStrings("Do you wish to PREVIEW this Report?", "Preview", "", file);
    EXPECT_EQ(display_string(DisplayString::ProgWinPctText), "% fertig");
    EXPECT_EQ(display_string(DisplayString::AskPrvwDialogTitle), "Vorschau");
    EXPECT_EQ(display_string(DisplayString::ButtonOk), std::string(63, 'k'));
    EXPECT_EQ(display_string(DisplayString::CancelPrvwPartialText), std::string(127, 'c'));
    EXPECT_EQ(display_string(DisplayString::NoDfltPrtrText), std::string(254, 'n'));
    EXPECT_EQ(display_string(DisplayString::ButtonYes), "&Yes");
    EXPECT_EQ(display_string(DisplayString::ProgWinUsrText), "");

    // Every call overwrites the table: a later run without the file is back to the defaults.
    LoadReportDisplayStrings("Q", "T", "", (dir / "missing.ini").string());
    EXPECT_EQ(display_string(DisplayString::ProgWinPctText), "% Completed");
    EXPECT_EQ(display_string(DisplayString::AskPrvwDialogTitle), "T");
}

}  // namespace
}  // namespace qal::core
