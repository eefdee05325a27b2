// The handcheck import: files of one kind and of two read into checks and their lines (a table of
// inputs), the definition form's two layouts, and the import window writing a check into a
// batch that the handcheck form then opens and the posting controller posts like a typed one.
#include <fstream>
#include <random>
#include <set>

#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRImpDig.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "timesheets/tests/handcheck_fixture.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/HandcheckImport.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/tests/held_batch.h"

namespace qal::transfer {
namespace {

using data::Level;
using framework::WindowDriver;
using timesheets::testing::HandcheckFixture;
using timesheets::testing::Money;
namespace sample = posting::sample;

class HandcheckImportTest : public HandcheckFixture {
  protected:
    HandcheckImportTest() {
        ResetTransferModule();
        siblings::register_stand_ins();
        for (std::uint32_t id : {1u, 2u}) {  // what a line the file charges to no account costs to
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
            PRE.DefaultAccount = sample::kWagesExpense;
            EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        }
        header_file_ = (company.folder() / "checks.csv").string();
        detail_file_ = (company.folder() / "lines.csv").string();
    }

    // A definition as the definition form stores it.
    std::uint32_t add_definition(int quarter, const char* format, const std::string& header,
                                 const std::string& detail, int shift = 2) {
        PRLIM = PRLimitsRecord{};
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = kHandcheckImportFamily;
        PRLIM.ReportTitle = "Service";
        PRLIM.QUARTER = static_cast<std::uint8_t>(quarter);
        PRLIM.REPORTTYPE = format;
        PRLIM.JobFrom = "MM/DD/YYYY";
        PRLIM.PRIORYEAR = static_cast<std::uint8_t>(shift);
        PRLIM.FieldList = header;
        StoreHandcheckDetailLayout(PRLIM, detail);
        PRLIM.W2Filename = header_file_;
        PRLIM.Filename = detail_file_;
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    static void add_item(std::uint32_t definition, const char* code, const char* kind, const char* account,
                         const char* job = "") {
        PRTX = PRTIMXRecord{};
        EXPECT_EQ(Access_PRTIMX().PrimeRecord(), Level::Benign);
        PRTX.PRLIMITID = definition;
        PRTX.ImportCode = code;
        PRTX.Type = kind;
        PRTX.GLACCOUNT = account;
        PRTX.JOBID = job;
        EXPECT_EQ(Access_PRTIMX().TryInsert(), Level::Benign);
    }
    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // What the reading gave, one compact entry per check, line and error.
    static std::string summary(const HandcheckPreview& p) {
        std::string s;
        for (const auto& h : p.HandcheckHeaderQueue)
            s +=
                "H" + std::to_string(h.IQRECORDID) + ":" + std::to_string(h.IQEMPLOYEEID) + ":" +
                h.IQCHECKNO.clip() + ":" + h.IQNETPAY.to_string(2) + ":" + h.IQGROSS.to_string(2) + ":" +
                h.IQFORCEFICAMATCH.clip() + ":" +
                (h.IQCHECKDATE ? format(static_cast<std::int64_t>(h.IQCHECKDATE), "@d2") : std::string("-")) +
                " ";
        for (const auto& d : p.HandcheckDetailQueue)
            s += "D" + std::to_string(d.DQRECORDID) + ":" + d.DQTYPE.clip() + ":" + d.DQAMOUNT.to_string(2) +
                 ":" + std::to_string(d.DQDTYPE) + d.DQGLACCOUNT.clip() + ":" +
                 std::to_string(d.DQDEDUCTION) + " ";
        for (const auto& e : TransferModule().ErrQue)
            s += "E" + std::to_string(e.EQRECORD) + ":" + e.EQDESCRIPTION.clip() + " ";
        return s;
    }

    std::string header_file_, detail_file_;
};

struct ReadCase {
    const char* what;
    int quarter;
    const char* format;
    const char* header;
    const char* detail;
    const char* header_text;
    const char* detail_text;
    const char* expected;
};

const ReadCase kReadCases[] = {
    {"one file: lines belong to the check above; quotes keep commas; translated values are checked", 1, "C",
     "*00E00C00K00P00$00F00Y00M00H00", "*00@00D00A00G00C00700",
     "H,1,\"CK,2500\",01/15/2024,01/14/2024,167200,15000,12400,2900,y\r\n"
     "D,T,01/15/2024,200000,6000,,\r\n"
     "D,D,,2500,,,2\r\n"
     "\r\n"
     "D,T,,1000,,WAGE,\r\n"
     "H,99,C2,01/15/2024,01/14/2024,100,,,,\r\n"
     "D,T,,500,6000,,\r\n"
     "h,2,C3,1/5/2024,1/4/2024,10000,,,,n\r\n"
     "D,T,,10000,,NOJOB,\r\n"
     "D,D,,100,,,9\r\n",
     "",
     // each error at its line in the file; a refused line refuses its check, a refused check its lines
     "H1:1:CK,2500:1672.00:1975.00:1: 1/15/2024 "
     "D1:T:2000.00:26000:0 D1:D:25.00:0:2 D1:T:10.00:26000:0 "
     "E6:Employee: 99 E7:The check of this line is refused. E8:The check C3 is refused with its line, "
     "Employee 2 "
     "E9:Job NOPE does not exist. E10:Ded. 9 does not exist "},
    {"two files tied by record id, details sorted by it", 2, "C", "I00E00C00P00$00", "I00@00A00G00700",
     "5,2,778,6/14/2024,10000\r\n6,1,777,6/14/2024,98765\r\n7,1,779,6/14/2024,abc\r\n",
     "6,T,5000,6000,0\r\n5,T,200000,6000,0\r\n6,D,2500,,2\r\n5,T,100,8888,0\r\n",
     // each entry names the file of its line, the header file's first
     "H6:1:777:987.65:987.65::- D6:T:50.00:26000:0 D6:D:25.00:0:2 "
     "E1:Header file: The check 778 is refused with its line, Employee 2 "
     "E3:Header file: The value \"abc\" is not a number, Employee 1 "
     "E2:Detail file: The check of this line is refused. E4:Detail file: GL Account 8888 does not exist. "},
    {"fixed positions and an external id taking precedence", 2, "F", "X05C08$10E03P10", "I03A06",
     "ANN01CK0000010000098765  206/14/2024\r\nZZZ99CK0000020000000100  106/14/2024\r\n", "  0001000\r\n",
     "H0:1:CK000001:987.65:987.65::- D0::10.00:2:0 "
     "E2:Header file: External Employee: ZZZ99 "},
    {"a value too large refuses its check or its line, naming it", 1, "C", "*00E00$00P00", "*00@00A00",
     "H,1,99999999999999,6/14/2024\r\nD,T,1\r\nH,2,500,6/14/2024\r\nD,T,99999999999\r\n", "",
     "E1:The value \"99999999999999\" is too large, Employee 1 E2:The check of this line is refused. "
     "E3:The check is refused with its line, Employee 2 E4:The value \"99999999999\" is too large "},
    {"a detail line of neither type is refused, and its check with it", 1, "C", "*00E00C00P00", "*00@00A00",
     "H,1,C1,6/14/2024\r\nD,X,100\r\nD,T,200\r\nH,2,C2,6/14/2024\r\nd,t,300\r\n", "",
     // a type in small letters is the type
     "H2:2:C2:0.00:0.00::- D2:T:3.00:2:0 E1:The check C1 is refused with its line, Employee 1 "
     "E2:The type \"X\" is neither T (time) nor D (deduction) E3:The check of this line is refused. "},
    {"a check without a pay period end is refused, as the handcheck form would", 1, "C", "*00E00C00P00",
     "*00@00A00", "H,1,C1,\r\nD,T,100\r\nH,2,C2,13/45/2024\r\nH,2,C3,6/14/2024\r\nD,T,200\r\n", "",
     "H3:2:C3:0.00:0.00::- D3:T:2.00:2:0 "
     "E1:Missing or Invalid Pay Period End Date, Employee 1 E2:The check of this line is refused. "
     "E3:Missing or Invalid Pay Period End Date, Employee 2 "},
};

TEST_F(HandcheckImportTest, FilesOfOneKindAndOfTwoGiveTheirChecksAndLines) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.what);
        ResetTransferModule();
        PRE = PREmpRecord{};
        PRE.EmployeeID = 1;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.ExternalID = "ANN01";
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        const auto id = add_definition(c.quarter, c.format, c.header, c.detail);
        add_item(id, "WAGE", "Account", sample::kWagesExpense);
        add_item(id, "NOJOB", "JobCode", "", "NOPE");
        add_item(id + 1000, "OTHER", "Account", sample::kWagesExpense);
        write(header_file_, c.header_text);
        write(detail_file_, c.detail_text);
        HandcheckPreview p;
        HandcheckReader reader(PRLIM);
        if (c.quarter == 2) {
            reader.LoadHandcheckHeaderFile(p);
            reader.LoadHandcheckDetailFile(p);
        } else {
            reader.LoadHandcheckFile(p);
        }
        EXPECT_EQ(summary(p), c.expected);
        ASSERT_EQ(Access_PRLimits().TryDelete(), Level::Benign);
    }
}

TEST_F(HandcheckImportTest, RandomAndCutOffFilesNeverCrash) {
    std::mt19937 random(45);
    const std::string good =
        "H,1,\"C,1\",01/15/2024,01/14/2024,100,1,2,3,y\r\nD,T,01/15/2024,100,6000,WAGE,2\r\n";
    const char alphabet[] = "0123456789,\t\"\r\nHhDd/-. ";
    for (int round = 0; round < 120; ++round) {
        std::string text;
        if (round % 2 == 0) {
            for (int i = 0; i < 4; ++i) text += good;
            text.resize(random() % text.size());
        } else {
            const auto n = random() % 300;
            for (std::size_t i = 0; i < n; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
        }
        const char* format = round % 3 == 0 ? "F" : round % 3 == 1 ? "C" : "T";
        add_definition(1 + round % 2, format, "*05E03C08K10P10$09F04Y04M04H02", "*02@02D10A09G04C05702");
        const auto lines = SplitImportLines(text);
        HandcheckPreview p;
        HandcheckReader reader(PRLIM);
        reader.ReadOneFile(lines, p);
        reader.CheckHandchecks(p);
        // every line with text is a check, a line of one, or listed
        std::set<std::uint32_t> seen, with_text;
        for (const auto& h : p.HandcheckHeaderQueue) seen.insert(h.IQRECNO);
        for (const auto& d : p.HandcheckDetailQueue) seen.insert(d.DQRECNO);
        for (const auto& e : TransferModule().ErrQue) seen.insert(e.EQRECORD);
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (!clip(lines[n]).empty()) with_text.insert(static_cast<std::uint32_t>(n + 1));
        EXPECT_EQ(seen, with_text) << round;
        // read as two files, every line of each is a check, a line, or listed under its file
        p = HandcheckPreview{};
        reader.ReadHeaderLines(lines, p);
        reader.ReadDetailLines(lines, p);
        reader.CheckHandchecks(p);
        std::set<std::uint32_t> headers, details;
        for (const auto& h : p.HandcheckHeaderQueue) headers.insert(h.IQRECNO);
        for (const auto& d : p.HandcheckDetailQueue) details.insert(d.DQRECNO);
        for (const auto& e : TransferModule().ErrQue) {
            const std::string text = e.EQDESCRIPTION.clip();
            ASSERT_TRUE(text.starts_with("Header file: ") || text.starts_with("Detail file: ")) << text;
            (text.starts_with("Header") ? headers : details).insert(e.EQRECORD);
        }
        EXPECT_EQ(headers, with_text) << round;
        EXPECT_EQ(details, with_text) << round;
        ASSERT_EQ(Access_PRLimits().TryDelete(), Level::Benign);
    }
}

TEST_F(HandcheckImportTest, ACodeWithItemsOnlyForOtherDefinitionsIsUnknown) {
    const auto id = add_definition(1, "C", "*00E00P00", "*00@00A00C00");
    add_item(id + 1, "OTHER", "Account", sample::kWagesExpense);
    write(header_file_, "H,1,6/14/2024\r\nD,T,100,OTHER\r\n");
    HandcheckPreview p;
    HandcheckReader(PRLIM).LoadHandcheckFile(p);
    ASSERT_EQ(TransferModule().ErrQue.size(), 2u);  // the line, and its check with it
    EXPECT_EQ(TransferModule().ErrQue[0].EQRECORD, 1u);
    EXPECT_EQ(TransferModule().ErrQue[1].EQDESCRIPTION.clip(), "Unknown Import Code: OTHER");
    EXPECT_TRUE(p.HandcheckHeaderQueue.empty());
    EXPECT_TRUE(p.HandcheckDetailQueue.empty());
}

TEST_F(HandcheckImportTest, AnExecutiveIsRefusedWithoutTheExecutiveRight) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    add_definition(1, "C", "*00E00P00", "*00");
    write(header_file_, "H,1,6/14/2024\r\nH,2,6/14/2024\r\n");
    HandcheckPreview p;
    HandcheckReader(PRLIM).LoadHandcheckFile(p);
    ASSERT_EQ(p.HandcheckHeaderQueue.size(), 1u);
    ASSERT_EQ(TransferModule().ErrQue.size(), 1u);
    EXPECT_NE(
        TransferModule().ErrQue[0].EQDESCRIPTION.clip().find("not authorized to insert timesheets for this "
                                                             "executive"),
        std::string::npos);
}

TEST_F(HandcheckImportTest, AnImportedHandcheckOpensInTheFormAndPostsLikeATypedOne) {
    add_definition(1, "C", "*00E00C00K00P00$00F00Y00M00", "*00@00A00G00700", 0);
    write(header_file_,
          "H,1,777,06/15/2024,06/14/2024,1672.00,150.00,124.00,29.00\r\n"
          "D,T,2000.00,6000,0\r\n"
          "D,D,25.00,,2\r\n");
    HoldImportBatch(1);
    session.expect_message("The handchecks have been successfully imported.", "OK");
    session.next_window("ImportCheckBrowse", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Service"));
        w.press("?PREVIEW");
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 1);
        w.press("?IMPORT");
    });
    ASSERT_EQ(open("ImportCheckBrowse"), framework::RequestCompleted);
    const std::vector<std::string> cursors{"ImportCheckBrowse: busy", "ImportCheckBrowse: normal",
                                           "ImportCheckBrowse: busy", "ImportCheckBrowse: normal"};
    EXPECT_EQ(session.busy_cursors(), cursors);  // while the file is read, while the checks are written

    const auto batch = entries(1);
    ASSERT_EQ(batch.size(), 1u);
    const PRTimHdRecord h = batch[0];
    EXPECT_EQ(h.TYPE.clip(), "H");
    EXPECT_EQ(h.BatchID.clip(), "1");
    EXPECT_EQ(h.CheckNo.clip(), "777");
    EXPECT_EQ(h.CHECKDATE, make_date(6, 15, 2024));
    const auto lines = lines_of(h.TimesheetID);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].RecordType, 2);
    EXPECT_EQ(lines[0].BATCHID, 1);
    EXPECT_EQ(lines[0].State.clip(), "TX");  // the employee's own
    EXPECT_EQ(lines[0].REGEARNINGS.value(), Money("2000.00"));
    const auto deductions = deductions_of(h.TimesheetID);
    ASSERT_EQ(deductions.size(), 1u);
    EXPECT_EQ(deductions[0].DEDNUMBER, 2);

    // the handcheck form shows it balanced, as one typed there
    PRTH = PRTimHdRecord{};
    PRTH.TimesheetID = h.TimesheetID;
    ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);
    session.next_window("UpdatePRHCheckHd", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:DIST"), 1);
        EXPECT_NE(w.text("?COMPUTEDNET").find("1,672.00"), std::string::npos) << w.text("?COMPUTEDNET");
        w.press("?OK");
    });
    ASSERT_EQ(open("UpdatePRHCheckHd", framework::ChangeRecord), framework::RequestCompleted);

    ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
    const auto pcs = paychecks();
    ASSERT_EQ(pcs.size(), 1u);
    EXPECT_EQ(pcs[0].CheckNo.clip(), "777");
    EXPECT_EQ(pcs[0].GrossPay.value(), Money("2000.00"));
    EXPECT_EQ(pcs[0].Federal.value(), Money("150.00"));
    EXPECT_EQ(pcs[0].NetPay.value(), Money("1672.00"));
    EXPECT_EQ(by_account()[sample::kChecking], Money("-1672.00"));
}

// A handcheck file is taken once: the same file again is refused as a whole unless the person
// answers Yes to "Import it again?".
TEST_F(HandcheckImportTest, AFileImportedOnceIsRefusedAgainUnlessThePersonWantsItAgain) {
    add_definition(1, "C", "*00E00C00K00P00$00F00Y00M00", "*00@00A00G00700", 0);
    write(header_file_,
          "H,1,777,06/15/2024,06/14/2024,1672.00,150.00,124.00,29.00\r\n"
          "D,T,2000.00,6000,0\r\n"
          "D,D,25.00,,2\r\n");
    auto import_into = [this](std::uint16_t batch) {
        HoldImportBatch(batch);
        session.next_window("ImportCheckBrowse", [](WindowDriver& w) {
            w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Service"));
            w.press("?PREVIEW");
            if (w.enabled("?IMPORT")) w.press("?IMPORT");
            if (w.is_open()) w.close();
        });
        (void)open("ImportCheckBrowse");
    };
    session.expect_message("The handchecks have been successfully imported.", "OK");
    import_into(1);
    ASSERT_EQ(entries(1).size(), 1u);
    const std::string taken =
        "This file was imported into batch 1 on " + format_date(today(), "@d2") + ".|Import it again?";
    session.expect_message(taken, "&No");
    import_into(2);
    EXPECT_TRUE(entries(2).empty());
    EXPECT_EQ(Access_PRImpDig().Records(), 1);
}

TEST_F(HandcheckImportTest, ChecksTheHandcheckFormRefusesAreRefusedWithTheirLinesAndTheGoodOneImports) {
    (void)write_handcheck(2, 1, "9001");  // waiting in batch 2
    add_definition(1, "C", "*00E00C00K00P00$00F00Y00M00", "*00@00A00G00700", 0);
    // 1,000.00 of pay less 95.00, 62.00 and 14.50 of taxes: 828.50
    const std::string dates = "06/15/2024,06/14/2024,";
    auto check = [&dates](const std::string& number, const std::string& amounts) {
        return "H,2," + number + "," + dates + amounts + "\r\n";
    };
    const std::string pay = "D,T,1000.00,6000,0\r\n";
    struct Case {
        const char* name;
        std::string lines;
        std::vector<std::pair<std::uint32_t, std::string>> listed;  // line, the start of its reason
        int imported = 1;                                           // the file's good check, at least
    } cases[] = {
        {"the number of a handcheck in another batch",
         check("9001", "828.50,95,62,14.50") + pay,
         {{1, "Check number 9001 is already used by the handcheck of employee 1 in batch 2."},
          {2, "The check of this line is refused."}}},
        {"a number twice in the file",
         check("7001", "828.50,95,62,14.50") + pay + check("7001", "828.50,95,62,14.50") + pay,
         {{3, "Check number 7001 is used twice in the file, on lines 1 and 3."},
          {4, "The check of this line is refused."}},
         2},
        {"a negative federal tax",
         check("7002", "1095.00,-95,0,0") + pay,
         {{1, "Taxes withheld cannot be negative."}, {2, "The check of this line is refused."}}},
        {"a negative net pay",
         check("7003", "-100.00,0,0,0") + "D,T,-100.00,6000,0\r\n",
         {{1, "Net pay cannot be negative."}, {2, "The check of this line is refused."}}},
        {"no distribution line",
         check("7004", "0,0,0,0"),
         {{1, "Please enter at least one distribution line."}}},
        {"a deduction that does not exist",
         check("7005", "760.50,95,62,14.50") + pay + "D,D,68.00,,77\r\n",
         {{1, "The check 7005 is refused with its line"},
          {2, "The check of this line is refused."},
          {3, "Ded. 77 does not exist"}}},
        {"a check that does not balance",
         check("7006", "760.50,95,62,14.50") + pay,
         {{1, "The net pay entered (760.50) does not match the pay less the taxes and deductions (828.50)."},
          {2, "The check of this line is refused."}}},
        {"a detail line above the first header line",
         "D,T,500.00,6000,0\r\n",
         {{1, "A detail line above the first check's header line."}}},
        {"no check number",
         check("", "828.50,95,62,14.50") + pay,
         {{1, "Please enter the check number."}, {2, "The check of this line is refused."}}},
        {"no check date",
         "H,2,7007,,06/14/2024,828.50,95,62,14.50\r\n" + pay,
         {{1, "Please enter the date of the check."}, {2, "The check of this line is refused."}}},
        {"a pay line charged to no account, its employee having none",
         "H,1,7008," + dates + "828.50,95,62,14.50\r\nD,T,1000.00,,0\r\n",
         {{1, "The check 7008 is refused with its line"}, {2, "No GL Account is given."}}},
    };
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DefaultAccount = "";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    int good = 8000;
    std::size_t imported = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string number = std::to_string(++good);
        // the good check's line charged to nothing: to employee 2's default account
        write(header_file_, c.lines + check(number, "828.50,95,62,14.50") + "D,T,1000.00,,0\r\n");
        HoldImportBatch(1);
        std::vector<std::pair<std::uint32_t, std::string>> listed;
        session.next_window("BrowseErrQue", [&listed](WindowDriver& w) {
            for (int r = 1; r <= w.rows("?LIST"); ++r)
                listed.emplace_back(std::stoul(w.cell("?LIST", r, 1)), w.cell("?LIST", r, 2));
            w.press("?FINISH");
        });
        session.expect_message("The handchecks have been successfully imported.", "OK");
        session.next_window("ImportCheckBrowse", [&c](WindowDriver& w) {
            w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Service"));
            w.press("?PREVIEW");
            EXPECT_EQ(w.rows("?PREVIEWLIST"), c.imported);
            w.press("?IMPORT");
        });
        ASSERT_EQ(open("ImportCheckBrowse"), framework::RequestCompleted);
        imported += c.imported;
        ASSERT_EQ(listed.size(), c.listed.size()) << ::testing::PrintToString(listed);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i].first, c.listed[i].first) << listed[i].second;
            EXPECT_EQ(listed[i].second.rfind(c.listed[i].second, 0), 0u) << listed[i].second;
        }
        std::vector<std::string> numbers;
        for (const auto& h : entries(1)) numbers.push_back(h.CheckNo.clip());
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), number), numbers.end());
    }
    // only the good checks reached the batch, their lines charged to the account
    EXPECT_EQ(entries(1).size(), imported);
    EXPECT_EQ(qal::testing::company_value(company.folder(),
                                          "SELECT group_concat(DISTINCT \"DETAILTYPE\" || ' ' || "
                                          "\"GLAccount\") FROM \"PRTimDet\" WHERE \"BATCHID\" = 1"),
              std::string("G/L Account ") + sample::kWagesExpense);
}

TEST_F(HandcheckImportTest, UndoLeavesNothingToImportAndAWriteRefusedMidwayLeavesTheBatchEmpty) {
    add_definition(1, "C", "*00E00C00K00$00P00", "*00@00A00G00", 0);
    write(header_file_,
          "H,1,777,6/15/2024,100,6/14/2024\r\nD,T,60,6000\r\nD,T,40,6000\r\nH,99,778,6/15/2024,1,6/14/"
          "2024\r\n");
    HoldImportBatch(1);
    session.next_window("BrowseErrQue", [](WindowDriver& w) { w.press("?UNDO"); });
    session.next_window("ImportCheckBrowse", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1);
        w.press("?PREVIEW");
        EXPECT_FALSE(w.enabled("?IMPORT"));
        EXPECT_TRUE(w.enabled("?PREVIEW"));
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 0);
        w.close();
    });
    (void)open("ImportCheckBrowse");
    EXPECT_TRUE(entries(1).empty());

    ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                        "CREATE TRIGGER refuse_second BEFORE INSERT ON \"PRTimDet\" WHEN "
                                        "(SELECT COUNT(*) FROM \"PRTimDet\") >= 1 BEGIN SELECT RAISE(ABORT, "
                                        "'the disk refused the write'); END"),
              "");
    session.next_window("BrowseErrQue", [](WindowDriver& w) { w.press("?FINISH"); });
    session.expect_message("the disk refused the write", "OK");
    session.next_window("ImportCheckBrowse", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1);
        w.press("?PREVIEW");
        w.press("?IMPORT");
        EXPECT_TRUE(w.enabled("?PREVIEW"));
        w.close();
    });
    (void)open("ImportCheckBrowse");
    EXPECT_TRUE(entries(1).empty());
    EXPECT_EQ(Access_PRTimDet().Records(), 0);
}

TEST_F(HandcheckImportTest, AMissingFileIsAskedForAndTheChosenOneKeptInTheDefinition) {
    add_definition(1, "C", "*00E00C00K00$00P00", "*00@00A00G00", 0);
    PRLIM.W2Filename = (company.folder() / "gone.csv").string();
    ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
    write(header_file_, "H,1,777,6/15/2024,100,6/14/2024\r\nD,T,100,6000\r\n");
    HoldImportBatch(1);
    session.expect_message("Header File Not Found", "&No");
    session.expect_message("Header File Not Found", "&Yes");
    session.on_file_dialog("Select An Import File", header_file_);
    session.next_window("ImportCheckBrowse", [](WindowDriver& w) {
        w.select_row("?BROWSE:1", 1);
        w.press("?PREVIEW");  // No: nothing changes
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 0);
        EXPECT_TRUE(w.enabled("?PREVIEW"));
        w.press("?PREVIEW");  // Yes: the chosen file is read
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 1);
        EXPECT_TRUE(w.enabled("?IMPORT"));
        w.close();
    });
    (void)open("ImportCheckBrowse");
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kHandcheckImportFamily;
    PRLIM.ReportTitle = "Service";
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), Level::Benign);
    EXPECT_EQ(PRLIM.W2Filename.clip(), header_file_);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(HandcheckImportTest, ReadOnlyUsersAreRefused) {
    PRREADONLY = 1;
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("ImportCheckBrowse"), framework::RequestCancelled);
    session.expect_message("read only privileges", "OK");
    EXPECT_EQ(open("UpdateCheckImport", framework::InsertRecord), framework::RequestCancelled);
    PRREADONLY = 0;
}

TEST_F(HandcheckImportTest, TheDefinitionFormStoresBothLayoutsAndRenamesTheRecordColumn) {
    int header = 0, detail = 0;
    session.on_window("UpdateTimeImportItem", [&header](WindowDriver& w) {
        const char* names[] = {"Record ID", "Employee ID", "Net Pay"};
        w.choose("?CONTENTS", names[header++ % 3]);
        w.press("?OK");
    });
    session.on_window("UpdateTimeImportItem2", [&detail](WindowDriver& w) {
        const char* names[] = {"Record ID", "Amount", "Date"};
        w.choose("?CONTENTS", names[detail++ % 3]);
        w.press("?OK");
    });
    session.next_window("UpdateCheckImport", [](WindowDriver& w) {
        w.type("?PRLIM:REPORTTITLE", "Service");
        for (int i = 0; i < 3; ++i) w.press("?ADDFIELD");
        w.choose("?SHEET", 2);
        for (int i = 0; i < 3; ++i) w.press("?ADDDETAIL");
        w.press("?MOVETOP");  // the last detail row (Date) goes first
        w.choose("?PRLIM:QUARTER", "One File");
        // a name longer than the definition keeps is told, not cut
        w.choose("?SHEET", 1);
        w.type("?PRLIM:W2FILENAME", "/" + std::string(70, 'a') + ".csv");
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.focus("?PRLIM:W2FILENAME").press_key(framework::key::F2);  // the file dialog, as the button
        EXPECT_EQ(w.text("?PRLIM:W2FILENAME"), "/tmp/checks.csv");
        w.press("?OK");
    });
    session.expect_message("The header file name is longer than the 60 characters", "OK");
    session.on_file_dialog("Select a Filename", std::string("/tmp/checks.csv"));
    framework::forget_typed_history();
    EXPECT_EQ(open("UpdateCheckImport", framework::InsertRecord), framework::RequestCompleted);
    // the import name and the file entries keep what was typed; the item editors nothing
    EXPECT_EQ(framework::typed_history("UpdateCheckImport?PRLIM:REPORTTITLE", "S"),
              std::vector<std::string>{"Service"});
    EXPECT_FALSE(framework::typed_history("UpdateCheckImport?PRLIM:W2FILENAME", "/").empty());
    EXPECT_TRUE(framework::typed_history("UpdateTimeImportItem?CONTENTS", "").empty());
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = kHandcheckImportFamily;
    PRLIM.ReportTitle = "Service";
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYREPORT), Level::Benign);
    EXPECT_EQ(PRLIM.FieldList.clip(), "*00E00$00");
    EXPECT_EQ(PRLIM.NameFrom.clip(), "D00*00A00");
    EXPECT_EQ(PRLIM.QUARTER, 1);
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "C");
    EXPECT_EQ(PRLIM.W2Filename.clip(), "/tmp/checks.csv");
}

}  // namespace
}  // namespace qal::transfer
