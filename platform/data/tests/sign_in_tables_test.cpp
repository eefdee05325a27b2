// On the server: each sign-in finds every file's table as this program made it, whatever another
// program did to it since: a key's index dropped is made again, a table dropped is made again
// (empty), a column dropped stops the file's use with the table and the column named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/runtime/datetime.h"

namespace qal::test {
namespace {

using data::Level;

class SignInTablesTest : public DataTest {
  protected:
    data::Outcome SignInAgain() {
        data::close_thread_connection();
        return data::open_company(folder_.path().string());
    }
    static Level AddPerson(std::uint32_t id, const std::string& last) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = last;
        return Access_Person().TryInsert();
    }
};

TEST_P(SignInTablesTest, AnIndexDroppedByAnotherProgramIsMadeAgain) {
    ASSERT_EQ(AddPerson(1234567890, "Abernathy"), Level::Benign) << data::error();
    Sql("DROP INDEX \"Person.KEYPERSONID\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    // The unique key holds again: a second row of the same id is refused.
    EXPECT_NE(AddPerson(1234567890, "Zimmermann"), Level::Benign);
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(SignInTablesTest, ATableDroppedByAnotherProgramIsMadeAgainEmpty) {
    ASSERT_EQ(AddPerson(1, "Abernathy"), Level::Benign) << data::error();
    ASSERT_EQ(AddPerson(2, "Zimmermann"), Level::Benign) << data::error();
    Sql("DROP TABLE \"Person\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_EQ(Access_Person().Records(), 0);
    EXPECT_EQ(AddPerson(3, "Okonkwo"), Level::Benign) << data::error();
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(SignInTablesTest, AColumnDroppedByAnotherProgramStopsTheFilesUseNamingIt) {
    ASSERT_EQ(AddPerson(1, "Abernathy"), Level::Benign) << data::error();
    Sql("ALTER TABLE \"Person\" DROP COLUMN \"FirstName\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    EXPECT_NE(AddPerson(2, "Zimmermann"), Level::Benign);
    EXPECT_NE(data::fileerror().find("The table Person has no column FirstName"), std::string::npos)
        << data::fileerror();
}

// The program's own files are each checked as the sign-in opens them, all from one reading of the
// schema: what another program did to two of them is found there.
TEST_P(SignInTablesTest, TheProgramsFilesDroppedIndexesAreMadeAgainAtTheSignIn) {
    Sql("DROP INDEX \"PREmp.KEYEMPLOYEEID\"; DROP INDEX \"PRTimHd.KEYTIMESHEETID\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    Sql("DROP INDEX \"PREmp.KEYEMPLOYEEID\"; DROP INDEX \"PRTimHd.KEYTIMESHEETID\"");  // there again
}

// A company made before the paychecks had their check-date key gets it at its next sign-in, and
// its paychecks are then walked in check-date order whatever order they were written in.
TEST_P(SignInTablesTest, ACompanyWithoutTheCheckDateKeyGetsItAtItsNextSignIn) {
    const Day dates[] = {make_date(5, 17, 2024), make_date(4, 30, 2024), make_date(12, 31, 2099),
                         make_date(5, 1, 2024)};
    for (std::int32_t i = 0; i < 4; ++i) {
        (void)Access_PRTrans().PrimeRecord();
        PRTR.TransID = 2'000'000'000 + i;
        PRTR.EmployeeID = 4'294'967'295u - static_cast<std::uint32_t>(i);
        PRTR.CheckDate = dates[i];
        ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign) << data::error();
    }
    Sql("DROP INDEX \"PRTrans.KEYCHECKDATE\"");
    const data::Outcome o = SignInAgain();
    ASSERT_TRUE(o.ok()) << o.driver_message;
    Sql("DROP INDEX \"PRTrans.KEYCHECKDATE\"");  // there again
    ASSERT_TRUE(SignInAgain().ok());
    std::vector<std::int32_t> walked;
    Access_PRTrans().Set(PRTR_KEYCHECKDATE);
    while (Access_PRTrans().Next() == Level::Benign) walked.push_back(PRTR.TransID);
    EXPECT_EQ(walked,
              (std::vector<std::int32_t>{2'000'000'001, 2'000'000'003, 2'000'000'000, 2'000'000'002}));
}

TEST_P(SignInTablesTest, AProgramFilesDroppedColumnStopsTheSignInNamingIt) {
    Sql("ALTER TABLE \"PRTimHd\" DROP COLUMN \"TOTALHOURS\"");
    const data::Outcome o = SignInAgain();
    EXPECT_FALSE(o.ok());
    EXPECT_NE(o.driver_message.find("The table PRTimHd has no column TOTALHOURS"), std::string::npos)
        << o.driver_message;
    Sql("ALTER TABLE \"PRTimHd\" ADD COLUMN \"TOTALHOURS\" numeric; ALTER TABLE \"PREmp\" DROP COLUMN "
        "\"FirstName\"");
    const data::Outcome again = SignInAgain();
    EXPECT_FALSE(again.ok());
    EXPECT_NE(again.driver_message.find("The table PREmp has no column FirstName"), std::string::npos)
        << again.driver_message;
}

INSTANTIATE_TEST_SUITE_P(Server, SignInTablesTest, ::testing::Values(Engine::PostgreSQL), EngineName);

}  // namespace
}  // namespace qal::test
