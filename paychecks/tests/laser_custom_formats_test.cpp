// The laser, 6185(NGN) and second custom check formats on a posted payroll: each prints a sample
// run to PDF whose text shows payee, amount, amount in words, check number and stub lines; the
// first page of each matches its golden picture and words; the magnetic-ink line is measured on
// the page; the self-building formats stamp the paychecks, fold back pre-notification deposits,
// take the copies of their pass and obey a replacement-PDF run.
//
// Golden pages: QALPR_REGENERATE_GOLDEN=1 rewrites paychecks/tests/golden/<procedure>.png and its
// .words.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "core/AmountInWords.h"
#include "core/ReportRun.h"
#include "core/tests/pdf_test_files.h"
#include "paychecks/formats/PrintPRLaser.h"
#include "paychecks/tests/micr_measure.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/report/micr_glyphs.h"
#include "platform/report/picture_text.h"
#include "platform/report/printer.h"
#include "testing/pictures/page_words.h"
#include "testing/pictures/png_compare.h"

namespace qal::paychecks::testing {
namespace {

namespace fs = std::filesystem;

Value real_rows(std::span<const Value>) {
    CREATEPRCPRINT();
    return Value{};
}
Value real_laser(std::span<const Value>) {
    return Value(PrintPRLaser());
}

class CountingPrinter final : public report::ReportPrinter {
  public:
    int jobs = 0;
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob&) override {
        ++jobs;
        return {true, {}};
    }
};

using core::test::line_of;
using core::test::pdf_layout_pages;

// Page 1 of a PDF as a PNG at a resolution, cropped (in pixels) when asked.
bool render_page(const std::string& pdf, const std::string& png_prefix, int dpi, const char* crop = "") {
    const std::string cmd = "pdftoppm -q -f 1 -l 1 -singlefile -png -r " + std::to_string(dpi) + " " + crop +
                            " '" + pdf + "' '" + png_prefix + "'";
    return std::system(cmd.c_str()) == 0;
}

class LaserCustomFormats : public PaycheckFixture {
  protected:
    LaserCustomFormats() {
        auto& table = ProcedureTable::instance();
        for (const ProcedureEntry& e :
             {ProcedureEntry{"CREATEPRCPRINT", ProcedureKind::Process, "", &real_rows},
              ProcedureEntry{"PrintPRLaser", ProcedureKind::Report, "", &real_laser}}) {
            table.remove(e.name);
            table.add(e);
        }
        GLBK = GLBankRecord{};
        GLBK.Account = posting::sample::kChecking;
        GLBK.BankLine1 = "First National Bank";
        GLBK.RoutingNumber = "111000025";
        GLBK.BankAccount = "12345678";
        EXPECT_EQ(Access_GLBank().TryInsert(), Level::Benign);
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        post_payroll({1, 2});
        set_company([](SystemsRecord& s) { s.PRPRINTCHECKNUMBER = 1; });
        // The dispatch gives the formats a definition row to step through.
        PRLIM = PRLimitsRecord{};
        PRLIM.LimitID = 1;
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    }
    ~LaserCustomFormats() override { ProcedureTable::instance().remove("PrintPRLaser"); }

    void fill_pay_list(std::initializer_list<std::pair<std::uint32_t, bool>> entries) {
        auto& m = PaycheckModule();
        m.PayListQueue.free();
        int number = 42;
        for (const auto& [id, deposit] : entries) {
            PayListEntry e;
            e.EmployeeID = id;
            e.DirectDeposit = deposit ? 1 : 0;
            e.CheckNumber = std::to_string(number++);  // as a replacement run lists them
            m.PayListQueue.add(e);
        }
        m.FIRSTCHECK = 42;
        m.CHECKDATE = make_date(6, 21, 2024);
        m.PAYPERIODEND = period_end();
        m.CheckRunYear = 2024;
        m.CheckPrintMode = "All";
        ACCOUNTFIELD = posting::sample::kChecking;
        DECIMALVARIABLE = Decimal(0);
    }
    static void read_company() {
        SYS = SystemsRecord{};
        Access_Systems().Set();
        EXPECT_EQ(Access_Systems().Next(), Level::Benign);
    }
    // One format run, PDF only unless printing is asked for; answers the PDF's pages as text.
    std::vector<std::string> run_format(const char* code, bool pdf_only = true,
                                        const char* procedure = nullptr) {
        auto& m = PaycheckModule();
        m.CheckFormat = code;
        m.ReplacementPDFRun = pdf_only ? 1 : 0;
        read_company();
        (void)remove_file(PassPdfFile());
        report::PrinterScope scope(printer);
        const auto result =
            ProcedureTable::instance().call(procedure ? procedure : CheckFormatProcedure(code));
        EXPECT_TRUE(std::holds_alternative<Value>(result)) << code;
        m.ReplacementPDFRun = 0;
        return file_exists(PassPdfFile()) ? pdf_layout_pages(PassPdfFile()) : std::vector<std::string>{};
    }
    static Decimal net_of(std::uint32_t employee) {
        Decimal net;
        for (const PRTransRecord& p : paychecks())
            if (p.EmployeeID == employee) net += p.NetPay;
        return net;
    }
    static std::string amount_text(const Decimal& d) {
        return trim(report::picture_text(Value(d), "@n-15.2"));
    }
    static void set_company(const std::function<void(SystemsRecord&)>& change) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        change(SYS);
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
    }

    CountingPrinter printer;
};

struct FormatCase {
    const char* code;
    const char* procedure;
    const char* number;       // as the check shows it: the laser stock as the check run printed it
    const char* stub_marker;  // a caption or text only the stub prints
    bool face_first;          // the check face stands above the stub
};
constexpr FormatCase kFormats[] = {
    {"6185", "PrintPRLaser", "00042", "Withholding Taxes", true},
    {"Magnetic-B", "PrintPRLaser", "00042", "Withholding Taxes", false},
    {"6185(NGN)", "PrintPRCkNigeria", "00042", "Total:", true},
    {"Custom", "PrintPRCkCustom", "42", "WITHOLDING TAXES", true},
    {"CustomKV", "PrintPRCkCustomKV", "00042", "", false},
};

class LaserCustomFormatsTable : public LaserCustomFormats {
  protected:
    std::vector<std::string> run_case(const FormatCase& c) {
        fill_pay_list({{1, false}, {2, false}});
        return run_format(c.code, true, c.procedure);
    }
};

TEST_F(LaserCustomFormatsTable, EachFormatPrintsASampleRunToPdfWithPayeeAmountWordsNumberAndStub) {
    ASSERT_TRUE(core::test::have_pdftotext());
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.code);
        const Decimal net = net_of(1);
        const auto pages = run_case(c);
        ASSERT_EQ(pages.size(), 2u);
        const std::string& page = pages[0];
        EXPECT_NE(page.find("Ann Able"), std::string::npos);
        EXPECT_NE(page.find(amount_text(net)), std::string::npos) << amount_text(net);
        EXPECT_NE(page.find(core::AmountInWords(net, true)), std::string::npos);
        EXPECT_NE(page.find(c.number), std::string::npos) << page;
        if (*c.stub_marker) {
            EXPECT_NE(page.find(c.stub_marker), std::string::npos);
            // In their places: the payee's name on the face against the stub's caption.
            EXPECT_EQ(line_of(page, "Ann Able") < line_of(page, c.stub_marker), c.face_first);
        }
        EXPECT_NE(pages[1].find("Bob Baker"), std::string::npos);
        // Nothing was printed on paper in a replacement-PDF run.
        EXPECT_EQ(printer.jobs, 0);
    }
}

// Page 1 of each format as its golden picture (100 dpi) and its golden words, each at its place,
// and nothing on any page the layout check finds; QALPR_REGENERATE_GOLDEN=1 rewrites them, but
// never a format's with findings.
TEST_F(LaserCustomFormatsTable, FirstPageOfEachFormatMatchesItsGoldenImage) {
    const bool regenerate = std::getenv("QALPR_REGENERATE_GOLDEN") != nullptr;
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", (fs::path(CheckFileFolder()) / "findings.txt").c_str(), 1), 0);
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.code);
        core::ReportRun::clear_layout_findings();
        (void)run_case(c);
        const auto& findings = core::ReportRun::layout_findings();
        for (const report::LayoutFinding& finding : findings) ADD_FAILURE() << finding.line();
        const std::string prefix = (fs::path(CheckFileFolder()) / "golden-page").string();
        ASSERT_TRUE(render_page(PassPdfFile(), prefix, 100));
        const std::string name =
            std::string(c.procedure) + (std::string(c.code) == "Magnetic-B" ? "-Magnetic" : "");
        const fs::path golden = fs::path(QALPR_PAYCHECKS_TESTS_DIR) / "golden" / (name + ".png");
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

// The magnetic line: 0.117 in high, 0.125 in from one digit to the next, its characters' bottom
// 3/16 in above the check's bottom edge on the sheet (the stock's thirds) whatever the print height.
TEST_F(LaserCustomFormats, MagneticLineIsMeasuredOnThePage) {
    struct Case {
        const char* code;
        const char* height;
        int edge;  // the check's bottom edge, thousandths of an inch from the sheet's top
    };
    const Case cases[] = {
        {"Magnetic", "Higher", 3667}, {"Magnetic", "Normal", 3667},    {"Magnetic", "Lower", 3667},
        {"Magnetic", "Lowest", 3667}, {"Magnetic-B", "Normal", 11000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.height);
        fill_pay_list({{1, false}});
        PaycheckModule().CheckFormat = c.code;
        PaycheckModule().PRINTHEIGHT = c.height;
        (void)run_format(c.code);
        const MicrInk ink =
            measure_micr(PassPdfFile(), c.edge - 400, 0, (fs::path(CheckFileFolder()) / "micr").string());
        ASSERT_TRUE(ink.found);
        EXPECT_NEAR(ink.bottom - ink.top, report::micr::kHeight, 3);
        EXPECT_NEAR(ink.bottom, c.edge - 188, 4);
        // "C000042C A...": the zeros after the on-us symbol repeat at the pitch.
        ASSERT_GE(ink.starts.size(), 6u);
        for (std::size_t i = 1; i <= 3; ++i)
            EXPECT_NEAR(ink.starts[i + 1] - ink.starts[i], report::micr::kPitch, 2) << i;
        // The closing on-us symbol ends in the 18th place from the right edge, so the closing
        // transit symbol stands in the 33rd.
        EXPECT_NEAR(ink.right, 8500 - 2437, 60);
    }
}

// The rows with a dozen deductions and the rest, premium hours, the employee line and a message; the
// total deductions grow by what is added, as the row builder sums them.
struct StubDeduction {
    const char* name;
    const char* wtd;
};
constexpr StubDeduction kStubDeductions[] = {
    {"UNION", "25.00"}, {"401K", "61.00"}, {"MEDIC", "12.34"}, {"DENTL", "5.67"},
    {"VISN", "1.11"},   {"LIFE", "2.22"},  {"CHILD", "3.33"},  {"GARN", "4.44"},
    {"LOAN", "5.55"},   {"UWAY", "6.66"},  {"BOND", "7.77"},   {"TOOLS", "8.88"},
};
constexpr StubDeduction kStubOther = {"MORE.", "9.99"};
bool g_multi_rate_rows = false;  // the multi-rate stocks fold deductions 8 and on into the rest

Value rows_with_deductions(std::span<const Value>) {
    CREATEPRCPRINT();
    auto& rows = Access_PRCPrint();
    std::vector<std::int64_t> all;
    rows.Set();
    while (rows.Next() == Level::Benign) all.push_back(rows.Position());
    for (auto r : all) {
        if (rows.Reget(r) != Level::Benign) continue;
        Decimal added = D(kStubOther.wtd), other = D(kStubOther.wtd);
        for (std::size_t i = 0; i < std::size(kStubDeductions); ++i) {
            const auto& d = kStubDeductions[i];
            added += D(d.wtd);
            if (g_multi_rate_rows && i >= 7) {
                other += D(d.wtd);
                continue;
            }
            const std::string n = std::to_string(i + 1);
            (void)rows.Put("DeductionName" + n, Value(d.name));
            (void)rows.Put("Deduction" + n + "WTD", Value(D(d.wtd)));
            (void)rows.Put("Deduction" + n + "YTD", Value(D(d.wtd) * Decimal(3)));
        }
        PRCP.DeductionNameOther = kStubOther.name;
        PRCP.OtherDeductionsWTD = other;
        PRCP.TotalDeductionsWTD = Decimal(PRCP.TotalDeductionsWTD) + added;
        PRCP.NetPayWTD = Decimal(PRCP.NetPayWTD) - added;
        PRCP.PremiumHoursWTD = D("2.50");
        PRCP.EmpNameNumberSSN = "(1) Ann Able XXX-XX-6789";
        PRCP.PaycheckMessage = "Safety meeting Monday";
        EXPECT_EQ(rows.TryUpdate(), Level::Benign);
    }
    return Value{};
}

// The page from `label` on to the end of its line ("" when the label is not there).
std::string line_from(const std::string& page, const std::string& label) {
    const auto at = page.find(label);
    if (at == std::string::npos) return {};
    return page.substr(at + label.size(), page.find('\n', at) - at - label.size());
}

// The first amount printed after `label` on its line of the page ("" when none).
std::string amount_after(const std::string& page, const std::string& label) {
    std::istringstream words(line_from(page, label));
    for (std::string w; words >> w;) {
        if (w.find('.') == std::string::npos || !std::isdigit(static_cast<unsigned char>(w.back()))) continue;
        w.erase(std::remove(w.begin(), w.end(), ','), w.end());
        return w;
    }
    return {};
}

// Each laser stub itemises every deduction: taxes, the deductions and the rest add up to the total
// deductions of the check, and the employee line and the message print.
TEST_F(LaserCustomFormats, EachLaserStubItemisesWhatAddsUpToItsTotalDeductions) {
    ASSERT_TRUE(core::test::have_pdftotext());
    auto& table = ProcedureTable::instance();
    table.remove("CREATEPRCPRINT");
    table.add({"CREATEPRCPRINT", ProcedureKind::Process, "", &rows_with_deductions});
    struct Case {
        const char* code;
        bool premium;
    };
    const Case cases[] = {{"6185", false},       {"6139", false},       {"6199", false}, {"Magnetic", false},
                          {"Magnetic-C", false}, {"Magnetic-B", false}, {"6185", true},  {"6185M", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.premium ? " premium" : ""));
        set_company([&](SystemsRecord& s) { s.TRACKPREMIUM = c.premium ? 1 : 0; });
        g_multi_rate_rows = std::string(c.code).back() == 'M';
        fill_pay_list({{1, false}});
        const auto pages = run_format(c.code);
        ASSERT_EQ(pages.size(), 1u);
        const std::string& page = pages[0];
        PRCP = PRCPrintRecord{};
        Access_PRCPrint().Set();
        ASSERT_EQ(Access_PRCPrint().Next(), Level::Benign);
        Decimal itemised;
        std::vector<std::string> labels = {"Federal", "FICA", "State", "Local", kStubOther.name};
        for (std::size_t i = 0; i < (g_multi_rate_rows ? 7 : std::size(kStubDeductions)); ++i)
            labels.push_back(kStubDeductions[i].name);
        for (const auto& label : labels) {
            const std::string amount = amount_after(page, label);
            EXPECT_FALSE(amount.empty()) << label << " in\n" << page;
            itemised += D(amount.c_str());
        }
        EXPECT_EQ(itemised, Decimal(PRCP.TotalDeductionsWTD)) << page;
        if (!g_multi_rate_rows) {  // the single-rate stubs print the total on the check's row
            EXPECT_NE(line_from(page, "Current").find(amount_text(PRCP.TotalDeductionsWTD)),
                      std::string::npos)
                << page;
        }
        EXPECT_NE(line_from(page, "Employee").find("(1) Ann Able XXX-XX-6789"), std::string::npos) << page;
        EXPECT_NE(line_from(page, "Messages").find("Safety meeting Monday"), std::string::npos);
        if (c.premium) {
            EXPECT_NE(line_from(page, "Premium").size(), 0u) << page;
            EXPECT_NE(line_from(page, "Current").find("2.50"), std::string::npos) << page;
        }
    }
    g_multi_rate_rows = false;
}

TEST_F(LaserCustomFormats, SelfBuiltChecksStampThePaychecksAndNumberThePayList) {
    for (const char* code : {"6185(NGN)", "Custom"}) {
        SCOPED_TRACE(code);
        fill_pay_list({{1, false}, {2, false}});
        (void)run_format(code, true, std::string(code) == "Custom" ? "PrintPRCkCustomKV" : nullptr);
        for (const PRTransRecord& p : paychecks()) {
            EXPECT_EQ(p.Paid, 2);
            EXPECT_EQ(p.CheckNo.clip(), p.EmployeeID == 1 ? "42" : "43");
            EXPECT_EQ(p.CheckDate, make_date(6, 21, 2024));
        }
        EXPECT_EQ(PaycheckModule().PayListQueue.at(2).CheckNumber.clip(), "43");
        EXPECT_EQ(Decimal(PaycheckModule().FIRSTCHECK), Decimal(44));
        // The dispatch cuts the PDF by the pages listed.
        ASSERT_EQ(PaycheckModule().SelfPrintedChecks.size(), 2u);
        EXPECT_EQ(PaycheckModule().SelfPrintedChecks[1].Number, "43");
    }
}

// The copies setting: units digit for checks, tens digit for vouchers (units when it is 0).
TEST_F(LaserCustomFormats, CopiesComeFromTheDigitOfThePass) {
    struct Case {
        std::uint8_t copies;
        const char* mode;
        std::size_t pages;
    };
    const Case cases[] = {{21, "Checks", 1}, {21, "Vouchers", 2}, {3, "Vouchers", 3}, {20, "Checks", 1}};
    set_direct_deposit(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies) + c.mode);
        set_company_format("6185(NGN)", c.copies);
        fill_pay_list({{1, false}, {2, true}});
        PaycheckModule().CheckPrintMode = c.mode;
        const auto pages = run_format("6185(NGN)");
        EXPECT_EQ(pages.size(), c.pages);
        // Copies of one check share its number.
        EXPECT_EQ(Decimal(PaycheckModule().FIRSTCHECK), Decimal(43));
    }
}

TEST_F(LaserCustomFormats, CollatedCopiesPrintTheWholeListAgainWithTheSameNumbers) {
    set_company([](SystemsRecord& s) {
        s.PRCheckCopies = 2;
        s.PRCHECKCOLLATE = 1;
    });
    fill_pay_list({{1, false}, {2, false}});
    const auto pages = run_format("6185(NGN)");
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(pages[0].find("Ann Able"), std::string::npos);
    EXPECT_NE(pages[1].find("Bob Baker"), std::string::npos);
    EXPECT_NE(pages[2].find("Ann Able"), std::string::npos);
    EXPECT_NE(pages[2].find("00042"), std::string::npos);
    EXPECT_EQ(Decimal(PaycheckModule().FIRSTCHECK), Decimal(44));
}

TEST_F(LaserCustomFormats, VoucherPassNumbersWithThePrefixAndPrintsTheVoucherFace) {
    set_direct_deposit(2);
    fill_pay_list({{1, false}, {2, true}});
    PaycheckModule().CheckPrintMode = "Vouchers";
    PaycheckModule().VoucherPrefix = "DD";
    PaycheckModule().VOUCHERCOMPANYADDRESS = 1;
    const auto pages = run_format("6185(NGN)");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("DD42"), std::string::npos);
    EXPECT_NE(pages[0].find("Non-Negotiable Direct Deposit Voucher For:"), std::string::npos);
    EXPECT_NE(pages[0].find("Bob Baker"), std::string::npos);
}

TEST_F(LaserCustomFormats, AlignmentSampleWritesNothing) {
    fill_pay_list({{1, false}});
    DECIMALVARIABLE = Decimal(1);
    const auto pages = run_format("6185(NGN)");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("(999) Employee Name"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Ded12"), std::string::npos);
    for (const PRTransRecord& p : paychecks()) EXPECT_EQ(p.Paid, 0);
}

TEST_F(LaserCustomFormats, PrintRunPrintsOnPaperAndMakesNoPdf) {
    fill_pay_list({{1, false}});
    const auto pages = run_format("6185(NGN)", false);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(printer.jobs, 1);
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

TEST_F(LaserCustomFormats, EmptyPayListOfTheCustomLayoutTellsNothingWasPrinted) {
    fill_pay_list({});
    PREVIEWCHECKS = 0;
    session.expect_message("Nothing to", 1u);
    EXPECT_TRUE(run_format("Custom", false, "PrintPRCkCustomKV").empty());
    EXPECT_EQ(printer.jobs, 0);
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

TEST_F(LaserCustomFormats, CustomRunWithoutRowsTellsThePrimaryFileIsEmpty) {
    fill_pay_list({});
    session.expect_message("The primary file has no records!", 1u);
    EXPECT_TRUE(run_format("Custom", false, "PrintPRCkCustom").empty());
    EXPECT_EQ(printer.jobs, 0);
}

TEST_F(LaserCustomFormats, CustomReplacementRunMakesThePdfAndPrintsNothing) {
    fill_pay_list({{1, false}});
    PREVIEWCHECKS = 1;  // a replacement run shows nothing even so
    const auto pages = run_format("Custom", true, "PrintPRCkCustom");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(printer.jobs, 0);
    EXPECT_EQ(GLOBALRESPONSE, 1);
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

// Direct deposit under pre-notification: the deposit deduction goes back into the paper check
// once, and the deduction line is left at 0.
TEST_F(LaserCustomFormats, PrenotificationDepositIsFoldedBackIntoTheCheckOnce) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = 5;
    PRD.Abbreviation = "DDEP";
    PRD.DIRECTDEPOSIT = 1;
    ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    std::int32_t trans = 0;
    for (const PRTransRecord& p : paychecks())
        if (p.EmployeeID == 1) trans = p.TransID;
    ASSERT_NE(trans, 0);
    PRTRD = PRTDedRecord{};
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    PRTRD.DEDNUMBER = 5;
    PRTRD.AMOUNT = D("500.00");
    ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDeposit = 2;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const Decimal before = net_of(1);

    set_company([](SystemsRecord& s) { s.PRCheckCopies = 2; });  // a second copy finds nothing more
    fill_pay_list({{1, false}});
    const auto pages = run_format("6185(NGN)");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(net_of(1), before + D("500.00"));
    EXPECT_NE(pages[1].find(amount_text(before + D("500.00"))), std::string::npos);
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    PRTRD.DEDNUMBER = 5;
    ASSERT_EQ(Access_PRTDed().TryFetch(PRTRD_KEYTRANSDED), Level::Benign);
    EXPECT_TRUE(Decimal(PRTRD.AMOUNT).is_zero());
}

// An employee paid wholly by direct deposit gets the voucher face on the laser stock, and the
// check face when checks are forced.
TEST_F(LaserCustomFormats, LaserVoucherFaceForDirectDepositUnlessChecksAreForced) {
    set_direct_deposit(2);
    for (const std::uint8_t force : {0, 1}) {
        SCOPED_TRACE(int(force));
        FORCEPAYCHECKS = force;
        fill_pay_list({{2, true}});
        const auto pages = run_format("6139");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].find("Non-Negotiable Direct Deposit Voucher For:") != std::string::npos,
                  force == 0);
        EXPECT_EQ(pages[0].find(core::AmountInWords(net_of(2), true)) != std::string::npos, force == 1);
    }
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

// The real rows, with summary lines among the pay lines as other stubs show them.
Value rows_with_summary_lines(std::span<const Value>) {
    CREATEPRCPRINT();
    auto& rows = Access_PRCPrint();
    std::vector<std::int64_t> all;
    rows.Set();
    while (rows.Next() == Level::Benign) all.push_back(rows.Position());
    for (auto r : all) {
        if (rows.Reget(r) != Level::Benign) continue;
        (void)rows.Put("RateDefinition2", Value("  Net Earnings"));
        (void)rows.Put("Pay2", Value(D("777.77")));
        (void)rows.Put("RateDefinition3", Value("Net Pay"));
        (void)rows.Put("Pay3", Value(D("888.88")));
        EXPECT_EQ(rows.TryUpdate(), Level::Benign);
    }
    return Value{};
}

TEST_F(LaserCustomFormats, SixOneThirtyStubDropsSummaryLinesAndMasksTheSsn) {
    auto& table = ProcedureTable::instance();
    table.remove("CREATEPRCPRINT");
    table.add({"CREATEPRCPRINT", ProcedureKind::Process, "", &rows_with_summary_lines});
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.SSN = 12345678;  // 012-34-5678
    PRE.SSONCHECK = 2;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    fill_pay_list({{1, false}});
    const auto pages = run_format("6130");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find("Net Earnings"), std::string::npos);
    EXPECT_EQ(pages[0].find("777.77"), std::string::npos);
    EXPECT_NE(pages[0].find("Net Pay"), std::string::npos);
    EXPECT_NE(pages[0].find("888.88"), std::string::npos);
    EXPECT_NE(pages[0].find("XXX-XX-5678"), std::string::npos);
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

// Bob (employee 2) is paid wholly by direct deposit to Good Bank 99887766 and has deduction 40
// deposit 200.00 a check to Saver Bank 11223344; a second week is posted with it. His voucher,
// on every format that builds from the posted paychecks, lists 200.00 to Saver Bank and the net
// of both weeks to Good Bank; the row and its history copy keep both.
class VoucherDeposits : public LaserCustomFormats {
  protected:
    VoucherDeposits() {
        auto& d = Access_PRDed();
        (void)d.PrimeRecord();
        PRD.DEDNUMBER = 40;
        PRD.Description = "Second Account";
        PRD.Abbreviation = "SECOND";
        PRD.TYPE = "Flat Amount";
        PRD.DIRECTDEPOSIT = 1;
        PRD.GLAccount = "2190";
        EXPECT_EQ(d.Insert(), Level::Benign);
        good_ = add_account("Good Bank", "99887766", "C");
        saver_ = add_account("Saver Bank", "11223344", "S");
        auto& ed = Access_PREmpD();
        (void)ed.PrimeRecord();
        PRED.EmployeeID = 2;
        PRED.DedNumber = 40;
        PRED.RATE = 200.0;
        PRED.DDAccountID = saver_;
        EXPECT_EQ(ed.Insert(), Level::Benign);
        set_direct_deposit(2);
        PRE.DirectDepAccountNumber = std::to_string(good_);
        EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        post_payroll({2}, 2);
    }
    static std::uint32_t add_account(const char* bank, const char* number, const char* type) {
        auto& dd = Access_PRDDep();
        (void)dd.PrimeRecord();
        PRDD.EMPLOYEEID = 2;
        PRDD.BankName = bank;
        PRDD.Account = number;
        PRDD.TYPE = type;
        PRDD.Routing = "041000124";
        EXPECT_EQ(dd.Insert(), Level::Benign);
        return PRDD.RECORDID;
    }
    std::uint32_t good_ = 0, saver_ = 0;
};

TEST_F(VoucherDeposits, EveryFormatListsEachAccountsDepositOnTheVoucher) {
    const Decimal net = net_of(2);  // both weeks, the 200.00 already taken from the second
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.code);
        fill_pay_list({{2, true}});
        PaycheckModule().CheckPrintMode = "Vouchers";
        const auto pages = run_format(c.code, true, c.procedure);
        ASSERT_EQ(pages.size(), 1u);
        const std::string& page = pages[0];
        EXPECT_NE(page.find("Non-Negotiable Direct Deposit Voucher For:"), std::string::npos);
        const int saver = line_of(page, "Saver Bank Savings ...3344");
        const int good = line_of(page, "Good Bank Checking ...7766");
        ASSERT_GE(saver, 0) << page;
        ASSERT_GE(good, 0) << page;
        EXPECT_LT(saver, good);  // the other account first, the full-amount account after
        EXPECT_NE(page.find("200.00"), std::string::npos);
        EXPECT_NE(page.find(amount_text(net)), std::string::npos);
    }
    // The last run's row and its history copy.
    const auto slots = [](auto& file, auto& buffer) {
        std::vector<std::pair<std::string, Decimal>> out;
        file.Set();
        while (file.Next() == Level::Benign)
            if (buffer.EmployeeID == 2 && !buffer.DepositName1.empty())
                out = {{buffer.DepositName1.clip(), buffer.Deposit1},
                       {buffer.DepositName2.clip(), buffer.Deposit2},
                       {buffer.DepositName3.clip(), buffer.Deposit3}};
        return out;
    };
    const std::vector<std::pair<std::string, Decimal>> expected{
        {"Saver Bank Savings ...3344", D("200.00")}, {"Good Bank Checking ...7766", net}, {"", Decimal()}};
    EXPECT_EQ(slots(Access_PRCPrint(), PRCP), expected);
    EXPECT_EQ(slots(Access_PRCHist(), PRCH), expected);
}

}  // namespace
}  // namespace qal::paychecks::testing
