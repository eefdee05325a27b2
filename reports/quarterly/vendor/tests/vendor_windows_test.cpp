// The forms-vendor windows through the scripted session: the folder set-up, the list's refusals
// and its keys in "Tarnock.ini", and a definition made through the form from the vendor's
// catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/ini_file.h"
#include "reports/quarterly/vendor/VendorExport.h"
#include "reports/quarterly/vendor/tests/vendor_test_user.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::quarterly::vendor {
namespace {

namespace fs = std::filesystem;
using framework::WindowDriver;

class VendorWindowsTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        PRREADONLY = 0;
        AatrixFolders() = VendorFolders{};
        ini = (company.folder() / "Tarnock.ini").string();
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    std::string key(const char* name) const { return IniFile(ini).read(kVendorSection, name, "(none)"); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string ini;
};

struct FolderCase {
    const char* lookup;
    std::optional<std::string> answer;  // under the company folder; nullopt closes the dialog
    const char* button;
    const char* program;  // as "Tarnock.ini" holds them afterwards ("~" the company folder)
    const char* data;
};
const FolderCase kFolderCases[] = {
    // The program lookup drops one trailing separator and puts the data folder under it.
    {"?LOOKUP:PROGRAM", "vendor/", "?OK", "~/vendor", "~/vendor/Aatrix Forms"},
    {"?LOOKUP:DATA", "vendor/data/", "?OK", "c:\\Program Files\\Aatrix Software", "~/vendor/data"},
    // A dialog closed unchosen keeps both folders.
    {"?LOOKUP:PROGRAM", std::nullopt, "?OK", "c:\\Program Files\\Aatrix Software",
     "c:\\Program Files\\Aatrix Software\\Aatrix Forms"},
    {"?LOOKUP:PROGRAM", "vendor", "?CANCEL", "(none)", "(none)"},
};

class VendorFolderTest : public VendorWindowsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(VendorFolderTest, LookupsOkAndCancel) {
    const FolderCase& c = GetParam();
    const std::string home = company.folder().string();
    const auto expand = [&home](std::string s) { return s[0] == '~' ? home + s.substr(1) : s; };
    session.on_file_dialog("Select a Directory",
                           c.answer ? std::optional<std::string>(home + "/" + *c.answer) : std::nullopt);
    session.next_window("SetupAatrix", [&c](WindowDriver& d) {
        d.press(c.lookup);
        d.press(c.button);
    });
    open("SetupAatrix");
    EXPECT_EQ(key("AatrixPath"), expand(c.program));
    EXPECT_EQ(key("AatrixDataPath"), expand(c.data));
}
INSTANTIATE_TEST_SUITE_P(Cases, VendorFolderTest, ::testing::ValuesIn(kFolderCases));

TEST_F(VendorWindowsTest, TheListMakesItsKeysAndRefusesAddWithoutTheCatalogue) {
    session.expect_message("Aatrix Configuration Error", 1u);
    session.next_window("BrowseAatrix", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    open("BrowseAatrix");
    EXPECT_EQ(key("AatrixPath"), "c:\\Program Files\\Aatrix Software");
    EXPECT_EQ(key("AatrixDataPath"), "c:\\Program Files\\Aatrix Software\\Aatrix Forms");
}

TEST_F(VendorWindowsTest, AFederalFormChosenFromTheCatalogueIsSavedAndPrints) {
    const fs::path vendor = company.folder() / "vendor";
    fs::create_directories(vendor);
    IniFile(ini).write(kVendorSection, "AatrixDataPath", vendor.string());
    SetConfidentialRight(1);
    std::ofstream(vendor / "forms.txt") << "CA-DE9\tDE 9\tCA\t\t0\t0\t3\t0\tQuarterly wage report\r\n"
                                        << "941\tForm 941\tFE\t\t0\t0\t3\t0\tEmployer's quarterly return\r\n"
                                        << "W2\tW-2\tFE\t\t0\t0\t2\t0\tWage statements\r\n"
                                        << "OH-UC\tUC-2\tOH\t\t0\t0\t1\t0\tOhio unemployment\r\n";
    // Printing it: a company without a company record or paychecks says so and hands nothing over.
    session.expect_message("Record Not Available", 1u);
    session.expect_message("There are no checks in the date range you selected.", 1u);
    session.next_window("BrowseAatrix", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?PRINT");
        d.press("?CLOSE");
    });
    session.next_window("UpdateAatrix", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Quarterly 941");
        // A state form allowing any type: the type chosen opens its periods.
        d.choose("?PRLIM:REPORTTYPE", 1);
        d.choose("?PRLIM:STATEID", "OH");
        EXPECT_EQ(d.window().control(d.window().number("?FORMTYPE")).text, "Ohio unemployment");
        d.choose("?PRLIM:ACCOUNTFROM", "One Month");
        d.choose("?PRLIM:JOBFROM", "February");
        EXPECT_EQ(d.window().control(d.window().number("?PRLIM:JOBFROM")).items.size(), 12u);
        d.choose("?PRLIM:REPORTTYPE", 2);  // Federal
        EXPECT_EQ(d.window().control(d.window().number("?FORMLIST")).items.size(), 2u);
        EXPECT_EQ(d.window().control(d.window().number("?FORMTYPE")).text, "Employer's quarterly return");
        EXPECT_EQ(d.window().control(d.window().number("?PRLIM:ACCOUNTFROM")).items.size(), 1u);
        d.choose("?PRLIM:JOBFROM", "3rd Quarter");
        d.type("?PRLIM:FPFROM", "2024");
        d.press("?OK");
    });
    open("BrowseAatrix");
    const auto row = [this](const char* field) {
        return qal::testing::company_value(
            company.folder(), std::string("SELECT ") + field + " FROM PRLimits WHERE Report = 'Aatrix'");
    };
    EXPECT_EQ(row("NameFrom"), "941");
    EXPECT_EQ(row("REPORTTYPE"), "F");
    EXPECT_EQ(row("AccountFrom"), "One Quarter");
    EXPECT_EQ(row("JobFrom"), "3rd Quarte");  // the field holds ten characters; the first one counts
    EXPECT_EQ(row("FPFROM"), "2024");
    EXPECT_EQ(read((vendor / "config.ini").string()).substr(0, 27), "MODE\tNormal\r\nFORM\t941\r\nDATA");
}

TEST_F(VendorWindowsTest, AReadOnlyUserMayPrintButNotConfigure) {
    PRREADONLY = 1;
    session.expect_message("read only", 1u);
    session.next_window("BrowseAatrix", [](WindowDriver& d) {
        d.press("?CONFIGURE");
        d.press("?CLOSE");
    });
    open("BrowseAatrix");
}

}  // namespace
}  // namespace qal::reports::quarterly::vendor
