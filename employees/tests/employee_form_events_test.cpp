// The employee form's window events: the suite's close-down, spell checking, typed history.
#include "employees/tests/employee_form_fixture.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpFormEventTest : public EmpFormFixture {
  protected:
    EmpFormEventTest() {
        add_user();
        forget_typed_history();
    }
    ~EmpFormEventTest() override { forget_typed_history(); }
};

TEST_F(EmpFormEventTest, CloseDownEndsTheFormCancelledWithoutAskingAndSavesNothing) {
    GLO.CONFIRMCANCEL = 1;
    store_employee(7, "Ann", "Lee");
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        w.type("?PRE:CITY", "Springfield");
        w.post(event::CloseDown);
        EXPECT_FALSE(w.is_open());
    });
    EXPECT_EQ(answer, RequestCancelled);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.City.clip(), "");
}

TEST_F(EmpFormEventTest, CancelAfterAChangeAsksWhenTheCompanyWantsIt) {
    GLO.CONFIRMCANCEL = 1;
    store_employee(7, "Ann", "Lee");
    session.expect_message("Are you sure you want to cancel?", "&No");
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        w.type("?PRE:CITY", "Springfield");
        w.press("?CANCEL");
        EXPECT_TRUE(w.is_open());
        w.press("?OK");
    });
    EXPECT_EQ(answer, RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.City.clip(), "Springfield");
}

TEST_F(EmpFormEventTest, SpellCheckingATextEntryEndsWithTheCompletionNotice) {
    store_employee(7, "Ann", "Lee");
    session.expect_message("The spelling check is complete.", 1u);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.focus("?PRE:CITY").press_key(key::F7);
        // a number is not spell-checked
        w.choose("?CURRENTTAB", "Rates").focus("?PRE:DEFAULTUNION").press_key(key::F7);
        w.press("?CANCEL");
    });
    EXPECT_EQ(session.message_transcript().size(), 1u);
}

TEST_F(EmpFormEventTest, PersonalEntriesAreNeverOfferedAgainAsTypedHistory) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.type("?PRE:CITY", "Boston");
        w.type("?PRE:EMAIL", "ann@example.com");
        w.type("?PRE:PHONE", "555-0100");
        w.choose("?CURRENTTAB", "Personal");
        w.type("?PRE:DRIVERLICENSE", "D1234567");
        w.press("?CANCEL");
    });
    EXPECT_EQ(typed_history("UpdatePREmp?PRE:CITY", "Bo"), std::vector<std::string>{"Boston"});
    EXPECT_TRUE(typed_history("UpdatePREmp?PRE:EMAIL", "ann").empty());
    EXPECT_TRUE(typed_history("UpdatePREmp?PRE:PHONE", "555").empty());
    EXPECT_TRUE(typed_history("UpdatePREmp?PRE:DRIVERLICENSE", "D1").empty());
}

}  // namespace
}  // namespace qal::employees::testing
