// The automatic change history written when the employee form saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employees/EmployeeSnapshot.h"
#include "employees/LogEmployeeChanges.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

class ChangeHistoryTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        SYS = SystemsRecord{};
        SYS.LOGEMPLOYEECHANGES = 1;
        ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FullName = "Ada Stone";
        PRE.Address1 = "1 Main St";
        PRE.City = "Dayton";
        PRE.State = "OH";
        PRE.Zip = "45402";
        PRE.SSN = 12345678;  // written without its leading zero
        PRE.PayType = "Hourly";
        PRE.RegularRate = 20;
        PRE.Status = 1;
        PRE.FICA = 1;
        PRE.TaxState = "OH";
        PRE.W4FormYear = "2024";
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    void TearDown() override {
        UserID = "ADM";
        ModuleTest::TearDown();
    }
    static void add_deduction(std::uint16_t number, const char* description, double rate,
                              bool accrual = false, bool direct_deposit = false) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        PRD.Description = description;
        PRD.ACCRUAL = accrual ? 1 : 0;
        PRD.DIRECTDEPOSIT = direct_deposit ? 1 : 0;
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
        PRED = PREmpDRecord{};
        PRED.EmployeeID = PRE.EmployeeID;
        PRED.DedNumber = number;
        PRED.DEDDESCRIPTION = description;
        PRED.RATE = rate;
        ASSERT_EQ(Access_PREmpD().TryPrimeAutoInc(), data::Level::Benign);
        PRED.EmployeeID = PRE.EmployeeID;
        PRED.DedNumber = number;
        PRED.DEDDESCRIPTION = description;
        PRED.RATE = rate;
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    }
    // The employee as the form keeps it while the user edits it.
    static PREmpRecord reload() {
        PRE.EmployeeID = 7;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        return PRE;
    }
    static std::vector<PREmpHstRecord> entries() {
        std::vector<PREmpHstRecord> out;
        Access_PREmpHst().Set(PREH_KEYRECORDID);
        while (Access_PREmpHst().Next() == data::Level::Benign) out.push_back(PREH);
        return out;
    }
    static std::vector<std::string> lines(const std::string& memo) {
        std::vector<std::string> out;
        std::size_t at = 0;
        while (true) {
            const auto end = memo.find("\r\n", at);
            out.push_back(memo.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) return out;
            at = end + 2;
        }
    }
    // Takes the snapshot, lets `edit` change the buffer (and files), then saves a change.
    template <class Edit>
    void change(Edit edit, std::string eeo_now = "None") {
        reload();
        const EmployeeSnapshot before = TakeEmployeeSnapshot();
        edit();
        LogEmployeeChanges(true, before, eeo_now);
    }
};

TEST_F(ChangeHistoryTest, NewEmployeeSummaryWithItsDeductionsAndWage) {
    UserID = "AB";  // a two-character id keeps its blank
    add_deduction(10, "Union Dues", 12.5);
    reload();
    PRE.PayPeriods = 26;
    PRE.AdditionalFederalType = 1;
    PRE.AdditionalFederal = Decimal(5);
    LogEmployeeChanges(false, EmployeeSnapshot{}, "None");

    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Type.clip(), "Auto");
    EXPECT_EQ(rows[0].Description.clip(), "New Employee entered by AB");
    EXPECT_EQ(ChangeDescription(), "Changes to Employee (by AB )");
    EXPECT_EQ(rows[0].NEWWAGE, Decimal(20));
    EXPECT_EQ(rows[0].EMPLOYEEID, 7u);
    const auto l = lines(rows[0].MEMO.str());
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], "Ada Stone");
    EXPECT_EQ(l[3], "Dayton, OH 45402");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[7], "Social Security: 12345678");
    EXPECT_EQ(l[8], "Marital Status: Single");
    const std::string memo = rows[0].MEMO.str();
    EXPECT_NE(memo.find("    Extra Withholding:         5.00%"), std::string::npos) << memo;
    EXPECT_NE(memo.find("Pay Periods: 26"), std::string::npos);
    EXPECT_NE(memo.find("Regular Rate: 20.00"), std::string::npos);
    EXPECT_NE(memo.find("\r\n\r\nDeduction (10) Union Dues added with the following settings:\r\n"
                        "Deduction Rate set to 12.5."),
              std::string::npos)
        << memo;
}

TEST_F(ChangeHistoryTest, OptionOffWritesNothingAndAsksNothing) {
    add_deduction(20, "Direct Dep", 100, false, true);
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.LOGEMPLOYEECHANGES = 0;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    PRE.DirectDeposit = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    LogEmployeeChanges(false, EmployeeSnapshot{}, "None");
    change([] {
        PRE.City = "Akron";
        PRE.DirectDeposit = 0;
    });
    EXPECT_TRUE(entries().empty());
}

TEST_F(ChangeHistoryTest, NoDifferenceNoEntry) {
    change([] {});
    EXPECT_TRUE(entries().empty());
}

TEST_F(ChangeHistoryTest, OwnFieldLinesInTheirForms) {
    struct Case {
        const char* name;
        void (*edit)();
        const char* line;
        bool plain_rate_lines = false;
    };
    const Case cases[] = {
        {"address cleared", [] { PRE.Address1 = ""; }, "Address 1 of '1 Main St' was removed."},
        {"city changed", [] { PRE.City = "Akron"; }, "City changed from 'Dayton' to 'Akron.'"},
        {"rate from zero, option off", [] { PRE.OvertimeRate = 25; }, "Overtime Rate of 25.00 was added."},
        {"rate from zero, option on", [] { PRE.OvertimeRate = 25; },
         "Overtime Rate changed from 0.00 to 25.00.", true},
        {"other income entered", [] { PRE.FEDOTHERINCOME = Decimal(1200); },
         "W-4 Other Income Amount set at 1,200.00."},
        {"status", [] { PRE.Status = 2; }, "Employee Status changed from Active to Terminated."},
        {"licence added", [] { PRE.DriverLicense = "D123"; }, "Drivers License Number D123 was added."},
        {"fica off", [] { PRE.FICA = 0; }, "Pay FICA box was unchecked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Access_PREmpHst().Empty();
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
        SYS.RATECHANGELINES = c.plain_rate_lines ? 1 : 0;
        ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
        const PREmpRecord kept = reload();
        change(c.edit);
        const auto rows = entries();
        ASSERT_EQ(rows.size(), 1u);
        const auto l = lines(rows[0].MEMO.str());
        ASSERT_EQ(l.size(), 2u) << rows[0].MEMO.str();
        EXPECT_EQ(l[0], "List of Changes:");
        EXPECT_EQ(l[1], c.line);
        EXPECT_EQ(rows[0].Description.clip(), "Changes to Employee (by ADM)");
        PRE = kept;
    }
}

TEST_F(ChangeHistoryTest, SalaryWinsTheNewWageOverTheRate) {
    change([] {
        PRE.RegularRate = 21.255;
        PRE.YearlySalary = Decimal(52000);
    });
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0].NEWWAGE, Decimal(52000));
    Access_PREmpHst().Empty();
    change([] { PRE.RegularRate = 22.5; });
    EXPECT_EQ(entries()[0].NEWWAGE, Decimal::from_text("22.5"));
}

TEST_F(ChangeHistoryTest, DeductionsAddedChangedAndRemoved) {
    add_deduction(10, "Union Dues", 12.5);
    add_deduction(11, "Pension", 3, true);
    change([] {
        PRED.EmployeeID = 7;
        PRED.DedNumber = 10;
        ASSERT_EQ(Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED), data::Level::Benign);
        PRED.RATE = 15;
        ASSERT_EQ(Access_PREmpD().TryUpdate(), data::Level::Benign);
        PRED.DedNumber = 11;
        ASSERT_EQ(Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED), data::Level::Benign);
        ASSERT_EQ(Access_PREmpD().TryDelete(), data::Level::Benign);
    });
    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].NEWWAGE.is_zero());
    EXPECT_EQ(rows[0].MEMO.str(),
              "List of Changes to Deduction (10) Union Dues:\r\n"
              "Deduction Rate changed from 12.50 to 15.00.\r\n"
              "\r\n"
              "Accrual (11) Pension removed.");
}

TEST_F(ChangeHistoryTest, TimeOffPlanMethodAndLimits) {
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.VacationTitle = "Vacation";
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    reload();
    PRE.VacType = "H";
    PRE.VacRate = 1;
    PRE.VacFrequency = Decimal(1);
    PRE.VacInterval = "Pay Period";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    change([] {
        PRE.VacRate = 8;
        PRE.VacFrequency = Decimal(2);
        PRE.VacInterval = "Month";
        PRE.VacLimitType = 1;
    });
    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].MEMO.str(),
              "List of Changes:\r\n"
              "Changes to Vacation tracking:\r\n"
              "    Method changed from \"1 Hour per Pay Period\"\r\n"
              "    to \"8 Hours every 2 Months\".\r\n"
              "    The \"Annual Limit\" box was checked");
}

TEST_F(ChangeHistoryTest, StateWithholdingAndPriorFigures) {
    PRTT = PRTaxTblRecord{};
    PRTT.TABLEID = 3;
    PRTT.StateID = "OH";
    PRTT.TableName = "Ohio Single";
    ASSERT_EQ(Access_PRTaxTbl().TryInsert(), data::Level::Benign);
    PRES = PREmpSRecord{};
    ASSERT_EQ(Access_PREmpS().TryPrimeAutoInc(), data::Level::Benign);
    PRES.EmployeeID = 7;
    PRES.StateID = "OH";
    ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    PRPS = PRPriorSRecord{};
    ASSERT_EQ(Access_PRPriorS().TryPrimeAutoInc(), data::Level::Benign);
    PRPS.EmployeeID = 7;
    PRPS.StateID = "OH";
    PRPS.EarningsYear = 2026;
    ASSERT_EQ(Access_PRPriorS().TryInsert(), data::Level::Benign);
    change([] {
        PRES.EmployeeID = 7;
        PRES.StateID = "OH";
        ASSERT_EQ(Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE), data::Level::Benign);
        PRES.TaxTable = 3;
        PRES.EXEMPTIONS = 2;
        ASSERT_EQ(Access_PREmpS().TryUpdate(), data::Level::Benign);
        PRPS.EmployeeID = 7;
        PRPS.StateID = "OH";
        PRPS.EarningsYear = 2026;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), data::Level::Benign);
        ASSERT_TRUE(Access_PRPriorS().Put("Q2StateTaxUser", Value(Decimal::from_text("12.34"))));
        ASSERT_EQ(Access_PRPriorS().TryUpdate(), data::Level::Benign);
    });
    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].MEMO.str(),
              "List of Changes:\r\n"
              "OH tax table set to Ohio Single\r\n"
              "OH Number of Exemptions changed from 0 to 2.\r\n"
              "2026 Q2 OH State Tax changed from 0 to 12.34.");
}

TEST_F(ChangeHistoryTest, AskingOptionAndTheDirectDepositQuestion) {
    add_deduction(20, "Direct Dep", 100, false, true);
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.LOGEMPLOYEECHANGES = 2;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    reload();
    PRE.DirectDeposit = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    session.expect_message("Turn Off Direct Deposit Deductions?", "&Yes")
        .expect_message("Add a note describing changes to this Employee?", "&No");
    change([] { PRE.DirectDeposit = 0; });
    // No note, yet the rates the question set to zero stay zero.
    EXPECT_TRUE(entries().empty());
    PRED.EmployeeID = 7;
    PRED.DedNumber = 20;
    ASSERT_EQ(Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED), data::Level::Benign);
    EXPECT_EQ(PRED.RATE, 0);
}

// The questions come before the save's transaction: asking writes nothing; the writes come after,
// and the entry lists the rates the answer set to zero.
TEST_F(ChangeHistoryTest, AskingWritesNothingAndTheWriteFollowsTheAnswers) {
    add_deduction(20, "Direct Dep", 100, false, true);
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.LOGEMPLOYEECHANGES = 2;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    reload();
    PRE.DirectDeposit = 1;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    reload();
    const EmployeeSnapshot before = TakeEmployeeSnapshot();
    PRE.DirectDeposit = 0;
    session.expect_message("Turn Off Direct Deposit Deductions?", "&Yes")
        .expect_message("Add a note describing changes to this Employee?", "&Yes");
    const auto answers = AskEmployeeChangeQuestions(true, before, "None");
    EXPECT_TRUE(answers.zero_direct_deposit);
    EXPECT_TRUE(answers.write_note);
    const auto rate = [] {
        PRED.EmployeeID = 7;
        PRED.DedNumber = 20;
        EXPECT_EQ(Access_PREmpD().TryFetch(PRED_KEYEMPLOYEEDED), data::Level::Benign);
        return PRED.RATE;
    };
    EXPECT_EQ(rate(), 100);
    EXPECT_TRUE(entries().empty());
    ASSERT_TRUE(WriteEmployeeChanges(true, before, "None", answers));
    EXPECT_EQ(rate(), 0);
    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].MEMO.str().find("Direct Dep"), std::string::npos) << rows[0].MEMO.str();
}

TEST_F(ChangeHistoryTest, MemoKeepsItsFirstThousandCharacters) {
    change([] {
        PRE.FullName = std::string(50, 'n');
        PRE.Email = std::string(60, 'e');
        for (int i = 1; i <= 15; ++i)
            ASSERT_TRUE(Access_PREmp().Put("UD" + std::to_string(i), Value(std::string(40, 'x'))));
    });
    const auto rows = entries();
    ASSERT_EQ(rows.size(), 1u);
    const std::string memo = rows[0].MEMO.str();
    EXPECT_EQ(memo.size(), kHistoryMemoWidth);
    EXPECT_EQ(memo.rfind("List of Changes:", 0), 0u);
}

}  // namespace
}  // namespace qal::employees
