#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <span>
#include <thread>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

class FileManagerTest : public DataTest {
  protected:
    static void AddPerson(std::uint32_t id, std::string_view last, std::string_view first, const char* rate) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = last;
        PER.FirstName = first;
        PER.Rate = Decimal::parse(rate).value();
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    static std::vector<std::uint32_t> ReadAll(bool backwards = false) {
        std::vector<std::uint32_t> ids;
        auto& f = Access_Person();
        while ((backwards ? f.Previous() : f.Next()) == Level::Benign) ids.push_back(PER.PersonID);
        EXPECT_EQ(data::errorcode(), data::kRecordNotAvailable);
        return ids;
    }
    void ExpectARowRefusedAheadFailsTheCommit(const char* trigger, std::uint32_t last);
};

TEST_P(FileManagerTest, InsertedRecordFetchesBackExactly) {
    Access_Person().Clear();
    PER.PersonID = 7;
    PER.LastName = "Zimmerman-Longname";  // cut to 10 on assignment
    PER.Rate = Decimal::parse("1234567.89").value();
    PER.Ratio = 0.125;
    PER.HireDate = make_date(3, 15, 2024);
    PER.Quarter[2] = Decimal::parse("-0.01").value();
    PER.Active = 1;
    ASSERT_EQ(Access_Person().Insert(), Level::Benign);

    Access_Person().Clear();
    PER.PersonID = 7;
    ASSERT_EQ(Access_Person().Fetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.LastName.str(), "Zimmerman-");
    EXPECT_EQ(PER.Rate.to_string(2), "1234567.89");
    EXPECT_EQ(PER.Ratio, 0.125);
    EXPECT_EQ(PER.HireDate, make_date(3, 15, 2024));
    EXPECT_EQ(PER.Quarter[2].to_string(2), "-0.01");
    EXPECT_TRUE(PER.Quarter[0].is_zero());
    EXPECT_EQ(PER.Active, 1);
    EXPECT_FALSE(Access_Person().Changed());
}

TEST_P(FileManagerTest, NotFoundIsSilentWithTryAndReportedWithFetch) {
    PER.PersonID = 99;
    EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Notify);
    EXPECT_EQ(data::errorcode(), data::kRecordNotFound);
    EXPECT_TRUE(messages_.seen().empty());

    messages_.expect("Record Not Found Getting Person", "OK");
    EXPECT_EQ(Access_Person().Fetch(PER_KEYPERSONID), Level::Notify);
    EXPECT_TRUE(messages_.unused().empty());
}

TEST_P(FileManagerTest, DuplicateKeyIsReportedByTheKeysName) {
    AddPerson(1, "Adams", "Ann", "10");
    Access_Person().Clear();
    PER.PersonID = 1;
    EXPECT_EQ(Access_Person().TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    EXPECT_EQ(data::errorfile(), "PER:KEYPERSONID");

    messages_.expect("duplicate entry for the key:PER:KEYPERSONID", "OK");
    EXPECT_EQ(Access_Person().Insert(), Level::Fatal);
    EXPECT_EQ(messages_.seen().back().caption, "Duplicate Key Error");
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(FileManagerTest, UpdateAndDeleteWorkOnTheRecordLastRead) {
    AddPerson(1, "Adams", "Ann", "10");
    AddPerson(2, "Brown", "Bob", "20");
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.FirstName = "Anne";
    ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
    PER.PersonID = 2;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    ASSERT_EQ(Access_Person().TryDelete(), Level::Benign);

    EXPECT_EQ(Access_Person().Records(), 1);
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.FirstName.str(), "Anne");
}

TEST_P(FileManagerTest, UpdateRefusesARecordChangedByAnotherStation) {
    AddPerson(1, "Adams", "Ann", "10");
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);

    std::thread other([] {  // another station: its own connection and buffers
        PER.PersonID = 1;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        PER.FirstName = "Other";
        ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
        data::close_thread_connection();
    });
    other.join();

    PER.FirstName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    // Read again, the change goes through.
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.FirstName.str(), "Other");
    PER.FirstName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Benign);
}

// A figure written back by position: the named fields alone, over the row as another station left
// it; the record read before no longer passes for the row as stored.
TEST_P(FileManagerTest, UpdateFieldsWritesTheNamedFieldsOverTheRowAsStored) {
    AddPerson(1, "Adams", "Ann", "10");
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    const std::int64_t row = Access_Person().Position();
    std::thread other([] {
        PER.PersonID = 1;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        PER.FirstName = "Other";
        ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
        data::close_thread_connection();
    });
    other.join();

    PER.LastName = "Zed";  // not named: stays as stored
    PER.Rate = Decimal::parse("55.25").value();
    ASSERT_EQ(Access_Person().UpdateFields(row, {"Rate"}), Level::Benign) << data::error();
    EXPECT_EQ(PER.LastName.str(), "Zed");  // the buffer as it was
    PER.FirstName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);

    Access_Person().Clear();
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.Rate.to_string(2), "55.25");
    EXPECT_EQ(PER.FirstName.str(), "Other");
    EXPECT_EQ(PER.LastName.str(), "Adams");

    EXPECT_EQ(Access_Person().UpdateFields(row + 100, {"Rate"}), Level::Notify);
    EXPECT_EQ(data::errorcode(), data::kRecordNotFound);
}

// Many rows' figures written back by position in one call: given out of order, a position twice
// (its last values), a row removed meanwhile passed over and named; the other fields as stored.
// More rows than one statement of the server takes.
TEST_P(FileManagerTest, UpdateFieldsOfRowsWritesEachRowsFiguresAndPassesOverRowsGone) {
    constexpr std::uint32_t kPeople = 1030;
    std::vector<std::int64_t> rows;
    for (std::uint32_t id = 1; id <= kPeople; ++id) {
        AddPerson(id, "Lastname" + std::to_string(id % 100), "First", "1.00");
        rows.push_back(Access_Person().Position());
    }
    PER.PersonID = 7;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    ASSERT_EQ(Access_Person().Delete(), Level::Benign);
    // Last first, then the rest; person 5 once more at the end.
    std::vector<std::int64_t> positions(rows.rbegin(), rows.rend());
    positions.push_back(rows[4]);
    const auto rate_of = [](std::size_t i) { return "9999999." + std::to_string(10 + i % 90); };
    const auto quarter_of = [](std::size_t i) { return "-999999999." + std::to_string(10 + (i * 7) % 90); };
    Access_Person().Clear();
    PER.LastName = "Zed";
    constexpr std::string_view kFields[] = {"Rate", "Quarter"};
    std::vector<std::int64_t> gone;
    ASSERT_EQ(Access_Person().UpdateFieldsOfRows(
                  positions, kFields,
                  [&](std::size_t i) {
                      PER.Rate = Decimal::parse(rate_of(i)).value();
                      PER.Quarter[2] = Decimal::parse(quarter_of(i)).value();
                  },
                  &gone),
              Level::Benign)
        << data::error();
    EXPECT_EQ(gone, std::vector<std::int64_t>{rows[6]});
    for (std::uint32_t id = 1; id <= kPeople; ++id) {
        Access_Person().Clear();
        PER.PersonID = id;
        if (id == 7) {
            EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Notify);
            continue;
        }
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign) << id;
        // Person id sits at positions index kPeople - id, person 5 last of all.
        const std::size_t i = id == 5 ? kPeople : kPeople - id;
        EXPECT_EQ(PER.Rate.to_string(2), rate_of(i)) << id;
        EXPECT_EQ(PER.Quarter[2].to_string(2), quarter_of(i)) << id;
        EXPECT_TRUE(PER.Quarter[0].is_zero()) << id;
        EXPECT_EQ(PER.LastName.str(), "Lastname" + std::to_string(id % 100)) << id;
    }
}

// A figure the field cannot hold in any row refuses the whole write: no row changes.
TEST_P(FileManagerTest, UpdateFieldsOfRowsWithAFigureTooWideWritesNone) {
    AddPerson(1, "Adams", "Ann", "10");
    AddPerson(2, "Baker", "Bob", "20");
    AddPerson(3, "Clark", "Cy", "30");
    std::vector<std::int64_t> rows;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        rows.push_back(Access_Person().Position());
    }
    const char* rates[] = {"11.00", "10000000.00", "33.00"};  // the second one digit too wide
    constexpr std::string_view kFields[] = {"Rate"};
    EXPECT_NE(Access_Person().UpdateFieldsOfRows(
                  rows, kFields, [&](std::size_t i) { PER.Rate = Decimal::parse(rates[i]).value(); }),
              Level::Benign);
    EXPECT_EQ(data::errorcode(), data::kFieldOverflow);
    EXPECT_EQ(data::errorfile(), "PER:Rate");
    const char* kept[] = {"10.00", "20.00", "30.00"};
    for (std::uint32_t id = 1; id <= 3; ++id) {
        Access_Person().Clear();
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        EXPECT_EQ(PER.Rate.to_string(2), kept[id - 1]) << id;
    }
}

// Inside a write transaction no other station can change a row, so a row read in it is written
// without reading it again; every way it could still have changed sends the write back to the
// check: this thread's other buffer on the file, a rollback, a read from before the transaction.
TEST_P(FileManagerTest, AWriteInTheTransactionOfItsReadStillRefusesEveryChange) {
    for (std::uint32_t i = 1; i <= 3; ++i) AddPerson(i, "P" + std::to_string(i), "x", "1");
    auto* backend = data::thread_backend();
    const auto fetch = [](data::FileManager& f, PersonRecord& buffer, std::uint32_t id) {
        f.Clear();
        buffer.PersonID = id;
        ASSERT_EQ(f.TryFetch(PER_KEYPERSONID), Level::Benign);
    };
    struct Case {
        const char* name;
        std::function<void()> between;  // after the read, before the write
        bool refused;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"another row written",
         [&] {
             fetch(Access_PERSONALIAS(), PER1, 2);
             PER1.FirstName = "Two";
             ASSERT_EQ(Access_PERSONALIAS().TryUpdate(), Level::Benign);
         },
         false},
        {"the row written through the alias",
         [&] {
             fetch(Access_PERSONALIAS(), PER1, 1);
             PER1.FirstName = "Alias";
             ASSERT_EQ(Access_PERSONALIAS().TryUpdate(), Level::Benign);
         },
         true},
        {"its own write rolled back to a savepoint",
         [&] {
             ASSERT_TRUE(backend->savepoint().ok());
             PER.FirstName = "Undone";
             ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
             ASSERT_TRUE(backend->rollback_to_savepoint().ok());
             data::note_rollback();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(backend->begin(5000).ok());
        fetch(Access_Person(), PER, 1);
        c.between();
        PER.LastName = "Mine";
        EXPECT_EQ(Access_Person().TryUpdate(), c.refused ? Level::Fatal : Level::Benign);
        if (c.refused) {
            EXPECT_EQ(data::errorcode(), data::kRecordChanged);
        }
        ASSERT_TRUE(backend->rollback().ok());
        data::note_rollback();
    }

    // Read before the transaction began, changed by another station in between: refused.
    fetch(Access_Person(), PER, 1);
    std::thread other([] {
        Access_Person().Clear();
        PER.PersonID = 1;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
        PER.FirstName = "Other";
        ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
        data::close_thread_connection();
    });
    other.join();
    ASSERT_TRUE(backend->begin(5000).ok());
    PER.LastName = "Mine";
    EXPECT_EQ(Access_Person().TryUpdate(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kRecordChanged);
    ASSERT_TRUE(backend->rollback().ok());
    data::note_rollback();

    // Rows walked at the start of a transaction and kept are deleted as read after many other
    // writes; the one this thread changed meanwhile is refused.
    ASSERT_TRUE(backend->begin(5000).ok());
    struct Read {
        PersonRecord record;
        std::int64_t row;
        data::ReadStamp stamp;
    };
    std::vector<Read> read;
    Access_Person().Set(PER_KEYPERSONID);
    while (Access_Person().Next() == Level::Benign)
        read.push_back({PER, Access_Person().Position(), Access_Person().Stamp()});
    ASSERT_EQ(read.size(), 3u);
    for (std::uint32_t i = 10; i < 110; ++i) AddPerson(i, "Q" + std::to_string(i), "y", "2");
    fetch(Access_PERSONALIAS(), PER1, 3);
    PER1.FirstName = "Three";
    ASSERT_EQ(Access_PERSONALIAS().TryUpdate(), Level::Benign);
    for (const Read& r : read) {
        PER = r.record;
        Access_Person().SetCurrentRow(r.row, r.stamp);
        EXPECT_EQ(Access_Person().TryDelete(), r.record.PersonID == 3 ? Level::Fatal : Level::Benign);
    }
    ASSERT_TRUE(backend->commit().ok());
    EXPECT_EQ(Access_Person().Records(), 101);
}

TEST_P(FileManagerTest, KeyOrderIsCaseInsensitiveAndReadsBothWays) {
    AddPerson(1, "smith", "Zed", "30");
    AddPerson(2, "Adams", "Ann", "10");
    AddPerson(3, "SMITH", "amy", "10");
    AddPerson(4, "brown", "Bob", "20");

    Access_Person().Set(PER_KEYNAME);
    EXPECT_EQ(ReadAll(), (std::vector<std::uint32_t>{2, 4, 3, 1}));
    Access_Person().Set(PER_KEYNAME);
    EXPECT_EQ(ReadAll(true), (std::vector<std::uint32_t>{1, 3, 4, 2}));
    // Rate descending, then name; duplicates in insertion order.
    Access_Person().Set(PER_KEYRATE);
    EXPECT_EQ(ReadAll(), (std::vector<std::uint32_t>{1, 4, 2, 3}));
    Access_Person().Set();
    EXPECT_EQ(ReadAll(), (std::vector<std::uint32_t>{1, 2, 3, 4}));
}

TEST_P(FileManagerTest, SetFromTheBufferStartsAtTheFirstRecordAtOrAfterIt) {
    for (std::uint32_t i = 1; i <= 300; ++i) AddPerson(i, "P" + std::to_string(1000 + i), "x", "1");
    PER.LastName = "p1150";  // case-insensitive start
    PER.FirstName = "";
    Access_Person().Set(PER_KEYNAME, PER_KEYNAME);
    const auto ids = ReadAll();
    ASSERT_EQ(ids.size(), 151u);
    EXPECT_EQ(ids.front(), 150u);
    EXPECT_EQ(ids.back(), 300u);

    // Previous after some Next turns around at the current record.
    PER.LastName = "P1010";
    Access_Person().Set(PER_KEYNAME, PER_KEYNAME);
    ASSERT_EQ(Access_Person().Next(), Level::Benign);
    ASSERT_EQ(Access_Person().Next(), Level::Benign);
    EXPECT_EQ(PER.PersonID, 11u);
    ASSERT_EQ(Access_Person().Previous(), Level::Benign);
    EXPECT_EQ(PER.PersonID, 10u);
}

TEST_P(FileManagerTest, WritingWhileScanningSeesEveryRecordOnce) {
    for (std::uint32_t i = 1; i <= 50; ++i) AddPerson(i, "N", "x", "1");
    Access_Person().Set(PER_KEYPERSONID);
    int seen = 0;
    while (Access_Person().Next() == Level::Benign) {
        ++seen;
        PER.Rate = Decimal(static_cast<int>(PER.PersonID));
        ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
    }
    EXPECT_EQ(seen, 50);
    PER.PersonID = 50;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.Rate, Decimal(50));
}

TEST_P(FileManagerTest, AutoNumberPrimesAndFillsOnInsert) {
    auto& lines = Access_Line();
    ASSERT_EQ(lines.PrimeRecord(), Level::Benign);
    EXPECT_EQ(LIN.LineID, 1u);
    ASSERT_EQ(lines.TryInsert(), Level::Benign);
    lines.Clear();  // 0: numbered on insert
    ASSERT_EQ(lines.TryInsert(), Level::Benign);
    EXPECT_EQ(LIN.LineID, 2u);
    // A primed number taken meanwhile by someone else is replaced by the next one.
    ASSERT_EQ(lines.PrimeRecord(), Level::Benign);
    EXPECT_EQ(LIN.LineID, 3u);
    std::thread other([] {
        Access_Line().Clear();
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        EXPECT_EQ(LIN.LineID, 3u);
        data::close_thread_connection();
    });
    other.join();
    ASSERT_EQ(lines.TryInsert(), Level::Benign);
    EXPECT_EQ(LIN.LineID, 4u);
}

TEST_P(FileManagerTest, AliasKeepsItsOwnBufferAndPosition) {
    AddPerson(1, "Adams", "Ann", "10");
    AddPerson(2, "Brown", "Bob", "20");
    Access_Person().Set(PER_KEYPERSONID);
    Access_PERSONALIAS().Set(PER_KEYPERSONID);
    ASSERT_EQ(Access_Person().Next(), Level::Benign);
    ASSERT_EQ(Access_PERSONALIAS().Next(), Level::Benign);
    ASSERT_EQ(Access_PERSONALIAS().Next(), Level::Benign);
    EXPECT_EQ(PER.PersonID, 1u);
    EXPECT_EQ(PER1.PersonID, 2u);
    EXPECT_EQ(Access_PERSONALIAS().Get("PER1:FirstName")->as_text(), "Bob");
    EXPECT_FALSE(Access_PERSONALIAS().Get("PER:FirstName").has_value());
}

TEST_P(FileManagerTest, OpenAndCloseAreCounted) {
    auto& f = Access_Line();
    while (f.IsOpen()) f.Close();
    ASSERT_EQ(f.Open(), Level::Benign);
    ASSERT_EQ(f.Open(), Level::Benign);
    f.SendHint("QUICKSCAN=on");
    EXPECT_EQ(f.Close(), Level::Benign);
    EXPECT_TRUE(f.IsOpen());
    EXPECT_EQ(f.Close(), Level::Benign);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.Close(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kFileNotOpen);
}

TEST_P(FileManagerTest, CopyToMakesAWholeTableCopy) {
    for (std::uint32_t i = 1; i <= 20; ++i) AddPerson(i, "N" + std::to_string(i), "x", "1.5");
    ASSERT_EQ(Access_Person().CopyTo("PersonBak"), Level::Benign);
    AddPerson(21, "Late", "x", "1");
    ASSERT_EQ(Access_Person().CopyTo("PersonBak"), Level::Benign);  // replaced, not appended
    // Read the copy through a file of the same layout under the copy's name.
    constexpr data::FileDef bak{
        "PersonBak", "PBK", Person_fields, Person_keys, data::record_ops<PersonRecord>(), nullptr};
    PersonRecord buffer;
    data::FileManager copy(bak, &buffer, "PersonBak", "PBK");
    EXPECT_EQ(copy.Records(), 21);
    buffer.PersonID = 21;
    ASSERT_EQ(copy.TryFetch(data::Key{&bak, 0}), Level::Benign);
    EXPECT_EQ(buffer.LastName.str(), "Late");
}

TEST_P(FileManagerTest, FieldsByNameReadAndWriteAsTheRuntimeDoes) {
    auto& f = Access_Person();
    f.Clear();
    struct Case {
        const char* name;
        Value in;
        const char* out;
    };
    const Case cases[] = {
        {"PER:LastName", Value("ABCDEFGHIJKLMN"), "ABCDEFGHIJ"},     // cut to width
        {"rate", Value(Decimal::parse("12.345").value()), "12.35"},  // rounded to the places
        {"Quarter[3]", Value("7.5"), "7.5"},
        {"Active", Value(200), "200"},  // beyond a byte is refused (FieldRangeTest)
        {"HireDate", Value(80000), "80000"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(f.Put(c.name, c.in)) << c.name;
        EXPECT_EQ(f.Get(c.name)->as_text(), c.out) << c.name;
    }
    EXPECT_FALSE(f.Put("Quarter[4]", Value(1)));
    EXPECT_FALSE(f.Get("NoSuchField").has_value());
    EXPECT_FALSE(f.Get(std::string(200, 'L')).has_value());
    EXPECT_EQ(f.Get("lastNAME")->as_text(), "ABCDEFGHIJ");
    EXPECT_EQ(PER.Quarter[2].to_string(1), "7.5");
}

// A layout declared anew where an earlier one lay (a file described inside a function) finds
// its own fields by name, not the earlier one's.
TEST(FieldsByName, ALayoutAtTheAddressOfAnEarlierOneFindsItsOwnFields) {
    alignas(data::FileDef) unsigned char room[sizeof(data::FileDef)];
    auto* person = new (room)
        data::FileDef{"Person", "PER", Person_fields, Person_keys, data::record_ops<PersonRecord>(), nullptr};
    EXPECT_EQ(data::find_field(*person, "Rate"), 3);
    person->~FileDef();
    auto* line = new (room)
        data::FileDef{"Line", "LIN", Line_fields, Line_keys, data::record_ops<LineRecord>(), nullptr};
    EXPECT_EQ(data::find_field(*line, "Rate"), -1);
    EXPECT_EQ(data::find_field(*line, "memo"), 4);
    line->~FileDef();
}

TEST_P(FileManagerTest, WholeBufferCompareCopyAndClear) {
    PersonRecord a, b;
    a.LastName = "Same";
    b.LastName = "Same  ";  // trailing blanks do not count
    EXPECT_EQ(data::compare_records(Person_file, &a, &b), 0);
    b.Quarter[1] = Decimal(1);
    EXPECT_LT(data::compare_records(Person_file, &a, &b), 0);
    Person_file.ops.copy(&a, &b);
    EXPECT_EQ(data::compare_records(Person_file, &a, &b), 0);
    Person_file.ops.clear(&a);
    EXPECT_TRUE(a.Quarter[1].is_zero());
    EXPECT_TRUE(a.LastName.empty());
}

}  // namespace
}  // namespace qal::test

namespace qal::test {
namespace {

using data::Level;

class FieldRangeTest : public DataTest {};

// A value is rounded to its field's places when it is set, so the record as read back is the
// record as written and a second save is not taken for another station's change.
TEST_P(FieldRangeTest, DecimalsAreStoredAsTheFieldHoldsThem) {
    auto& f = Access_Person();
    f.Clear();
    PER.PersonID = 1;
    PER.Rate = Decimal::parse("1.005").value();  // a plain Decimal member: rounded on the write
    ASSERT_EQ(f.TryInsert(), Level::Benign);
    EXPECT_EQ(PER.Rate.to_string(), "1.01");
    PER.FirstName = "Ann";
    EXPECT_EQ(f.TryUpdate(), Level::Benign) << data::error();

    auto& l = Access_Line();
    l.Clear();
    LIN.Hours = Decimal::parse("7.125").value();  // a DECIMAL(7,2) field: rounded at once
    EXPECT_EQ(LIN.Hours.to_string(), "7.13");
    ASSERT_EQ(l.TryInsert(), Level::Benign);
    LIN.Memo = "again";
    EXPECT_EQ(l.TryUpdate(), Level::Benign) << data::error();
}

struct PutCase {
    const char* field;
    const char* value;
    bool taken;
};

TEST_P(FieldRangeTest, NumbersAFieldCannotHoldAreRefusedNotWrapped) {
    const PutCase cases[] = {
        {"Active", "255", true},
        {"Active", "256", false},
        {"Active", "-1", false},
        {"PersonID", "4294967295", true},
        {"PersonID", "4294967296", false},
        {"PersonID", "-1", false},
        {"Rate", "9999999.994", true},
        {"Rate", "9999999.995", false},
        {"Rate", "12345678", false},
        {"Quarter[2]", "-999999999.99", true},
        {"Quarter[2]", "1000000000", false},
    };
    for (const PutCase& c : cases) {
        Access_Person().Clear();
        PER.Active = 7;
        PER.PersonID = 7;
        PER.Rate = Decimal(7);
        PER.Quarter[1] = Decimal(7);
        const Value v(Decimal::parse(c.value).value());
        EXPECT_EQ(Access_Person().Put(c.field, v), c.taken) << c.field << " " << c.value;
        if (!c.taken) {
            EXPECT_EQ(Access_Person().Get(c.field)->as_decimal(), Decimal(7)) << c.field;
        }
    }
}

TEST_P(FieldRangeTest, ARecordHoldingAValueItsFieldCannotStoreIsNotWritten) {
    auto& f = Access_Person();
    f.Clear();
    PER.PersonID = 1;
    PER.Rate = Decimal::parse("12345678.9").value();
    EXPECT_EQ(f.TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kFieldOverflow);
    EXPECT_EQ(data::errorfile(), "PER:Rate");
    EXPECT_EQ(f.Records(), 0);

    PER.Rate = Decimal(1);
    PER.Quarter[2] = Decimal::parse("99999999999999999999999999999").value() * Decimal(1000);
    EXPECT_TRUE(PER.Quarter[2].overflowed());
    EXPECT_EQ(f.TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorfile(), "PER:Quarter[3]");
    PER.Quarter[2] = Decimal(0);
    ASSERT_EQ(f.TryInsert(), Level::Benign);

    auto& l = Access_Line();
    l.Clear();
    LIN.Hours = Decimal(100000);  // too wide for DECIMAL(7,2)
    EXPECT_EQ(l.TryInsert(), Level::Fatal);
    EXPECT_EQ(data::errorfile(), "LIN:Hours");
    EXPECT_EQ(l.Records(), 0);
}

// A walk reading some fields gives those (and its key's) as stored, in the same order, and the
// others clear; the rows so read are not written back, and after the scope walks read whole rows
// again.
TEST_P(FileManagerTest, AWalkOfSomeFieldsReadsThoseAloneAndWritesNothing) {
    AddPerson(1, "Baker", "Bo", "12.50");
    AddPerson(2, "Adams", "Ann", "9.75");
    auto& people = Access_Person();
    people.Clear();
    PER.PersonID = 2;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.Quarter[1] = Decimal::parse("3.25").value();
    ASSERT_EQ(people.TryUpdate(), Level::Benign);
    {
        const data::FieldsRead fields(people, {"LastName", "Quarter"});
        std::vector<std::string> seen;
        people.Set(PER_KEYNAME);
        while (people.Next() == Level::Benign) {
            seen.push_back(PER.LastName.clip() + " " + PER.Quarter[1].to_string(2) + " " +
                           PER.FirstName.clip() + PER.Rate.to_string(2) + std::to_string(PER.PersonID));
            PER.Rate = Decimal{1};
            EXPECT_NE(people.TryUpdate(), Level::Benign);
            EXPECT_NE(people.TryDelete(), Level::Benign);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"Adams 3.25 Ann0.000", "Baker 0.00 Bo0.000"}));
        EXPECT_THROW(data::FieldsRead(people, {"NoSuchField"}), std::logic_error);
    }
    people.Set(PER_KEYNAME);
    ASSERT_EQ(people.Next(), Level::Benign);
    EXPECT_EQ(PER.FirstName.clip() + " " + PER.Rate.to_string(2), "Ann 9.75");
    PER.Rate = Decimal{10};
    EXPECT_EQ(people.TryUpdate(), Level::Benign) << data::error();
}

// A walk reading part of each row after a whole walk of the same file (the rows it reads ahead
// kept from that walk's), after one of other fields, and with a row ahead of it written meanwhile,
// leaves every field it does not read clear.
TEST_P(FileManagerTest, AWalkInPartAfterOtherWalksLeavesTheFieldsItDoesNotReadClear) {
    for (std::uint32_t id = 1; id <= 20; ++id)
        AddPerson(id, "Last" + std::to_string(id), "First" + std::to_string(id), "12.50");
    auto& people = Access_Person();
    std::vector<std::int64_t> rows;
    const auto walk = [&](std::initializer_list<std::string_view> fields, bool write_ahead = false) {
        std::optional<data::FieldsRead> some;
        if (fields.size() > 0) some.emplace(people, fields);
        std::vector<std::string> seen;
        people.Clear();
        people.Set(PER_KEYPERSONID);
        while (people.Next() == Level::Benign) {
            if (fields.size() == 0) rows.push_back(people.Position());
            seen.push_back(std::to_string(PER.PersonID) + " " + PER.LastName.clip() + "|" +
                           PER.FirstName.clip() + "|" + PER.Rate.to_string(2));
            if (write_ahead && seen.size() == 2) {
                // The sixth row, in the window of the first eight, renamed: the walk shows its new
                // last name and still no first name.
                const std::string_view written[] = {"LastName", "FirstName"};
                EXPECT_EQ(people.UpdateFieldsOfRows(std::span<const std::int64_t>(&rows[5], 1), written,
                                                    [](std::size_t) {
                                                        PER.LastName = "Renamed";
                                                        PER.FirstName = "Changed";
                                                    }),
                          Level::Benign)
                    << data::error();
            }
        }
        return seen;
    };
    ASSERT_EQ(walk({}).size(), 20u);
    const std::vector<std::string> last_names = walk({"LastName"});
    ASSERT_EQ(last_names.size(), 20u);
    EXPECT_EQ(last_names.front(), "1 Last1||0.00");
    EXPECT_EQ(last_names.back(), "20 Last20||0.00");
    const std::vector<std::string> first_names = walk({"FirstName"});
    ASSERT_EQ(first_names.size(), 20u);
    EXPECT_EQ(first_names[6], "7 |First7|0.00");
    EXPECT_EQ(walk({"LastName"}), last_names);
    const std::vector<std::string> renamed = walk({"LastName"}, true);
    ASSERT_EQ(renamed.size(), 20u);
    EXPECT_EQ(renamed[5], "6 Renamed||0.00");
    EXPECT_EQ(renamed[6], "7 Last7||0.00");
}

// A run taking every row once reads the fields it names straight into a record of its own: every
// row in record order with its position, past the pieces it reads at a time, the other fields
// clear, and the buffer and the row last read left as they were.
TEST_P(FileManagerTest, ReadingEachRowOnceTakesItsFieldsIntoARecordOfItsOwn) {
    auto& people = Access_Person();
    constexpr std::uint32_t kRows = 4'100;  // past one piece of 4,096
    {
        data::Transaction t({&people}, 5);
        data::InsertBatch batch(people);
        for (std::uint32_t i = 1; i <= kRows; ++i) {
            people.Clear();
            PER.PersonID = 5'000 - i;  // record order is not the key's
            PER.LastName = i % 2 ? "Whitcombe-" : "Abernathy";
            PER.FirstName = "Maximilian";
            PER.Rate = Decimal::parse(i % 2 ? "9999999.99" : "-0.01").value();
            PER.Quarter[2] = Decimal(static_cast<std::int64_t>(i));
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    people.Clear();
    PER.PersonID = 4'990;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    const std::int64_t fetched = people.Position();
    PER.FirstName = "Typed";

    std::uint32_t rows = 0;
    std::int64_t last = 0;
    bool wrong = false;
    const std::string_view fields[] = {"PersonID", "LastName", "Rate"};
    ASSERT_EQ(people.ReadEach(fields,
                              [&](const void* record, std::int64_t position) {
                                  const auto& p = *static_cast<const PersonRecord*>(record);
                                  ++rows;
                                  const bool odd = rows % 2;
                                  wrong = wrong || p.PersonID != 5'000 - rows ||
                                          p.LastName.str() != (odd ? "Whitcombe-" : "Abernathy") ||
                                          p.Rate.to_string(2) != (odd ? "9999999.99" : "-0.01") ||
                                          !p.FirstName.empty() || !p.Quarter[2].is_zero() || position <= last;
                                  last = position;
                                  return true;
                              }),
              Level::Benign);
    EXPECT_EQ(rows, kRows);
    EXPECT_FALSE(wrong);
    EXPECT_EQ(PER.PersonID, 4'990u);
    EXPECT_EQ(PER.FirstName.clip(), "Typed");
    EXPECT_EQ(PER.Quarter[2].to_string(0), "10");
    EXPECT_EQ(people.Position(), fetched);

    rows = 0;
    ASSERT_EQ(people.ReadEach(fields, [&](const void*, std::int64_t) { return ++rows < 3; }), Level::Benign);
    EXPECT_EQ(rows, 3u);
    const std::string_view unknown[] = {"NoSuchField"};
    EXPECT_THROW((void)people.ReadEach(unknown, [](const void*, std::int64_t) { return true; }),
                 std::logic_error);

    // Only the rows holding a number: one in the first piece, one past it, none; the field's name
    // checked.
    for (const auto& [id, expected] : {std::pair{4'990u, 1u}, std::pair{900u, 1u}, std::pair{5'000u, 0u}}) {
        std::vector<std::uint32_t> ids;
        ASSERT_EQ(people.ReadEach(
                      fields,
                      [&](const void* record, std::int64_t) {
                          ids.push_back(static_cast<const PersonRecord*>(record)->PersonID);
                          return true;
                      },
                      data::FileManager::Holding{"PersonID", id}),
                  Level::Benign);
        EXPECT_EQ(ids.size(), expected) << id;
        if (!ids.empty()) {
            EXPECT_EQ(ids.front(), id);
        }
    }
    EXPECT_THROW((void)people.ReadEach(
                     fields, [](const void*, std::int64_t) { return true; },
                     data::FileManager::Holding{"NoSuchField", 1}),
                 std::logic_error);
}

// 200 full-width rows added to the batch, the one at clash_at taking the stored key 9,999,999;
// answers the first add that failed, or the last.
Level AddBatchClashingAt(data::InsertBatch& batch, std::uint32_t clash_at) {
    Level l = Level::Benign;
    for (std::uint32_t i = 1; i <= 200 && l == Level::Benign; ++i) {
        Access_Person().Clear();
        PER.PersonID = i == clash_at ? 9'999'999 : 4'000 + i;
        PER.LastName = "Whitcombe-Abernathy";
        PER.Rate = Decimal::parse("9999999.99").value();
        l = batch.Add();
    }
    return l;
}

// The write log takes a written batch's images in place of copies, and the batch takes the log's
// old ones for its next rows: the log still holds each of the last writes as written, and rows
// added after the exchange are their own, in batch after batch past the log's length.
TEST_P(FileManagerTest, TheWriteLogHoldsABatchsRowsAsWrittenAndTheNextRowsAreTheirOwn) {
    auto& people = Access_Person();
    data::Transaction t({&people}, 5);
    data::InsertBatch batch(people);
    for (std::uint32_t round = 0; round < 3; ++round) {
        for (std::uint32_t i = 1; i <= 100; ++i) {
            people.Clear();
            PER.PersonID = round * 1'000 + i;
            PER.LastName = "Round" + std::to_string(round);
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        std::vector<const data::WriteNote*> notes;
        const std::uint64_t count = data::write_count(Person_file);
        ASSERT_TRUE(data::writes_since(Person_file, count - 64, notes));
        ASSERT_EQ(notes.size(), 64u);
        for (std::size_t n = 0; n < notes.size(); ++n) {
            ASSERT_NE(notes[n]->after, nullptr);
            const auto& p = *static_cast<const PersonRecord*>(notes[n]->after);
            EXPECT_EQ(p.PersonID, round * 1'000 + 37 + n) << round;
            EXPECT_EQ(p.LastName.str(), "Round" + std::to_string(round)) << round;
        }
    }
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    people.Clear();
    people.Set(PER_KEYPERSONID);
    std::uint32_t rows = 0;
    while (people.Next() == Level::Benign) {
        const std::uint32_t round = PER.PersonID / 1'000;
        EXPECT_EQ(PER.LastName.clip(), "Round" + std::to_string(round)) << PER.PersonID;
        ++rows;
    }
    EXPECT_EQ(rows, 300u);
}

// A batch written inside a transaction is all or nothing: a row of it that meets a stored key
// (in its first statement of many rows, or in its last and short one) leaves none of the batch,
// and the transaction goes on to write and commit what follows.
TEST_P(FileManagerTest, ABatchMeetingAStoredKeyLeavesNoneOfItsRowsAndTheTransactionGoesOn) {
    AddPerson(9'999'999, "Stored", "Sam", "1.00");
    auto& people = Access_Person();
    for (const std::uint32_t clash_at : {30u, 190u}) {
        data::Transaction t({&people}, 5);
        data::InsertBatch batch(people);
        Level l = AddBatchClashingAt(batch, clash_at);
        messages_.expect("duplicate entry for the key:PER:KEYPERSONID", "OK");
        if (l == Level::Benign) l = batch.Flush();
        EXPECT_NE(l, Level::Benign) << clash_at;
        EXPECT_EQ(data::errorcode(), data::kDuplicateKey) << clash_at;
        EXPECT_EQ(data::errorfile(), "PER:KEYPERSONID") << clash_at;
        AddPerson(clash_at, "After", "Al", "3.00");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    people.Clear();
    people.Set(PER_KEYPERSONID);
    EXPECT_EQ(ReadAll(), (std::vector<std::uint32_t>{30, 190, 9'999'999}));
}

// Work that gives up its whole transaction when a write fails (deferred updates) keeps no
// savepoint per batch: a batch meeting a stored key (in its first statement of many rows, or in
// its last and short one) makes the commit fail, and nothing the transaction wrote stays, the
// rows before the batch and the batch's rows ahead of the clash included.
TEST_P(FileManagerTest, UnderDeferredUpdatesAFailedBatchLeavesNothingOfItsTransaction) {
    AddPerson(9'999'999, "Stored", "Sam", "1.00");
    auto& people = Access_Person();
    for (const std::uint32_t clash_at : {30u, 190u}) {
        {
            data::Transaction t({&people}, 5);
            data::DeferredUpdates deferred;
            AddPerson(clash_at, "Before", "Bea", "2.00");
            data::InsertBatch batch(people);
            Level l = AddBatchClashingAt(batch, clash_at);
            // The server may hold the rows until the commit; this file answers at once.
            if (!postgres()) messages_.expect("duplicate entry for the key:PER:KEYPERSONID", "OK");
            if (l == Level::Benign) l = batch.Flush();
            EXPECT_TRUE(l != Level::Benign || postgres()) << clash_at;
            EXPECT_NE(t.Commit(), Level::Benign) << clash_at;
        }
        EXPECT_FALSE(data::thread_backend()->in_transaction()) << clash_at;
        people.Clear();
        people.Set(PER_KEYPERSONID);
        EXPECT_EQ(ReadAll(), (std::vector<std::uint32_t>{9'999'999})) << clash_at;
    }
}

// Inserts rows 1 to `last` under deferred updates after `trigger` (SQL) is made, until one is
// refused; the commit must fail with the server's words and leave only the stored row.
void FileManagerTest::ExpectARowRefusedAheadFailsTheCommit(const char* trigger, std::uint32_t last) {
    AddPerson(9'999'999, "Stored", "Sam", "1.00");  // the table is made
    Sql(trigger);
    auto& people = Access_Person();
    std::string said;
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        Level l = Level::Benign;
        for (std::uint32_t id = 1; id <= last && l == Level::Benign; ++id) {
            people.Clear();
            PER.PersonID = id;
            PER.LastName = "Ahead";
            l = people.TryInsert();
        }
        EXPECT_NE(t.Commit(), Level::Benign);
        EXPECT_EQ(data::errorcode(), data::kTransactionFailed);
        said = data::fileerror();
    }
    EXPECT_NE(said.find("disk full (test)"), std::string::npos) << said;
    EXPECT_FALSE(data::thread_backend()->in_transaction());
    people.Clear();
    people.Set(PER_KEYPERSONID);
    EXPECT_EQ(ReadAll(), std::vector<std::uint32_t>{9'999'999});
}

// On the server, new rows waiting under deferred updates go a statement's worth at a time
// without waiting for the answer; the next statement's rows are made before it is waited for. A
// row the server refuses in one of those fails the transaction with what the server said, and
// nothing of it stays.
TEST_P(FileManagerTest, UnderDeferredUpdatesARowRefusedAheadFailsTheCommitWithTheServersWords) {
    if (!postgres()) GTEST_SKIP() << "the embedded database answers each row as it is written";
    ExpectARowRefusedAheadFailsTheCommit(
        "CREATE FUNCTION refuse_person() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.\"PersonID\" = "
        "500 THEN RAISE EXCEPTION 'disk full (test)'; END IF; RETURN NEW; END $$; CREATE TRIGGER "
        "refuse_person BEFORE INSERT ON \"Person\" FOR EACH ROW EXECUTE FUNCTION refuse_person()",
        3000);
}

// A statement's worth of new rows made while the one ahead of it is still being written waits
// its turn on this side, and the client goes on; the server refusing one of the rows that waited
// fails the transaction with its words, and nothing of it stays, the rows written before included.
TEST_P(FileManagerTest, UnderDeferredUpdatesARowRefusedBehindASlowWriteFailsTheCommitWithTheServersWords) {
    if (!postgres()) GTEST_SKIP() << "the embedded database answers each row as it is written";
    // The second statement's rows take their time, so that the third's wait behind them.
    ExpectARowRefusedAheadFailsTheCommit(
        "CREATE FUNCTION slow_or_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.\"PersonID\" "
        "= 1030 THEN PERFORM pg_sleep(0.3); END IF; IF NEW.\"PersonID\" = 2100 THEN RAISE EXCEPTION 'disk "
        "full (test)'; END IF; RETURN NEW; END $$; CREATE TRIGGER slow_or_refuse BEFORE INSERT ON \"Person\" "
        "FOR EACH ROW EXECUTE FUNCTION slow_or_refuse()",
        3500);
}

// Rows waiting behind a slow write are all written, in order, before anything else is asked:
// a walk in the transaction sees every one, and the commit keeps them.
TEST_P(FileManagerTest, UnderDeferredUpdatesRowsBehindASlowWriteAreSeenByTheNextReadAndKept) {
    AddPerson(9'999'999, "Stored", "Sam", "1.00");  // the table is made
    if (postgres())
        Sql("CREATE FUNCTION slow_person() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.\"PersonID\" "
            "= 1030 THEN PERFORM pg_sleep(0.3); END IF; RETURN NEW; END $$; CREATE TRIGGER slow_person "
            "BEFORE "
            "INSERT ON \"Person\" FOR EACH ROW EXECUTE FUNCTION slow_person()");
    auto& people = Access_Person();
    std::vector<std::uint32_t> all;
    for (std::uint32_t id = 1; id <= 5000; ++id) all.push_back(id);
    all.push_back(9'999'999);
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        for (std::uint32_t id = 1; id <= 5000; ++id) {
            people.Clear();
            PER.PersonID = id;
            PER.LastName = "Behind";
            ASSERT_EQ(people.TryInsert(), Level::Benign) << id << " " << data::error();
        }
        people.Clear();
        people.Set(PER_KEYPERSONID);
        EXPECT_EQ(ReadAll(), all);
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    people.Clear();
    people.Set(PER_KEYPERSONID);
    EXPECT_EQ(ReadAll(), all);
}

// A walk of many rows asks for each page while the one before it is handed out: a row written
// through the connection before the walk reaches it is read as written (the walk's own reading
// ahead not told of the write), alone, in a transaction or under deferred updates, and every row
// comes once, in order.
TEST_P(FileManagerTest, AWalkReadsARowWrittenAheadOfItAsWritten) {
    auto& people = Access_Person();
    {
        data::Transaction t({&people}, 5);
        for (std::uint32_t id = 1; id <= 900; ++id) AddPerson(id, "Before", "Bo", "1.00");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    data::Backend& b = *data::thread_backend();
    const auto walk = [&](std::uint32_t changed, const char* last) {
        PersonRecord row_of{};
        row_of.PersonID = changed;
        PersonRecord written{};
        std::int64_t row = 0;
        ASSERT_TRUE(b.find(Person_file, 0, &row_of, &written, row).ok());
        written.LastName = last;
        std::vector<std::uint32_t> ids;
        people.Clear();
        people.Set(PER_KEYPERSONID);
        while (people.Next() == Level::Benign) {
            ids.push_back(PER.PersonID);
            if (PER.PersonID == changed) {
                EXPECT_EQ(PER.LastName.clip(), last) << changed;
            }
            // Past the first pages: the page after the one handed out is asked for already.
            if (PER.PersonID == 300) {
                EXPECT_TRUE(b.update(Person_file, row, &written).ok());
            }
        }
        EXPECT_EQ(ids.size(), 900u);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    };
    walk(600, "Alone");
    {
        data::Transaction t({&people}, 5);
        walk(700, "InOne");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        walk(800, "Deferred");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    const std::pair<std::uint32_t, const char*> kept[] = {{600, "Alone"}, {700, "InOne"}, {800, "Deferred"}};
    for (const auto& [id, last] : kept) {
        people.Clear();
        PER.PersonID = id;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
        EXPECT_EQ(PER.LastName.clip(), last);
    }
}

// A file of one line per employee fetches each employee by key under a field list: the fields named and
// the key's come back, the rest clear, and such a row is never written. Walks alone keep whole fetches.
TEST_P(FileManagerTest, AFetchOfSomeFieldsReadsThoseAloneAndWritesNothing) {
    AddPerson(1, "Baker", "Bo", "12.50");
    AddPerson(2, "Adams", "Ann", "9.75");
    AddPerson(3, "Cole", "Cy", "12.50");
    auto& people = Access_Person();
    people.Clear();
    PER.PersonID = 2;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.Quarter[1] = Decimal::parse("3.25").value();
    ASSERT_EQ(people.TryUpdate(), Level::Benign);
    auto shown = [] {
        return std::to_string(PER.PersonID) + " " + PER.LastName.clip() + " " + PER.FirstName.clip() + " " +
               PER.Rate.to_string(2) + " " + PER.Quarter[1].to_string(2);
    };
    {
        const data::FieldsRead walks_only(people, {"LastName"});
        people.Clear();
        PER.PersonID = 2;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
        EXPECT_EQ(shown(), "2 Adams Ann 9.75 3.25");
    }
    struct Case {
        data::Key key;
        std::uint32_t id;
        const char *last, *first, *rate, *want;
    };
    const Case cases[] = {
        {PER_KEYPERSONID, 2, "", "", "0", "2 Adams  0.00 3.25"},
        {PER_KEYPERSONID, 1, "", "", "0", "1 Baker  0.00 0.00"},
        {PER_KEYNAME, 0, "COLE", "cy", "0", "0 Cole Cy 0.00 0.00"},  // as the key compares
        {PER_KEYRATE, 0, "Cole", "", "12.50", "0 Cole  12.50 0.00"},
        {PER_KEYPERSONID, 2, "", "", "0", "2 Adams  0.00 3.25"},  // the statement kept
    };
    {
        const data::FieldsRead fields(people, {"LastName", "Quarter"}, data::FieldsRead::AndFetches);
        for (const Case& c : cases) {
            people.Clear();
            PER.PersonID = c.id;
            PER.LastName = c.last;
            PER.FirstName = c.first;
            PER.Rate = Decimal::parse(c.rate).value();
            PER.Ratio = 2;
            ASSERT_EQ(people.TryFetch(c.key), Level::Benign) << c.want;
            EXPECT_EQ(shown(), c.want);
            EXPECT_EQ(PER.Ratio, 0);
            PER.Rate = Decimal{1};
            EXPECT_NE(people.TryUpdate(), Level::Benign);
            EXPECT_NE(people.TryDelete(), Level::Benign);
        }
        people.Clear();
        PER.PersonID = 4;
        EXPECT_NE(people.TryFetch(PER_KEYPERSONID), Level::Benign);
        EXPECT_EQ(data::errorcode(), data::kRecordNotFound);
    }
    people.Clear();
    PER.PersonID = 2;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(shown(), "2 Adams Ann 9.75 3.25");
    PER.Rate = Decimal{10};
    EXPECT_EQ(people.TryUpdate(), Level::Benign) << data::error();
    people.Clear();
    PER.PersonID = 2;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(shown(), "2 Adams Ann 10.00 3.25");
}

// A report walks the rows of each employee in turn under one field list: every walk starts where
// the buffer puts it, not where the walk before it ended.
TEST_P(FileManagerTest, WalksOfSomeFieldsStartAgainWhereEachIsSet) {
    AddPerson(1, "Baker", "Bo", "12.50");
    AddPerson(2, "Adams", "Ann", "9.75");
    AddPerson(3, "Cole", "Cy", "12.50");
    AddPerson(4, "Dunn", "Dee", "8.00");
    auto& people = Access_Person();
    // Set before the field list and walked beyond it: the list changes what is read, not where.
    people.Clear();
    PER.Rate = Decimal{10};
    people.Set(PER_KEYRATE, PER_KEYRATE);
    {
        const data::FieldsRead fields(people, {"LastName"});
        ASSERT_EQ(people.Next(), Level::Benign);
        EXPECT_EQ(PER.LastName.clip() + PER.FirstName.clip(), "Adams");
    }
    ASSERT_EQ(people.Next(), Level::Benign);
    EXPECT_EQ(PER.LastName.clip() + PER.FirstName.clip(), "DunnDee");
    const data::FieldsRead fields(people, {"LastName"});
    for (int round = 0; round < 2; ++round)
        for (const char* rate : {"8.00", "12.50", "9.75", "12.50"}) {
            people.Clear();
            PER.Rate = Decimal::parse(rate).value();
            people.Set(PER_KEYRATE, PER_KEYRATE);
            std::vector<std::string> seen;
            while (people.Next() == Level::Benign && PER.Rate.to_string(2) == rate)
                seen.push_back(PER.LastName.clip());
            const std::vector<std::string> want =
                std::string(rate) == "12.50"  ? std::vector<std::string>{"Baker", "Cole"}
                : std::string(rate) == "9.75" ? std::vector<std::string>{"Adams"}
                                              : std::vector<std::string>{"Dunn"};
            EXPECT_EQ(seen, want) << rate << " in round " << round;
        }
}

// Rows read in part one after another (a walk, fetches, a view) copy only their fields into the
// buffer: whatever wrote its other fields between two rows (module code, a whole read, a read of
// another field list), the next row shows them clear. After the scope a whole read gives every field.
TEST_P(FileManagerTest, RowsReadInPartLeaveEveryOtherFieldClear) {
    AddPerson(1, "Baker", "Bo", "12.50");
    AddPerson(2, "Adams", "Ann", "9.75");
    AddPerson(3, "Cole", "Cy", "8.00");
    auto& people = Access_Person();
    std::int64_t third = 0;
    for (std::uint32_t id : {1u, 2u, 3u}) {
        people.Clear();
        PER.PersonID = id;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
        PER.Ratio = 0.25 * id;
        PER.HireDate = make_date(3, static_cast<int>(id), 2020);
        PER.Quarter[0] = Decimal(static_cast<std::int64_t>(id));
        PER.Quarter[2] = Decimal(static_cast<std::int64_t>(10 * id));
        PER.Active = 1;
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        third = people.Position();
    }
    auto shown = [] {
        return std::to_string(PER.PersonID) + " " + PER.LastName.clip() + "|" + PER.FirstName.clip() + "|" +
               PER.Rate.to_string(2) + " " + std::to_string(PER.Ratio) + " " + std::to_string(PER.HireDate) +
               " " + std::to_string(PER.Active) + " " + PER.Quarter[0].to_string(0) + "/" +
               PER.Quarter[1].to_string(0) + "/" + PER.Quarter[2].to_string(0);
    };
    const std::vector<std::string> want = {"1 Baker||0.00 0.000000 0 0 1/0/10",
                                           "2 Adams||0.00 0.000000 0 0 2/0/20",
                                           "3 Cole||0.00 0.000000 0 0 3/0/30"};
    enum class Between { Nothing, ModuleWrites, WholeRead, OtherFieldList };
    auto disturb = [&](Between between) {
        switch (between) {
            case Between::Nothing:
                break;
            case Between::ModuleWrites:
                PER.FirstName = "Zed";
                PER.Rate = Decimal{7};
                PER.Ratio = 0.5;
                PER.HireDate = 9;
                PER.Active = 2;
                PER.Quarter[1] = Decimal{5};
                break;
            case Between::WholeRead:
                ASSERT_EQ(people.Reget(third), Level::Benign);
                break;
            case Between::OtherFieldList: {
                const data::FieldsRead other(people, {"FirstName", "Rate", "HireDate"},
                                             data::FieldsRead::AndFetches);
                PER.PersonID = 1;
                ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
                ASSERT_EQ(PER.FirstName.clip() + PER.LastName.clip(), "Bo");
                break;
            }
        }
    };
    enum class How { Walk, Fetch, View };
    for (const How how : {How::Walk, How::Fetch, How::View})
        for (const Between between :
             {Between::Nothing, Between::ModuleWrites, Between::WholeRead, Between::OtherFieldList}) {
            SCOPED_TRACE(::testing::Message()
                         << "read " << static_cast<int>(how) << ", between " << static_cast<int>(between));
            ASSERT_EQ(people.Reget(third), Level::Benign);  // the buffer full to begin with
            std::vector<std::string> seen;
            {
                const data::FieldsRead fields(people, {"LastName", "Quarter"}, data::FieldsRead::AndFetches);
                data::View view(people);
                if (how == How::View) {
                    view.Order(PER_KEYPERSONID);
                    ASSERT_EQ(view.Fields({"PER:LastName", "PER:Quarter"}), Level::Benign);
                    ASSERT_EQ(view.Open(), Level::Benign);
                }
                if (how == How::Walk) people.Set(PER_KEYPERSONID);
                for (std::uint32_t id = 1; id <= 3; ++id) {
                    if (id > 1) disturb(between);
                    Level read = Level::Benign;
                    if (how == How::Walk) read = people.Next();
                    if (how == How::View) read = view.Next();
                    if (how == How::Fetch) {
                        PER.PersonID = id;
                        read = people.TryFetch(PER_KEYPERSONID);
                    }
                    ASSERT_EQ(read, Level::Benign) << data::error();
                    seen.push_back(shown());
                    EXPECT_NE(people.TryUpdate(), Level::Benign);
                }
            }
            EXPECT_EQ(seen, want);
            people.Clear();
            PER.PersonID = 2;
            ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
            EXPECT_EQ(shown(),
                      "2 Adams|Ann|9.75 0.500000 " + std::to_string(make_date(3, 2, 2020)) + " 1 2/0/20");
        }
}

// Walks over many windows of rows with texts too long to sit in their strings: a row handed out
// leaves its slot for the next window, which must still give every field a walk in part does not
// read clear, whatever module code wrote into the buffer between rows, and a whole walk each
// row's own texts.
TEST_P(FileManagerTest, WalksOverManyWindowsOfLongTextsGiveEachRowItsOwnFields) {
    auto& lines = Access_Line();
    constexpr std::uint32_t kLines = 60;
    const auto memo = [](std::uint32_t id) { return "line " + std::to_string(id) + " of the walk"; };
    for (std::uint32_t id = 1; id <= kLines; ++id) {
        lines.Clear();
        LIN.LineID = id;
        LIN.PersonID = id % 3;
        LIN.Hours = Decimal(static_cast<std::int64_t>(id));
        LIN.Memo = memo(id);
        ASSERT_EQ(lines.TryInsert(), Level::Benign) << data::error();
    }
    const auto walk = [&](bool in_part) {
        std::optional<data::FieldsRead> some;
        if (in_part) some.emplace(lines, std::initializer_list<std::string_view>{"Hours"});
        std::vector<std::string> seen;
        lines.Clear();
        lines.Set(LIN_KEYLINEID);
        while (lines.Next() == Level::Benign) {
            seen.push_back(std::to_string(LIN.LineID) + " " + std::to_string(LIN.PersonID) + " " +
                           LIN.Hours.to_string(0) + " " + LIN.Memo.clip());
            LIN.Memo = "written between rows";
            LIN.PersonID = 99;
        }
        return seen;
    };
    std::vector<std::string> whole, part;
    for (std::uint32_t id = 1; id <= kLines; ++id) {
        whole.push_back(std::to_string(id) + " " + std::to_string(id % 3) + " " + std::to_string(id) + " " +
                        memo(id));
        part.push_back(std::to_string(id) + " 0 " + std::to_string(id) + " ");
    }
    EXPECT_EQ(walk(false), whole);
    EXPECT_EQ(walk(true), part);
    EXPECT_EQ(walk(false), whole);
    EXPECT_EQ(walk(true), part);
}

QAL_ON_EVERY_BACKEND(FileManagerTest);
QAL_ON_EVERY_BACKEND(FieldRangeTest);

}  // namespace
}  // namespace qal::test
