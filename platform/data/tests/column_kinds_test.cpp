// Every kind of column read back into its field as written, at the ends of its range and its
// full width, by each way of reading (a fetch, a walk of whole rows and of some fields, a view,
// each row once); and values another program stored otherwise taken as before.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

struct KindsRecord {
    std::uint32_t KindID = 0;
    std::uint8_t Flag = 0;
    std::int16_t Small = 0;
    std::uint16_t Period = 0;
    std::int32_t Count = 0;
    std::uint32_t Number = 0;
    double Ratio = 0;
    Decimal Exact;                              // decimal(18,4)
    DecimalField<15, 2> Amount;                 // decimal(15,2)
    DecimalField<7, 2> Rate;                    // decimal(7,2)
    std::array<DecimalField<9, 2>, 2> Quarter;  // decimal(9,2) each
    FixedString<12> Name;
};
data::FileManager& Access_Kinds();
inline constexpr data::FieldDef Kinds_fields[] = {
    data::field<&KindsRecord::KindID>("KindID", data::FieldType::ULong),
    data::field<&KindsRecord::Flag>("Flag", data::FieldType::Byte),
    data::field<&KindsRecord::Small>("Small", data::FieldType::Short),
    data::field<&KindsRecord::Period>("Period", data::FieldType::UShort),
    data::field<&KindsRecord::Count>("Count", data::FieldType::Long),
    data::field<&KindsRecord::Number>("Number", data::FieldType::ULong),
    data::field<&KindsRecord::Ratio>("Ratio", data::FieldType::Real),
    data::field<&KindsRecord::Exact>("Exact", data::FieldType::Decimal, 18, 4),
    data::field<&KindsRecord::Amount>("Amount", data::FieldType::Decimal, 15, 2),
    data::field<&KindsRecord::Rate>("Rate", data::FieldType::Decimal, 7, 2),
    data::field<&KindsRecord::Quarter>("Quarter", data::FieldType::Decimal, 9, 2),
    data::field<&KindsRecord::Name>("Name", data::FieldType::Text, 12),
};
inline constexpr data::KeyPart Kinds_key_id[] = {{0, false}};
inline constexpr data::KeyDef Kinds_keys[] = {{"KEYKINDID", Kinds_key_id, data::kUnique}};
inline constexpr data::FileDef Kinds_file{
    "Kinds", "KND", Kinds_fields, Kinds_keys, data::record_ops<KindsRecord>(), &Access_Kinds};
inline constexpr data::Key KND_KEYKINDID{&Kinds_file, 0};
inline thread_local KindsRecord KND;
inline data::FileManager& Access_Kinds() {
    thread_local data::FileManager m(Kinds_file, &KND, "Kinds", "KND");
    return m;
}

// The figures as written, stated by hand.
struct Expected {
    std::uint32_t id;
    unsigned flag;
    int small;
    unsigned period;
    std::int64_t count;
    std::uint64_t number;
    double ratio;
    const char* exact;
    const char* amount;
    const char* rate;
    const char* quarter[2];
    const char* name;
};
const Expected kRows[] = {
    {1,
     255,
     -32768,
     65535,
     -2147483648LL,
     4294967295ULL,
     0.1,
     "99999999999999.9999",
     "9999999999999.99",
     "-99999.99",
     {"0.01", "-9999999.99"},
     "ABCDEFGHIJKL"},
    {2,
     0,
     32767,
     0,
     2147483647,
     0,
     -2.5,
     "-99999999999999.9999",
     "-9999999999999.99",
     "99999.99",
     {"9999999.99", "-0.01"},
     "Zo\xc3\xab \xc3\x85ngstr"},
};

class ColumnKindsTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        for (const Expected& e : kRows) {
            Access_Kinds().Clear();
            KND.KindID = e.id;
            KND.Flag = static_cast<std::uint8_t>(e.flag);
            KND.Small = static_cast<std::int16_t>(e.small);
            KND.Period = static_cast<std::uint16_t>(e.period);
            KND.Count = static_cast<std::int32_t>(e.count);
            KND.Number = static_cast<std::uint32_t>(e.number);
            KND.Ratio = e.ratio;
            KND.Exact = Decimal::from_text(e.exact);
            KND.Amount = Decimal::from_text(e.amount);
            KND.Rate = Decimal::from_text(e.rate);
            for (int q = 0; q < 2; ++q) KND.Quarter[q] = Decimal::from_text(e.quarter[q]);
            KND.Name = e.name;
            ASSERT_EQ(Access_Kinds().TryInsert(), Level::Benign) << data::error();
        }
    }
    // Each field as written; only those named when some are.
    static void ExpectRow(const Expected& e, bool all = true) {
        EXPECT_EQ(KND.KindID, e.id);
        EXPECT_EQ(KND.Amount, Decimal::from_text(e.amount));
        EXPECT_EQ(KND.Name.view(), e.name);
        EXPECT_EQ(KND.Count, e.count);
        if (!all) {
            // The others as a cleared record holds them.
            EXPECT_EQ(KND.Flag, 0u);
            EXPECT_EQ(KND.Rate, Decimal());
            EXPECT_EQ(KND.Quarter[1], Decimal());
            return;
        }
        EXPECT_EQ(KND.Flag, e.flag);
        EXPECT_EQ(KND.Small, e.small);
        EXPECT_EQ(KND.Period, e.period);
        EXPECT_EQ(KND.Number, e.number);
        EXPECT_EQ(KND.Ratio, e.ratio);
        EXPECT_EQ(KND.Exact, Decimal::from_text(e.exact));
        EXPECT_EQ(KND.Exact.scale(), 4);
        EXPECT_EQ(KND.Rate, Decimal::from_text(e.rate));
        for (int q = 0; q < 2; ++q) EXPECT_EQ(KND.Quarter[q], Decimal::from_text(e.quarter[q])) << q;
    }
};

TEST_P(ColumnKindsTest, EveryKindOfFieldReadsBackAsWrittenEveryWayItIsRead) {
    for (const Expected& e : kRows) {
        SCOPED_TRACE("fetch " + std::to_string(e.id));
        KND = KindsRecord{};
        KND.KindID = e.id;
        ASSERT_EQ(Access_Kinds().TryFetch(KND_KEYKINDID), Level::Benign) << data::error();
        ExpectRow(e);
    }
    {
        SCOPED_TRACE("walk of whole rows");
        std::size_t n = 0;
        for (Access_Kinds().Set(KND_KEYKINDID); Access_Kinds().Next() == Level::Benign; ++n) {
            ASSERT_LT(n, std::size(kRows));
            ExpectRow(kRows[n]);
        }
        EXPECT_EQ(n, std::size(kRows));
    }
    {
        SCOPED_TRACE("walk of some fields");
        const data::FieldsRead some(Access_Kinds(), {"Amount", "Name", "Count"});
        std::size_t n = 0;
        for (Access_Kinds().Set(KND_KEYKINDID); Access_Kinds().Next() == Level::Benign; ++n) {
            ASSERT_LT(n, std::size(kRows));
            ExpectRow(kRows[n], false);
            KND.Rate = Decimal::from_text("1.25");  // written between rows: cleared again by the next
        }
        EXPECT_EQ(n, std::size(kRows));
    }
    {
        SCOPED_TRACE("view of some fields");
        data::View v(Access_Kinds());
        v.Order(KND_KEYKINDID);
        const std::string_view some[] = {"KND:Amount", "KND:Name", "KND:Count"};
        ASSERT_EQ(v.Fields(some), Level::Benign);
        ASSERT_EQ(v.Open(), Level::Benign);
        std::size_t n = 0;
        for (; v.Next() == Level::Benign; ++n) {
            ASSERT_LT(n, std::size(kRows));
            ExpectRow(kRows[n], false);
        }
        EXPECT_EQ(n, std::size(kRows));
    }
    {
        SCOPED_TRACE("each row once");
        const std::string_view fields[] = {"KindID", "Flag",  "Small",  "Period", "Count",   "Number",
                                           "Ratio",  "Exact", "Amount", "Rate",   "Quarter", "Name"};
        std::size_t n = 0;
        ASSERT_EQ(Access_Kinds().ReadEach(fields,
                                          [&](const void* row, std::int64_t) {
                                              if (n >= std::size(kRows)) return false;
                                              KND = *static_cast<const KindsRecord*>(row);
                                              ExpectRow(kRows[n++]);
                                              return true;
                                          }),
                  Level::Benign);
        EXPECT_EQ(n, std::size(kRows));
    }
}

// Values of other types than this program writes, as the embedded database lets another program
// store them: each read as before.
TEST_P(ColumnKindsTest, ValuesStoredOtherwiseReadAsBefore) {
    if (postgres()) GTEST_SKIP() << "the server keeps each column's own type";
    data::close_thread_connection();
    // A real in whole-number columns (its whole part), a whole number in a real one, a scaled
    // figure too wide for its field (read as too wide), one at the field's full width.
    Sql("UPDATE \"Kinds\" SET \"Count\" = -7.9, \"Number\" = 12.5, \"Ratio\" = 3, \"Rate\" = 10000000, "
        "\"Quarter_1\" = 99999999, \"Quarter_2\" = -1000000000 WHERE \"KindID\" = 1");
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error();
    KND = KindsRecord{};
    KND.KindID = 1;
    ASSERT_EQ(Access_Kinds().TryFetch(KND_KEYKINDID), Level::Benign) << data::error();
    EXPECT_EQ(KND.Count, -7);
    EXPECT_EQ(KND.Number, 12u);
    EXPECT_EQ(KND.Ratio, 3.0);
    EXPECT_TRUE(KND.Rate.overflowed());
    EXPECT_EQ(KND.Quarter[0], Decimal::from_text("999999.99"));
    EXPECT_TRUE(KND.Quarter[1].overflowed());
    EXPECT_EQ(KND.Amount, Decimal::from_text("9999999999999.99"));
}

// A text is stored as its field holds it without the blanks after it, whichever way it is
// written (alone, with others, changed in a few fields, in named fields only): at the field's
// full width, blank, a single blank, with blanks after and inside it.
TEST_P(ColumnKindsTest, TextsAreStoredWithoutTheirTrailingBlanksEveryWayTheyAreWritten) {
    const char* texts[] = {"ABCDEFGHIJKL", "", " ", "AB  ", " A B ", "ABCDEFGHIJK "};
    const char* stored[] = {"ABCDEFGHIJKL", "", "", "AB", " A B", "ABCDEFGHIJK"};
    const auto n = static_cast<std::uint32_t>(std::size(texts));
    auto& kinds = Access_Kinds();
    const auto write = [&](std::uint32_t id, std::uint32_t text) {
        kinds.Clear();
        KND.KindID = id;
        KND.Amount = Decimal::from_text("1.50");
        KND.Name = texts[text];
    };
    // The texts as stored, by id from first: as this program reads them and as the table holds them.
    const auto expect = [&](std::uint32_t first, std::uint32_t shift, const char* how) {
        for (std::uint32_t i = 0; i < n; ++i) {
            KND = KindsRecord{};
            KND.KindID = first + i;
            ASSERT_EQ(kinds.TryFetch(KND_KEYKINDID), Level::Benign) << how << " " << i;
            EXPECT_EQ(KND.Name.view(), stored[(i + shift) % n]) << how << " " << i;
            EXPECT_EQ(KND.Amount, Decimal::from_text("1.50")) << how << " " << i;
        }
        if (postgres()) return;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder_.path() / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(db,
                               "SELECT group_concat(typeof(\"Name\") || ':' || \"Name\" || '|', '') FROM "
                               "(SELECT \"Name\" FROM \"Kinds\" WHERE \"KindID\" BETWEEN ? AND ? "
                               "ORDER BY \"KindID\")",
                               -1, &s, nullptr),
            SQLITE_OK);
        sqlite3_bind_int64(s, 1, first);
        sqlite3_bind_int64(s, 2, first + n - 1);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        std::string typed;
        for (std::uint32_t i = 0; i < n; ++i) typed += "text:" + std::string(stored[(i + shift) % n]) + "|";
        EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), typed) << how;
        sqlite3_finalize(s);
        sqlite3_close(db);
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        write(10 + i, i);
        ASSERT_EQ(kinds.TryInsert(), Level::Benign) << data::error();
    }
    {
        data::Transaction t({&kinds}, 5);
        data::InsertBatch batch(kinds);
        for (std::uint32_t i = 0; i < n; ++i) {
            write(20 + i, i);
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    expect(10, 0, "inserted");
    expect(20, 0, "inserted together");
    for (std::uint32_t i = 0; i < n; ++i) {  // each row takes the next text
        KND.KindID = 10 + i;
        ASSERT_EQ(kinds.TryFetch(KND_KEYKINDID), Level::Benign);
        KND.Name = texts[(i + 1) % n];
        ASSERT_EQ(kinds.TryUpdate(), Level::Benign) << data::error();
        KND.KindID = 20 + i;
        ASSERT_EQ(kinds.TryFetch(KND_KEYKINDID), Level::Benign);
        const std::int64_t row = kinds.Position();
        KND.Name = texts[(i + 2) % n];
        ASSERT_EQ(kinds.UpdateFields(row, {"Name"}), Level::Benign) << data::error();
    }
    expect(10, 1, "updated");
    expect(20, 2, "updated in the named field");
}

// Rows written together, batch after batch through the same statements, each keep their own
// values: a value repeating from row to row and from one batch to the next, one changing inside a
// batch, a figure that turns to zero and back, a text in place of another.
TEST_P(ColumnKindsTest, RowsWrittenTogetherEachKeepTheirOwnValues) {
    auto& kinds = Access_Kinds();
    const auto fill = [&](std::uint32_t id) {
        kinds.Clear();
        KND.KindID = id;
        KND.Flag = static_cast<std::uint8_t>(id / 50);      // runs longer than a statement's rows
        KND.Small = static_cast<std::int16_t>(id % 3 - 1);  // changing every row
        KND.Period = 7;                                     // the same in every row
        KND.Count = id % 17 == 0 ? -static_cast<std::int32_t>(id) : 0;
        KND.Ratio = id % 5 == 0 ? 0.5 : 0;
        KND.Amount = Decimal(static_cast<std::int64_t>(id % 4 == 0 ? 0 : id));
        KND.Rate = id % 9 == 0 ? Decimal::from_text("-0.01") : Decimal();
        KND.Quarter[1] = Decimal(static_cast<std::int64_t>(id / 64));
        KND.Name = id % 2 == 0 ? "" : "N" + std::to_string(id);
    };
    std::uint32_t id = 100;
    for (const std::uint32_t rows : {150u, 70u, 3u, 130u}) {
        data::Transaction t({&kinds}, 5);
        data::InsertBatch batch(kinds);
        for (std::uint32_t r = 0; r < rows; ++r) {
            fill(id++);
            ASSERT_EQ(batch.Add(), Level::Benign) << data::error();
        }
        ASSERT_EQ(batch.Flush(), Level::Benign) << data::error();
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    for (std::uint32_t i = 100; i < id; ++i) {
        fill(i);
        const KindsRecord want = KND;
        KND = KindsRecord{};
        KND.KindID = i;
        ASSERT_EQ(kinds.TryFetch(KND_KEYKINDID), Level::Benign) << i;
        EXPECT_EQ(KND.Flag, want.Flag) << i;
        EXPECT_EQ(KND.Small, want.Small) << i;
        EXPECT_EQ(KND.Period, want.Period) << i;
        EXPECT_EQ(KND.Count, want.Count) << i;
        EXPECT_EQ(KND.Ratio, want.Ratio) << i;
        EXPECT_EQ(KND.Amount, want.Amount) << i;
        EXPECT_EQ(KND.Rate, want.Rate) << i;
        EXPECT_EQ(KND.Quarter[1], want.Quarter[1]) << i;
        EXPECT_EQ(KND.Name.view(), want.Name.view()) << i;
    }
}

QAL_ON_EVERY_BACKEND(ColumnKindsTest);

}  // namespace
}  // namespace qal::test
