// The employee form's frame: requests, a new employee's defaults, the title, the snapshot.
#include "employees/tests/employee_form_fixture.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpFormFrameTest : public EmpFormFixture {};

TEST_F(EmpFormFrameTest, NewEmployeeOpensWithTheDefaults) {
    PRE = PREmpRecord{};
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding an Employee  (New)");
        EXPECT_EQ(PRE.PayPeriods.to_string(), "52");
        EXPECT_EQ(PRE.FICA, 1);
        EXPECT_EQ(PRE.PayType.clip(), "Hourly");
        EXPECT_EQ(PRE.Status, 1);
        EXPECT_EQ(PRE.MAILINGLABEL, 1);
        EXPECT_EQ(PRE.EXPIRATIONWARNINGS, 1);
        EXPECT_EQ(PRE.MaritalStatus, 0);
        EXPECT_EQ(PRE.W4FormYear.clip(), "2019");
        EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Single");
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
}

TEST_F(EmpFormFrameTest, ChangeTitlesTheWindowWithTheClippedName) {
    store_employee(7, "Ann", "Lee");
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Changing an Employee  (7 Ann Lee)");
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
}

}  // namespace
}  // namespace qal::employees::testing
