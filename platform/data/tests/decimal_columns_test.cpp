// Decimals as another program reads them: numbers of their own type on the server, scaled integers
// with their places recorded in the embedded database; a server company from before is converted.
#include <sqlite3.h>

#include <iterator>
#include <string>

#include "platform/data/file_manager.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;

class DecimalColumnsTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        Access_Person().Clear();
        PER.PersonID = 1;
        PER.Rate = Decimal::from_text("2280.05");
        PER.Quarter[1] = Decimal::from_text("-0.10");
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    // The values as this program reads them back.
    static void ExpectRead() {
        PER = PersonRecord{};
        PER.PersonID = 1;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign) << data::error();
        EXPECT_EQ(PER.Rate, Decimal::from_text("2280.05"));
        EXPECT_EQ(PER.Quarter[1], Decimal::from_text("-0.10"));
        PER.Rate = Decimal::from_text("2280.05");  // found by its value, through the key
        Access_Person().Set(PER_KEYRATE, PER_KEYRATE);
        ASSERT_EQ(Access_Person().Next(), Level::Benign);
        EXPECT_EQ(PER.PersonID, 1u);
    }
};

TEST_P(DecimalColumnsTest, AnotherProgramReadsTheAmountAsWritten) {
    ExpectRead();
    data::close_thread_connection();
    if (postgres()) {
        // An error unless the column is numeric(9,2) holding 2280.05.
        EXPECT_EQ(PostgresSql(
                      schema_,
                      "DO $$ BEGIN IF (SELECT \"Rate\" FROM \"Person\" WHERE \"PersonID\" = 1) <> 2280.05 OR "
                      "(SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE attrelid = "
                      "'\"Person\"'::regclass AND attname = 'Rate') <> 'numeric(9,2)' THEN RAISE EXCEPTION "
                      "'not as written'; END IF; END $$"),
                  "");
        return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db,
                           "SELECT p.\"Rate\", d.places, d.digits FROM \"Person\" p, \"_qal_decimals\" d "
                           "WHERE d.table_name = 'Person' AND d.column_name = 'Rate'",
                           -1, &s, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(s, 0), 228005);
    EXPECT_EQ(sqlite3_column_int(s, 1), 2);
    EXPECT_EQ(sqlite3_column_int(s, 2), 9);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// A server company written while decimals were scaled integers keeps its amounts.
TEST_P(DecimalColumnsTest, ACompanyFromBeforeIsConvertedOnOpen) {
    if (!postgres()) GTEST_SKIP() << "the embedded database keeps its scaled integers";
    data::close_thread_connection();
    Sql("ALTER TABLE \"Person\" ALTER COLUMN \"Rate\" TYPE bigint USING (\"Rate\" * 100)::bigint;"
        "ALTER TABLE \"Person\" ALTER COLUMN \"Quarter_2\" TYPE bigint USING (\"Quarter_2\" * 100)::bigint;"
        "UPDATE \"_qal_schema\" SET signature = 'from before' WHERE name = 'Person'");
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    ExpectRead();
}

// Amounts, reals and texts come back as written whichever way the row went in: one insert, a
// batch of new rows, an update at once or one that waited to go with others (texts holding the
// marks a list of values is written with among them).
TEST_P(DecimalColumnsTest, EveryWayOfWritingKeepsTheFiguresExact) {
    struct Case {
        const char* rate;
        const char* quarter;
        double ratio;
        const char* name;
    };
    const Case cases[] = {{"0.00", "0.00", 0, ""},
                          {"0.05", "-0.05", 0.1, "O\"Neil, J"},
                          {"-0.10", "12.50", 1.0 / 3, "C:\\x\\"},
                          {"-1234567.89", "999999999.99", -2.5e-7, "{a,b} (c)"},
                          {"9999999.99", "-999999999.99", 1e300, "NULL"}};
    auto& people = Access_Person();
    const auto fill = [&](std::uint32_t id, const Case& c) {
        PER.PersonID = id;
        PER.Rate = Decimal::from_text(c.rate);
        PER.Quarter[0] = Decimal::from_text(c.quarter);
        PER.Ratio = c.ratio;
        PER.LastName = c.name;
    };
    const auto expect = [&](std::uint32_t id, const Case& c, const char* how) {
        PER = PersonRecord{};
        PER.PersonID = id;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign) << how << " " << id;
        EXPECT_EQ(PER.Rate.to_string(2), Decimal::from_text(c.rate).to_string(2)) << how;
        EXPECT_EQ(PER.Quarter[0].to_string(2), Decimal::from_text(c.quarter).to_string(2)) << how;
        EXPECT_EQ(PER.Ratio, c.ratio) << how;
        EXPECT_EQ(PER.LastName.clip(), c.name) << how;
    };
    const std::uint32_t n = std::size(cases);
    for (std::uint32_t i = 0; i < n; ++i) {
        people.Clear();
        fill(10 + i, cases[i]);
        ASSERT_EQ(people.TryInsert(), Level::Benign) << data::error();
    }
    {
        data::Transaction t({&people}, 5);
        data::InsertBatch batch(people);
        for (std::uint32_t i = 0; i < n; ++i) {
            people.Clear();
            fill(20 + i, cases[i]);
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    for (std::uint32_t i = 0; i < n; ++i) expect(20 + i, cases[i], "added together");
    for (std::uint32_t i = 0; i < n; ++i) {  // updated at once: each row takes the next case
        PER.PersonID = 10 + i;
        ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
        fill(10 + i, cases[(i + 1) % n]);
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
    }
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        for (std::uint32_t i = 0; i < n; ++i) {
            PER.PersonID = 20 + i;
            ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
            fill(20 + i, cases[(i + 2) % n]);
            ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        }
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    for (std::uint32_t i = 0; i < n; ++i) {
        expect(10 + i, cases[(i + 1) % n], "updated");
        expect(20 + i, cases[(i + 2) % n], "updated together");
    }
    if (postgres()) {  // as another program reads them
        EXPECT_EQ(
            PostgresSql(schema_,
                        "DO $$ BEGIN IF (SELECT string_agg(\"Rate\"::text || '/' || \"Quarter_1\"::text, ' ' "
                        "ORDER BY \"PersonID\") FROM \"Person\" WHERE \"PersonID\" BETWEEN 20 AND 24) <> "
                        "'-0.10/12.50 -1234567.89/999999999.99 9999999.99/-999999999.99 0.00/0.00 "
                        "0.05/-0.05' THEN RAISE EXCEPTION 'not as written'; END IF; END $$"),
            "");
    }
}

QAL_ON_EVERY_BACKEND(DecimalColumnsTest);

// A figure of fewer places than its field's, of more, or too wide, rounded before the write and
// bound as the column holds it (decimal(9,2): hundredths, at most 9,999,999.99).
TEST(DecimalColumnsWritten, EachFigureIsRoundedAndBoundAsItsFieldStoresIt) {
    const data::FieldDef& rate =
        Person_file.fields[static_cast<std::size_t>(data::find_field(Person_file, "Rate"))];
    const struct {
        Decimal figure;
        bool stored;
        std::int64_t cell;  // hundredths
        const char* shown;  // the figure after rounding, at its own places
    } cases[] = {
        {Decimal{}, true, 0, "0.00"},
        {Decimal{5}, true, 500, "5.00"},
        {Decimal{-9999999}, true, -999999900, "-9999999.00"},
        {Decimal::from_text("-1234567.8"), true, -123456780, "-1234567.80"},
        {Decimal::from_text("9999999.99"), true, 999999999, "9999999.99"},
        {Decimal::from_text("1.005"), true, 101, "1.01"},
        {Decimal::from_text("-0.004"), true, 0, "0.00"},
        {Decimal::from_text("9999999.994"), true, 999999999, "9999999.99"},
        {Decimal{10000000}, false, 0, ""},
        {Decimal::from_text("9999999.995"), false, 0, ""},
        {Decimal::from_text("-99999999999999999999"), false, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string what = c.figure.to_string();
        Decimal element = c.figure;
        data::Cell cell;
        rate.codec->to_cell(&element, rate, cell);
        EXPECT_EQ(rate.codec->storable(&element, rate), c.stored) << what;
        EXPECT_EQ(rate.codec->round(&element, rate), c.stored) << what;
        if (!c.stored) {
            EXPECT_EQ(cell.kind, data::Cell::Kind::Null) << what;  // never a wrapped or cut number
            EXPECT_EQ(element.to_string(), what) << "left as it was";
            continue;
        }
        ASSERT_EQ(cell.kind, data::Cell::Kind::Integer) << what;
        EXPECT_EQ(cell.integer, c.cell) << what;
        EXPECT_EQ(element.scale(), 2) << what;
        EXPECT_EQ(element.to_string(2), c.shown) << what;
    }
}

// Before a write every figure of the record is brought to its field's places as the field's own
// rounding brings it (a whole number, one of fewer places, at the field's full width), and the
// first the field cannot store is named.
TEST(DecimalColumnsWritten, ARecordsFiguresAreRoundedBeforeItsWriteAsEachFieldRoundsThem) {
    const data::FieldDef& rate =
        Person_file.fields[static_cast<std::size_t>(data::find_field(Person_file, "Rate"))];
    const char* figures[] = {"0",          "5",     "-9999999",    "9999999.9",   "-1234567.8",
                             "9999999.99", "0.005", "1.005",       "10000000",    "-10000000",
                             "99999999.9", "-0.1",  "9999999.994", "9999999.995", "12.3456"};
    for (const char* text : figures) {
        const Decimal figure = Decimal::from_text(text);
        Decimal rounded = figure;
        const bool stored = rate.codec->round(&rounded, rate);
        PersonRecord record;
        record.Rate = figure;
        record.Quarter[2] = figure;
        int element = -1;
        const int first = data::round_to_storable(Person_file, &record, &element);
        if (!stored) {
            EXPECT_EQ(first, data::find_field(Person_file, "Rate")) << text;
            EXPECT_EQ(record.Rate.to_string(), figure.to_string()) << text << ": left as it was";
            continue;
        }
        EXPECT_EQ(first, -1) << text;
        EXPECT_EQ(record.Rate.scale(), rounded.scale()) << text;
        EXPECT_EQ(record.Rate.to_string(), rounded.to_string()) << text;
        EXPECT_EQ(record.Quarter[2].scale(), 2) << text;
        EXPECT_EQ(record.Quarter[2], rounded) << text;
    }
}

// A figure of a field wider than 18 digits (decimal(31,16)) is bound as the text of its value at
// the field's places, rounded half away from zero; one too wide for the field is bound as NULL.
TEST(DecimalColumnsWritten, AWideFigureIsBoundAsTheTextOfItsValueAtItsPlaces) {
    const data::FieldDef& gross =
        PRDetail_file.fields[static_cast<std::size_t>(data::find_field(PRDetail_file, "WCGross"))];
    ASSERT_TRUE(gross.decimal_as_text());
    const struct {
        Decimal figure;
        const char* text;  // nullptr: NULL
    } cases[] = {
        {Decimal{}, "0.0000000000000000"},
        {Decimal{7}, "7.0000000000000000"},
        {Decimal::from_text("-12.5"), "-12.5000000000000000"},
        {Decimal::from_text("-0.0000000000000001"), "-0.0000000000000001"},
        {Decimal::from_text("999.9999999999999999"), "999.9999999999999999"},
        // Past 64 bits at sixteen places, and the widest the field holds.
        {Decimal::from_text("1844.6744073709551616"), "1844.6744073709551616"},
        {Decimal::from_text("-999999999999999.9999999999999999"), "-999999999999999.9999999999999999"},
        // More places than the field's: rounded.
        {Decimal::from_text("1.00000000000000005"), "1.0000000000000001"},
        {Decimal::from_text("-2.00000000000000004"), "-2.0000000000000000"},
        {Decimal::from_text("1000000000000000"), nullptr},
    };
    for (const auto& c : cases) {
        const std::string what = c.figure.to_string();
        Decimal element = c.figure;
        data::Cell cell;
        gross.codec->to_cell(&element, gross, cell);
        if (!c.text) {
            EXPECT_EQ(cell.kind, data::Cell::Kind::Null) << what;
            continue;
        }
        ASSERT_EQ(cell.kind, data::Cell::Kind::Text) << what;
        EXPECT_EQ(std::string(cell.text), c.text) << what;
    }
}

}  // namespace
}  // namespace qal::test
