// The profit-sharing definitions: the tier a job's percentage of profit reaches, the job dates kept
// as texts, the nine percentages in their four-character slices, and the two forms driven as a
// person would: the employees of a definition with their percentages, a percentage too large for
// its slice refused, the user-defined field choices, and a definition's employees going with it
// when it is deleted or never saved.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/listings/commission/ProfitShareDefinition.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::listings::commission {
namespace {

using data::Level;
using framework::WindowDriver;

TEST(ProfitShareTiers, EachJobTypeTakesItsTierByTheWholePercentageOfProfit) {
    // The nine percentages are their own positions + 1, so the one taken names its slot.
    SharePercents p{};
    for (int i = 0; i < 9; ++i) p[static_cast<std::size_t>(i)] = Decimal(i + 1);
    struct Case {
        const char* classification;
        int gross, contract;
        int percent;  // whole percentage of profit
        int share;    // percentage taken, 0 none
    };
    const Case cases[] = {
        {"Contents", 33, 100, 33, 0},
        {"CONTENTS", 34, 100, 34, 0},
        {"Emergency Services", 35, 100, 35, 1},
        {"Contents", 36, 100, 36, 2},
        {"Contents", 39, 100, 39, 2},
        {"Contents", 40, 100, 40, 3},
        {"Contents", 60, 100, 60, 3},
        {"Repairs", 33, 100, 33, 4},
        {"repairs", 34, 100, 34, 5},
        {"Repairs", 35, 100, 35, 5},
        {"Repairs", 36, 100, 36, 6},
        {"Consult", 39, 100, 39, 9},
        {"Consult", 40, 100, 40, 9},
        {"Consult", 60, 100, 60, 9},
        {"Repairs", 32, 100, 32, 0},
        {"Other", 60, 100, 60, 0},
        // a loss takes no tier, however large
        {"Contents", -5, 100, -5, 0},
        {"Repairs", -250, 100, -250, 0},
        // no contract amount: no percentage and no tier
        {"Contents", 500, 0, 0, 0},
        // the fraction is dropped: 35.9 % is 35, 34.99 % is 34
        {"Contents", 359, 1000, 35, 1},
        {"Contents", 3499, 10000, 34, 0},
    };
    for (const Case& c : cases) {
        const std::int64_t percent = percent_of_profit(Decimal(c.gross), Decimal(c.contract));
        EXPECT_EQ(percent, c.percent) << c.classification << " " << c.gross << "/" << c.contract;
        EXPECT_EQ(share_percent(job_kind(c.classification), percent, p), Decimal(c.share))
            << c.classification << " at " << percent << "%";
    }
}

TEST(ProfitShareDates, JobDateTextsAreMonthDayYearWithSlashes) {
    const struct {
        const char* text;
        Day date;
    } cases[] = {
        {"3/5/24", make_date(3, 5, 2024)},
        {"03/05/2024", make_date(3, 5, 2024)},
        {"12/31/99", make_date(12, 31, 2099)},
        {"3-5-2024", 0},
        {"", 0},
        {"3/5", 0},
        {"13/1/24", 0},
        {"2/30/2024", 0},
        {"0/5/24", 0},
        {"a/b/c", 0},
        {"03/05/2024 paid", make_date(3, 5, 2024)},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_job_date(c.text), c.date) << c.text;
    EXPECT_EQ(job_date_text(make_date(3, 5, 2024)), "03/05/2024");
    EXPECT_EQ(parse_job_date(job_date_text(make_date(11, 30, 2025))), make_date(11, 30, 2025));
}

TEST(ProfitSharePercents, NinePercentagesKeepFourCharactersEach) {
    SharePercents p{};
    p[0] = Decimal(5);
    p[5] = Decimal::from_text("7.5");
    p[8] = Decimal::from_text("9.99");
    const std::string list = pack_percents(p);
    EXPECT_EQ(list.size(), 500u);
    EXPECT_EQ(list.substr(0, 36), "5.000.000.000.000.007.500.000.009.99");
    EXPECT_EQ(clip(list.substr(36)), "");
    EXPECT_EQ(unpack_percents(list), p);
    EXPECT_TRUE(percent_kept(Decimal::from_text("9.99")));
    EXPECT_FALSE(percent_kept(Decimal::from_text("10.00")));
}

class ProfitShareFormsTest : public qal::testing::ModuleTest {
  protected:
    ProfitShareFormsTest() {
        siblings::register_stand_ins();
        EXPECT_TRUE(posting::sample::write_setup());
        for (const auto& e :
             {posting::sample::SampleEmployee{1, "Ann Able"},
              posting::sample::SampleEmployee{2, "Bartholomew Maximilian Quartermaine-Smythe"}})
            EXPECT_TRUE(posting::sample::write_employee(e));
        Access_UserDef().Clear();
        USD.File = "JCHeader";
        USD.U3 = "Billed On";
        USD.U7 = "Paid On";
        EXPECT_EQ(Access_UserDef().TryInsert(), Level::Benign);
    }

    // An employee added in the definition form through the detail form.
    void add_employee_on(WindowDriver& d, const std::string& id, const std::string& es1,
                         const std::string& r3) {
        session.next_window(std::string(kProfitShareDetailForm), [=](WindowDriver& e) {
            EXPECT_EQ(e.title(), "Adding an Employee");
            e.type("?JCL:MANAGERID", id);
            e.type("?ES1", es1);
            e.type("?R3", r3);
            e.press("?OK");
        });
        d.press("?INSERT");
    }
    static std::vector<JCLimitsRecord> employees_of(std::uint32_t id) {
        std::vector<JCLimitsRecord> rows;
        auto& f = Access_JCLimits();
        for (f.Set(JCL_KEYLIMITID); f.Next() == Level::Benign;)
            if (JCL.BillingType == static_cast<std::int32_t>(id)) rows.push_back(JCL);
        return rows;
    }
    static std::uint32_t only_definition() {
        std::uint32_t id = 0;
        auto& f = Access_PRLimits();
        for (f.Set(PRLIM_KEYLIMITID); f.Next() == Level::Benign;) id = PRLIM.LimitID;
        return id;
    }
    static void load(std::uint32_t id) {
        Access_PRLimits().Clear();
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    }
    // A definition with Ann (5% and 7.5%) and the final bill date in user field 3.
    std::uint32_t add_definition() {
        session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
            EXPECT_EQ(d.title(), "Adding a Profit Sharing Report  (New)");
            d.type("?PRLIM:REPORTTITLE", "Managers");
            add_employee_on(d, "1", "5", "7.5");
            EXPECT_EQ(d.rows("?EMPLOYEES"), 1);
            EXPECT_EQ(d.cell("?EMPLOYEES", 1, 2), "Ann Able");
            d.press("?OK");
        });
        EXPECT_EQ(open(std::string(kProfitShareForm), framework::InsertRecord), framework::RequestCompleted);
        return only_definition();
    }
};

TEST_F(ProfitShareFormsTest, ADefinitionKeepsItsEmployeesWithTheirNinePercentages) {
    const std::uint32_t id = add_definition();
    ASSERT_NE(id, 0u);
    load(id);
    EXPECT_EQ(PRLIM.Report.clip(), kProfitShareReport);
    EXPECT_EQ(PRLIM.INCLUDEFRINGES, 0);
    EXPECT_EQ(PRLIM.INCLUDEOTHER, 0);
    // A new definition chooses no user fields.
    EXPECT_EQ(PRLIM.MATERIAL, 0);
    const auto rows = employees_of(id);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Report.clip(), kProfitShareDetail);
    EXPECT_EQ(rows[0].MANAGERID, 1u);
    EXPECT_EQ(rows[0].PercentList.view().substr(0, 36), "5.000.000.000.000.007.500.000.000.00");

    // Changed: the stored percentages show, a long name is cut to 30, 9.99 is kept, a field chosen.
    load(id);
    session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Changing a Profit Sharing Report  (Managers)");
        // Unchosen lists show no choice.
        EXPECT_EQ(d.text("?PRLIM:BURDEN"), "");
        d.choose("?PRLIM:MATERIAL", "Billed On");
        session.next_window(std::string(kProfitShareDetailForm), [](WindowDriver& e) {
            EXPECT_EQ(e.title(), "Changing an Employee");
            EXPECT_EQ(trim(e.text("?ES1")), "5.00%");
            EXPECT_EQ(trim(e.text("?R3")), "7.50%");
            EXPECT_EQ(trim(e.text("?ES2")), "");
            e.press("?CANCEL");
        });
        session.always_message("Are you sure you want to cancel", "&Yes");
        d.select_row("?EMPLOYEES", 1);
        d.press("?CHANGE");
        add_employee_on(d, "2", "9.99", "0");
        EXPECT_EQ(d.rows("?EMPLOYEES"), 2);
        d.press("?OK");
    });
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::ChangeRecord), framework::RequestCompleted);
    load(id);
    EXPECT_EQ(PRLIM.MATERIAL, 3);
    EXPECT_EQ(PRLIM.BURDEN, 0);
    const auto rows2 = employees_of(id);
    ASSERT_EQ(rows2.size(), 2u);
    EXPECT_EQ(rows2[1].MANAGER.clip(), "Bartholomew Maximilian Quarter");
    EXPECT_EQ(rows2[1].PercentList.view().substr(0, 4), "9.99");
}

TEST_F(ProfitShareFormsTest, APercentageOfTenOrMoreIsRefusedAndNothingIsSaved) {
    const std::uint32_t id = add_definition();
    load(id);
    session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
        session.next_window(std::string(kProfitShareDetailForm), [this](WindowDriver& e) {
            e.type("?JCL:MANAGERID", "2");
            e.type("?C2", "10.00");
            session.expect_message("between 0.00% and 9.99%", "&OK");
            e.press("?OK");
            EXPECT_TRUE(e.is_open());
            e.type("?C2", "9.5");
            e.press("?OK");
        });
        d.press("?INSERT");
        d.press("?OK");
    });
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::ChangeRecord), framework::RequestCompleted);
    const auto rows = employees_of(id);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].PercentList.view().substr(28, 4), "9.50");
}

TEST_F(ProfitShareFormsTest, EmployeesGoWithADefinitionDeletedOrNeverSaved) {
    // Cancelled while adding: the employees typed in go too (their id is given back).
    session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
        add_employee_on(d, "1", "1", "1");
        d.press("?CANCEL");
    });
    session.always_message("Are you sure you want to cancel", "&Yes");
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::InsertRecord), framework::RequestCancelled);
    EXPECT_EQ(Access_JCLimits().Records(), 0);
    EXPECT_EQ(Access_PRLimits().Records(), 0);

    const std::uint32_t id = add_definition();
    // A delete not confirmed keeps everything.
    load(id);
    session.expect_message("Are you sure you want to delete", "&No");
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::DeleteRecord), framework::RequestCancelled);
    EXPECT_EQ(employees_of(id).size(), 1u);
    // Confirmed, the definition and its employees go in one transaction.
    load(id);
    session.expect_message("Are you sure you want to delete", "&Yes");
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::DeleteRecord), framework::RequestCompleted);
    EXPECT_EQ(Access_PRLimits().Records(), 0);
    EXPECT_EQ(Access_JCLimits().Records(), 0);
}

TEST_F(ProfitShareFormsTest, LoadDefaultsKeepsTheEmployeesAndTheFieldChoices) {
    const std::uint32_t id = add_definition();
    load(id);
    PRLIM.BURDEN = 7;
    PRLIM.INCLUDEOTHER = 1;
    ASSERT_EQ(Access_PRLimits().Update(), Level::Benign);
    session.next_window(std::string(kProfitShareForm), [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRLIM:BURDEN"), "Paid On");
        d.press("?DEFAULTS");
        d.press("?OK");
    });
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::ChangeRecord), framework::RequestCompleted);
    load(id);
    EXPECT_EQ(PRLIM.Report.clip(), kProfitShareReport);
    EXPECT_EQ(PRLIM.INCLUDEOTHER, 0);
    EXPECT_EQ(PRLIM.BURDEN, 7);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Managers");
    EXPECT_EQ(employees_of(id).size(), 1u);
}

TEST_F(ProfitShareFormsTest, AReadOnlyUserCannotAddAnEmployee) {
    const std::uint32_t id = add_definition();
    load(id);
    PRREADONLY = 1;
    session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
        session.expect_message("read only privileges", "&OK");
        d.press("?INSERT");
        d.press("?CANCEL");
    });
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::ChangeRecord), framework::RequestCancelled);
    PRREADONLY = 0;
    EXPECT_EQ(employees_of(id).size(), 1u);
}

TEST_F(ProfitShareFormsTest, ViewingShowsTheStoredChoicesAndPercentagesReadOnly) {
    const std::uint32_t id = add_definition();
    load(id);
    PRLIM.BURDEN = 7;
    ASSERT_EQ(Access_PRLimits().Update(), Level::Benign);
    session.next_window(std::string(kProfitShareForm), [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "View Record");
        EXPECT_EQ(d.text("?PRLIM:BURDEN"), "Paid On");
        EXPECT_EQ(d.text("?PRLIM:MATERIAL"), "");
        EXPECT_FALSE(d.visible("?INSERT"));
        EXPECT_EQ(d.rows("?EMPLOYEES"), 1);
        d.press("?OK");
    });
    EXPECT_EQ(open(std::string(kProfitShareForm), framework::ViewRecord), framework::RequestCancelled);
    // The employee's row viewed on its own: what is stored, nothing to change.
    Access_JCLimits().Set(JCL_KEYLIMITID);
    ASSERT_EQ(Access_JCLimits().Next(), Level::Benign);
    session.next_window(std::string(kProfitShareDetailForm), [](WindowDriver& e) {
        EXPECT_EQ(e.title(), "View Record");
        EXPECT_EQ(trim(e.text("?R3")), "7.50%");
        EXPECT_FALSE(e.enabled("?CALLLOOKUP"));
        e.press("?OK");
    });
    EXPECT_EQ(open(std::string(kProfitShareDetailForm), framework::ViewRecord), framework::RequestCancelled);
    EXPECT_EQ(employees_of(id)[0].PercentList.view().substr(20, 4), "7.50");
}

}  // namespace
}  // namespace qal::reports::listings::commission
