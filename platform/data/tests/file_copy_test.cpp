// A table's copy (CopyTo) always ends equal to its source, row for row, whether it was made whole
// or brought up to date from the rows changed since the last copy.
#include <string>
#include <thread>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"

namespace qal::test {
namespace {

using data::Level;

constexpr data::FileDef kCopyFile{
    "PersonBak", "PBK", Person_fields, Person_keys, data::record_ops<PersonRecord>(), nullptr};

class FileCopyTest : public DataTest {
  protected:
    static void Add(std::uint32_t id, std::string_view last, const char* rate) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = last;
        PER.FirstName = "F";
        PER.Rate = Decimal::parse(rate).value();
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    static void Change(std::uint32_t id, std::uint32_t new_id, std::string_view last) {
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        PER.PersonID = new_id;
        PER.LastName = last;
        ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign) << data::error();
    }
    static void Remove(std::uint32_t id) {
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        ASSERT_EQ(Access_Person().TryDelete(), Level::Benign);
    }
    // Every row as "position id name rate", in row order.
    static std::vector<std::string> Rows(data::FileManager& f, const PersonRecord& buffer) {
        std::vector<std::string> rows;
        f.Set();
        while (f.Next() == Level::Benign)
            rows.push_back(std::to_string(f.Position()) + " " + std::to_string(buffer.PersonID) + " " +
                           buffer.LastName.str() + " " + buffer.Rate.to_string(2));
        return rows;
    }
    static void ExpectCopyEqualsSource() {
        ASSERT_EQ(Access_Person().CopyTo("PersonBak"), Level::Benign) << data::error();
        PersonRecord buffer;
        data::FileManager copy(kCopyFile, &buffer, "PersonBak", "PBK");
        const auto source = Rows(Access_Person(), PER);
        EXPECT_EQ(Rows(copy, buffer), source);
    }
};

TEST_P(FileCopyTest, ChangedRowsReachTheCopy) {
    for (std::uint32_t i = 1; i <= 30; ++i) Add(i, "N" + std::to_string(i), "1.50");
    ExpectCopyEqualsSource();
    Change(4, 4, "Renamed");
    Remove(9);
    Add(31, "Late", "2.25");
    // Two rows trade their unique ids through a third.
    Change(1, 100, "One");
    Change(2, 1, "Two");
    Change(100, 2, "One");
    ExpectCopyEqualsSource();
    ExpectCopyEqualsSource();  // nothing changed since: still equal
    // The copy's keys answer as the source's do.
    PersonRecord buffer;
    data::FileManager copy(kCopyFile, &buffer, "PersonBak", "PBK");
    buffer.PersonID = 1;
    ASSERT_EQ(copy.TryFetch(data::Key{&kCopyFile, 0}), Level::Benign);
    EXPECT_EQ(buffer.LastName.str(), "Two");
}

TEST_P(FileCopyTest, AnotherStationsChangesReachTheCopy) {
    for (std::uint32_t i = 1; i <= 5; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    std::thread other([] {  // its own connection
        Change(3, 3, "Other");
        Remove(5);
        Add(6, "Six", "6");
        data::close_thread_connection();
    });
    other.join();
    ExpectCopyEqualsSource();
}

TEST_P(FileCopyTest, AnEmptiedCopyIsMadeWholeAgain) {
    for (std::uint32_t i = 1; i <= 5; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    {
        PersonRecord buffer;
        data::FileManager copy(kCopyFile, &buffer, "PersonBak", "PBK");
        ASSERT_EQ(copy.Empty(), Level::Benign);
    }
    ExpectCopyEqualsSource();
}

TEST_P(FileCopyTest, AnEmptiedSourceEmptiesTheCopy) {
    for (std::uint32_t i = 1; i <= 5; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    ASSERT_EQ(Access_Person().Empty(), Level::Benign);
    ExpectCopyEqualsSource();
    Add(7, "Seven", "7");
    ExpectCopyEqualsSource();
}

// Another program drops the copy between two copies on one connection: the next copy makes it
// again, whole, and the one after that still follows the changes.
TEST_P(FileCopyTest, ACopyAnotherProgramDroppedIsMadeAgain) {
    for (std::uint32_t i = 1; i <= 5; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    Change(2, 2, "Before");
    ExpectCopyEqualsSource();
    Sql("DROP TABLE \"PersonBak\"");
    ExpectCopyEqualsSource();
    Change(3, 3, "After");
    Remove(4);
    ExpectCopyEqualsSource();
}

// Copies made together (CopyEach) each end equal to their source, also when another program
// dropped one of them: that one is made again whole and the other still follows its changes.
TEST_P(FileCopyTest, CopiesMadeTogetherEachEqualTheirSource) {
    constexpr data::FileDef kLineCopy{
        "LineBak", "LBK", Line_fields, Line_keys, data::record_ops<LineRecord>(), nullptr};
    const auto add_line = [](std::uint32_t person, const char* memo) {
        Access_Line().Clear();
        LIN.PersonID = person;
        LIN.Memo = memo;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
    };
    const auto lines = [](data::FileManager& f, const LineRecord& buffer) {
        std::vector<std::string> rows;
        f.Set();
        while (f.Next() == Level::Benign)
            rows.push_back(std::to_string(f.Position()) + " " + std::to_string(buffer.PersonID) + " " +
                           buffer.Memo.str());
        return rows;
    };
    const auto copy_both_and_compare = [&] {
        const data::FileManager::TableCopy copies[] = {{&Access_Person(), "PersonBak"},
                                                       {&Access_Line(), "LineBak"}};
        ASSERT_EQ(data::FileManager::CopyEach(copies), Level::Benign) << data::error();
        PersonRecord person;
        data::FileManager person_copy(kCopyFile, &person, "PersonBak", "PBK");
        EXPECT_EQ(Rows(person_copy, person), Rows(Access_Person(), PER));
        LineRecord line;
        data::FileManager line_copy(kLineCopy, &line, "LineBak", "LBK");
        EXPECT_EQ(lines(line_copy, line), lines(Access_Line(), LIN));
    };
    for (std::uint32_t i = 1; i <= 4; ++i) Add(i, "N" + std::to_string(i), "1.25");
    add_line(1, "first");
    copy_both_and_compare();
    copy_both_and_compare();  // nothing changed since
    Change(2, 20, "Moved");
    Remove(3);
    add_line(2, "second");
    copy_both_and_compare();
    Sql("DROP TABLE \"PersonBak\"");
    add_line(3, "third");
    copy_both_and_compare();
    Change(1, 1, "Again");
    copy_both_and_compare();
}

QAL_ON_EVERY_BACKEND(FileCopyTest);

}  // namespace
}  // namespace qal::test
