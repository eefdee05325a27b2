// The EEO-1 report of a posted period printed from the list: page 2's counts, the data file
// re-read at its published positions by a script of its own, and the unassigned employees' window.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/ReportRun.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/tests/eeo_fixture.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::reports::compliance::eeo::testing {
namespace {

const Day kWeek = make_date(6, 14, 2024);

class EEO1ReportTest : public EEOTest {
  protected:
    const std::string here_ = current_folder();
    EEO1ReportTest() {
        const StaffMember staff[] = {
            {1, "Ann Able", "Female", "African American", "1.1"},
            {2, "Bob Baker", "Male", "Hispanic", "6"},
            {3, "Cal Cole", "Male", "Caucasian", "6"},
            {4, "Dee Dunn", "Female", "Asian", "8"},
            {5, "Eve Egan", "female", "Mixed", "1.2"},  // not "Female": counts as female all the same
            {6, "Fay Ford", "Female", "Other", "6"},    // no column: neither counted nor listed
            {7, "Gus Gray", "Male", "Pacific", "0"},    // no category: listed
        };
        for (const StaffMember& s : staff) add_staff(s);
        add_craft("CARP", "Carpenter");
        std::vector<std::pair<std::uint32_t, std::vector<SampleLine>>> sheets;
        for (std::uint32_t id = 1; id <= 7; ++id)
            sheets.push_back({id, {hours("8", "CARP"), hours("2", "CARP")}});
        post(1, kWeek, sheets);
        Access_Systems().Set();
        EXPECT_EQ(Access_Systems().Next(), data::Level::Benign);
        SYS.FedTaxID = "12-3456789";
        SYS.PHONE = "(555) 123-4567";
        SYS.NAICS = "236220";
        EXPECT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
        launches_ = std::make_unique<LauncherScope>([this](const LaunchRequest& r) {
            opened_.push_back(r.argv);
            return LaunchResult{};
        });
        // The program started in a folder of its own, which the run must leave alone.
        EXPECT_TRUE(set_current_folder(started_in.path().string()).ok());
    }
    ~EEO1ReportTest() override { (void)set_current_folder(here_); }
    // The data file of this year, beside the company's files.
    std::string data_file() const {
        return (company.folder() / ("File1" + std::to_string(year_of(today())) + "0000001.txt")).string();
    }
    qal::testing::TempFolder started_in;
    std::uint32_t eeo1(const char* title, const char* from = "6/1/2024", const char* to = "6/30/2024") {
        return add_definition(title, [from, to](WindowDriver& d) {
            d.choose("?PRLIM:REPORTTYPE", "EEO\u20131");
            EXPECT_TRUE(d.visible("?LOC:DUNNUMBER"));
            EXPECT_FALSE(d.visible("?PRLIM:SELECTEDJOBS"));
            d.check("?PRLIM:SELECTEDDATES", true);
            d.type("?PRLIM:DATEFROM", from).type("?PRLIM:DATETO", to);
            d.check("?PRLIM:INCLUDESTATESSUMMARY", true);
            d.type("?LOC:DUNNUMBER", "987654321");
            d.type("?LOC:OFFICIALNAME", "Pat Price").type("?LOC:OFFICIALTITLE", "Owner");
            d.type("?LOC:COUNTY", "Sacramento County");
            d.check("?PRLIM:INCLUDEOTHER", true);
        });
    }
    std::map<std::string, std::string> parsed(const std::string& file) const {
        std::string out;
        EXPECT_EQ(
            run_and_capture(
                {"python3", (std::filesystem::path(__FILE__).parent_path() / "eeo1_parse.py").string(), file},
                out),
            0);
        std::map<std::string, std::string> fields;
        std::size_t at = 0;
        bool first = true;
        while (at < out.size()) {
            const std::size_t nl = out.find('\n', at);
            const std::string line = out.substr(at, nl - at);
            at = nl == std::string::npos ? out.size() : nl + 1;
            if (first) {
                EXPECT_EQ(line, "ok");
                first = false;
                continue;
            }
            const std::size_t eq = line.find('=');
            if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return fields;
    }
    std::unique_ptr<LauncherScope> launches_;
    std::vector<std::vector<std::string>> opened_;
};

TEST_F(EEO1ReportTest, CountsTheFileAndTheUnassignedEmployees) {
    eeo1("EEO-1 June");
    const PRLimitsRecord def = stored("EEO-1 June");
    EXPECT_EQ(def.REPORTTYPE.clip(), "1");
    EXPECT_EQ(def.CostCodeTo.clip(), "987654321");  // the number typed, not the funding agency
    std::vector<std::string> unassigned;
    session.next_window("DisplayUnassignedQ", [&unassigned](WindowDriver& d) {
        for (int r = 1; r <= d.rows("?LIST1"); ++r)
            unassigned.push_back(trim(d.cell("?LIST1", r, 1) + " " + d.cell("?LIST1", r, 2)));
        d.press("?OK");
    });
    // A file of that name where the program started is someone else's business: left as it was.
    const std::string here_file =
        (started_in.path() / ("File1" + std::to_string(year_of(today())) + "0000001.txt")).string();
    ASSERT_TRUE(qal::testing::plant_file(here_file, "not the run's\r\n").ok());
    (void)print_row(1, "PrintEEO1");
    EXPECT_EQ(unassigned, (std::vector<std::string>{"7 Gray, Gus"}));
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_TRUE(page_has(1, "SF 100 - Page 2"));

    const std::string file = data_file();
    ASSERT_TRUE(file_exists(file));
    EXPECT_EQ(read_binary(here_file).bytes, "not the run's\r\n");
    std::vector<std::string> here;
    for (const auto& e : std::filesystem::directory_iterator(started_in.path()))
        here.push_back(e.path().filename().string());
    EXPECT_EQ(here, (std::vector<std::string>{here_file.substr(here_file.rfind('/') + 1)}));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].back(), file);
    auto f = parsed(file);
    EXPECT_EQ(f["constant"], "1      11");
    EXPECT_EQ(f["c3"], "1");
    EXPECT_EQ(f["c1"], "2");
    EXPECT_EQ(f["dun"], "987654321");
    EXPECT_EQ(f["county"], "Sacramento County");
    EXPECT_EQ(f["period"], "0601202406302024");
    EXPECT_EQ(f["naics"], "236220");
    EXPECT_EQ(f["official_name"], "Pat Price");
    EXPECT_EQ(f["official_title"], "Owner");
    EXPECT_EQ(f["phone"], "5551234567");
    EXPECT_EQ(f["ein"], "123456789");
    // Column letters A..N: A Hispanic male, C White male, J Black female, L Asian female, N two or more
    // female.
    EXPECT_EQ(f["block1.1"], "0,0,0,0,0,0,0,0,0,1,0,0,0,0;1");
    EXPECT_EQ(f["block1.2"], "0,0,0,0,0,0,0,0,0,0,0,0,0,1;1");
    EXPECT_EQ(f["block6"], "1,0,1,0,0,0,0,0,0,0,0,0,0,0;2");
    EXPECT_EQ(f["block8"], "0,0,0,0,0,0,0,0,0,0,0,1,0,0;1");
    // The total is a count of the distinct employees with a category and a column.
    const std::string counted = sql(
        "SELECT COUNT(DISTINCT d.\"EmployeeID\") FROM \"PRDetail\" d JOIN \"PREmp\" e ON e.\"EmployeeID\" = "
        "d.\"EmployeeID\" WHERE e.\"EEOCategory\" <> 0 AND e.\"EthnicCode\" <> 'Other'");
    EXPECT_EQ(f["block10"].substr(f["block10"].find(';') + 1), counted);
    (void)remove_file(file);
}

TEST_F(EEO1ReportTest, APeriodWithoutLinesReplacesTheFileWithZerosAndShowsNoWindow) {
    eeo1("EEO-1 empty", "1/1/2023", "1/31/2023");
    const std::string file = data_file();
    // An earlier file of the same name is replaced, never added to.
    (void)remove_file(file);
    ASSERT_TRUE(qal::testing::plant_file(file, "an earlier file\r\n").ok());
    (void)print_row(1, "PrintEEO1");
    auto f = parsed(file);
    EXPECT_EQ(f["block10"], "0,0,0,0,0,0,0,0,0,0,0,0,0,0;0");
    (void)remove_file(file);
}

// The file's character set is ASCII: a line break or TAB is a blank, an accent is dropped, and a
// letter with no ASCII form is listed with the wage files' errors and no file is written (the
// earlier one stays).
TEST_F(EEO1ReportTest, ALetterTheFileCannotHoldIsListedAndNoFileWritten) {
    eeo1("EEO-1 June");
    const std::string file = data_file();
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.COMPANYNAME = "Jos\u00e9 Builders\r\nS999\tEVIL";
    SYS.CITY = "Sacramento";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    session.on_window("DisplayUnassignedQ", [](WindowDriver& d) { d.press("?OK"); });
    (void)print_row(1, "PrintEEO1");
    auto f = parsed(file);
    EXPECT_EQ(f["company"], "Jose Builders  S999 EVIL");

    ASSERT_TRUE(qal::testing::plant_file(file, "an earlier file\r\n").ok());
    opened_.clear();
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.CITY = "\u5927\u962a";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    std::vector<std::string> listed;
    session.expect_message("File Export found 1 Error(s).", "OK");
    session.next_window("BrowseW2Errors", [&listed](WindowDriver& d) {
        for (int r = 1; r <= d.rows("?LIST1"); ++r)
            listed.push_back(d.cell("?LIST1", r, 3) + " " + d.cell("?LIST1", r, 4));
        d.press("?BUTTON2");
    });
    session.expect_message("Export Process was halted due to errors.", "OK");
    (void)print_row(1, "PrintEEO1");
    EXPECT_EQ(listed, (std::vector<std::string>{"City [Position 110 through 129] [\u5927\u962a]"}));
    EXPECT_EQ(read_binary(file).bytes, "an earlier file\r\n");
    EXPECT_TRUE(opened_.empty());
    (void)remove_file(file);
}

// A cell of four figures: 1,000 Hispanic women in category 6, a line each in June, added to the
// seven of the fixture. Worked by hand: the cell 1,000; row 6 adds Bob and Cal (Fay has no column),
// 1,002; the total row's Hispanic women 1,000, and its total 1,000 + Ann, Bob, Cal, Dee and Eve,
// 1,005. Printed whole under the layout check.
TEST_F(EEO1ReportTest, AThousandInOneCellPrintsWhole) {
    std::vector<std::string> names;
    for (std::uint32_t n = 0; n < 1000; ++n) names.push_back("Hana H" + std::to_string(n));
    std::vector<std::pair<std::uint32_t, std::vector<SampleLine>>> sheets;
    for (std::uint32_t n = 0; n < 1000; ++n) {
        add_staff({1000 + n, names[n].c_str(), "Female", "Hispanic", "6"});
        sheets.push_back({1000 + n, {hours("8", "CARP")}});
    }
    post(2, kWeek, sheets);
    eeo1("EEO-1 June");
    const std::string file = data_file();
    session.on_window("DisplayUnassignedQ", [](WindowDriver& d) { d.press("?OK"); });
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    (void)print_row(1, "PrintEEO1");
    ::unsetenv("QALPR_LAYOUT_CHECK");
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) ADD_FAILURE() << f.line();
    ASSERT_EQ(pages_.size(), 2u);
    for (const std::string& t : pages_[1]) EXPECT_EQ(t.find('#'), std::string::npos) << t;
    EXPECT_EQ(std::count(pages_[1].begin(), pages_[1].end(), "1,000"), 2);  // the cell and its column total
    EXPECT_TRUE(page_has(1, "1,002"));
    EXPECT_TRUE(page_has(1, "1,005"));
    auto f = parsed(file);
    EXPECT_EQ(f["block6"], "1,1000,1,0,0,0,0,0,0,0,0,0,0,0;1002");
    (void)remove_file(file);
}

}  // namespace
}  // namespace qal::reports::compliance::eeo::testing
