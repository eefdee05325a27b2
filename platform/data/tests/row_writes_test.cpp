// Which rows this thread wrote in the open transaction, and after which write: known exactly
// however many rows it writes in runs, so a batch's rows read before are never read again.
#include <cstdint>
#include <vector>

#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;
using data::WriteKind;

class RowWritesTest : public DataTest {};

// 100,000 rows deleted in row order (as a posting empties a year's timesheet lines), then a row
// inside the run written again and a few written out of order: each answer as worked by hand.
TEST_P(RowWritesTest, RowsWrittenInRunsAreKnownExactlyPastAHundredThousand) {
    auto& people = Access_Person();
    data::Transaction t({&people}, 5);
    ASSERT_TRUE(t.active());
    const std::uint64_t s = data::write_count(Person_file);
    for (std::int64_t row = 1; row <= 100'000; ++row) data::note_write(Person_file, WriteKind::Delete, row);
    data::note_write(Person_file, WriteKind::Update, 20'000);   // write s + 100,001
    data::note_write(Person_file, WriteKind::Delete, 200'010);  // s + 100,002
    data::note_write(Person_file, WriteKind::Delete, 200'005);  // s + 100,003
    data::note_write(Person_file, WriteKind::Update, 200'006);  // s + 100,004
    ASSERT_EQ(data::write_count(Person_file), s + 100'004);
    const struct {
        std::int64_t row;
        std::uint64_t since;
        bool written;
    } cases[] = {
        {100'001, s, false},            // never written
        {150'000, s, false},            // never written
        {1, s, true},                   // the run's first row
        {1, s + 1, false},              // read just after its write
        {50'000, s + 49'999, true},     // its write is s + 50,000
        {50'000, s + 50'000, false},    //
        {50'001, s + 50'000, true},     //
        {100'000, s + 99'999, true},    // the run's last row
        {100'000, s + 100'000, false},  //
        {19'999, s + 99'000, false},    // beside the row written again
        {20'001, s + 20'000, true},     // after it, still its own write
        {20'001, s + 20'001, false},    //
        {20'000, s + 100'000, true},    // written again at s + 100,001
        {20'000, s + 100'001, false},   //
        {200'010, s + 100'001, true},   // out of order
        {200'005, s + 100'002, true},   //
        {200'006, s + 100'003, true},   //
        {200'006, s + 100'004, false},  //
        {200'007, s, false},            // between rows written out of order
        {0, s, false},                  // no row
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::row_written_since(Person_file, c.row, c.since), c.written)
            << "row " << c.row << " since s + " << (c.since - s);
    ASSERT_EQ(t.Rollback(), Level::Benign);
}

// Rows read, then deleted together past the many the log used to keep: the rows left are still
// known unwritten, so the batch takes them without reading them again, and every row goes.
TEST_P(RowWritesTest, ABatchOfDeletesPastSeventyThousandRowsReadBeforeStillKnowsTheRestUnwritten) {
    auto& people = Access_Person();
    constexpr std::uint32_t kRows = 70'000;
    {
        data::Transaction t({&people}, 5);
        ASSERT_TRUE(t.active());
        data::InsertBatch batch(people);
        for (std::uint32_t id = 1; id <= kRows; ++id) {
            people.Clear();
            PER.PersonID = id;
            PER.LastName = "Last";
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    data::Transaction t({&people}, 5);
    ASSERT_TRUE(t.active());
    const std::uint64_t read_at = data::write_count(Person_file);
    std::vector<std::int64_t> rows;
    std::vector<data::ReadStamp> stamps;
    people.Set();
    while (people.Next() == Level::Benign) {
        rows.push_back(people.Position());
        stamps.push_back(people.Stamp());
    }
    ASSERT_EQ(rows.size(), kRows);
    data::DeleteBatch deletes(people);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        people.SetCurrentRow(rows[i], stamps[i]);  // as read, before any delete
        ASSERT_EQ(deletes.Add(), Level::Benign) << data::error();
        if (i == 66'000) {
            ASSERT_EQ(deletes.Flush(), Level::Benign) << data::error();
            // Past the old limit: the next row, read before any delete, is still unwritten.
            EXPECT_FALSE(data::row_written_since(Person_file, rows[i + 1], read_at));
            EXPECT_TRUE(data::row_written_since(Person_file, rows[i], read_at));
        }
    }
    ASSERT_EQ(deletes.Flush(), Level::Benign) << data::error();
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    EXPECT_EQ(people.Records(), 0);
}

QAL_ON_EVERY_BACKEND(RowWritesTest);

}  // namespace
}  // namespace qal::test
