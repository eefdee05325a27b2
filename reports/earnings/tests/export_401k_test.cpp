// The 401k information window over paychecks the posting controller posted: both file layouts
// re-read by Python's csv module, and the cases where the file must not be written or must differ.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/View401kExportFile.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/module/fresh_company.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::earnings {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Export401kTest : public qal::testing::ModuleTest {
  protected:
    Export401kTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        // 401(k) as the pre-tax deferral, the flat union dues standing in for a Roth one.
        for (auto [number, code] : {std::pair{1, "D"}, std::pair{2, "AA"}}) {
            Access_PRDed().Clear();
            PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
            EXPECT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
            PRD.BOX12CODE = code;
            EXPECT_EQ(Access_PRDed().Update(), Level::Benign);
        }
        posting::sample::SampleEmployee ann{1, "Ann \"Annie\" Able"};
        ann.k401 = ann.union_dues = true;
        posting::sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        posting::sample::SampleEmployee cy{3, "Cy Cole"};
        for (const auto& e : {ann, bob, cy}) EXPECT_TRUE(posting::sample::write_employee(e));
        set_employee(1, [] {
            PRE.SSN = 12345678;  // 012-34-5678
            PRE.FirstName = "Ann";
            PRE.LastName = "Able \"Annie\"";
        });
        set_employee(2, [] { PRE.SSN = 987654321; });
        post({{1, 40, 50}, {2, 40, 30}});
        user_right(1);
        export_file = (company.folder() / "k401.csv").string();
    }
    ~Export401kTest() override {
        EXECPR = 0;
        POSTTYPE = 0;
    }
    static void set_employee(std::uint32_t id, const std::function<void()>& change) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        change();
        ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
    }
    static void user_right(std::uint8_t on) {
        Access_UserFile().UseFile();
        Access_UserFile().Clear();
        USR.USERID = UserID.str();
        const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        if (!found) {
            USR = UserFileRecord{};
            USR.USERID = UserID.str();
        }
        USR.ViewConfidential = on;
        ASSERT_EQ(found ? Access_UserFile().Update() : Access_UserFile().TryInsert(), Level::Benign);
    }
    struct Hours {
        std::uint32_t employee;
        int hours, rate;
    };
    // Hours for the week ending 6/14/2024, checks dated 6/20/2024 (or the week and date given).
    static void post(const std::vector<Hours>& work, Day week_end = make_date(6, 14, 2024),
                     Day check_date = make_date(6, 20, 2024)) {
        auto& tr = Access_PRTrans();
        std::set<std::int64_t> before;
        for (tr.Set(); tr.Next() == Level::Benign;) before.insert(tr.Position());
        for (const auto& w : work) {
            posting::sample::SampleLine l;
            l.type = 1;
            l.hours = Decimal(w.hours);
            l.rate = Decimal(w.rate);
            l.amount = Decimal(w.hours * w.rate);
            ASSERT_NE(posting::sample::write_timesheet(1, w.employee, week_end, {l}), 0u);
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (!before.count(tr.Position())) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckDate = check_date;
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
    }
    // A 401k definition added through the list and its form, changed by the case on the form.
    std::uint32_t add_definition(const std::function<void(WindowDriver&)>& change = {}) {
        // Each a title of its own: a report's definitions do not share one.
        const std::string title = "401k " + std::to_string(++definitions_);
        session.next_window("UpdateDeductionReportLimits", [this, change, title](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            d.choose("?PRLIM:INCLUDEOTHER",
                     "Export 401k Audit Information (Deductions with W-2 box 12 \"D\" or \"AA\")");
            d.type("?PRLIM:JOBFROM", "PLAN-7").type("?PRLIM:W2FILENAME", export_file);
            d.type("?PRLIM:W2YEAR", "2024");
            d.choose("?PRLIM:QUARTER", "Range of Check Dates");
            d.type("?PRLIM:DATEFROM", "6/1/2024").type("?PRLIM:DATETO", "6/30/2024");
            if (change) change(d);
            d.press("?OK");
        });
        session.next_window("BrowseDeductionReportLimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        (void)open("BrowseDeductionReportLimits");
        std::uint32_t id = 0;
        for (Access_PRLimits().Set(PRLIM_KEYLIMITID); Access_PRLimits().Next() == Level::Benign;)
            id = std::max(id, PRLIM.LimitID);
        EXPECT_NE(id, 0u);
        return id;
    }
    // Opens the window for the definition and exports the tabs asked, in that order.
    void export_tabs(std::uint32_t id, std::vector<int> tabs, bool header = true) {
        ReportFilter = std::to_string(id);
        session.next_window("View401kExportFile", [tabs, header](WindowDriver& d) {
            d.check("?EXPORTHEADER", header);
            for (int tab : tabs) {
                d.window().control("?SHEET1").choice = tab;
                d.press("?EXPORT");
            }
            d.press("?CLOSE");
        });
        LauncherScope launcher([this](const LaunchRequest& r) {
            opened.push_back(r.argv.empty() ? std::string() : r.argv.front());
            return launched;
        });
        open("View401kExportFile");
    }
    // The file as Python's csv module reads it: one line per row, fields joined by "|".
    static std::string csv_rows(const std::string& file) {
        const std::string script =
            "import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline='')):\n"
            "    print(str(len(r)) + ':' + '|'.join(r))\n";
        std::string out;
        EXPECT_EQ(run_and_capture({"python3", "-c", script, file}, out), 0);
        return out;
    }
    std::string export_file;
    int definitions_ = 0;
    std::vector<std::string> opened;
    LaunchResult launched;  // what showing the file answers
};

// A machine without a text viewer: the file is written, and the words say so.
TEST_F(Export401kTest, WithoutAViewerTheFileIsWrittenAndSaidToBe) {
    const std::uint32_t id = add_definition();
    launched.code = LAUNCH_FILE_NOT_FOUND;
    launched.message = "No such file or directory";
    session.expect_message("The file " + export_file + " was written; no program to show it was found.",
                           "OK");
    export_tabs(id, {1});
    EXPECT_TRUE(fs::exists(export_file));
    EXPECT_FALSE(csv_rows(export_file).empty());
}

TEST_F(Export401kTest, BothLayoutsReadBackWithTheirHeadersAndFigures) {
    const std::uint32_t id = add_definition();
    const std::string style1 = export_file + ".1", style2 = export_file + ".2";
    export_tabs(id, {1});
    fs::rename(export_file, style1);
    export_tabs(id, {2});
    fs::rename(export_file, style2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], export_file);
    EXPECT_EQ(fs::status(style1).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    std::istringstream rows1(csv_rows(style1));
    std::string header, ann, bob, extra;
    std::getline(rows1, header);
    std::getline(rows1, ann);
    std::getline(rows1, bob);
    EXPECT_FALSE(std::getline(rows1, extra)) << extra;  // Cy has no hours this year
    EXPECT_EQ(
        header,
        "42:Plan Number|Social Security Number|Pay Date|Employee Last Name|Employee First Name|Gender|"
        "Birth Date|Original Hire Date|Termination Date|Rehire Date|Address Line 1|Address Line 2|City|"
        "State Code|Zip Code|Marital Status|Division|Statement Language Indicator|Excluded Class|Excluded "
        "Class Effective Date|Union Member|Union Member Effective Date|Home/Cellular Telephone Number|Work "
        "Telephone Number|Email Address|Worksite Web Access Indicator|Period Plan Compensation|Period Gross "
        "Compensation|Period Taxable Compensation|Period Plan Hours|YTD Plan Compensation|YTD Gross "
        "Compensation|YTD Taxable Compensation|YTD Plan Hours|EE Pre-tax Deferral Rate|EE Pre-tax Deferral "
        "Amount|EE Roth(k) After-tax Deferral Rate|EE Roth(k) After-tax Deferral Amount|ER Safe Harbor "
        "Match|ER Profit Sharing Amount|Loan Number|Loan Repayments");
    // Ann: 5% of 2,000.00 pre-tax at her own rate; the flat dues as Roth keep the 99.99 marker.
    EXPECT_EQ(
        ann,
        "42:PLAN-7|012345678|06/30/2024|Able \"Annie\"|Ann|||||||||||S|0001|||||||||Y|2,000.00|2,000.00|"
        "0.00|40.00|2,000.00|2,000.00|0.00|40.00|5.00|100.00|99.99|25.00|0.00|0.00||0.00");
    EXPECT_EQ(bob.substr(0, 28), "42:PLAN-7|987654321|06/30/20");

    std::istringstream rows2(csv_rows(style2));
    std::vector<std::string> lines2;
    for (std::string l; std::getline(rows2, l);) lines2.push_back(l);
    ASSERT_EQ(lines2.size(), 4u);  // header, Ann, Bob, Cy
    EXPECT_EQ(
        lines2[0],
        "19:SSN|Employee Name|Birth Date|Hire Date|Annual Salary|Hours|Total Comp|Eligible Comp|PreTax "
        "Contribution|Roth Contribution|Employer Match|Prevailing Wage Contribution|PreTax Contribution "
        "Rate|Roth Contribution Rate|Address 1|Address 2|City|State|Zip");
    EXPECT_EQ(
        lines2[1],
        "19:012-34-5678|Ann \"Annie\" Able|||0.00|40.00|2,000.00|2,000.00|100.00|25.00|0.00|0.00|5.00|0.00|"
        "||||");
    EXPECT_EQ(lines2[3].substr(0, 13), "19:|Cy Cole||");
}

// A salaried deferrer paid without hours: the deferral withheld (5% of 3,250.00 = 162.50) belongs
// to the plan, so the first layout lists him too; Cy, with neither hours nor deferral, stays out.
TEST_F(Export401kTest, ASalariedDeferrerWithoutHoursIsInTheFirstLayout) {
    posting::sample::SampleEmployee dave{4, "Dave Okafor"};
    dave.k401 = true;
    ASSERT_TRUE(posting::sample::write_employee(dave));
    posting::sample::SampleLine l;  // a salary line, no hours
    l.amount = Decimal::from_text("3250.00");
    ASSERT_NE(posting::sample::write_timesheet(2, 4, make_date(6, 14, 2024), {l}), 0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    POSTTYPE = 0;
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> rows;
    for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;)
        if (PRTR.EmployeeID == 4) rows.push_back(tr.Position());
    for (const std::int64_t row : rows) {
        ASSERT_EQ(tr.Reget(row), Level::Benign);
        PRTR.CheckDate = make_date(6, 20, 2024);
        ASSERT_EQ(tr.Update(), Level::Benign);
    }
    ReportFilter = std::to_string(add_definition());
    Export401kRows built;
    ASSERT_TRUE(Build401kRows(built, std::numeric_limits<std::int64_t>::max()));
    std::vector<std::uint32_t> ids;
    for (const Style1Row& r : built.style1) ids.push_back(r.employee_id);

    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4u), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 3u), 0);
    for (const Style1Row& r : built.style1)
        if (r.employee_id == 4) {
            EXPECT_EQ(r.pretax.to_string(2), "162.50");
            EXPECT_TRUE(r.ytd_hours.is_zero());
        }
}

TEST_F(Export401kTest, OnePassOverTheFilesMakesTheSameRows) {
    ReportFilter = std::to_string(add_definition());
    Export401kRows by_employee, one_pass;
    ASSERT_TRUE(Build401kRows(by_employee, std::numeric_limits<std::int64_t>::max()));
    ASSERT_TRUE(Build401kRows(one_pass, 0));
    ASSERT_FALSE(by_employee.style1.empty());
    EXPECT_EQ(Style1Lines(one_pass.style1, true), Style1Lines(by_employee.style1, true));
    EXPECT_EQ(Style2Lines(one_pass.style2, true), Style2Lines(by_employee.style2, true));
}

// A month inside a year of more paychecks reads only the month's deductions; employees stored out
// of id order still come out as the id key gives them, namesakes by id.
TEST_F(Export401kTest, RowsAreTheSameHoweverTheFilesAreRead) {
    for (std::uint32_t id : {9u, 5u})  // stored 9 before 5
        ASSERT_TRUE(posting::sample::write_employee({.id = id, .name = "Dee Dunn", .k401 = true}));
    post({{5, 20, 40}, {9, 10, 40}});
    post({{1, 30, 50}, {2, 30, 30}, {5, 8, 40}, {9, 4, 40}}, make_date(5, 17, 2024), make_date(5, 23, 2024));
    post({{1, 10, 50}, {2, 10, 30}, {5, 2, 40}}, make_date(4, 19, 2024), make_date(4, 25, 2024));
    // By name namesakes keep the name key's order (stored order), by id the ids'.
    for (const auto& [order, dees] : {std::pair{"By Employee Name", std::vector<std::uint32_t>{9, 5}},
                                      std::pair{"By Employee ID", std::vector<std::uint32_t>{5, 9}}}) {
        SCOPED_TRACE(order);
        ReportFilter = std::to_string(
            add_definition([order](WindowDriver& d) { d.choose("?PRLIM:PRINTORDER", order); }));
        Export401kRows by_employee, one_pass;
        ASSERT_TRUE(Build401kRows(by_employee, std::numeric_limits<std::int64_t>::max()));
        ASSERT_TRUE(Build401kRows(one_pass, 0));
        EXPECT_EQ(Style1Lines(one_pass.style1, true), Style1Lines(by_employee.style1, true));
        EXPECT_EQ(Style2Lines(one_pass.style2, true), Style2Lines(by_employee.style2, true));
        std::vector<std::uint32_t> ids1, ids2;
        for (const auto& r : one_pass.style1) ids1.push_back(r.employee_id);
        for (const auto& r : one_pass.style2) ids2.push_back(r.employee_id);
        EXPECT_EQ(ids1, (std::vector<std::uint32_t>{1, 2, dees[0], dees[1]}));
        EXPECT_EQ(ids2, (std::vector<std::uint32_t>{1, 2, 3, dees[0], dees[1]}));
        // Dee 5: June 800.00 with its 5% deferral; the year also April's and May's.
        const std::vector<std::string> lines = Style1Lines(one_pass.style1, false);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[dees[0] == 5 ? 2 : 3].find(
                      "\"800.00\",\"800.00\",\"0.00\",\"20.00\",\"1,200.00\",\"1,200.00\","
                      "\"0.00\",\"30.00\",\"5.00\",\"40.00\""),
                  std::string::npos);
    }
}

// What the file holds or whether it is written, case by case.
TEST_F(Export401kTest, AChosenFileLongerThanTheDefinitionKeepsIsRefused) {
    const std::string too_long = "/" + std::string(56, 'f') + ".csv";  // 61 characters
    session.on_file_dialog("Select a Filename", too_long);
    session.expect_message("The file name " + too_long + " is longer than the 60 characters", "Ok");
    const std::uint32_t id = add_definition([&](WindowDriver& d) {
        d.press("?LOOKUPFILE");
        EXPECT_EQ(clip(d.text("?PRLIM:W2FILENAME")), export_file);  // not a cut of the chosen path
    });
    EXPECT_TRUE(session.unused_expectations().empty());
    Access_PRLimits().Clear();
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.W2Filename.clip(), export_file);
}

TEST_F(Export401kTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void(WindowDriver&)> definition;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"without the SSN right both SSN columns are empty",
         [this] { user_right(0); },
         {},
         [this] {
             const std::string rows = csv_rows(export_file);
             EXPECT_NE(rows.find("42:PLAN-7||06/30/2024|Able"), std::string::npos) << rows;
         }},
        {"a quarter selection pays on the quarter's last day",
         {},
         [](WindowDriver& d) {
             d.type("?PRLIM:DATETO", "1/15/2024");
             d.choose("?PRLIM:QUARTER", "2nd Quarter");
         },
         [this] { EXPECT_NE(csv_rows(export_file).find("|012345678|06/30/2024|"), std::string::npos); }},
        {"a year selection pays on 31 December",
         {},
         [](WindowDriver& d) { d.choose("?PRLIM:QUARTER", "Entire Year"); },
         [this] { EXPECT_NE(csv_rows(export_file).find("|012345678|12/31/2024|"), std::string::npos); }},
        {"a period without the paycheck keeps the year's figures",
         {},
         [](WindowDriver& d) { d.type("?PRLIM:DATEFROM", "7/1/2024").type("?PRLIM:DATETO", "7/31/2024"); },
         [this] {
             EXPECT_NE(csv_rows(export_file)
                           .find("|Y|0.00|0.00|0.00|0.00|2,000.00|2,000.00|0.00|40.00||0.00||0.00|"),
                       std::string::npos);
         }},
        {"an existing file is replaced when the person agrees",
         [this] {
             std::ofstream(export_file) << "old\n";
             session.expect_message("already exists", "&Yes");
         },
         {},
         [this] { EXPECT_EQ(read_text(export_file).find("old"), std::string::npos); }},
        {"an existing file is kept when the person declines",
         [this] {
             std::ofstream(export_file) << "old\n";
             session.expect_message("already exists", "&No");
         },
         {},
         [this] {
             EXPECT_EQ(read_text(export_file), "old\n");
             EXPECT_TRUE(opened.empty());
         }},
        {"a folder in the file's place is refused",
         [this] {
             fs::create_directory(export_file);
             session.expect_message("is not a plain file", "Ok");
         },
         {},
         [this] { EXPECT_TRUE(opened.empty()); }},
        {"a file that cannot be created stops with the reason",
         [this] {
             export_file = (company.folder() / "missing" / "k401.csv").string();
             session.expect_message("Creating File", "Ok");
         },
         {},
         [this] {
             EXPECT_TRUE(opened.empty());
             EXPECT_FALSE(fs::exists(export_file));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string kept = export_file;
        opened.clear();
        std::error_code ec;
        fs::remove_all(export_file, ec);
        if (c.before) c.before();
        export_tabs(add_definition(c.definition), {1});
        c.check();
        fs::remove_all(export_file, ec);
        export_file = kept;
        user_right(1);
    }
}

// A 401(k) file killed while it is written, in its header, its first row and its last row, leaves
// the earlier file at its name whole and nothing beside it (where the file system has no unnamed
// files, a work file); run again it writes what an uninterrupted run writes, owner-only, and no
// work file is left. The runs are child processes: this test program started
// again on the Export401kChild test, which may write only so many bytes to any file once it agrees
// to replace the earlier file, so the system kills it (SIGXFSZ) in the row at that count.
constexpr const char* k401kKillFolder = "QALPR_401K_KILL_FOLDER";
constexpr const char* k401kKillDefinition = "QALPR_401K_KILL_DEFINITION";
constexpr const char* k401kKillBytes = "QALPR_401K_KILL_BYTES";
constexpr const char* k401kNamedOnly = "QALPR_401K_KILL_NAMED";  // as on a file system without unnamed files
constexpr const char* k401kFile = "k401.csv";
constexpr const char* kEarlierFile = "last month's file\r\n";

class FileSizeLimitedSession : public framework::ScriptedSession {
  public:
    unsigned answer_message(const MessageRequest& m) override {
        const unsigned answer = ScriptedSession::answer_message(m);
        if (m.text.find("Replace it?") != std::string::npos)
            qal::testing::die_past_bytes_named_by(k401kKillBytes);
        return answer;
    }
};

// The child: the definition's first layout exported into the environment's folder.
TEST(Export401kChild, Run) {
    const char* folder = std::getenv(k401kKillFolder);
    const char* id = std::getenv(k401kKillDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    std::optional<NamedWorkFilesOnly> named;
    if (std::getenv(k401kNamedOnly)) named.emplace();
    siblings::register_stand_ins();
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    FileSizeLimitedSession s;
    s.on_window("View401kExportFile", [](WindowDriver& d) {
        d.check("?EXPORTHEADER", true);
        d.window().control("?SHEET1").choice = 1;
        d.press("?EXPORT");
        d.press("?CLOSE");
    });
    s.always_message("Replace it?", "Yes");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    PRLIM.LimitID = static_cast<std::uint32_t>(std::atoi(id));
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    const std::string target = (fs::path(folder) / k401kFile).string();
    ASSERT_LE(target.size(), decltype(PRLIM.W2Filename)::width) << target;
    PRLIM.W2Filename = target;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
    ReportFilter = id;
    (void)ProcedureTable::instance().call("View401kExportFile");
    data::close_thread_connection();
}

int run_401k_child(const fs::path& folder, std::uint32_t id, std::size_t bytes = 0, bool named_only = false) {
    std::vector<std::string> variables{std::string(k401kKillFolder) + "=" + folder.string(),
                                       std::string(k401kKillDefinition) + "=" + std::to_string(id)};
    if (bytes) variables.push_back(std::string(k401kKillBytes) + "=" + std::to_string(bytes));
    if (named_only) variables.push_back(std::string(k401kNamedOnly) + "=1");
    const pid_t pid = qal::testing::spawn_self({"Export401kChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) names.push_back(e.path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Export401kTest, AKilledFileLeavesTheEarlierOneWholeAndTheRerunWritesTheSameFile) {
    const std::uint32_t id = add_definition();
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        EXPECT_TRUE(qal::testing::plant_file((to / k401kFile).string(), kEarlierFile).ok());
        return to;
    };
    const fs::path clean = copy("clean");
    ASSERT_EQ(run_401k_child(clean, id), 0);
    const std::string expected = read_binary((clean / k401kFile).string()).bytes;
    // Where each row starts: the header, Ann's and Bob's.
    std::vector<std::size_t> rows{0};
    for (std::size_t at = expected.find('\n'); at != std::string::npos && at + 1 < expected.size();
         at = expected.find('\n', at + 1))
        rows.push_back(at + 1);
    ASSERT_EQ(rows.size(), 3u) << expected;
    const std::vector<std::string> left = names_in(clean);

    // Each row by default, and the first employee's on named work files.
    const struct {
        std::size_t row;
        bool named_only;
    } kills[] = {{0, false}, {1, false}, {2, false}, {1, true}};
    for (const auto& [row, named_only] : kills) {
        SCOPED_TRACE("killed in row " + std::to_string(row + 1) + (named_only ? ", named work files" : ""));
        const fs::path folder = copy("kill" + std::to_string(row) + (named_only ? "n" : ""));
        const std::size_t end = row + 1 < rows.size() ? rows[row + 1] : expected.size();
        const std::size_t bytes = (rows[row] + end) / 2;
        const int killed = run_401k_child(folder, id, bytes, named_only);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        EXPECT_EQ(read_binary((folder / k401kFile).string()).bytes, kEarlierFile);
        std::size_t work = 0;  // a named work file of the killed run, cut in that row
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with(std::string(k401kFile) + ".part-")) {
                ++work;
                EXPECT_EQ(fs::file_size(e.path()), bytes) << e.path();
            }
        EXPECT_EQ(work, named_only ? 1u : 0u);

        ASSERT_EQ(run_401k_child(folder, id, 0, named_only), 0);
        EXPECT_EQ(read_binary((folder / k401kFile).string()).bytes, expected);
        EXPECT_EQ(names_in(folder), left);
        EXPECT_EQ(fs::status(folder / k401kFile).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace
}  // namespace qal::reports::earnings
