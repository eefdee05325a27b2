// A company written before a field was added to a file's layout opens with its rows whole and
// the new field at its default.
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/tests/data_fixture.h"

namespace qal::test {
namespace {

using data::Level;

class OlderLayoutTest : public DataTest {};

TEST_P(OlderLayoutTest, AUserWrittenBeforeTheVoucherSettingOpensWithItOff) {
    if (postgres()) GTEST_SKIP() << "the older layout is made on the embedded database";
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    USR.EmailAddress = "payroll@example.com";
    ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign) << data::error();
    data::close_thread_connection();
    Sql("ALTER TABLE \"UserFile\" DROP COLUMN \"EmailVouchersAfterRun\"");
    Sql("DELETE FROM \"_qal_schema\" WHERE name = 'UserFile'");
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error();
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    USR.EmailVouchersAfterRun = 7;
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign) << data::error();
    EXPECT_EQ(USR.EmailAddress.clip(), "payroll@example.com");
    EXPECT_EQ(USR.EmailVouchersAfterRun, 0);
    USR.EmailVouchersAfterRun = 1;
    ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign) << data::error();
    USR = UserFileRecord{};
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
    EXPECT_EQ(USR.EmailVouchersAfterRun, 1);
}

QAL_ON_EVERY_BACKEND(OlderLayoutTest);

}  // namespace
}  // namespace qal::test
