// The small e-mail windows: the recipient editor, the launcher of e-mail runs and the vendor
// message template; and the message texts and token substitution they share.
#include <gtest/gtest.h>

#include "paychecks/PaycheckModule.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "platform/data/globals.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/main_menu.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;
using framework::WindowDriver;

std::vector<std::string>& launched() {
    static std::vector<std::string> calls;
    return calls;
}
Value record_launch(std::span<const Value>) {
    launched().push_back(ReportFilter.clip() + " " + DECIMALVARIABLE.to_string());
    return Value();
}

class EmailWindowsTest : public qal::testing::ModuleTest {
  protected:
    EmailWindowsTest() {
        siblings::register_stand_ins();
        ResetEmailModule();
    }
    ~EmailWindowsTest() override {
        ResetEmailModule();
        ReportFilter = "";
        JOBFIELD = "";
        PRREADONLY = 0;
        EXECPR = 0;
        DECIMALVARIABLE = Decimal(0);
    }

    static void add_entry(const char* address, std::uint8_t tagged = 1) {
        EmailEntry e;
        e.EQEMPLOYEEID = 7;
        e.EQEMPLOYEENAME = "Ann Smith";
        e.EQADDRESS = address;
        CompleteEntry(e, false);
        e.EQOK = tagged;
        EmailModule().PREmailQ.add(e);
        EmailEditedRow() = static_cast<int>(EmailModule().PREmailQ.records());
    }
    static const EmailEntry& entry() { return EmailModule().PREmailQ.at(1); }
};

TEST_F(EmailWindowsTest, TheRecipientEditorTakesOnlyOneBareAddress) {
    add_entry("ann@example.com");
    session.expect_message("Please enter a valid email address.", 1u);
    session.expect_message("Email cannot be sent without a valid email address.", 1u);
    session.next_window("UpdatePREmailQ", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Change Email Address");
        w.type("?EQADDRESS", "Ann <ann@example.com>").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?EQADDRESS", "").press("?OK");  // tagged without an address
        EXPECT_TRUE(w.is_open());
        w.type("?EQADDRESS", "ann.smith@mail.example.com")
            .type("?EQEMPLOYEENAME", "Ann B Smith")
            .press("?OK");
        EXPECT_FALSE(w.is_open());
    });
    open("UpdatePREmailQ");
    EXPECT_EQ(entry().EQADDRESS.clip(), "ann.smith@mail.example.com");
    EXPECT_EQ(entry().EQEMPLOYEENAME.clip(), "Ann B Smith");
    EXPECT_EQ(entry().EQPROBLEM.clip(), "Valid");
    EXPECT_EQ(entry().EQOK_FLAG, 2);
}

TEST_F(EmailWindowsTest, CancelLeavesTheRecipientAsItWasAndUntaggedMayHaveNoAddress) {
    add_entry("ann@example.com");
    session.next_window("UpdatePREmailQ",
                        [](WindowDriver& w) { w.type("?EQADDRESS", "bob@example.com").press("?CANCEL"); });
    open("UpdatePREmailQ");
    EXPECT_EQ(entry().EQADDRESS.clip(), "ann@example.com");
    session.next_window("UpdatePREmailQ", [](WindowDriver& w) {
        w.check("?EQOK", false).type("?EQADDRESS", "").press("?OK");
        EXPECT_FALSE(w.is_open());
    });
    open("UpdatePREmailQ");
    EXPECT_EQ(entry().EQOK, 0);
    EXPECT_EQ(entry().EQOK_FLAG, 1);
}

TEST_F(EmailWindowsTest, TheLauncherListsPaidRunsByJournalAndSkipsExecutivesWithoutTheRight) {
    // opened as the Paychecks menu opens it: in payroll mode
    JOBFIELD = "";
    bool listed = false;
    for (const auto& m : framework::menu_entries())
        if (std::string_view(m.procedure) == "BrowseEmailVouchers") {
            EXPECT_EQ(std::string(m.title), "Email Pay Vouchers");
            EXPECT_EQ(m.group, framework::MenuGroup::Paychecks);
            framework::prepare_menu_call(m);
            listed = true;
        }
    ASSERT_TRUE(listed);
    const Day recent = today() - 10;
    struct Pay {
        std::uint32_t employee;
        std::int32_t journal;
        std::uint8_t direct;
        Day date;
    };
    // in record order, oldest first: the reading starts from the last
    const Pay pays[] = {{1, 38, 1, recent}, {1, 39, 1, today() - 366}, {1, 40, 1, recent}, {2, 41, 1, recent},
                        {1, 40, 0, recent}, {3, 40, 1, recent},        {2, 41, 1, recent}};
    for (std::uint32_t id : {1u, 2u, 3u}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.Executive = id == 3 ? 1 : 0;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    for (const Pay& p : pays) {
        Access_PRTrans().Clear();
        ASSERT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
        PRTR.EmployeeID = p.employee;
        PRTR.Paid = 1;
        PRTR.PaidJournalNo = p.journal;
        PRTR.DirectDeposit = p.direct;
        PRTR.CheckDate = p.date;
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    }
    auto& opened = launched();
    opened.clear();
    const auto saved = ProcedureTable::instance().find("EmailVouchers");
    ProcedureTable::instance().remove("EmailVouchers");
    ProcedureTable::instance().add({"EmailVouchers", ProcedureKind::Window, "", &record_launch});
    session.next_window("BrowseEmailVouchers", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Email Pay Vouchers");
        // newest first; the year-old paycheck ends the reading, so journal 38 is not met
        ASSERT_EQ(w.rows("?POSTINGLIST"), 2);
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 1), "41");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 3), "2");
        EXPECT_EQ(w.cell("?POSTINGLIST", 2, 1), "40");
        EXPECT_EQ(w.cell("?POSTINGLIST", 2, 3), "1");  // the executive's and the paper check left out
        w.check("?MOD:INCLUDENONDD", true);
        EXPECT_EQ(w.cell("?POSTINGLIST", 2, 3), "2");
        EXPECT_EQ(w.cell("?POSTINGLIST", 2, 4), "1");
        w.select_row("?POSTINGLIST", 2).press("?PROCEED");
        w.press("?CANCEL");
    });
    open("BrowseEmailVouchers");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].substr(0, 12), "Paychecks 40");
    EXPECT_EQ(EmailModule().INCLUDENONDD, 0);
    ProcedureTable::instance().remove("EmailVouchers");
    if (saved) ProcedureTable::instance().add(*saved);
}

TEST_F(EmailWindowsTest, TheTemplateShowsDefaultsAndASampleAndOkStoresTheBlocks) {
    FillTokenList();
    session.next_window("UpdateEmailStandardMessage", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?LOC:GREETING"), "To whom it may concern:");
        const std::string sample = w.text("?SAMPLEMESSAGEPROMPT");
        EXPECT_EQ(sample.find('{'), std::string::npos) << sample;
        EXPECT_NE(sample.find("ABC Supply Co."), std::string::npos) << sample;
        w.type("?LOC:MESSAGE1", std::string(600, 'm'));  // kept to the 500 the block is edited at
        w.type("?LOC:MESSAGE2", "Call {CompanyName} or {CompanyName}.");
        w.choose("?FIELDLIST", 2);  // Vendor Name, into the block last entered
        w.press("?OKBUTTON");
    });
    open("UpdateEmailStandardMessage");
    EXPECT_EQ(EmailModule().TemplateSaved, 1);
    EXPECT_EQ(ReadTemplatePart(kTemplateParts[4]), "Call {CompanyName} or {CompanyName}.{VendorName}");
    EXPECT_EQ(ReadTemplatePart(kTemplateParts[0]), "To whom it may concern:");
    EXPECT_EQ(ReadTemplatePart(kTemplateParts[1]), std::string(500, 'm'));
    EXPECT_EQ(ReadTemplatePart(kTemplateParts[5]), "Regards,\r\n{CompanyName}");
}

// A template that cannot be stored says why under the failure caption.
TEST_F(EmailWindowsTest, ATemplateThatCannotBeStoredSaysWhyUnderTheFailureCaption) {
    FillTokenList();
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Notes", "INSERT"), "");
    session.always_message("the disk refused the write", 1u);
    session.next_window("UpdateEmailStandardMessage", [](WindowDriver& w) {
        w.type("?LOC:MESSAGE2", "Call us.");
        w.press("?OKBUTTON");
    });
    open("UpdateEmailStandardMessage");
    const auto said = session.message_transcript();
    ASSERT_FALSE(said.empty());
    for (const std::string& m : said) {
        EXPECT_EQ(m.rfind("Error: the disk refused the write", 0), 0u) << m;
        EXPECT_NE(m.find("Saving Notes"), std::string::npos) << m;
    }
}

TEST_F(EmailWindowsTest, TokensAreReplacedEverywhereAndAValueHoldingItsTokenEnds) {
    EXPECT_EQ(SubstituteTokens("{A} and {A}", {{"{A}", "x"}}), "x and x");
    EXPECT_EQ(SubstituteTokens("{A}!", {{"{A}", "again {A}"}}), "again {A}!");
    EXPECT_EQ(SubstituteTokens("no tokens", {{"{A}", "x"}}), "no tokens");
    COMPANYNAME = "Test Company";
    const std::string v = VoucherMessage("Ann ", make_date(12, 11, 2026));
    EXPECT_EQ(
        v.substr(0, v.find("Test Company")),
        "Ann,\r\n\r\nYour direct deposit pay voucher for the pay period ending 12/11/26 is attached.\r\n\r\n"
        "Regards,\r\n");
    EXPECT_EQ(v.size() - v.find("Test Company"), 40u);  // the company name in its full 40 characters
}

}  // namespace
}  // namespace qal::paychecks::testing
