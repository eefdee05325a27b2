// A company database another program damaged: a value that is no number in a numeric column, a
// column dropped, an index removed. Each is found and told, never read as 0 or an empty file.
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

class DamagedDataTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        for (std::uint32_t id : {1u, 2u, 3u}) {
            Access_Person().Clear();
            PER.PersonID = id;
            PER.LastName = "P" + std::to_string(id);
            PER.Rate = Decimal::from_text("12.50");
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
        }
        data::close_thread_connection();
    }
    void Reopen() { ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error(); }
};

// Only the embedded database lets another program put text in a number column.
TEST_P(DamagedDataTest, TextInANumberColumnIsAnErrorNamingFileFieldAndRow) {
    if (postgres()) GTEST_SKIP() << "the server refuses text in a number column itself";
    struct Case {
        const char* column;
        const char* value;
    };
    for (const Case c : {Case{"Rate", "abc"}, Case{"Ratio", "x1"}, Case{"Active", "yes"}}) {
        SCOPED_TRACE(c.column);
        Sql("UPDATE \"Person\" SET \"" + std::string(c.column) + "\" = '" + c.value +
            "' WHERE \"PersonID\" = 2");
        Reopen();
        const auto before = data::unreadable_values_read();
        PER.PersonID = 2;
        EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Fatal);
        EXPECT_EQ(data::errorcode(), data::kUnreadableValue);
        const std::string why = data::error();
        EXPECT_NE(why.find("Person"), std::string::npos) << why;
        EXPECT_NE(why.find(c.column), std::string::npos) << why;
        EXPECT_NE(why.find(c.value), std::string::npos) << why;
        EXPECT_NE(why.find("row "), std::string::npos) << why;

        // A walk stops at the row with the error, not as at the end of the file.
        int read = 0;
        Access_Person().Set(PER_KEYPERSONID);
        Level l;
        while ((l = Access_Person().Next()) == Level::Benign) ++read;
        EXPECT_EQ(l, Level::Fatal);
        EXPECT_LT(read, 3);
        EXPECT_EQ(data::errorcode(), data::kUnreadableValue);
        EXPECT_GT(data::unreadable_values_read(), before);
        data::close_thread_connection();
        Sql("UPDATE \"Person\" SET \"" + std::string(c.column) + "\" = 0 WHERE \"PersonID\" = 2");
    }
}

TEST_P(DamagedDataTest, AColumnDroppedIsRefusedByNameAndAnIndexRemovedIsMadeAgain) {
    // Without its unique index a second person 2 would be taken.
    Sql("DROP INDEX \"Person.KEYPERSONID\"");
    Reopen();
    Access_Person().Clear();
    PER.PersonID = 2;
    EXPECT_EQ(Access_Person().TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    EXPECT_EQ(Access_Person().Records(), 3);
    data::close_thread_connection();

    Sql("ALTER TABLE \"Person\" DROP COLUMN \"Ratio\"");
    Reopen();
    EXPECT_EQ(Access_Person().TryOpen(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kInvalidRecordDeclaration);  // its rows' values are not made up
    const std::string why = data::error();
    EXPECT_NE(why.find("Person"), std::string::npos) << why;
    EXPECT_NE(why.find("Ratio"), std::string::npos) << why;
}

QAL_ON_EVERY_BACKEND(DamagedDataTest);

}  // namespace
}  // namespace qal::test
