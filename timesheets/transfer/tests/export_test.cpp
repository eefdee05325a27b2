// The payroll-service exports read back as a spreadsheet program would (Python's csv module):
// ADP's headings, file numbers and amounts, Paychex's pay lines, the timesheet CSV with a quoted
// description, a missing folder told as a failure, and the timesheet CSV imported again through
// the built-in definition giving the same lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AttachmentFiles.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "testing/module/fresh_company.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/tests/held_batch.h"

namespace qal::transfer {
namespace {

using framework::WindowDriver;
using Rows = std::vector<std::vector<std::string>>;

// The file as Python's csv module reads it.
Rows read_csv(const std::string& file) {
    const std::string script =
        "import csv,sys\n"
        "for r in csv.reader(open(sys.argv[1], newline='')): print('\\x1f'.join(r))\n";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", script, file}, out), 0);
    Rows rows;
    std::size_t start = 0;
    while (start < out.size()) {
        const auto end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        std::vector<std::string> cells;
        std::size_t s = 0;
        while (true) {
            const auto sep = line.find('\x1f', s);
            cells.push_back(line.substr(s, sep == std::string::npos ? std::string::npos : sep - s));
            if (sep == std::string::npos) break;
            s = sep + 1;
        }
        rows.push_back(cells);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

class ExportTest : public qal::testing::ModuleTest {
  protected:
    ExportTest()
        : launches_([this](const LaunchRequest& r) {
              opened.push_back(r.argv.empty() ? "" : r.argv[0]);
              return LaunchResult{};
          }) {
        folder_ = (company.folder() / "out").string();
        (void)make_folder(folder_);
        GLM = GLMasterRecord{};
        GLM.Account = "6000";
        EXPECT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        add_employee(7, "", "Mary Smith");
        add_employee(123, "ABCDEFGH", "Bob Jones");
        add_header(10, 7, "T");
        add_line(10, 7, 1, "40", "2.5", "1000", "93.75", "Framing, \"north\" wall");
        add_line(10, 7, 5, "0", "0", "0", "0", "Dues");
        add_header(11, 123, "H");
        add_header(12, 123, "T");
        add_line(12, 123, 6, "0", "0", "0", "0", "");
        PRTD.AMOUNT = Decimal::from_text("500");
        TAGQUE.free();
        TAGQUE.buffer().RecordID = 4;
        TAGQUE.add();
        PRB = PRBatchRecord{};
        PRB.BatchID = 4;
    }
    static void add_employee(std::uint32_t id, const char* external, const char* name) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.ExternalID = external;
        PRE.FullName = name;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static void add_header(std::uint32_t id, std::uint32_t employee, const char* type) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = id;
        PRTH.EmployeeID = employee;
        PRTH.BatchID = "4";
        PRTH.TYPE = type;
        PRTH.ENDDATE = make_date(3, 15, 2024);
        ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
    }
    void add_line(std::uint32_t timesheet, std::uint32_t employee, int type, const char* reg, const char* ovt,
                  const char* reg_earn, const char* ovt_earn, const char* description) {
        PRTD = PRTimDetRecord{};
        PRTD.DetailID = ++detail_;
        PRTD.TIMESHEETID = timesheet;
        PRTD.EmployeeID = employee;
        PRTD.BATCHID = 4;
        PRTD.RecordType = static_cast<std::uint8_t>(type);
        PRTD.Date = make_date(3, 11, 2024);
        PRTD.REGHOURS = Decimal::from_text(reg);
        PRTD.OVTHOURS = Decimal::from_text(ovt);
        PRTD.REGEARNINGS = Decimal::from_text(reg_earn);
        PRTD.OVTEARNINGS = Decimal::from_text(ovt_earn);
        PRTD.REGRATE = 25;
        PRTD.OVTRATE = 37.5;
        PRTD.Description = description;
        if (type != 5) {  // charged as a line form charges it; a deduction line to nothing
            PRTD.DETAILTYPE = "G/L Account";
            PRTD.GLAccount = "6000";
        }
        PRTD.AMOUNT = type == 5   ? Decimal::from_text("12.5")
                      : type == 6 ? Decimal::from_text("500")
                                  : Decimal();
        ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    }
    void run_service(const char* procedure, const std::function<void(WindowDriver&)>& more = {}) {
        session.next_window(procedure, [&](WindowDriver& w) {
            w.type("?FOLDER", folder_);
            if (more) more(w);
            w.press("?PROCEED");
            w.close();
        });
        open(procedure);
    }
    std::string folder_;
    std::vector<std::string> opened;
    LauncherScope launches_;
    std::uint32_t detail_ = 0;
};

TEST_F(ExportTest, AdpFileHasItsHeadingsFileNumbersAndAmounts) {
    add_line(10, 7, 3, "0", "0", "0", "0", "Bonus");
    PRTD.AMOUNT = Decimal::from_text("99999.99");  // the widest amount the file holds
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    session.expect_message("Timesheets have been exported", "OK");
    run_service("ExportADP");
    const Rows rows = read_csv(join_path(folder_, "ADP_Time_Export.csv"));
    ASSERT_EQ(rows.size(), 4u);  // the deduction line and the handcheck stay out
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"Co Code", "Batch ID", "File #", "Temp Cost Number", "Reg Hours",
                                        "O/T Hours", "Reg Earnings", "O/T Earnings", "Hours 3 Code",
                                        "Hours 3 Amount", "Earnings 3 Code", "Earnings 3 Amount",
                                        "Adjust Ded Code", "Adjust Ded Amount", "Special Action"}));
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"RFX", "03152024", "000007", "", "40.00", "2.50", "1000.00", "93.75",
                                        "Prem Hours", "", "Prem Earnings", "", "", "", ""}));
    // pay without hours carries its amount: the taxable other pay as the third earnings, the salary
    // as regular earnings (the batch's 1,093.75 + 99,999.99 + 500.00 all in the file)
    EXPECT_EQ(rows[2],
              (std::vector<std::string>{"RFX", "03152024", "000007", "", "", "", "", "", "Prem Hours", "",
                                        "Taxable Other Pay", "99999.99", "", "", ""}));
    EXPECT_EQ(rows[3][2], "ABCDEF");
    EXPECT_EQ(rows[3][4], "");  // the salary line's zero hours are empty
    EXPECT_EQ(rows[3][6], "500.00");
    EXPECT_EQ(rows[3][10], "Prem Earnings");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ExportTest, AdpRefusesAnAmountItCannotWrite) {
    PRTD = PRTimDetRecord{};
    PRTD.DetailID = 1;
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    PRTD.REGEARNINGS = Decimal::from_text("-10");
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    session.expect_message("employee 7 Mary Smith, period ending 03/15/2024", "OK");
    run_service("ExportADP");
    EXPECT_FALSE(file_exists(join_path(folder_, "ADP_Time_Export.csv")));
}

TEST_F(ExportTest, AMissingFolderIsAFailureNotProcessComplete) {
    folder_ = join_path(folder_, "missing");
    session.expect_message("does not exist", "OK");
    run_service("ExportADP");
    EXPECT_EQ(get_ini("Dornvale Tarnock", "ADP Transfer Folder", "", core::TarnockSetupIniFile()), folder_);
}

// A blank or relative folder would put the file wherever the program started: refused alike.
TEST_F(ExportTest, ABlankOrRelativeFolderIsRefusedAndNoFileIsWritten) {
    const std::string started = current_folder();
    const std::string here = (company.folder() / "started").string();
    ASSERT_TRUE(make_folder(here).ok());
    ASSERT_TRUE(set_current_folder(here).ok());
    struct Case {
        const char* folder;
        const char* procedure;
        const char* told;
    } const cases[] = {
        {"", "ExportPaychex", "No folder is set"},
        {"", "ExportADP", "No folder is set"},
        {"out", "ExportPaychex", "is not a full path"},
        {"out", "ExportADP", "is not a full path"},
    };
    (void)make_folder(join_path(here, "out"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + " '" + c.folder + "'");
        folder_ = c.folder;
        session.expect_message(c.told, "OK");
        const bool paychex = std::string(c.procedure) == "ExportPaychex";
        run_service(c.procedure, [paychex](WindowDriver& w) {
            if (paychex) w.type("?COMPANY", "DEMO");
        });
        const auto seen = session.message_transcript();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().rfind("Process Failed: ", 0), 0u) << seen.back();
        for (const char* place : {"", "out"})
            for (const auto& e : std::filesystem::directory_iterator(join_path(here, place)))
                EXPECT_TRUE(e.is_directory()) << e.path();
    }
    (void)set_current_folder(started);
}

TEST_F(ExportTest, PaychexWritesOnePayLineAKindAndNamesTheFileByItsId) {
    COMPANYID = "DORN";
    session.expect_message("Paychecx Company ID", "OK");
    run_service("ExportPaychex");
    session.expect_message("Timesheets have been exported", "OK");
    run_service("ExportPaychex", [](WindowDriver& w) { w.type("?COMPANY", "12"); });
    const std::string day = format_date(today(), "@d02");
    const std::string file =
        join_path(folder_, "spi_" + day.substr(0, 2) + day.substr(3, 2) + day.substr(6, 4) + "_12.txt");
    const Rows rows = read_csv(file);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0], "Company ID");
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"DORN", "7", "", "Hourly", "03/11/2024", "40", "25", "1000"}));
    EXPECT_EQ(rows[2],
              (std::vector<std::string>{"DORN", "7", "", "Hourly", "03/11/2024", "2.5", "37.5", "93.75"}));
    EXPECT_EQ(rows[3][3], "Deduction");
    EXPECT_EQ(rows[3][7], "12.5");
    EXPECT_EQ(rows[4],
              (std::vector<std::string>{"DORN", "ABCDEFGH", "", "Salary", "03/11/2024", "0", "0", "500"}));
}

TEST_F(ExportTest, TimesheetCsvQuotesTheDescriptionAndImportsBackTheSameLines) {
    // the dues line of deduction 20, and an other-pay line of no other-pay type
    PRTD = PRTimDetRecord{};
    PRTD.DetailID = 2;
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    PRTD.DEDNUMBER = 20;
    PRTD.Description = "Dues, \"weekly\"";
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    add_line(12, 123, 3, "0", "0", "0", "0", "Bonus");
    PRTD.AMOUNT = Decimal(100);
    ASSERT_EQ(Access_PRTimDet().TryUpdate(), data::Level::Benign);
    const std::string file = join_path(folder_, "batch4.csv");
    session.expect_message("skipped one timesheet record", "OK");
    session.expect_message("Export Process Complete", "OK");
    session.next_window("ExportTimesheets", [&](WindowDriver& w) {
        w.type("?FILENAME", file);
        w.check("?PREVIEW", false);
        w.check("?HEADER", true);
        w.press("?PROCEED");
        w.close();
    });
    open("ExportTimesheets");
    const Rows rows = read_csv(file);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].size(), 35u);
    EXPECT_EQ(rows[0][23], "Finge Benefit Table");
    EXPECT_EQ(rows[2][11], "Dues, \"weekly\"");
    EXPECT_EQ(rows[2][13], "20");
    ASSERT_EQ(rows[1].size(), 35u);
    EXPECT_EQ(rows[1][11], "Framing, \"north\" wall");
    EXPECT_EQ(rows[1][3], "40");
    EXPECT_EQ(rows[1][19], "  ");  // a blank state keeps its two places

    // into an empty batch through the built-in definition, without its header line
    HoldImportBatch(5);
    COSTCODELEN = 5;
    session.on_window("GetPeriodEndDate", [](WindowDriver& w) { w.press("?OK"); });
    session.on_window("BrowseErrQue", [](WindowDriver& w) {
        for (int r = 1; r <= w.rows("?LIST"); ++r) ADD_FAILURE() << w.cell("?LIST", r, 2);
        w.press("?UNDO");
    });
    session.next_window("ImportTimeBrowse", [&](WindowDriver& w) {
        const int row = w.find_row("?BROWSE:1", 1, std::string(kTarnockDevice));
        ASSERT_GT(row, 0);
        w.select_row("?BROWSE:1", row);
        PRLIM = PRLimitsRecord{};
        PRLIM.Report = kTimeImportFamily;
        PRLIM.ReportTitle = kTarnockDevice;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), data::Level::Benign);
        StoreDefinitionFile(PRLIM, file);
        PRLIM.QUARTER = 1;
        ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
        w.press("?PREVIEW");
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 4);
        w.press("?IMPORT");
    });
    open("ImportTimeBrowse");
    struct Seen {
        std::string reg, ovt, earnings, description;
        int type;
        std::string amount;
        std::uint32_t deduction, other_pay;
    };
    auto lines_of = [](const char* batch) {
        std::vector<Seen> out;
        Access_PRTimDet().Set(PRTD_KEYDETAILID);
        while (Access_PRTimDet().Next() == data::Level::Benign)
            if (PRTD.BATCHID == std::stoi(batch))
                out.push_back({PRTD.REGHOURS.to_string(), PRTD.OVTHOURS.to_string(),
                               (PRTD.REGEARNINGS + PRTD.OVTEARNINGS).to_string(), PRTD.Description.clip(),
                               PRTD.RecordType, PRTD.AMOUNT.to_string(), PRTD.DEDNUMBER, PRTD.OTHERPAYID});
        return out;
    };
    const auto before = lines_of("4"), after = lines_of("5");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].reg, before[i].reg) << i;
        EXPECT_EQ(after[i].ovt, before[i].ovt) << i;
        EXPECT_EQ(after[i].earnings, before[i].earnings) << i;
        EXPECT_EQ(after[i].description, before[i].description) << i;
        EXPECT_EQ(after[i].type, before[i].type) << i;
        EXPECT_EQ(after[i].amount, before[i].amount) << i;
        EXPECT_EQ(after[i].deduction, before[i].deduction) << i;
        EXPECT_EQ(after[i].other_pay, before[i].other_pay) << i;
    }
}

}  // namespace
}  // namespace qal::transfer
