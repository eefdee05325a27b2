// The check formats: each prints a sample run, one page per check-print row, into the pass's PDF;
// the text of the PDF shows payee, amount, amount in words, check number and stub lines where
// the stock has them; page 1 of each format matches its golden picture and words; the face and
// stub choices.
//
// Golden pages: QALPR_REGENERATE_GOLDEN=1 rewrites paychecks/tests/golden/<procedure>.png and its
// .words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/AmountInWords.h"
#include "core/NUM2WORDSFRENCH.h"
#include "core/ReportRun.h"
#include "core/tests/pdf_test_files.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"
#include "testing/pictures/page_words.h"
#include "testing/pictures/png_compare.h"
#include "testing/plant_file.h"

namespace qal::paychecks {
namespace {

namespace fs = std::filesystem;
using data::Level;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// ----- the sample run -----

struct SampleRow {
    std::uint32_t employee;
    const char* name;
    const char* number;
    const char* net;
    const char* words;
    const char* type = "C";
};

// A check, a void check (net pay 0) and a direct-deposit voucher.
const SampleRow kSampleRows[] = {
    {1, "Ann Able", "5001", "1234.56", "One Thousand Two Hundred Thirty Four and 56/100 Dollars"},
    {2, "Bob Baker", "5002", "0.00", ""},
    {3, "Cy Dee", "DD5003", "812.40", "Eight Hundred Twelve and 40/100 Dollars", "D"},
};

struct PayLineSample {
    const char* definition;
    const char* hours;
    const char* rate;
    const char* pay;
};
constexpr PayLineSample kPayLines[] = {
    {"Regular", "40.00", "25.000", "1000.00"},
    {"Overtime", "4.00", "37.500", "150.00"},
    {"Premium Time", "2.00", "30.000", "60.00"},
    {"regular", "1.00", "10.000", "10.00"},  // lower case: counts as neither
};

// The voucher's deposits: 200.00 to a savings account, the rest of its 812.40 to the full-amount
// account.
struct SampleDeposit {
    int slot;
    const char* name;
    const char* amount;
};
constexpr SampleDeposit kSampleDeposits[] = {
    {1, "Saver Bank Savings ...3344", "200.00"},
    {2, "Lake Erie Savings and L Checking ...7766", "612.40"},
};

std::uint32_t g_run = 0;
int g_builds = 0;
std::string g_paycheck_message = "Safety meeting Monday";

void fill_row(const SampleRow& s) {
    PRCP.RunID = g_run;
    PRCP.UserID = UserID.clip();
    PRCP.EmployeeID = s.employee;
    PRCP.CheckNumber = s.number;
    PRCP.LongCheckNumber = LongCheckNumber(s.number);
    PRCP.CheckDate = make_date(6, 21, 2024);
    PRCP.PeriodEndDate = make_date(6, 14, 2024);
    PRCP.Type = s.type;
    PRCP.FullName = s.name;
    PRCP.Address1 = "12 Elm Street";
    PRCP.Address2 = "Austin, TX  78701";
    PRCP.NetAmountInWords = s.words;
    PRCP.NetPayWTD = D(s.net);
    PRCP.NetPayYTD = D("24690.12");
    PRCP.RegularHoursWTD = D("40.00");
    PRCP.OvertimeHoursWTD = D("4.00");
    PRCP.TotalPayWTD = D("1220.00");
    PRCP.TotalPayYTD = D("29280.00");
    PRCP.TaxableWTD = D("1180.00");
    PRCP.TaxableYTD = D("28320.00");
    PRCP.NonTaxableWTD = D("40.00");
    PRCP.NonTaxableYTD = D("960.00");
    PRCP.FedTaxWTD = D("101.11");
    PRCP.FedTaxYTD = D("2426.64");
    PRCP.FicaWTD = D("93.33");
    PRCP.FicaYTD = D("2239.92");
    PRCP.StateTaxWTD = D("22.22");
    PRCP.StateTaxYTD = D("533.28");
    PRCP.LocalTaxWTD = D("3.33");
    PRCP.TotalDeductionsWTD = D("219.99");
    PRCP.DeductionName1 = "401K";
    PRCP.Deduction1WTD = D("45.67");
    PRCP.Deduction1YTD = D("1096.08");
    PRCP.EmpNameNumberSSN = std::string("(") + std::to_string(s.employee) + ") " + s.name;
    PRCP.PaycheckMessage = g_paycheck_message;
    if (std::string_view(s.type) == "D")  // two accounts, the second named at the slot's full width
        for (const SampleDeposit& d : kSampleDeposits) {
            (void)Access_PRCPrint().Put("DepositName" + std::to_string(d.slot), Value(d.name));
            (void)Access_PRCPrint().Put("Deposit" + std::to_string(d.slot), Value(D(d.amount)));
        }
    auto& rows = Access_PRCPrint();
    for (std::size_t i = 0; i < std::size(kPayLines); ++i) {
        const std::string n = std::to_string(i + 1);
        (void)rows.Put("RateDefinition" + n, Value(kPayLines[i].definition));
        (void)rows.Put("Hours" + n, Value(D(kPayLines[i].hours)));
        (void)rows.Put("Rate" + n, Value(D(kPayLines[i].rate)));
        (void)rows.Put("Pay" + n, Value(D(kPayLines[i].pay)));
    }
}

// CREATEPRCPRINT: every row goes, the sample rows of a new build come.
Value build_sample_rows(std::span<const Value>) {
    ++g_builds;
    auto& rows = Access_PRCPrint();
    rows.Set();
    std::vector<std::int64_t> all;
    while (rows.Next() == Level::Benign) all.push_back(rows.Position());
    for (auto r : all)
        if (rows.Reget(r) == Level::Benign) (void)rows.Delete();
    CheckRowsModule().CheckPrintRunID = ++g_run;
    CheckRowsModule().CompanyName = "TEST COMPANY";
    CheckRowsModule().CompanyLine[0] = "1 MAIN STREET";
    CheckRowsModule().CompanyLine[1] = "AUSTIN, TX  78701";
    CheckRowsModule().VoucherBankName = "First National Bank\nAustin";
    for (const SampleRow& s : kSampleRows) {
        (void)rows.PrimeRecord();
        fill_row(s);
        EXPECT_EQ(rows.TryInsert(), Level::Benign);
    }
    return Value{};
}

class CountingPrinter final : public report::ReportPrinter {
  public:
    std::vector<std::size_t> jobs;
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob& j) override {
        jobs.push_back(j.pages->size());
        return {true, {}};
    }
};

// ----- PDF text and images -----

using core::test::line_of;
using core::test::pdf_layout_pages;

fs::path golden_folder() {
    return fs::path(QALPR_PAYCHECKS_TESTS_DIR) / "golden";
}

// The words of a page with their places (points from the top-left corner), by pdftotext -bbox.
struct Word {
    std::string text;
    double x = 0, y = 0;
};
std::vector<Word> page_words(const std::string& pdf, int page) {
    const std::string out = pdf + ".bbox.html";
    const std::string cmd = "pdftotext -q -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                            " '" + pdf + "' '" + out + "'";
    std::vector<Word> words;
    if (std::system(cmd.c_str()) != 0) return words;
    const std::string html = read_binary(out).bytes;
    (void)remove_file(out);
    for (std::size_t at = 0; (at = html.find("<word ", at)) != std::string::npos;) {
        const std::size_t open_end = html.find('>', at), close = html.find("</word>", at);
        if (open_end == std::string::npos || close == std::string::npos) break;
        const std::string tag = html.substr(at, open_end - at);
        const auto number = [&](const char* attribute) {
            const std::size_t p = tag.find(attribute);
            return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + std::strlen(attribute) + 2);
        };
        words.push_back({html.substr(open_end + 1, close - open_end - 1), number("xMin"), number("yMin")});
        at = close;
    }
    return words;
}

// ----- the fixture -----

class CheckFormats : public qal::testing::ModuleTest {
  protected:
    CheckFormats() {
        siblings::register_stand_ins();
        ResetPaycheckModule();
        ResetCheckRowsModule();
        g_builds = 0;
        g_paycheck_message = "Safety meeting Monday";
        auto& table = ProcedureTable::instance();
        if (auto saved = table.find("CREATEPRCPRINT")) saved_ = *saved;
        table.remove("CREATEPRCPRINT");
        table.add({"CREATEPRCPRINT", ProcedureKind::Process, "", &build_sample_rows});
        APPDATAFOLDER = (company.folder() / "appdata").string();
        DECIMALVARIABLE = Decimal(0);
        FORCEPAYCHECKS = 0;
        PREVIEWCHECKS = 0;
        SYS = SystemsRecord{};
        SYS.COMPANYNAME = "Test Company";
        SYS.PRPRINTCHECKNUMBER = 1;
        EXPECT_EQ(Access_Systems().TryInsert(), Level::Benign);
        PRLIM = PRLimitsRecord{};
        PRLIM.LimitID = 1;
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        add_employee(1, 0, 0);
        add_employee(2, 0, 0);
        add_employee(3, 1, 1);
        PaycheckModule().CheckPrintMode = "All";
    }
    ~CheckFormats() override {
        auto& table = ProcedureTable::instance();
        table.remove("CREATEPRCPRINT");
        if (saved_) table.add(*saved_);
        ResetPaycheckModule();
        ResetCheckRowsModule();
        DECIMALVARIABLE = Decimal(0);
        FORCEPAYCHECKS = 0;
        PREVIEWCHECKS = 0;
    }
    static void add_employee(std::uint32_t id, std::uint8_t direct, std::uint8_t full) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FirstName = "E";
        PRE.LastName = std::to_string(id);
        PRE.DirectDeposit = direct;
        PRE.DirectDepositFullAmt = full;
        PRE.SSN = 123456789;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    static void update_company(const std::function<void(SystemsRecord&)>& change) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        change(SYS);
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
    }
    // Runs the stock's format procedure; answers the pages of its PDF as text.
    std::vector<std::string> print_stock(const char* stock) {
        PaycheckModule().CheckFormat = stock;
        const std::string procedure = CheckFormatProcedure(stock);
        EXPECT_FALSE(procedure.empty()) << stock;
        report::PrinterScope scope(printer);
        const auto result = ProcedureTable::instance().call(procedure);
        EXPECT_TRUE(std::holds_alternative<Value>(result)) << procedure;
        EXPECT_EQ(GLOBALRESPONSE, 1) << procedure;
        return pdf_layout_pages(PassPdfFile());
    }

    CountingPrinter printer;

  private:
    std::optional<ProcedureEntry> saved_;
};

// ----- every stock -----

struct StockCase {
    const char* stock;
    const char* procedure;
    bool words_on_check;  // the check face prints the amount in words
    bool face_first;      // the face stands above the stub
    bool message = true;  // the stub prints the paycheck message
};
constexpr StockCase kStocks[] = {
    {"6100", "PrintPR6100", true, false},         {"6100M", "PrintPR6100", true, false},
    {"6101", "PrintPR6101", true, false},         {"6102", "PrintPR6102", true, true, false},
    {"6120", "PrintPR6120", true, false, false},  {"6122", "PrintPR6122", true, true},
    {"6125M", "PrintPR6122", true, true, false},  {"6124", "PrintPR6124", true, false},
    {"6124M", "PrintPR6124", true, false, false}, {"6104M", "PrintPR6104M", true, false, false},
    {"6139(b)", "PrintPR6139b", true, false},     {"6139M(b)", "PrintPR6139b", true, false},
    {"6185(b)", "PrintPR6185b", true, true},      {"6185M(b)", "PrintPR6185b", true, true},
    {"6199(b)", "PrintPR6199b", true, false},     {"6199M(b)", "PrintPR6199b", true, false},
};

TEST_F(CheckFormats, EachStockPrintsOnePagePerRowWithPayeeAmountWordsNumberAndStub) {
    for (const StockCase& c : kStocks) {
        SCOPED_TRACE(c.stock);
        printer.jobs.clear();
        const auto pages = print_stock(c.stock);
        ASSERT_EQ(pages.size(), std::size(kSampleRows));
        // Printed once, straight to the printer, with every page.
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0], std::size(kSampleRows));

        const std::string& check = pages[0];
        EXPECT_NE(check.find("Ann Able"), std::string::npos);
        EXPECT_NE(check.find("1,234.56"), std::string::npos);
        if (c.words_on_check) {
            EXPECT_NE(check.find("One Thousand Two Hundred Thirty Four and 56/100 Dollars"),
                      std::string::npos);
        }
        EXPECT_NE(check.find("5001"), std::string::npos);
        EXPECT_NE(check.find("12 Elm Street"), std::string::npos);
        // Stub lines: taxes and the deduction, the net pay, the message.
        EXPECT_NE(check.find("101.11"), std::string::npos);
        EXPECT_NE(check.find("45.67"), std::string::npos);
        EXPECT_EQ(check.find("Safety meeting Monday") != std::string::npos, c.message);
        // In their places: the face's address against the stub's federal tax.
        const int face = line_of(check, "12 Elm Street"), stub = line_of(check, "101.11");
        ASSERT_GE(face, 0);
        ASSERT_GE(stub, 0);
        EXPECT_EQ(face < stub, c.face_first);

        EXPECT_NE(pages[1].find("VOID**VOID**VOID**VOID**"), std::string::npos);
        EXPECT_EQ(pages[1].find("Dollars"), std::string::npos);
        EXPECT_NE(pages[2].find("Non-Negotiable Direct Deposit Voucher For:"), std::string::npos);
        EXPECT_NE(pages[2].find("Cy Dee"), std::string::npos);
        EXPECT_NE(pages[2].find("TEST COMPANY"), std::string::npos);
    }
}

// Page 1 of each format as its golden picture (100 dpi) and its golden words, each at its place,
// and nothing on any page the layout check finds; QALPR_REGENERATE_GOLDEN=1 rewrites them, but
// never a format's with findings.
TEST_F(CheckFormats, FirstPageOfEachFormatMatchesItsGoldenImage) {
    const bool regenerate = std::getenv("QALPR_REGENERATE_GOLDEN") != nullptr;
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    std::map<std::string, bool> pictured;
    for (const StockCase& c : kStocks) {
        SCOPED_TRACE(c.stock);
        core::ReportRun::clear_layout_findings();
        (void)print_stock(c.stock);
        const auto& findings = core::ReportRun::layout_findings();
        for (const report::LayoutFinding& finding : findings) ADD_FAILURE() << finding.line();
        const std::string prefix = (company.folder() / c.procedure).string();
        const std::string cmd =
            "pdftoppm -q -r 100 -f 1 -l 1 -singlefile -png '" + PassPdfFile() + "' '" + prefix + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const fs::path golden = golden_folder() / (std::string(c.procedure) + ".png");
        // The golden picture is the first stock's of its procedure.
        if (std::exchange(pictured[c.procedure], true)) continue;
        if (regenerate) {
            if (!findings.empty()) continue;
            fs::create_directories(golden.parent_path());
            fs::copy_file(prefix + ".png", golden, fs::copy_options::overwrite_existing);
            EXPECT_EQ(qal::testing::golden_words_difference(PassPdfFile(), 1, golden.string(), true), "");
            continue;
        }
        ASSERT_TRUE(fs::exists(golden)) << golden << " (QALPR_REGENERATE_GOLDEN=1 makes it)";
        EXPECT_LT(qal::testing::png_difference(prefix + ".png", golden.string()).share, 0.01);
        EXPECT_EQ(qal::testing::golden_words_difference(PassPdfFile(), 1, golden.string(), false), "")
            << golden;
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
}

// A voucher lists each account it deposits to with its amount, on every stock, clear of every
// other item (the layout check judges the page).
TEST_F(CheckFormats, EachStockVoucherListsTheDepositOfEachAccount) {
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    const char* keep = std::getenv("QALPR_KEEP_VOUCHER_PNG");  // a folder to keep the pictures in
    for (const StockCase& c : kStocks) {
        SCOPED_TRACE(c.stock);
        core::ReportRun::clear_layout_findings();
        const auto pages = print_stock(c.stock);
        for (const report::LayoutFinding& finding : core::ReportRun::layout_findings())
            ADD_FAILURE() << finding.line();
        ASSERT_EQ(pages.size(), std::size(kSampleRows));
        const std::string& voucher = pages[2];
        const std::vector<Word> words = page_words(PassPdfFile(), 3);
        for (const SampleDeposit& d : kSampleDeposits) {
            EXPECT_NE(voucher.find(d.name), std::string::npos) << d.name;
            // the account's last word and its amount on one printed line, the amount after it
            const std::string name(d.name);
            const std::string last = name.substr(name.rfind(' ') + 1);
            const auto at = [&](const std::string& text) {
                return std::find_if(words.begin(), words.end(),
                                    [&](const Word& w) { return w.text == text; });
            };
            const auto account = at(last), amount = at(d.amount);
            ASSERT_NE(account, words.end()) << last;
            ASSERT_NE(amount, words.end()) << d.amount;
            EXPECT_LT(std::abs(account->y - amount->y), 1.0) << d.name;
            EXPECT_GT(amount->x, account->x) << d.name;
        }
        // Checks list none.
        EXPECT_EQ(pages[0].find("Saver Bank"), std::string::npos);
        if (keep) {
            const std::string cmd = "pdftoppm -q -r 100 -f 3 -l 3 -singlefile -png '" + PassPdfFile() +
                                    "' '" + keep + "/" + c.stock + "'";
            EXPECT_EQ(std::system(cmd.c_str()), 0);
        }
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
}

// ----- the frame's run -----

TEST_F(CheckFormats, VoucherPassNamesTheVoucherPdfAndChecksPassThePaycheckPdf) {
    PaycheckModule().CheckPrintMode = "Vouchers";
    EXPECT_EQ(print_stock("6100").size(), std::size(kSampleRows));
    EXPECT_TRUE(file_exists(CheckFileFolder() + "Vouchers.pdf"));
    EXPECT_FALSE(file_exists(CheckFileFolder() + "Paychecks.pdf"));
    EXPECT_EQ(PDFFILENAME, CheckFileFolder() + "Vouchers.pdf");
}

TEST_F(CheckFormats, ReplacementRunMakesOnlyThePdf) {
    PaycheckModule().ReplacementPDFRun = 1;
    EXPECT_EQ(print_stock("6100").size(), std::size(kSampleRows));
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(CheckFormats, EmptyDrivingFilePrintsNothing) {
    auto& limits = Access_PRLimits();
    limits.Set();
    ASSERT_EQ(limits.Next(), Level::Benign);
    ASSERT_EQ(limits.Delete(), Level::Benign);
    EXPECT_TRUE(print_stock("6100").empty());
    EXPECT_EQ(g_builds, 0);
    EXPECT_FALSE(file_exists(PassPdfFile()));
}

TEST_F(CheckFormats, PreviewThatPrintsSendsThePagesAndThePdfIsMadeEitherWay) {
    PREVIEWCHECKS = 1;
    bool print = true;
    session.on_preview("Paychecks", [&print](const report::PreviewRequest& r) {
        EXPECT_EQ(r.title, "Paychecks") << "what the pages are, not the procedure that made them";
        EXPECT_EQ(r.pages->size(), std::size(kSampleRows));
        report::PreviewAnswer a;
        a.print = print;
        return a;
    });
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        print = answer;
        printer.jobs.clear();
        (void)remove_file(PassPdfFile());
        EXPECT_EQ(print_stock("6100").size(), std::size(kSampleRows));
        EXPECT_EQ(printer.jobs.size(), print ? 1u : 0u);
    }
}

TEST_F(CheckFormats, AlignmentPrintPutsACheckFaceOnEveryRow) {
    DECIMALVARIABLE = Decimal(1);
    const auto pages = print_stock("6100");
    ASSERT_EQ(pages.size(), std::size(kSampleRows));
    for (const auto& p : pages) {
        EXPECT_EQ(p.find("VOID**"), std::string::npos);
        EXPECT_EQ(p.find("Non-Negotiable"), std::string::npos);
    }
}

TEST_F(CheckFormats, ForcedPaychecksPrintACheckForTheDirectDepositEmployee) {
    FORCEPAYCHECKS = 1;
    const auto pages = print_stock("6100");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].find("Non-Negotiable"), std::string::npos);
    EXPECT_NE(pages[2].find("Eight Hundred Twelve and 40/100 Dollars"), std::string::npos);
}

TEST_F(CheckFormats, HiddenCheckNumberLeavesTheStubAndVoucherNumbers) {
    update_company([](SystemsRecord& s) { s.PRPRINTCHECKNUMBER = 0; });
    const auto pages = print_stock("6100");
    ASSERT_EQ(pages.size(), 3u);
    // The stub's number is the only one left on the check page.
    std::size_t count = 0;
    for (std::size_t at = 0; (at = pages[0].find("5001", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 1u);
    count = 0;
    for (std::size_t at = 0; (at = pages[2].find("DD5003", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 2u);
}

TEST_F(CheckFormats, SixHundredStubSplitsRegularAndOvertimeEarnings) {
    const auto pages = print_stock("6100");
    ASSERT_FALSE(pages.empty());
    // Regular 1,000.00 over 40 hours: 25.00; overtime 150.00 over 4 hours: 37.50. "regular" and
    // premium lines count in neither.
    EXPECT_NE(pages[0].find("1,000.00"), std::string::npos);
    EXPECT_NE(pages[0].find("25.00"), std::string::npos);
    EXPECT_NE(pages[0].find("150.00"), std::string::npos);
    EXPECT_NE(pages[0].find("37.50"), std::string::npos);
    EXPECT_EQ(pages[0].find("1,010.00"), std::string::npos);
}

TEST_F(CheckFormats, MultiRateStubFillsHoursAndRatesOfItsLines) {
    const auto pages = print_stock("6100M");
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].find("40.00"), std::string::npos);
    EXPECT_NE(pages[0].find("25.00"), std::string::npos);
    EXPECT_NE(pages[0].find("Y-T-D:"), std::string::npos);
    EXPECT_NE(pages[0].find("29,280.00"), std::string::npos);
}

// ----- amounts in words -----

struct WordsCase {
    const char* amount;
    const char* english;
    const char* french;
};
const WordsCase kWords[] = {
    {"0.01", " 1/100 Dollars", "Zéro et 01/100 dollars"},
    {"15", "Fifteen and No/100 Dollars", "Quinze et 00/100 dollars"},
    {"80", "Eighty and No/100 Dollars", "Quatre-vingts et 00/100 dollars"},
    {"100", "One Hundred and No/100 Dollars", "Cent et 00/100 dollars"},
    {"1000", "One Thousand and No/100 Dollars", "Mille et 00/100 dollars"},
    {"1234567.89", "One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven and 89/100 Dollars",
     "Un million deux cent trente-quatre mille cinq cent soixante-sept et 89/100 dollars"},
    // The largest net pay a check-print row holds (DECIMAL(15,2)).
    {"9999999999999.99",
     "Nine Trillion Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred Ninety "
     "Nine "
     "Thousand Nine Hundred Ninety Nine and 99/100 Dollars",
     "Neuf mille neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf millions neuf "
     "cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf et 99/100 dollars"},
};

TEST(CheckAmountWords, EnglishAndFrenchForATableOfAmounts) {
    for (const WordsCase& c : kWords) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(core::AmountInWords(D(c.amount), true), c.english);
        EXPECT_EQ(core::FrenchAmountInWords(D(c.amount)), c.french);
    }
}

}  // namespace
}  // namespace qal::paychecks

namespace qal::paychecks {
namespace {

TEST_F(CheckFormats, SixOneTwentyAsksBeforeThePdfOfARunNotPrinted) {
    PREVIEWCHECKS = 1;
    report::PreviewAnswer closed;  // closed without printing
    session.on_preview("Paychecks", closed);
    for (unsigned answer : {unsigned(BUTTON_NO), unsigned(BUTTON_YES)}) {
        SCOPED_TRACE(answer);
        (void)remove_file(PassPdfFile());
        session.expect_message("Create PDF anyway?", answer);
        PaycheckModule().CheckFormat = "6120";
        report::PrinterScope scope(printer);
        (void)ProcedureTable::instance().call("PrintPR6120");
        EXPECT_EQ(GLOBALRESPONSE, 2);
        EXPECT_EQ(file_exists(PassPdfFile()), answer == BUTTON_YES);
    }
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(CheckFormats, SocialSecurityNumberShowsOnlyToUsersWithTheRight) {
    update_company([](SystemsRecord& s) { s.SSONCHECK = 1; });
    for (std::uint8_t right : {0, 1}) {
        USR = UserFileRecord{};
        USR.USERID = UserID.clip();
        USR.ViewConfidential = right;
        if (Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign) {
            USR.ViewConfidential = right;
            ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
        } else {
            ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        }
        for (const char* stock : {"6101", "6102", "6104M"}) {
            SCOPED_TRACE(std::string(stock) + " right " + std::to_string(right));
            const auto pages = print_stock(stock);
            ASSERT_EQ(pages.size(), 3u);
            EXPECT_EQ(pages[0].find("123-45-6789") != std::string::npos, right == 1);
        }
    }
}

TEST_F(CheckFormats, AlignmentPrintOfSixOhOneShowsEmployeeNineNineNine) {
    DECIMALVARIABLE = Decimal(1);
    const auto pages = print_stock("6101");
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& p : pages) EXPECT_NE(p.find("999"), std::string::npos);
}

TEST_F(CheckFormats, CompanyLineOverTheSixOneOhFourStubFollowsTheNameMode) {
    CheckRowsModule().CompanyHeading = "TEST COMPANY   1 MAIN STREET";
    PaycheckModule().CompanyLineStyle = 2;
    auto pages = print_stock("6104M");
    ASSERT_EQ(pages.size(), 3u);
    // The stand-in build leaves the heading as it was set.
    EXPECT_NE(pages[0].find("1 MAIN STREET"), std::string::npos);
    PaycheckModule().CompanyLineStyle = 0;
    pages = print_stock("6104M");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].find("1 MAIN STREET"), std::string::npos);
}

TEST_F(CheckFormats, SheetsKeepOnePagePerRowAtTheLowestPrintHeight) {
    PaycheckModule().PRINTHEIGHT = "Lowest";
    for (const char* stock : {"6139(b)", "6185M(b)", "6199(b)"}) {
        SCOPED_TRACE(stock);
        EXPECT_EQ(print_stock(stock).size(), std::size(kSampleRows));
    }
}

TEST_F(CheckFormats, SheetStubsWrapTheWholePaycheckMessageInItsBox) {
    // 200 characters, the message's whole width.
    g_paycheck_message =
        "Safety meeting Monday at seven in the yard behind the main office, bring hard hats and vests.     "
        "Vacation Hours Remaining: 32     Sick Hours Remaining: 16     Fringe benefits paid: health, a "
        "pension.";
    ASSERT_EQ(g_paycheck_message.size(), 200u);
    for (const char* stock : {"6139(b)", "6139M(b)"}) {
        SCOPED_TRACE(stock);
        const auto pages = print_stock(stock);
        ASSERT_EQ(pages.size(), 3u);
        const int first = line_of(pages[0], "Safety meeting Monday");
        const int last = line_of(pages[0], "pension.");
        ASSERT_GE(first, 0);
        EXPECT_GT(last, first);
        // Both copies of the stub, each whole: its last line is the one a cut would leave out.
        const auto count = [&](std::string_view what) {
            int n = 0;
            for (std::size_t at = 0; (at = pages[0].find(what, at)) != std::string::npos; ++at) ++n;
            return n;
        };
        EXPECT_EQ(count("Safety meeting Monday"), 2);
        EXPECT_EQ(count("pension."), 2);
        std::istringstream words(g_paycheck_message);
        std::size_t at = 0;
        for (std::string word; words >> word;) {
            at = pages[0].find(word, at);
            ASSERT_NE(at, std::string::npos) << word;
        }
    }
}

TEST_F(CheckFormats, SheetStubsLabelNonTaxableAndEicPayAndTheRailroadTax) {
    update_company([](SystemsRecord& s) { s.PAYROLLTYPE = 1; });
    auto pages = print_stock("6139(b)");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("NON-TAX"), std::string::npos);
    EXPECT_EQ(pages[0].find("EIC"), std::string::npos);
    EXPECT_NE(pages[0].find("RR Tax"), std::string::npos);
    EXPECT_NE(pages[0].find("PERIOD ENDING:"), std::string::npos);
    EXPECT_NE(pages[0].find("06/14/2024"), std::string::npos);
    // The stub of 6122 keeps "FICA" on a railroad payroll.
    pages = print_stock("6122");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("FICA"), std::string::npos);
    EXPECT_EQ(pages[0].find("RR Tax"), std::string::npos);
}

TEST_F(CheckFormats, SheetStubsShowThePayPeriodWhenTheCompanyAsks) {
    update_company([](SystemsRecord& s) { s.PRCHECKPAYPERIODRANGE = 1; });
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.PayPeriods = 52;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const auto pages = print_stock("6185(b)");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("PAY PERIOD:"), std::string::npos);
    EXPECT_NE(pages[0].find("06/08/24 - 06/14/24"), std::string::npos);
}

TEST_F(CheckFormats, PremiumTrackingPrintsThePremiumStubExceptOnMultiRateStocks) {
    update_company([](SystemsRecord& s) { s.TRACKPREMIUM = 1; });
    struct Case {
        const char* stock;
        bool premium;
    };
    constexpr Case kCases[] = {{"6125", true}, {"6125M", false},  {"6124", true},
                               {"6120", true}, {"6199(b)", true}, {"6185M(b)", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stock);
        const auto pages = print_stock(c.stock);
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[0].find("PREMIUM") != std::string::npos, c.premium);
    }
}

TEST_F(CheckFormats, CompanyNameStandsOverSheetStubsOfVouchersOnBlankPaper) {
    auto& m = PaycheckModule();
    m.CheckPrintMode = "Vouchers";
    m.VOUCHERPAPER = "Blank";
    m.CompanyLineStyle = 0;
    auto pages = print_stock("6139(b)");
    ASSERT_EQ(pages.size(), 3u);
    // Over both stubs, besides the voucher face's company block.
    std::size_t count = 0;
    for (std::size_t at = 0; (at = pages[2].find("TEST COMPANY", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 3u);
    m.VOUCHERPAPER = "Check";
    pages = print_stock("6139(b)");
    ASSERT_EQ(pages.size(), 3u);
    count = 0;
    for (std::size_t at = 0; (at = pages[2].find("TEST COMPANY", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 1u);
}

TEST_F(CheckFormats, EicPaymentsAloneAreHeadedEicPmts) {
    // The build's rows are the samples; one of them gets an EIC payment before it prints.
    ProcedureTable::instance().remove("CREATEPRCPRINT");
    ProcedureTable::instance().add(
        {"CREATEPRCPRINT", ProcedureKind::Process, "", [](std::span<const Value> a) {
             (void)build_sample_rows(a);
             auto& rows = Access_PRCPrint();
             rows.Set();
             EXPECT_EQ(rows.Next(), Level::Benign);
             PRCP.NonTaxableWTD = Decimal(0);
             PRCP.EICWTD = D("12.50");
             EXPECT_EQ(rows.Update(), Level::Benign);
             return Value{};
         }});
    const auto pages = print_stock("6185(b)");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("EIC PMTS"), std::string::npos);
    EXPECT_NE(pages[0].find("12.50"), std::string::npos);
    EXPECT_NE(pages[1].find("NON-TAX"), std::string::npos);
}

TEST_F(CheckFormats, SixOhOneLabelsThePremiumRateOfEmployeesWhoHaveOne) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.PremiumRate = 30;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const auto pages = print_stock("6101");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("Premium"), std::string::npos);
    EXPECT_EQ(pages[1].find("Premium"), std::string::npos);
}

TEST_F(CheckFormats, SheetRunWithoutRowsLeavesNoEarlierPdf) {
    ProcedureTable::instance().remove("CREATEPRCPRINT");
    ProcedureTable::instance().add({"CREATEPRCPRINT", ProcedureKind::Process, "", [](std::span<const Value>) {
                                        CheckRowsModule().CheckPrintRunID = ++g_run;
                                        return Value{};
                                    }});
    PDFFILENAME = PassPdfFile();
    (void)make_folder(CheckFileFolder());
    ASSERT_TRUE(qal::testing::plant_file(PassPdfFile(), std::string("%PDF-1.4 earlier run")).ok());
    EXPECT_TRUE(print_stock("6199(b)").empty());
    EXPECT_FALSE(file_exists(PassPdfFile()));
    EXPECT_TRUE(printer.jobs.empty());
}

}  // namespace
}  // namespace qal::paychecks
