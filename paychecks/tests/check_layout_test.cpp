// The designed check layout: its field dictionary and bound names, the layout path, the print run
// through the report writer (pages, PDF, filters, a layout of another report refused) and the
// designer.
#include <set>

#include "paychecks/formats/CheckLayoutDictionary.h"
#include "paychecks/formats/PrintPRCheckVL.h"
#include "paychecks/tests/micr_measure.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/components/report_writer/layout.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/report/printer.h"
#include "platform/runtime/expression.h"
#include "testing/plant_file.h"

namespace qal::paychecks::testing {
namespace {

TEST(CheckLayoutDictionaryTest, NamesTheRowTheEmployeeAndTheRunDataInOrder) {
    const auto names = CheckLayoutNames();
    ASSERT_EQ(names.size(), kCheckLayoutNameCount);
    EXPECT_EQ(names.front().name, "PRCP:UserID");
    EXPECT_EQ(names[191].name, "PRCP:PaycheckMessage");
    EXPECT_EQ(names[192].name, "PRCP:DepositName1");
    EXPECT_EQ(names[195].name, "PRCP:DepositName4");
    EXPECT_EQ(names[196].name, "PRCP:Deposit1");
    EXPECT_EQ(names[199].name, "PRCP:Deposit4");
    EXPECT_EQ(names[200].name, "PRE:EmployeeID");
    EXPECT_EQ(names[264].name, "PRE:YTDPenDollars");
    EXPECT_EQ(names[265].name, "CompanyName");
    EXPECT_EQ(names.back().name, "UserMessage");
    std::set<std::string> unique;
    for (const auto& n : names) unique.insert(upper(n.name));
    EXPECT_EQ(unique.size(), names.size());
}

TEST(CheckLayoutDictionaryTest, EveryRowAndEmployeeNameIsAFieldOfItsRecord) {
    for (const auto& n : CheckLayoutNames()) {
        if (n.group == LayoutFieldGroup::CheckRow) {
            EXPECT_TRUE(Access_PRCPrint().Get(n.field())) << n.name;
        } else if (n.group == LayoutFieldGroup::Employee) {
            EXPECT_TRUE(Access_PREmp().Get(n.field())) << n.name;
        }
    }
}

struct DictionaryEntry {
    const char* name;
    const char* caption;
    const char* picture;
    LayoutFieldType type;
    int places, bytes;
};
constexpr DictionaryEntry kEntries[] = {
    {"PRCP:CheckNumber", "Check No", "@s15", LayoutFieldType::String, 0, 15},
    {"PRCP:CheckDate", "Paid Date", "@d17", LayoutFieldType::Date, 0, 4},
    {"PRCP:ABARouting", "ABAR outing", "@s20", LayoutFieldType::String, 0, 20},
    {"PRCP:MICRLine", "MICRL ine", "@s100", LayoutFieldType::String, 0, 100},
    {"PRCP:EmployeeID", "Employee ID", "@n13", LayoutFieldType::ULong, 0, 4},
    {"PRCP:Deduction12YTD", "Deduction 12 YTD", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRCP:Hours7", "Hours 7", "@n-7.2", LayoutFieldType::Decimal, 2, 3},
    {"PRCP:Rate12", "Rate 12", "@n-10.3", LayoutFieldType::Decimal, 3, 4},
    {"PRCP:Fringe12YTD", "Fringe 12 YTD", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRCP:PaycheckMessage", "Paycheck Message", "@s255", LayoutFieldType::String, 0, 1000},
    {"PRCP:DepositName1", "Deposit Name 1", "@s40", LayoutFieldType::String, 0, 40},
    {"PRCP:DepositName4", "Deposit Name 4", "@s40", LayoutFieldType::String, 0, 40},
    {"PRCP:Deposit1", "Deposit 1", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRCP:Deposit4", "Deposit 4", "@n-21.2", LayoutFieldType::Decimal, 2, 8},
    {"PRE:Middle", "Initial", "@s20", LayoutFieldType::String, 0, 20},
    {"PRE:SSN", "Social Securiy #", "@p###-##-####p", LayoutFieldType::Long, 0, 4},
    {"PRE:LBState", "LBS tate", "@s2", LayoutFieldType::String, 0, 2},
    {"PRE:WCompState", "WC omp State", "@s2", LayoutFieldType::String, 0, 2},
    {"PRE:UD10", "User Defined Field 10", "@s40", LayoutFieldType::String, 0, 40},
    {"PRE:VacEarned", "Vac Earned", "@n10.2", LayoutFieldType::Real, 0, 8},
    {"PRE:WTDSickHours", "WTDS ick Hours", "@n-10.2", LayoutFieldType::Decimal, 2, 4},
    {"PRE:YTDPenHours", "YTDP en Hours", "@n-13.2", LayoutFieldType::Decimal, 2, 5},
    {"PreviousRecord", "Previous Record", "@N3", LayoutFieldType::UShort, 0, 2},
    {"UserMessage", "User-supplied Check Stub Message", "@s250", LayoutFieldType::String, 0, 500},
};

TEST(CheckLayoutDictionaryTest, CaptionsPicturesAndTypes) {
    for (const auto& e : kEntries) {
        const auto names = CheckLayoutNames();
        const auto it =
            std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.name == e.name; });
        ASSERT_NE(it, names.end()) << e.name;
        EXPECT_EQ(it->caption, e.caption) << e.name;
        EXPECT_EQ(it->picture, e.picture) << e.name;
        EXPECT_EQ(it->type, e.type) << e.name;
        EXPECT_EQ(it->places, e.places) << e.name;
        EXPECT_EQ(it->bytes, e.bytes) << e.name;
    }
}

TEST(CheckLayoutDictionaryTest, TextIsFiveItemRecordsOfTheWholeTree) {
    const std::string& text = CheckLayoutDictionaryText();
    // The row's deposit entries add 4 x 42 characters ("Deposit Name 1|5|2|PRCP:DepositName1|@s40|")
    // and 4 x 36 ("Deposit 1|5|2|PRCP:Deposit1|@n-21.2|") to the 10,641 without them.
    EXPECT_EQ(text.size(), 10953u);
    EXPECT_TRUE(text.starts_with(
        "@ProcessedFiles|1|0|PrintPRCheckVL||'PRCPrint'|2|-1|PRCPrint||User ID|5|2|PRCP:UserID|@s3|"));
    EXPECT_NE(
        text.find("|Paycheck Message|5|2|PRCP:PaycheckMessage|@s255|Deposit Name 1|5|2|PRCP:DepositName1|"
                  "@s40|Deposit Name 2|5|2|PRCP:DepositName2|@s40|"),
        std::string::npos);
    EXPECT_NE(text.find("|Deposit 4|5|2|PRCP:Deposit4|@n-21.2|'PREmp'|3|-2|PREmp||Employee "
                        "ID|5|3|PRE:EmployeeID|@n13|"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with(
        "|@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s50|"
        "Company Address 1|5|2|CompanyAddress1|@s50|Company Address 2|5|2|CompanyAddress2|@s50|"
        "Company City|5|2|CompanyCity|@s40|Company State|5|2|CompanyState|@s2|"
        "Company Zip|5|2|CompanyZip|@s10|Company Phone|5|2|CompanyPhone|@s14|"
        "Previous Record|5|2|PreviousRecord|@N3|"
        "User-supplied Check Stub Message|5|2|UserMessage|@s250|"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 5 * (274 + 5));
}

class CheckLayoutTest : public PaycheckFixture {};

TEST_F(CheckLayoutTest, LookBackCopiesPutTheRememberedRowsBackExactly) {
    CheckLayoutRun run;
    CheckLayoutReport report(run);
    const auto load = [&](const char* number, const char* name, const char* company, std::uint16_t previous) {
        PRCP.CheckNumber = number;
        PRCP.NetPayWTD = D("100.01");
        PRE.LastName = name;
        CheckRowsModule().CompanyName = company;
        run.PreviousRecord = previous;
    };
    load("5001", "Able", "FIRST CO", 1);
    report.save_record();
    load("5002", "Baker", "SECOND CO", 2);
    report.save_record();
    load("9999", "Later", "THIRD CO", 9);  // the view has read on since

    report.restore_previous();
    EXPECT_EQ(PRCP.CheckNumber.clip(), "5001");
    EXPECT_EQ(PRE.LastName.clip(), "Able");
    EXPECT_EQ(CheckRowsModule().CompanyName.clip(), "FIRST CO");
    EXPECT_EQ(run.PreviousRecord, 1);
    report.restore_record();
    EXPECT_EQ(PRCP.CheckNumber.clip(), "5002");
    EXPECT_EQ(PRE.LastName.clip(), "Baker");
    EXPECT_EQ(CheckRowsModule().CompanyName.clip(), "SECOND CO");
    EXPECT_EQ(run.PreviousRecord, 2);
    EXPECT_EQ(CurrentRunData(run.PreviousRecord), CurrentRunData(2));
    EXPECT_EQ(Access_PRCPrint().Get("NetPayWTD")->as_decimal(), D("100.01"));
}

TEST_F(CheckLayoutTest, PicturesNamedByAnExpressionAreNotLoaded) {
    CheckLayoutRun run;
    CheckLayoutReport report(run);
    const std::string picture = (company.folder() / "logo.png").string();
    ASSERT_TRUE(qal::testing::plant_file(picture, "png").ok());
    report.SEARCHPATH = company.folder().string() + "/";
    rw::LayoutObject by_expression, by_file;
    by_expression.kind = by_file.kind = rw::ObjectKind::Image;
    by_expression.name = "Image1";
    by_expression.text = "='logo.png'";
    by_file.name = "Image2";
    by_file.text = "logo.png";
    report.set_image(by_expression);
    report.set_image(by_file);
    EXPECT_EQ(report.image_file("Image1"), nullptr);
    ASSERT_NE(report.image_file("Image2"), nullptr);
}

struct PathCase {
    const char* folder;
    const char* file;
    const char* path;
};
constexpr PathCase kPathCases[] = {
    {"/data/checks", "company.rpt", "/data/checks/company.rpt"},
    {"/data/checks/", "company.rpt", "/data/checks/company.rpt"},
    {"C:\\Checks\\", "company.rpt", "C:\\Checks\\company.rpt"},
    {"/data/checks   ", "company.rpt  ", "/data/checks/company.rpt"},
    {"", "company.rpt", "company.rpt"},
    {"/data/checks", "", ""},
};

TEST(CheckLayoutPathTest, OneSeparatorBetweenFolderAndFileOrTheFileAlone) {
    for (const auto& c : kPathCases)
        EXPECT_EQ(CheckLayoutPath(c.folder, c.file), c.path) << c.folder << "|" << c.file;
    // whole: the report refuses a path its field cannot keep rather than read a cut one
    EXPECT_EQ(CheckLayoutPath(std::string(100, 'f'), std::string(60, 'n')).size(), 161u);
}

TEST(CheckLayoutPathTest, PreviewDisplayFlagFollowsTheStoredZoom) {
    EXPECT_EQ(PreviewDisplayFlag(0), 0);
    EXPECT_EQ(PreviewDisplayFlag(1), 16);
    EXPECT_EQ(PreviewDisplayFlag(2), 8);
    EXPECT_EQ(PreviewDisplayFlag(150), 8);
}

TEST_F(CheckLayoutTest, ThePdfIsNamedByTheVoucherNumbering) {
    PaycheckModule().VoucherPrefix = "DD";
    EXPECT_EQ(CheckLayoutPdfFile(), CheckFileFolder() + "Vouchers.pdf");
    PaycheckModule().VoucherPrefix = "";
    EXPECT_EQ(CheckLayoutPdfFile(), CheckFileFolder() + "Paychecks.pdf");
}

// What each employee's check carries besides what the fixture's row builder writes.
struct CheckFigures {
    std::uint32_t employee;
    const char* payee;
    const char* net;
    const char* words;
};
constexpr CheckFigures kFigures[] = {
    {1, "Ann Able", "1234.56", "One Thousand Two Hundred Thirty Four and 56/100 Dollars"},
    {2, "Bob Baker", "987.65", "Nine Hundred Eighty Seven and 65/100 Dollars"},
};

// The fixture's rows, completed with the payee, the net pay in figures and words and a stub line.
Value rows_with_figures(std::span<const Value> args) {
    (void)create_rows(args);
    auto& f = Access_PRCPrint();
    std::vector<std::int64_t> mine;
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRCP.RunID == CheckRowsModule().CheckPrintRunID) mine.push_back(f.Position());
    for (const auto row : mine) {
        EXPECT_EQ(f.Reget(row), Level::Benign);
        for (const auto& c : kFigures) {
            if (c.employee != PRCP.EmployeeID) continue;
            PRCP.FullName = c.payee;
            PRCP.NetPayWTD = D(c.net);
            PRCP.NetAmountInWords = c.words;
            PRCP.RateDefinition1 = "Regular Time";
            PRCP.Hours1 = D("40");
            PRCP.Rate1 = D("25.125");
            PRCP.Pay1 = D("1005.00");
            PRCP.MICRLine = "C00" + PRCP.CheckNumber.clip() + "C A111000025A      12345678C";
        }
        EXPECT_EQ(f.TryUpdate(), Level::Benign);
    }
    CheckRowsModule().CompanyName = "DORNVALE BUILDERS";
    return Value{};
}

class CheckLayoutRunTest : public PaycheckFixture {
  protected:
    CheckLayoutRunTest() {
        auto& table = ProcedureTable::instance();
        table.remove("CREATEPRCPRINT");
        table.add({"CREATEPRCPRINT", ProcedureKind::Process, "", &rows_with_figures});
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        post_payroll({1, 2});
        auto& m = PaycheckModule();
        for (const auto id : {1u, 2u}) {
            PayListEntry e;
            e.EmployeeID = id;
            e.Name = "Employee " + std::to_string(id);
            m.PayListQueue.add(e);
        }
        m.FIRSTCHECK = 5001;
        m.CHECKDATE = today();
        DECIMALVARIABLE = Decimal(0);
    }
    ~CheckLayoutRunTest() override {
        auto& s = rw::report_writer_settings();
        s.REPORTEDITACTION = 0;
        s.DESKTOPTHREAD = 0;
        s.REPORTSEARCHPATH = "";
        s.REPORTFILENAME = "";
    }

    // A check layout made with the writer's own save: one page per row with the check face and a
    // stub line.
    std::string save_layout(const char* filter = "", const char* type = "PrintPRCheckVL") {
        rw::Layout layout = rw::new_layout(type, "Paychecks");
        layout.filter = filter;
        rw::LayoutBand* detail = nullptr;
        for (auto& b : layout.bands)
            if (b.kind == rw::BandKind::Detail) detail = &b;
        EXPECT_NE(detail, nullptr);
        if (!detail) return {};
        detail->height = 6000;
        detail->page_before = true;
        const auto field = [&](const char* name, report::Rect at, const char* picture = "") {
            rw::LayoutObject o;
            o.kind = rw::ObjectKind::Field;
            o.name = layout.unused_name("Field");
            o.text = name;
            o.picture = picture;
            o.at = at;
            detail->objects.push_back(o);
        };
        field("PRCP:CheckNumber", {6000, 0, 1500, 200});
        field("CompanyName", {0, 0, 4000, 200});
        field("PRCP:FullName", {500, 1000, 4000, 200});
        field("PRCP:NetPayWTD", {6000, 1000, 1500, 200}, "@n-12.2");
        field("PRCP:NetAmountInWords", {0, 1300, 7500, 200});
        field("PRCP:RateDefinition1", {0, 3000, 2500, 200});
        field("PRCP:Hours1", {2600, 3000, 800, 200});
        field("PRCP:Pay1", {3500, 3000, 1200, 200}, "@n-12.2");
        const std::string path = (company.folder() / "checks.rpt").string();
        EXPECT_FALSE(rw::save_layout_file(layout, path));
        return path;
    }
    // The company's stock is the designed layout (a replacement PDF run reads it from there).
    void print_run(const std::string& layout) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.PRCheckFormat = "Vellumark";
        SYS.PRCheckFilename = layout;
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
        PaycheckModule().CheckFormat = "Vellumark";
        PaycheckModule().CheckLayoutFile = layout;
        PrintCheckServer();
        const auto calls = called();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "PrintPR6100"), 0);
    }
    // The writer's settings name the layout saved in the company folder.
    void name_layout(const char* folder_end = "") {
        auto& s = rw::report_writer_settings();
        s.REPORTSEARCHPATH = company.folder().string() + folder_end;
        s.REPORTFILENAME = "checks.rpt";
    }
    static std::string pdf_words(const std::string& file) { return core::test::pdf_text(file); }
    long designers_opened() const {
        return std::count(session.opened().begin(), session.opened().end(), "ReportDesigner");
    }
};

TEST_F(CheckLayoutRunTest, ARunPrintsOnePagePerCheckIntoThePdfAndTheCheckFiles) {
    PREVIEWCHECKS = 1;
    GLO.PREVIEWZOOM = 2;
    int previewed = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        previewed = static_cast<int>(r.pages->size());
        EXPECT_EQ(r.zoom, 100);
        EXPECT_EQ(r.choices, 0u);
        return report::PreviewAnswer{};
    });

    print_run(save_layout());

    EXPECT_EQ(previewed, 2);
    EXPECT_EQ(GLO.PREVIEWZOOM, 100);
    EXPECT_EQ(EmailMe, 0);
    ASSERT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    ASSERT_TRUE(file_exists(check_file("Paycheck #5002.pdf")));
    ASSERT_TRUE(core::test::have_pdftotext());
    const std::string first = pdf_words(check_file("Paycheck #5001.pdf"));
    EXPECT_NE(first.find("Ann Able"), std::string::npos) << first;
    EXPECT_NE(first.find("5001"), std::string::npos);
    EXPECT_NE(first.find("1,234.56"), std::string::npos);
    EXPECT_NE(first.find("One Thousand Two Hundred Thirty Four and 56/100 Dollars"), std::string::npos);
    EXPECT_NE(first.find("DORNVALE BUILDERS"), std::string::npos);
    EXPECT_NE(first.find("Regular Time"), std::string::npos);
    EXPECT_NE(first.find("1,005.00"), std::string::npos);
    EXPECT_EQ(first.find("Bob Baker"), std::string::npos);
    const std::string second = pdf_words(check_file("Paycheck #5002.pdf"));
    EXPECT_NE(second.find("Bob Baker"), std::string::npos) << second;
    EXPECT_NE(second.find("987.65"), std::string::npos);
    EXPECT_NE(second.find("Nine Hundred Eighty Seven and 65/100 Dollars"), std::string::npos);
}

TEST_F(CheckLayoutRunTest, TheWritersSampleCheckLayoutPrintsTheRun) {
    const std::string layout = (company.folder() / "PrintPRCheckVL.rpt").string();
    std::error_code ec;
    ASSERT_TRUE(std::filesystem::copy_file(CHECK_LAYOUT_SAMPLE, layout, ec)) << ec.message();
    PaycheckModule().USERMESSAGE = "Safety meeting Friday";
    PREVIEWCHECKS = 0;
    PaycheckModule().ReplacementPDFRun = 1;
    print_run(layout);
    ASSERT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    ASSERT_TRUE(file_exists(check_file("Paycheck #5002.pdf")));
    ASSERT_TRUE(core::test::have_pdftotext());
    const std::string second = pdf_words(check_file("Paycheck #5002.pdf"));
    for (const char* text : {"Bob Baker", "5002", "987.65", "Nine Hundred Eighty Seven and 65/100 Dollars",
                             "Regular Time", "1,005.00", "DORNVALE BUILDERS", "Safety meeting Friday"})
        EXPECT_NE(second.find(text), std::string::npos) << text << " in " << second;
    // The magnetic line stands 3/16 in above the check's bottom edge, the sheet's.
    const MicrInk ink = measure_micr(check_file("Paycheck #5002.pdf"), 11000 - 400, 0, check_file("micr"));
    ASSERT_TRUE(ink.found);
    EXPECT_NEAR(ink.bottom, 11000 - 188, 4);
}

TEST_F(CheckLayoutRunTest, AReplacementPdfRunMakesThePdfWithoutAPreview) {
    PREVIEWCHECKS = 1;
    PaycheckModule().ReplacementPDFRun = 1;
    print_run(save_layout());
    EXPECT_TRUE(session.previews().empty());
    EXPECT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    EXPECT_TRUE(file_exists(check_file("Paycheck #5002.pdf")));
    if (core::test::have_pdftotext()) {
        EXPECT_NE(pdf_words(check_file("Paycheck #5002.pdf")).find("Bob Baker"), std::string::npos);
    }
}

// A layout's filter: none, plain, an expression whose value is the filter, one that cannot be
// evaluated (its message, then no rows), and one naming what is not bound.
struct FilterCase {
    const char* filter;
    std::vector<std::string> payees;    // on the pages
    std::vector<std::string> messages;  // expected, in order
};

TEST_F(CheckLayoutRunTest, TheLayoutsFilterReadsTheBoundNamesOnly) {
    const FilterCase cases[] = {
        {"", {"Ann Able", "Bob Baker"}, {}},
        {"PRCP:NetPayWTD < 1000", {"Bob Baker"}, {}},
        {"='PRCP:EmployeeID = ' & (1 + 0)", {"Ann Able"}, {}},
        {"='PRE:LastName = ''Bob Baker'''", {"Bob Baker"}, {}},
        {"=PRCP:FullName &", {}, {":|=PRCP:FullName &", "No records found!", "Nothing to Preview."}},
        {"=SYS:CompanyName", {}, {":|=SYS:CompanyName", "No records found!", "Nothing to Preview."}},
        {"SYS:CompanyName = 'X'",
         {},
         {":|SYS:CompanyName = 'X'", "No records found!", "Nothing to Preview."}},
        {"='SYS:CompanyName = ''X'''",
         {},
         {":|='SYS:CompanyName", "No records found!", "Nothing to Preview."}},
    };
    PREVIEWCHECKS = 1;
    std::size_t pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = r.pages->size();
        return report::PreviewAnswer{};
    });
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        for (const auto& m : c.messages) session.expect_message(m, 1u);
        pages = 0;
        save_layout(c.filter);
        name_layout();
        (void)remove_file(CheckLayoutPdfFile());
        PrintPRCheckVL();
        EXPECT_TRUE(session.unused_expectations().empty());
        EXPECT_EQ(pages, c.payees.size());
        EXPECT_EQ(file_exists(CheckLayoutPdfFile()), !c.payees.empty());
        if (!c.payees.empty() && core::test::have_pdftotext()) {
            const std::string text = pdf_words(CheckLayoutPdfFile());
            for (const auto& k : kFigures) {
                const bool wanted = std::find(c.payees.begin(), c.payees.end(), k.payee) != c.payees.end();
                EXPECT_EQ(text.find(k.payee) != std::string::npos, wanted) << k.payee;
            }
        }
    }
}

// Records what was sent to the printer.
class RecordingPrinter final : public report::ReportPrinter {
  public:
    bool ready(std::string&) const override { return true; }
    report::PrintResult print(const report::PrintJob& job) override {
        pages = job.pages ? job.pages->size() : 0;
        copies = job.copies;
        ++jobs;
        return {true, {}};
    }
    std::size_t pages = 0;
    int copies = 0;
    int jobs = 0;
};

TEST_F(CheckLayoutRunTest, PrintFromThePreviewSendsThePagesWithTheLayoutsCopies) {
    RecordingPrinter printer;
    report::PrinterScope scope(printer);
    PREVIEWCHECKS = 1;
    session.on_preview("", report::PreviewAnswer{.print = true});
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    const std::string path = save_layout();
    auto loaded = rw::load_layout_file(path);
    ASSERT_TRUE(std::holds_alternative<rw::Layout>(loaded));
    auto layout = std::get<rw::Layout>(loaded);
    layout.copies = 2;
    ASSERT_FALSE(rw::save_layout_file(layout, path));
    name_layout();
    PrintPRCheckVL();
    EXPECT_EQ(GLOBALRESPONSE, 1);
    EXPECT_EQ(printer.jobs, 1);
    EXPECT_EQ(printer.pages, 2u);
    EXPECT_EQ(printer.copies, 2);

    // Without a preview the pages go straight to the printer.
    PREVIEWCHECKS = 0;
    PrintPRCheckVL();
    EXPECT_EQ(printer.jobs, 2);
    EXPECT_EQ(session.previews().size(), 1u);
}

TEST_F(CheckLayoutRunTest, TheLayoutsOrderAndLookBackAtThePreviousRow) {
    PREVIEWCHECKS = 0;
    PaycheckModule().ReplacementPDFRun = 1;
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    const std::string path = save_layout();
    auto layout = std::get<rw::Layout>(rw::load_layout_file(path));
    layout.order = "-PRCP:EmployeeID";
    // A group per employee whose footer names the row of the group just ended.
    rw::LayoutBand header;
    header.kind = rw::BandKind::GroupHeader;
    header.name = "EmployeeHeader";
    header.height = 200;
    header.break_field = "PRCP:EmployeeID";
    rw::LayoutBand footer = header;
    footer.kind = rw::BandKind::GroupFooter;
    footer.name = "EmployeeFooter";
    rw::LayoutObject total;
    total.kind = rw::ObjectKind::Field;
    total.name = "FooterName";
    total.text = "='End of ' & CLIP(PRCP:FullName)";
    total.at = {0, 0, 4000, 200};
    footer.objects.push_back(total);
    const auto detail = std::find_if(layout.bands.begin(), layout.bands.end(),
                                     [](const rw::LayoutBand& b) { return b.kind == rw::BandKind::Detail; });
    const auto at = layout.bands.insert(detail, header);
    layout.bands.insert(at + 2, footer);
    ASSERT_FALSE(rw::save_layout_file(layout, path));
    name_layout();
    PrintPRCheckVL();
    EXPECT_EQ(GLOBALRESPONSE, 1);  // the run completed
    ASSERT_TRUE(file_exists(CheckLayoutPdfFile()));
    ASSERT_TRUE(core::test::have_pdftotext());
    const std::string text = pdf_words(CheckLayoutPdfFile());
    const auto bob = text.find("Bob Baker");
    const auto end_bob = text.find("End of Bob Baker");
    const auto ann = text.find("Ann Able");
    const auto end_ann = text.find("End of Ann Able");
    ASSERT_NE(bob, std::string::npos) << text;
    ASSERT_NE(end_bob, std::string::npos) << text;
    ASSERT_NE(ann, std::string::npos) << text;
    ASSERT_NE(end_ann, std::string::npos) << text;
    EXPECT_LT(bob, end_bob);
    EXPECT_LT(end_bob, ann);
    EXPECT_LT(ann, end_ann);
}

TEST_F(CheckLayoutRunTest, ALayoutOfAnotherReportIsRefusedWithBothTypes) {
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    save_layout("", "PrintPREmployees");
    name_layout("/");
    const std::string path = (company.folder() / "checks.rpt").string();
    session.expect_message(path +
                               " File contain report of type \"PrintPREmployees\". Required report type: "
                               "\"PrintPRCheckVL\"!",
                           1u);
    (void)remove_file(CheckLayoutPdfFile());
    PrintPRCheckVL();
    EXPECT_TRUE(session.unused_expectations().empty());
    const auto transcript = session.message_transcript();
    ASSERT_FALSE(transcript.empty());
    EXPECT_NE(transcript.back().find("Different report type"), std::string::npos) << transcript.back();
    EXPECT_EQ(session.beeps(), 1);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_FALSE(file_exists(CheckLayoutPdfFile()));
    EXPECT_TRUE(session.previews().empty());
}

TEST_F(CheckLayoutRunTest, TheEditActionOpensTheDesignerOnTheLayoutOnce) {
    save_layout();
    name_layout();
    auto& s = rw::report_writer_settings();
    s.REPORTEDITACTION = 1;
    std::int32_t marker = 0;
    session.next_window("ReportDesigner", [&](WindowDriver& w) {
        marker = rw::report_writer_settings().DESKTOPTHREAD;
        EXPECT_EQ(clip(w.text("?REPORTNAME")), "Paychecks");
        w.press("?CLOSE");
    });
    PrintPRCheckVL();
    EXPECT_NE(marker, 0);
    EXPECT_EQ(s.DESKTOPTHREAD, 0);
    EXPECT_EQ(s.REPORTEDITACTION, 0);
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(designers_opened(), 1);

    // The edit action was consumed: the next call prints (no rows were built, so nothing).
    session.expect_message("No records found!", 1u).expect_message("Nothing to Preview.", 1u);
    PrintPRCheckVL();
    EXPECT_EQ(designers_opened(), 1);
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(CheckLayoutRunTest, ADesignRequestWhileADesignerIsOpenReturnsAtOnce) {
    auto& s = rw::report_writer_settings();
    s.DESKTOPTHREAD = 12345;
    s.REPORTEDITACTION = 1;
    PrintPRCheckVL();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(s.DESKTOPTHREAD, 12345);
    EXPECT_EQ(designers_opened(), 0);
}

TEST_F(CheckLayoutRunTest, DesignWithoutAFileStartsANewCheckLayout) {
    auto& s = rw::report_writer_settings();
    s.REPORTEDITACTION = 1;
    session.next_window("ReportDesigner", [](WindowDriver& w) {
        EXPECT_EQ(clip(w.text("?REPORTNAME")), "New report");
        EXPECT_EQ(clip(w.text("?REPORTTYPE")), "PrintPRCheckVL");
        w.press("?CLOSE");
    });
    PrintPRCheckVL();
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_EQ(s.DESKTOPTHREAD, 0);
    EXPECT_EQ(designers_opened(), 1);
}

TEST_F(CheckLayoutTest, BindingsReadTheLiveBuffersAndModuleValuesOnly) {
    PRCP.CheckNumber = "5001";
    PRCP.NetPayWTD = D("1234.56");
    PRCP.DepositName4 = "Lake Erie Savings and Lo Savings ...3344";
    PRCP.Deposit4 = D("9999999999999.99");
    PRE.LastName = "Baker";
    CheckRowsModule().CompanyName = "DORNVALE BUILDERS";
    PaycheckModule().USERMESSAGE = "Safety first";
    std::uint16_t previous = 3;
    const CheckLayoutBindings b(previous);
    const auto eval = [&](const char* text) { return std::get<Value>(evaluate(text, b)); };
    EXPECT_EQ(clip(eval("PRCP:CheckNumber").as_text()), "5001");
    EXPECT_EQ(eval("prcp:netpaywtd * 2").as_decimal(), D("2469.12"));
    EXPECT_EQ(eval("CLIP(PRE:LastName) & '/' & CompanyName").as_text(), "Baker/DORNVALE BUILDERS");
    EXPECT_EQ(clip(eval("PRCP:DepositName4").as_text()), "Lake Erie Savings and Lo Savings ...3344");
    EXPECT_EQ(eval("PRCP:Deposit4").as_decimal(), D("9999999999999.99"));
    EXPECT_EQ(eval("PreviousRecord").as_decimal(), Decimal(3));
    EXPECT_EQ(eval("UserMessage").as_text(), "Safety first");
    // Names of other records, and the company set-up itself, are not bound.
    EXPECT_FALSE(b.lookup("SYS:CompanyName"));
    EXPECT_FALSE(b.lookup("PRCP:RunID"));
    EXPECT_FALSE(b.lookup("PRE:VoucherPassword"));
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(evaluate("PRE:VoucherPassword", b)));
}

}  // namespace
}  // namespace qal::paychecks::testing
