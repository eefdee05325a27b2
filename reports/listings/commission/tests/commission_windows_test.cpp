// The commission definitions list and form, and the list of commission lines, driven as a person
// would: both kinds added (and Add cancelled), deleted and its delete cancelled, duplicated,
// favourites, printing by kind and type, Save and Print, Load Defaults then Cancel; the paid mark
// switched, the paid lines shown, the columns sorted, a read-only user refused.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/transaction.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/listings/commission/CommissionDefinition.h"
#include "reports/listings/commission/tests/commission_fixture.h"

namespace qal::reports::listings::commission::testing {
namespace {

using data::Level;
using framework::WindowDriver;

class CommissionWindowsTest : public CommissionFixture {
  protected:
    std::string count(const std::string& table, const std::string& where = "1=1") const {
        return sql("SELECT COUNT(*) FROM \"" + table + "\" WHERE " + where);
    }
    static void add_list_row(std::uint32_t id, std::uint32_t employee) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = "EmployeeID";
        LL.Numeric = employee;
        ASSERT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
    static void add_detail_row(std::uint32_t definition, std::uint32_t employee) {
        Access_JCLimits().Clear();
        ASSERT_EQ(Access_JCLimits().TryPrimeAutoInc(), Level::Benign);
        JCL.Report = kProfitShareDetail;
        JCL.BillingType = static_cast<std::int32_t>(definition);
        JCL.MANAGERID = employee;
        JCL.PercentList = "0.501.00";
        ASSERT_EQ(Access_JCLimits().TryInsert(), Level::Benign);
    }
    static std::uint32_t add_profit_share_definition(const char* title) {
        const auto id = add_commission_definition([&] {
            PRLIM.Report = kProfitShareReport;
            PRLIM.ReportTitle = title;
        });
        return id;
    }
    // Opens the list and runs the script on it.
    void on_list(const std::function<void(WindowDriver&)>& script) {
        session.next_window("BrowseCommissionReportLimits", [script](WindowDriver& w) {
            script(w);
            if (w.is_open()) w.close();
        });
        (void)open("BrowseCommissionReportLimits");
    }
};

TEST_F(CommissionWindowsTest, AddAsksWhichKindAndOpensItsForm) {
    session.expect_message("Select Report Type", 3u);
    session.expect_message("Select Report Type", 1u);
    session.next_window("UpdateCommissionReportLimits", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Commission Report  (New)");
        for (const char* box :
             {"?PRLIM:INCLUDEOTHER", "?PRLIM:INCLUDETAXDEFERRED", "?PRLIM:INCLUDEUNIONFRINGES"})
            EXPECT_TRUE(f.checked(box)) << box;
        EXPECT_FALSE(f.enabled("?PRLIM:CHECKDATEFROM"));
        f.check("?PRLIM:SELECTEDCHECKDATES", true);
        EXPECT_TRUE(f.enabled("?PRLIM:CHECKDATEFROM"));
        f.type("?PRLIM:REPORTTITLE", "Sales Staff");
        f.choose("?PRLIM:REPORTTYPE", "Profitability Report");
        f.press("?OK");
    });
    const bool profit_form = ProcedureTable::instance().find("UpdateCommissionProfitShareReport").has_value();
    if (profit_form) {
        session.expect_message("Select Report Type", 2u);
        session.next_window("UpdateCommissionProfitShareReport", [](WindowDriver& f) { f.press("?CANCEL"); });
    }
    on_list([&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Commission Report");
        const int before = w.rows("?BROWSE:1");
        w.press("?INSERT");  // cancelled: no form
        EXPECT_EQ(w.rows("?BROWSE:1"), before);
        w.press("?INSERT");
        if (profit_form) w.press("?INSERT");
    });
    EXPECT_EQ(count("PRLimits",
                    "\"ReportTitle\" = 'Sales Staff' AND \"Report\" = 'Commission Report' AND "
                    "\"REPORTTYPE\" = 'P' AND \"SELECTEDCHECKDATES\" = 1 AND \"INCLUDEOTHER\" = 1"),
              "1");
}

TEST_F(CommissionWindowsTest, DeleteTakesTheListsOnlyWhenConfirmedAndDuplicateCopiesNoDetailRows) {
    const auto id = add_commission_definition([] { PRLIM.ReportTitle = "Alpha"; });
    add_list_row(id, 1);
    session.expect_message("Confirm Delete", "&No");
    session.expect_message("Confirm Delete", "&Yes");
    on_list([](WindowDriver& w) {
        const int row = w.find_row("?BROWSE:1", 1, "Alpha");
        ASSERT_GT(row, 0);
        w.select_row("?BROWSE:1", row).press("?DELETE");
        w.select_row("?BROWSE:1", row).press("?DELETE");
    });
    EXPECT_EQ(count("PRLimits", "\"LimitID\" = " + std::to_string(id)), "0");
    EXPECT_EQ(count("LimList", "\"LimitID\" = " + std::to_string(id)), "0");

    // The profit-share rows of a definition go only in its own delete; a copy has none.
    const auto share = add_profit_share_definition("Bonus");
    const auto other = add_profit_share_definition("Other");
    add_detail_row(share, 1);
    add_detail_row(share, 2);
    add_detail_row(other, 1);
    add_list_row(share, 2);
    on_list([](WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Bonus")).press("?DUPLICATE");
    });
    const std::string copy =
        sql("SELECT \"LimitID\" FROM \"PRLimits\" WHERE \"ReportTitle\" = 'Copy of Bonus'");
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(count("LimList", "\"LimitID\" = " + copy), "1");
    EXPECT_EQ(count("JCLimits", "\"BillingType\" = " + copy), "0");
    {
        data::UnitOfWork work({&Access_JCLimits()});
        ASSERT_TRUE(delete_profit_share_details(share, work));
        ASSERT_EQ(work.Rollback(), Level::Benign);  // a delete that fails later keeps them
    }
    EXPECT_EQ(count("JCLimits", "\"BillingType\" = " + std::to_string(share)), "2");
    {
        data::UnitOfWork work({&Access_JCLimits()});
        ASSERT_TRUE(delete_profit_share_details(share, work));
        ASSERT_EQ(work.Commit(), Level::Benign);
    }
    EXPECT_EQ(count("JCLimits", "\"BillingType\" = " + std::to_string(share)), "0");
    EXPECT_EQ(count("JCLimits", "\"BillingType\" = " + std::to_string(other)), "1");
}

TEST_F(CommissionWindowsTest, FavouritesAndPrintingFollowTheRowsKindAndType) {
    add_commission_definition([] { PRLIM.ReportTitle = "Commissions C"; });
    add_commission_definition([] {
        PRLIM.ReportTitle = "Profit P";
        PRLIM.REPORTTYPE = "P";
    });
    session.expect_message("Report Added", "OK");
    session.expect_message("Report Already Added", "OK");
    std::vector<std::string> ran;
    for (const char* name : {"PrintCommissionReport", "PrintEmployeeProfitReport"})
        session.on_window(name, [&ran, name](WindowDriver& d) {
            ran.push_back(name);
            while (d.is_open()) d.tick();
        });
    session.on_preview("", [](const report::PreviewRequest&) { return report::PreviewAnswer{}; });
    on_list([](WindowDriver& w) {
        const int c = w.find_row("?BROWSE:1", 1, "Commissions C");
        w.select_row("?BROWSE:1", c).press("?MEMORIZE").press("?MEMORIZE");
        w.select_row("?BROWSE:1", c).press("?PRINT");
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Profit P")).press("?PRINT");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"PrintCommissionReport", "PrintEmployeeProfitReport"}));
    EXPECT_EQ(count("MemLimit", "\"ReportName\" = 'P/R Commission Report'"), "1");
}

TEST_F(CommissionWindowsTest, LoadDefaultsThenCancelKeepsTheListAndOwner) {
    const auto id = add_commission_definition([] {
        PRLIM.ReportTitle = "Kept";
        PRLIM.SELECTEDEMPLOYEES = 2;
        PRLIM.INCLUDEFRINGES = 1;
    });
    add_list_row(id, 1);
    Access_PRLimits().Clear();
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    session.next_window("UpdateCommissionReportLimits", [](WindowDriver& f) {
        EXPECT_TRUE(f.visible("?EDITLIST"));
        f.press("?DEFAULTS");
        EXPECT_FALSE(f.checked("?PRLIM:INCLUDEFRINGES"));
        EXPECT_FALSE(f.visible("?EDITLIST"));
        EXPECT_EQ(clip(f.text("?PRLIM:REPORTTITLE")), "Kept");
        f.press("?CANCEL");
    });
    (void)open("UpdateCommissionReportLimits", framework::ChangeRecord);
    EXPECT_EQ(count("LimList", "\"LimitID\" = " + std::to_string(id)), "1");
    EXPECT_EQ(count("PRLimits", "\"LimitID\" = " + std::to_string(id) + " AND \"INCLUDEFRINGES\" = 1"), "1");
}

TEST_F(CommissionWindowsTest, TheLinesListSwitchesPaidLogsItAndRefusesReadOnlyUsers) {
    GLO.LOGUSERACTIVITY = 2;
    session.next_window("BrowseARInvC", [this](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Employee Commissions");
        // Unpaid only: 11 is paid in full.
        EXPECT_EQ(w.rows("?LIST"), 3);
        const int batch = w.find_row("?LIST", 3, "INV-601");
        EXPECT_EQ(clip(w.cell("?LIST", batch, 6)), "1001");  // the batch invoice's job
        EXPECT_EQ(clip(w.cell("?LIST", batch, 5)), "(C1) Acme Builders");
        w.check("?LOC:INCLUDEPAID", true);
        EXPECT_EQ(w.rows("?LIST"), 4);
        // By invoice date, then the other way round.
        w.header_click("?LIST", 4);
        EXPECT_EQ(clip(w.cell("?LIST", 4, 3)), "INV-601");
        w.header_click("?LIST", 4);
        EXPECT_EQ(clip(w.cell("?LIST", 1, 3)), "INV-601");
        w.check("?LOC:INCLUDEPAID", false);
        const int row = w.find_row("?LIST", 3, "INV-502");
        w.double_click("?LIST", row);  // marked paid: it leaves the list
        EXPECT_EQ(w.rows("?LIST"), 2);
        // Another station changes line 14 meanwhile: it is left alone.
        Access_ARInvC().Clear();
        ARIC.CommissionID = 14;
        ASSERT_EQ(Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID), Level::Benign);
        ARIC.RECONCILEDAMOUNT = D("10.00");
        ASSERT_EQ(Access_ARInvC().TryUpdate(), Level::Benign);
        session.expect_message("Commission Changed", "OK");
        w.select_row("?LIST", w.find_row("?LIST", 3, "INV-501")).press("?CHANGEPAID");
        PRREADONLY = 1;
        session.expect_message("Insufficient Access", "OK");
        w.select_row("?LIST", 1).press("?CHANGEPAID");
        PRREADONLY = 0;
        w.close();
    });
    (void)open("BrowseARInvC");
    GLO.LOGUSERACTIVITY = 0;
    EXPECT_EQ(count("ARInvC", "\"Paid\" = 1"), "2");
    EXPECT_EQ(count("ARInvC", "\"CommissionID\" = 13 AND \"Paid\" = 1"), "1");
    EXPECT_EQ(count("USERLOG", "\"Action\" LIKE 'Commission 13 of employee 1: Paid 0 to 1%'"), "1");
    EXPECT_EQ(count("USERLOG"), "1");
}

}  // namespace
}  // namespace qal::reports::listings::commission::testing
