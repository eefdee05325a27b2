// A whole 2024 payroll year, 26 biweekly periods posted and paid, for three employees: Al past
// the Social Security wage base and the Additional Medicare threshold (a check of his voided and
// reissued), Bea with a 401(k) that reaches its yearly limit, Cy taxed by his city with a bonus
// paid on its own paycheck and a handcheck. Every figure below is worked by hand.
#include "platform/siblings/posting/tests/posting_test_support.h"

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTimHd.h"

namespace qal::posting::testing {
namespace {

using data::Level;
using sample::SampleLine;

constexpr std::uint32_t kAl = 1, kBea = 2, kCy = 3;
// The first period ends Friday 01/05/2024, the 26th 12/20/2024; each is paid three days later.
const Day kFirstEnd = make_date(1, 5, 2024);

class PayrollYear : public PostTimesheets {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sample::write_employee({kAl, "Al Able"}));
        ASSERT_TRUE(sample::write_employee({kBea, "Bea Baker"}));
        ASSERT_TRUE(sample::write_employee({kCy, "Cy Cole"}));
        // Bea's 401(k): 25% of gross, at most 23,000.00 a year.
        auto& d = Access_PRDed();
        d.Clear();
        PRD.DEDNUMBER = 1;
        ASSERT_EQ(d.Fetch(PRD_KEYDEDNUMBER), Level::Benign);
        PRD.LIMITBASE = "Deduction";
        ASSERT_EQ(d.Update(), Level::Benign);
        auto& ed = Access_PREmpD();
        (void)ed.PrimeRecord();
        PRED.EmployeeID = kBea;
        PRED.DedNumber = 1;
        PRED.RATE = 25.0;
        PRED.LIMIT = D("23000");
        ASSERT_EQ(ed.Insert(), Level::Benign);
    }
    // Prints every unpaid paycheck as a check dated date and posts the run.
    void pay_all(Day date) { ASSERT_TRUE(sample::pay_unpaid({date, &next_check_})); }
    static std::vector<PRTransRecord> of(std::uint32_t employee) {
        std::vector<PRTransRecord> out;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == employee) out.push_back(PRTR);
        return out;
    }
    // Still paid: neither voided nor a reversal.
    static std::vector<PRTransRecord> kept(std::uint32_t employee) {
        std::vector<PRTransRecord> out;
        for (const auto& t : of(employee))
            if (t.Paid == 1 && t.Voided == 0) out.push_back(t);
        return out;
    }
    static PRPriorRecord prior(std::uint32_t employee) {
        auto& pr = Access_PRPrior();
        pr.Clear();
        PRP.EmployeeID = employee;
        PRP.EarningsYear = 2024;
        EXPECT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        return PRP;
    }
    std::uint32_t next_check_ = 1001;
};

TEST_F(PayrollYear, EveryFigureOfTheYearAsWorkedByHand) {
    SampleLine city = salary("2000.00", "CA");
    city.locality = "LA";
    SampleLine bonus;
    bonus.type = 3;
    bonus.amount = D("1500.00");
    bonus.state = "CA";
    bonus.locality = "LA";
    SampleLine handcheck;
    handcheck.type = 2;
    handcheck.hours = D("20");
    handcheck.rate = D("25.00");
    std::string al_tenth;  // Al's check of period 10, voided and reissued
    for (int k = 0; k < 26; ++k) {
        const Day end = kFirstEnd + 14 * k;
        ASSERT_NE(sample::write_timesheet(1, kAl, end, {salary("8000.00")}), 0u);
        ASSERT_NE(sample::write_timesheet(1, kBea, end, {salary("4000.00")}), 0u);
        ASSERT_NE(sample::write_timesheet(1, kCy, end, {city}), 0u);
        if (k == 4) {
            ASSERT_NE(sample::write_timesheet(1, kCy, end, {bonus}), 0u);
        }
        if (k == 7) {
            // Cy's handcheck of 500.00, its taxes typed: net 500.00 - 50.00 - 31.00 - 7.25 = 411.75.
            const auto id = sample::write_timesheet(1, kCy, end, {handcheck}, "H");
            ASSERT_NE(id, 0u);
            auto& hd = Access_PRTimHd();
            hd.Clear();
            PRTH.TimesheetID = id;
            ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
            PRTH.CheckNo = "9001";
            PRTH.CHECKDATE = end + 1;
            PRTH.FEDERAL = D("50.00");
            PRTH.SOCSEC = D("31.00");
            PRTH.MEDICARE = D("7.25");
            PRTH.NETPAY = D("411.75");
            ASSERT_EQ(hd.Update(), Level::Benign);
        }
        if (k == 10) {
            const auto id = sample::write_timesheet(1, kAl, end, {}, "V");
            ASSERT_NE(id, 0u);
            auto& hd = Access_PRTimHd();
            hd.Clear();
            PRTH.TimesheetID = id;
            ASSERT_EQ(hd.Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
            PRTH.CheckNo = al_tenth;
            PRTH.VOIDTYPE = "C";
            ASSERT_EQ(hd.Update(), Level::Benign);
        }
        if (k == 25) messages.expect("Year-End Tax Calculation", std::string("&December"));
        post();
        ASSERT_EQ(POSTTYPE, 99) << "period " << k + 1;
        pay_all(end + 3);
        if (k == 9) al_tenth = of(kAl).back().CheckNo.clip();
    }

    // Al: 8,000.00 x 6.2% = 496.00 on 21 checks (168,000.00), then the 600.00 left of the
    // 168,600.00 base: 37.20, then none: 10,453.20. Medicare 116.00 a check; the 26th passes
    // 200,000.00 by 8,000.00: 0.9% = 72.00 more.
    const auto al = kept(kAl);
    ASSERT_EQ(al.size(), 26u);
    Decimal ss, ss_wages;
    for (std::size_t i = 0; i < al.size(); ++i) {
        const char* expected = i < 21 ? "496.00" : i == 21 ? "37.20" : "0.00";
        EXPECT_EQ(Decimal{al[i].SSWithheld}, D(expected)) << "Al's check " << i + 1;
        EXPECT_EQ(Decimal{al[i].AddMCWithheld}, D(i == 25 ? "72.00" : "0.00")) << "Al's check " << i + 1;
        EXPECT_EQ(Decimal{al[i].MCWithheld}, D(i == 25 ? "188.00" : "116.00")) << "Al's check " << i + 1;
        ss += al[i].SSWithheld;
        ss_wages += al[i].SSWages;
    }
    EXPECT_EQ(ss, D("10453.20"));
    EXPECT_EQ(ss_wages, D("168600.00"));
    const PRPriorRecord al_year = prior(kAl);
    EXPECT_EQ(Decimal{al_year.YTDSocialSecurityUser}, D("10453.20"));
    EXPECT_EQ(Decimal{al_year.YTDSSWAGEUser}, D("168600.00"));
    EXPECT_EQ(Decimal{al_year.YTDADDMEDICAREUser}, D("72.00"));
    EXPECT_EQ(Decimal{al_year.YTDFedGrossUser}, D("208000.00"));
    EXPECT_EQ(Decimal{al_year.YTDMedicareUser}, D("3088.00"));  // 26 x 116.00 + 72.00

    // Bea: 25% of 4,000.00 = 1,000.00 on 23 checks, then the limit is reached.
    const auto bea = kept(kBea);
    ASSERT_EQ(bea.size(), 26u);
    Decimal deferred;
    for (std::size_t i = 0; i < bea.size(); ++i) {
        Decimal taken;
        auto& f = Access_PRTDed();
        f.Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(bea[i].TransID);
        f.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
        while (f.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(bea[i].TransID))
            if (PRTRD.DEDNUMBER == 1) taken += PRTRD.AMOUNT;
        EXPECT_EQ(taken, D(i < 23 ? "1000.00" : "0.00")) << "Bea's check " << i + 1;
        deferred += taken;
    }
    EXPECT_EQ(deferred, D("23000.00"));
    auto& pd = Access_PRPriorD();
    pd.Clear();
    PRPD.EmployeeID = kBea;
    PRPD.DedNumber = Decimal{1};
    PRPD.EARNINGSYEAR = 2024;
    ASSERT_EQ(pd.TryFetch(PRPD_KEYEMPLOYEEDEDYEAR), Level::Benign);
    EXPECT_EQ(Decimal{PRPD.YEARUSER}, D("23000.00"));

    // Cy: 1% of Los Angeles wages on every line: 20.00 a week, 15.00 on the bonus; the bonus by
    // the aggregate method: 3,500.00 -> 456.19 less the 163.69 of his regular check = 292.50.
    const auto cy = kept(kCy);
    ASSERT_EQ(cy.size(), 28u);  // 26 weeks, the bonus, the handcheck
    Decimal local_wages, local_tax;
    for (const auto& t : cy) {
        const bool hand = t.CheckNo.clip() == "9001";
        const bool is_bonus = Decimal{t.GrossPay} == D("1500.00");
        EXPECT_EQ(Decimal{t.Federal}, D(hand ? "50.00" : is_bonus ? "292.50" : "163.69")) << t.CheckNo.clip();
        EXPECT_EQ(Decimal{t.LocWages}, D(hand       ? "0.00"
                                         : is_bonus ? "1500.00"
                                                    : "2000.00"))
            << t.CheckNo.clip();
        local_wages += t.LocWages;
        local_tax += t.Local;
    }
    EXPECT_EQ(local_wages, D("53500.00"));
    EXPECT_EQ(local_tax, D("535.00"));
    auto& pl = Access_PRPriorL();
    pl.Clear();
    PRPL.EmployeeID = kCy;
    PRPL.LocalityID = "LA";
    PRPL.EarningsYear = 2024;
    ASSERT_EQ(pl.TryFetch(PRPL_KEYEMPLOYEELOCALITYYEAR), Level::Benign);
    EXPECT_EQ(Decimal{PRPL.YTDLocalGrossUser}, D("53500.00"));
    EXPECT_EQ(Decimal{PRPL.YTDLocalTaxUser}, D("535.00"));
    const PRPriorRecord cy_year = prior(kCy);
    EXPECT_EQ(Decimal{cy_year.YTDFedGrossUser}, D("54000.00"));       // 52,000.00 + 1,500.00 + 500.00
    EXPECT_EQ(Decimal{cy_year.YTDSocialSecurityUser}, D("3348.00"));  // 6.2% of 53,500.00 = 3,317.00, + 31.00

    // After the void and reissue every year-to-date figure is the sum of the checks still paid.
    for (const std::uint32_t e : {kAl, kBea, kCy}) {
        Decimal gross, fed, mc;
        for (const auto& t : kept(e)) {
            gross += t.GrossPay;
            fed += t.Federal;
            mc += t.MCWithheld;
        }
        const PRPriorRecord y = prior(e);
        EXPECT_EQ(Decimal{y.YTDFedGrossUser}, gross) << e;
        EXPECT_EQ(Decimal{y.YTDFedTaxUser}, fed) << e;
        EXPECT_EQ(Decimal{y.YTDMedicareUser}, mc) << e;
    }
    EXPECT_EQ(ledger_total(), Decimal{});
}

}  // namespace
}  // namespace qal::posting::testing
