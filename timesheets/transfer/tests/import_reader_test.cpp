// The one import file reader: values, hours, times, the fourteen date formats, cost codes, and
// the time file's lines read into rows (employee precedence, tips rows, fixed positions, short
// lines, refusals); random and cut-off files never crash or hang it.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/runtime/datetime.h"
#include "testing/module/fresh_company.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/import/TimeImportRows.h"

namespace qal::transfer {
namespace {

TEST(ImportValues, SeparatedValuesKeepQuotedSeparatorsAndReadDoubledQuotes) {
    struct Case {
        const char* line;
        char sep;
        std::vector<std::string> values;
    } cases[] = {
        {"a,b,,c", ',', {"a", "b", "", "c"}},
        {"\"x, y\", z ", ',', {"x, y", " z "}},
        {"\"say \"\"hi\"\"\",2", ',', {"say \"hi\"", "2"}},
        {"a\tb,c\t", '\t', {"a", "b,c", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitSeparated(c.line, c.sep), c.values) << c.line;
}

TEST(ImportValues, LinesSplitAtEveryLineEndAndAQuoteLeftOpenClosesThere) {
    EXPECT_EQ(SplitImportLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // no time clock writes a line break inside quotes: a quote an editor dropped closes at the
    // line's end, the line noted, and the lines after it are read as lines
    const auto open = NumberImportLines(
        "201,12/21/2026,8.5,\"Install 12\"\" pipe\r\n202,12/21/2026,7,Roof\r\n203,12/21/2026,6,Deck\r\n");
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0].text, "201,12/21/2026,8.5,\"Install 12\"\" pipe");
    EXPECT_EQ(open[0].fault, "the quote opened in field 4 is not closed on its line");
    EXPECT_EQ(ImportLineFault(open[0]), "The quote opened in field 4 is not closed on its line.");
    EXPECT_EQ(open[1].text, "202,12/21/2026,7,Roof");
    EXPECT_EQ(open[1].number, 2u);
    EXPECT_TRUE(open[1].fault.empty());
    EXPECT_EQ(open[2].number, 3u);
    EXPECT_TRUE(open[2].ended);
    // a quote closed on its line keeps its separators; one left open at the file's end is told too
    const auto closed = NumberImportLines("\"a,b\",c\r\n\"x");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_TRUE(closed[0].fault.empty());
    EXPECT_EQ(closed[1].fault, "the quote opened in field 1 is not closed on its line");
    EXPECT_FALSE(closed[1].ended);
    // a quote opens a quoted value only at a value's start
    EXPECT_EQ(SplitImportLines("a,O\"Brien\r\nb\r\n"), (std::vector<std::string>{"a,O\"Brien", "b"}));
    EXPECT_EQ(SplitSeparated("a,O\"Brien,\"x\"", ','), (std::vector<std::string>{"a", "O\"Brien", "x"}));
}

ImportLine whole_line(std::uint32_t number, std::string text, bool ended = true) {
    ImportLine l;
    l.number = number;
    l.text = std::move(text);
    l.ended = ended;
    return l;
}
ImportLine cut_line(std::uint32_t number, std::string text) {
    return whole_line(number, std::move(text), false);
}

TEST(ImportValues, FixedPositionsAndShortLinesAreRefusedUnlessOnlyATrailingTextIsMissing) {
    const std::vector<LayoutEntry> layout{{'E', 3}, {'D', 8}, {'R', 4}};
    EXPECT_EQ(SplitImportValues("  712192025 8.5", 'F', layout),
              (std::vector<std::string>{"  7", "12192025", " 8.5"}));
    EXPECT_EQ(SplitImportValues("  7121", 'F', layout), (std::vector<std::string>{"  7", "121", ""}));
    EXPECT_TRUE(SplitImportValues("a,b", 'X', layout).empty());
    const auto description = [](char code) { return code == '5'; };
    const std::vector<LayoutEntry> five{{'E', 3}, {'D', 10}, {'R', 4}, {'G', 4}, {'5', 10}};
    struct Case {
        const char* name;
        ImportLine line;
        char format;
        const char* fault;
    } cases[] = {
        {"whole", whole_line(2, "207,12/22/2026,10,6000,ot"), 'C', ""},
        {"without its description", whole_line(2, "207,12/22/2026,10,6000"), 'C', ""},
        {"the account missing", whole_line(2, "207,12/22/2026,10"), 'C',
         "Line 2 has 3 of the definition's 5 values."},
        {"the hours missing", whole_line(4, "211,12/22/2026"), 'C',
         "Line 4 has 2 of the definition's 5 values."},
        {"cut at the file's end", cut_line(2, "207,12/22/2026,1"), 'C',
         "Line 2 has 3 of the definition's 5 values."},
        {"the description cut at the file's end", cut_line(3, "207,12/22/2026,10,6000"), 'C',
         "Line 3 has 4 of the definition's 5 values."},
        {"fixed, without its description", whole_line(1, "20712/22/2026  106000"), 'F', ""},
        {"fixed, the account missing", whole_line(1, "20712/22/2026  10"), 'F',
         "Line 1 has 3 of the definition's 5 values."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortLineFault(c.line, c.format, five, description), c.fault) << c.name;
}

TEST(ImportValues, NumbersHoursAndTimes) {
    struct Case {
        const char* text;
        int shift;
        const char* hours;
    } hours[] = {{"8.25", 0, "8.25"}, {"825", 2, "8.25"}, {"8:15", 0, "8.25"}, {"7:45", 0, "7.75"},
                 {"7.5", 0, "7.5"},   {"-8", 0, "-8"},    {"4250", 2, "42.5"}, {"", 0, "0"}};
    for (const auto& c : hours) {
        const auto h = ReadImportHours(c.text, c.shift);
        ASSERT_TRUE(h) << c.text;
        EXPECT_EQ(h->to_string(), c.hours) << c.text;
    }
    // a value that is not all of it a number is refused, never read as its leading part or 0
    for (const char* bad :
         {"abc", "1e9", "7:99", "1e400", "8x", "7:5", "--8", "1.2.3", "99999999999999999999"})
        EXPECT_FALSE(ReadImportHours(bad, 0)) << bad;
    EXPECT_EQ(ReadShiftedAmount("4250", 2)->to_string(), "42.5");
    EXPECT_EQ(ReadShiftedAmount("12.345", 0)->to_string(), "12.35");
    struct TimeCase {
        const char* text;
        int hour, minute;
    } times[] = {
        {"7:00 AM", 7, 0}, {"3:30 PM", 15, 30}, {"12:00 AM", 0, 0}, {"12:30 PM", 12, 30}, {"15:45", 15, 45}};
    for (const auto& c : times) EXPECT_EQ(ReadImportTime(c.text), make_time(c.hour, c.minute)) << c.text;
    EXPECT_NE(ReadImportTime("12:00 AM"), 0);  // midnight is a time given
    EXPECT_EQ(ReadImportTime("700"), 0);
}

TEST(ImportValues, EveryDateFormat) {
    const Day want = make_date(12, 19, 2025);
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {{"MM/DD/YY", "12/19/25"},     {"MM-DD-YY", "12-19-25"},     {"MMDDYY", "121925"},
                 {"MM/DD/YYYY", "12/19/2025"}, {"MM-DD-YYYY", "12-19-2025"}, {"MMDDYYYY", "12192025"},
                 {"DD/MM/YY", "19/12/25"},     {"DD-MM-YY", "19-12-25"},     {"DDMMYY", "191225"},
                 {"DD/MM/YYYY", "19/12/2025"}, {"DD-MM-YYYY", "19-12-2025"}, {"DDMMYYYY", "19122025"},
                 {"YYYY-MM-DD", "2025-12-19"}, {"YYYYMMDD", "20251219"}};
    ASSERT_EQ(std::size(cases), ImportDateFormats().size());
    for (const auto& c : cases) EXPECT_EQ(ReadImportDate(c.text, c.format), want) << c.format;
    EXPECT_EQ(ReadImportDate("13/45/2025", "MM/DD/YYYY"), 0);
    EXPECT_EQ(ReadImportDate("12/19/2025", "Julian"), 0);
    EXPECT_EQ(ReadImportDate("", "MM/DD/YYYY"), 0);
}

TEST(ImportValues, CostCodesAreCompletedToTheCompanyWidth) {
    EXPECT_EQ(CompleteCostCode("100", 5), "00100L");
    EXPECT_EQ(CompleteCostCode("100L", 5), "00100L");
    EXPECT_EQ(CompleteCostCode("20500", 5), "20500L");
    EXPECT_EQ(CompleteCostCode("20500M", 5), "20500M");
    EXPECT_EQ(CompleteCostCode("", 5), "");
}

TEST(ImportLayouts, StoredOverThreeFieldsAndReadWhole) {
    PRLimitsRecord d;
    std::vector<LayoutEntry> entries(43, LayoutEntry{'R', 7});
    entries[16] = {'E', 12};
    StoreLayout(d, EncodeLayout(entries));
    EXPECT_EQ(d.NameFrom.str().substr(48), "E1");
    EXPECT_EQ(d.NameTo.str().substr(0, 1), "2");
    EXPECT_EQ(d.Groups.str().size(), 29u);  // 43 fields are 129 characters
    const auto back = DecodeLayout(StoredLayout(d));
    ASSERT_EQ(back.size(), 43u);  // the whole stored layout, not its first 100 characters
    EXPECT_EQ(back[16].code, 'E');
    EXPECT_EQ(back[16].length, 12);
    EXPECT_EQ(DecodeLayout("E00D00###R00", true).size(), 2u);
    StoreDefinitionFile(d, std::string(60, 'a') + "b");
    EXPECT_EQ(d.Filename.clip(), "b");
    EXPECT_EQ(DefinitionFile(d), std::string(60, 'a') + "b");
}

class ImportLinesTest : public qal::testing::ModuleTest {
  protected:
    ImportLinesTest() {
        COSTCODELEN = 5;
        add_employee(7, "Mary", "Smith", "EXT7");
        add_employee(8, "Bob", "Jones", "EXT8");
        add_employee(9, "Eve", "Boss", "", true);
        JCH = JCHeaderRecord{};
        JCH.JOBID = "100";
        (void)Access_JCHeader().TryInsert();
        JCC = JCCOSTRecord{};
        JCC.JobID = "100";
        JCC.COSTCODE = "00100L";
        (void)Access_JCCOST().TryInsert();
        for (const char* tip : {"Reported Tips", "Retained Tips"}) {
            PRO = PROtherRecord{};
            (void)Access_PROther().PrimeRecord();
            PRO.Description = tip;
            PRO.TIPTYPE = 1;
            (void)Access_PROther().TryInsert();
        }
        GLM = GLMasterRecord{};
        GLM.Account = "6000";
        (void)Access_GLMaster().TryInsert();
        def.LimitID = 1;
        def.Format = 'C';
        def.DateFormat = "MM/DD/YYYY";
    }
    static void add_employee(std::uint32_t id, const char* first, const char* last, const char* external,
                             bool executive = false) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FirstName = first;
        PRE.LastName = last;
        PRE.FullName = std::string(first) + " " + last;
        PRE.ExternalID = external;
        PRE.Executive = executive ? 1 : 0;
        PRE.DefaultAccount = "6000";  // what a line the file charges to no account costs to
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    TimeImportPreview read(const std::string& layout, const std::vector<std::string>& lines) {
        def.Layout = DecodeLayout(layout);
        TransferModule().ErrQue.clear();
        return ReadImportLines(def, lines);
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& e : TransferModule().ErrQue) out.push_back(e.EQDESCRIPTION.clip());
        return out;
    }
    TimeImportDefinition def;
};

TEST_F(ImportLinesTest, EmployeesAreFoundByIdThenExternalIdThenNames) {
    const auto p =
        read("E00X00^00<00>00D00R00", {
                                          "8,EXT7,,,,12/19/2025,1",  // the id wins over the external id
                                          ",EXT7,,,,12/19/2025,2",   // external id
                                          ",,Mary Q Smith,,,12/19/2025,3",  // full name, middle ignored
                                          ",,,mary,smith,12/19/2025,4",     // names, any case
                                          "99,,,,,12/19/2025,5", ",NOPE,,,,12/19/2025,6",
                                          ",,Madonna,,,12/19/2025,7", ",,,Ann,Other,12/19/2025,8",
                                          ",,,,,12/19/2025,9",  // nobody: listed
                                      });
    ASSERT_EQ(p.rows.size(), 4u);
    EXPECT_EQ(p.rows[0].EmployeeID, 7u);
    EXPECT_EQ(p.rows[3].EmployeeID, 8u);
    EXPECT_EQ(p.rows[3].ExternalEmployeeID.clip(), "EXT8");
    EXPECT_EQ(errors(),
              (std::vector<std::string>{
                  "Employee with Employee ID \"99\" not found",
                  "Employee with External ID \"NOPE\" not found", "Employee full name \"Madonna\" is invalid",
                  "Employee \"Ann Other\" not found", "No employee is named on the line."}));
}

TEST_F(ImportLinesTest, RowsAreCompletedCheckedAndNumbered) {
    const auto p = read("E00D00S00F00b00C00200100y00v00", {
                                                              "7,12/19/2025,7:00 AM,3:30 PM,20,,100,100,,",
                                                              "7,12/18/2025,,,,,,,d,4",
                                                              "7,12/17/2025,4:00 PM,12:00 AM,,,,,,",
                                                              "7,,,,,,,,,1",
                                                              "7,12/16/2025,,,,ZZ,,,,1",
                                                              "7,12/15/2025,,,,,100,200,,1",
                                                              "9,12/15/2025,,,,,,,,1",
                                                          });
    ASSERT_EQ(p.rows.size(), 3u);
    const ImportRow& job = p.rows[2];  // sorted by employee, then date
    EXPECT_EQ(job.RegHrs.to_string(), "8.5");
    EXPECT_EQ(job.OvtRate.to_string(), "30");
    EXPECT_EQ(job.PremRate.to_string(), "40");
    EXPECT_TRUE(job.RegEarn.is_zero());  // worked out when written, once the rules have moved the hours
    EXPECT_EQ(job.CostCode.clip(), "00100L");
    EXPECT_EQ(job.DType, 1);
    EXPECT_EQ(job.TType.clip(), "1");
    EXPECT_EQ(job.RecNo, 1u);
    EXPECT_EQ(p.rows[1].PremHrs.to_string(), "4");  // rate type d: premium
    EXPECT_EQ(p.rows[1].DType, 2);
    EXPECT_EQ(p.rows[0].Date, 0);  // kept, with a warning
    EXPECT_EQ(
        errors(),
        (std::vector<std::string>{
            "Finish time before start time, Employee 7.",
            "NOTE: Missing or Invalid Date, Employee 7. This timesheet will inherit the Period End Date.",
            "Unknown Import Code: ZZ",
            "Job 200 does not exist.",
            "User ADM is not authorized to insert timesheets for this executive. Employee 9",
        }));
    EXPECT_EQ(TransferModule().ErrQue[1].EQRECORD, 4u);
}

// What a line is charged to passes the line forms' own check: a line the file charges to nothing
// takes the employee's default account, else default job, as a new line of the forms does; the
// account on file and given, a job's cost code given; a job line keeps no account, so none of the
// file's is asked for.
TEST_F(ImportLinesTest, WhatALineIsChargedToIsCheckedAsTheLineFormsCheckIt) {
    add_employee(10, "Dan", "Jobs", "");
    struct Default {
        std::uint32_t id;
        const char *account, *job, *cost_code;
    };
    for (const Default& x : {Default{8, "9999", "", ""},  // no account of the ledger
                             Default{7, "", "", ""}, Default{10, "", "100", "00100L"}}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = x.id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        PRE.DefaultAccount = x.account;
        PRE.DefaultJob = x.job;
        PRE.DefaultCostCode = x.cost_code;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    const auto p = read("E00D00R00G00100200",
                        {"8,12/15/2025,8,,,", "7,12/15/2025,8,,100,", "7,12/15/2025,8,5555,100,00100L",
                         "7,12/16/2025,8,,,", "7,12/17/2025,8,6000,,", "10,12/17/2025,8,,,"});
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].DType, 1);
    EXPECT_EQ(p.rows[1].DType, 2);
    EXPECT_EQ(p.rows[1].GLAccount.clip(), "6000");
    EXPECT_EQ(p.rows[2].DType, 1);
    EXPECT_EQ(p.rows[2].JobID.clip() + " " + p.rows[2].CostCode.clip(), "100 00100L");
    EXPECT_EQ(errors(), (std::vector<std::string>{"GL Account 9999 does not exist.", "No cost code is given.",
                                                  "No GL Account is given."}));
    ASSERT_EQ(TransferModule().ErrQue.size(), 3u);
    EXPECT_EQ(TransferModule().ErrQue[0].EQRECORD, 1u);
    EXPECT_EQ(TransferModule().ErrQue[1].EQRECORD, 2u);
    EXPECT_EQ(TransferModule().ErrQue[2].EQRECORD, 4u);
}

TEST_F(ImportLinesTest, TranslationCodesJoinAndApplyInOrder) {
    for (auto [code, type, job, cost] :
         {std::tuple{"J", "JobCode", "100", "00100L"}, std::tuple{"K", "Job", "100", ""}}) {
        PRTX = PRTIMXRecord{};
        (void)Access_PRTIMX().PrimeRecord();
        PRTX.PRLIMITID = 1;
        PRTX.ImportCode = code;
        PRTX.Type = type;
        PRTX.JOBID = job;
        PRTX.COSTCODE = cost;
        ASSERT_EQ(Access_PRTIMX().TryInsert(), data::Level::Benign);
    }
    const auto p = read("E00D00C00C00R00", {"7,12/19/2025,J,K,8", "7,12/19/2025,j,,8"});
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].CostDistribution.clip(), "J|K");
    EXPECT_EQ(p.rows[0].JobID.clip(), "100");
    EXPECT_EQ(p.rows[0].CostCode.clip(), "00100L");
    EXPECT_EQ(errors(), (std::vector<std::string>{"Unknown Import Code: j"}));  // letter case counts
}

TEST_F(ImportLinesTest, TipsGetRowsOfTheirOwnAndTooWideValuesAreRefused) {
    def.Shift = 0;
    const auto p = read("E00D00R00t00h00", {"7,12/19/2025,8,10,5", "8,12/19/2025,99999999,,"});
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].RegHrs.to_string(), "8");
    EXPECT_TRUE(p.rows[0].ReportedTips.is_zero());
    EXPECT_TRUE(p.rows[1].RegHrs.is_zero());
    EXPECT_EQ(p.rows[1].ReportedTips.to_string(), "10");
    EXPECT_EQ(p.rows[1].OtherPay.to_int64(), p.reported_tips_type);
    EXPECT_EQ(p.rows[2].RetainedTips.to_string(), "5");
    EXPECT_EQ(p.rows[2].RecNo, p.rows[0].RecNo);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "The value \"99999999\" is too large, Employee 8.");
}

TEST_F(ImportLinesTest, DuplicateRowsMergeTheirHours) {
    auto p = read(
        "E00D00R00O00b00r00500100200",
        {"7,12/19/2025,2,1,20,,first,,", "7,12/19/2025,3,0,20,,second,,", "7,12/19/2025,4,0,20,,,100,100",
         "7,12/19/2025,1,0,20,25,given,,", "7,12/19/2025,2,0,20,50,given too,,"});
    ASSERT_EQ(p.rows.size(), 5u);
    MergeImportRows(p.rows);
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[0].RegHrs.to_string(), "5");
    EXPECT_EQ(p.rows[0].OvtHrs.to_string(), "1");
    EXPECT_EQ(p.rows[0].RegRate.to_string(), "20");
    EXPECT_EQ(p.rows[0].Description.clip(), "first");
    // the rows whose earnings the file gives merge apart, their earnings summed with their hours
    EXPECT_EQ(p.rows[2].RegHrs.to_string(), "3");
    EXPECT_EQ(p.rows[2].RegEarn.to_string(), "75");
}

// Every line the file holds is imported or listed with its line number.
void expect_every_line_accounted(const TimeImportPreview& p, std::uint32_t lines) {
    std::set<std::uint32_t> seen;
    for (const auto& r : p.rows) seen.insert(r.RecNo);
    for (const auto& e : TransferModule().ErrQue) {
        EXPECT_GE(e.EQRECORD, 1u) << e.EQDESCRIPTION.clip();
        seen.insert(e.EQRECORD);
    }
    std::set<std::uint32_t> all;
    for (std::uint32_t n = 1; n <= lines; ++n) all.insert(n);
    EXPECT_EQ(seen, all);
}

std::string utf16le(std::string_view ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST_F(ImportLinesTest, EveryLineIsImportedOrListedWithItsLineNumber) {
    struct Case {
        const char* name;
        std::string bytes;
        std::uint32_t lines;
        std::vector<std::string> descriptions;  // of the rows read, in file order
        std::vector<std::uint32_t> listed;      // the lines in the error list
    } cases[] = {
        {"a stray quote inside a value",
         "7,12/21/2026,8,O\"Brien crew\r\n8,12/21/2026,8,second\r\n7,12/21/2026,8,third\r\n"
         "7,12/22/2026,8,fourth\r\n",
         4,
         {"O\"Brien crew", "third", "fourth", "second"},
         {}},
        {"a UTF-8 mark",
         "\xEF\xBB\xBF"
         "7,12/21/2026,8,first\r\n8,12/21/2026,8,second\r\n",
         2,
         {"first", "second"},
         {}},
        {"UTF-16 by its mark",
         utf16le("7,12/21/2026,8,first\r\n8,12/21/2026,8,second\r\n"),
         2,
         {"first", "second"},
         {}},
        {"no UTF-8 text", "7,12/21/2026,8,caf\xE9\r\n8,12/21/2026,8,second\r\n", 2, {"second"}, {1}},
        {"an id too large", "99999999999,12/21/2026,8,big\r\n8,12/21/2026,8,second\r\n", 2, {"second"}, {1}},
        {"hours that are no number",
         "7,12/21/2026,abc,a\r\n7,12/21/2026,1e9,b\r\n7,12/21/2026,7:99,c\r\n7,12/21/2026,1e400,d\r\n"
         "8,12/21/2026,8,second\r\n",
         5,
         {"second"},
         {1, 2, 3, 4}},
        {"a line naming no employee",
         ",12/21/2026,8,nobody\r\n8,12/21/2026,8,second\r\n",
         2,
         {"second"},
         {1}},
        {"a line cut at the file's end", "7,12/21/2026,8,full line\r\n8,12/22/2026,1", 2, {"full line"}, {2}},
        {"a line without its hours",
         "7,12/21/2026,8,full\r\n8,12/22/2026\r\n8,12/2\r\n8,12/23/2026,4\r\n",
         4,
         {"full", ""},
         {2, 3}},
        {"a quote left open",
         "7,12/21/2026,8.5,\"Install 12\"\" pipe\r\n8,12/21/2026,7,Roof\r\n"
         "8,12/21/2026,6,Deck\r\n",
         3,
         {"Roof", "Deck"},
         {1}},
        {"negative hours, told and kept", "7,12/21/2026,-8,correction\r\n", 1, {"correction"}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        def.Layout = DecodeLayout("E00D00R00500");
        TransferModule().ErrQue.clear();
        const auto p = ReadImportLines(def, NumberImportLines(c.bytes, ','));
        std::vector<std::string> descriptions;
        for (const auto& r : p.rows) descriptions.push_back(r.Description.clip());
        EXPECT_EQ(descriptions, c.descriptions);
        std::vector<std::uint32_t> listed;
        for (const auto& e : TransferModule().ErrQue) listed.push_back(e.EQRECORD);
        EXPECT_EQ(listed, c.listed) << ::testing::PrintToString(errors());
        expect_every_line_accounted(p, c.lines);
    }
    EXPECT_EQ(errors(),
              (std::vector<std::string>{"NOTE: Negative hours, Employee 7. Posting this timesheet may "
                                        "result in a negative total amount."}));
}

TEST_F(ImportLinesTest, RandomAndCutOffFilesNeverCrash) {
    std::mt19937 random(45);
    const std::string good = "7,12/19/2025,\"a,b\",7:00 AM,3:30 PM,100,100,8.5,\"x\"\"y\"\r\n";
    const char alphabet[] = "0123456789,\t\"\r\n:/-APM .L|#";
    for (int round = 0; round < 200; ++round) {
        std::string text;
        if (round % 2 == 0) {
            for (int i = 0; i < 5; ++i) text += good;
            text.resize(random() % text.size());
        } else {
            const auto n = random() % 400;
            for (std::size_t i = 0; i < n; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
        }
        def.Format = round % 3 == 0 ? 'F' : 'C';
        def.Layout = DecodeLayout("E03D10S08F08100200R05508C05");
        TransferModule().ErrQue.clear();
        const auto lines = NumberImportLines(text, QuoteSeparator(def.Format));
        const auto p = ReadImportLines(def, lines);
        // every line with text is imported or listed; a blank line is neither
        std::set<std::uint32_t> seen, with_text;
        for (const auto& r : p.rows) seen.insert(r.RecNo);
        for (const auto& e : TransferModule().ErrQue) seen.insert(e.EQRECORD);
        for (const auto& l : lines)
            if (!l.text.empty()) with_text.insert(l.number);
        EXPECT_EQ(seen, with_text) << round;
    }
}

}  // namespace
}  // namespace qal::transfer
