// The posted-timesheet export: the file written from the paycheck window's employees in the
// user's column layout, read back as CSV; the layout's storage; refusals and failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "paychecks/GETPAYPERIODDISPLAY.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/run/CREATEEXPORTFILE.h"
#include "paychecks/run/CreateExportFileSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/column_name.h"
#include "testing/killed_writer.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct Line {
    std::int32_t trans;
    const char* job;
    const char* cert;
    Day date;
    const char* reg = "0";
    const char* ovt = "0";
    double reg_rate = 0;
    double ovt_rate = 0;
    std::uint8_t type = 1;
    std::uint32_t other = 0;
    const char* amount = "0";
    const char* detail = "Job";
    const char* account = "";
    const char* cost = "";
    const char* fringe = "0";
};

class ExportFileTest : public qal::testing::ModuleTest {
  protected:
    ExportFileTest() {
        ResetPaycheckModule();
        folder_ = (company.folder() / "exports").string();
        EXPECT_TRUE(make_folder(folder_).ok());
        Access_Systems().Clear();
        SYS.VacationPay = "6100";
        SYS.SICKPAYCOSTCODE = "900";
        EXPECT_EQ(Access_Systems().TryInsert(), Level::Benign);
        COSTCODELEN = 6;
        add_employee(1, "Ann Lee");
        add_employee(2, "Bo Park");
        add_employee(3, "Cy Dunn");
    }
    ~ExportFileTest() override {
        ResetPaycheckModule();
        PRREADONLY = 0;
        COSTCODELEN = 0;
    }

    static void add_employee(std::uint32_t id, const char* name) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        PRE.FullName = name;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    static std::int32_t add_paycheck(std::uint32_t employee, std::uint16_t fp_paid = 0,
                                     const char* vac_hours = "0", const char* vac_pay = "0") {
        Access_PRTrans().Clear();
        EXPECT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
        PRTR.EmployeeID = employee;
        PRTR.FPPaid = fp_paid;
        PRTR.PeriodEndDate = make_date(3, 7, 2025);
        PRTR.VacationHours = D(vac_hours);
        PRTR.VacationPay = D(vac_pay);
        EXPECT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
        return PRTR.TransID;
    }
    static void add_line(const Line& l) {
        Access_PRDetail().Clear();
        EXPECT_EQ(Access_PRDetail().TryPrimeAutoInc(), Level::Benign);
        PRDET.TransID = l.trans;
        PRDET.JobID = l.job;
        PRDET.CertID = l.cert;
        PRDET.Date = l.date;
        PRDET.RegHours = D(l.reg);
        PRDET.OvtHours = D(l.ovt);
        PRDET.RegRate = l.reg_rate;
        PRDET.OvtRate = l.ovt_rate;
        PRDET.RecordType = l.type;
        PRDET.OtherPayID = l.other;
        PRDET.Amount = D(l.amount);
        PRDET.DetailType = l.detail;
        PRDET.GLAccount = l.account;
        PRDET.CostCode = l.cost;
        PRDET.FRTotal = D(l.fringe);
        PRDET.Description = l.type == 3 ? "Bonus" : "";
        EXPECT_EQ(Access_PRDetail().TryInsert(), Level::Benign);
    }
    static void add_deduction(std::int32_t trans, std::uint16_t number, const char* amount) {
        Access_PRTDed().Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
        PRTRD.DEDNUMBER = number;
        PRTRD.AMOUNT = D(amount);
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    void settings(const std::vector<ExportColumn>& columns, const std::string& folder) {
        ASSERT_TRUE(fetch_or_create_export_settings());
        JCL.NameTo = folder;
        ASSERT_EQ(Access_JCLimits().TryUpdate(), Level::Benign);
        ASSERT_TRUE(save_export_columns(JCL.LIMITID, columns));
    }
    static void pay_list(std::initializer_list<std::uint32_t> ids, bool unpaid_list = false) {
        auto& q = unpaid_list ? PaycheckModule().AVListQueue : PaycheckModule().PayListQueue;
        for (std::uint32_t id : ids) {
            PayListEntry e;
            e.EmployeeID = id;
            q.add(e);
        }
    }
    // Runs the procedure with the folder shown by a recording launcher; answers the file written.
    std::string run_export(const char* expected_caption = "File Created") {
        LauncherScope launcher([this](const LaunchRequest& r) {
            launched_.push_back(r);
            return LaunchResult{};
        });
        session.expect_message(expected_caption, 1u);
        (void)open("CREATEEXPORTFILE");
        std::string newest;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            if (newest.empty() || e.path().string() > newest) newest = e.path().string();
        return newest;
    }
    // The file parsed by Python's csv module: one row per line, cells joined with "|".
    static std::string python_rows(const std::string& file) {
        const std::string out = file + ".rows";
        const std::string cmd =
            "python3 -c \"import csv,sys\nwith open(sys.argv[1], newline='') as f:\n"
            " rows = list(csv.reader(f))\nopen(sys.argv[2], 'w').write(''.join('|'.join(r) + chr(10) for r "
            "in rows))\" '" +
            file + "' '" + out + "'";
        if (std::system(cmd.c_str()) != 0) return "python failed";
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string folder_;
    std::vector<LaunchRequest> launched_;
};

const std::vector<ExportColumn> kLayout = {
    {1, "ID", "Key", 0},        {2, "FN", "#Full Name", 0},
    {3, "CD", "Check Date", 0}, {4, "TD", "E_Timesheet Date", 0},
    {5, "JI", "E_Job ID", 0},   {6, "RH", "Reg Hours", 0},
    {7, "RR", "Reg Rate", 0},   {8, "OH", "Ovt Hours", 0},
    {9, "OR", "Ovt Rate", 0},   {10, "VH", "Vac Hours", 0},
    {11, "VR", "Vac Rate", 0},  {12, "DE", "Dues", 7},
    {13, "OP", "Bonus", 30},    {14, "OP", "Tips", 31},
    {15, "FR", "Fringe", 0},
};

TEST_F(ExportFileTest, TheFileReadsBackAsCsvWithPaycheckAndDistributionLines) {
    const Day d10 = make_date(3, 3, 2025), d11 = make_date(3, 4, 2025);
    const auto ann = add_paycheck(1, 0, "8", "200.00");
    add_line({ann, "J-1", "CARP", d10, "8", "0", 25, 37.5, 1, 0, "0", "Job", "", "100-200", "12.50"});
    add_line({ann, "J-1", "CARP", d10, "2", "0", 25, 0, 1, 0, "0", "Job", "", "100-300"});  // merges
    add_line({ann, "J-1", "CARP", d11, "0", "4", 25, 37.5});
    add_line({ann, "J-1", "CARP", d11, "0", "0", 0, 0, 3, 30, "150.00"});  // other pay: its own group
    add_line({ann, "J-1", "CARP", d11});                                   // no hours, no type: left out
    add_line({ann, "", "", d11, "8", "0", 25, 0, 1, 0, "0", "G/L Account", "6100"});   // vacation: left out
    add_line({ann, "J-2", "", d11, "8", "0", 25, 0, 1, 0, "0", "Job", "", "900   "});  // sick cost code: out
    add_deduction(ann, 7, "10.00");
    add_deduction(ann, 7, "2.50");
    add_paycheck(2, 12);  // Bo's is paid already
    settings(kLayout, folder_);
    pay_list({1, 2, 1});
    pay_list({3}, true);  // the unpaid list is ignored while the pay list has entries
    PaycheckModule().CHECKDATE = make_date(3, 7, 2025);

    const std::string file = run_export();
    EXPECT_NE(file.find("Next HR Export "), std::string::npos) << file;
    const auto bytes = read_binary(file);
    ASSERT_TRUE(bytes.result.ok());
    EXPECT_NE(bytes.bytes.find("\r\n"), std::string::npos);
    EXPECT_EQ(
        python_rows(file),
        "Key|#Full Name|Check Date|E_Timesheet Date|E_Job ID|Reg Hours|Reg Rate|Ovt Hours|Ovt Rate|Vac Hours|"
        "Vac Rate|Dues|Bonus|Tips|Fringe|\n"
        "1|Ann Lee|03/07/2025|||||||8.00|25.00|12.50||||\n"
        "1|Ann Lee|03/07/2025|03/03/2025|J-1|10.00|25.00||||||||12.50|\n"
        "1|Ann Lee|03/07/2025|03/04/2025|J-1|||4.00|37.50|||||||\n"
        "1|Ann Lee|03/07/2025|03/04/2025|J-1||||||||150.00|||\n");
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].kind, LaunchRequest::Kind::OpenDocument);
    EXPECT_EQ(launched_[0].argv, std::vector<std::string>{folder_});
}

TEST_F(ExportFileTest, ANameOrJobHoldingCommasOrQuotesStaysInItsColumn) {
    add_employee(4, "David Johnson, Jr.");
    const auto pay = add_paycheck(4);
    add_line({pay, "J\"7\",E", "", make_date(3, 3, 2025), "8", "0", 25});
    settings(
        {{1, "ID", "Key", 0}, {2, "FN", "Name, full", 0}, {3, "JI", "Job", 0}, {4, "RH", "Reg Hours", 0}},
        folder_);
    pay_list({4});
    EXPECT_EQ(python_rows(run_export()),
              "Key|Name, full|Job|Reg Hours|\n"
              "4|David Johnson, Jr.|||\n"
              "4|David Johnson, Jr.|J\"7\",E|8.00|\n");
}

TEST_F(ExportFileTest, EveryRunWritesANewFileAndTheEmptyListGivesTheHeadingAlone) {
    settings({{1, "ID", "Key", 0}, {2, "SR", "Sick Rate", 0}}, folder_);
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) files.push_back(run_export());
    const std::string stem = export_file_name(folder_, today());
    EXPECT_EQ(files.size(), 3u);
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
        ++n;
        EXPECT_EQ(read_binary(e.path().string()).bytes, "Key,Sick Rate,\r\n");
    }
    EXPECT_EQ(n, 3);
    const std::string date = sub(stem, static_cast<long>(stem.find("Export ")) + 8, 10);
    EXPECT_TRUE(file_exists(join_path(folder_, "Next HR Export " + date + ".csv")));
    EXPECT_TRUE(file_exists(join_path(folder_, "Next HR Export " + date + " (1).csv")));
    EXPECT_TRUE(file_exists(join_path(folder_, "Next HR Export " + date + " (2).csv")));
}

// A run killed midway leaves no file; the next run leaves its own whole file and no work file.
TEST_F(ExportFileTest, ARunKilledMidwayLeavesNothingAfterTheNextRun) {
    std::string error;
    EXPECT_TRUE(qal::testing::killed_while_writing(100, [&] {
        (void)write_export_file(folder_, std::vector<std::string>(100, "Key,Sick Rate,"), error);
    }));
    const auto written = write_export_file(folder_, {"Key,"}, error);
    ASSERT_TRUE(written) << error;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) names.push_back(e.path().string());
    EXPECT_EQ(names, std::vector<std::string>{*written});
    EXPECT_EQ(read_binary(*written).bytes, "Key,\r\n");
}

TEST_F(ExportFileTest, APaycheckWithoutVacationHoursGivesZeroRateAndAnEmptyLayoutEmptyLines) {
    add_paycheck(3);
    pay_list({3}, true);
    EXPECT_EQ(posted_timesheet_export_lines(
                  {{1, "VH", "V", 0}, {2, "VR", "R", 0}, {3, "DE", "D", 0}, {4, "XX", "X", 0}}, {3}, 0),
              (std::vector<std::string>{"V,R,D,X,", ",0,,,"}));
    EXPECT_EQ(posted_timesheet_export_lines({}, {3, 3}, 0), (std::vector<std::string>{"", ""}));
}

TEST_F(ExportFileTest, FailuresAreToldAndNoFileCreatedFollows) {
    // No settings row.
    session.expect_message("Settings Incomplete", 1u);
    (void)open("CREATEEXPORTFILE");
    // A folder that does not exist.
    settings({{1, "ID", "Key", 0}}, folder_ + "/missing");
    session.expect_message("Export Not Created", 1u);
    (void)open("CREATEEXPORTFILE");
    // The folder cannot be shown: the file stays, the user is told, no "File Created".
    settings({{1, "ID", "Key", 0}}, folder_);
    {
        LauncherScope launcher([](const LaunchRequest&) {
            return LaunchResult{LAUNCH_PATH_NOT_FOUND, 0, "gone"};
        });
        session.expect_message("Folder Not Shown", 1u);
        (void)open("CREATEEXPORTFILE");
    }
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);  // the file was written; only the folder could not be shown
    // A read-only user is refused before anything is read.
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", 1u);
    (void)open("CREATEEXPORTFILE");
}

TEST_F(ExportFileTest, TheColumnsAreStoredInOneTransactionUpToNinetyNine) {
    ASSERT_TRUE(fetch_or_create_export_settings());
    const std::uint32_t id = JCL.LIMITID;
    std::vector<ExportColumn> columns;
    for (std::uint16_t n = 1; n <= 99; ++n) columns.push_back({n, "JI", "E_Job ID", 0});
    ASSERT_TRUE(save_export_columns(id, columns));
    EXPECT_EQ(load_export_columns(id).size(), 99u);
    columns.push_back({100, "ID", "Key", 0});
    session.expect_message("Too Many Columns", 1u);
    EXPECT_FALSE(save_export_columns(id, columns));
    EXPECT_EQ(load_export_columns(id).size(), 99u);  // the stored layout stays
    ASSERT_TRUE(
        save_export_columns(id, {{3, "JI", "E_Job ID", 0}, {1, "DE", "Dues", 7}, {2, "ID", "Key", 99}}));
    LL.LimitsFile = "JCLimits";
    LL.LimitID = id;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    ASSERT_EQ(Access_LimList().Next(), Level::Benign);
    EXPECT_EQ(LL.String.clip(), "JI03E_Job ID");  // blank-padded to 30 as stored
    const auto loaded = load_export_columns(id);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1].number, 7u);
    EXPECT_EQ(loaded[2].number, 0u);  // only deduction and other-pay columns keep a number
    EXPECT_EQ(loaded[2].heading, "Key");
}

TEST(ColumnNames, FollowTheSpreadsheetNaming) {
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "A"},   {26, "Z"}, {27, "AA"},
                                                 {52, "AZ"}, {53, "BA"}, {99, "CU"}};
    for (const auto& [n, name] : cases)
        EXPECT_EQ(siblings::GETCOLUMNNAME(static_cast<std::uint8_t>(n)), name) << n;
}

TEST(PayPeriodText, StartsByFrequency) {
    struct Case {
        Day end;
        std::uint8_t periods;
        const char* text;
    };
    const Case cases[] = {
        {make_date(3, 31, 2024), 12, "03/01/24 - 03/31/24"},
        {make_date(3, 15, 2024), 12, "02/16/24 - 03/15/24"},
        {make_date(1, 10, 2024), 12, "12/11/23 - 01/10/24"},
        {make_date(3, 30, 2024), 12, "03/01/24 - 03/30/24"},
        {make_date(3, 15, 2024), 26, "03/02/24 - 03/15/24"},
        {make_date(3, 15, 2024), 52, "03/09/24 - 03/15/24"},
        {make_date(3, 15, 2024), 24, "03/01/24 - 03/15/24"},
        {make_date(3, 31, 2024), 24, "03/16/24 - 03/31/24"},
        {make_date(2, 29, 2024), 24, "02/16/24 - 02/29/24"},
        {make_date(3, 15, 2024), 0, "03/09/24 - 03/15/24"},
        {0, 52, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GETPAYPERIODDISPLAY(c.end, c.periods), c.text) << c.text;
    ASSERT_TRUE(ProcedureTable::instance().find("GETPAYPERIODDISPLAY"));
    const std::vector<Value> args{Value(static_cast<long long>(make_date(3, 15, 2024))), Value(26)};
    const auto r = ProcedureTable::instance().call("GETPAYPERIODDISPLAY", args);
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(std::get<Value>(r).as_text(), "03/02/24 - 03/15/24");
}

// The settings window over the settings row, as the paycheck window opens it.
class ExportSettingsTest : public ExportFileTest {
  protected:
    int open_settings() {
        EXPECT_TRUE(fetch_or_create_export_settings());
        return open("CreateExportFileSetup", framework::ChangeRecord);
    }
    static std::vector<std::string> stored() {
        EXPECT_TRUE(fetch_export_settings());
        std::vector<std::string> out;
        for (const ExportColumn& c : load_export_columns(JCL.LIMITID))
            out.push_back(export_column_text(c).substr(0, 4) + clip(c.heading) + "/" +
                          std::to_string(c.number));
        return out;
    }
    // Adds a column through the column window with the field chosen and, when given, the heading.
    void add_column(const char* field_name, const char* heading = nullptr, const char* deduction = nullptr) {
        session.next_window("CreateExportFileSetupDetail", [=](framework::WindowDriver& d) {
            d.choose("?UQ:FIELDNAME", field_name);
            if (heading) d.type("?UQ:COLUMNHEADER", heading);
            if (deduction) d.type("?UQ:DEDUCTIONNO", deduction);
            d.press("?OK");
        });
    }
};

TEST_F(ExportSettingsTest, ColumnsAreAddedMovedAndDeletedThenSavedInOrder) {
    add_column("Employee ID");
    add_column("Job ID");
    add_column("Deduction", "Dues");
    add_column("Regular Hours");
    session.next_window("CreateExportFileSetupDetail", [](framework::WindowDriver& d) {
        d.choose("?UQ:FIELDNAME", "Full Name");
        d.type("?UQ:COLUMNHEADER", "Last, First");
        d.press("?OK");  // refused: a comma
        EXPECT_TRUE(d.is_open());
        d.press("?CANCEL");
    });
    session.expect_message("Confirm Saving with No Deduction Number", "&Yes");
    session.expect_message("Please Remove Commas", 1u);
    session.expect_message("Confirm Delete", "&Yes");
    session.next_window("CreateExportFileSetup", [](framework::WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Posted Timesheet Export Settings");
        for (int i = 0; i < 4; ++i) d.press("?ADD");  // each after the highlighted one
        d.press("?ADD");                              // cancelled: the list stays as it was
        d.select_row("?USEDLIST", 4);                 // Regular Hours to the top
        d.press("?MOVETOP");
        d.select_row("?USEDLIST", 3);  // Job ID goes
        d.press("?DELETE");
        d.type("?JCL:NAMETO", "C:\\Exports");
        d.press("?OK");
    });
    EXPECT_EQ(open_settings(), framework::RequestCompleted);
    EXPECT_EQ(stored(),
              (std::vector<std::string>{"RH01E_Hourly Regular_Hours/0", "ID02Key/0", "DE03Dues/0"}));
    EXPECT_EQ(JCL.NameTo.clip(), "C:\\Exports");
}

TEST_F(ExportSettingsTest, ExportNowNeedsAFolderAndWritesTheFileFromTheSavedLayout) {
    add_paycheck(1);
    pay_list({1});
    add_column("Full Name");
    session.expect_message("No Destination Folder", 1u);
    session.expect_message("File Created", 1u);
    session.next_window("CreateExportFileSetup", [this](framework::WindowDriver& d) {
        d.press("?ADD");
        d.press("?EXPORTNOW");  // refused without a folder
        d.type("?JCL:NAMETO", folder_);
        d.press("?EXPORTNOW");
        d.press("?CANCEL");  // what Export Now saved stays saved
    });
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    (void)open_settings();
    EXPECT_EQ(stored(), (std::vector<std::string>{"FN01#Full Name/0"}));
    EXPECT_EQ(JCL.NameTo.clip(), folder_);
    std::string written;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
        written = read_binary(e.path().string()).bytes;
    EXPECT_EQ(written, "#Full Name,\r\nAnn Lee,\r\n");
}

}  // namespace
}  // namespace qal::paychecks::testing
