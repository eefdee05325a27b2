// The Federal Taxes tab: year figures, the edit mode, a new year and the yearly federal tax
// data file written and read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "setup/CreateFedTaxIni.h"
#include "setup/FedTaxFileKeys.h"
#include "setup/FederalTableEditMode.h"
#include "setup/FederalTaxRecords.h"
#include "setup/tests/setup_options_fixture.h"
#include "testing/module/company_sql.h"
#include "testing/plant_file.h"

namespace qal::setup::testing {
namespace {

class SetupOptionsFederalTest : public SetupOptionsTest {
  protected:
    SetupOptionsFederalTest() {
        FederalTableEditMode = 0;
        add_year(2024, "7000.00");
        add_year(2025, "4300.50");
    }
    ~SetupOptionsFederalTest() override { FederalTableEditMode = 0; }

    static void add_year(int year, const char* exemption) {
        auto& f = Access_PRTAXYR();
        f.Clear();
        PRTY.RECORDID = year - 2000;
        PRTY.YEAR = year;
        PRTY.EXEMPTIONAMOUNT = Decimal::from_text(exemption);
        PRTY.SSRATE = Decimal::from_text("6.2");
        PRTY.SSRATE2 = Decimal::from_text("6.2");
        PRTY.SSLIMIT = Decimal(176100);
        PRTY.T2EMPLERATE = Decimal::from_text("4.9");
        PRTY.T2EMPLRRATE = Decimal::from_text("13.1");
        PRTY.MCADDITIONALTHRESHOLD = 200000;
        PRTY.EFFECTIVEDATE = make_date(1, 1, year);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        EXPECT_TRUE(InsertFederalTable(year, "Single"));
        const auto id = PRTT.TABLEID;
        for (int n = 0; n < 3; ++n) {
            auto& lines = Access_PRTaxItm();
            lines.Clear();
            PRTI.TableID = id;
            PRTI.PayPeriod = n < 2 ? "Annual" : "Monthly";
            PRTI.SecondaryTable = n == 1 ? 1 : 0;
            PRTI.Minimum = Decimal(1000 * (n + 1));
            PRTI.RATE = 10.0 + n;
            EXPECT_EQ(lines.TryInsert(), data::Level::Benign);
        }
    }
    static bool read_year(int year) {
        PRTY.YEAR = year;
        return Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign;
    }
};

TEST_F(SetupOptionsFederalTest, FiguresShowWholeDollarsAndOkStoresThem) {
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6");
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2025"));
        EXPECT_EQ(w.text("?LOC:EXEMPTIONAMT"), "4,300");
        w.press("?OK");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2025));
    EXPECT_EQ(PRTY.EXEMPTIONAMOUNT, Decimal(4300));
}

TEST_F(SetupOptionsFederalTest, ARateTheYearsRowCannotHoldIsRefused) {
    session.expect_message("\"150\" is not a valid entry for this field.", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2025"));
        const std::string before = w.text("?LOC:SSRATE");
        w.type("?LOC:SSRATE", "150");  // "150.000%" shows, the field holds 99.999
        EXPECT_EQ(w.text("?LOC:SSRATE"), before);
        w.press_key(framework::key::ShiftAltM).press("?OK");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2025));
    EXPECT_EQ(PRTY.SSRATE, *Decimal::parse("6.2"));
}

TEST_F(SetupOptionsFederalTest, TheChordSwitchesTheEditModeOnlyOnTheFederalTab) {
    session.expect_message("Federal Tax Tables cannot be added|by the user.", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.press_key(framework::key::ShiftAltM);  // General tab: nothing
        EXPECT_FALSE(w.visible("?ADDYEAR"));
        w.choose("?SHEET1", "?TAB6");
        w.press_key(framework::key::Insert);  // edit mode off: refused
        w.press_key(framework::key::ShiftAltM);
        EXPECT_TRUE(w.visible("?ADDYEAR"));
        EXPECT_TRUE(w.visible("?CREATEFEDTAXINI"));
        EXPECT_FALSE(w.visible("?VIEWFEDTAXTABLE"));
        EXPECT_FALSE(w.window().control(w.window().number("?LOC:SSRATE")).read_only);
        w.press_key(framework::key::ShiftAltM);
        EXPECT_FALSE(w.visible("?ADDYEAR"));
        EXPECT_TRUE(w.visible("?VIEWFEDTAXTABLE"));
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_EQ(FederalTableEditMode, 0);
}

TEST_F(SetupOptionsFederalTest, AddANewYearCopiesTheNewestYearWithItsTables) {
    session.expect_message("Added tax year 2026.", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2024"));
        w.press("?ADDYEAR");
        EXPECT_EQ(w.rows("?LOC:TAXYEAR"), 3);
        w.press("?CANCEL");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2026));
    EXPECT_EQ(PRTY.EXEMPTIONAMOUNT, Decimal::from_text("4300.50"));
    EXPECT_EQ(PRTY.EFFECTIVEDATE, make_date(1, 1, 2025));
    const auto copied = ReadFederalTables(2026);
    ASSERT_EQ(copied.size(), 1u);
    const auto original = ReadFederalTables(2025);
    ASSERT_EQ(original.size(), 1u);
    EXPECT_NE(copied[0].id, original[0].id);
    EXPECT_EQ(ReadBracketLines(copied[0].id).size(), 3u);
    EXPECT_EQ(ReadBracketLines(original[0].id).size(), 3u);
}

TEST_F(SetupOptionsFederalTest, ReadOnlyUsersAreRefusedTheFederalWrites) {
    SETUPREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.press("?ADDYEAR").press("?CREATEFEDTAXINI").press("?CANCEL");
    });
    open("UpdatePRSetup");
    EXPECT_FALSE(read_year(2026));
    EXPECT_FALSE(file_exists(current_folder() + "/FedTax2025.ini"));
}

TEST_F(SetupOptionsFederalTest, F2InTheEffectiveDateOpensTheCalendar) {
    session.on_date("Select a Date", make_date(3, 1, 2025));
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.focus("?LOC:EFFECTIVEDATE").press_key(framework::key::F2);
        w.press("?OK");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2025));
    EXPECT_EQ(PRTY.EFFECTIVEDATE, make_date(3, 1, 2025));
}

TEST_F(SetupOptionsFederalTest, ReadOnlyUsersAreRefusedTheRefresh) {
    SETUPREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press("?UPDATEFEDTAXTABLES").press("?CANCEL");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2024));
    EXPECT_EQ(PRTY.MODIFIEDDATE, 0);  // not read from a file
    EXPECT_FALSE(read_year(2026));
}

TEST_F(SetupOptionsFederalTest, RefreshSaysWhatItDid) {
    session.always_message("Confirm Refresh Tax Tables", "Yes");
    session.expect_message("years refreshed", "OK").expect_message("Nothing newer was found", "OK");
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6")
            .press("?UPDATEFEDTAXTABLES")
            .press("?UPDATEFEDTAXTABLES")
            .press("?CANCEL");
    });
    open("UpdatePRSetup");
    ASSERT_TRUE(read_year(2024));
    EXPECT_GT(PRTY.MODIFIEDDATE, 0);
}

TEST_F(SetupOptionsFederalTest, TheFileIsWrittenAndReadsBackFieldForField) {
    ASSERT_TRUE(read_year(2025));
    const auto r = CreateFedTaxIni(company.folder().string());
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.path, (company.folder() / "FedTax2025.ini").string());
    IniFile ini(r.path);
    const auto get = [&](std::string_view key) { return ini.read(fedtax::kSection, key); };
    EXPECT_EQ(get(fedtax::kTaxYear), "2025");
    EXPECT_EQ(get(fedtax::kEffectiveDateCode), std::to_string(make_date(1, 1, 2025)));
    EXPECT_EQ(get(fedtax::kModifiedDate), std::to_string(today()));
    auto& years = Access_PRTAXYR();
    for (const auto& f : fedtax::kFigures)
        EXPECT_EQ(Decimal::from_text(get(f.key)), years.Get(f.field)->as_decimal()) << f.key;
    // Each tier 2 rate under its own key.
    EXPECT_EQ(get(fedtax::kTier2EmployeeRate), "4.9");
    EXPECT_EQ(get(fedtax::kTier2EmployerRate), "13.1");
    EXPECT_EQ(get("Single Table Minimum 1"), "1000");
    EXPECT_EQ(get("Single Table Rate 1"), "10");
    EXPECT_EQ(get("Alternate Single Table Minimum 1"), "2000");
    EXPECT_EQ(get("Single Monthly Table Rate 1"), "12");
    EXPECT_FALSE(ini.find(fedtax::kSection, "Single Table Minimum 2"));
}

// Made again for the same year, the file is replaced whole, never written through a link.
TEST_F(SetupOptionsFederalTest, TheFileMadeAgainReplacesTheEarlierOneWhole) {
    ASSERT_TRUE(read_year(2025));
    const std::string file = (company.folder() / "FedTax2025.ini").string();
    const std::string victim = (company.folder() / "victim").string();
    ASSERT_TRUE(qal::testing::plant_file(victim, "theirs").ok());
    ASSERT_TRUE(qal::testing::plant_file(file, "[Federal Taxes]\r\nTax Year=1999\r\n").ok());
    std::filesystem::create_symlink(victim, file + ".part");
    const auto r = CreateFedTaxIni(company.folder().string());
    EXPECT_TRUE(r.written) << r.error;
    EXPECT_EQ(IniFile(file).read(fedtax::kSection, fedtax::kTaxYear), "2025");
    EXPECT_EQ(read_binary(victim).bytes, "theirs");
    std::filesystem::remove(file + ".part");
}

// "Create FedTax.ini" pressed twice for one year replaces the first file with the second.
TEST_F(SetupOptionsFederalTest, CreateFedTaxIniTwiceForOneYearKeepsTheSecondFile) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::string folder = current_folder();
    ASSERT_TRUE(set_current_folder(company.folder().string()).ok());
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2025"));
        w.type("?LOC:SSLIMIT", "180000").press("?CREATEFEDTAXINI");
        w.type("?LOC:SSLIMIT", "181000").press("?CREATEFEDTAXINI").press("?CANCEL");
    });
    open("UpdatePRSetup");
    (void)set_current_folder(folder);
    const std::string file = (company.folder() / "FedTax2025.ini").string();
    EXPECT_EQ(IniFile(file).read(fedtax::kSection, "Social Security Wage Limit"), "181000");
}

TEST(FedTaxFileKeys, BracketKeysDropTheAnnualWord) {
    EXPECT_EQ(fedtax::BracketKey("Single ", "Annual", false, 1), "Single Table Minimum 1");
    EXPECT_EQ(fedtax::BracketKey("Married ", "Monthly", true, 3), "Married Monthly Table Rate 3");
    EXPECT_EQ(fedtax::BracketKey("Alternate Head of Household ", "BiWeekly", false, 7),
              "Alternate Head of Household BiWeekly Table Minimum 7");
    EXPECT_EQ(fedtax::BracketAmountKey("Alternate Single ", "Weekly", 4),
              "Alternate Single Weekly Table Amount 4");
    EXPECT_EQ(fedtax::GroupPrefix("Head of Household", 2), "");
    EXPECT_EQ(fedtax::GroupPrefix("Other", 0), "");
    EXPECT_EQ(fedtax::GroupPrefix("Married", 2), "Pre-2020 Married ");
}

TEST_F(SetupOptionsFederalTest, CreateFedTaxIniOpensTheFileWithoutAShell) {
    std::vector<LaunchRequest> launched;
    LauncherScope launcher([&](const LaunchRequest& r) {
        launched.push_back(r);
        return LaunchResult{};
    });
    const std::string folder = current_folder();
    ASSERT_TRUE(set_current_folder(company.folder().string()).ok());
    session.on_window("UpdatePRSetup", [](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB6").press_key(framework::key::ShiftAltM);
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2025"));
        w.type("?LOC:SSLIMIT", "180000").press("?CREATEFEDTAXINI").press("?CANCEL");
    });
    open("UpdatePRSetup");
    (void)set_current_folder(folder);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].kind, LaunchRequest::Kind::OpenDocument);
    ASSERT_EQ(launched[0].argv.size(), 1u);
    const std::string file = (company.folder() / "FedTax2025.ini").string();
    EXPECT_EQ(launched[0].argv[0], file);
    EXPECT_EQ(IniFile(file).read(fedtax::kSection, "Social Security Wage Limit"), "180000");
    ASSERT_TRUE(read_year(2025));
    EXPECT_EQ(PRTY.SSLIMIT, Decimal(180000));  // the year is saved before it is written
}

// The year's figures and the company record stand together: a year that cannot be written keeps
// the company record as it was, and OK says so instead of closing.
TEST_F(SetupOptionsFederalTest, AYearThatCannotBeWrittenSavesNothingAndSaysSo) {
    const std::string folder = company.folder().string();
    const std::string limit_before =
        qal::testing::company_value(folder, "SELECT \"REGULARHOURLIMIT\" FROM \"Systems\"");
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "PRTAXYR", "UPDATE"), "");
    session.expect_message("Nothing was saved.", "OK");
    session.on_window("UpdatePRSetup", [&](WindowDriver& w) {
        w.choose("?SHEET1", "?TAB3").type("?SYS:REGULARHOURLIMIT", "38");
        w.choose("?SHEET1", "?TAB6");
        w.select_row("?LOC:TAXYEAR", w.find_row("?LOC:TAXYEAR", 1, "2025"));
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(qal::testing::company_value(folder, "SELECT \"REGULARHOURLIMIT\" FROM \"Systems\""),
                  limit_before);
        // Once the year can be written, OK saves both.
        ASSERT_EQ(qal::testing::company_sql(folder, "DROP TRIGGER \"refuse_PRTAXYR_UPDATE\""), "");
        w.press("?OK");
    });
    open("UpdatePRSetup", framework::ChangeRecord);
    EXPECT_EQ(stored().REGULARHOURLIMIT, Decimal(38));
}

}  // namespace
}  // namespace qal::setup::testing
