// The definition windows of the utilization and OSHA families as a clerk uses them: the texts the
// form packs come back as typed, the EEO-1 number survives the funding agency, the EEO-1 date check,
// duplicates and favourites (OSHA under its own report name), another user's lock, and a read-only
// user who prints but is refused every write.
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/UserFile.h"
#include "reports/compliance/eeo/tests/eeo_fixture.h"

namespace qal::reports::compliance::eeo::testing {
namespace {

class EEOWindowsTest : public EEOTest {
  protected:
    static std::string favourite_name(std::uint32_t id) {
        for (Access_MemLimit().Set(); Access_MemLimit().Next() == data::Level::Benign;)
            if (ML.LimitID == id) return ML.ReportName.clip();
        return "";
    }
    static int definitions() {
        int n = 0;
        for (Access_PRLimits().Set(); Access_PRLimits().Next() == data::Level::Benign;) ++n;
        return n;
    }
};

TEST_F(EEOWindowsTest, PackedTextsComeBackAsTypedAndTheEEO1NumberStays) {
    const auto id = add_definition("Texts", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a Utilization Report  (New)");
        d.type("?LOC:CAUCASIAN", "W").type("?LOC:AFRICANAMERICAN", "B").type("?LOC:HISPANIC", "H");
        d.type("?LOC:ASIAN", "A").type("?LOC:NATIVEAMERICAN", "I");
        d.type("?LOC:FUNDINGAGENCY", "Federal Highway Admin");  // 21 characters: cut to 20
        d.type("?LOC:COVEREDAREA", "Sacramento Metro Area 01");
    });
    PRLimitsRecord r = stored("Texts");
    ASSERT_EQ(r.LimitID, id);
    EXPECT_EQ(r.Report.clip(), "EEO");
    EXPECT_EQ(r.REPORTTYPE.clip(), "C");
    EXPECT_EQ(r.REPORTBASEDON.clip(), "C");
    EXPECT_EQ(r.USERID.clip(), UserID.view());
    EXPECT_EQ(r.ORIENTATION.clip(), "L");
    const std::string headings = r.FieldList.str();
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(headings.substr(n * 20, 1), std::string(1, "WBHAI"[n]));
    // Reopened: the same texts in the same entries; then typed as EEO-1 with a number.
    session.expect_message("Please Set Date Range", "OK");
    session.next_window("UpdateEEOLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?LOC:HISPANIC"), "H");
        EXPECT_EQ(d.text("?LOC:FUNDINGAGENCY"), "Federal Highway Admi");
        EXPECT_EQ(d.text("?LOC:COVEREDAREA"), "Sacramento Metro Area 01");
        d.choose("?PRLIM:REPORTTYPE", "EEO\u20131");
        EXPECT_FALSE(d.visible("?PRLIM:SELECTEDJOBS"));
        EXPECT_FALSE(d.enabled("?LOC:HISPANIC"));
        d.type("?LOC:DUNNUMBER", "123456789");
        d.press("?OK");
        EXPECT_TRUE(d.is_open());  // no date range yet
        d.check("?PRLIM:SELECTEDDATES", true)
            .type("?PRLIM:DATEFROM", "1/1/2024")
            .type("?PRLIM:DATETO", "12/31/2024");
        d.press("?OK");
    });
    session.next_window("BrowseEEOLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowseEEOLimits");
    r = stored("Texts");
    EXPECT_EQ(r.REPORTTYPE.clip(), "1");
    EXPECT_EQ(r.CostCodeTo.clip(), "123456789");
    EXPECT_EQ(r.CostCodeFrom.clip(), "Federal Hi");  // the agency's first half is kept as it was
}

TEST_F(EEOWindowsTest, DuplicatesFavouritesLocksAndReadOnlyUsers) {
    const auto id = add_definition("June");
    session.expect_message("Report Added", "OK");
    session.next_window("BrowseEEOLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?DUPLICATE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.select_row("?BROWSE:1", d.find_row("?BROWSE:1", 1, "June"));
        d.press("?MEMORIZE");
        d.close();
    });
    (void)open("BrowseEEOLimits");
    EXPECT_FALSE(stored("Copy of June").LimitID == 0);
    EXPECT_EQ(favourite_name(id), "P/R Utilization Report");

    // An OSHA favourite carries the OSHA list's name.
    session.next_window("UpdateOshaLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Log");
        d.press("?OK");
    });
    session.expect_message("Report Added", "OK");
    session.next_window("BrowseOSHALimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.select_row("?BROWSE:1", 1);
        d.press("?MEMORIZE");
        d.close();
    });
    (void)open("BrowseOSHALimits");
    const PRLimitsRecord log = stored("Log");
    EXPECT_EQ(log.REPORTTYPE.clip(), "300");
    EXPECT_EQ(log.ORIENTATION.clip(), "N");
    EXPECT_EQ(log.W2YEAR, year_of(today()));
    EXPECT_EQ(favourite_name(log.LimitID), "P/R OSHA Report");

    // Locked by another user: the form shows it disabled and OK writes nothing.
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), data::Level::Benign);
    PRLIM.USERID = "ZZZ";
    PRLIM.LOCKED = 1;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session.next_window("UpdateEEOLimits", [](WindowDriver& d) {
        EXPECT_FALSE(d.enabled("?PRLIM:REPORTTITLE"));
        EXPECT_TRUE(d.enabled("?PRINT"));
        d.press("?OK");
    });
    session.next_window("BrowseEEOLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", d.find_row("?BROWSE:1", 1, "June"));
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowseEEOLimits");
    EXPECT_EQ(stored("June").USERID.clip(), "ZZZ");

    // A read-only user prints but cannot add or copy.
    PRREADONLY = 1;
    const int before = definitions();
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("NOTE...", "OK");
    session.on_window("PrintEEO", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    bool printed = false;
    session.on_preview("", [&printed](const report::PreviewRequest&) {
        printed = true;
        return report::PreviewAnswer{};
    });
    session.next_window("BrowseEEOLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.select_row("?BROWSE:1", 1);
        d.press("?DUPLICATE");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.close();
    });
    (void)open("BrowseEEOLimits");
    EXPECT_EQ(definitions(), before);
    EXPECT_FALSE(printed);  // nothing posted: "There is no detail" is told instead
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing
