// The union report families: each list shows its own family's definitions under its caption and
// keeps favourites under its own name, opened for one definition it shows that one and clears the
// hand-over; the generic fields mean the union range or the table range as each family's map says.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/window_driver.h"
#include "platform/siblings/stand_ins.h"
#include "reports/compliance/union/UnionFamilies.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::unions {
namespace {

using data::Level;
using framework::WindowDriver;

class UnionFamiliesTest : public qal::testing::ModuleTest {
  protected:
    UnionFamiliesTest() { siblings::register_stand_ins(); }
    ~UnionFamiliesTest() override { GLOBALREPORTLIMIT = 0; }

    static std::uint32_t add_definition(std::string_view report, std::string_view title) {
        Access_PRLimits().Clear();
        EXPECT_EQ(Access_PRLimits().TryPrimeAutoInc(), Level::Benign);
        PRLIM.Report = report;
        PRLIM.ReportTitle = title;
        PRLIM.USERID = "ADM";
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    static void add_list_row(std::uint32_t id, std::string_view list, std::uint32_t n) {
        Access_LimList().Clear();
        EXPECT_EQ(Access_LimList().TryPrimeAutoInc(), Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.Numeric = n;
        EXPECT_EQ(Access_LimList().TryInsert(), Level::Benign);
    }
};

TEST_F(UnionFamiliesTest, EachListShowsItsFamilyAndKeepsFavouritesUnderItsName) {
    struct Case {
        UnionFamilyId id;
        const char* caption;
        const char* favourite;
    };
    const Case cases[] = {
        {UnionFamilyId::UnionReport, "Month-End Union Report", "P/R Month End Union Report"},
        {UnionFamilyId::WeeklyUnionReport, "Weekly Union Report", "P/R Weekly Union Report"},
        {UnionFamilyId::TransactionList, "Union Transaction Listing", "P/R Union Transaction Listing"},
        {UnionFamilyId::FringeListing, "Fringe Benefit Listings", "P/R Fringe Benefit Listing"},
    };
    for (const UnionFamily& f : union_families()) (void)add_definition(f.definitions.report, f.noun);
    for (const Case& c : cases) {
        const UnionFamily& f = union_family(c.id);
        session.next_window(std::string(f.list_procedure), [&](WindowDriver& d) {
            EXPECT_EQ(d.title(), c.caption);
            ASSERT_EQ(d.rows("?BROWSE:1"), 1);
            EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), f.noun);
            d.select_row("?BROWSE:1", 1);
            d.press("?MEMORIZE");
            d.press("?CLOSE");
        });
        session.expect_message("has now been added to your Favorite Report list", "Ok");
        (void)open(std::string(f.list_procedure));
        Access_MemLimit().Set();
        bool found = false;
        while (Access_MemLimit().Next() == Level::Benign)
            if (ML.ReportTitle.clip() == f.noun) {
                found = true;
                EXPECT_EQ(ML.ReportName.clip(), c.favourite) << c.caption;
            }
        EXPECT_TRUE(found) << c.caption;
    }
}

TEST_F(UnionFamiliesTest, OpenedForOneDefinitionShowsItAndClearsTheHandOver) {
    for (const UnionFamily& f : union_families()) {
        (void)add_definition(f.definitions.report, "Other");
        GLOBALREPORTLIMIT = add_definition(f.definitions.report, "This one");
        session.next_window(std::string(f.list_procedure), [&](WindowDriver& d) {
            ASSERT_EQ(d.rows("?BROWSE:1"), 1);
            EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), "This one");
            EXPECT_FALSE(d.visible("?INSERT"));
            d.press("?CLOSE");
        });
        (void)open(std::string(f.list_procedure));
        EXPECT_EQ(GLOBALREPORTLIMIT, 0u) << f.list_procedure;
    }
}

TEST_F(UnionFamiliesTest, EachFamilyReadsItsUnionsAndTablesFromItsOwnFields) {
    const std::uint32_t id = add_definition("Union Report", "Fields");
    add_list_row(id, "UnionID", 7);
    add_list_row(id, "EmployeeID", 12);
    PRLIM.SELECTEDFP = 1;
    PRLIM.FPFROM = 3;
    PRLIM.FPTO = 5;
    PRLIM.SELECTEDREF = 1;
    PRLIM.REFFROM = Decimal(100);
    PRLIM.REFTO = Decimal(200);
    struct Case {
        UnionFamilyId id;
        std::uint32_t union_from, union_to, table_from, table_to;
        bool table_range;
    };
    const Case cases[] = {
        {UnionFamilyId::UnionReport, 3, 5, 100, 200, true},
        {UnionFamilyId::WeeklyUnionReport, 3, 5, 0, 0, false},
        {UnionFamilyId::TransactionList, 100, 200, 3, 5, true},
        {UnionFamilyId::FringeListing, 100, 200, 3, 5, true},
    };
    for (const Case& c : cases) {
        const UnionFieldMap& map = union_family(c.id).fields;
        const IdSelection u = union_selection(map);
        EXPECT_EQ(u.how, 1);
        EXPECT_EQ(u.from, c.union_from);
        EXPECT_EQ(u.to, c.union_to);
        EXPECT_TRUE(u.takes(c.union_to));
        EXPECT_FALSE(u.takes(c.union_to + 1));
        const IdSelection t = table_selection(map);
        EXPECT_EQ(t.how, c.table_range ? 1 : 0);
        EXPECT_EQ(t.from, c.table_from);
        EXPECT_EQ(t.to, c.table_to);
    }
    // The list switch reads the definition's own "UnionID" rows, not its employees.
    PRLIM.SELECTEDFP = 2;
    const IdSelection listed = union_selection(union_family(UnionFamilyId::UnionReport).fields);
    EXPECT_TRUE(listed.takes(7));
    EXPECT_FALSE(listed.takes(12));
    EXPECT_FALSE(listed.takes(4));
}

}  // namespace
}  // namespace qal::reports::compliance::unions
