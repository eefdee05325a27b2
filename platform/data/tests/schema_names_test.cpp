// A company's schema is named as the README allows: letters (either case), digits and "_".
#include <unistd.h>

#include "platform/data/database.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/tests/data_fixture.h"

namespace qal::test {
namespace {

TEST(SchemaNames, ASchemaWithCapitalsOpensAndKeepsItsRows) {
    if (PostgresUrl().empty()) GTEST_SKIP() << kNoServer;
    qal::testing::TempFolder folder;
    ScriptedMessages messages;
    SessionScope scope(messages);
    const std::string schema = "Acme_" + std::to_string(::getpid());
    std::string why;
    ASSERT_TRUE(data::write_postgres_connection(folder.path().string(), PostgresUrl(), schema, why)) << why;
    for (int opening = 1; opening <= 2; ++opening) {  // made, then found again
        const data::Outcome o = data::open_company(folder.path().string());
        EXPECT_TRUE(o.ok()) << opening << ": " << o.driver_message;
        if (opening == 1) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = 3;
            EXPECT_EQ(Access_PREmp().Insert(), data::Level::Benign) << data::fileerror();
        } else {
            EXPECT_EQ(Access_PREmp().Records(), 1);
        }
        data::close_thread_connection();
    }
    EXPECT_EQ(PostgresSql("public", "DROP SCHEMA \"" + schema + "\" CASCADE"), "");
}

}  // namespace
}  // namespace qal::test
