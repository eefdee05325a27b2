// A new company's database holds SSNs and bank accounts: it and its journal files are its owner's
// alone, whatever the folder it is made in allows.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/data/database.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "testing/temp_folder.h"

namespace qal::test {
namespace {

TEST(CompanyFiles, ANewDatabaseAndItsJournalAreTheOwnersAlone) {
    qal::testing::TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    ScriptedMessages messages;
    SessionScope scope(messages);
    ASSERT_TRUE(data::open_company(folder.path().string()).ok());
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().Insert(), data::Level::Benign);  // the journal is there once written
    for (const char* name : {"company.db", "company.db-wal", "company.db-shm"}) {
        struct stat st {};
        ASSERT_EQ(::stat((folder / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    data::close_thread_connection();
}

}  // namespace
}  // namespace qal::test
