// "Pay Federal Taxes" over paychecks posted by the posting controller: the periods it lists, the
// tags and their totals, and the federal payment site opened through the launch layer.
#include <sys/stat.h>
#include "paychecks/summary/PayFederalTaxes.h"
#include "paychecks/tests/payroll_summary_fixture.h"

#include "core/AttachmentFiles.h"
#include "platform/framework/keys.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "testing/plant_file.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;
using framework::WindowDriver;

class PayFederalTaxesTest : public PostedPayrollTest {
  protected:
    ~PayFederalTaxesTest() override { CURRENTFISCALPERIOD = 0; }
    static std::string total(WindowDriver& d, const char* control) { return clip(d.text(control)); }
    static std::string money(const Decimal& v) { return clip(left_justify(format(v, "@n-15.2"))); }
};

TEST(FederalTaxPeriods, ThirteenBackToThreeAhead) {
    EXPECT_EQ(summary::federal_tax_periods(20), (std::pair<std::uint16_t, std::uint16_t>{7, 23}));
    EXPECT_EQ(summary::federal_tax_periods(13), (std::pair<std::uint16_t, std::uint16_t>{0, 16}));
    EXPECT_EQ(summary::federal_tax_periods(5), (std::pair<std::uint16_t, std::uint16_t>{0, 8}));
}

TEST_F(PayFederalTaxesTest, ListsThePeriodsAroundTheCurrentOneLatestFirst) {
    post_two_weeks();
    const auto checks = paychecks();
    // Posted in periods 6, 7, 23, 24, 23 and 7.
    const std::uint16_t periods[] = {6, 7, 23, 24, 23, 7};
    for (std::size_t i = 0; i < checks.size(); ++i)
        change_paycheck(checks[i].TransID, [p = periods[i]] { PRTR.FPPosted = p; });
    CURRENTFISCALPERIOD = 20;
    session.next_window("PayFederalTaxes", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Pay Federal Taxes");
        ASSERT_EQ(d.rows("?PAYPERIODLIST"), 4);
        EXPECT_EQ(d.selected_row("?PAYPERIODLIST"), 1);
        EXPECT_EQ(d.cell("?PAYPERIODLIST", 1, 2), "06/21/24");  // the later week first
        EXPECT_EQ(d.cell("?PAYPERIODLIST", 4, 2), "06/14/24");
        EXPECT_EQ(total(d, "?TOTALTAXES"), "0.00");
        d.press("?CLOSE");
    });
    (void)open("PayFederalTaxes");
    CURRENTFISCALPERIOD = 5;
    session.next_window("PayFederalTaxes", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?PAYPERIODLIST"), 3);  // periods 6, 7 and 7
        d.press("?CLOSE");
    });
    (void)open("PayFederalTaxes");
}

// Paychecks of one period end keep the order they are read in, whether the periods come oldest
// first (every paycheck in one period) or mixed (each week in two periods).
TEST_F(PayFederalTaxesTest, PaychecksOfOnePeriodEndKeepTheirOrder) {
    post_two_weeks();
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 6u);
    ASSERT_LT(checks.front().PeriodEndDate, checks.back().PeriodEndDate);
    struct Case {
        std::uint16_t periods[6];
    };
    for (const Case& c : {Case{{20, 20, 20, 20, 20, 20}}, Case{{21, 20, 21, 20, 21, 20}}}) {
        std::vector<std::pair<std::uint16_t, std::size_t>> read;  // the walk's order: period, then file order
        for (std::size_t i = 0; i < checks.size(); ++i) {
            change_paycheck(checks[i].TransID, [&, i] {
                PRTR.FPPosted = c.periods[i];
                PRTR.Federal = Decimal(static_cast<std::int64_t>(i + 1));
            });
            read.emplace_back(c.periods[i], i);
        }
        std::sort(read.begin(), read.end());
        std::vector<std::string> want;
        for (const Day end : {checks.back().PeriodEndDate, checks.front().PeriodEndDate})
            for (const auto& [period, i] : read)
                if (checks[i].PeriodEndDate == end)
                    want.push_back(
                        clip(left_justify(format(Decimal(static_cast<std::int64_t>(i + 1)), "@n-21.2"))));
        CURRENTFISCALPERIOD = 20;
        session.next_window("PayFederalTaxes", [&](WindowDriver& d) {
            std::vector<std::string> seen;
            for (int row = 1; row <= d.rows("?PAYPERIODLIST"); ++row)
                seen.push_back(clip(left_justify(d.cell("?PAYPERIODLIST", row, 3))));
            EXPECT_EQ(seen, want) << c.periods[1];
            d.press("?CLOSE");
        });
        (void)open("PayFederalTaxes");
    }
}

TEST_F(PayFederalTaxesTest, TagsTotalTheForm941DepositAndKeepUnemploymentApart) {
    post_two_weeks();
    const auto checks = paychecks();
    change_paycheck(checks[0].TransID, [] {
        PRTR.PeriodEndDate = make_date(7, 5, 2024);  // the latest: the first row
        PRTR.Federal = Decimal::from_text("100.00");
        PRTR.SSWithheld = Decimal::from_text("62.00");
        PRTR.SSAccrued = Decimal::from_text("62.00");
        PRTR.MCWithheld = Decimal::from_text("14.50");
        PRTR.MCAccrued = Decimal::from_text("14.50");
        PRTR.FedUnemp = Decimal::from_text("6.00");
    });
    Decimal fed, ss, mc, futa;
    for (const PRTransRecord& p : paychecks()) {
        fed += p.Federal;
        ss += Decimal(p.SSWithheld) + Decimal(p.SSAccrued);
        mc += Decimal(p.MCWithheld) + Decimal(p.MCAccrued);
        futa += p.FedUnemp;
    }
    CURRENTFISCALPERIOD = posting::sample::kPeriod;
    session.next_window("PayFederalTaxes", [&](WindowDriver& d) {
        ASSERT_EQ(d.rows("?PAYPERIODLIST"), 6);
        d.press("?TAG");
        EXPECT_EQ(total(d, "?TOTALWITHHOLDINGTAX"), "100.00");
        EXPECT_EQ(total(d, "?TOTALSOCIALSECURITY"), "124.00");
        EXPECT_EQ(total(d, "?TOTALMEDICARE"), "29.00");
        EXPECT_EQ(total(d, "?TOTALTAXES"), "253.00");
        EXPECT_EQ(total(d, "?TOTALUNEMPLOYMENT"), "6.00");
        EXPECT_EQ(d.window().control("?PAYPERIODLIST").choice, 1);
        d.press("?TAG");  // twice: untagged again
        EXPECT_EQ(total(d, "?TOTALTAXES"), "0.00");
        // Space tags and walks down; a click on the tag column tags, elsewhere only selects.
        d.select_row("?PAYPERIODLIST", 1, 3);
        EXPECT_EQ(total(d, "?TOTALTAXES"), "0.00");
        d.press_key(framework::key::Space);
        EXPECT_EQ(d.selected_row("?PAYPERIODLIST"), 2);
        EXPECT_EQ(total(d, "?TOTALTAXES"), "253.00");
        d.select_row("?PAYPERIODLIST", 1, 1);
        EXPECT_EQ(total(d, "?TOTALTAXES"), "0.00");
        d.press("?TAGALL");
        EXPECT_EQ(total(d, "?TOTALWITHHOLDINGTAX"), money(fed));
        EXPECT_EQ(total(d, "?TOTALSOCIALSECURITY"), money(ss));
        EXPECT_EQ(total(d, "?TOTALMEDICARE"), money(mc));
        EXPECT_EQ(total(d, "?TOTALTAXES"), money(fed + ss + mc));
        EXPECT_EQ(total(d, "?TOTALUNEMPLOYMENT"), money(futa));
        d.press("?UNTAGALL");
        for (const char* t : {"?TOTALWITHHOLDINGTAX", "?TOTALSOCIALSECURITY", "?TOTALMEDICARE", "?TOTALTAXES",
                              "?TOTALUNEMPLOYMENT"})
            EXPECT_EQ(total(d, t), "0.00") << t;
        d.press("?TAG");
        d.press("?CLOSE");
    });
    (void)open("PayFederalTaxes");
    session.next_window("PayFederalTaxes", [](WindowDriver& d) {
        EXPECT_EQ(total(d, "?TOTALTAXES"), "0.00");  // reopened: nothing tagged
        d.press("?CLOSE");
    });
    (void)open("PayFederalTaxes");
}

TEST_F(PayFederalTaxesTest, AnEmptyListTagsNothingAndTheSiteOpensByArgumentVector) {
    std::vector<LaunchRequest> seen;
    LauncherScope launcher([&](const LaunchRequest& r) {
        seen.push_back(r);
        return LaunchResult{};
    });
    session.next_window("PayFederalTaxes", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?PAYPERIODLIST"), 0);
        d.press("?TAG");
        d.press_key(framework::key::Space);
        d.press("?TAGALL");
        EXPECT_EQ(clip(d.text("?TOTALTAXES")), "0.00");
        d.press("?EFTPS");
        d.press("?CLOSE");
    });
    (void)open("PayFederalTaxes");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, LaunchRequest::Kind::OpenDocument);
    EXPECT_EQ(seen[0].argv, std::vector<std::string>{"https://www.eftps.gov"});
}

// The address comes from the company's setup file, which others may edit: only an https page is
// opened; a script named there is never run, whatever else the address says.
TEST_F(PayFederalTaxesTest, TheSiteSettingOpensOnlyAnHttpsPage) {
    const std::string marker = (company.folder() / "ran").string();
    const std::string script = (company.folder() / "pay.sh").string();
    ASSERT_TRUE(qal::testing::plant_file(script, "#!/bin/sh\ntouch '" + marker + "'\n").ok());
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    struct Case {
        std::string address;
        bool opened;
    } const cases[] = {
        {"https://www.eftps.gov/eftps/", true},
        {"http://www.eftps.gov", false},
        {"file://" + script, false},
        {script, false},
        {"-x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(put_ini(summary::kFederalPaymentSection, summary::kFederalPaymentKey, c.address,
                            core::TarnockSetupIniFile())
                        .ok());
        std::vector<LaunchRequest> seen;
        // The stand-in starts a program for real, so a program started would leave its marker.
        LauncherScope launcher([&](const LaunchRequest& r) {
            seen.push_back(r);
            return r.kind == LaunchRequest::Kind::StartProgram ? system_launch(r) : LaunchResult{};
        });
        if (!c.opened) session.expect_message("EFTPSAddress", "OK");
        session.next_window("PayFederalTaxes", [](WindowDriver& d) {
            d.press("?EFTPS");
            d.press("?CLOSE");
        });
        (void)open("PayFederalTaxes");
        if (c.opened) {
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].kind, LaunchRequest::Kind::OpenDocument);
            EXPECT_EQ(seen[0].argv, std::vector<std::string>{c.address});
        } else {
            EXPECT_TRUE(seen.empty());
        }
        EXPECT_FALSE(file_exists(marker));
    }
}

}  // namespace
}  // namespace qal::paychecks::testing
