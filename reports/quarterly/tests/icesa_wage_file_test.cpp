// The state wage files: the fixed-width unemployment file re-read by Python at the positions of
// its published layout, the CSV file re-read by Python's csv module, and the file steps as a user
// meets them (no Social Security right, a file in the way, values that do not fit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "core/W2ErrorQ.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "reports/quarterly/IcesaWageFile.h"
#include "reports/quarterly/StateWageCsv.h"
#include "reports/quarterly/tests/state_quarter_fixture.h"

namespace qal::reports::quarterly::testing {
namespace {

namespace fs = std::filesystem;

const std::string kIcesaParser = std::string(QALPR_QUARTERLY_TESTS_DIR) + "/icesa_parse.py";

// Python's reading of the file: its fields by "S.1.gross" and its verdict.
struct Parsed {
    int status = -1;
    std::string output;
    std::map<std::string, std::string> fields;
    std::string operator[](const std::string& k) const {
        const auto f = fields.find(k);
        return f == fields.end() ? "<missing " + k + ">" : f->second;
    }
};

Parsed parse_icesa(const fs::path& file, const std::string& rate = {}) {
    Parsed p;
    std::vector<std::string> args{kIcesaParser, file.string()};
    if (!rate.empty()) args.push_back(rate);
    p.status = run_python(args, p.output);
    std::istringstream lines(p.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            p.fields[line.substr(0, eq)] = line.substr(eq + 1);
    return p;
}

IcesaInput sample_input(const std::string& state) {
    IcesaInput in;
    in.state = state;
    in.year = 2024;
    in.quarter = 2;
    in.account = "ACCT-77";
    in.tax_id = "12-3456-7";
    in.rate = Decimal::from_text("2.7");
    in.made = make_date(7, 3, 2024);
    in.employer = {"Dornvale Builders", "100 Main Street", "Austin",
                   "78701-2345",        "(512) 555-0100",  "74-1234567"};
    IcesaWorker ann{123456789,
                    "Able",
                    "Ann",
                    "Quincy",
                    Decimal::from_text("5000.00"),
                    Decimal::from_text("0"),
                    Decimal::from_text("5000.00"),
                    {true, false, true}};
    IcesaWorker bob{7,
                    "Baker",
                    "Robert-Alexander",
                    "",
                    Decimal::from_text("3000.25"),
                    Decimal::from_text("1000.25"),
                    Decimal::from_text("2000.00"),
                    {true, true, true}};
    in.workers = {ann, bob};
    return in;
}

class IcesaLayoutTest : public ::testing::Test {
  protected:
    Parsed write_and_parse(const IcesaInput& in, const std::string& rate = {}) {
        const IcesaText t = icesa_file_text(in);
        EXPECT_TRUE(t.ok()) << t.refused;
        const fs::path file = folder_.path() / "Wages_Q2.txt";
        std::ofstream(file, std::ios::binary) << t.text;
        Parsed p = parse_icesa(file, rate);
        EXPECT_EQ(p.status, 0) << p.output;
        return p;
    }
    qal::testing::TempFolder folder_;
};

TEST_F(IcesaLayoutTest, GeneralVariantFieldsAndTotals) {
    const Parsed p = write_and_parse(sample_input("TX"), "2.7");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"variant", "general"},
        {"A.1.year", "2024"},
        {"A.1.fein", "741234567"},
        {"A.1.utax", "UTAX"},
        {"A.1.name", "DORNVALE BUILDERS" + std::string(23, ' ')},
        {"A.1.city", "AUSTIN" + std::string(14, ' ')},
        {"A.1.state", "TX"},  // the ICESA layout: the state's postal abbreviation
        {"A.1.zip5", "78701"},
        {"A.1.zip4", "-2345"},
        {"A.1.contact", "HUMAN RESOURCES MGR" + std::string(11, ' ')},
        {"A.1.phone", "5125550100"},
        {"A.1.y", "Y"},
        {"A.1.date", "07032024"},
        {"B.1.utax", "UTAX"},
        {"B.1.state", "TX"},
        {"B.1.zip4", "2345 "},
        {"E.1.state", "TX"},
        {"E.1.fips", "48"},  // the numeric code stays at E 171-172 and S 44-45
        {"S.1.fips", "48"},
        {"E.1.account", "ACCT-77     "},
        {"E.1.qmonth", "06"},
        {"E.1.one", "1"},
        {"S.1.ssn", "123456789"},
        {"S.1.last", "ABLE" + std::string(16, ' ')},
        {"S.1.middle", "Q"},
        {"S.1.gross", "00000000500000"},
        {"S.1.taxable", "00000000500000"},
        {"S.1.taxid", "1234567        "},
        {"S.1.m1", "1"},
        {"S.1.m2", "0"},
        {"S.1.m3", "1"},
        {"S.1.qmonth", "06"},
        {"S.1.year", "2024"},
        {"S.2.ssn", "000000007"},
        {"S.2.first", "ROBERT-ALEXA"},
        {"S.2.middle", " "},
        {"S.2.excess", "00000000100025"},
        {"T.1.count", "0000002"},
        {"T.1.gross", "00000000800025"},
        {"T.1.taxable", "00000000700000"},
        {"T.1.rate", ".02700"},
        {"T.1.due", "0000000018900"},
        {"T.1.c1", "0000002"},
        {"T.1.c2", "0000001"},
        {"T.1.code", "201"},
        {"F.1.count", "0000000002"},
        {"F.1.batches", "0000000001"},
        {"F.1.taxable", "000000000700000"},
    };
    for (const auto& [k, v] : expected) EXPECT_EQ(p[k], v) << k;
}

TEST_F(IcesaLayoutTest, MarylandLeavesOutTheAuthorizationRecord) {
    const Parsed p = write_and_parse(sample_input("MD"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"variant", "MD"},
        {"A.1.state", "MD"},
        {"E.1.state", "MD"},
        {"E.1.fips", "24"},
        {"S.1.account", "        ACCT-77"},
        {"S.1.zero", "0"},
        {"S.1.double0", "00"},
        {"T.1.qmonth", "06"},
        {"T.1.year", "2024"},
        {"T.1.taxable", "00000000700000"},
        {"F.1.gross", "000000000800025"},
    };
    for (const auto& [k, v] : expected) EXPECT_EQ(p[k], v) << k;
    EXPECT_EQ(p.fields.count("B.1.kind"), 0u);
}

TEST_F(IcesaLayoutTest, StateOutsideTheTableHasBlankCodes) {
    const Parsed p = write_and_parse(sample_input("DC"), "2.7");
    for (const char* k : {"E.1.fips", "S.1.fips", "S.2.fips"}) EXPECT_EQ(p[k], "  ") << k;
    for (const char* k : {"A.1.state", "B.1.state", "E.1.state"}) EXPECT_EQ(p[k], "DC") << k;
}

TEST(IcesaRefusals, ValuesThatDoNotFitAreNamed) {
    struct Case {
        const char* what;
        void (*change)(IcesaInput&);
        const char* named;
    };
    const Case cases[] = {
        {"blank state", [](IcesaInput& in) { in.state = ""; }, "names no state"},
        {"negative gross", [](IcesaInput& in) { in.workers[1].quarter_gross = Decimal(-5); },
         "gross wages of Robert"},
        {"negative excess", [](IcesaInput& in) { in.workers[0].excess = Decimal(-1); },
         "excess wages of Ann"},
        {"long phone", [](IcesaInput& in) { in.employer.phone = "+1 512 555 01009"; }, "telephone number"},
        {"rate of 100", [](IcesaInput& in) { in.rate = Decimal(100); }, "unemployment rate 100%"},
        {"gross too wide",
         [](IcesaInput& in) { in.workers[0].quarter_gross = Decimal::from_text("1000000000000"); },
         "too large"},
    };
    for (const Case& c : cases) {
        IcesaInput in = sample_input("TX");
        c.change(in);
        const IcesaText t = icesa_file_text(in);
        EXPECT_FALSE(t.ok()) << c.what;
        EXPECT_TRUE(t.text.empty()) << c.what;
        EXPECT_NE(t.refused.find(c.named), std::string::npos) << c.what << ": " << t.refused;
    }
    IcesaInput leading_zeros = sample_input("TX");
    leading_zeros.employer.phone = "0005125550100";  // taken as a number: ten digits
    EXPECT_TRUE(icesa_file_text(leading_zeros).ok());
}

TEST_F(IcesaLayoutTest, ControlCharactersAndAccentsKeepEveryRecordWhole) {
    IcesaInput in = sample_input("TX");
    in.workers[0].last = "Alva\r\nS999999999EVIL";
    in.workers[0].first = "Jos\xc3\xa9";
    in.workers[1].last = "Ru\tiz\r\nRS";
    const Parsed p = write_and_parse(in, "2.7");
    EXPECT_EQ(p["S.1.last"], "ALVA  S999999999EVIL");
    EXPECT_EQ(p["S.1.first"], "JOSE        ");
    EXPECT_EQ(p["S.2.last"], "RU IZ  RS" + std::string(11, ' '));
    EXPECT_EQ(p["T.1.count"], "0000002");
    // A letter with no form in the file's character set is refused, never written half.
    in.workers[0].first =
        "\xe5\xb1\xb1"
        "ystein";
    const IcesaText t = icesa_file_text(in);
    EXPECT_FALSE(t.ok());
    EXPECT_NE(t.refused.find("U+5C71"), std::string::npos) << t.refused;
}

TEST(IcesaTaxableWages, LimitCases) {
    struct Case {
        const char *gross, *year, *limit, *taxable;
    };
    const Case cases[] = {
        {"5000", "9000", "9000", "5000"},    // year exactly at the limit: all taxable
        {"12000", "12000", "9000", "9000"},  // first quarter above the limit
        {"3000", "10000", "9000", "2000"},   // crosses the limit in the quarter
        {"3000", "15000", "9000", "0"},      // over the limit before the quarter
        {"3000", "3000", "0", "0"},          // a limit of 0 taxes nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(icesa_taxable_wages(Decimal::from_text(c.gross), Decimal::from_text(c.year),
                                      Decimal::from_text(c.limit)),
                  Decimal::from_text(c.taxable))
            << c.gross << " " << c.year << " " << c.limit;
}

class StateWageFileStepTest : public StateQuarterTest {
  protected:
    void SetUp() override {
        StateQuarterTest::SetUp();
        post_quarter();
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.PHONE = "512-555-0100";
        SYS.FedTaxID = "74-1234567";
        SYS.ZIP = "78701";
        ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
        PRS = PRStateRecord{};
        PRS.StateID = "CA";
        ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
        PRS.UnempEmployerRate = 3.4;
        PRS.UnempWageLimit = Decimal(7000);
        PRS.TaxID = "123-4567-8";
        ASSERT_EQ(Access_PRState().TryUpdate(), Level::Benign);
    }
    fs::path data_file(const std::string& name) const { return company.folder() / name; }
    std::vector<LaunchRequest> launched_;
};

TEST_F(StateWageFileStepTest, IcesaFileOfPostedQuarter) {
    LauncherScope launcher([this](const LaunchRequest& r) {
        launched_.push_back(r);
        return LaunchResult{};
    });
    session.expect_message("Export File Created", 1u);
    ASSERT_TRUE(
        write_icesa_file("CA", 2024, 2, "987654", {{2, Decimal::from_text("12.34")}, {1, Decimal()}}));
    const fs::path file = data_file("Wages_Q2.txt");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const Parsed p = parse_icesa(file, "3.4");
    ASSERT_EQ(p.status, 0) << p.output;
    // Bob first, as the report printed him: 1,800.00 of California wages, Ann 3,000.00, each under
    // the 7,000.00 limit; both worked in each month's week of the 12th.
    EXPECT_EQ(p["S.1.ssn"], "987654321");
    EXPECT_EQ(p["S.1.gross"], "00000000180000");
    EXPECT_EQ(p["S.1.excess"], "00000000001234");
    EXPECT_EQ(p["S.2.gross"], "00000000300000");
    EXPECT_EQ(p["T.1.taxable"], "00000000480000");
    EXPECT_EQ(p["T.1.c1"] + p["T.1.c2"] + p["T.1.c3"], "000000200000020000002");
    EXPECT_EQ(p["S.1.taxid"], "12345678       ");
    ASSERT_EQ(launched_.size(), 1u);
    EXPECT_EQ(launched_[0].argv, std::vector<std::string>{company.folder().string()});
}

// The ICESA layout requires the employer's name and address in the A, B and E records: without
// them the error list names each blank field and no file is made.
TEST_F(StateWageFileStepTest, AnEmployerWithoutNameOrAddressIsRefusedWithItsRows) {
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), Level::Benign);
    SYS.COMPANYNAME = "";
    SYS.ADDRESS1 = "";
    ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
    session.expect_message("File Export found 6 Error(s).", "OK");
    session.next_window("BrowseW2Errors", [](framework::WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 6);
        const char* expected[] = {
            "Employer Name [Position 24 through 63]",   "Employer Address [Position 74 through 113]",
            "Employer Name [Position 147 through 186]", "Employer Address [Position 191 through 225]",
            "Employer Name [Position 24 through 63]",   "Employer Address [Position 74 through 113]"};
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(w.cell("?LIST1", r, 3), expected[r - 1]) << r;
        w.press("?BUTTON2");
    });
    session.expect_message("Export Process was halted", "OK");
    EXPECT_FALSE(write_icesa_file("CA", 2024, 2, "987654", {{2, Decimal()}, {1, Decimal()}}));
    EXPECT_FALSE(fs::exists(data_file("Wages_Q2.txt")));
    const auto rows = core::W2ErrorQ::Rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NE(rows[0].ERRORDESCRIPTION.clip().find("Must NOT be blank."), std::string::npos);
    EXPECT_EQ(rows[2].RECORDINDICATORCODE.clip(), "B");
}

// The ICESA month indicators and the T counts take who was paid for the pay period including
// the 12th: Bob, paid biweekly for periods ending 04/18, 05/23 and 06/20 (04/05-04/18,
// 05/10-05/23, 06/07-06/20), counts in every month, though two of them end after the 18th.
TEST_F(StateWageFileStepTest, TheMonthFlagsTakeThePayPeriodIncludingTheTwelfth) {
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.PayPeriods = Decimal(26);
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    auto& lines = Access_PRDetail();
    std::vector<std::int64_t> rows;
    for (lines.Set(); lines.Next() == Level::Benign;)
        if (PRDET.EmployeeID == 2) rows.push_back(lines.Position());
    ASSERT_FALSE(rows.empty());
    for (const std::int64_t row : rows) {
        ASSERT_EQ(lines.Reget(row), Level::Benign);
        PRDET.PeriodEndDate = PRDET.PeriodEndDate + 6;
        ASSERT_EQ(lines.Update(), Level::Benign);
    }
    const IcesaInput in = gather_icesa_input("CA", 2024, 2, "987654", {{2, Decimal()}, {1, Decimal()}});
    ASSERT_EQ(in.workers.size(), 2u);
    for (const IcesaWorker& w : in.workers)
        EXPECT_EQ(w.worked, (std::array<bool, 3>{true, true, true})) << w.last;
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    session.expect_message("Export File Created", 1u);
    ASSERT_TRUE(write_icesa_file("CA", 2024, 2, "987654", {{2, Decimal()}, {1, Decimal()}}));
    const Parsed p = parse_icesa(data_file("Wages_Q2.txt"), "3.4");
    ASSERT_EQ(p.status, 0) << p.output;
    EXPECT_EQ(p["S.1.m1"] + p["S.1.m2"] + p["S.1.m3"], "111");
    EXPECT_EQ(p["T.1.c1"] + p["T.1.c2"] + p["T.1.c3"], "000000200000020000002");
}

TEST_F(StateWageFileStepTest, NoFileWithoutTheSocialSecurityRight) {
    user_right(0);
    session.expect_message("ICESA File Not Created", 1u);
    EXPECT_FALSE(write_icesa_file("CA", 2024, 2, "987654", {{1, Decimal()}}));
    EXPECT_FALSE(fs::exists(data_file("Wages_Q2.txt")));
}

TEST_F(StateWageFileStepTest, FileInTheWayIsKept) {
    fs::create_directory(data_file("Wages_Q2.txt"));
    session.expect_message("File In Use", 1u);
    EXPECT_FALSE(write_icesa_file("CA", 2024, 2, "987654", {{1, Decimal()}}));
    EXPECT_TRUE(fs::is_directory(data_file("Wages_Q2.txt")));

    fs::create_directory(data_file(state_wage_csv_name(2, 2024)));
    session.expect_message("File In Use", 1u);
    EXPECT_FALSE(write_state_wage_csv({{1, "Ann", "Q", "Able", Decimal(1), Decimal(0)}}, 2, 2024));
}

TEST_F(StateWageFileStepTest, CsvReadBackByPython) {
    LauncherScope launcher([](const LaunchRequest&) { return LaunchResult{}; });
    const std::vector<StateWageRow> rows = {
        {123456789, "Ann", "Q", "Able", Decimal::from_text("3000"), Decimal::from_text("31.5")},
        {0, "Bob, Jr", "", "Baker \"B\"", Decimal::from_text("1800.05"), Decimal()},
        {5, "Cy\r\nX", "", "Cole", Decimal::from_text("-10"), Decimal::from_text("0.01")},
    };
    session.expect_message("Export File Created", 1u);
    ASSERT_TRUE(write_state_wage_csv(rows, 2, 2024));
    const fs::path file = data_file("State_Wages_Q2_2024.csv");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read_whole(file).substr(0, 48), "123456789,Ann,Q,Able,3000.00,3000.00,31.50,S\r\n0,");
    std::string out;
    ASSERT_EQ(run_python({"-c",
                          "import csv,sys,json\n"
                          "for r in csv.reader(open(sys.argv[1], newline='')): print(json.dumps(r))",
                          file.string()},
                         out),
              0)
        << out;
    EXPECT_EQ(out,
              "[\"123456789\", \"Ann\", \"Q\", \"Able\", \"3000.00\", \"3000.00\", \"31.50\", \"S\"]\n"
              "[\"0\", \"Bob, Jr\", \"\", \"Baker \\\"B\\\"\", \"1800.05\", \"1800.05\", \"0.00\", \"S\"]\n"
              "[\"5\", \"Cy\\r\\nX\", \"\", \"Cole\", \"-10.00\", \"-10.00\", \"0.01\", \"S\"]\n");
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
