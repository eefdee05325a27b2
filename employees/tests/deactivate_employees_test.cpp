// Deactivation of idle employees: who is listed, the tags, the notes and a run that cannot be
// written.
#include <atomic>
#include <chrono>
#include <thread>

#include "employees/tests/employee_list_fixture.h"
#include "platform/data/database.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

class DeactivateTest : public EmployeeListFixture {
  protected:
    static void paycheck(std::uint32_t employee, Day period_end, Day check) {
        PRTR = PRTransRecord{};
        ASSERT_EQ(Access_PRTrans().PrimeAutoInc(), data::Level::Benign);
        PRTR.EmployeeID = employee;
        PRTR.PeriodEndDate = period_end;
        PRTR.CheckDate = check;
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    }
    static void timesheet(std::uint32_t employee, Day end) {
        PRTH = PRTimHdRecord{};
        PRTH.EmployeeID = employee;
        PRTH.ENDDATE = end;
        ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
    }
    static void log_changes(std::uint8_t how) {
        SYS = SystemsRecord{};
        SYS.LOGEMPLOYEECHANGES = how;
        ASSERT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
    }
    static int notes() {
        int n = 0;
        Access_PREmpHst().Set();
        while (Access_PREmpHst().Next() == data::Level::Benign) ++n;
        return n;
    }
    static std::vector<std::string> listed(WindowDriver& w) {
        std::vector<std::string> out;
        for (int r = 1; r <= w.rows("?LIST1"); ++r)
            out.push_back(w.cell("?LIST1", r, 3) + " " + w.cell("?LIST1", r, 4));
        return out;
    }
};

const Day kCutoff = make_date(6, 30, 2026);

TEST_F(DeactivateTest, ListsActiveEmployeesIdleSinceTheDate) {
    add_user();
    add_employee({1, "Avery", "Ann"});  // nothing on file
    add_employee({2, "Brook", "Ben"});  // check after the cut-off, period before
    paycheck(2, make_date(6, 20, 2026), make_date(7, 2, 2026));
    add_employee({3, "Cruz", "Cal"});  // unposted timesheet after the cut-off
    timesheet(3, make_date(7, 5, 2026));
    add_employee({4, "Dale", "Dee", 1, 0, "Marie", "", "Sr"});  // last activity on the cut-off
    paycheck(4, make_date(6, 23, 2026), kCutoff);
    add_employee({5, "Eads", "Eve", 0});                    // inactive
    add_employee({6, "Fox", "Fay", 2});                     // terminated
    add_employee({7, "Gold", "Gus", 1, 0, "", "", "", 1});  // executive, user without the right
    session.on_window("DeactivateEmployees", [](WindowDriver& w) {
        EXPECT_EQ(listed(w), (std::vector<std::string>{"Avery, Ann No Activity", "Brook, Ben 07/02/26",
                                                       "Cruz, Cal 07/05/26", "Dale, Dee Marie Sr 06/30/26"}));
        w.type("?LOC:DATE", "06/30/2026");
        EXPECT_EQ(listed(w),
                  (std::vector<std::string>{"Avery, Ann No Activity", "Dale, Dee Marie Sr 06/30/26"}));
        w.focus("?LOC:DATE").press_key(key::Semicolon).press_key(key::Plus);  // a week back, a day on
        EXPECT_EQ(clip(w.text("?LOC:DATE")), "06/24/26");
        w.close();
    });
    open("DeactivateEmployees");
}

TEST_F(DeactivateTest, TaggedEmployeesBecomeInactiveWithANoteEach) {
    add_user();
    log_changes(1);
    add_employee({1, "Avery", "Ann"});
    add_employee({2, "Brook", "Ben"});
    add_employee({3, "Cruz", "Cal"});
    session.expect_message("Employees have been deactivated.", "OK");
    session.on_window("DeactivateEmployees", [](WindowDriver& w) {
        w.select_row("?LIST1", 1, 1);  // a click in the tag column
        EXPECT_EQ(w.look("?LIST1", 1, 1).icon, 2);
        w.focus("?LIST1").press_key(key::Space);  // row 1 off again, the highlight moves on
        EXPECT_EQ(w.look("?LIST1", 1, 1).icon, 1);
        EXPECT_EQ(w.selected_row("?LIST1"), 2);
        w.press("?TAGALL").select_row("?LIST1", 2, 2).press("?TAG");  // all but Brook
        EXPECT_EQ(w.look("?LIST1", 2, 1).icon, 1);
        w.press("?PROCEED");
        EXPECT_FALSE(w.is_open());
    });
    EXPECT_EQ(open("DeactivateEmployees"), RequestCompleted);
    for (const auto& [id, status] : {std::pair{1u, 0}, {2u, 1}, {3u, 0}}) {
        ASSERT_TRUE(employee(id));
        EXPECT_EQ(PRE.Status, status) << id;
    }
    EXPECT_EQ(notes(), 2);
    Access_PREmpHst().Set();
    ASSERT_EQ(Access_PREmpHst().Next(), data::Level::Benign);
    EXPECT_EQ(PREH.Type, "Auto");
    EXPECT_EQ(PREH.USERID, "ADM");
    EXPECT_EQ(PREH.Date, today());
    EXPECT_EQ(PREH.Description, "Change to Employee (by ADM)");
    EXPECT_EQ(PREH.MEMO, "Employee Status changed from Active to Inactive");
}

TEST_F(DeactivateTest, TheUserMayDeclineTheNoteAndNothingTaggedChangesNothing) {
    add_user();
    log_changes(2);
    add_employee({1, "Avery", "Ann"});
    session.expect_message("No employees have been tagged.", "OK")
        .expect_message("Add a note describing the change to this Employee?", "&No")
        .expect_message("Employee has been deactivated.", "OK");
    session.on_window("DeactivateEmployees", [](WindowDriver& w) {
        w.press("?PROCEED");
        EXPECT_TRUE(w.is_open());
        w.press("?TAG").press("?PROCEED");
    });
    open("DeactivateEmployees");
    ASSERT_TRUE(employee(1));
    EXPECT_EQ(PRE.Status, 0);
    EXPECT_EQ(notes(), 0);
}

TEST_F(DeactivateTest, AReadOnlyUserIsRefused) {
    add_user();
    add_employee({1, "Avery", "Ann"});
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK");
    EXPECT_EQ(open("DeactivateEmployees"), RequestCancelled);
    ASSERT_TRUE(employee(1));
    EXPECT_EQ(PRE.Status, 1);
}

// Another station holds the files past the wait: nothing is written and nothing claims it was.
TEST_F(DeactivateTest, ARunThatCannotBeWrittenSaysSoAndChangesNothing) {
    add_user();
    log_changes(1);
    add_employee({1, "Avery", "Ann"});
    std::atomic<bool> holding{false}, done{false};
    const std::string folder = DATAPATH;
    std::thread other([&] {
        {
            data::UnitOfWork hold({&Access_PREmpHst()});
            holding = hold.active();
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        data::close_thread_connection();
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    session.always_message("Transaction Framing Error", "OK");
    session.expect_message("No employee has been deactivated.", "OK");
    session.on_window("DeactivateEmployees", [](WindowDriver& w) {
        w.press("?TAG").press("?PROCEED");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.look("?LIST1", 1, 1).icon, 2);  // the tags stay for another try
        w.close();
    });
    open("DeactivateEmployees");
    done = true;
    other.join();
    ASSERT_TRUE(employee(1));
    EXPECT_EQ(PRE.Status, 1);
    EXPECT_EQ(notes(), 0);
    for (const auto& m : session.message_transcript())
        EXPECT_EQ(m.find("have been deactivated"), std::string::npos) << m;
}

}  // namespace
}  // namespace qal::employees::testing
