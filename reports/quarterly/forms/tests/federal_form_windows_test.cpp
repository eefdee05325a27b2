// The federal form set-ups driven as a person would: Form 941 computed, printed to PDF and kept;
// a read-only user prints but writes nothing; the day editor hands back only what OK confirmed;
// the 944 and 940 figures on rows written for their rules; the 940 chooser's empty 940-EZ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "core/FormFiguresFile.h"
#include "core/ReportRun.h"
#include "core/tests/pdf_test_files.h"
#include "platform/data/backend.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "reports/quarterly/forms/Form944Figures.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "testing/pictures/page_words.h"
#include "testing/pictures/png_compare.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;
using framework::WindowDriver;

// Figures enter as text rather than as doubles, so 4321.09 is held exactly and the comparisons
// below need no tolerance.
Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// Turns a figure into the text a form shows: two decimals, thousands separated, the picture's
// padding trimmed. 4321.09 reads "4,321.09" and zero reads "0.00", so the checks compare texts.
std::string money(const Decimal& d) {
    return trim(format(Value(d), "@n-15.2"));
}

// Answers zero whatever it is asked, so a Social Security wage base above zero in these tests
// comes from a row or a field the test itself set.
Value NoWageBase(std::span<const Value>) {
    return Value(0LL);
}

// A company made for the test, with its system record and one report definition. The forms keep
// their figures in the process-wide Forms(), so a test can fill them directly and print, or let a
// window fill them and read them after it closes.
class FederalFormWindowsTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        // The procedure table is shared by the whole process, so the entry of an earlier test is
        // taken out before this one is added.
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &NoWageBase});
        PDFPATH = company.folder().string();
        // Figures left by an earlier test would otherwise show in the next one's windows and
        // printings.
        Forms() = FederalForms{};
        PRREADONLY = 0;
        // Printings go by way of the preview, which the tests answer with make_pdf to get a file
        // they can read.
        GLO.PRINTPREVIEW = 1;
        ASSERT_EQ(Access_Systems().PrimeRecord(), Level::Benign);
        SYS.COMPANYNAME = "Dornvale Builders";
        SYS.FedTaxID = "12-3456789";
        SYS.STATE = "OH";
        // Longer than the 14 characters the 941's signer phone holds, while the 940 keeps it
        // whole; tests below check both.
        SYS.PHONE = "614-555-0100 ext 12";
        ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
        // The printings step through the saved definitions: one is enough.
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Quarter End";
        // Quarter 2 of 2024 is what the 941 opens on, so a test's history has to lie in the Q2
        // fields to be picked up.
        PRLIM.QUARTER = 2;
        PRLIM.W2YEAR = 2024;
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    }
    void TearDown() override {
        // The flag is a global, so the read-only test's 1 is taken back before the base class
        // closes down and before another test starts.
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    std::string pdf(const char* name) const { return (company.folder() / name).string(); }
    // Prints a form procedure to a PDF of the company folder; answers the PDF's text.
    std::string print_pdf(const char* procedure) {
        // Each printing of this helper goes to the same name. Tests that look at pictures or
        // layout read printed.pdf again after the call, and must do so before they print the next
        // form.
        const std::string file = pdf("printed.pdf");
        // The answers stay in force for later printings, so they are registered once per test. The
        // fixture is built anew for each test, which starts the flag at false again.
        if (!printing_armed_) {
            session.on_preview("", report::PreviewAnswer{.make_pdf = true});
            session.on_file_dialog("PDF File Name and Location", file);
            session.always_message("view the PDF", 2u);
            printing_armed_ = true;
        }
        (void)remove_file(file);
        ProcedureTable::instance().call(procedure);
        // The file of the previous printing was removed before the call, so a file found here was
        // made by this one.
        if (!file_exists(file)) return "(no PDF)";
        // QALPR_KEEP_FORMS names a folder that keeps each printed form, to look at.
        if (const char* keep = std::getenv("QALPR_KEEP_FORMS"))
            (void)copy_whole_file(file,
                                  std::string(keep) + "/" + procedure + std::to_string(++kept_) + ".pdf");
        // Without pdftotext the answer is a marker instead of the text; callers test for it with
        // starts_with and skip, since no expected word could be found in it.
        return core::test::have_pdftotext() ? core::test::pdf_text(file) : std::string("(no pdftotext)");
    }
    bool printing_armed_ = false;
    // Numbers the kept files within a test, so two printings of Print944 become Print9441.pdf and
    // Print9442.pdf instead of one overwriting the other.
    int kept_ = 0;

    // Adds the employee and a 2024 history row with the year's gross and the part of it exempt
    // from FUTA. No withheld tax is stored, so the federal tax lines figured from it are zero. It
    // returns void because the ASSERT macros leave by a plain return.
    static void employee(std::uint32_t id, const char* gross, const char* non_futa = "0") {
        ASSERT_EQ(Access_PREmp().PrimeRecord(), Level::Benign);
        PRE.EmployeeID = id;
        PRE.LastName = "Worker" + std::to_string(id);
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
        PRP.EmployeeID = id;
        PRP.EarningsYear = 2024;
        PRP.YTDFedGrossUser = D(gross);
        PRP.YTDNonFUTAUser = D(non_futa);
        // The same gross in all four quarters: 20,000.00 gives 5,000.00 each. Use amounts that
        // divide by four to the cent, or the quarters will not add up to the year.
        const Decimal quarter = (D(gross) / Decimal(4)).rounded(2);
        // Walks the four quarter fields by pointer to member, so each gets the same amount through
        // PRP.*q.
        for (auto q : {&PRPriorRecord::Q1FedGrossUser, &PRPriorRecord::Q2FedGrossUser,
                       &PRPriorRecord::Q3FedGrossUser, &PRPriorRecord::Q4FedGrossUser})
            PRP.*q = quarter;
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    }
    // The employee's unemployment wages of 2024 in the state.
    static void state_wages(std::uint32_t id, const char* state, const char* wages) {
        ASSERT_EQ(Access_PRPriorS().PrimeRecord(), Level::Benign);
        PRPS.EmployeeID = id;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        PRPS.YTDUnemploymentWagesUser = D(wages);
        ASSERT_EQ(Access_PRPriorS().TryInsert(), Level::Benign);
    }
    // Adds the tax figures of a year with its FUTA wage base. The 940 needs such a row: without
    // one its window shows a message. The Social Security limit is not set here.
    static void year_figures(std::uint16_t year, const char* futa_base) {
        ASSERT_EQ(Access_PRTAXYR().PrimeRecord(), Level::Benign);
        PRTY.YEAR = year;
        PRTY.FEDUNEMPLIMIT = D(futa_base);
        ASSERT_EQ(Access_PRTAXYR().TryInsert(), Level::Benign);
    }
};

TEST_F(FederalFormWindowsTest, Form941PrintsItsFiguresAndKeepsThem) {
    // A reference into the shared figures, so it shows what the window worked out once open() has
    // returned.
    Form941Figures& f = Forms().f941;
    ASSERT_EQ(Access_PREmp().PrimeRecord(), Level::Benign);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    // Only second quarter fields are filled, matching the quarter of the definition SetUp
    // inserted.
    PRP.Q2FedGrossUser = D("4321.09");
    PRP.Q2FedTaxUser = D("512.34");
    PRP.Q2SSWAGEUser = D("4321.09");
    PRP.Q2MCWAGEUser = D("4321.09");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);

    // The script is registered first and runs when open() brings the window up. Answers to
    // messages, previews and file dialogs likewise have to be in place before open().
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?MODYEAR", "2024");
        w.choose("?SHEET1", "Parts 4-5");
        // A tab is chosen before its controls are used, as a person would have to do.
        w.check("?THIRDPARTYYES", true).type("?DESIGNEENAME", "Pat Designee").type("?DESIGNEEPIN", "12");
        w.choose("?SHEET1", "Lines 11-18");
        // This choice is kept as "L" in the ini file and leaves Schedule B out of the printing;
        // both are checked below.
        w.choose("?DEPOSITSCHEDULE", "Line 10 is less than $2,500");
        w.press("?PRINT").press("?CLOSE");
    });
    session.on_preview("Form 941", report::PreviewAnswer{.make_pdf = true});  // titled as the form
    session.on_file_dialog("PDF File Name and Location", pdf("Form 941.pdf"));
    session.always_message("view the PDF", 2u);
    // Unlike always_message, this one has to come up: unused_expectations() is checked for it
    // after the window closes.
    session.expect_message("make sure you verify the printed numbers", 1u);
    (void)remove_file(pdf("Form 941.pdf"));
    open("Update941Limits");
    EXPECT_TRUE(session.unused_expectations().empty());

    EXPECT_EQ(money(f.L2), "4,321.09");
    // The exact product is 535.81516, which rounds up.
    EXPECT_EQ(money(f.L5a2), "535.82");  // 4,321.09 x .124, to the cent
    // The company's phone cut to the field's 14 characters, ending in the first letter of "ext".
    EXPECT_EQ(Forms().SignerPhone.clip(), "614-555-0100 e");
    ASSERT_TRUE(file_exists(pdf("Form 941.pdf")));
    const IniFile ini(core::FormsIniFile());
    EXPECT_EQ(ini.read("941", "ModYear"), "2024");
    // The ini file holds the bare number, without the thousands separator of the printed form.
    EXPECT_EQ(ini.read("941", "Mod941_2"), "4321.09");
    EXPECT_EQ(ini.read("941", "DepositSchedule"), "L");
    ASSERT_TRUE(core::test::have_pdftotext());
    const std::string text = core::test::pdf_text(pdf("Form 941.pdf"));
    for (const char* expected : {"941 for 2024:", "Report for this Quarter of 2024", "4,321.09", "512.34",
                                 "535.82", "Dornvale Builders", "Pat Designee", "Form 941-V"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Schedule B belongs to deposit schedule "S", which another test prints; with "L" the form
    // goes straight to its voucher.
    EXPECT_EQ(text.find("Schedule B (Form 941)"), std::string::npos);
}

TEST_F(FederalFormWindowsTest, RestoredFiguresReadNumbersTheirFieldsCannotHoldAsZero) {
    // One stored value and the field it comes back in. The fields differ in type, so each case
    // carries a function that turns its field into text, and that function is called only after
    // the restore.
    struct Case {
        const char* key;
        const char* stored;
        std::function<std::string()> restored;
        const char* expected;
    };
    Form941Figures& f = Forms().f941;
    // The bad values must become zero rather than wrap, be cut or be read in part: 12abc must not
    // give 12, and -5 must not turn into a huge count. The good values between them (3, 12 and
    // 4321.09) show that one bad entry does not stop the others from being restored.
    const Case cases[] = {
        {"ModYear", "70000", [] { return std::to_string(Forms().ModYear); }, "0"},
        {"ModQuarter", "3", [&] { return std::to_string(f.ModQuarter); }, "3"},
        {"Mod941_1", "-5", [&] { return std::to_string(f.L1); }, "0"},
        {"Mod941_11f", "12", [&] { return std::to_string(f.L11f); }, "12"},
        {"Mod941_3", "1e400", [&] { return money(f.L3); }, "0.00"},
        {"Mod941_2", "4321.09", [&] { return money(f.L2); }, "4,321.09"},
        {"Mod941_5a1", "12abc", [&] { return money(f.L5a1); }, "0.00"},
        {"Mod941_5b1", "99999999999999999999", [&] { return money(f.L5b1); }, "0.00"},
    };
    // The section is built from the cases themselves, so what is stored and what is checked cannot
    // drift apart.
    std::vector<std::pair<std::string, std::string>> section;
    for (const Case& c : cases) section.emplace_back(c.key, c.stored);
    // Written before the window opens, because ?RESTORE reads the figures from this file.
    ASSERT_TRUE(IniFile(core::FormsIniFile()).write_all("941", section).ok());
    session.expect_message("Confirm Restore", "&Yes");
    session.on_window("Update941Limits", [&](WindowDriver& w) {
        w.press("?RESTORE");
        // Checked while the window is still open, so the values seen are those the restore put
        // there and not something closing did.
        for (const Case& c : cases) EXPECT_EQ(c.restored(), c.expected) << c.key << " = " << c.stored;
        w.press("?CLOSE");
    });
    open("Update941Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(FederalFormWindowsTest, Form940OpenedWithoutADefinitionTakesAYearWithFigures) {
    // Taken from the clock, so the cases keep their meaning in any year the test is run.
    const int now = year_of(today());
    struct Case {
        std::vector<int> with_figures;
        int taken;
    };
    // The current year when it has figures, else the newest year offered that has them.
    const Case cases[] = {{{now - 2, now - 4}, now - 2}, {{now, now - 3}, now}, {{}, now}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        // All cases run in one company, so the rows of the case before are deleted first. The
        // empty answer means the statement reported no error.
        ASSERT_EQ(qal::testing::company_sql(company.folder(), "DELETE FROM \"PRTAXYR\""), "");
        for (int y : c.with_figures) year_figures(static_cast<std::uint16_t>(y), "7000");
        // SetUp left the year 2024 in this record, and the window would have a definition to go
        // by; cleared, it has to find the year from the tax figures.
        PRLIM = PRLimitsRecord{};  // opened by name, not for a definition
        std::string shown_year;
        // Registered for one opening, so each case gets its own script. The year is copied out
        // inside it because the control is gone once the window closes.
        session.next_window("Update940Limits", [&](WindowDriver& w) {
            shown_year = w.text("?NUMERICCALENDARYEAR");
            w.press("?CLOSE");
        });
        // With no tax figures at all the clerk is told so, yet the window still opens, on the
        // current year.
        if (c.with_figures.empty())
            session.expect_message("There are no federal tax figures for " + std::to_string(now), "OK");
        open("Update940Limits");
        EXPECT_EQ(shown_year, std::to_string(c.taken));
        EXPECT_EQ(Forms().f940.Year, c.taken);
        EXPECT_TRUE(session.unused_expectations().empty());
    }
}

TEST_F(FederalFormWindowsTest, AReadOnlyUserPrintsButNeverWritesTheFigures) {
    PRREADONLY = 1;
    // Pressing ?EDITB opens the day editor from within this script, and the editor's own script
    // runs before ?CLOSE is pressed here.
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?SHEET1", "ScheduleB - Daily Tax Liability");
        // Rows count from 1 and the day lists from 0: row 15 of list B, the quarter's second
        // month, is days[1][14].
        w.select_row("?LISTB", 15);
        w.press("?EDITB");
        w.press("?CLOSE");
    });
    session.on_window("EditDailyTax",
                      [](WindowDriver& w) { w.type("?MODTAXAMOUNT", "99.00").press("?OK").close(); });
    session.expect_message("has read only privileges", 1u);
    open("Update941Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(Forms().f941.days[1][14].amount.is_zero()) << "the refused edit never reached the list";
    // The window was left by ?CLOSE, and even so no file of figures was made for this user.
    EXPECT_FALSE(file_exists(core::FormsIniFile()));
}

TEST_F(FederalFormWindowsTest, TheDayEditorHandsBackWhatOkConfirmed) {
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?SHEET1", "ScheduleB - Daily Tax Liability");
        // Row 3 of list A, the first month of the quarter: days[0][2] in the figures and
        // BQAAmount3 in the ini file.
        w.select_row("?LISTA", 3);
        w.press("?EDITA");
        w.press("?CLOSE");
    });
    session.on_window("EditDailyTax", [](WindowDriver& w) { w.type("?MODTAXAMOUNT", "12.50").press("?OK"); });
    open("Update941Limits");
    const Form941Figures& f = Forms().f941;
    EXPECT_EQ(money(f.days[0][2].amount), "12.50");
    // The editor hands back the day alone; the month's total has to be added up again after it,
    // and with one day filled the two are equal.
    EXPECT_EQ(money(f.ATotal), "12.50");
    // Stored without the trailing zero, so 12.50 reads back as 12.5.
    EXPECT_EQ(IniFile(core::FormsIniFile()).read("941", "BQAAmount3"), "12.5");
}

TEST_F(FederalFormWindowsTest, Form944YearFromHistory) {
    year_figures(2024, "7000");
    employee(1, "200000.00");
    employee(2, "50000.00");
    // A section 125 plan exempt from every tax on employee 2.
    ASSERT_EQ(Access_PRDed().PrimeRecord(), Level::Benign);
    PRD.DEDNUMBER = 5;
    // Exempt from federal, Social Security and Medicare tax alike, so the 1,000.00 comes off the
    // wages of all three lines.
    PRD.EXEMPTFEDTAX = PRD.EXEMPTSS = PRD.EXEMPTMC = 1;
    ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), Level::Benign);
    PRPD.EmployeeID = 2;
    PRPD.EARNINGSYEAR = 2024;
    // Ties the amount to the deduction above by its number; the exemptions are marked on that
    // record, not on this one.
    PRPD.DedNumber = 5;
    PRPD.YEARUSER = D("1000.00");
    ASSERT_EQ(Access_PRPriorD().TryInsert(), Level::Benign);
    // Two alike paychecks in different months, the March one voided, so that a voided check
    // counted by mistake would show in a month of its own.
    for (const auto& [date, voided] :
         {std::pair{make_date(12, 31, 2024), 0}, std::pair{make_date(3, 1, 2024), 1}}) {
        ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = 1;
        PRTR.CheckDate = date;
        PRTR.Paid = 2;
        PRTR.Voided = static_cast<std::uint32_t>(voided);
        PRTR.Federal = D("100.00");
        PRTR.SSWithheld = D("10.00");
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    }
    Form944Figures& f = Forms().f944;
    // Set by hand because no window is opened here; Compute944FromHistory caps each employee's
    // Social Security wages at it.
    f.SSWageBase = D("168600");
    Compute944FromHistory(f, 2024);
    // 200,000.00 plus 50,000.00 less the 1,000.00 of exempt deduction.
    EXPECT_EQ(money(f.L1), "249,000.00");
    EXPECT_EQ(money(f.L4a1), "217,600.00");  // the base for one, 49,000.00 for the other
    EXPECT_EQ(money(f.L4c1), "249,000.00");
    // Months count from 0, so this is December: 100.00 federal plus 10.00 Social Security. Entry
    // 12 after them is the year's total.
    EXPECT_EQ(money(f.L13[11]), "110.00");
    EXPECT_EQ(money(f.L13[2]), "0.00") << "a voided paycheck owes nothing";
    EXPECT_EQ(money(f.L13[12]), "110.00");
    // A base of zero leaves no Social Security wages at all; it is not taken as "no limit".
    f.SSWageBase = Decimal{};
    Compute944FromHistory(f, 2024);
    EXPECT_EQ(money(f.L4a1), "0.00");
    // History fills the wage lines; the tax lines follow from this second step. Here 249,000.00 x
    // .029 is 7,221.00.
    Recompute944Lines(f);
    EXPECT_EQ(money(f.L4c2), "7,221.00");
}

// A year typed into the 944 figures that year, its wage base too; lines typed since the last
// figuring stay when the clerk keeps them and are figured again when not.
TEST_F(FederalFormWindowsTest, Form944FiguresTheYearTypedAndAsksForTypedLines) {
    ASSERT_EQ(Access_PRTAXYR().PrimeRecord(), Level::Benign);
    PRTY.YEAR = 2024;
    PRTY.SSLIMIT = D("168600");
    ASSERT_EQ(Access_PRTAXYR().TryInsert(), Level::Benign);
    employee(1, "200000.00");
    employee(2, "50000.00");
    const int this_year = year_of(today());
    // The year the window opens on: from October the current one, before that the last. In March
    // 2026 it is 2025, in November 2026 it is 2026.
    const std::string opened = std::to_string(month_of(today()) >= 10 ? this_year : this_year - 1);
    ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = static_cast<std::uint16_t>(std::stoi(opened));
    // Amounts unlike those of 2024, so the lines show which year they were figured from.
    PRP.YTDFedGrossUser = D("12345.67");
    PRP.YTDFedTaxUser = D("1234.56");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    const Form944Figures& f = Forms().f944;
    session.on_window("Update944Limits", [&](WindowDriver& w) {
        EXPECT_EQ(money(f.L1), "12,345.67");
        EXPECT_EQ(money(f.L2), "1,234.56");
        w.type("?MODYEAR", "2024");  // nothing typed: no question
        EXPECT_EQ(money(f.L1), "250,000.00");
        EXPECT_EQ(money(f.L2), "0.00");
        EXPECT_EQ(money(f.L4a1), "218,600.00");  // 168,600.00 (the 2024 base) + 50,000.00
        EXPECT_EQ(money(f.L4a2), "27,106.40");   // x .124
        // A line typed over is what makes the next change of year ask its question.
        w.choose("?SHEET1", "Lines 1-7").type("?MOD944_2", "999.00");
        w.choose("?SHEET1", "Header Information").type("?MODYEAR", opened);  // Yes: kept
        EXPECT_EQ(Forms().ModYear, std::stoi(opened));
        EXPECT_EQ(money(f.L1), "250,000.00");
        EXPECT_EQ(money(f.L2), "999.00");
        // The kept line still counts as typed, so changing back asks again, this time naming the
        // year being left.
        w.type("?MODYEAR", "2024");  // No: figured again
        EXPECT_EQ(money(f.L1), "250,000.00");
        // The typed 999.00 is gone, and the 2024 rows hold no withheld federal tax.
        EXPECT_EQ(money(f.L2), "0.00");
        w.press("?CLOSE");
    });
    // The question names the year being left, so the two texts differ and each gets its own
    // answer.
    session.expect_message("Keep the lines you typed for 2024?", 1u);
    session.expect_message("Keep the lines you typed for " + opened + "?", 2u);
    open("Update944Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
}

// A year of the 2021 edition shows its COVID-19 credit lines; a year of the 2024 edition hides and
// zeroes them, so they reach neither its totals nor its pages.
TEST_F(FederalFormWindowsTest, Form944ShowsTheLinesOfTheYearsEdition) {
    const Form944Figures& f = Forms().f944;
    session.on_window("Update944Limits", [&](WindowDriver& w) {
        w.type("?MODYEAR", "2022");
        // choose() hands back the driver, so visibility is asked with the right tab in front.
        EXPECT_TRUE(w.choose("?SHEET1", "Lines 8-10").visible("?MOD944_10H"));
        EXPECT_TRUE(w.choose("?SHEET1", "Lines 1-7").visible("?MOD944_4AI1"));
        w.type("?MOD944_4AI1", "1000.00");
        EXPECT_EQ(money(f.L4ai2), "62.00");
        EXPECT_EQ(money(f.L4e), "62.00");
        // The question is answered with Yes, yet the credit line is zeroed below: lines the new
        // edition does not have are dropped even when the clerk keeps the typed ones.
        w.choose("?SHEET1", "Header Information").type("?MODYEAR", "2024");
        EXPECT_FALSE(w.choose("?SHEET1", "Lines 1-7").visible("?MOD944_4AI1"));
        // A line both editions have is still shown on this tab, so the one above is hidden for its
        // edition and not because the tab is out of reach.
        EXPECT_TRUE(w.visible("?MOD944_4B1"));
        EXPECT_FALSE(w.choose("?SHEET1", "Lines 11-19").visible("?MOD944_19"));
        EXPECT_EQ(money(f.L4ai1), "0.00");
        EXPECT_EQ(money(f.L4e), "0.00");
        w.press("?CLOSE");
    });
    session.expect_message("Keep the lines you typed for 2022?", 1u);
    open("Update944Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
}

// The 940 takes the same step, and its credit reductions follow the year.
TEST_F(FederalFormWindowsTest, Form940FiguresTheYearChosenAndAsksForTypedLines) {
    // Both years need a row to be chosen and figured, but only 2024 gets payroll history. That is
    // why the payments below fall to zero for 2025.
    year_figures(2024, "7000");
    year_figures(2025, "7000");
    employee(1, "20000.00");
    const Form940Figures& f = Forms().f940;
    // Looks the Virgin Islands row up in the list as it stands at the time of the call, since a
    // change of year changes its rates. "(none)" would show up as a clear failure if the row were
    // missing.
    const auto vi_rate = [&f] {
        for (const CreditReductionRow& r : f.CreditReductionQ)
            if (r.RQSTATEID.clip() == "VI") return r.RQREDUCTIONRATE.to_string(3);
        return std::string("(none)");
    };
    session.on_window("Update940Limits", [&](WindowDriver& w) {
        EXPECT_EQ(money(f.TotalPayments), "20,000.00");
        EXPECT_EQ(vi_rate(), "0.042");
        w.choose("?SHEET1", "Part 2").type("?TOTALPAYMENTS", "21000.00");
        w.choose("?SHEET1", "Header").choose("?NUMERICCALENDARYEAR", "2025");  // No: figured again
        EXPECT_EQ(money(f.TotalPayments), "0.00");
        EXPECT_EQ(vi_rate(), "0.045");
        w.choose("?SHEET1", "Part 2").type("?TOTALPAYMENTS", "21000.00");
        w.choose("?SHEET1", "Header").choose("?NUMERICCALENDARYEAR", "2024");  // Yes: kept
        // The line typed under 2025 is carried into 2024, in place of the 20,000.00 that history
        // would give.
        EXPECT_EQ(money(f.TotalPayments), "21,000.00");
        w.press("?CLOSE");
    });
    session.expect_message("Keep the lines you typed for 2024?", 2u);
    session.expect_message("Keep the lines you typed for 2025?", 1u);
    open("Update940Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(FederalFormWindowsTest, Form940QuartersCreditReductionAnd2011) {
    for (std::uint16_t year : {2024, 2011}) {
        year_figures(year, "7000");
        ASSERT_EQ(Access_GLFISCAL().PrimeRecord(), Level::Benign);
        // The period number is what a paycheck's FPPaid refers to, so each year has its own with a
        // start date in that year.
        GLF.FiscalPeriod = static_cast<std::uint16_t>(year == 2024 ? 100 : 50);
        GLF.StartDate = make_date(1, 1, year);
        ASSERT_EQ(Access_GLFISCAL().TryInsert(), Level::Benign);
    }
    ASSERT_EQ(Access_PRState().PrimeRecord(), Level::Benign);
    PRS.StateID = "CA";
    // A credit that does not match 0.9% (5.4 less 0.9 would be 4.5), so the 0.009 checked below
    // has to come from the year's list and not from this record.
    PRS.FUTACREDIT = D("5.1");
    ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
    employee(1, "20000.00", "0");
    // The 1,000.00 exempt from FUTA is taken off before the 7,000.00 limit is applied: 10,000.00
    // leaves 2,000.00 over it.
    employee(2, "10000.00", "1000.00");
    for (const auto& [year, period] : {std::pair{2024, 100}, std::pair{2011, 50}}) {
        ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
        PRP.EmployeeID = 1;
        PRP.EarningsYear = static_cast<std::uint16_t>(year);
        PRP.YTDFedGrossUser = D("20000.00");
        PRP.Q1FedGrossUser = PRP.Q2FedGrossUser = PRP.Q3FedGrossUser = PRP.Q4FedGrossUser = D("5000.00");
        // The 2024 row of employee 1 was already added by employee(), so only 2011 needs one.
        if (year == 2011) {
            ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
        }
        // One paycheck in the first quarter: 40,000.00 of its 100,000.00 CA FUTA wages.
        if (year != 2024) continue;
        ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = 1;
        PRTR.FPPaid = static_cast<std::uint16_t>(period);
        PRTR.CheckDate = make_date(2, 1, 2024);
        PRTR.FedUnemp = D("42.00");
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
        // PRTR is the single record buffer and the next PrimeRecord overwrites it, so the first
        // key is copied out; the second is read straight from PRTR below.
        const std::int32_t first = PRTR.TransID;
        ASSERT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
        PRTR.EmployeeID = 1;
        // Both paychecks carry the same fiscal period, so it is the check date that puts one in
        // the first quarter and the other in the third.
        PRTR.FPPaid = static_cast<std::uint16_t>(period);
        PRTR.CheckDate = make_date(8, 1, 2024);
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
        for (const auto& [trans, wages] :
             {std::pair{first, "40000.00"}, std::pair{PRTR.TransID, "60000.00"}}) {
            ASSERT_EQ(Access_PRDetail().PrimeRecord(), Level::Benign);
            PRDET.TransID = trans;
            PRDET.UnempState = "CA";
            PRDET.FUTAWages = D(wages);
            ASSERT_EQ(Access_PRDetail().TryInsert(), Level::Benign);
        }
    }
    Form940Figures& f = Forms().f940;
    // Built before the computing, which fills wages, amount and tag into the rows already in the
    // list.
    BuildCreditReductionQ(f, 2024);  // the final list: CA 0.9%, whatever its record's credit
    EXPECT_EQ(CreditReductionStateName("VI"), "");
    // The result holds the reason for a refusal; no value means the year was figured.
    ASSERT_FALSE(Compute940FromHistory(f, 2024).has_value());
    EXPECT_EQ(money(f.TotalPayments), "30,000.00");
    EXPECT_EQ(money(f.PaymentsOver7000), "15,000.00");  // 13,000.00 and 2,000.00
    EXPECT_EQ(money(f.TotalFUTADeposited), "42.00");
    const auto ca = std::find_if(f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                                 [](const CreditReductionRow& r) { return r.RQSTATEID.clip() == "CA"; });
    ASSERT_NE(ca, f.CreditReductionQ.end());
    EXPECT_EQ(ca->RQREDUCTIONRATE.to_string(3), "0.009");
    EXPECT_EQ(money(ca->RQREDUCTIONAMOUNT), "900.00");  // 100,000.00 x 0.9%
    // The row is tagged by the computing because it has wages; no one ticked it.
    EXPECT_EQ(ca->RQTAGGED, 1);
    EXPECT_EQ(money(f.Part3_11), "900.00");
    // Employee 1: 5,000.00 and 2,000.00 taxable; employee 2: 2,250.00 (2,500.00 less nothing), and
    // so on; 16a carries the quarter's credit reduction of 360.00 (40,000.00 x 0.9%).
    EXPECT_EQ(money(f.QLiability[0]), money((D("7500.00") * D("0.006")).rounded(2) + D("360.00")));
    // The state has no wages here but stays in the list with its rate.
    const auto vi = std::find_if(f.CreditReductionQ.begin(), f.CreditReductionQ.end(),
                                 [](const CreditReductionRow& r) { return r.RQSTATEID.clip() == "VI"; });
    ASSERT_NE(vi, f.CreditReductionQ.end());
    EXPECT_EQ(vi->RQREDUCTIONRATE.to_string(3), "0.042");

    ASSERT_FALSE(Compute940FromHistory(f, 2011).has_value());
    // Employee 1 alone has 2011 history: 5,000.00 x .008 in the first quarter, then 16.00 on the
    // 2,000.00 left under the limit in the second. The rate is .008 here against .006 for 2024.
    EXPECT_EQ(money(f.QLiability[0]), "40.00");
    EXPECT_EQ(money(f.QLiability[1]), "16.00");

    // No tax figures were added for 2019, so the answer is a refusal, and it names the year.
    const auto refused = Compute940FromHistory(f, 2019);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("2019"), std::string::npos);
}

TEST_F(FederalFormWindowsTest, TheChooserPrintsTheEmpty940EZ) {
    session.on_window("Temp940Menu", [](WindowDriver& w) { w.press("?BUTTON940EZ"); });
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf("Form 940EZ.pdf"));
    session.always_message("view the PDF", 2u);
    (void)remove_file(pdf("Form 940EZ.pdf"));
    open("Temp940Menu");
    ASSERT_TRUE(file_exists(pdf("Form 940EZ.pdf")));
    // Without pdftotext the test still proves that a file was made, only not what is on it.
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(pdf("Form 940EZ.pdf")).find("Form 940-EZ"), std::string::npos);
    }
}

TEST_F(FederalFormWindowsTest, Form941PrintsScheduleBByDayAndTheVoucherAlone) {
    FederalForms& g = Forms();
    Form941Figures& f = g.f941;
    g.ModYear = 2025;
    g.ModCompanyName = "Dornvale Builders";
    // ThirdPartyYes is left blank, so this name must not reach the form; the printing clears it.
    g.DesigneeName = "Not Ticked";
    f.ModQuarter = 1;
    // The schedule that brings Schedule B into the printing, with its amounts by day.
    f.DepositSchedule = "S";
    // Run before any day is filled in, because it sets the three day lists up afresh.
    ResetDayLists(f);
    f.days[0][0].amount = D("101.01");
    f.days[0][14].amount = D("202.02");
    f.days[2][30].amount = D("303.03");
    // The day amounts were set directly, so the totals are added here: 101.01, 202.02 and 303.03
    // make the 606.06 looked for in the text.
    TotalScheduleB(f);
    const std::string text = print_pdf("Print941");
    if (text.starts_with("(no pdftotext)")) GTEST_SKIP();
    for (const char* expected : {"Schedule B (Form 941)", "101.01", "202.02", "303.03", "606.06",
                                 "Use Form 941-V when making a payment with your 2025 Form 941."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("????"), std::string::npos);
    EXPECT_EQ(g.DesigneeName.clip(), "") << "an unticked designee is cleared";

    // Asks for the voucher page alone. The printing clears the filter when done, or the next one
    // would print just the voucher too.
    ReportFilter = "VoucherOnly";
    const std::string voucher = print_pdf("Print941");
    EXPECT_NE(voucher.find("Form 941-V"), std::string::npos);
    EXPECT_EQ(voucher.find("Schedule B"), std::string::npos);
    EXPECT_EQ(ReportFilter.clip(), "");
}

TEST_F(FederalFormWindowsTest, Form944AndForm940PrintTheirPages) {
    FederalForms& g = Forms();
    g.ModYear = 2024;
    g.ModCompanyName = "Dornvale Builders";
    // The figures go straight into the shared structure: the printing takes them as they stand,
    // without a window and without history.
    g.f944.L1 = D("123456.78");
    g.f944.L9 = D("2499.99");
    const std::string t944 = print_pdf("Print944");
    if (t944.starts_with("(no pdftotext)")) GTEST_SKIP();
    // The 2024 edition: two pages without the COVID-19 credit lines, then the voucher.
    for (const char* expected : {"Form 944 for", "123,456.78", "2,499.99", "Total deposits for this year",
                                 "Part 3: Tell us about your business.", "(2024)", "Form 944-V"})
        EXPECT_NE(t944.find(expected), std::string::npos) << expected << "\n" << t944;
    for (const char* retired :
         {"4a(i)", "8b", "10h", "Qualified health plan expenses", "This page intentionally left blank"})
        EXPECT_EQ(t944.find(retired), std::string::npos) << retired << "\n" << t944;
    // A year before it prints the 2021 edition.
    g.ModYear = 2022;
    const std::string t2022 = print_pdf("Print944");
    for (const char* expected : {"4a(i)", "Qualified sick leave wages", "10h", "(2022)",
                                 "This page intentionally left blank", "Form 944-V"})
        EXPECT_NE(t2022.find(expected), std::string::npos) << expected << "\n" << t2022;

    Form940Figures& f = g.f940;
    f.YearText = "2024";
    f.Part1b = "X";
    f.TotalPayments = D("30000.00");
    BuildCreditReductionQ(f, 2024);
    // Compute940FromHistory is not run here, so the row is tagged and filled by hand. Its amount
    // has to agree with its rate: 12,000.00 x .042 is 504.00.
    for (CreditReductionRow& r : f.CreditReductionQ)
        if (r.RQSTATEID.clip() == "VI") {
            r.RQTAGGED = 1;
            r.RQTAXABLEWAGES = D("12000.00");
            r.RQREDUCTIONAMOUNT = D("504.00");  // 4.2%
        }
    f.TotalCreditReduction = D("504.00");
    const std::string t940 = print_pdf("Print940");
    for (const char* expected : {"940 for 2024:", "30,000.00", "Schedule A (Form 940) for 2024", "12,000.00",
                                 "x .042", "504.00", "Form 940-V"})
        EXPECT_NE(t940.find(expected), std::string::npos) << expected << "\n" << t940;
}

// Every page of each form as its golden picture (100 dpi, at most 1% of the pixels differing) and
// its golden words, each at its place, and nothing on it the layout check finds;
// QALPR_REGENERATE_GOLDEN=1 rewrites them beside this file, in golden/, but never the pages of a
// form with findings.
TEST_F(FederalFormWindowsTest, EveryPageMatchesItsGoldenImage) {
    // Without this program no page can be turned into a picture, so the test is skipped before it
    // changes anything.
    if (!file_exists("/usr/bin/pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    FederalForms& g = Forms();
    g.ModYear = 2025;
    g.ModCompanyName = "Dornvale Builders";
    g.ModAddress = "100 Quarry Road";
    g.ModCity = "Columbus";
    g.ModState = "OH";
    g.ModZip = "43004";
    g.ModEmployerID = "12-3456789";
    g.TaxID = EinBoxes(g.ModEmployerID.view());
    g.ThirdPartyYes = "X";
    g.DesigneeName = "Pat Designee";
    g.DesigneePIN = "12345";
    g.PrintedNameTitle = "Lee Owner";
    g.DateSigned = make_date(4, 15, 2025);
    Form941Figures& f = g.f941;
    f.ModQuarter = 4;
    f.QuarterMark[3] = "X";
    f.Apply = "X";  // no overpayment: nothing to apply
    f.PPName = "Pat Preparer";
    f.PPPTIN = "P01234567";
    f.PPCity = "Columbus";
    f.PPState = "OH";
    f.PPZip = "43004";
    f.DepositSchedule = "S";
    ResetDayLists(f);
    f.days[0][2].amount = D("10470.66");
    f.days[0][9].amount = D("1200.00");
    f.days[1][19].amount = D("1300.00");
    f.L1 = 4;
    f.L2 = D("20000.00");
    f.L3 = D("2000.00");
    f.L5a1 = f.L5c1 = D("20000.00");
    // Works the tax lines out from the wages typed above; the totals of Schedule B come from their
    // own call.
    Recompute941Lines(f);
    TotalScheduleB(f);
    g.f944.L1 = D("80000.00");
    g.f944.L9 = D("12000.00");
    g.f940.YearText = "2025";
    g.f940.Part1State = "OH";
    g.f940.Part2 = "X";
    g.f940.TotalPayments = D("80000.00");
    BuildCreditReductionQ(g.f940, 2025);

    // Being set is enough: any value of the variable, even an empty one, rewrites the golden
    // files.
    const bool regenerate = std::getenv("QALPR_REGENERATE_GOLDEN") != nullptr;
    // Found from the path of this source as it was compiled, so it does not depend on the folder
    // the test is started in.
    const std::filesystem::path golden = std::filesystem::path(__FILE__).parent_path() / "golden";
    // Turns the layout check on for the printings that follow. The environment belongs to the
    // process, so it is unset again at the end of the test.
    ASSERT_EQ(::setenv("QALPR_LAYOUT_CHECK", pdf("findings.txt").c_str(), 1), 0);
    for (const char* procedure : {"Print941", "Print944", "Print940", "Print940EZ"}) {
        SCOPED_TRACE(procedure);
        // The findings are kept for the whole process, so they are emptied before each form;
        // otherwise one form's findings would be reported for the next, too.
        core::ReportRun::clear_layout_findings();
        (void)print_pdf(procedure);
        const auto& findings = core::ReportRun::layout_findings();
        for (const report::LayoutFinding& finding : findings) ADD_FAILURE() << finding.line();
        const std::string prefix = (company.folder() / procedure).string();
        // Writes one picture per page, named prefix-1.png, prefix-2.png and so on. The names below
        // count on there being no leading zero, which holds for a form of fewer than ten pages.
        const std::string cmd = "pdftoppm -q -r 100 -png '" + pdf("printed.pdf") + "' '" + prefix + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // Runs until a page number has no picture. The check at the end makes sure that there was
        // at least one page, since otherwise nothing would have been compared.
        for (int page = 1;; ++page) {
            const std::string png = prefix + "-" + std::to_string(page) + ".png";
            if (!file_exists(png)) {
                EXPECT_GT(page, 1);
                break;
            }
            const std::filesystem::path expected =
                golden / (std::string(procedure) + "-" + std::to_string(page) + ".png");
            if (regenerate) {
                if (!findings.empty()) break;
                std::filesystem::create_directories(golden);
                std::filesystem::copy_file(png, expected, std::filesystem::copy_options::overwrite_existing);
                // The last argument picks the direction: true writes the page's words as golden,
                // false compares with those already there.
                EXPECT_EQ(
                    qal::testing::golden_words_difference(pdf("printed.pdf"), page, expected.string(), true),
                    "");
                continue;
            }
            ASSERT_TRUE(file_exists(expected.string()))
                << expected << " (QALPR_REGENERATE_GOLDEN=1 makes it)";
            // A small share is let through because pixels may differ slightly from one rendering
            // to another. A missing figure can hide in it, so the words are compared as well.
            EXPECT_LT(qal::testing::png_difference(png, expected.string()).share, 0.01) << expected;
            EXPECT_EQ(
                qal::testing::golden_words_difference(pdf("printed.pdf"), page, expected.string(), false), "")
                << expected;
        }
    }
    // The 941's first page with its figures gone: its picture still passes, its words do not.
    if (!regenerate) {
        // The figures are needed again for the printings in the millions, so they are set aside
        // and put back afterwards. The quarter and its mark are kept to leave the page otherwise
        // alike.
        const Form941Figures kept = f;
        f = Form941Figures{};
        f.ModQuarter = kept.ModQuarter;
        f.QuarterMark = kept.QuarterMark;
        (void)print_pdf("Print941");
        const std::string prefix = (company.folder() / "figureless").string();
        const std::string cmd =
            "pdftoppm -q -r 100 -f 1 -l 1 -png '" + pdf("printed.pdf") + "' '" + prefix + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        const std::string page1 = (golden / "Print941-1").string();
        EXPECT_LT(qal::testing::png_difference(prefix + "-1.png", page1 + ".png").share, 0.01);
        const std::string missing = qal::testing::page_words_difference(
            read_binary(page1 + ".words").bytes, qal::testing::page_words(pdf("printed.pdf"), 1));
        EXPECT_NE(missing.find("20,000.00"), std::string::npos) << missing;
        f = kept;
    }
    // Every line typed in the millions still prints whole in its box.
    const Decimal millions = D("98765432.10");
    // Only the typed lines are set; the tax lines are worked out from them and so grow large as
    // well.
    for (Money* line : {&f.L2, &f.L3, &f.L5a1, &f.L5c1}) *line = millions;
    Recompute941Lines(f);
    f.L13 = D("1234567.89");
    // Fills all 93 day boxes, since a narrow box shows itself only when it has a long amount in
    // it.
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t d = 0; d < 31; ++d) f.days[m][d].amount = D("1234567.89");
    TotalScheduleB(f);
    g.f944.L1 = millions;
    g.f944.L9 = D("9876543.21");
    g.f940.TotalPayments = millions;
    for (const char* procedure : {"Print941", "Print944", "Print940"}) {
        SCOPED_TRACE(std::string(procedure) + " in the millions");
        core::ReportRun::clear_layout_findings();
        (void)print_pdf(procedure);
        // There are no golden pictures for these amounts; the layout check alone tells whether
        // something does not fit.
        for (const report::LayoutFinding& finding : core::ReportRun::layout_findings())
            ADD_FAILURE() << finding.line();
    }
    ::unsetenv("QALPR_LAYOUT_CHECK");
}

// What a finding cannot tell: the 940-V's two IRS sentences whole around their year texts, and no
// overpayment applied that the return does not have.
TEST_F(FederalFormWindowsTest, TheVoucherSentencesAreWholeAndOnlyAnOverpaymentIsApplied) {
    FederalForms& g = Forms();
    g.f940.YearText = "2026";
    const std::string t940 = print_pdf("Print940");
    if (t940.starts_with("(no pdftotext)")) GTEST_SKIP();
    std::string joined;
    // pdftotext breaks the sentences where the page does. Turning line ends into spaces lets each
    // be searched for as a whole.
    for (char c : t940) joined += c == '\n' ? ' ' : c;
    for (const char* sentence :
         {"To avoid a penalty, make your payment with your 2026 Form 940 only if your FUTA tax for the "
          "fourth "
          "quarter (plus any undeposited amounts from earlier quarters) is $500 or less.",
          "Make your check or money order payable to \u201cUnited States Treasury.\u201d Be sure to enter "
          "your "
          "EIN, \u201cForm 940,\u201d and \u201c2026\u201d on your check or money order."})
        EXPECT_NE(joined.find(sentence), std::string::npos) << sentence << "\n" << t940;

    struct Case {
        const char* overpayment;
        bool marked;
    };
    for (const Case& c : {Case{"0.00", false}, Case{"125.00", true}}) {
        // Set again in each round, so the second does not depend on what the first printing left
        // in it. The X is there in both cases; only the overpayment decides whether it is printed.
        g.f941.Apply = "X";
        g.f941.L15 = D(c.overpayment);
        (void)print_pdf("Print941");
        const std::vector<std::string> pages = core::test::pdf_layout_pages(pdf("printed.pdf"));
        ASSERT_FALSE(pages.empty());
        const std::size_t at = pages[0].find("Apply to next return.");
        ASSERT_NE(at, std::string::npos);
        // Start of the line the label stands on. If the label is on the very first line, rfind
        // finds nothing and adding 1 to npos gives 0, which is still right.
        const std::size_t line = pages[0].rfind('\n', at) + 1;
        // The box stands to the left of its label, so the X is looked for between the start of the
        // line and the label.
        EXPECT_EQ(pages[0].substr(line, at - line).find('X') != std::string::npos, c.marked) << c.overpayment;
    }
}

TEST_F(FederalFormWindowsTest, Form944RefusesUnmatchedLiabilitiesAndPrintsItsVoucher) {
    // The year the 944 opens on by itself: the current one from October, the one before until
    // then.
    const std::uint16_t year =
        static_cast<std::uint16_t>(month_of(today()) >= 10 ? year_of(today()) : year_of(today()) - 1);
    ASSERT_EQ(Access_PREmp().PrimeRecord(), Level::Benign);
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_PRPrior().PrimeRecord(), Level::Benign);
    PRP.EmployeeID = 1;
    PRP.EarningsYear = year;
    PRP.YTDFedGrossUser = D("100000.00");
    PRP.YTDFedTaxUser = D("15000.00");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    session.on_window("Update944Limits", [](WindowDriver& w) {
        w.press("?PRINT");  // line 9 of 2,500.00 or more with no monthly liabilities
        // The voucher is not held back by that refusal, and makes the one file looked for below.
        w.press("?PRINTVOUCHER");
        w.press("?CLOSE");
    });
    session.expect_message("must match the figure in line 9", 1u);
    const std::string voucher = pdf("printed.pdf");
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", voucher);
    session.always_message("view the PDF", 2u);
    open("Update944Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(money(Forms().f944.L1), "100,000.00");
    // The voucher button sets the filter to get that page alone; it must be blank again for a
    // later printing of the whole form.
    EXPECT_EQ(ReportFilter.clip(), "");
    ASSERT_TRUE(file_exists(voucher));
    const IniFile ini(core::FormsIniFile());
    EXPECT_EQ(ini.read("944", "Mod944_1"), "100000");
    EXPECT_EQ(ini.read("944", "Mod944Year"), std::to_string(year));
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(voucher).find("Form 944-V"), std::string::npos);
    }
}

TEST_F(FederalFormWindowsTest, Form940AsksWhenLine17DiffersFromLine12) {
    year_figures(2024, "7000");
    employee(1, "10000.00");
    state_wages(1, "OH", "7000.00");
    session.on_window("Update940Limits", [](WindowDriver& w) {
        w.choose("?SHEET1", "Part 3").type("?PART3_9", "10.00");
        w.press("?PRINT");  // line 12 is 52.00, line 17 42.00: the user goes back
        w.type("?PART3_9", "0.00");
        w.press("?PRINT");
        w.press("?CLOSE");
    });
    session.expect_message("differs from line 12", 2u);
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf("Form 940.pdf"));
    session.always_message("view the PDF", 2u);
    open("Update940Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    const Form940Figures& f = Forms().f940;
    EXPECT_EQ(money(f.TotalPayments), "10,000.00");
    EXPECT_EQ(money(f.PaymentsOver7000), "3,000.00");
    // 7,000.00 x .006, the part of the 10,000.00 under the limit.
    EXPECT_EQ(money(f.TotalFUTATax), "42.00");
    EXPECT_EQ(money(f.TotalLiability), "42.00");
    ASSERT_TRUE(file_exists(pdf("Form 940.pdf")));
    EXPECT_EQ(IniFile(core::FormsIniFile()).read("940", "TotalPayments"), "10000");
    EXPECT_EQ(session.previews().size(), 1u) << "the refused print printed nothing";
}

// An overpayment on line 15a prints only once the clerk chose how it is handled; page 2 carries
// the signer's date and phone as the 941 does; the pages' feet name the form and year, nothing else.
TEST_F(FederalFormWindowsTest, Form940AsksHowAnOverpaymentIsHandledAndSignsPageTwo) {
    year_figures(2024, "7000");
    employee(1, "10000.00");
    state_wages(1, "OH", "7000.00");
    session.on_window("Update940Limits", [](WindowDriver& w) {
        // One cent more than the 42.00 due, the smallest overpayment there can be.
        w.choose("?SHEET1", "Part 4 - 5").type("?TOTALFUTADEPOSITED", "42.01");  // 0.01 overpaid
        w.press("?PRINT");                                                       // Cancel: nothing printed
        w.press("?PRINT");                                                       // Send a refund
        w.press("?CLOSE");
    });
    // Both messages have the same text and are used up in the order given: the first press is
    // cancelled with button 3, the second takes the refund with button 2.
    session.expect_message("overpayment of 0.01", 3u);
    session.expect_message("overpayment of 0.01", 2u);
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf("Form 940.pdf"));
    session.always_message("view the PDF", 2u);
    open("Update940Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(session.previews().size(), 1u) << "the cancelled print printed nothing";
    // The answer to the question is kept on the form as its choice of refund.
    EXPECT_EQ(Forms().f940.ApplyRefund.clip(), "R");
    EXPECT_EQ(Forms().f940.Part7Date, today());
    // Whole, where the 941's signer phone cuts the same text at 14 characters.
    EXPECT_EQ(Forms().f940.Part7Phone.clip(), "614-555-0100 ext 12");
    ASSERT_TRUE(file_exists(pdf("Form 940.pdf")));
    if (!core::test::have_pdftotext()) return;
    const std::string text = core::test::pdf_text(pdf("Form 940.pdf"));
    // pdftotext ends each page with a form feed. Should there be none, find gives npos and the
    // whole text is taken.
    const std::string page1 = text.substr(0, text.find('\f'));
    EXPECT_EQ(page1.find("in 2024"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Form 940 (2024)"), std::string::npos) << page1;
    // The date is formatted with a picture and trimmed, so it is looked for the way the form
    // prints it.
    for (const std::string& expected :
         {std::string("614-555-0100 ext 12"), trim(format(Value(static_cast<long long>(today())), "@d1b"))})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// IRS Instructions for Form 940: line 1a (one state) or 1b (more than one) is required. The
// form opens with them from the year's unemployment states, and does not print with neither.
TEST_F(FederalFormWindowsTest, Form940LinesOneAAndOneBFromTheYearsUnemploymentStates) {
    year_figures(2024, "7000");
    employee(1, "10000.00");
    employee(2, "10000.00");
    state_wages(1, "OH", "7000.00");
    // Employee 2 has rows for two states but no wages in either; a row without wages must not
    // count as a state.
    state_wages(2, "OH", "0.00");
    state_wages(2, "FL", "0.00");
    struct Case {
        const char* florida;  // employee 2's Florida unemployment wages
        const char *line1a, *line1b;
    };
    const Case cases[] = {{"0.00", "OH", ""}, {"7000.00", "", "X"}};
    Form940Figures& f = Forms().f940;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.florida);
        // The three key fields are set for the fetch, which loads the stored row; only then is the
        // wage changed and written back.
        PRPS.EmployeeID = 2;
        PRPS.StateID = "FL";
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        PRPS.YTDUnemploymentWagesUser = D(c.florida);
        ASSERT_EQ(Access_PRPriorS().TryUpdate(), Level::Benign);
        // Blanked first, so the lines checked below were filled by this call and not by the case
        // before.
        f.Part1State = "";
        f.Part1b = "";
        Fill940StateLines(f, 2024);
        EXPECT_EQ(f.Part1State.clip(), c.line1a);
        EXPECT_EQ(f.Part1b.clip(), c.line1b);
    }
    // No state: nothing is filled, and the form's Print refuses it.
    for (const auto& [id, state] : {std::pair{1u, "OH"}, std::pair{2u, "OH"}, std::pair{2u, "FL"}}) {
        PRPS.EmployeeID = id;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        PRPS.YTDUnemploymentWagesUser = D("0.00");
        ASSERT_EQ(Access_PRPriorS().TryUpdate(), Level::Benign);
    }
    f.Part1State = "";
    f.Part1b = "";
    // Opening the window tries to fill the lines again; with no state having wages, the field is
    // still empty when it is read.
    session.on_window("Update940Limits", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PART1STATE"), "");
        w.press("?PRINT");
        w.press("?CLOSE");
    });
    session.expect_message("Line 1a or line 1b must be filled in.", 1u);
    open("Update940Limits");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(session.previews().empty());
}

TEST_F(FederalFormWindowsTest, TheCloseBoxKeepsNothing) {
    year_figures(2024, "7000");
    for (const char* window : {"Update941Limits", "Update944Limits", "Update940Limits"}) {
        SCOPED_TRACE(window);
        // close() is the window's close box, not the ?CLOSE button other tests press.
        session.next_window(window, [](WindowDriver& w) { w.close(); });
        open(window);
        // The three windows share one company and one ini file, so a file written by an earlier
        // window would fail the later rounds as well.
        EXPECT_FALSE(file_exists(core::FormsIniFile()));
    }
}

// What a form keeps from one use to the next (line 11, the designee) is the company's: another
// company opened in the same process starts from blank forms.
TEST_F(FederalFormWindowsTest, AnotherCompanyOpenedStartsFromBlankForms) {
    year_figures(2024, "7000");
    session.on_window("Update941Limits", [](WindowDriver& w) {
        w.choose("?MODYEAR", "2024");
        w.choose("?SHEET1", "Parts 4-5");
        w.check("?THIRDPARTYYES", true).type("?DESIGNEENAME", "Pat Designee").type("?DESIGNEEPIN", "12");
        w.choose("?SHEET1", "Lines 11-18");
        w.type("?MOD941_11", "98765432.10");
        w.press("?CLOSE");
    });
    open("Update941Limits");
    // Asserted first: the figures do outlast the window, so the blanks found below are the work of
    // opening the other company.
    ASSERT_EQ(money(Forms().f941.L11), "98,765,432.10");
    ASSERT_EQ(Forms().DesigneeName.clip(), "Pat Designee");
    {
        // Making it opens the other company, and the braces end its life before the fixture's own
        // is needed again.
        const qal::testing::FreshCompany other;
        ASSERT_TRUE(other.ok());
        EXPECT_EQ(money(Forms().f941.L11), "0.00");
        EXPECT_EQ(Forms().DesigneeName.clip(), "");
    }
    // The other company took the place of the fixture's, so that one is opened again for TearDown
    // to find.
    ASSERT_EQ(data::open_company(company.folder().string()).code, 0);
}

}  // namespace
}  // namespace qal::reports::quarterly::forms
