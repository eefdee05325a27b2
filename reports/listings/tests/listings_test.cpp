// The employee listings over employees the sample company holds and paychecks the posting
// controller posted: definitions written through the list and its form, the server's choice of
// report and PDF name, the full listing's sections and totals against the prior figures, the
// short lists' columns, the label cells on their sheet, the blank time card and the designed list.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <thread>
#include <tuple>

#include "core/ReportRun.h"
#include "platform/components/report_writer/layout.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/view_manager.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/report/text_ink.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/listings/EmployeeListDefinition.h"
#include "testing/data/sign_in_folder.h"
#include "testing/grey_bitmap.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::listings {
namespace {

using data::Level;
using framework::WindowDriver;

constexpr int kYear = 2024;  // the sample company's tax year

struct Printed {
    std::string procedure;
    std::vector<report::PageText> texts;
    std::size_t pages = 0;
};

class ListingsTest : public qal::testing::ModuleTest {
  protected:
    ListingsTest() {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
        PDFPATH = company.folder().string();
        EXPECT_TRUE(posting::sample::write_setup());
        for (const auto& e :
             {posting::sample::SampleEmployee{1, "Ann Able"}, posting::sample::SampleEmployee{2, "Bob Baker"},
              posting::sample::SampleEmployee{3, "Cy Cole"}})
            EXPECT_TRUE(posting::sample::write_employee(e));
        describe(1, "Able", "Ann", "12 Oak St", "", "Austin", "TX", "78701", 123456789);
        describe(2, "Baker", "Bob", "", "Unit 4", "Dallas", "TX", "75201", 987654321);
        describe(3, "Cole", "Cy", "", "", "", "TX", "75001", 0);
        post();
        user_right(1);
    }
    ~ListingsTest() override {
        EXECPR = 0;
        POSTTYPE = 0;
        GLO.PRINTPREVIEW = 0;
        PDFPATH.clear();
        RXQUEUE.free();
    }

    static void describe(std::uint32_t id, const char* last, const char* first, const char* a1,
                         const char* a2, const char* city, const char* state, const char* zip,
                         std::int32_t ssn) {
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.LastName = last;
        PRE.FirstName = first;
        PRE.FullName = std::string(first) + " " + last;
        PRE.Address1 = a1;
        PRE.Address2 = a2;
        PRE.City = city;
        PRE.State = state;
        PRE.Zip = zip;
        PRE.SSN = ssn;
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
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
    // 40 hours each in the sample year at 50, 30 and 20 an hour.
    static void post() {
        const int rates[] = {50, 30, 20};
        const Day week = make_date(6, 14, kYear);
        for (std::uint32_t e = 1; e <= 3; ++e) {
            posting::sample::SampleLine l;
            l.type = 1;
            l.hours = Decimal(40);
            l.rate = Decimal(rates[e - 1]);
            l.amount = Decimal(40 * rates[e - 1]);
            ASSERT_NE(posting::sample::write_timesheet(1, e, week, {l}), 0u);
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
        // The checks paid through the controller, which files the prior figures of the year.
        ASSERT_TRUE(data::thread_backend()->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckNo = std::to_string(999 + PRTR.EmployeeID);
            PRTR.Paid = 2;
            PRTR.CheckDate = make_date(6, 20, kYear);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = make_date(6, 20, kYear);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }

    // A definition as the form writes it: Add from the list, the title typed, `fill` on the form.
    std::uint32_t add_definition(const std::string& title,
                                 const std::function<void(WindowDriver&)>& fill = {}) {
        session.next_window("UpdateEmployeeListLimits", [&](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            if (fill) fill(d);
            d.press("?OK");
        });
        session.next_window("BrowseEmployeeListLimits", [](WindowDriver& d) {
            d.press("?INSERT");
            d.close();
        });
        (void)open("BrowseEmployeeListLimits");
        return find(title);
    }
    static std::uint32_t find(const std::string& title) {
        auto& f = Access_PRLimits();
        for (f.Set(PRLIM_KEYLIMITID); f.Next() == Level::Benign;)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM.LimitID;
        return 0;
    }
    static void load(std::uint32_t id) {
        Access_PRLimits().Clear();
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    }
    static void change(std::uint32_t id, const std::function<void()>& f) {
        load(id);
        f();
        ASSERT_EQ(Access_PRLimits().Update(), Level::Benign);
    }

    // Runs the server on the definition as the list does; the report that ran and its pages.
    Printed print(std::uint32_t id, bool export_rows = false) {
        printed_ = {};
        export_ = export_rows;
        if (!handlers_) {
            handlers_ = true;
            std::vector<std::string> reports{"PrintEmployeeList", "PrintEmployeeListPhone",
                                             "PrintEmployeeListNameandNumber",
                                             "PrintEmployeeListAddressOnly"};
            for (const auto& s : label_stocks()) reports.emplace_back(s.procedure);
            for (const std::string& name : reports)
                session.on_window(name, [this, name](WindowDriver& d) {
                    printed_.procedure = name;
                    while (d.is_open()) d.tick();
                });
            session.on_preview("", [this](const report::PreviewRequest& r) {
                printed_.pages = r.pages->size();
                for (const std::string& p : *r.pages)
                    if (const auto page = report::WmfPage::load(p))
                        for (report::PageText t : report::read_page_texts(*page)) {
                            t.text = trim(t.text);
                            printed_.texts.push_back(t);
                        }
                return report::PreviewAnswer{.export_rows = export_, .make_pdf = make_pdf_};
            });
            session.on_file_dialog("Export", (company.folder() / "listing.txt").string());
        }
        load(id);
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
        return printed_;
    }
    Printed printed_;
    bool export_ = false;
    bool make_pdf_ = false;
    bool handlers_ = false;

    static bool shows(const Printed& p, const std::string& text) {
        return std::any_of(p.texts.begin(), p.texts.end(), [&](const auto& t) { return t.text == text; });
    }
    static const report::PageText* text_at(const Printed& p, const std::string& text) {
        for (const auto& t : p.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    static std::vector<std::string> export_rows() {
        std::vector<std::string> rows;
        for (const ExportRow& r : RXQUEUE) rows.push_back(r.Line);
        return rows;
    }
    static bool has_row(const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

// ----- the definitions -----

TEST_F(ListingsTest, ANewDefinitionStartsWithTheFamilysDefaults) {
    const std::uint32_t id = add_definition("Staff");
    ASSERT_NE(id, 0u);
    load(id);
    EXPECT_EQ(PRLIM.Report.clip(), "Employee List");
    EXPECT_EQ(PRLIM.PRINTORDER.clip(), "A");
    EXPECT_EQ(PRLIM.REPORTBASEDON.clip(), "N");
    EXPECT_EQ(PRLIM.LABELFORMAT.clip(), "4143");
    EXPECT_EQ(PRLIM.INCLUDEADDRESSINFO + PRLIM.INCLUDEPERSONALDATA + PRLIM.INCLUDEEARNINGSSUMMARY, 3);
    EXPECT_EQ(PRLIM.OTHERINCOME, 1);
    EXPECT_EQ(PRLIM.LABOR + PRLIM.MATERIAL + PRLIM.SUBCONTRACT, 3);
    EXPECT_EQ(PRLIM.W2YEAR, year_of(today()));
    EXPECT_EQ(PRLIM.QUARTER, quarter_of_month(month_of(today())));
    EXPECT_EQ(PRLIM.USERID.clip(), UserID.clip());
    // Dependents stay off though the field holds the logo mode.
    EXPECT_FALSE(dependents_on());
}

TEST_F(ListingsTest, TheLabelFormatIsPickedAndShownOnItsButton) {
    std::string caption;
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& d) {
        d.select_row("?LIST", 1).press("?SELECT");  // the first label stock
    });
    const std::uint32_t id = add_definition("Labels", [&caption](WindowDriver& d) {
        d.check("?PRLIM:PRIORYEAR", true);
        d.press("?SELECTLABEL");
        caption = d.window().control("?SELECTLABEL").text;
    });
    load(id);
    EXPECT_EQ(PRLIM.LABELFORMAT.clip(), "5160");
    EXPECT_EQ(caption, "Select Label Format (5160)");
    // Print Labels cleared the listing's boxes.
    EXPECT_EQ(PRLIM.INCLUDEADDRESSINFO + PRLIM.INCLUDEPERSONALDATA + PRLIM.INCLUDEEARNINGSSUMMARY, 0);
}

TEST_F(ListingsTest, LoadDefaultsThenCancelKeepsTheEmployeeList) {
    const std::uint32_t id =
        add_definition("Listed", [](WindowDriver& d) { d.choose("?PRLIM:SELECTEDEMPLOYEES", 3); });
    Access_LimList().Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "EmployeeID";
    LL.Numeric = 2;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    session.next_window("UpdateEmployeeListLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?CANCEL");
    });
    session.always_message("", "&Yes");
    session.next_window("BrowseEmployeeListLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowseEmployeeListLimits");
    load(id);
    EXPECT_EQ(PRLIM.SELECTEDEMPLOYEES, 2);
    Access_LimList().Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
    EXPECT_EQ(Access_LimList().Next(), Level::Benign);
    EXPECT_EQ(LL.LimitID, id);
}

TEST_F(ListingsTest, DefinitionsAreDuplicatedMadeFavouritesAndLockedFromOtherUsers) {
    const std::uint32_t id = add_definition("Office");
    Access_LimList().Clear();
    LL.LimitsFile = "PRLimits";
    LL.LimitID = id;
    LL.ListName = "EmployeeID";
    LL.Numeric = 3;
    ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    session.expect_message("Report Added", 1u).expect_message("Report Already Added", 1u);
    session.next_window("BrowseEmployeeListLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?MEMORIZE").press("?MEMORIZE");
        d.press("?DUPLICATE");
        d.close();
    });
    (void)open("BrowseEmployeeListLimits");
    const std::uint32_t copy = find("Copy of Office");
    ASSERT_NE(copy, 0u);
    int copied = 0;
    for (Access_LimList().Set(LL_KEYLIMIT); Access_LimList().Next() == Level::Benign;)
        if (LL.LimitID == copy && LL.Numeric == 3) ++copied;
    EXPECT_EQ(copied, 1);
    // Another user's lock: the form shows the definition and writes nothing.
    change(id, [] {
        PRLIM.USERID = "ZZZ";
        PRLIM.LOCKED = 1;
    });
    bool disabled = false;
    session.next_window("UpdateEmployeeListLimits", [&disabled](WindowDriver& d) {
        disabled = d.window().control("?DISABLEGROUP").disabled;
        d.press("?OK");
    });
    session.next_window("BrowseEmployeeListLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 2);
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowseEmployeeListLimits");
    EXPECT_TRUE(disabled);
    load(id);
    EXPECT_EQ(PRLIM.USERID.clip(), "ZZZ");
}

// ----- the server -----

struct RouteCase {
    const char* name;
    std::uint8_t labels;
    const char* format;
    std::uint8_t address, phone, personal;
    const char* dependents;
    const char* procedure;  // "" when nothing runs
    const char* pdf;
};

class ServerRouteTest : public ListingsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ServerRouteTest, TheDefinitionChoosesItsReportAndPdf) {
    const RouteCase c = GetParam();
    const std::uint32_t id = add_definition("Route");
    change(id, [&] {
        PRLIM.PRIORYEAR = c.labels;
        PRLIM.LABELFORMAT = c.format;
        PRLIM.INCLUDEADDRESSINFO = c.address;
        PRLIM.SELECTEDCERTID = c.phone;
        PRLIM.INCLUDEPERSONALDATA = c.personal;
        PRLIM.INCLUDEEARNINGSSUMMARY = 0;
        PRLIM.REPORTBASEDON = c.dependents;
    });
    if (std::string(c.procedure).empty()) session.expect_message("Label Format Not Printed", 1u);
    const Printed p = print(id);
    EXPECT_EQ(p.procedure, c.procedure);
    EXPECT_EQ(PDFFILENAME, PDFPATH + "/" + c.pdf);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ServerRouteTest,
    ::testing::Values(
        RouteCase{"Labels5160", 1, "5160", 0, 0, 0, "N", "PRAvery5160", "Employee Labels.pdf"},
        RouteCase{"Labels5161", 1, "5161 ", 0, 0, 0, "N", "PRAvery5161", "Employee Labels.pdf"},
        RouteCase{"Labels5162", 1, "5162", 0, 0, 0, "N", "PRAvery5162", "Employee Labels.pdf"},
        RouteCase{"Labels5366", 1, "5366", 0, 0, 0, "N", "PRAvery5366", "Employee Labels.pdf"},
        RouteCase{"Rotary", 1, "5385", 0, 0, 0, "N", "PRAvery5385", "Employee Labels.pdf"},
        RouteCase{"IdCards", 1, "8371", 0, 0, 0, "N", "PrintIDCards", "Employee ID Cards.pdf"},
        RouteCase{"NoStock", 1, "4143", 0, 0, 0, "N", "", "Employee Labels.pdf"},
        // the whole field: "51601" is no stock
        RouteCase{"LongerCode", 1, "51601", 0, 0, 0, "N", "", "Employee Labels.pdf"},
        RouteCase{"AddressOnly", 0, "4143", 1, 0, 0, "N", "PrintEmployeeListAddressOnly",
                  "Employee Listing.pdf"},
        RouteCase{"NameAndNumber", 0, "4143", 0, 0, 0, "N", "PrintEmployeeListNameandNumber",
                  "Employee Listing.pdf"},
        RouteCase{"Phone", 0, "4143", 0, 1, 0, "N", "PrintEmployeeListPhone", "Employee Listing.pdf"},
        RouteCase{"AddressAndPhone", 0, "4143", 1, 1, 0, "N", "PrintEmployeeList", "Employee Listing.pdf"},
        RouteCase{"Dependents", 0, "4143", 1, 0, 0, "1", "PrintEmployeeList", "Employee Listing.pdf"},
        RouteCase{"Full", 0, "4143", 1, 0, 1, "N", "PrintEmployeeList", "Employee Listing.pdf"}),
    [](const ::testing::TestParamInfo<RouteCase>& i) { return std::string(i.param.name); });

// ----- the full listing -----

// The describing sections of one employee, read back from the PDF's own text: each item of the
// W-4, the W-2 print options, the personal data and a document on file, on a printed line.
TEST_F(ListingsTest, TheFullListingShowsEveryItemOfTheDescribingSections) {
    const std::uint32_t id = add_definition("Described");
    change(id, [] {
        PRLIM.INCLUDEPERSONALDATA = 1;
        PRLIM.INCLUDEJOBS = 1;
        PRLIM.UNPAIDEARNINGS = 1;
        PRLIM.STATEFEDERAL = "1";
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 1;
        PRLIM.EMPLOYEETO = 1;
    });
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.FedMaritalStatus = "Single";
    PRE.W4FormYear = "2020";
    PRE.W4STEP2CHECKBOX = 1;
    PRE.FEDEXEMPTAMOUNT = Decimal(2000);
    PRE.FEDOTHERINCOME = Decimal(500);
    PRE.FEDTOTALDEDUCTIONS = Decimal(1000);
    PRE.AdditionalFederal = Decimal::from_text("2.50");
    PRE.AdditionalFederalType = 1;
    PRE.ExternalID = "EXT-77";
    PRE.Status = 1;
    PRE.Email2 = "ann.home@example.com";
    PRE.EthnicCode = "Hispanic";
    PRE.EmergencyCont = "Meg Able";
    PRE.EMERGENCYCONTRELATIONSHIP = "Sister";
    PRE.EMERGENCYCONTMOBILE = "555-0199";
    PRE.ReHireDate = make_date(3, 2, 2026);
    PRE.LASTDATEWORKED = make_date(12, 18, 2026);
    PRE.FICA = 1;
    PRE.WCExempt = 1;
    PRE.Shift = "2";
    PRE.DefaultJob = "J100";
    PRE.DEFAULTPAYPAK = 3;
    PRE.PayType = "Hourly";
    PRE.LASTRAISEDATE = make_date(6, 1, 2026);
    PRE.LASTRAISEHOURLYAMOUNT = Decimal::from_text("1.25");
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    Access_POLIMITS().Clear();
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = "1";
    POL.PrintLocalTaxInfo = 1;
    POL.IncludeNonTaxInBox1 = 1;
    POL.DeductNonSS = 1;
    POL.Include125 = 1;
    POL.OverrideDefault = 1;
    ASSERT_EQ(Access_POLIMITS().TryInsert(), Level::Benign);
    Access_EXPIRE().Clear();
    EXP.EMPLOYEEID = 1;
    EXP.Document = "Forklift";
    EXP.Carrier = "State Board";
    EXP.PolicyNumber = "FL-9";
    EXP.CERTIFICATE = 1;
    ASSERT_EQ(Access_EXPIRE().TryInsert(), Level::Benign);

    const std::string pdf = (company.folder() / "described.pdf").string();
    make_pdf_ = true;
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    (void)print(id);
    const std::string txt = (company.folder() / "described.txt").string();
    std::string out;
    if (run_and_capture({"pdftotext", "-layout", pdf, txt}, out, true) != 0)
        GTEST_SKIP() << "pdftotext: " << out;
    // Each printed line with its runs of blanks made one.
    std::vector<std::string> lines;
    {
        std::ifstream in(txt);
        for (std::string l; std::getline(in, l);) {
            std::string one;
            for (char c : l)
                if (c != ' ' || (!one.empty() && one.back() != ' ')) one += c;
            lines.push_back(trim(one));
        }
    }
    const char* items[] = {
        // W-4
        "(X) Use New W-4 (2020 or newer)", "( ) Use Old W-4 (2019 or older)",
        "Federal Tax Withholding Table: Single or Married Filing Separately",
        "Number of allowances claimed: 0", "(X) Use alternate withholding table - Step 2(c)",
        "Extra Federal Withholding: 2.50% of Gross", "Amount claimed - Step 3: 2,000.00",
        "Other income - Step 4(a): 500.00", "Deductions - Step 4(b): 1,000.00",
        // W-2 print options
        "(X) Print Local Tax Information", "( ) Print Qualified Plan Deductions in Box 12",
        "(X) Include Nontaxable Other Income in Box 1", "(X) Deduct Non SS Other Pay from Box 3",
        "( ) Deduct Non MC Other Pay from Box 5", "(X) Include Section 125 Deductions in Box 14",
        "When printing this employee's W-2:", "( ) Use Default W-2 Settings",
        "(X) Use the W-2 Settings from preview",
        // personal data
        "External ID: EXT-77", "Work Status: Active", "Email 2: ann.home@example.com",
        "Ethnic Group: Hispanic or Latino", "Emergency Contact: Meg Able", "Relationship: Sister",
        "Phone 2: 555-0199", "ReHired: 3/02/26", "Last Date Worked: 12/18/26", "Pay FICA: Yes",
        "Defaults for Timesheet Entry", "(X) Force WC Code Match", "Shift: 2", "Job: J100", "Pay Package: 3",
        "Wage Rate Information", "Pay Type: Hourly", "Last Raise Date: 6/01/26",
        "Last Raise Hourly Amount: 1.25",
        // the document, on file
        "Document On File", "Forklift State Board FL-9 X",
        // the range, kept by its ids, named in the limit lines
        "Employees: Ann Able TO Ann Able"};
    for (const char* item : items)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(item) != std::string::npos;
        })) << item;
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("W 213") != std::string::npos; }));
}

TEST_F(ListingsTest, TheFullListingPrintsThePriorFiguresAndTheirGrandTotals) {
    const std::uint32_t id = add_definition("Everything");
    change(id, [] {
        PRLIM.INCLUDEDEDUCTIONSUMMARY = 1;
        PRLIM.INCLUDESTATESSUMMARY = 1;
        PRLIM.STATEFEDERAL = "1";
        PRLIM.REPORTBASEDON = "1";
        PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = kYear;
    });
    // A dependent, a document and a bank account of Ann's.
    Access_PREmpDep().Clear();
    PREP.EMPLOYEEID = 1;
    PREP.FirstName = "Kim";
    PREP.LastName = "Able";
    PREP.SSN = "111-22-3333";
    PREP.COMMENTS = "Full-time student";
    PREP.Coverage = "X";
    ASSERT_EQ(Access_PREmpDep().TryInsert(), Level::Benign);
    Access_EXPIRE().Clear();
    EXP.EMPLOYEEID = 1;
    EXP.Document = "Forklift";
    EXP.EXPIREDATE = today() - 3;
    ASSERT_EQ(Access_EXPIRE().TryInsert(), Level::Benign);
    Access_PRDDep().Clear();
    PRDD.EMPLOYEEID = 1;
    PRDD.BankName = "First Bank";
    PRDD.Routing = "111000025";
    PRDD.Account = "123456789";
    ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
    // An account of each type the form offers; the first, of no type, names none.
    for (const char* type : {"C", "S"}) {
        Access_PRDDep().Clear();
        PRDD.EMPLOYEEID = 1;
        PRDD.BankName = std::string("Bank ") + type;
        PRDD.TYPE = type;
        ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
    }

    const Printed p = print(id, true);
    // What the Type column shows on the account's line.
    const auto type_of = [&](const std::string& bank) {
        const report::PageText* at = text_at(p, bank);
        std::string shown;
        if (at)
            for (const auto& t : p.texts)
                if (t.y == at->y && t.x >= at->x + 2100 && t.x < at->x + 2800) shown += t.text;
        return shown;
    };
    EXPECT_EQ(type_of("Bank C"), "Checking");
    EXPECT_EQ(type_of("Bank S"), "Savings");
    EXPECT_EQ(type_of("First Bank"), "");
    ASSERT_EQ(p.procedure, "PrintEmployeeList");
    // Each employee's year figures as the posting left them, and the sum of them.
    Decimal gross, tax;
    std::vector<std::string> grosses;
    for (std::uint32_t e = 1; e <= 3; ++e) {
        Access_PRPrior().Clear();
        PRP.EmployeeID = e;
        PRP.EarningsYear = kYear;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        gross += PRP.YTDFedGrossUser;
        tax += PRP.YTDFedTaxUser;
        grosses.push_back(trim(format(PRP.YTDFedGrossUser.value(), "@n-15.2")));
        grosses.push_back(trim(format(PRP.YTDFedTaxUser.value(), "@n-15.2")));
    }
    for (const std::string& g : grosses) EXPECT_TRUE(shows(p, g)) << g;
    EXPECT_EQ(gross, Decimal(2000 + 1200 + 800));
    EXPECT_TRUE(shows(p, "(Grand Totals)"));
    EXPECT_TRUE(shows(p, trim(format(gross, "@n-15.2"))));
    // The federal tax is in the earnings summary alone, so its total is that summary's.
    ASSERT_GT(tax, Decimal(0));
    EXPECT_TRUE(shows(p, trim(format(tax, "@n-15.2"))));
    EXPECT_TRUE(shows(p, "Kim Able"));
    EXPECT_TRUE(shows(p, "111-22-3333"));
    EXPECT_TRUE(shows(p, "Comments"));
    EXPECT_TRUE(shows(p, "Full-time student"));
    EXPECT_FALSE(shows(p, "X"));  // the coverage months are no comment
    EXPECT_TRUE(shows(p, "Forklift"));
    EXPECT_TRUE(shows(p, "123456789"));
    EXPECT_TRUE(shows(p, "123-45-6789"));
    const auto rows = export_rows();
    EXPECT_TRUE(has_row(rows, "_______________________ (Grand Totals) ______________________"));
    EXPECT_TRUE(has_row(rows, "Report Parameters:"));
    EXPECT_TRUE(has_row(rows, "Payroll > Reports > Employee Lists"));
    EXPECT_TRUE(has_row(rows, "Print Quarter to Date fields for Quarter 2"));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[1], "Employee List");
    // The exported file as Python's csv module reads it with tabs: the rows and their fields as
    // the report made them, in order.
    const std::string script =
        "import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'):\n"
        "    print('|'.join(r))\n";
    std::string read_back;
    ASSERT_EQ(
        run_and_capture({"python3", "-c", script, (company.folder() / "listing.txt").string()}, read_back),
        0);
    std::string expected;
    for (std::string row : rows) {
        std::replace(row.begin(), row.end(), '\t', '|');
        expected += row + "\n";
    }
    EXPECT_EQ(read_back, expected);
}

// Documents and Dependents print only for an employee with rows of them; a dependent's long
// comment goes on over more lines of its column, every word printed; the direct deposit block
// shows its three boxes from the employee's settings.
TEST_F(ListingsTest, TheFullListingPrintsOnlyBlocksWithRowsEveryWordOfACommentAndTheDepositBoxes) {
    const std::uint32_t id = add_definition("Blocks");
    change(id, [] {
        PRLIM.STATEFEDERAL = "1";
        PRLIM.REPORTBASEDON = "1";
        PRLIM.INCLUDEUNIONFRINGES = 1;
    });
    // Ann deposits with pre-notification and the full amount, Bob without either, Cy not at all.
    for (const auto& [employee, deposit, full] : {std::tuple{1u, 2, 1}, std::tuple{2u, 1, 0}}) {
        PRE.EmployeeID = employee;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.DirectDeposit = static_cast<std::uint8_t>(deposit);
        PRE.DirectDepositFullAmt = static_cast<std::uint8_t>(full);
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    const std::string comment =
        "Covered under spouse plan until June 30, then under the employee's own plan through the end "
        "of the plan year; a full-time student at Cuyahoga Community College, proof of enrolment on "
        "file each semester, and listed as the second beneficiary of the group life policy";
    Access_PREmpDep().Clear();
    PREP.EMPLOYEEID = 1;
    PREP.FirstName = "Kim";
    PREP.LastName = "Able";
    PREP.COMMENTS = comment;
    ASSERT_EQ(Access_PREmpDep().TryInsert(), Level::Benign);
    Access_EXPIRE().Clear();
    EXP.EMPLOYEEID = 1;
    EXP.Document = "Forklift";
    ASSERT_EQ(Access_EXPIRE().TryInsert(), Level::Benign);

    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const Printed p = print(id, true);
    unsetenv("QALPR_LAYOUT_CHECK");
    std::string found;  // the comment whole inside its column among them
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) found += f.line() + "\n";
    EXPECT_EQ(found, "");
    const auto count = [&p](const std::string& text) {
        return std::count_if(p.texts.begin(), p.texts.end(), [&](const auto& t) { return t.text == text; });
    };
    EXPECT_EQ(count("Documents"), 1);  // Ann's alone
    EXPECT_EQ(count("Dependents"), 1);
    EXPECT_EQ(count("Direct Deposit Settings"), 3);
    EXPECT_EQ(count("(X) Use Direct Deposit for This Employee"), 2);
    EXPECT_EQ(count("(  ) Use Direct Deposit for This Employee"), 1);
    EXPECT_EQ(count("(X) Pre-Notification"), 1);
    EXPECT_EQ(count("(  ) Pre-Notification"), 2);
    EXPECT_EQ(count("(X) Direct Deposit Full Amount"), 1);
    EXPECT_EQ(count("(  ) Direct Deposit Full Amount"), 2);
    // The comment's lines, one under another in its column, read whole.
    const report::PageText* first = nullptr;
    for (const auto& t : p.texts)
        if (t.text.starts_with("Covered under")) first = &t;
    ASSERT_NE(first, nullptr);
    std::string read;
    for (const auto& t : p.texts)
        if (t.x == first->x && t.y >= first->y && t.y < first->y + 2000)
            read += (read.empty() ? "" : " ") + t.text;
    EXPECT_EQ(read, comment);
}

TEST_F(ListingsTest, AUserWithoutTheRightSeesNoPayNumbersOrTotals) {
    user_right(0);
    const std::uint32_t id = add_definition("Kept");
    change(id, [] {
        PRLIM.REPORTBASEDON = "1";
        PRLIM.INCLUDEUNIONFRINGES = 1;
    });
    Access_PREmpDep().Clear();
    PREP.EMPLOYEEID = 1;
    PREP.FirstName = "Kim";
    PREP.LastName = "Able";
    PREP.SSN = "111-22-3333";
    ASSERT_EQ(Access_PREmpDep().TryInsert(), Level::Benign);
    Access_PRDDep().Clear();
    PRDD.EMPLOYEEID = 1;
    PRDD.Routing = "111000025";
    PRDD.Account = "123456789";
    ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
    const Printed p = print(id);
    EXPECT_FALSE(shows(p, "(Grand Totals)"));
    EXPECT_FALSE(shows(p, "Earnings and Tax Summary"));
    EXPECT_FALSE(shows(p, "123-45-6789"));
    EXPECT_FALSE(shows(p, "111-22-3333"));
    EXPECT_FALSE(shows(p, "123456789"));
    EXPECT_TRUE(shows(p, "xxxxx6789"));
    EXPECT_TRUE(shows(p, "xxx-xx-xxxx"));
}

TEST_F(ListingsTest, EmployeesOfTheSameNameAllPrintInNameOrder) {
    describe(3, "Able", "Ann", "", "", "", "TX", "", 0);
    const std::uint32_t id = add_definition("Twins");
    const Printed p = print(id);
    const auto count = std::count_if(p.texts.begin(), p.texts.end(),
                                     [](const auto& t) { return t.text.starts_with("Ann Able ("); });
    EXPECT_EQ(count, 2);
}

TEST_F(ListingsTest, ExecutivesPrintOnlyWhenAskedAndAllowed) {
    Access_PREmp().Clear();
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const std::uint32_t id = add_definition("Execs");
    EXPECT_TRUE(shows(print(id), "Bob Baker (2)"));
    EXECPR = 0;
    const Printed kept = print(id);
    EXPECT_FALSE(shows(kept, "Bob Baker (2)"));
    EXPECT_TRUE(shows(kept, "Executive Payroll Records Excluded"));
}

// ----- the short lists -----

struct ColumnCase {
    int employees;
    std::vector<int> first_column;  // ids down the first column of the last page
};

class NameListColumnsTest : public ListingsTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(NameListColumnsTest, TheLastPageEvensItsColumns) {
    const ColumnCase c = GetParam();
    for (int e = 4; e <= c.employees; ++e)
        ASSERT_TRUE(
            posting::sample::write_employee({static_cast<std::uint32_t>(e), "Emp " + std::to_string(e)}));
    const std::uint32_t id = add_definition("Names");
    change(id, [] {
        PRLIM.INCLUDEADDRESSINFO = 0;
        PRLIM.INCLUDEPERSONALDATA = 0;
        PRLIM.INCLUDEEARNINGSSUMMARY = 0;
        PRLIM.PRINTORDER = "N";
        PRLIM.PRINTINACTIVE = 1;
    });
    const Printed p = print(id, true);
    ASSERT_EQ(p.procedure, "PrintEmployeeListNameandNumber");
    // The ids printed in each column of 2.281 inches from the body's left, top to bottom.
    std::map<report::Mils, std::vector<int>> by_x;
    for (const auto& t : p.texts)
        if (!t.text.empty() && std::all_of(t.text.begin(), t.text.end(), ::isdigit) && t.y >= 1250 &&
            t.y < 10000)
            by_x[(t.x - 500) / 2281].push_back(std::stoi(t.text));
    ASSERT_FALSE(by_x.empty());
    EXPECT_EQ(by_x.begin()->second, c.first_column);
    // Every employee is exported once, in the order printed.
    const auto rows = export_rows();
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("1\t"); }),
        1);
}

INSTANTIATE_TEST_SUITE_P(Columns, NameListColumnsTest,
                         ::testing::Values(ColumnCase{3, {1}}, ColumnCase{4, {1, 2}}, ColumnCase{5, {1, 2}},
                                           ColumnCase{7, {1, 2, 3}}));

// ----- labels -----

TEST_F(ListingsTest, LabelsFillTheCellsOfTheirSheet) {
    for (int e = 4; e <= 5; ++e)
        ASSERT_TRUE(
            posting::sample::write_employee({static_cast<std::uint32_t>(e), "Emp " + std::to_string(e)}));
    const std::uint32_t id = add_definition("Mail");
    change(id, [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "5160";
        PRLIM.PRINTORDER = "N";
        PRLIM.PRINTINACTIVE = 1;
    });
    const Printed p = print(id);
    ASSERT_EQ(p.procedure, "PRAvery5160");
    // Cells of 2.750 by 1.000 inch from (0.250, 0.500); the name 0.406 into its cell.
    const struct {
        const char* name;
        int column, row;
    } cells[] = {{"Ann Able", 0, 0}, {"Bob Baker", 1, 0}, {"Cy Cole", 2, 0}, {"Emp 4", 0, 1}};
    for (const auto& c : cells) {
        const report::PageText* t = text_at(p, c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_NEAR(t->x, 250 + 406 + c.column * 2750, 5) << c.name;
        EXPECT_GE(t->y, 500 + c.row * 1000) << c.name;
        EXPECT_LT(t->y, 500 + (c.row + 1) * 1000) << c.name;
    }
    // Blank lines close up: Bob's second address line comes first.
    const report::PageText* unit = text_at(p, "Unit 4");
    ASSERT_NE(unit, nullptr);
    EXPECT_LT(unit->y, text_at(p, "Dallas, TX 75201")->y);
}

// A street of 38 characters with its unit, one of the field's 43 beside a city of its full 30, and
// ZIP+4 codes: every line prints whole, inside its own label (the stock's published sizes, in
// thousandths of an inch from the sheet's left), with nothing the layout check finds.
TEST_F(ListingsTest, LabelsPrintEveryLineWholeInsideItsLabelOnEveryStock) {
    const std::string street = "4500 Martin Luther King Jr Blvd Apt 12";
    const std::string longest = "12345 North Ridgeville Township Rd Apt 4B7";
    const std::string city = "North Ridgeville Township East";
    ASSERT_EQ(longest.size(), 42u);
    ASSERT_EQ(city.size(), 30u);
    describe(1, "Montgomery-Whitworth", "Wilhelmina", street.c_str(), "", "Cleveland Heights", "OH",
             "44118-1234", 123456789);
    describe(2, "Baker", "Bob", longest.c_str(), "Building 7 Suite 1200 Attn Payroll", city.c_str(), "OH",
             "44039-1234", 987654321);
    const struct {
        const char* code;
        report::Mils side, width, pitch;  // the labels' left margin, width and spacing across
    } kSheets[] = {{"5160", 188, 2625, 2750},
                   {"5161", 156, 4000, 4188},
                   {"5162", 156, 4000, 4188},
                   {"5366", 531, 3438, 4000},
                   {"5385", 375, 3854, 3854}};
    const std::string findings = (company.folder() / "findings.txt").string();
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", findings.c_str(), 1), 0);
    for (const auto& sheet : kSheets) {
        const std::uint32_t id = add_definition(std::string("Mail ") + sheet.code);
        change(id, [&] {
            PRLIM.PRIORYEAR = 1;
            PRLIM.LABELFORMAT = sheet.code;
            PRLIM.PRINTORDER = "N";
        });
        core::ReportRun::clear_layout_findings();
        const Printed p = print(id);
        EXPECT_EQ(p.procedure, std::string("PRAvery") + sheet.code);
        std::string found;
        for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) found += f.line() + "\n";
        EXPECT_EQ(found, "") << sheet.code;
        const bool folder = std::string_view(sheet.code) == "5366";
        EXPECT_TRUE(shows(p, folder ? "Wilhelmina Montgomery-Whitworth" : street)) << sheet.code;
        if (!folder) {
            EXPECT_TRUE(shows(p, longest)) << sheet.code;
            EXPECT_TRUE(shows(p, "Cleveland Heights, OH 44118-1234")) << sheet.code;
            EXPECT_TRUE(shows(p, city + ", OH 44039-1234")) << sheet.code;
        }
        for (const report::PageText& t : p.texts) {
            if (t.text.empty()) continue;
            const report::InkSpan ink = report::placed_ink(t.font, t.text, t.x, t.align);
            const long column = std::lround(std::floor((ink.left - sheet.side) / sheet.pitch));
            const double left = sheet.side + column * sheet.pitch;
            EXPECT_GE(ink.left, left) << sheet.code << ": " << t.text;
            EXPECT_LE(ink.right, left + sheet.width) << sheet.code << ": " << t.text;
        }
    }
    unsetenv("QALPR_LAYOUT_CHECK");
}

TEST_F(ListingsTest, LabelsHonourExpiredDocumentsWhenTicked) {
    Access_EXPIRE().Clear();
    EXP.EMPLOYEEID = 2;
    EXP.Document = "License";
    EXP.EXPIREDATE = today() - 1;
    ASSERT_EQ(Access_EXPIRE().TryInsert(), Level::Benign);
    const std::uint32_t id = add_definition("Expired");
    change(id, [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "5161";
        PRLIM.PAIDEARNINGS = 1;
    });
    const Printed p = print(id);
    EXPECT_TRUE(shows(p, "Bob Baker"));
    EXPECT_FALSE(shows(p, "Ann Able"));
}

// ----- the time card -----

class TimecardTest : public ListingsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimecardTest, OneCardWhateverTheDefinitions) {
    for (int i = 0; i < GetParam(); ++i) {
        Access_PRLimits().Clear();
        PRLIM.Report = "Any";
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    }
    session.expect_message("Preview", "&Yes");
    std::size_t pages = 0;
    bool signed_box = false;
    session.on_window("PrintTimecard", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = r.pages->size();
        if (const auto page = report::WmfPage::load(r.pages->front()))
            for (const auto& t : report::read_page_texts(*page)) signed_box |= trim(t.text) == "SIGNED";
        return report::PreviewAnswer{};
    });
    (void)ProcedureTable::instance().call("PrintTimecard");
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(signed_box);
}

INSTANTIATE_TEST_SUITE_P(Definitions, TimecardTest, ::testing::Values(0, 12));

TEST_F(ListingsTest, CancelAtTheTimeCardsQuestionPrintsNothing) {
    session.expect_message("Preview", "&Cancel");
    (void)ProcedureTable::instance().call("PrintTimecard");
    EXPECT_EQ(GLOBALRESPONSE, 2);
}

// ----- the ID card design -----

TEST_F(ListingsTest, TheLogoIsStoredReplacedAndRemovedWithItsRow) {
    const std::uint32_t id = add_definition("Cards");
    const auto logo_rows = [id] {
        int rows = 0;
        for (Access_Images().Set(IMG_KEYRECORDID); Access_Images().Next() == Level::Benign;)
            if (IMG.Type.clip() == "PRLimits" && IMG.NUMERICID == id) ++rows;
        return rows;
    };
    const auto design = [this, id](const std::string& file, const char* mode) {
        load(id);
        session.next_window("DesignIDCards", [&](WindowDriver& d) {
            d.choose("?PRLIM:REPORTBASEDON", mode);
            d.type("?LOGOFILE", file);
            d.press("?OK");
            if (d.is_open()) d.close();  // a refused logo leaves the window open
        });
        (void)ProcedureTable::instance().call("DesignIDCards");
    };
    const std::string first = (company.folder() / "first.bmp").string();
    const std::string missing = (company.folder() / "gone.bmp").string();
    {
        std::ofstream out(first, std::ios::binary);
        out << "BM not really a picture, but a file to store";
    }
    design(first, "Logo Only");
    ASSERT_EQ(logo_rows(), 1);
    const std::uint32_t record = IMG.RECORDID;
    const std::string stored = siblings::StoredAttachment(record);
    EXPECT_FALSE(stored.empty());
    // A file that cannot be read keeps the logo the cards had.
    session.always_message("", 1u);
    design(missing, "Logo Only");
    EXPECT_EQ(logo_rows(), 1);
    Access_Images().Clear();
    IMG.RECORDID = record;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), Level::Benign);
    EXPECT_EQ(IMG.FILENAME.clip(), first);
    EXPECT_EQ(siblings::StoredAttachment(record), stored);
    // A blank name removes the row.
    design("", "Logo Only");
    EXPECT_EQ(logo_rows(), 0);
}

TEST_F(ListingsTest, ALogoWhoseRowCannotBeWrittenSaysWhyAndKeepsTheStoredLogo) {
    const std::uint32_t id = add_definition("Cards");
    const std::string first = (company.folder() / "first.bmp").string();
    const std::string second = (company.folder() / "second.bmp").string();
    for (const std::string& f : {first, second}) {
        std::ofstream out(f, std::ios::binary);
        out << "BM a file to store: " << f;
    }
    const auto design_of = [this](std::uint32_t definition, const std::string& file) {
        load(definition);
        session.next_window("DesignIDCards", [&](WindowDriver& d) {
            d.choose("?PRLIM:REPORTBASEDON", "Logo Only");
            d.type("?LOGOFILE", file);
            d.press("?OK");
            if (d.is_open()) d.close();
        });
        (void)ProcedureTable::instance().call("DesignIDCards");
    };
    const auto design = [&](const std::string& file) { design_of(id, file); };
    design(first);
    Access_Images().Set(IMG_KEYRECORDID);
    ASSERT_EQ(Access_Images().Next(), Level::Benign);
    const std::uint32_t record = IMG.RECORDID;
    const std::string stored = read_binary(siblings::StoredAttachment(record)).bytes;
    ASSERT_FALSE(stored.empty());
    struct Case {
        const char *write, *said;
        std::string file;
    };
    for (const Case& c : {Case{"UPDATE", "Saving Images", second}, Case{"DELETE", "Deleting Images", ""}}) {
        SCOPED_TRACE(c.write);
        ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", c.write), "");
        session.expect_message("the disk refused the write", 1u);
        design(c.file);
        const auto said = session.message_transcript();
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(said.back().starts_with("Error: the disk refused the write")) << said.back();
        EXPECT_TRUE(said.back().ends_with(std::string(c.said) + "||Procedure: DesignIDCards")) << said.back();
        Access_Images().Clear();
        IMG.RECORDID = record;
        ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), Level::Benign);
        EXPECT_EQ(IMG.FILENAME.clip(), first);
        EXPECT_EQ(read_binary(siblings::StoredAttachment(record)).bytes, stored);
    }
    // A definition's first logo whose row is refused leaves no row and no stored file behind.
    const std::uint32_t bare = add_definition("Bare cards");
    const auto stored_files = [] {
        std::size_t n = 0;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(siblings::AttachmentFolder(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            n += it->is_regular_file();
        return n;
    };
    const std::size_t files = stored_files();
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", "INSERT"), "");
    session.expect_message("the disk refused the write", 1u);
    design_of(bare, second);
    const auto said = session.message_transcript();
    ASSERT_FALSE(said.empty());
    EXPECT_TRUE(said.back().ends_with("Inserting Images||Procedure: DesignIDCards")) << said.back();
    int rows = 0;
    for (Access_Images().Set(IMG_KEYRECORDID); Access_Images().Next() == Level::Benign;)
        rows += IMG.Type.clip() == "PRLimits" && IMG.NUMERICID == bare;
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(stored_files(), files);
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(ListingsTest, AReadOnlyUserIsRefusedTheLogosWrite) {
    const std::uint32_t id = add_definition("Cards");
    const std::string first = (company.folder() / "first.bmp").string();
    {
        std::ofstream out(first, std::ios::binary);
        out << "BM";
    }
    PRREADONLY = 1;
    load(id);
    session.expect_message("read only", 1u);
    session.next_window("DesignIDCards", [&](WindowDriver& d) {
        d.type("?LOGOFILE", first);
        d.press("?OK");
        d.close();
    });
    (void)ProcedureTable::instance().call("DesignIDCards");
    PRREADONLY = 0;
    int rows = 0;
    for (Access_Images().Set(IMG_KEYRECORDID); Access_Images().Next() == Level::Benign;) ++rows;
    EXPECT_EQ(rows, 0);
}

// The two font buttons through the definition form: each opens the font dialog on its own
// setting, a confirmed choice lands in the row and on the preview, Cancel keeps the old one, and
// the cards print in the fonts chosen.
TEST_F(ListingsTest, TheCardFontsAreChosenKeptOnCancelAndPrinted) {
    using framework::FontChoice;
    const FontChoice company{"Courier New", 14, 0x0000FFL, 700 | framework::kFontItalic};
    const FontChoice employee{"Times New Roman", 9, 0x008000L, 400 | framework::kFontUnderline};
    const char* kTitle = "Choose font for Employee Information";
    ASSERT_FALSE(trim(COMPANYNAME).empty());
    session.on_font_dialog(kTitle, company)
        .on_font_dialog(kTitle, employee)
        .on_font_dialog(kTitle, std::nullopt);
    session.next_window("SELECTCHECKFORMAT", [](WindowDriver& d) {
        d.select_row("?LIST", 6).press("?SELECT");  // the photo ID cards
    });
    std::map<std::string, framework::FontSpec> preview;
    session.next_window("DesignIDCards", [&](WindowDriver& d) {
        d.press("?COMPANYFONT");
        d.press("?EMPLOYEEFONT");
        d.press("?COMPANYFONT");  // cancelled
        for (const char* c : {"?COMPANYNAME", "?SAMPLE1", "?SAMPLE5"})
            preview[c] = d.window().control(c).font;
        d.press("?OK");
    });
    const std::uint32_t id = add_definition("Cards", [](WindowDriver& d) {
        d.check("?PRLIM:PRIORYEAR", true);
        d.press("?SELECTLABEL");
        d.press("?DESIGNIDCARDS");
    });
    ASSERT_EQ(session.font_requests().size(), 3u);
    EXPECT_EQ(session.font_requests()[0].title, kTitle);
    // Nothing set yet: the dialog opens on the font the cards print the company name in.
    EXPECT_EQ(session.font_requests()[0].initial,
              (FontChoice{"Times New Roman", 12, 0, 700 | framework::kFontItalic}));
    // The second press of the company button opens on what the first one chose.
    EXPECT_EQ(session.font_requests()[2].initial, company);
    for (const auto& [control, want] : {std::pair{"?COMPANYNAME", company}, std::pair{"?SAMPLE1", employee},
                                        std::pair{"?SAMPLE5", employee}}) {
        const framework::FontSpec& f = preview[control];
        EXPECT_EQ(f.face, want.face) << control;
        EXPECT_EQ(f.size, want.size) << control;
        EXPECT_EQ(f.colour, want.colour) << control;
        EXPECT_EQ(f.weight | f.flags, want.style) << control;
    }
    load(id);
    EXPECT_EQ(PRLIM.LABELFORMAT.clip(), "8371");
    EXPECT_EQ(
        (FontChoice{PRLIM.Filename.clip(), PRLIM.SELECTEDCHECKDATES, PRLIM.CHECKDATEFROM, PRLIM.CHECKDATETO}),
        company);
    EXPECT_EQ((FontChoice{PRLIM.FieldList.clip(), PRLIM.SELECTEDDATES, PRLIM.DATEFROM, PRLIM.DATETO}),
              employee);

    // A design opened again and cancelled at once keeps both.
    session.next_window("DesignIDCards", [](WindowDriver& d) {
        d.press("?EMPLOYEEFONT");
        d.press("?OK");
    });
    (void)ProcedureTable::instance().call("DesignIDCards");
    EXPECT_EQ(session.font_requests().back().initial, employee);
    EXPECT_EQ(PRLIM.FieldList.clip(), employee.face);
    EXPECT_EQ(PRLIM.DATETO, employee.style);

    std::vector<report::PageText> texts;
    session.on_window("PrintIDCards", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&texts](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const auto& t : report::read_page_texts(*page)) texts.push_back(t);
        return report::PreviewAnswer{};
    });
    load(id);
    ReportFilter = std::to_string(id);
    (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
    const auto font_of = [&texts](const std::string& text) {
        for (const auto& t : texts)
            if (trim(t.text) == text) return t.font;
        ADD_FAILURE() << "not printed: " << text;
        return report::Font{};
    };
    const report::Font name = font_of("Ann Able");
    EXPECT_EQ(name, (report::Font{"Times New Roman", 9, 0x008000, report::FONT_UNDERLINE}));
    EXPECT_EQ(font_of(trim(COMPANYNAME)),
              (report::Font{"Courier New", 14, 0x0000FF, report::FONT_BOLD | report::FONT_ITALIC}));
}

TEST_F(ListingsTest, IdCardsDrawEachPhotographAndLeaveNoWorkingCopy) {
    // A 96 by 192 pixel bitmap: one inch by two at its natural size.
    const std::string picture = (company.folder() / "ann.bmp").string();
    qal::testing::write_grey_bitmap(picture, 96, 192, 0x80);
    Access_Images().Clear();
    IMG.Type = "Employee";
    IMG.NUMERICID = 1;
    IMG.CAPTION = "Employee Photograph";
    IMG.FILENAME = picture;
    ASSERT_EQ(Access_Images().TryInsert(), Level::Benign);
    ASSERT_TRUE(siblings::StoreAttachment(IMG.RECORDID, picture));
    const std::uint32_t id = add_definition("Cards");
    change(id, [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "8371";
    });
    std::vector<std::string> images;
    session.on_window("PrintIDCards", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", [&images](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const std::string& f : report::read_page_images(*page)) images.push_back(f);
        return report::PreviewAnswer{};
    });
    load(id);
    ReportFilter = std::to_string(id);
    (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
    ASSERT_EQ(images.size(), 1u);  // Ann's card alone has a photograph
    EXPECT_FALSE(std::filesystem::exists(images.front())) << "the run's working copy stays behind";
    EXPECT_EQ(PDFFILENAME, PDFPATH + "/Employee ID Cards.pdf");
}

// A long street beside the photograph: the card's lines end short of the picture, so the street
// prints whole in a narrower face and nothing runs under the photograph.
TEST_F(ListingsTest, IdCardLinesStayClearOfThePhotograph) {
    const std::string street = "4500 Martin Luther King Jr Blvd Apt 12";
    describe(1, "Montgomery-Whitworth", "Wilhelmina", street.c_str(), "", "Cleveland Heights", "OH",
             "44118-1234", 123456789);
    const std::string picture = (company.folder() / "ann.bmp").string();
    qal::testing::write_grey_bitmap(picture, 192, 192, 0x80);  // two inches square, 1.4 on the card
    Access_Images().Clear();
    IMG.Type = "Employee";
    IMG.NUMERICID = 1;
    IMG.CAPTION = "Employee Photograph";
    IMG.FILENAME = picture;
    ASSERT_EQ(Access_Images().TryInsert(), Level::Benign);
    ASSERT_TRUE(siblings::StoreAttachment(IMG.RECORDID, picture));
    const std::uint32_t id = add_definition("Cards");
    change(id, [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "8371";
        PRLIM.LABOR = 1;  // the address on the card
    });
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const Printed p = print(id);
    unsetenv("QALPR_LAYOUT_CHECK");
    EXPECT_EQ(p.procedure, "PrintIDCards");
    EXPECT_TRUE(shows(p, street));
    EXPECT_TRUE(shows(p, "Cleveland Heights, OH 44118-1234"));
    std::string found;
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) found += f.line() + "\n";
    EXPECT_EQ(found, "");
}

// ----- the designed list -----

class DesignedListTest : public ListingsTest {
  protected:
    ~DesignedListTest() override {
        auto& s = rw::report_writer_settings();
        s.REPORTEDITACTION = 0;
        s.REPORTSEARCHPATH = "";
        s.REPORTFILENAME = "";
    }
    void name_layout(const std::string& file) {
        auto& s = rw::report_writer_settings();
        s.REPORTSEARCHPATH = company.folder().string();
        s.REPORTFILENAME = file;
    }
    // A layout listing one field per row, with its filter and order.
    void save_layout(const char* type, const char* field, const char* filter = "", const char* order = "") {
        rw::Layout layout = rw::new_layout(type, "Test layout");
        layout.filter = filter;
        layout.order = order;
        for (auto& b : layout.bands) {
            if (b.kind != rw::BandKind::Detail) continue;
            rw::LayoutObject o;
            o.kind = rw::ObjectKind::Field;
            o.name = layout.unused_name("Field");
            o.text = field;
            o.at = {0, 0, 4000, 200};
            b.objects.push_back(o);
        }
        EXPECT_FALSE(rw::save_layout_file(layout, (company.folder() / "test.rpt").string()));
        name_layout("test.rpt");
    }
    std::vector<std::string> run() {
        texts_.clear();
        if (!previews_) {
            previews_ = true;
            session.on_preview("", [this](const report::PreviewRequest& r) {
                for (const std::string& p : *r.pages)
                    if (const auto page = report::WmfPage::load(p))
                        for (const auto& t : report::read_page_texts(*page)) texts_.push_back(trim(t.text));
                return report::PreviewAnswer{};
            });
        }
        (void)ProcedureTable::instance().call("PrintEmployeeListVL");
        return texts_;
    }
    std::vector<std::string> texts_;
    bool previews_ = false;
};

TEST_F(DesignedListTest, TheSampleLayoutListsTheEmployeesInItsOrder) {
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(LISTINGS_LAYOUT_SAMPLES) / "PrintEmployeeListVL.rpt",
                               company.folder() / "PrintEmployeeListVL.rpt",
                               std::filesystem::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec);
    name_layout("PrintEmployeeListVL.rpt");
    const auto texts = run();
    const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    ASSERT_LT(at("Able"), static_cast<long>(texts.size()));
    EXPECT_LT(at("Able"), at("Baker"));
    EXPECT_LT(at("Baker"), at("Cole"));
}

TEST_F(DesignedListTest, AFilterAndOrderOfTheLayoutChooseTheRows) {
    save_layout("PrintEmployeeListVL", "PRE:LastName", "PRE:EmployeeID >= 2", "-PRE:LastName");
    const auto texts = run();
    const auto at = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
    EXPECT_EQ(at("Able"), static_cast<long>(texts.size()));
    EXPECT_LT(at("Cole"), at("Baker"));
}

TEST_F(DesignedListTest, ALayoutOfAnotherReportIsRefused) {
    save_layout("PrintFedEarningsVL", "PRE:LastName");
    session.expect_message("Required report type: \"PrintEmployeeListVL\"", 1u);
    (void)ProcedureTable::instance().call("PrintEmployeeListVL");
    EXPECT_EQ(GLOBALRESPONSE, 2);
    EXPECT_TRUE(session.previews().empty());
}

TEST_F(DesignedListTest, ABadCalculatedFilterSelectsNoOne) {
    save_layout("PrintEmployeeListVL", "PRE:LastName", "=1/0");
    session.expect_message("Division by zero", 1u).always_message("", 1u);
    const auto texts = run();
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Able") == texts.end());
    EXPECT_TRUE(session.unused_expectations().empty()) << "the filter's fault is not told";
    const auto transcript = session.message_transcript();
    ASSERT_FALSE(transcript.empty());
    EXPECT_EQ(transcript.front().rfind("Error: ", 0), 0u) << transcript.front();
    EXPECT_NE(transcript.front().find(":|=1/0"), std::string::npos) << transcript.front();
}

TEST_F(DesignedListTest, PayAndBankFieldsStayBlankWithoutTheRight) {
    Access_PREmp().Clear();
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDepAccountNumber = "55501234";
    PRE.SSN = 123456789;
    PRE.RegularRate = 25.5;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    // Each field alone on the list's row: with the right its value, without it nothing at all,
    // not even the zero its picture would show.
    struct Case {
        const char* field;
        const char* value;
        const char* zero;
    };
    const Case cases[] = {{"PRE:DirectDepAccountNumber", "55501234", ""},
                          {"PRE:SSN", "123-45-6789", "000-00-0000"},
                          {"PRE:RegularRate", "25.50", "0.00"}};
    const auto shown = [](const std::vector<std::string>& texts, const char* t) {
        return *t && std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        user_right(1);
        save_layout("PrintEmployeeListVL", c.field, "PRE:EmployeeID = 1");
        EXPECT_TRUE(shown(run(), c.value));
        user_right(0);
        const auto texts = run();
        EXPECT_FALSE(shown(texts, c.value));
        EXPECT_FALSE(shown(texts, c.zero)) << ::testing::PrintToString(texts);
        EXPECT_FALSE(shown(texts, "0")) << ::testing::PrintToString(texts);
    }
    // Nor can a filter on it find the employee.
    save_layout("PrintEmployeeListVL", "PRE:LastName", "PRE:DirectDepAccountNumber = '55501234'");
    session.always_message("No records found!", 1u).always_message("Nothing to Preview.", 1u);
    const auto texts = run();
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Able") == texts.end());
}

// The list reads only the fields its layout names, wherever it names them: a calculated field,
// a group's break, a filter decided over the bound names, and the executive flag the run needs.
TEST_F(DesignedListTest, EveryFieldTheLayoutNamesIsReadWhereverItNamesIt) {
    Access_PREmp().Clear();
    PRE.EmployeeID = 3;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.Executive = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    struct Case {
        const char* field;
        const char* group_break;  // a group header printing "Group" at each break
        const char* filter;
        bool confidential_right, executives;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"=PRE:FirstName & '/' & PRE:City", "", "PRE:EmployeeID = 1", true, true, {"Ann/Austin"}},
        {"PRE:LastName", "=LEFT(PRE:Zip, 2)", "", true, true, {"Group", "Able", "Group", "Baker", "Cole"}},
        {"PRE:LastName",
         "",
         "PRE:DirectDepAccountNumber = '' AND PRE:City = 'Dallas'",
         false,
         true,
         {"Baker"}},
        {"PRE:LastName", "", "", true, false, {"Able", "Baker"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" ") + c.group_break + " " + c.filter);
        rw::Layout layout = rw::new_layout("PrintEmployeeListVL", "Test layout");
        layout.filter = c.filter;
        layout.order = "+PRE:EmployeeID";
        for (auto& b : layout.bands)
            if (b.kind == rw::BandKind::Detail) {
                rw::LayoutObject o;
                o.kind = rw::ObjectKind::Field;
                o.name = layout.unused_name("Field");
                o.text = c.field;
                o.at = {0, 0, 4000, 200};
                b.objects.push_back(o);
            }
        if (*c.group_break) {
            rw::LayoutBand g;
            g.kind = rw::BandKind::GroupHeader;
            g.name = "Group1Header";
            g.break_field = c.group_break;
            rw::LayoutObject t;
            t.kind = rw::ObjectKind::Text;
            t.name = layout.unused_name("Text");
            t.text = "Group";
            t.at = {0, 0, 2000, 200};
            g.objects.push_back(t);
            const auto detail =
                std::find_if(layout.bands.begin(), layout.bands.end(),
                             [](const rw::LayoutBand& b) { return b.kind == rw::BandKind::Detail; });
            layout.bands.insert(detail, g);
        }
        ASSERT_FALSE(rw::save_layout_file(layout, (company.folder() / "read.rpt").string()));
        name_layout("read.rpt");
        user_right(c.confidential_right ? 1 : 0);
        EXECPR = c.executives ? 1 : 0;
        const auto texts = run();
        std::vector<std::string> shown;
        for (const std::string& t : texts)
            if (t == "Group" || t == "Able" || t == "Baker" || t == "Cole" ||
                t.find('/') != std::string::npos)
                shown.push_back(t);
        EXPECT_EQ(shown, c.shown);
    }
    EXECPR = 1;
}

// Rows the run sorts itself (an order no key holds) come as the database orders them: names
// differing only in case, trailing blanks, ties in the order the rows were stored (not by
// number), a case-free term, descending terms and dates; a key's order likewise.
TEST_F(DesignedListTest, RowsComeInTheOrderTheDatabaseGivesForTheLayoutsOrder) {
    struct Person {
        std::uint32_t id;
        const char* last;
        const char* first;
        const char* city;
        int hired;  // day of June
    };
    // Stored out of number order, so that ties by row and ties by number differ.
    const Person people[] = {
        {40, "adams", "Zoe", "Provo", 3}, {12, "Adams", "zoe", "Ogden", 1},  {33, "ADAMS", "Zoe", "Provo", 3},
        {25, "Adams", "Zoe", "Ogden", 2}, {18, "Adams ", "Zoe", "Provo", 1}, {7, "_under", "al", "Logan", 2},
        {30, "Zed", "Al", "Logan", 3},    {21, "Adams", "Zoe", "Logan", 2},
    };
    for (const Person& p : people) {
        ASSERT_TRUE(posting::sample::write_employee({p.id, std::string(p.first) + " " + p.last}));
        Access_PREmp().Clear();
        PRE.EmployeeID = p.id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.LastName = p.last;
        PRE.FirstName = p.first;
        PRE.City = p.city;
        PRE.HireDate = make_date(6, p.hired, kYear);
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    for (const char* order :
         {"+PRE:LastName,+PRE:FirstName", "-PRE:LastName,+PRE:City", "+UPPER(PRE:LastName),-PRE:FirstName",
          "+PRE:City", "-PRE:HireDate,+UPPER(PRE:FirstName)", "+UPPER(PRE:LastName)", "+PRE:EmployeeID"}) {
        SCOPED_TRACE(order);
        std::vector<std::string> expected;
        {
            data::View view(Access_PREmp());
            ASSERT_EQ(view.Order(order), Level::Benign);
            ASSERT_EQ(view.Open(), Level::Benign);
            while (view.Next() == Level::Benign) expected.push_back(std::to_string(PRE.EmployeeID));
            (void)view.Close();
        }
        save_layout("PrintEmployeeListVL", "PRE:EmployeeID", "", order);
        std::vector<std::string> printed;
        for (const std::string& t : run())
            if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
                printed.push_back(t);
        EXPECT_EQ(printed, expected);
    }
}

// ----- a listing killed while it draws its pages -----

// A full listing killed as it draws its pages, at page counts spread over the report, leaves no PDF
// at its name; run again in the same folder it prints what an uninterrupted run prints, owner-only,
// and nothing of the killed run is left in the temporary folder or beside the PDF. The runs are
// child processes: this test program started again on the ListingChild test, killed by this one
// as the count of its page files reaches each point.
constexpr const char* kKillFolder = "QALPR_LISTING_KILL_FOLDER";
constexpr const char* kKillDefinition = "QALPR_LISTING_KILL_DEFINITION";
constexpr const char* kListingPdf = "Everyone.pdf";

TEST(ListingChild, Run) {
    const char* folder = std::getenv(kKillFolder);
    const char* id = std::getenv(kKillDefinition);
    if (!folder || !id) GTEST_SKIP() << "run by the kill test only";
    siblings::register_stand_ins();
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    framework::ScriptedSession s;
    for (const char* w : {"PrintEmployeeList", "PrintEmployeeListPhone", "PrintEmployeeListNameandNumber",
                          "PrintEmployeeListAddressOnly"})
        s.on_window(w, [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    s.on_preview("", report::PreviewAnswer{.make_pdf = true});
    s.on_file_dialog("PDF File Name and Location", (std::filesystem::path(folder) / kListingPdf).string());
    s.always_message("View PDF?", "No");
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    PDFPATH = folder;
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    PRLIM.LimitID = static_cast<std::uint32_t>(std::atoi(id));
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    ReportFilter = id;
    (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
    data::close_thread_connection();
}

pid_t start_listing(const std::filesystem::path& folder, const std::filesystem::path& tmp, std::uint32_t id) {
    return qal::testing::spawn_self(
        {"ListingChild.Run",
         {std::string(kKillFolder) + "=" + folder.string(),
          std::string(kKillDefinition) + "=" + std::to_string(id), "TMPDIR=" + tmp.string()}});
}

std::size_t page_files_in(const std::filesystem::path& tmp) {
    std::size_t n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(tmp, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".wmf") ++n;
    return n;
}

std::vector<std::string> files_in(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The PDF's text with the run's time of day, the one thing two runs print differently, taken out.
std::string undated_text(const std::filesystem::path& pdf) {
    std::string text;
    EXPECT_EQ(run_and_capture({"pdftotext", "-layout", pdf.string(), "-"}, text, true), 0) << text;
    static const std::regex time_of_day(R"(\d{1,2}:\d{2}(:\d{2})?( ?[AP]M)?)");
    return std::regex_replace(text, time_of_day, "<time>");
}

TEST_F(ListingsTest, AListingKilledAsItDrawsItsPagesLeavesNothingAndPrintsTheSameAgain) {
    // Two dozen more employees, each with every describing line the full listing prints.
    for (std::uint32_t e = 4; e <= 27; ++e) {
        const std::string n = std::to_string(e);
        ASSERT_TRUE(posting::sample::write_employee({e, "Zimmermann-Ostrow" + n}));
        describe(e, ("Zimmermann-Ostrow" + n).c_str(), "Alexandria", (n + " Quarry Road").c_str(),
                 "Suite 1200", "Austin", "TX", "78701", static_cast<std::int32_t>(700100000 + e));
    }
    const std::uint32_t id = add_definition("Everyone");
    change(id, [] {
        PRLIM.INCLUDEPERSONALDATA = 1;
        PRLIM.INCLUDEJOBS = 1;
        PRLIM.STATEFEDERAL = "1";
    });
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const std::filesystem::path to = root / name;
        std::filesystem::copy(company.folder(), to, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root / (name + "-tmp"));
        return to;
    };
    const auto run = [&](const std::filesystem::path& folder) {
        const pid_t pid = start_listing(folder, root / (folder.filename().string() + "-tmp"), id);
        return pid < 0 ? -1 : qal::testing::wait_for(pid);
    };

    const std::filesystem::path clean = copy("clean");
    ASSERT_EQ(run(clean), 0);
    const std::string expected = undated_text(clean / kListingPdf);
    ASSERT_NE(expected.find("Zimmermann-Ostrow27"), std::string::npos) << expected;
    std::string info;
    ASSERT_EQ(run_and_capture({"pdfinfo", (clean / kListingPdf).string()}, info, true), 0) << info;
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const std::size_t pages = std::stoul(info.substr(at + 6));
    ASSERT_GE(pages, 4u) << info;
    const std::vector<std::string> left = files_in(clean);
    EXPECT_EQ(files_in(root / "clean-tmp"), std::vector<std::string>{});

    // The first page, a third and two thirds of the way, and once every page is drawn.
    for (const std::size_t point : {std::size_t{1}, pages / 3, 2 * pages / 3, pages}) {
        SCOPED_TRACE("killed at page " + std::to_string(point));
        const std::string name = "kill" + std::to_string(point);
        const std::filesystem::path folder = copy(name), tmp = root / (name + "-tmp");
        const pid_t pid = start_listing(folder, tmp, id);
        ASSERT_GT(pid, 0);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (page_files_in(tmp) >= point) {
                ::kill(pid, SIGKILL);
                status = qal::testing::wait_for(pid);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_GE(page_files_in(tmp), point);
        EXPECT_FALSE(std::filesystem::exists(folder / kListingPdf));

        ASSERT_EQ(run(folder), 0);
        EXPECT_EQ(undated_text(folder / kListingPdf), expected);
        EXPECT_EQ(files_in(folder), left);
        EXPECT_EQ(files_in(tmp), std::vector<std::string>{});
        EXPECT_EQ(std::filesystem::status(folder / kListingPdf).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

}  // namespace
}  // namespace qal::reports::listings
