// Direct deposit: the routing number's check, the account form, the settings window and the bank
// look-up.
#include <thread>
#include "core/EmployeeSecrets.h"
#include "employees/AbaRoutingNumber.h"
#include "employees/tests/employee_fixture.h"

#include "platform/framework/keys.h"

namespace qal::employees::testing {
namespace {

struct RoutingCase {
    const char* routing;
    RoutingCheck expected;
};

TEST(AbaRoutingNumber, CheckDigitTable) {
    const RoutingCase cases[] = {
        {"021000021", RoutingCheck::Valid},          // weighted sum 30
        {"011000015", RoutingCheck::Valid},          // 20
        {"123456780", RoutingCheck::Valid},          // 150
        {"021000021 ", RoutingCheck::Valid},         // trailing blank of the field
        {"123456789", RoutingCheck::BadCheckDigit},  // 159
        {"021000022", RoutingCheck::BadCheckDigit},  // last digit changed
        {"121000021", RoutingCheck::BadCheckDigit},  // first digit changed
        {"020000021", RoutingCheck::BadCheckDigit},  // a middle digit changed
        {"000000000", RoutingCheck::Valid},          // 0 is a multiple of ten
        {"12345678", RoutingCheck::NotNineDigits},  {"1234567890", RoutingCheck::NotNineDigits},
        {"12345678A", RoutingCheck::NotNineDigits}, {"1234 5678", RoutingCheck::NotNineDigits},
        {"", RoutingCheck::NotNineDigits},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckAbaRouting(c.routing), c.expected) << '"' << c.routing << '"';
    EXPECT_TRUE(RoutingIsNumeric("02100 "));
    EXPECT_FALSE(RoutingIsNumeric("0210O"));
}

class EmployeeDirectDepositTest : public EmployeeTest {};

TEST_F(EmployeeDirectDepositTest, GoodRoutingNumberIsSavedWithoutAQuestion) {
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding");
        EXPECT_EQ(f.text("?PRDD:TYPE"), "");
        f.type("?PRDD:BANKNAME", "First Bank")
            .type("?PRDD:ROUTING", "021000021")
            .type("?PRDD:ACCOUNT", "555-1");
        // the deposit totals are shown, never typed
        for (const char* shown : {"?PRDD:YTD", "?PRDD:CURRENT"})
            EXPECT_THROW(f.type(shown, "5000.00"), UnexpectedInteraction) << shown;
        f.press("?OK");
    });
    PRDD = PRDDepRecord{};
    PRDD.EMPLOYEEID = 7;
    EXPECT_EQ(open("UpdatePRDDep", InsertRecord), RequestCompleted);
    EXPECT_EQ(accounts(7), std::vector<std::string>{"First Bank/021000021/555-1/C"});
    Access_PRDDep().Set();
    ASSERT_EQ(Access_PRDDep().Next(), data::Level::Benign);
    EXPECT_TRUE(PRDD.YTD.value().is_zero());
}

TEST_F(EmployeeDirectDepositTest, BadCheckDigitAsksAndNoReturnsToTheEntry) {
    session.expect_message("Confirm Invalid Routing Number", "&No");
    session.expect_message("Confirm Invalid Routing Number", "&Yes");
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        f.type("?PRDD:BANKNAME", "Second Bank").type("?PRDD:ACCOUNT", "9");
        f.type("?PRDD:ROUTING", "021000022");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRDD:ROUTING"));
        f.type("?PRDD:ROUTING", "123456789");  // kept on Yes
        f.choose("?PRDD:TYPE", "Savings").press("?OK");
    });
    PRDD = PRDDepRecord{};
    EXPECT_EQ(open("UpdatePRDDep", InsertRecord), RequestCompleted);
    EXPECT_EQ(accounts(7), std::vector<std::string>{"Second Bank/123456789/9/S"});
}

TEST_F(EmployeeDirectDepositTest, RoutingNumberNotNineDigitsIsRefused) {
    const char* bad[] = {"12345678", "12345678A"};
    for (std::size_t i = 0; i < std::size(bad); ++i)
        session.expect_message("The ABA Routing Number must be 9 numeric digits in length", "OK");
    session.on_window("UpdatePRDDep", [&bad](WindowDriver& f) {
        for (const char* b : bad) {
            f.type("?PRDD:ROUTING", b);
            EXPECT_EQ(f.window().focus(), f.window().number("?PRDD:ROUTING"));
        }
        f.press("?CANCEL");
    });
    PRDD = PRDDepRecord{};
    EXPECT_EQ(open("UpdatePRDDep", InsertRecord), RequestCancelled);
    EXPECT_TRUE(accounts(7).empty());
}

TEST_F(EmployeeDirectDepositTest, OkRefusesBlankFieldsAndALetterInTheRouting) {
    const auto id = add_account(7, "Old Bank", "021000021", "1");
    session.expect_message("Invalid Character", "OK");
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing");
        f.type("?PRDD:ACCOUNT", "").press("?OK");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRDD:ACCOUNT"));
        f.type("?PRDD:ACCOUNT", "2");
        // a routing number kept as typed on the question still holds a letter
        f.window().control("?PRDD:ROUTING").text = "02100002X";
        f.manager().window().update();
        f.press("?OK");
        EXPECT_TRUE(f.is_open());
        f.type("?PRDD:ROUTING", "011000015").press("?OK");
    });
    ASSERT_TRUE(load_account(id));
    EXPECT_EQ(open("UpdatePRDDep", ChangeRecord), RequestCompleted);
    EXPECT_EQ(accounts(7), std::vector<std::string>{"Old Bank/011000015/2/C"});
}

TEST_F(EmployeeDirectDepositTest, ReadOnlyUserIsRefusedOnOkAndOnDelete) {
    const auto id = add_account(7, "Old Bank", "021000021", "1");
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        f.type("?PRDD:ACCOUNT", "2").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_account(id));
    EXPECT_EQ(open("UpdatePRDDep", ChangeRecord), RequestCancelled);
    session.expect_message("Insufficient Access", "OK");
    ASSERT_TRUE(load_account(id));
    EXPECT_EQ(open("UpdatePRDDep", DeleteRecord), RequestCancelled);
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdateDirectDeposit", [](WindowDriver& w) {
        w.select_row("?LIST", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?LIST"), 1);
        w.press("?CLOSE");
    });
    PRE.DirectDeposit = 1;
    open("UpdateDirectDeposit");
    EXPECT_EQ(accounts(7), std::vector<std::string>{"Old Bank/021000021/1/C"});
}

TEST_F(EmployeeDirectDepositTest, SettingsFollowTheCheckBoxes) {
    struct Case {
        int stored;
        bool use;
        bool prenote;
        int saved;
    };
    const Case cases[] = {
        {0, true, true, 2},  // no direct deposit opens with pre-notification on
        {0, true, false, 1},
        {2, false, true, 0},
        {1, false, false, 0},  // off whatever the other box shows
    };
    for (const auto& c : cases) {
        session.next_window("UpdateDirectDeposit", [&c](WindowDriver& w) {
            EXPECT_EQ(w.checked("?DIRECTDEPOSITTF"), c.stored != 0);
            EXPECT_EQ(w.checked("?PRENOTIFICATIONTF"), c.stored != 1);
            EXPECT_EQ(w.enabled("?PRENOTIFICATIONTF"), c.stored != 0);
            w.check("?DIRECTDEPOSITTF", c.use);
            EXPECT_EQ(w.enabled("?PRENOTIFICATIONTF"), c.use);
            if (c.use) w.check("?PRENOTIFICATIONTF", c.prenote);
            w.press("?CLOSE");
        });
        PRE.DirectDeposit = static_cast<std::uint8_t>(c.stored);
        EXPECT_EQ(open("UpdateDirectDeposit"), RequestCompleted);
        EXPECT_EQ(PRE.DirectDeposit, c.saved) << c.stored;
    }
}

TEST_F(EmployeeDirectDepositTest, FullAmountNeedsAnAccountAndDeletingItClearsIt) {
    add_account(7, "First Bank", "021000021", "1");
    const auto second = add_account(7, "Second Bank", "011000015", "2", "S");
    add_account(8, "Other Bank", "123456780", "3");
    session.expect_message("Select an account for the direct deposit |of the full payment amount.", "OK");
    session.expect_message("Confirm Delete", "&Yes");
    session.expect_message("Select an account for the direct deposit of the full payment amount.", "OK");
    session.on_window("UpdateDirectDeposit", [second](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Direct Deposit Info for Ada Lovelace");
        EXPECT_EQ(w.rows("?LIST"), 2);
        w.check("?PRE:DIRECTDEPOSITFULLAMT", true).press("?CLOSE");
        EXPECT_TRUE(w.is_open());
        w.choose("?FULLAMOUNTACCOUNT", "Second Bank");
        EXPECT_EQ(PRE.DirectDepAccountNumber.clip(), std::to_string(second));
        w.select_row("?LIST", 2).press("?DELETE");
        EXPECT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(PRE.DirectDepAccountNumber.clip(), "");
        EXPECT_EQ(w.text("?FULLAMOUNTACCOUNT"), "");
        w.close();  // refused: the full amount has no account
        EXPECT_TRUE(w.is_open());
        w.check("?PRE:DIRECTDEPOSITFULLAMT", false).press("?CLOSE");
    });
    PRE.DirectDeposit = 1;
    open("UpdateDirectDeposit");
    EXPECT_EQ(accounts(7), std::vector<std::string>{"First Bank/021000021/1/C"});
    EXPECT_FALSE(load_account(second));
}

TEST_F(EmployeeDirectDepositTest, AddingThroughTheListRefreshesTheFullAmountChoices) {
    add_account(8, "Someone Else's Bank", "123456780", "5");  // left in the buffer
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        f.type("?PRDD:BANKNAME", "New Bank").type("?PRDD:ROUTING", "021000021").type("?PRDD:ACCOUNT", "77");
        f.press("?OK");
    });
    session.on_window("UpdateDirectDeposit", [](WindowDriver& w) {
        w.press_key(key::Insert);
        EXPECT_EQ(w.rows("?LIST"), 1);
        w.check("?PRE:DIRECTDEPOSITFULLAMT", true).choose("?FULLAMOUNTACCOUNT", "New Bank").press("?CLOSE");
    });
    PRE.DirectDeposit = 1;
    EXPECT_EQ(open("UpdateDirectDeposit"), RequestCompleted);
    EXPECT_EQ(accounts(7), std::vector<std::string>{"New Bank/021000021/77/C"});
    EXPECT_EQ(accounts(8), std::vector<std::string>{"Someone Else's Bank/123456780/5/C"});
    EXPECT_EQ(PRE.DirectDepositFullAmt, 1);
    EXPECT_FALSE(PRE.DirectDepAccountNumber.clip().empty());
}

TEST_F(EmployeeDirectDepositTest, BankLookUpFillsNameAndRoutingOnly) {
    add_account(8, "Zeta Bank", "123456780", "1");
    add_account(9, "Alpha Bank", "021000021", "2");
    add_account(10, "Alpha Bank", "021000021", "3");  // the same pair once
    const auto mine = add_account(7, "Mine", "011000015", "44", "S");
    BuildBankList();
    ASSERT_EQ(BankList.size(), 3u);
    EXPECT_EQ(BankList[0].name, "Alpha Bank");
    session.on_window("LookupBank", [](WindowDriver& l) {
        EXPECT_EQ(l.rows("?BANKLIST"), 3);
        EXPECT_EQ(l.selected_row("?BANKLIST"), 1);
        EXPECT_EQ(l.cell("?BANKLIST", 1, 2), "021000021");
        l.double_click("?BANKLIST", 3);  // Zeta Bank
    });
    session.on_window("UpdatePRDDep", [](WindowDriver& f) {
        f.focus("?PRDD:BANKNAME").press_key(key::F2);
        EXPECT_EQ(f.text("?PRDD:BANKNAME"), "Zeta Bank");
        EXPECT_EQ(f.text("?PRDD:ROUTING"), "123456780");
        f.press("?OK");
    });
    ASSERT_TRUE(load_account(mine));
    EXPECT_EQ(open("UpdatePRDDep", ChangeRecord), RequestCompleted);
    EXPECT_EQ(accounts(7), std::vector<std::string>{"Zeta Bank/123456780/44/S"});
}

TEST_F(EmployeeDirectDepositTest, EmptyBankListSelectsNothing) {
    session.on_window("LookupBank", [](WindowDriver& l) {
        EXPECT_EQ(l.selected_row("?BANKLIST"), 0);
        l.press("?SELECT");
        EXPECT_TRUE(l.is_open());
        l.press("?CANCEL");
    });
    BankListChoice = {"stale", "1"};
    ProcedureTable::instance().call("LookupBank");
    EXPECT_EQ(BankListChoice.name, "");
}

}  // namespace
}  // namespace qal::employees::testing

namespace qal::employees::testing {
namespace {

TEST(EmployeeFormValues, ListsBelongToTheThreadThatFillsThem) {
    BankList = {{"Main Thread Bank", "021000021"}};
    DeductionNumberList = {5, 6};
    std::size_t banks_seen = 99, numbers_seen = 99;
    std::thread other([&] {
        banks_seen = BankList.size();
        numbers_seen = DeductionNumberList.size();
        BankList = {{"Other", "1"}, {"Other 2", "2"}};
    });
    other.join();
    EXPECT_EQ(banks_seen, 0u);
    EXPECT_EQ(numbers_seen, 0u);
    ASSERT_EQ(BankList.size(), 1u);
    EXPECT_EQ(BankList[0].name, "Main Thread Bank");
    BankList.clear();
    DeductionNumberList.clear();
}

TEST_F(EmployeeDirectDepositTest, VoucherPasswordIsMaskedAndSealedNeverInTheEmployee) {
    PRE.VoucherPassword = "";
    PRE.DirectDeposit = 1;
    session.next_window("UpdateDirectDeposit", [](WindowDriver& w) {
        EXPECT_TRUE(w.window().control("?PRE:VOUCHERPASSWORD").password);
        EXPECT_TRUE(w.enabled("?PRE:VOUCHERPASSWORD"));
        w.type("?PRE:VOUCHERPASSWORD", "s3cret").press("?CLOSE");
    });
    open("UpdateDirectDeposit");
    EXPECT_EQ(core::voucher_password::Reveal(PRE.EmployeeID), "s3cret");
    EXPECT_EQ(PRE.VoucherPassword.clip(), "");  // never in clear in the employee's record
    // Shown blank again; closing with it blank keeps the one sealed.
    session.next_window("UpdateDirectDeposit", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRE:VOUCHERPASSWORD"), "");
        w.press("?CLOSE");
    });
    open("UpdateDirectDeposit");
    EXPECT_EQ(core::voucher_password::Reveal(PRE.EmployeeID), "s3cret");
}

}  // namespace
}  // namespace qal::employees::testing
