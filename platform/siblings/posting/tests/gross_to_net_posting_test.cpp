// The gross-to-net specials through a posting: railroad Tier II, workers comp wage limits, a target
// net and union fringes, each leaving a balanced ledger and the figures it moves.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include <map>

#include "platform/data/backend.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

const Day kPeriodEnd = make_date(6, 14, 2024);

SampleLine salary(const char* amount, const char* state = "TX") {
    SampleLine l;
    l.type = 6;
    l.amount = D(amount);
    l.state = state;
    return l;
}

class PostedSpecials : public PostingTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sample::write_employee({1, "Ann Able"})); }
    // Writes the timesheet, lets edit change each of its lines, posts it and answers the paycheck.
    PRTransRecord post(std::vector<SampleLine> lines, const std::function<void(std::size_t)>& edit = {},
                       Day period_end = kPeriodEnd) {
        const auto id = sample::write_timesheet(1, 1, period_end, lines);
        EXPECT_NE(id, 0u);
        if (edit) {
            auto& det = Access_PRTimDet();
            det.Clear();
            PRTD.TIMESHEETID = id;
            det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
            std::vector<std::int64_t> rows;
            while (det.Next() == Level::Benign && PRTD.TIMESHEETID == id) rows.push_back(det.Position());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(det.Reget(rows[i]), Level::Benign);
                edit(i);
                EXPECT_EQ(det.Update(), Level::Benign);
            }
        }
        sample::tag_batches({1});
        PostingControl();
        EXPECT_EQ(POSTTYPE, 99);
        EXPECT_EQ(ledger_total(), Decimal{});
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        EXPECT_EQ(tr.Previous(), Level::Benign);
        return PRTR;
    }
    void pay_all(Day date) {
        std::uint32_t check = 7001;
        ASSERT_TRUE(sample::pay_unpaid({date, &check}));
        EXPECT_EQ(ledger_total(), Decimal{});
    }
};

// Railroad 2024: Tier II 4.9% / 13.1% of 2,000.00 = 98.00 / 262.00; RUIA 6% with no credit = 120.00.
TEST_F(PostedSpecials, RailroadPostsTierIIAndItsPriorFigures) {
    auto& sys = Access_Systems();
    sys.Set();
    ASSERT_EQ(sys.Next(), Level::Benign);
    SYS.PAYROLLTYPE = 1;
    SYS.T2Deduct = "2110";
    SYS.T2Accrual = "2110";
    ASSERT_EQ(sys.Update(), Level::Benign);
    auto& y = Access_PRTAXYR();
    y.Set();
    ASSERT_EQ(y.Next(), Level::Benign);
    PRTY.T2EMPLERATE = D("4.9");
    PRTY.T2EMPLRRATE = D("13.1");
    PRTY.T2EMPLELIMIT = D("125100");
    PRTY.T2EMPLRLIMIT = D("125100");
    ASSERT_EQ(y.Update(), Level::Benign);

    const PRTransRecord t = post({salary("2000.00")});
    EXPECT_EQ(t.T2WITHHELD, D("98.00"));
    EXPECT_EQ(t.T2ACCRUED, D("262.00"));
    EXPECT_EQ(t.FedUnemp, D("120.00"));
    EXPECT_EQ(t.NetPay, D("1585.31"));
    auto& det = Access_PRDetail();
    det.Set(PRDET_KEYDETAILID);
    ASSERT_EQ(det.Next(), Level::Benign);
    EXPECT_EQ(PRDET.T2With, D("98.00"));

    pay_all(make_date(6, 20, 2024));
    auto& pr = Access_PRPrior();
    pr.Clear();
    PRP.EmployeeID = 1;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.YTDTier2EmpleUser, D("98.00"));
    EXPECT_EQ(PRP.Q2Tier2Emplr, D("262.00"));
}

// Class 5403 in CA at 10%: 2,000.00 a check for the class; 2,500.00 a year for the employee.
TEST_F(PostedSpecials, WorkersCompStopsAtItsLimits) {
    auto& c = Access_PRStWC();
    (void)c.PrimeRecord();
    PRSW.STATEID = "CA";
    PRSW.WCID = "5403";
    PRSW.WAGELIMIT = D("2000");
    ASSERT_EQ(c.Insert(), Level::Benign);
    const auto wc_lines = [](std::size_t) {
        PRTD.WCID = "5403";
        PRTD.WCState = "CA";
        PRTD.WCEMPLRRATE = 10;
    };
    PRTransRecord t = post({salary("1500.00", "CA"), salary("1000.00", "CA")}, wc_lines);
    EXPECT_EQ(t.WCWages, D("2000.00"));
    EXPECT_EQ(t.WCAccrued, D("200.00"));

    auto& es = Access_PREmpS();
    es.Clear();
    PRES.EmployeeID = 1;
    PRES.StateID = "CA";
    ASSERT_EQ(es.Fetch(PRES_KEYEMPLOYEESTATE), Level::Benign);
    PRES.WCWAGELIMIT = D("2500");
    ASSERT_EQ(es.Update(), Level::Benign);
    t = post({salary("1500.00", "CA"), salary("1000.00", "CA")}, wc_lines, make_date(6, 28, 2024));
    EXPECT_EQ(t.WCWages, D("500.00"));
    EXPECT_EQ(t.WCAccrued, D("50.00"));
}

// Additional hourly workers comp in TX at 0.50 (employer) and 0.10 (employee) an hour on 48 hours
// of class 5403 (40 + 8 at 25.00): 24.00 and 4.80, by hours 20.00 + 4.00 and 4.00 + 0.80.
// 1,200.00 biweekly: federal 31,200 - 8,600 = 22,600 -> 1,160 + 600 = 1,760 / 26 = 67.69,
// SS 74.40, Medicare 17.40; net 1,200.00 - 67.69 - 74.40 - 17.40 - 4.80 = 1,035.71.
TEST_F(PostedSpecials, AdditionalHourlyWorkersCompIsChargedAndWithheld) {
    auto& st = Access_PRState();
    st.Clear();
    PRS.StateID = "TX";
    ASSERT_EQ(st.Fetch(PRS_KEYSTATEID), Level::Benign);
    PRS.AddWCEmployerRate = 0.5;
    PRS.AddWCEmployeeRate = 0.1;
    PRS.AddWCEmployerAcct = "2150";
    ASSERT_EQ(st.Update(), Level::Benign);
    SampleLine work;
    work.type = 1;
    work.hours = Decimal{40};
    work.rate = D("25.00");
    SampleLine more = work;
    more.hours = Decimal{8};
    // The employee side's account is missing: nothing is posted.
    const auto id = sample::write_timesheet(1, 1, kPeriodEnd, {work, more});
    ASSERT_NE(id, 0u);
    auto& det = Access_PRTimDet();
    det.Clear();
    PRTD.TIMESHEETID = id;
    det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
    std::vector<std::int64_t> rows;
    while (det.Next() == Level::Benign && PRTD.TIMESHEETID == id) rows.push_back(det.Position());
    for (auto row : rows) {
        ASSERT_EQ(det.Reget(row), Level::Benign);
        PRTD.WCID = "5403";
        PRTD.WCState = "TX";
        ASSERT_EQ(det.Update(), Level::Benign);
    }
    messages.expect("Posting Not Completed", 1u);
    sample::tag_batches({1});
    PostingControl();
    EXPECT_EQ(POSTTYPE, 0);
    EXPECT_NE(messages.seen().back().text.find(
                  "Account  (employee additional workers comp TX) is not in the chart of accounts."),
              std::string::npos)
        << messages.seen().back().text;
    EXPECT_EQ(Access_PRTrans().Records(), 0);

    ASSERT_EQ(st.Fetch(PRS_KEYSTATEID), Level::Benign);
    PRS.AddWCEmployeeAcct = "2150";
    ASSERT_EQ(st.Update(), Level::Benign);
    sample::tag_batches({1});
    PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(ledger_total(), Decimal{});
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    ASSERT_EQ(tr.Next(), Level::Benign);
    const PRTransRecord t = PRTR;
    EXPECT_EQ(t.WCAccrued, D("24.00"));
    EXPECT_EQ(t.WCWithheld, D("4.80"));
    EXPECT_EQ(t.NetPay, D("1035.71"));
    std::vector<std::pair<Decimal, Decimal>> lines;
    auto& pd = Access_PRDetail();
    pd.Set(PRDET_KEYDETAILID);
    while (pd.Next() == Level::Benign) lines.emplace_back(PRDET.AddWCEmplr, PRDET.AddWCEmple);
    EXPECT_EQ(lines,
              (std::vector<std::pair<Decimal, Decimal>>{{D("20.00"), D("4.00")}, {D("4.00"), D("0.80")}}));
    // The employer's cost is charged with the pay; both sides are owed on the state's account.
    Decimal owed;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign)
        if (GLT.Account.clip() == "2150") owed += GLT.Amount;
    EXPECT_EQ(owed, D("-28.80") - t.StateUnempAccr);

    pay_all(make_date(6, 20, 2024));
    auto& ps = Access_PRPriorS();
    ps.Clear();
    PRPS.EmployeeID = 1;
    PRPS.StateID = "TX";
    PRPS.EarningsYear = 2024;
    ASSERT_EQ(ps.TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
    EXPECT_EQ(Decimal::from_double(PRPS.YTDAddWCEmployeeUser, 2), D("4.80"));
}

// A net of 1,000.00 wanted from a salary line: 1,149.58 gross (as worked in the library's case).
TEST_F(PostedSpecials, ATargetNetLineIsGrossedUp) {
    const PRTransRecord t = post({salary("1000.00")}, [](std::size_t) { PRTD.TARGETNET = 1; });
    EXPECT_EQ(t.GrossPay, D("1149.58"));
    EXPECT_EQ(t.NetPay, D("1000.00"));
    auto& det = Access_PRDetail();
    det.Set(PRDET_KEYDETAILID);
    ASSERT_EQ(det.Next(), Level::Benign);
    EXPECT_EQ(PRDET.Amount, D("1149.58"));
}

// Every paycheck of one posting whose lines name the union's wage table takes its fringe, 4.25 an
// hour worked: 40 hours 170.00, 30 hours 127.50; a line naming no table takes none.
TEST_F(PostedSpecials, EachPaycheckOfAPostingTakesItsUnionTablesFringes) {
    ASSERT_TRUE(sample::write_union_scale(1));
    ASSERT_TRUE(sample::write_employee({2, "Bob Baker"}));
    ASSERT_TRUE(sample::write_employee({3, "Cy Cole"}));
    const auto hours = [](int h, std::uint16_t table) {
        SampleLine l;
        l.type = 1;
        l.hours = Decimal{h};
        l.rate = D("38.50");
        l.fringe_table = table;
        return l;
    };
    ASSERT_NE(sample::write_timesheet(1, 1, kPeriodEnd, {hours(24, 1), hours(16, 1)}), 0u);
    ASSERT_NE(sample::write_timesheet(1, 2, kPeriodEnd, {hours(30, 1)}), 0u);
    ASSERT_NE(sample::write_timesheet(1, 3, kPeriodEnd, {hours(40, 0)}), 0u);
    sample::tag_batches({1});
    PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    EXPECT_EQ(ledger_total(), Decimal{});
    std::map<std::uint32_t, Decimal> fringes;
    auto& un = Access_PRUnTran();
    un.Set();
    while (un.Next() == Level::Benign) {
        EXPECT_EQ(PRUNTR.FringeID, 1u);
        fringes[PRUNTR.EMPLOYEEID] += PRUNTR.AMOUNT;
    }
    EXPECT_EQ(fringes, (std::map<std::uint32_t, Decimal>{{1, D("170.00")}, {2, D("127.50")}}));
}

}  // namespace
}  // namespace qal::posting::testing
