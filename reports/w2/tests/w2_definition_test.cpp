// The W-2 definitions through their list and form: a new one's defaults and checks, export paths
// stored in either form, another user's lock and a read-only user.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/sample_company.h"
#include "reports/w2/W2Definition.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::w2 {
namespace {

using data::Level;
using framework::WindowDriver;

TEST(W2ExportPath, StoredPathsOfBothFormsAreRead) {
    struct Case {
        const char *stored, *folder, *file;
    };
    for (const Case& c :
         {Case{"c:\\data\\w2.txt", "c:\\data", "w2.txt"}, Case{"c:\\data", "c:\\data", ""},
          Case{"c:\\data^w2.txt", "c:\\data", "w2.txt"}, Case{"w2.txt", "", ""}, Case{"", "", ""}}) {
        const ExportPath p = SplitExportPath(c.stored);
        EXPECT_EQ(p.folder, c.folder) << c.stored;
        EXPECT_EQ(p.file, c.file) << c.stored;
    }
    bool fits = true;
    EXPECT_EQ(JoinExportPath({"c:\\data", "w2.txt"}, fits), "c:\\data^w2.txt");
    // Shown with the folder's own separator: the message names the file where it really is.
    EXPECT_EQ((ExportPath{"c:\\data", "w2.txt"}.whole()), "c:\\data\\w2.txt");
    EXPECT_EQ((ExportPath{"/srv/w2", "w2.txt"}.whole()), "/srv/w2/w2.txt");
    EXPECT_EQ((ExportPath{"/srv/w2/", "w2.txt"}.whole()), "/srv/w2/w2.txt");
    EXPECT_TRUE(fits);
    (void)JoinExportPath({std::string(55, 'f'), "w2.txt"}, fits);
    EXPECT_FALSE(fits);
}

class W2DefinitionTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        for (const char* id : {"ADM", "ZED"}) {
            USR = UserFileRecord{};
            USR.USERID = id;
            ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        }
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    static std::uint32_t stored(const std::function<void()>& fill) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "W2";
        PRLIM.ReportTitle = "Year end";
        PRLIM.W2YEAR = 2024;
        fill();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    static PRLimitsRecord read(std::uint32_t id) {
        PRLIM.LimitID = id;
        EXPECT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        return PRLIM;
    }
};

TEST_F(W2DefinitionTest, ANewDefinitionStartsWithItsDefaultsAndChecksItsExportFile) {
    const std::string year = std::to_string(year_of(today()));
    session.next_window("UpdateW2Limits", [&](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a W-2 Report  (New)");
        EXPECT_EQ(d.text("?LOC:FILENAME"), "W2Report" + year + ".txt");
        EXPECT_FALSE(d.enabled("?PRLIM:UNPAIDEARNINGS"));
        EXPECT_FALSE(d.visible("?TEXTGROUP"));
        d.choose("?SHEET1", "Formats");
        d.choose("?PRLIM:STATEFEDERAL", "4-Up Condensed (prints on blank paper)");
        EXPECT_TRUE(d.enabled("?PRLIM:UNPAIDEARNINGS"));
        d.check("?PRLIM:UNPAIDEARNINGS", true);
        d.choose("?PRLIM:STATEFEDERAL", "Single Wide Standard Form");
        EXPECT_FALSE(d.enabled("?PRLIM:UNPAIDEARNINGS"));
        d.type("?PRLIM:REPORTTITLE", "Year end");
        d.choose("?SHEET1", "Printing Options");
        d.choose("?PRLIM:INCLUDEGL", "Text File for Official Government Filing at ");
        EXPECT_TRUE(d.visible("?TEXTGROUP"));
        d.type("?LOC:FOLDERNAME", "/srv/w2");
        d.type("?LOC:FILENAME", " ");
        session.expect_message("Please supply a filename for text file export.", "OK");
        d.press("?OK");
        ASSERT_TRUE(d.is_open());
        d.type("?LOC:FILENAME", "w2.txt");
        d.type("?PERSONALIDENTIFICATIONNUMBER", "AB12CD34");
        // A new year names the file after it.
        d.type("?PRLIM:W2YEAR", "2023");
        EXPECT_EQ(d.text("?LOC:FILENAME"), "W2Report2023.txt");
        d.type("?LOC:FILENAME", "w2.txt");
        d.press("?OK");
    });
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "W2");
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "A");
    EXPECT_EQ(PRLIM.ORIENTATION.clip(), "R");
    EXPECT_EQ(PRLIM.PRINTORDER.clip(), "N");
    EXPECT_EQ(PRLIM.UNPAIDEARNINGS, 0);
    EXPECT_EQ(PRLIM.W2Filename.clip(), "/srv/w2^w2.txt");
    EXPECT_EQ(PRLIM.LABELFORMAT.clip(), "AB12CD34");
    EXPECT_EQ(PRLIM.USERID.clip(), "ADM");
}

// The filing group: the agency's site behind its link, the file's contact at the width the
// header record takes, and the range chosen by name, stored in name order.
TEST_F(W2DefinitionTest, TheFileGroupLinksTheFilingSiteKeepsItsContactWholeAndTheRangeIsChosenByName) {
    ASSERT_TRUE(posting::sample::write_setup());
    ASSERT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
    ASSERT_TRUE(posting::sample::write_employee({2, "Bob Baker"}));
    std::vector<std::string> opened;
    LauncherScope launcher([&](const LaunchRequest& r) {
        opened.push_back(r.argv.empty() ? "" : r.argv[0]);
        return LaunchResult{};
    });
    const std::string contact = "Patricia Contact-Person of the Payroll Department, Building 7";  // 62
    const std::string email = "payroll.department.year.end.filings@a-rather-long-company-name.example";
    session.next_window("UpdateW2Limits", [&](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Filed");
        d.press("?HELP");
        d.choose("?SHEET1", "Printing Options");
        d.press("?HELP");
        d.choose("?PRLIM:INCLUDEGL", "Text File for Official Government Filing at ");
        EXPECT_TRUE(d.visible("?EXAMPLE:PROMPT"));
        EXPECT_FALSE(d.visible("?EXAMPLE:PROMPT:2"));
        d.press("?SSALINK");
        d.type("?LOC:FOLDERNAME", "/srv/w2");
        d.type("?PRLIM:FILENAME:2", contact);
        d.type("?PRLIM:FIELDLIST:2", email);
        EXPECT_EQ(d.text("?PRLIM:FILENAME"), contact.substr(0, 30));
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        d.choose("?PRE:FULLNAME", "Bob Baker");
        EXPECT_EQ(d.text("?PRE1:FULLNAME"), "Bob Baker");  // To takes From while it is empty
        d.choose("?PRE1:FULLNAME", "Ann Able");
        d.press("?OK");
    });
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.ssa.gov/employer/"}));
    EXPECT_EQ(session.help_topics(),
              (std::vector<std::string>{"html/PR_W2_Forms_Year_End.htm#pr_w2_insert_or_change_a_w2_report",
                                        "html/PR_W2_Forms_Year_End.htm#pr_w2_forms_options_defined"}));
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Filename.clip(), contact);
    EXPECT_EQ(PRLIM.FieldList.clip(), email);
    EXPECT_EQ(PRLIM.SELECTEDEMPLOYEES, 1);
    EXPECT_EQ(PRLIM.EMPLOYEEFROM, 1u);
    EXPECT_EQ(PRLIM.EMPLOYEETO, 2u);
    // Opened again, the range shows its names and a contact typed on the general tab is the one kept.
    session.next_window("UpdateW2Limits", [&](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRE:FULLNAME"), "Ann Able");
        EXPECT_EQ(d.text("?PRE1:FULLNAME"), "Bob Baker");
        EXPECT_EQ(d.text("?PRLIM:FILENAME:2"), contact);
        d.choose("?SHEET1", "General Information");
        d.type("?PRLIM:FILENAME", "Pat");
        d.press("?OK");
    });
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?CHANGE");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Filename.clip(), "Pat");
    EXPECT_EQ(PRLIM.FieldList.clip(), email);
}

TEST_F(W2DefinitionTest, AnOlderPathOpensSplitAndAnUnknownPayerIsPutRight) {
    const auto id = stored([] {
        PRLIM.W2Filename = "c:\\data\\w2.txt";
        PRLIM.ORIENTATION = "Z";
        PRLIM.INCLUDEGL = 2;
    });
    session.next_window("UpdateW2Limits", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?LOC:FOLDERNAME:2"), "c:\\data");
        EXPECT_EQ(d.text("?LOC:FILENAME:2"), "w2.txt");
        d.press("?OK");
    });
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?CHANGE");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    const PRLimitsRecord r = read(id);
    EXPECT_EQ(r.ORIENTATION.clip(), "R");
    EXPECT_EQ(r.W2Filename.clip(), "c:\\data^w2.txt");
}

TEST_F(W2DefinitionTest, AnotherUsersLockShowsTheDefinitionReadOnly) {
    const auto id = stored([] {
        PRLIM.USERID = "ZED";
        PRLIM.LOCKED = 1;
    });
    session.next_window("UpdateW2Limits", [](WindowDriver& d) {
        for (const char* c :
             {"?PRLIM:REPORTTITLE", "?PRLIM:LOCKED", "?PRLIM:REPORTTYPE", "?KINDOFPAYER", "?LOC:FILENAME:2"})
            EXPECT_FALSE(d.enabled(c)) << c;
        d.press("?OK");
    });
    session.expect_message("This report is locked and can only be modified or deleted by user ZED.", "OK");
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?CHANGE");
        d.press("?DELETE");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    const PRLimitsRecord r = read(id);
    EXPECT_EQ(r.LOCKED, 1);
    EXPECT_EQ(r.USERID.clip(), "ZED");
}

TEST_F(W2DefinitionTest, AReadOnlyUserIsRefusedEveryWrite) {
    PRREADONLY = 1;
    session.expect_message("has read only privileges", "OK");
    session.next_window("BrowseW2Limits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseW2Limits");
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    EXPECT_NE(Access_PRLimits().Next(), Level::Benign);
}

}  // namespace
}  // namespace qal::reports::w2
