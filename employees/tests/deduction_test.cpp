// The employee's standard deduction form.
#include "employees/DeductionNoteHook.h"
#include "employees/tests/employee_fixture.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"

namespace qal::employees::testing {
namespace {

struct Dictionary {
    int number;
    const char* description;
    const char* type;
    const char* limit = "0";
    int accrual = 0;
    int direct_deposit = 0;
    int match = 0;
    int vendor = 0;
    int batch = 0;
};

class EmployeeDeductionTest : public EmployeeTest {
  protected:
    void SetUp() override {
        const Dictionary rows[] = {
            {5, "Union Dues and Assessments", "Flat Amount", "500.00", 0, 0, 0, 10, 3},
            {6, "Garnishment", "Percent of Net"},
            {7, "401k", "Percent of Gross", "0", 0, 0, 1},
            {8, "Savings Deposit", "Flat Amount", "0", 0, 1},
            {9, "Vacation Accrual", "Percent of Gross", "0", 1},
        };
        for (const auto& r : rows) {
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = static_cast<std::uint16_t>(r.number);
            PRD.Description = r.description;
            PRD.TYPE = r.type;
            PRD.LIMIT = Decimal::from_text(r.limit);
            PRD.ACCRUAL = static_cast<std::uint8_t>(r.accrual);
            PRD.DIRECTDEPOSIT = static_cast<std::uint8_t>(r.direct_deposit);
            PRD.EMPLOYERMATCH = static_cast<std::uint8_t>(r.match);
            PRD.VENDORID = static_cast<std::uint32_t>(r.vendor);
            PRD.APBATCHID = static_cast<std::uint16_t>(r.batch);
            PRD.LIMITBASE = "Gross Wage";
            ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        }
        APV = APVENDORRecord{};
        APV.VendorID = 10;
        ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
        APB = APBATCHRecord{};
        APB.BATCHID = 3;
        ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    }
    // A test that puts in a maker of its own gives the module's back.
    void TearDown() override {
        SetDeductionNoteMaker(module_maker_);
        EmployeeTest::TearDown();
    }
    const DeductionNoteMaker module_maker_ = GetDeductionNoteMaker();
    static void add_deduction(std::uint32_t employee, int number, double rate = 0) {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        PRED.RATE = rate;
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    }
    static bool load_deduction(std::uint32_t employee, int number) {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        return Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED) == data::Level::Benign;
    }
    static long rows(data::FileManager& f) { return static_cast<long>(f.Records()); }
    int open_new() {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = 7;
        return open("UpdatePREmployeeDeduction", InsertRecord);
    }
};

TEST_F(EmployeeDeductionTest, NewDeductionTakesTheDictionaryDefaults) {
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding an Employee Deduction  (New)");
        EXPECT_FALSE(f.visible("?PRED:NOTTOEXCEED"));
        EXPECT_FALSE(f.enabled("?PRED:MATCHVENDORID"));
        f.type("?PRED:DEDNUMBER", "5");
        EXPECT_EQ(f.text("?PRED:DEDDESCRIPTION"), "Union Dues and Asses");
        EXPECT_EQ(f.text("?PRED:RATE:PROMPT"), "Rate per Pay Period");
        EXPECT_EQ(f.text("?PRED:VENDORID"), "10");
        EXPECT_EQ(f.text("?PRED:APBATCHID"), "3");
        EXPECT_FALSE(f.visible("?PRED:WEEKLYLIMIT"));
        f.type("?PRED:RATE", "25").type("?PRED:CASENO", "C-1").press("?OK");
    });
    EXPECT_EQ(open_new(), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(PRED.LIMIT.to_string(2), "500.00");
    EXPECT_EQ(PRED.VENDORID.to_string(), "10");
    EXPECT_EQ(PRED.RATE, 25.0);
    EXPECT_EQ(PRED.CaseNo.clip(), "C-1");
    EXPECT_TRUE(DeductionsChanged);
}

TEST_F(EmployeeDeductionTest, AnotherNumberOnAStoredRowKeepsItsLimitAndPayee) {
    add_deduction(7, 6, 10);
    ASSERT_TRUE(load_deduction(7, 6));
    PRED.LIMIT = Decimal(40);
    PRED.VENDORID = Decimal(77);
    ASSERT_EQ(Access_PREmpD().TryUpdate(), data::Level::Benign);
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "5");
        EXPECT_EQ(f.text("?PRED:DEDDESCRIPTION"), "Union Dues and Asses");
        EXPECT_EQ(f.text("?PRED:VENDORID"), "77");  // entered before: the dictionary's stays out
        EXPECT_EQ(f.text("?PRED:APBATCHID"), "3");  // empty: the dictionary's
        f.press("?OK");
    });
    ASSERT_TRUE(load_deduction(7, 6));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(PRED.LIMIT.to_string(2), "40.00");
}

TEST_F(EmployeeDeductionTest, DuplicateNumberOfTheSameEmployeeIsRefused) {
    add_deduction(7, 5);
    add_deduction(7, 6);
    add_deduction(8, 7);  // another employee's number is free
    GLO.AUDIBLEBEEPS = 1;
    session.expect_message("Duplicate Deduction", "OK");
    session.next_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "5").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.type("?PRED:DEDNUMBER", "7").press("?OK");
    });
    ASSERT_TRUE(load_deduction(7, 6));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCompleted);
    EXPECT_EQ(session.beeps(), 1);
    EXPECT_TRUE(load_deduction(7, 7));
    // keeping its own number passes
    session.next_window("UpdatePREmployeeDeduction", [](WindowDriver& f) { f.press("?OK"); });
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCompleted);
}

TEST_F(EmployeeDeductionTest, PercentOfNetAtAHundredLeavesNoMinimumNetPay) {
    add_deduction(7, 6, 50);
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing an Employee Deduction  (Ada Lovelace)");
        EXPECT_TRUE(f.visible("?PRED:PERCENTOFCURRENTNET"));
        EXPECT_TRUE(f.enabled("?PRED:NETLIMIT"));
        EXPECT_EQ(f.text("?PRED:RATE:PROMPT"), "Percent of Net Pay");
        f.type("?PRED:NETLIMIT", "300");
        f.type("?PRED:RATE", "100");
        EXPECT_FALSE(f.enabled("?PRED:NETLIMIT"));
        EXPECT_EQ(f.text("?PRED:NETLIMIT"), "");
        f.type("?PRED:RATE", "99");
        EXPECT_TRUE(f.enabled("?PRED:NETLIMIT"));
        f.type("?PRED:RATE", "100").press("?OK");
    });
    ASSERT_TRUE(load_deduction(7, 6));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 6));
    EXPECT_TRUE(PRED.NETLIMIT.is_zero());
}

TEST_F(EmployeeDeductionTest, FlatAmountSavesNoPerPeriodLimit) {
    add_deduction(7, 5, 10);
    ASSERT_TRUE(load_deduction(7, 5));
    PRED.NOTTOEXCEED = Decimal(75);
    ASSERT_EQ(Access_PREmpD().TryUpdate(), data::Level::Benign);
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) { f.press("?OK"); });
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_TRUE(PRED.NOTTOEXCEED.is_zero());
}

TEST_F(EmployeeDeductionTest, VendorNeedsABatchButABatchNeedsNoVendor) {
    session.expect_message("Missing Batch Number", "OK");
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "6").type("?PRED:VENDORID", "10").press("?OK");
        EXPECT_TRUE(f.is_open());
        EXPECT_EQ(f.window().focus(), f.window().number("?PRED:APBATCHID"));
        f.type("?PRED:VENDORID", "").type("?PRED:APBATCHID", "3").press("?OK");
    });
    EXPECT_EQ(open_new(), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 6));
    EXPECT_TRUE(PRED.VENDORID.is_zero());
    EXPECT_EQ(PRED.APBATCHID.to_string(), "3");
}

TEST_F(EmployeeDeductionTest, DirectDepositDeductionPaysIntoAnAccountWithTheCheckingCode) {
    add_account(7, "First Bank", "021000021", "111");
    const auto savings = add_account(7, "First Bank", "021000021", "222", "S");
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        EXPECT_FALSE(f.enabled("?PRDD:BANKNAME"));
        f.type("?PRED:DEDNUMBER", "8");
        EXPECT_TRUE(f.enabled("?PRDD:BANKNAME"));
        f.choose("?PRDD:BANKNAME", 2).type("?PRED:RATE", "50").press("?OK");
    });
    EXPECT_EQ(open_new(), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 8));
    EXPECT_EQ(PRED.DDAccountID, savings);
    EXPECT_EQ(PRED.DDTypeCode.clip(), "C");
}

TEST_F(EmployeeDeductionTest, AccrualPageStoresTheInvoiceChoiceByPosition) {
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "9");
        EXPECT_EQ(f.window().control("?SHEET").choice, 2);
        EXPECT_EQ(f.text("?PROMPT19"), "Accrued Amount");
        EXPECT_EQ(f.window().control("?PRED:RATE:2").picture, "@n-21.5~%~b");
        f.type("?PRED:RATE:2", "3.25")
            .choose("?PRED:MATCHAPCREATENEW:2", "Create a New Invoice")
            .press("?OK");
    });
    EXPECT_EQ(open_new(), RequestCompleted);
    ASSERT_TRUE(load_deduction(7, 9));
    EXPECT_EQ(PRED.MATCHAPCREATENEW, 2);
    EXPECT_EQ(PRED.RATE, 3.25);
}

TEST_F(EmployeeDeductionTest, UnknownNumberOpensTheDictionaryAndACancelKeepsTheEntry) {
    session.next_window("BrowsePRDed", [](WindowDriver& p) { p.press("?CLOSE"); });
    session.next_window("BrowsePRDed", [](WindowDriver& p) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = 7;
        ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), data::Level::Benign);
        p.press("?SELECT");
    });
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "99");
        EXPECT_EQ(f.window().focus(), f.window().number("?PRED:DEDNUMBER"));
        f.press("?CALLLOOKUP");
        EXPECT_EQ(f.text("?PRED:DEDNUMBER"), "7");
        EXPECT_EQ(f.text("?PRED:DEDDESCRIPTION"), "401k");
        EXPECT_TRUE(f.visible("?PRED:NOTTOEXCEED"));
        EXPECT_TRUE(f.enabled("?PRED:MATCHVENDORID"));
        f.press("?CANCEL");
    });
    EXPECT_EQ(open_new(), RequestCancelled);
}

TEST_F(EmployeeDeductionTest, ReadOnlyUserIsRefusedOnOkAndDelete) {
    add_deduction(7, 5, 10);
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:RATE", "20").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", ChangeRecord), RequestCancelled);
    session.expect_message("Insufficient Access", "OK");
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", DeleteRecord), RequestCancelled);
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(PRED.RATE, 10.0);
    EXPECT_FALSE(DeductionsChanged);
}

TEST_F(EmployeeDeductionTest, DeleteAsksAndRemovesTheRow) {
    add_deduction(7, 5, 10);
    session.expect_message("Confirm Delete", "&Yes");
    ASSERT_TRUE(load_deduction(7, 5));
    EXPECT_EQ(open("UpdatePREmployeeDeduction", DeleteRecord), RequestCompleted);
    EXPECT_FALSE(load_deduction(7, 5));
}

TEST_F(EmployeeDeductionTest, MonthFigureShowsBesideTheCurrentFiscalYear) {
    add_deduction(7, 5, 10);
    for (int year : {2025, 2026}) {
        PRPD = PRPriorDRecord{};
        PRPD.EmployeeID = 7;
        PRPD.DedNumber = 5;
        PRPD.EARNINGSYEAR = static_cast<std::uint16_t>(year);
        PRPD.MAR = Decimal::from_text(year == 2025 ? "11.00" : "33.30");
        PRPD.QUARTER1USER = Decimal::from_text("99.99");
        ASSERT_EQ(Access_PRPriorD().TryInsert(), data::Level::Benign);
    }
    CurrentFiscalYear = 2026;
    CurrentFiscalMonth = 3;
    session.on_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        ASSERT_EQ(f.rows("?LIST"), 2);
        f.select_row("?LIST", 1);
        EXPECT_FALSE(f.visible("?MONTHGROUP"));
        EXPECT_EQ(f.text("?PRPD:QUARTER1USER"), "99.99");
        f.select_row("?LIST", 2);
        EXPECT_TRUE(f.visible("?MONTHGROUP"));
        EXPECT_EQ(f.text("?LOC:MONTHTODATE"), "33.30");
        f.press("?CANCEL");
    });
    ASSERT_TRUE(load_deduction(7, 5));
    open("UpdatePREmployeeDeduction", ChangeRecord);
}

// A note that writes its PREmpHst row and then fails or succeeds as told.
struct TestNote final : DeductionNote {
    static inline bool fail = false;
    static inline int asked = 0;
    bool wanted() override {
        ++asked;
        return true;
    }
    bool write() override {
        auto& h = Access_PREmpHst();
        if (h.PrimeRecord() != data::Level::Benign) return false;
        PREH.EMPLOYEEID = PRED.EmployeeID;
        PREH.Type = "Auto";
        PREH.Description = "note";
        return h.TryInsert() == data::Level::Benign && !fail;
    }
};
std::unique_ptr<DeductionNote> make_test_note(int) {
    return std::make_unique<TestNote>();
}

TEST_F(EmployeeDeductionTest, NoteAndRowAreWrittenTogetherOrNotAtAll) {
    SetDeductionNoteMaker(&make_test_note);
    TestNote::asked = 0;
    TestNote::fail = true;
    session.next_window("UpdatePREmployeeDeduction", [](WindowDriver& f) {
        f.type("?PRED:DEDNUMBER", "6").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open_new(), RequestCancelled);
    EXPECT_EQ(rows(Access_PREmpHst()), 0);
    EXPECT_EQ(rows(Access_PREmpD()), 0);
    TestNote::fail = false;
    session.next_window("UpdatePREmployeeDeduction",
                        [](WindowDriver& f) { f.type("?PRED:DEDNUMBER", "6").press("?OK"); });
    EXPECT_EQ(open_new(), RequestCompleted);
    EXPECT_EQ(rows(Access_PREmpHst()), 1);
    EXPECT_EQ(rows(Access_PREmpD()), 1);
    EXPECT_EQ(TestNote::asked, 2);
}

TEST_F(EmployeeDeductionTest, ATimesheetChangeLeavesItsNoteThroughTheRealMaker) {
    ASSERT_NE(GetDeductionNoteMaker(), nullptr);
    SYS = SystemsRecord{};
    SYS.LOGEMPLOYEECHANGES = 1;
    if (Access_Systems().Records() == 0)
        ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    else {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
        SYS.LOGEMPLOYEECHANGES = 1;
        ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    }
    JOBFIELD = "Timesheets";
    PRTH = PRTimHdRecord{};
    PRTH.EmployeeID = 7;
    session.next_window("UpdatePREmployeeDeduction",
                        [](WindowDriver& f) { f.type("?PRED:DEDNUMBER", "6").press("?OK"); });
    EXPECT_EQ(open_new(), RequestCompleted);
    JOBFIELD = "";
    EXPECT_EQ(rows(Access_PREmpD()), 1);
    EXPECT_EQ(rows(Access_PREmpHst()), 1);
}

}  // namespace
}  // namespace qal::employees::testing
