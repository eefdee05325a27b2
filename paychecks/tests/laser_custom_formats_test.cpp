// The laser, 6185(NGN) and second custom check formats on a posted payroll: each prints a sample
// run to PDF whose text shows payee, amount, amount in words, check number and stub lines; the
// first page of each matches its golden image; the magnetic-ink line is measured on the page;
// the self-building formats stamp the paychecks, fold back pre-notification deposits, take the
// copies of their pass and obey a replacement-PDF run.
//
// Golden images: QALPR_REGENERATE_GOLDEN=1 rewrites paychecks/tests/golden/<procedure>.png.
#include <cairo.h>

#include <cstdlib>
#include <sstream>

#include "core/tests/pdf_test_files.h"
#include "core/AmountInWords.h"
#include "paychecks/formats/PrintPRLaser.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/report/micr_glyphs.h"
#include "platform/report/picture_text.h"
#include "platform/report/printer.h"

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
    const std::string cmd = "pdftoppm -q -f 1 -l 1 -singlefile -png -r " + std::to_string(dpi) + " " + crop + " '" +
                            pdf + "' '" + png_prefix + "'";
    return std::system(cmd.c_str()) == 0;
}

double png_difference(const std::string& a, const std::string& b) {
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
    double share = 1.0;
    const int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
    if (cairo_surface_status(sa) == CAIRO_STATUS_SUCCESS && cairo_surface_status(sb) == CAIRO_STATUS_SUCCESS &&
        w == cairo_image_surface_get_width(sb) && h == cairo_image_surface_get_height(sb) && w > 0 && h > 0) {
        long differing = 0;
        for (int y = 0; y < h; ++y) {
            auto* ra = cairo_image_surface_get_data(sa) + y * cairo_image_surface_get_stride(sa);
            auto* rb = cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb);
            for (int x = 0; x < w * 4; x += 4) {
                int worst = 0;
                for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(ra[x + k]) - int(rb[x + k])));
                if (worst > 64) ++differing;
            }
        }
        share = double(differing) / (double(w) * h);
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return share;
}

class LaserCustomFormats : public PaycheckFixture {
  protected:
    LaserCustomFormats() {
        auto& table = ProcedureTable::instance();
        for (const ProcedureEntry& e : {ProcedureEntry{"CREATEPRCPRINT", ProcedureKind::Process, "", &real_rows},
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
    std::vector<std::string> run_format(const char* code, bool pdf_only = true, const char* procedure = nullptr) {
        auto& m = PaycheckModule();
        m.CheckFormat = code;
        m.ReplacementPDFRun = pdf_only ? 1 : 0;
        read_company();
        (void)remove_file(PassPdfFile());
        report::PrinterScope scope(printer);
        const auto result = ProcedureTable::instance().call(procedure ? procedure : CheckFormatProcedure(code));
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
    const char* number;       // as the check shows it
    const char* stub_marker;  // a caption or text only the stub prints
    bool face_first;          // the check face stands above the stub
};
constexpr FormatCase kFormats[] = {
    {"6185", "PrintPRLaser", "42", "Withholding Taxes", true},
    {"Magnetic-B", "PrintPRLaser", "42", "Withholding Taxes", false},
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

TEST_F(LaserCustomFormatsTable, FirstPageOfEachFormatMatchesItsGoldenImage) {
    const bool regenerate = std::getenv("QALPR_REGENERATE_GOLDEN") != nullptr;
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.code);
        (void)run_case(c);
        const std::string prefix = (fs::path(CheckFileFolder()) / "golden-page").string();
        ASSERT_TRUE(render_page(PassPdfFile(), prefix, 50));
        const std::string name = std::string(c.procedure) + (std::string(c.code) == "Magnetic-B" ? "-Magnetic" : "");
        const fs::path golden = fs::path(QALPR_PAYCHECKS_TESTS_DIR) / "golden" / (name + ".png");
        if (regenerate) {
            fs::create_directories(golden.parent_path());
            fs::copy_file(prefix + ".png", golden, fs::copy_options::overwrite_existing);
            continue;
        }
        ASSERT_TRUE(fs::exists(golden)) << golden << " (QALPR_REGENERATE_GOLDEN=1 makes it)";
        EXPECT_LT(png_difference(prefix + ".png", golden.string()), 0.01);
    }
}

// The magnetic line on a bottom-check page: 0.117 in high, 0.125 in from one digit to the next,
// its characters' bottom 3/16 in above the check's bottom edge.
TEST_F(LaserCustomFormats, MagneticLineIsMeasuredOnThePage) {
    fill_pay_list({{1, false}});
    PaycheckModule().CheckFormat = "Magnetic";
    PaycheckModule().PRINTHEIGHT = "Higher";
    (void)run_format("Magnetic");
    // Page at 1000 dots per inch, the band of the top check's lower part only.
    constexpr int kTop = 2800, kHeight = 1000;
    const std::string prefix = (fs::path(CheckFileFolder()) / "micr").string();
    const std::string crop = "-x 0 -y " + std::to_string(kTop) + " -W 8500 -H " + std::to_string(kHeight);
    ASSERT_TRUE(render_page(PassPdfFile(), prefix, 1000, crop.c_str()));
    cairo_surface_t* s = cairo_image_surface_create_from_png((prefix + ".png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto dark = [&](int x, int y) {
        return cairo_image_surface_get_data(s)[y * cairo_image_surface_get_stride(s) + 4 * x + 1] < 128;
    };
    // The magnetic line is the only ink this low on the face; find its rows and glyph starts.
    int top = h, bottom = -1, right = -1;
    std::vector<int> starts;
    int blank = 1000;
    for (int x = 0; x < w; ++x) {
        bool col = false;
        for (int y = 0; y < h; ++y)
            if (dark(x, y)) {
                col = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (col && blank >= 30) starts.push_back(x);
        if (col) right = x;
        blank = col ? 0 : blank + 1;
    }
    cairo_surface_destroy(s);
    ASSERT_GE(bottom, 0);
    EXPECT_NEAR(bottom - top + 1, report::micr::kHeight, 3);
    // Face top at 344 with no spacer; the band is 3333 high.
    EXPECT_NEAR(kTop + bottom + 1, 344 + 3333 - 188, 4);
    // "C000042C A...": the zeros after the on-us symbol repeat at the pitch.
    ASSERT_GE(starts.size(), 6u);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(starts[i + 1] - starts[i], report::micr::kPitch, 2) << i;
    // The closing on-us symbol ends in the 18th place from the right edge, so the closing
    // transit symbol stands in the 33rd.
    EXPECT_NEAR(right + 1, 8500 - 2437, 60);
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
        EXPECT_EQ(pages[0].find("Non-Negotiable Direct Deposit Voucher For:") != std::string::npos, force == 0);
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
