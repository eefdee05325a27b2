// The stand-ins the employee windows call: e-mail through the desktop's mail program, the drop
// list editor and the printing of an employee's notes, dependents and history.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/employee_mail.h"
#include "platform/siblings/stand_ins.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

using framework::WindowDriver;

class EmployeeStandInsTest : public ::testing::Test {
  protected:
    EmployeeStandInsTest() : scope_(session) {
        register_stand_ins();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = folder.path().string();
        EXPECT_EQ(sign_in(who), 0);
    }
    ~EmployeeStandInsTest() override { data::close_thread_connection(); }
    void TearDown() override {
        for (const auto& p : session.problems()) ADD_FAILURE() << p;
        for (const auto& e : session.unused_expectations()) ADD_FAILURE() << "not asked: " << e;
    }
    static std::vector<std::string> values(const char* field) {
        std::vector<std::string> out;
        Access_DROPLIST().Set();
        while (Access_DROPLIST().Next() == data::Level::Benign)
            if (DPL.FIELDNAME == field) out.push_back(DPL.STRINGVAL.clip());
        return out;
    }

    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST(MailtoLinkTest, AnAddressCannotCarryHeadersOrMoreRecipients) {
    EXPECT_EQ(mailto_link("al.adams+pay@example.com"), "mailto:al.adams+pay@example.com");
    EXPECT_EQ(mailto_link("a@b.com?cc=boss@b.com&body=x"), "mailto:a@b.com%3Fcc%3Dboss@b.com%26body%3Dx");
    EXPECT_EQ(mailto_link("a b@c.com,d@e.com"), "mailto:a%20b@c.com%2Cd@e.com");
}

TEST_F(EmployeeStandInsTest, TheMailProgramGetsTheAddressOnly) {
    std::vector<std::string> opened;
    LauncherScope launcher([&opened](const LaunchRequest& r) {
        opened.insert(opened.end(), r.argv.begin(), r.argv.end());
        return LaunchResult{};
    });
    const std::vector<Value> args{Value("al@example.com"), Value("Al Adams")};
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDVIAEMAILCLIENT", args)).as_int(), 1);
    const std::vector<Value> none{Value("not an address"), Value("Al Adams")};
    EXPECT_EQ(std::get<Value>(ProcedureTable::instance().call("SENDVIAEMAILCLIENT", none)).as_int(), 0);
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:al@example.com"});
}

TEST_F(EmployeeStandInsTest, TheDropListEditorKeepsTheValuesOfItsField) {
    DPL = DROPLISTRecord{};
    ASSERT_EQ(Access_DROPLIST().PrimeRecord(), data::Level::Benign);
    DPL.FIELDNAME = "Other Field";
    DPL.STRINGVAL = "Foreman";
    ASSERT_EQ(Access_DROPLIST().TryInsert(), data::Level::Benign);
    ReportFilter = "PRE Classification";
    session.expect_message("already in the list", "OK").expect_message("Confirm Delete", "&Yes");
    session.on_window("UPDATEDROPLIST", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 0);
        w.type("?VALUE", "Foreman").press("?ADD");
        w.type("?VALUE", "Laborer").press("?ADD");
        w.type("?VALUE", "Foreman").press("?ADD");
        ASSERT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.cell("?LIST1", 2, 1), "Laborer");
        w.select_row("?LIST1", 1).press("?DELETE");
        EXPECT_EQ(w.rows("?LIST1"), 1);
        w.press("?CLOSE");
    });
    framework::global_request() = 0;
    (void)ProcedureTable::instance().call("UPDATEDROPLIST");
    EXPECT_EQ(values("PRE Classification"), std::vector<std::string>{"Laborer"});
    EXPECT_EQ(values("Other Field"), std::vector<std::string>{"Foreman"});
}

TEST_F(EmployeeStandInsTest, TheMapShowsTheAddressTheCallerNames) {
    PRE = PREmpRecord{};
    PRE.Address1 = "1 Main St";
    PRE.City = "Springfield";
    PRE.State = "IL";
    PRE.Zip = "62701";
    PRE.PHYSICALADDRESS = "9 Quarry Rd";
    PRE.PhysicalCity = "Salem";
    PRE.PhysicalState = "OR";
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {{"Employee", "1 Main St, Springfield, IL 62701"}, {"EmployeePh", "9 Quarry Rd, Salem, OR"}};
    for (const auto& c : cases) {
        JOBFIELD = c.field;
        session.next_window("DISPLAYMAP", [&](WindowDriver& w) {
            EXPECT_EQ(w.text("?ADDRESS"), c.shown);
            w.press("?CLOSE");
        });
        (void)ProcedureTable::instance().call("DISPLAYMAP");
    }
}

TEST_F(EmployeeStandInsTest, HistoryPrintsForTheEmployeeAskedAndNothingSaysSo) {
    for (std::uint32_t employee : {4u, 4u, 5u}) {
        ASSERT_EQ(Access_PREmpHst().PrimeRecord(), data::Level::Benign);
        PREH.EMPLOYEEID = employee;
        PREH.Type = "Auto";
        PREH.Description = "Change to Employee";
        ASSERT_EQ(Access_PREmpHst().TryInsert(), data::Level::Benign);
    }
    int pages = 0;
    session.on_preview("Employee History", [&pages](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{};
    });
    JOBFIELD = "EmployeeH";
    ReportFilter = "4";
    (void)ProcedureTable::instance().call("LIMITPRINTNOTES");
    EXPECT_EQ(pages, 1);

    session.expect_message("Nothing to Print.", "OK");
    JOBFIELD = "EmployeeD";
    (void)ProcedureTable::instance().call("LIMITPRINTNOTES");
    JOBFIELD = "";
    ReportFilter = "";
}

}  // namespace
}  // namespace qal::siblings
