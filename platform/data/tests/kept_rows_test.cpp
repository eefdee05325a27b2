// Rows kept in memory by a key, and updates written together, inside a transaction: what a
// fetch finds is always what the database would give, whoever wrote what in between.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;

class KeptRowsTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        // Two people share a name: a fetch by name finds the first row.
        const char* names[][2] = {{"Adams", "Ann"}, {"Adams", "Ann"}, {"Cole", "Cy"}, {"Dunn", "Di"}};
        std::uint32_t id = 0;
        for (const auto& n : names) {
            Access_Person().Clear();
            PER.PersonID = ++id;
            PER.LastName = n[0];
            PER.FirstName = n[1];
            PER.Rate = Decimal{static_cast<std::int64_t>(10 * id)};
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
        }
    }
    // The row a fetch by name gives through the kept rows, and as the database gives it (the
    // alias keeps nothing): "" when none, else "row:rate".
    static std::string ByName(data::FileManager& f, PersonRecord& buffer, const std::string& last,
                              const std::string& first) {
        f.Clear();
        buffer.LastName = last;
        buffer.FirstName = first;
        if (f.TryFetch(PER_KEYNAME) != Level::Benign) return "";
        return std::to_string(f.Position()) + ":" + buffer.Rate.to_string(2);
    }
    static void ExpectSameAsDatabase(const std::string& last, const std::string& first,
                                     const std::string& when) {
        const std::string kept = ByName(Access_Person(), PER, last, first);
        const std::string stored = ByName(Access_PERSONALIAS(), PER1, last, first);
        EXPECT_EQ(kept, stored) << last << " " << first << ", " << when;
    }
};

// Each step writes through the kept file's own manager or the alias; after each, every name
// fetched through the kept rows gives the row and figures the database gives.
TEST_P(KeptRowsTest, AFetchGivesWhatTheDatabaseGivesWhateverWasWritten) {
    auto& people = Access_Person();
    auto& alias = Access_PERSONALIAS();
    data::Transaction t({&people}, 5);
    ASSERT_TRUE(t.active());
    data::KeptRows kept(people, PER_KEYNAME);
    data::DeferredUpdates deferred;
    people.Set();
    while (people.Next() == Level::Benign) {
    }
    EXPECT_EQ(kept.size(), 3u);  // the second Adams is not the one a fetch finds
    const auto reget = [](data::FileManager& f, PersonRecord& buffer, std::uint32_t id) {
        f.Clear();
        buffer.PersonID = id;
        ASSERT_EQ(f.TryFetch(PER_KEYPERSONID), Level::Benign);
    };
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"nothing written", [] {}},
        {"own rate change",
         [&] {
             reget(people, PER, 1);
             PER.Rate = Decimal{11};
             ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
         }},
        {"the alias changes a kept row",
         [&] {
             reget(alias, PER1, 3);
             PER1.Rate = Decimal{33};
             ASSERT_EQ(alias.TryUpdate(), Level::Benign) << data::error();
         }},
        {"the first Adams renamed: the second is found",
         [&] {
             reget(people, PER, 1);
             PER.LastName = "Baker";
             ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
         }},
        {"a lower row takes a kept name",
         [&] {
             reget(alias, PER1, 2);
             PER1.LastName = "Dunn";
             PER1.FirstName = "Di";
             ASSERT_EQ(alias.TryUpdate(), Level::Benign) << data::error();
         }},
        {"a kept row deleted",
         [&] {
             reget(people, PER, 3);
             ASSERT_EQ(people.TryDelete(), Level::Benign) << data::error();
         }},
        {"a new row of a kept name",
         [&] {
             people.Clear();
             PER.PersonID = 9;
             PER.LastName = "Baker";
             PER.FirstName = "Ann";
             ASSERT_EQ(people.TryInsert(), Level::Benign) << data::error();
         }},
    };
    for (const auto& s : steps) {
        s.step();
        for (const auto* name : {"Adams", "Baker", "Cole", "Dunn"})
            for (const auto* first : {"Ann", "ANN", "Cy", "Di"}) ExpectSameAsDatabase(name, first, s.what);
    }
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    EXPECT_EQ(ByName(alias, PER1, "Dunn", "Di").substr(0, 2), "2:");
}

// Past its limit the rows least lately used go: a fetch of one that went, or of one whose lower
// twin of the same name went during the walk, reads the database; so does a name no row has,
// the rows no longer all known.
TEST_P(KeptRowsTest, RowsPastTheLimitGoAndAreReadAgain) {
    auto& people = Access_Person();
    const char* more[][2] = {{"Ford", "Fay"}, {"Cole", "Cy"}, {"Adams", "Ann"}};
    std::uint32_t id = 4;
    for (const auto& n : more) {
        people.Clear();
        PER.PersonID = ++id;
        PER.LastName = n[0];
        PER.FirstName = n[1];
        PER.Rate = Decimal{static_cast<std::int64_t>(10 * id)};
        ASSERT_EQ(people.TryInsert(), Level::Benign) << data::error();
    }
    data::Transaction t({&people}, 5);
    ASSERT_TRUE(t.active());
    data::KeptRows kept(people, PER_KEYNAME, 2);
    people.Set();
    while (people.Next() == Level::Benign) EXPECT_LE(kept.size(), 2u);
    const auto all_as_stored = [](const char* when) {
        for (const auto* name : {"Adams", "Baker", "Cole", "Dunn", "Ford"})
            for (const auto* first : {"Ann", "Cy", "Di", "Fay"}) ExpectSameAsDatabase(name, first, when);
    };
    all_as_stored("after the walk");
    EXPECT_LE(kept.size(), 2u);
    ASSERT_EQ(ByName(people, PER, "Ford", "Fay"), "5:50.00");
    PER.Rate = Decimal{55};
    ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
    all_as_stored("after an update");
    EXPECT_LE(kept.size(), 2u);
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
}

// After a rollback nothing kept is trusted: the rows come back as stored.
TEST_P(KeptRowsTest, ARollbackLeavesNothingKept) {
    auto& people = Access_Person();
    data::KeptRows kept(people, PER_KEYNAME);
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        ASSERT_EQ(ByName(people, PER, "Cole", "Cy"), "3:30.00");
        PER.Rate = Decimal{99};
        ASSERT_EQ(people.TryUpdate(), Level::Benign);
        EXPECT_EQ(ByName(people, PER, "Cole", "Cy"), "3:99.00");
        ASSERT_EQ(t.Rollback(), Level::Benign);
    }
    data::Transaction t({&people}, 5);
    EXPECT_EQ(ByName(people, PER, "Cole", "Cy"), "3:30.00");
}

// Updates written together are seen by every later read and kept by the commit.
TEST_P(KeptRowsTest, UpdatesWrittenTogetherAreReadBackAndCommitted) {
    auto& people = Access_Person();
    {
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        for (std::uint32_t id = 1; id <= 4; ++id) {
            people.Clear();
            PER.PersonID = id;
            ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
            PER.Rate += Decimal{1};
            PER.Quarter[2] = Decimal::parse("0.05").value();
            ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        }
        Decimal total;
        people.Set(PER_KEYPERSONID);
        while (people.Next() == Level::Benign) total += PER.Rate + PER.Quarter[2];
        EXPECT_EQ(total.to_string(2), "104.20");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    Decimal total;
    auto& alias = Access_PERSONALIAS();
    alias.Set();
    while (alias.Next() == Level::Benign) total += PER1.Rate;
    EXPECT_EQ(total.to_string(2), "104.00");
}

// Rows walked in part serve fetches of their fields alone; a whole fetch, or one of another field,
// reads the database. Their fields written back wait with the whole rows, and a field written into
// a row waiting whole goes into that row: every row reads back as worked out here.
TEST_P(KeptRowsTest, RowsWalkedInPartServeTheirFieldsAndAreWrittenWithTheWholeRows) {
    auto& people = Access_Person();
    const std::vector<std::uint16_t> rate{3}, rate_and_first{2, 3};
    const auto fetch = [&](std::uint32_t id, const std::vector<std::uint16_t>* fields) {
        people.Clear();
        PER.PersonID = id;
        ASSERT_EQ(fields ? people.TryFetchFields(PER_KEYPERSONID, *fields) : people.TryFetch(PER_KEYPERSONID),
                  Level::Benign)
            << data::error();
    };
    {
        data::Transaction t({&people}, 5);
        ASSERT_TRUE(t.active());
        data::KeptRows kept(people, PER_KEYPERSONID);
        data::DeferredUpdates deferred;
        {
            data::FieldsRead part(people, {"Rate"});
            people.Set(PER_KEYPERSONID);
            while (people.Next() == Level::Benign) {
            }
        }
        fetch(3, nullptr);  // a row kept in part is no whole row
        EXPECT_EQ(PER.LastName.clip(), "Cole");
        EXPECT_EQ(PER.Rate.to_string(2), "30.00");
        fetch(1, &rate);
        EXPECT_EQ(PER.Rate.to_string(2), "10.00");
        EXPECT_EQ(PER.LastName.clip(), "");
        PER.Rate += Decimal{1};
        ASSERT_EQ(people.SaveFields(rate), Level::Benign) << data::error();
        fetch(2, &rate_and_first);  // a field the walk did not read
        EXPECT_EQ(PER.FirstName.clip(), "Ann");
        EXPECT_EQ(PER.Rate.to_string(2), "20.00");
        PER.Rate += Decimal{2};
        ASSERT_EQ(people.SaveFields(rate), Level::Benign) << data::error();
        fetch(4, nullptr);
        PER.Quarter[0] = Decimal{4};
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        fetch(4, &rate);  // waiting whole: the field goes into that row
        PER.Rate += Decimal{4};
        ASSERT_EQ(people.SaveFields(rate), Level::Benign) << data::error();
        fetch(1, nullptr);  // after its field written: the whole row with it
        EXPECT_EQ(PER.Rate.to_string(2), "11.00");
        EXPECT_EQ(PER.LastName.clip(), "Adams");
        PER.Ratio = 0.5;
        ASSERT_EQ(people.TryUpdate(), Level::Benign) << data::error();
        const auto rows = [] {
            std::string out;
            auto& alias = Access_PERSONALIAS();
            alias.Clear();
            alias.Set(PER_KEYPERSONID);
            while (alias.Next() == Level::Benign)
                out += std::to_string(PER1.PersonID) + " " + PER1.LastName.clip() + " " +
                       PER1.Rate.to_string(2) + " " + PER1.Quarter[0].to_string(2) + " " +
                       std::to_string(PER1.Ratio) + "; ";
            return out;
        };
        const std::string want =
            "1 Adams 11.00 0.00 0.500000; 2 Adams 22.00 0.00 0.000000; 3 Cole 30.00 0.00 0.000000; "
            "4 Dunn 44.00 4.00 0.000000; ";
        EXPECT_EQ(rows(), want);
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
        EXPECT_EQ(rows(), want);
    }
}

// An update that waits and then cannot be written (its row deleted by another program meanwhile,
// or a key it would duplicate) makes the commit fail: nothing of the transaction stays.
TEST_P(KeptRowsTest, AWaitingUpdateThatFailsUndoesTheWholeTransaction) {
    if (!postgres()) GTEST_SKIP() << "the embedded engine writes each update at once";
    auto& people = Access_Person();
    const std::vector<std::uint16_t> rate{3};
    for (const char* how : {"duplicate", "deleted", "deleted, written in part"}) {
        const bool duplicate = std::strcmp(how, "duplicate") == 0,
                   in_part = std::strstr(how, "in part") != nullptr;
        data::Transaction t({&people}, 5);
        data::DeferredUpdates deferred;
        people.Clear();
        PER.PersonID = 20;
        PER.LastName = "Ford";
        ASSERT_EQ(people.TryInsert(), Level::Benign);
        people.Clear();
        PER.PersonID = in_part ? 2 : 4;  // the row deleted before is gone
        ASSERT_EQ(in_part ? people.TryFetchFields(PER_KEYPERSONID, rate) : people.TryFetch(PER_KEYPERSONID),
                  Level::Benign)
            << how << ": " << data::error();
        if (duplicate)
            PER.PersonID = 3;
        else
            Sql("DELETE FROM \"Person\" WHERE \"PersonID\" = " + std::to_string(PER.PersonID));
        PER.Rate = Decimal{1};
        ASSERT_EQ(in_part ? people.SaveFields(rate) : people.TryUpdate(), Level::Benign) << how;
        EXPECT_NE(t.Commit(), Level::Benign) << how;
    }
    people.Clear();
    PER.PersonID = 20;
    EXPECT_NE(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    people.Clear();
    PER.PersonID = 3;
    ASSERT_EQ(people.TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.Rate.to_string(2), "30.00");
}

// New rows written together: each gets its own number at once, a change before they are written
// goes with them, every later read sees them, the commit keeps them and a rollback none.
TEST_P(KeptRowsTest, NewRowsWrittenTogetherAreReadBackAndCommittedOrUndone) {
    auto& lines = Access_Line();
    const auto add = [&](std::uint32_t person, const char* memo) {
        lines.Clear();
        LIN.PersonID = person;
        LIN.Memo = memo;
        ASSERT_EQ(lines.TryInsert(), Level::Benign) << data::error();
    };
    const auto memos = [&] {
        std::string out;
        lines.Set(LIN_KEYLINEID);
        while (lines.Next() == Level::Benign) out += std::to_string(LIN.LineID) + LIN.Memo.clip() + " ";
        return out;
    };
    {
        data::Transaction t({&lines}, 5);
        data::DeferredUpdates deferred;
        add(1, "a");
        add(1, "b");
        LIN.Memo = "b2";  // the row just written, changed again
        ASSERT_EQ(lines.TryUpdate(), Level::Benign) << data::error();
        add(2, "c");
        EXPECT_EQ(LIN.LineID, 3u);
        EXPECT_EQ(memos(), "1a 2b2 3c ");
        add(2, "d");
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    {
        data::Transaction t({&lines}, 5);
        data::DeferredUpdates deferred;
        add(3, "e");
        EXPECT_EQ(LIN.LineID, 5u);
        ASSERT_EQ(t.Rollback(), Level::Benign);
    }
    EXPECT_EQ(memos(), "1a 2b2 3c 4d ");
    EXPECT_EQ(lines.Records(), 4);
    data::Transaction t({&lines}, 5);
    add(3, "f");
    EXPECT_EQ(LIN.LineID, 5u);
    ASSERT_EQ(t.Commit(), Level::Benign);
}

// More new rows than one statement takes, one of them refused by a row another program added
// meanwhile, among the first statement's rows (sent on while the transaction goes on adding rows)
// or among the last (written at the commit): the commit fails with nothing of it kept.
TEST_P(KeptRowsTest, ARefusedStatementOfNewRowsAmongManyUndoesTheWholeTransaction) {
    if (!postgres()) GTEST_SKIP() << "the embedded engine writes each row at once";
    auto& lines = Access_Line();
    const auto add = [&](std::uint32_t person) {
        lines.Clear();
        LIN.PersonID = person;
        LIN.Hours = Decimal::parse("99999.99").value();
        LIN.Memo = "Waiting memo, widest";
        (void)lines.TryInsert();  // a refusal may be told here or at the commit
    };
    for (const std::uint32_t clash : {700u, 2400u}) {
        {
            data::Transaction t({&lines}, 5);
            data::DeferredUpdates deferred;
            add(1);
            ASSERT_EQ(LIN.LineID, 1u);
            Sql("INSERT INTO \"Line\"(\"LineID\", \"PersonID\", \"Memo\") VALUES (" + std::to_string(clash) +
                ", 4294967295, 'Another program')");
            for (std::uint32_t n = 0; n < 2500; ++n) add(2 + n % 3);
            EXPECT_NE(t.Commit(), Level::Benign) << clash;
        }
        EXPECT_EQ(lines.Records(), 1) << clash;
        lines.Set(LIN_KEYLINEID);
        ASSERT_EQ(lines.Next(), Level::Benign);
        EXPECT_EQ(LIN.LineID, clash);
        EXPECT_EQ(LIN.PersonID, 4294967295u);
        EXPECT_EQ(LIN.Memo.clip(), "Another program");
        Sql("DELETE FROM \"Line\"");
    }
}

// A file of values at their widest: a text of the server's escapes, decimals of 31 digits.
struct WideRecord {
    std::uint32_t WideID = 0;
    FixedString<30> Memo;
    Decimal Big;   // decimal(31,2)
    Decimal Fine;  // decimal(31,16)
    double Ratio = 0;
    std::int32_t Count = 0;
};
data::FileManager& Access_Wide();
inline constexpr data::FieldDef Wide_fields[] = {
    data::field<&WideRecord::WideID>("WideID", data::FieldType::ULong),
    data::field<&WideRecord::Memo>("Memo", data::FieldType::Text, 30),
    data::field<&WideRecord::Big>("Big", data::FieldType::Decimal, 31, 2),
    data::field<&WideRecord::Fine>("Fine", data::FieldType::Decimal, 31, 16),
    data::field<&WideRecord::Ratio>("Ratio", data::FieldType::Real),
    data::field<&WideRecord::Count>("Count", data::FieldType::Long),
};
inline constexpr data::KeyPart Wide_key_id[] = {{0, false}};
inline constexpr data::KeyDef Wide_keys[] = {{"KEYWIDEID", Wide_key_id, data::kUnique | data::kAutoNumber}};
inline constexpr data::FileDef Wide_file{
    "Wide", "WID", Wide_fields, Wide_keys, data::record_ops<WideRecord>(), &Access_Wide};
inline constexpr data::Key WID_KEYWIDEID{&Wide_file, 0};
thread_local WideRecord WID;
data::FileManager& Access_Wide() {
    thread_local data::FileManager m(Wide_file, &WID, "Wide", "WID");
    return m;
}

// New rows written together, in a full statement's worth and in the rest written at the commit,
// read back as given: texts at full width with quotes, backslashes, tabs and line ends (a text
// "NULL" or "\N" is no null, a blank none either), decimals at 31 digits, doubles to the bit.
TEST_P(KeptRowsTest, NewRowsWrittenTogetherKeepEveryValueAsGiven) {
    struct Case {
        const char* memo;  // 30 characters, or blank
        const char* big;
        const char* fine;
        double ratio;
        std::int32_t count;
    };
    static constexpr Case kCases[] = {
        {"It's \"quoted\", 'twice' \"\" ok!.", "99999999999999999999999999999.99",
         "-999999999999999.9999999999999999", -1.5e-300, -2147483647 - 1},
        {"back\\slash \\N \\. \\\\ \\t ends!\\\\", "-12345678901234567890123456789.01", "0.0000000000000001",
         1.0 / 3, 2147483647},
        {"tab\there\nnew line\r\nend\t\t....\n.", "0.01", "123456789012345.1234567890123456", 1e300, -1},
        {"NULL\\N                       .", "0.00", "0.0000000000000000", 0, 0},
        {"", "-0.01", "-0.0000000000000001", -2.5e-10, 1},
    };
    auto& wide = Access_Wide();
    const auto add = [&](const Case& c) {
        wide.Clear();
        WID.Memo = c.memo;
        WID.Big = Decimal::parse(c.big).value();
        WID.Fine = Decimal::parse(c.fine).value();
        WID.Ratio = c.ratio;
        WID.Count = c.count;
        ASSERT_EQ(wide.TryInsert(), Level::Benign) << data::error();
    };
    constexpr std::uint32_t kFiller = 1100;  // more than a statement's worth between the two rounds
    {
        data::Transaction t({&wide}, 5);
        data::DeferredUpdates deferred;
        for (const Case& c : kCases) add(c);
        for (std::uint32_t n = 0; n < kFiller; ++n) add({"filler", "1.00", "1", 2, 3});
        for (const Case& c : kCases) add(c);
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    const std::size_t n = std::size(kCases);
    for (std::uint32_t id = 1; id <= 2 * n + kFiller; ++id) {
        if (id > n && id <= n + kFiller) continue;
        const Case& c = kCases[(id <= n ? id - 1 : id - 1 - n - kFiller)];
        wide.Clear();
        WID.WideID = id;
        ASSERT_EQ(wide.TryFetch(WID_KEYWIDEID), Level::Benign) << id;
        EXPECT_EQ(WID.Memo.str(), std::string(c.memo)) << id;
        EXPECT_EQ(WID.Big.to_string(2), c.big) << id;
        EXPECT_EQ(WID.Fine.to_string(16), c.fine) << id;
        EXPECT_EQ(std::memcmp(&WID.Ratio, &c.ratio, sizeof(double)), 0) << id << ": " << WID.Ratio;
        EXPECT_EQ(WID.Count, c.count) << id;
    }
    EXPECT_EQ(wide.Records(), static_cast<std::int64_t>(2 * n + kFiller));
}

QAL_ON_EVERY_BACKEND(KeptRowsTest);

}  // namespace
}  // namespace qal::test
