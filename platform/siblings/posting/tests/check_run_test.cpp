// A printed check run beyond the plain case: figures past their fields, accounts the chart lacks,
// the funds transfer and the account-reconciliation export.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include "platform/data/records/PRPrior.h"

namespace qal::posting::testing {
namespace {

using data::Level;

class CheckRun : public PostTimesheets {
  protected:
    void SetUp() override {
        PostTimesheets::SetUp();
        ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {salary("2000.00")}), 0u);
        post();
        ASSERT_EQ(POSTTYPE, 99);
    }
    static Decimal account_total(const char* account) {
        Decimal sum;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign)
            if (GLT.Account.clip() == account) sum += GLT.Amount;
        return sum;
    }
};

TEST_F(CheckRun, AFigurePastItsFieldStopsTheRunAndNamesIt) {
    // Ann's prior gross is already at the top of its field: 2,000.00 more cannot be held.
    auto& pr = Access_PRPrior();
    (void)pr.PrimeRecord();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    PRP.YTDFedGross = D("9999999999999.00");
    PRP.YTDFedGrossUser = D("9999999999999.00");
    ASSERT_EQ(pr.Insert(), Level::Benign);
    const auto rows = Access_GLTrans().Records();

    messages.expect("Check Run Not Posted", 1u);
    print_run(0);
    EXPECT_EQ(POSTTYPE, 0);
    ASSERT_FALSE(messages.seen().empty());
    EXPECT_NE(messages.seen().back().text.find("Figure PRP:YTDFedGross of (1) Ann Able would be 10000000001999.00"),
              std::string::npos)
        << messages.seen().back().text;
    // Nothing stays: not the payment, not the marks of the run, not a figure.
    EXPECT_EQ(paychecks().at(0).Paid, 0);
    EXPECT_TRUE(paychecks().at(0).CheckNo.clip().empty());
    EXPECT_EQ(Access_GLTrans().Records(), rows);
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDFedGross, D("9999999999999.00"));
    EXPECT_EQ(PRP.Q2FedGross, Decimal{});
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
