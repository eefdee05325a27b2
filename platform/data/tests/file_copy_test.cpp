// A table's copy (CopyTo) always ends equal to its source, row for row, whether it was made whole
// or brought up to date from the rows changed since the last copy.
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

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
    // The row a person is at.
    static std::int64_t RowOf(std::uint32_t id) {
        PER.PersonID = id;
        EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        return Access_Person().Position();
    }
    // The rows noted for the next copy, in order.
    std::string Noted() {
        return Answer("SELECT row FROM \"_qal_copy_log\" WHERE target = 'PersonBak' ORDER BY row");
    }
    // How many of the source's triggers fire for each row and how many for each statement.
    std::string TriggerKinds() {
        return Answer(
            "SELECT count(*) FILTER (WHERE tgtype & 1 = 1) || ' rows, ' || count(*) FILTER (WHERE tgtype & 1 "
            "= 0) || ' statements' FROM pg_trigger WHERE tgrelid = '\"Person\"'::regclass AND NOT "
            "tgisinternal");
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

// Another program's statements, each touching many rows, reach the copy as the clerk's own
// changes do, and none of them is refused for the copy's sake: rows added, changed, renumbered
// and deleted, an upsert, and one row changed, deleted and added again between two copies.
TEST_P(FileCopyTest, AnotherProgramsStatementsReachTheCopyUnrefused) {
    for (std::uint32_t i = 1; i <= 12; ++i) Add(i, "N" + std::to_string(i), "1.50");
    ExpectCopyEqualsSource();
    const std::string person = "INSERT INTO \"Person\"(\"PersonID\", \"LastName\", \"FirstName\") VALUES ";
    const struct {
        const char* what;
        std::vector<std::string> sql;
    } cases[] = {
        {"rows added", {person + "(40, 'WWWWWWWWWW', 'AAAAAAAAAA'), (41, 'XXXXXXXXXX', 'BBBBBBBBBB')"}},
        {"rows changed", {"UPDATE \"Person\" SET \"LastName\" = 'Changed' WHERE \"PersonID\" > 8"}},
        {"rows renumbered", {"UPDATE \"Person\" SET qal_row = qal_row + 100 WHERE \"PersonID\" IN (2, 3)"}},
        {"rows deleted", {"DELETE FROM \"Person\" WHERE \"PersonID\" IN (1, 4, 5)"}},
        {"an upsert",
         {person +
          "(6, 'Upserted', 'U'), (50, 'ZZZZZZZZZZ', 'CCCCCCCCCC') ON CONFLICT(\"PersonID\") DO UPDATE "
          "SET \"LastName\" = excluded.\"LastName\""}},
        {"across statements",
         {"UPDATE \"Person\" SET \"LastName\" = 'Gone' WHERE \"PersonID\" = 11",
          "DELETE FROM \"Person\" WHERE \"PersonID\" = 11", person + "(11, 'Back', 'B')",
          "UPDATE \"Person\" SET qal_row = qal_row + 300 WHERE \"PersonID\" = 40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& sql : c.sql) Sql(sql);
        ExpectCopyEqualsSource();
    }
}

// Every way the clerk's program writes rows notes the rows for the next copy, no more and no
// fewer: added and changed rows by their numbers, deleted rows by the numbers they had, a row
// another program renumbers by both of its numbers.
TEST_P(FileCopyTest, EveryWriteNotesTheRowsItTouched) {
    for (std::uint32_t i = 1; i <= 6; ++i) Add(i, "N" + std::to_string(i), "1.50");
    ExpectCopyEqualsSource();
    EXPECT_EQ(Noted(), "");
    const std::int64_t first = RowOf(1);
    const auto row = [&](int n) { return std::to_string(first + n - 1) + " "; };
    const struct {
        const char* what;
        std::function<void()> write;
        std::string noted;
    } cases[] = {
        {"a row added", [] { Add(7, "WWWWWWWWWWWWWWWWWWWW", "99999.99"); }, row(7)},
        {"a row changed", [] { Change(2, 2, "Changed"); }, row(2)},
        {"a row deleted", [] { Remove(3); }, row(3)},
        {"rows added together",
         [] {
             data::Transaction t({&Access_Person()}, 5);
             data::InsertBatch batch(Access_Person());
             for (std::uint32_t id : {8u, 9u}) {
                 Access_Person().Clear();
                 PER.PersonID = id;
                 PER.LastName = "Batch";
                 ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
             }
             ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
             ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
         },
         row(8) + row(9)},
        {"rows deleted together",
         [] {
             data::Transaction t({&Access_Person()}, 5);
             data::DeleteBatch batch(Access_Person());
             for (std::uint32_t id : {5u, 6u}) {
                 PER.PersonID = id;
                 ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
                 ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
             }
             ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
             ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
         },
         row(5) + row(6)},
        {"a row renumbered",
         [&] { Sql("UPDATE \"Person\" SET qal_row = qal_row + 100 WHERE \"PersonID\" = 4"); },
         row(4) + row(104)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_EQ(Noted(), c.noted);
        ExpectCopyEqualsSource();
        EXPECT_EQ(Noted(), "");
    }
}

// A copy whose source an older program gave a trigger noting rows one by one keeps following
// its changes through that trigger; once the copy is made whole again, today's triggers (one a
// statement) take its place.
TEST_P(FileCopyTest, AnOlderProgramsRowTriggerNotesUntilTheCopyIsMadeAgain) {
    if (!postgres()) GTEST_SKIP() << "the embedded database's triggers fire for each row";
    for (std::uint32_t i = 1; i <= 4; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    EXPECT_EQ(TriggerKinds(), "0 rows, 3 statements ");
    Sql("DO $$DECLARE t record; BEGIN FOR t IN SELECT tgname FROM pg_trigger WHERE tgrelid = "
        "'\"Person\"'::regclass AND NOT tgisinternal LOOP EXECUTE format('DROP TRIGGER %I ON \"Person\"', "
        "t.tgname); END LOOP; END$$; CREATE TRIGGER \"Person.copy.PersonBak\" AFTER INSERT OR UPDATE OR "
        "DELETE ON "
        "\"Person\" FOR EACH ROW EXECUTE FUNCTION \"_qal_copy_note\"('PersonBak')");
    data::close_thread_connection();
    const std::int64_t first = RowOf(1);
    const auto row = [&](int n) { return std::to_string(first + n - 1) + " "; };
    Change(2, 2, "Noted");
    Remove(3);
    EXPECT_EQ(Noted(), row(2) + row(3));
    ExpectCopyEqualsSource();
    EXPECT_EQ(TriggerKinds(), "1 rows, 0 statements ");
    {
        PersonRecord buffer;
        data::FileManager copy(kCopyFile, &buffer, "PersonBak", "PBK");
        ASSERT_EQ(copy.Empty(), Level::Benign);
    }
    ExpectCopyEqualsSource();
    EXPECT_EQ(TriggerKinds(), "0 rows, 3 statements ");
    Change(4, 4, "After");
    EXPECT_EQ(Noted(), row(4));
    ExpectCopyEqualsSource();
}

// A company whose copy triggers an older program made (noting rows with OR IGNORE, which an
// upsert's own conflict handling overrides) gets today's at its next copy.
TEST_P(FileCopyTest, AnOlderCompanysCopyTriggersAreMadeAgain) {
    if (postgres()) GTEST_SKIP() << "the server's triggers note rows with ON CONFLICT DO NOTHING";
    for (std::uint32_t i = 1; i <= 4; ++i) Add(i, "N" + std::to_string(i), "1");
    ExpectCopyEqualsSource();
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        const std::string name = std::string("\"Person.copy.PersonBak.") + event + "\"";
        const std::string row = std::string_view(event) == "DELETE" ? "old" : "new";
        std::string body = "INSERT OR IGNORE INTO \"_qal_copy_log\"(target, row) VALUES('PersonBak', " + row +
                           ".\"qal_row\");";
        if (std::string_view(event) == "UPDATE")
            body +=
                " INSERT OR IGNORE INTO \"_qal_copy_log\"(target, row) VALUES('PersonBak', old.\"qal_row\");";
        Sql("DROP TRIGGER " + name);
        Sql("CREATE TRIGGER " + name + " AFTER " + event + " ON \"Person\" BEGIN " + body + " END");
    }
    data::close_thread_connection();
    Change(2, 2, "Noted");
    ExpectCopyEqualsSource();
    Sql("INSERT INTO \"Person\"(\"PersonID\", \"LastName\", \"FirstName\") VALUES (3, 'Upserted', 'U') ON "
        "CONFLICT(\"PersonID\") DO UPDATE SET \"LastName\" = excluded.\"LastName\"");
    ExpectCopyEqualsSource();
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
