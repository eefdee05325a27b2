// The shared module's editors and tests of a saved definition's lists, and the read-only view of
// a posted paycheck.
#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "platform/siblings/user_defined_tests.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

using framework::WindowDriver;

class DefinitionListsTest : public ::testing::Test {
  protected:
    DefinitionListsTest() : scope_(session) {
        register_stand_ins();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = folder.path().string();
        EXPECT_EQ(sign_in(who), 0);
    }
    ~DefinitionListsTest() override { data::close_thread_connection(); }
    void TearDown() override {
        EXPECT_TRUE(session.problems().empty());
        EXPECT_TRUE(session.unused_expectations().empty());
    }
    std::vector<LimListRecord> rows() {
        std::vector<LimListRecord> all;
        Access_LimList().Set(LL_KEYRECORDID);
        while (Access_LimList().Next() == data::Level::Benign) all.push_back(LL);
        return all;
    }

    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST_F(DefinitionListsTest, ListsOfJobsAndEquipmentKeepTextIdsAndOthersNumbers) {
    PRLIM.LimitID = 3;
    JOBFIELD = "PRLimits";
    for (const char* list : {"JobID", "EmployeeID"}) {
        ReportFilter = list;
        session.next_window("UPDATELIMLIST", [](WindowDriver& d) {
            d.type("?LOC:VALUE", d.text("?LOC:VALUE").empty() ? "J-100" : "");
            d.press("?INSERT");
            d.close();
        });
        ProcedureTable::instance().call("UPDATELIMLIST");
    }
    ReportFilter = "EmployeeID";
    session.next_window("UPDATELIMLIST", [](WindowDriver& d) {
        d.type("?LOC:VALUE", "42");
        d.press("?INSERT");
        d.close();
    });
    ProcedureTable::instance().call("UPDATELIMLIST");
    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);  // "J-100" is no employee number
    EXPECT_EQ(all[0].ListName.clip(), "JobID");
    EXPECT_EQ(all[0].String.clip(), "J-100");
    EXPECT_EQ(all[0].Numeric, 0u);
    EXPECT_EQ(all[1].ListName.clip(), "EmployeeID");
    EXPECT_EQ(all[1].Numeric, 42u);
}

TEST_F(DefinitionListsTest, UserDefinedTestsAreKeptPerFieldAndJudgeTheEmployeeInTheBuffer) {
    Access_UserDef().Clear();
    USD.File = "PREmp";
    USD.U2 = "Position";
    ASSERT_EQ(Access_UserDef().TryInsert(), data::Level::Benign);
    JOBFIELD = "PRLimits";
    ReportFilter = "PREmpUD";
    DECIMALVARIABLE = Decimal(8);
    session.next_window("BROWSELIMLISTUD", [](WindowDriver& d) {
        d.choose("?LOC:FIELD", "2 Position").type("?LOC:VALUE", "Foreman").press("?INSERT");
        d.choose("?LOC:FIELD", "2 Position").type("?LOC:VALUE", "Driver").press("?INSERT");
        d.choose("?LOC:FIELD", 3).type("?LOC:VALUE", "Day").press("?INSERT");
        EXPECT_EQ(d.rows("?BROWSE:1"), 3);
        d.close();
    });
    ProcedureTable::instance().call("BROWSELIMLISTUD");
    EXPECT_EQ(user_defined_caption("PREmpUD", 2), "Position");
    struct Case {
        const char* ud2;
        const char* ud3;
        bool passes;
    };
    // Values of one field are alternatives; every field tested must match (case ignored).
    for (const Case& c : {Case{"foreman", "DAY", true}, Case{"Driver", "Day", true},
                          Case{"Driver", "Night", false}, Case{"Clerk", "Day", false}}) {
        PRE.UD2 = c.ud2;
        PRE.UD3 = c.ud3;
        EXPECT_EQ(user_defined_test("PREmpUD", "PRLimits", 8), c.passes) << c.ud2 << " " << c.ud3;
        const Value args[] = {Value("PREmpUD"), Value("PRLimits"), Value(8)};
        const auto r = ProcedureTable::instance().call("USERDEFTEST", args);
        EXPECT_EQ(std::get<Value>(r).as_int(), c.passes ? 1 : 0);
    }
    EXPECT_TRUE(user_defined_test("PREmpUD", "PRLimits", 9));  // a definition without tests
}

TEST_F(DefinitionListsTest, APostedPaycheckIsShownReadOnlyWhateverTheRequest) {
    Access_PREmp().Clear();
    PRE.EmployeeID = 7;
    PRE.FullName = "Ann Adams";
    ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    Access_PRTrans().Clear();
    PRTR.EmployeeID = 7;
    PRTR.CheckNo = "1001";
    PRTR.GrossPay = Decimal::from_text("1250.50");
    PRTR.Paid = 1;
    ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    framework::global_request() = framework::ChangeRecord;
    session.next_window("OVVIEWPRTRANS", [](WindowDriver& d) {
        EXPECT_EQ(d.text("?PRTR:GROSSPAY"), "1,250.50");
        EXPECT_EQ(d.text("?EMPLOYEENAME"), "Ann Adams");
        EXPECT_EQ(d.text("?STATUS"), "Paid");
        EXPECT_EQ(d.window().control("?PRTR:GROSSPAY").kind(), framework::ControlKind::String);
        d.close();
    });
    ProcedureTable::instance().call("OVVIEWPRTRANS");
    EXPECT_EQ(framework::global_response(), framework::RequestCancelled);
}

}  // namespace
}  // namespace qal::siblings
