#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/read_ahead.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;
using data::View;

class ReadAheadTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        data::Transaction t({&Access_Person(), &Access_Line()}, 5);
        ASSERT_TRUE(t.active());
        const char* names[] = {"Adams", "Brown", "Clark", "Davis"};
        for (std::uint32_t p = 1; p <= 4; ++p) {
            Access_Person().Clear();
            PER.PersonID = p;
            PER.LastName = names[p - 1];
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
        }
        for (int i = 1; i <= 5; ++i) {
            Access_Line().Clear();
            LIN.LineID = static_cast<std::uint32_t>(i);
            LIN.PersonID = 1;
            LIN.Date = make_date(1, i, 2025);
            LIN.Memo = "line " + std::to_string(i);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    static std::string Memo(std::uint32_t id) {
        LIN.LineID = id;
        EXPECT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
        return LIN.Memo.clip();
    }
};

// One notion of the current row: whatever read the record last, Update and Delete act on it.
TEST_P(ReadAheadTest, UpdateAndDeleteActOnTheRowAViewReadLast) {
    LIN.LineID = 1;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    View v(Access_Line());
    v.Order(LIN_KEYLINEID);
    ASSERT_EQ(v.Filter("LIN:LineID = 3"), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    ASSERT_EQ(v.Next(), Level::Benign);
    LIN.Memo = "changed";
    ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign);
    EXPECT_EQ(Memo(1), "line 1");
    EXPECT_EQ(Memo(3), "changed");

    v.Reset();
    ASSERT_EQ(v.Filter("LIN:LineID = 4"), Level::Benign);
    ASSERT_EQ(v.Next(), Level::Benign);
    ASSERT_EQ(Access_Line().TryDelete(), Level::Benign);
    LIN.LineID = 4;
    EXPECT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Notify);
    EXPECT_EQ(Memo(3), "changed");
}

TEST_P(ReadAheadTest, AJoinedFileTakesTheViewsJoinedRowAsItsCurrentRow) {
    Access_Person().Clear();
    PER.PersonID = 4;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    View v(Access_Line());
    ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    ASSERT_EQ(v.Next(), Level::Benign);
    PER.FirstName = "Ann";
    ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
    PER.PersonID = 1;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.LastName.clip(), "Adams");
    EXPECT_EQ(PER.FirstName.clip(), "Ann");
    PER.PersonID = 4;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    EXPECT_EQ(PER.LastName.clip(), "Davis");
}

// Stored key values a record cannot hold: reading must move past each row all the same.
struct OddKey {
    const char* name;
    const char* value;   // SQL expression
    bool embedded_only;  // a value only the embedded database can hold
};
constexpr OddKey kOddKeys[] = {
    {"TrailingBlank", "'Brown '", false},
    {"WiderThanTheField", "'Brownstone-Smith'", false},
    {"EmbeddedNul", "CAST(x'42720077' AS TEXT)", true},
    {"Blob", "x'4272'", true},
};

TEST_P(ReadAheadTest, WalksAndViewsReadEachRowOnceWhateverTheStoredKey) {
    for (const OddKey& odd : kOddKeys) {
        if (odd.embedded_only && postgres()) continue;
        SCOPED_TRACE(odd.name);
        Sql(std::string("UPDATE \"Person\" SET \"LastName\" = ") + odd.value + " WHERE \"PersonID\" = 2");
        auto& f = Access_Person();
        std::multiset<std::uint32_t> seen;
        f.Set(PER_KEYNAME);
        while (seen.size() < 20 && f.Next() == Level::Benign) seen.insert(PER.PersonID);
        EXPECT_EQ(seen, (std::multiset<std::uint32_t>{1, 2, 3, 4}));
        seen.clear();
        f.Set(PER_KEYNAME);
        while (seen.size() < 20 && f.Previous() == Level::Benign) seen.insert(PER.PersonID);
        EXPECT_EQ(seen, (std::multiset<std::uint32_t>{1, 2, 3, 4}));

        for (bool nocase : {false, true}) {
            View v(Access_Person());
            ASSERT_EQ(v.Order(nocase ? "+UPPER(PER:LastName)" : "+PER:LastName"), Level::Benign);
            ASSERT_EQ(v.Open(), Level::Benign);
            seen.clear();
            while (seen.size() < 20 && v.Next() == Level::Benign) seen.insert(PER.PersonID);
            EXPECT_EQ(seen, (std::multiset<std::uint32_t>{1, 2, 3, 4}));
            // A list pages from a row it shows with the values its buffer holds.
            seen.clear();
            v.Reset();
            ASSERT_EQ(v.Next(), Level::Benign);
            seen.insert(PER.PersonID);
            for (int i = 0; i < 20; ++i) {
                const auto row = v.Position();
                v.ResetFrom({Value(PER.LastName.str())}, row);
                if (v.Next() != Level::Benign) break;
                seen.insert(PER.PersonID);
            }
            EXPECT_EQ(seen, (std::multiset<std::uint32_t>{1, 2, 3, 4}));
        }
    }
}

// A view read again in place fills the same slots: each row's text comes as stored whatever the
// slot held before (the same text, another of its length, a blank, one wider than the field).
TEST_P(ReadAheadTest, AViewReadAgainInPlaceTakesEachRowsTextAsStored) {
    View v(Access_Person());
    v.Order(PER_KEYPERSONID);
    ASSERT_EQ(v.Open(), Level::Benign);
    const auto names = [&] {
        std::vector<std::string> seen;
        v.Reset();
        for (const void* row = nullptr; seen.size() < 20 && v.NextInView(row) == Level::Benign;)
            seen.push_back(static_cast<const PersonRecord*>(row)->LastName.str());
        return seen;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Adams", "Brown", "Clark", "Davis"}));
    Sql("UPDATE \"Person\" SET \"LastName\" = 'Adamz' WHERE \"PersonID\" = 1");
    Sql("UPDATE \"Person\" SET \"LastName\" = '' WHERE \"PersonID\" = 2");
    Sql("UPDATE \"Person\" SET \"LastName\" = 'Clarkson-Smith' WHERE \"PersonID\" = 3");
    EXPECT_EQ(names(), (std::vector<std::string>{"Adamz", "", "Clarkson-S", "Davis"}));
    Sql("UPDATE \"Person\" SET \"LastName\" = 'Brown' WHERE \"PersonID\" = 2");
    EXPECT_EQ(names(), (std::vector<std::string>{"Adamz", "Brown", "Clarkson-S", "Davis"}));
}

// A walk of some fields resumes after the row it handed out by that row's key as stored: every
// name the same value a record cannot hold, so each batch (8 rows, then more) resumes from one.
TEST_P(ReadAheadTest, AWalkOfSomeFieldsResumesPastEachRowWhateverTheStoredKey) {
    {
        data::Transaction t({&Access_Person()}, 5);
        ASSERT_TRUE(t.active());
        for (std::uint32_t p = 5; p <= 20; ++p) {
            Access_Person().Clear();
            PER.PersonID = p;
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    std::multiset<std::uint32_t> every;
    for (std::uint32_t p = 1; p <= 20; ++p) every.insert(p);
    for (const OddKey& odd : kOddKeys) {
        if (odd.embedded_only && postgres()) continue;
        SCOPED_TRACE(odd.name);
        Sql(std::string("UPDATE \"Person\" SET \"LastName\" = ") + odd.value);
        auto& f = Access_Person();
        const data::FieldsRead some(f, {"PersonID"});
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(backwards ? "backwards" : "forwards");
            std::multiset<std::uint32_t> seen;
            f.Set(PER_KEYNAME);
            while (seen.size() < 60 && (backwards ? f.Previous() : f.Next()) == Level::Benign)
                seen.insert(PER.PersonID);
            EXPECT_EQ(seen, every);
        }
    }
}

// The posting loop: each row read is written back; the next rows come from the window.
TEST_P(ReadAheadTest, UpdatingTheRowsOfAWalkKeepsTheWindow) {
    {
        data::Transaction t({&Access_Line()}, 5);
        for (int i = 0; i < 1000; ++i) {
            Access_Line().Clear();
            LIN.PersonID = 7;
            LIN.Date = make_date(2, 1, 2025) + i;
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    auto& f = Access_Line();
    // The thread's file keeps counting across companies (each backend's case runs on this thread).
    const auto read_before = f.RowsRead();
    LIN.PersonID = 7;
    LIN.Date = 0;
    f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE);
    int n = 0;
    while (f.Next() == Level::Benign && LIN.PersonID == 7) {
        LIN.Memo = "posted";
        ASSERT_EQ(f.TryUpdate(), Level::Benign);
        ++n;
    }
    EXPECT_EQ(n, 1000);
    EXPECT_LE(f.RowsRead() - read_before, 1300);

    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(7)});
    ASSERT_EQ(v.Open(), Level::Benign);
    n = 0;
    while (v.Next() == Level::Benign) {
        LIN.Memo = "again";
        ASSERT_EQ(f.TryUpdate(), Level::Benign);
        // A row inserted far ahead does not cost the window either.
        if (n % 100 == 0) {
            const LineRecord keep = LIN;
            Access_PERSONALIAS();
            f.Clear();
            LIN.PersonID = 8;
            ASSERT_EQ(f.TryInsert(), Level::Benign);
            LIN = keep;
        }
        ++n;
    }
    EXPECT_EQ(n, 1000);
    EXPECT_LE(v.RowsRead(), 1300);
    LIN.LineID = 100;
    EXPECT_EQ(Memo(100), "again");
}

// Rows a write moves into the part of the order still to come are read, as a fresh read would.
TEST_P(ReadAheadTest, AWriteAheadOfTheWalkIsSeen) {
    auto& f = Access_Line();
    f.Set(LIN_KEYPERSONDATE);
    ASSERT_EQ(f.Next(), Level::Benign);
    ASSERT_EQ(f.Next(), Level::Benign);  // the window now holds the rest of person 1
    const LineRecord keep = LIN;
    const auto row = f.Position();
    f.Clear();
    LIN.PersonID = 1;
    LIN.Date = make_date(1, 3, 2025);
    LIN.Memo = "inserted";
    ASSERT_EQ(f.TryInsert(), Level::Benign);
    LIN = keep;
    ASSERT_EQ(f.Reget(row), Level::Benign);
    std::vector<std::string> rest;
    while (f.Next() == Level::Benign) rest.push_back(LIN.Memo.clip());
    EXPECT_EQ(rest, (std::vector<std::string>{"line 3", "inserted", "line 4", "line 5"}));
}

// A walk whose last read came back short ends without asking again, but not past a row this
// thread wrote since: one beyond the rows it holds, or one added after it found its end.
TEST_P(ReadAheadTest, AShortReadEndsTheWalkButNotPastRowsWrittenSince) {
    auto& f = Access_Line();
    f.Set(LIN_KEYPERSONDATE);
    ASSERT_EQ(f.Next(), Level::Benign);
    ASSERT_EQ(f.Next(), Level::Benign);  // the window holds the rest, and nothing lay beyond it
    const LineRecord keep = LIN;
    const auto row = f.Position();
    f.Clear();
    LIN.PersonID = 9;
    LIN.Date = make_date(1, 1, 2025);
    LIN.Memo = "beyond";
    ASSERT_EQ(f.TryInsert(), Level::Benign);
    LIN = keep;
    ASSERT_EQ(f.Reget(row), Level::Benign);
    std::vector<std::string> rest;
    while (f.Next() == Level::Benign) rest.push_back(LIN.Memo.clip());
    EXPECT_EQ(rest, (std::vector<std::string>{"line 3", "line 4", "line 5", "beyond"}));
    EXPECT_EQ(f.Next(), Level::Notify);
    f.Clear();
    LIN.PersonID = 10;
    LIN.Memo = "after the end";
    ASSERT_EQ(f.TryInsert(), Level::Benign);
    LIN = LineRecord{};
    LIN.PersonID = 9;
    LIN.Date = make_date(1, 1, 2025);
    f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE);
    rest.clear();
    while (f.Next() == Level::Benign) rest.push_back(LIN.Memo.clip());
    EXPECT_EQ(rest, (std::vector<std::string>{"beyond", "after the end"}));
}

// Many rows to one key value: every batch edge falls inside a run of equal values, which the
// next batch must resume in strictly after the row last handed out, forwards and backwards.
TEST_P(ReadAheadTest, AWalkResumesInsideARunOfEqualKeyValues) {
    {
        data::Transaction t({&Access_Line()}, 5);
        for (int i = 0; i < 700; ++i) {
            Access_Line().Clear();
            LIN.PersonID = static_cast<std::uint32_t>(10 + (i * 7) % 3);
            LIN.Date = make_date(3, 1 + (i * 5) % 2, 2025);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    auto& f = Access_Line();
    using Seen = std::tuple<std::uint32_t, Day, std::int64_t>;
    const auto walk = [&](bool backwards, std::uint32_t from) {
        std::vector<Seen> seen;
        std::set<std::uint32_t> ids;
        f.Clear();
        LIN.PersonID = from;
        if (backwards)
            f.Set(LIN_KEYPERSONDATE);  // from the last row
        else
            f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE);
        while ((backwards ? f.Previous() : f.Next()) == Level::Benign && LIN.PersonID >= from &&
               seen.size() < 2000) {
            seen.emplace_back(LIN.PersonID, LIN.Date, f.Position());
            ids.insert(LIN.LineID);
        }
        EXPECT_EQ(ids.size(), seen.size()) << "a row read twice";
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_TRUE(backwards ? seen[i] < seen[i - 1] : seen[i - 1] < seen[i]) << "at row " << i;
        return seen.size();
    };
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        EXPECT_EQ(walk(backwards, 10), 700u);
        EXPECT_EQ(walk(backwards, 11), 466u);  // persons 11 and 12
    }
}

// A walk that stops at its bound reads no row past it, wherever the next rows lie: persons 2, 3
// and 4 each with lines on Jan 10..13, person 2's interleaved with the others' in row order.
TEST_P(ReadAheadTest, AWalkBoundByItsKeyReadsNoRowPastTheBound) {
    {
        data::Transaction t({&Access_Line()}, 5);
        for (int d = 10; d <= 13; ++d)
            for (std::uint32_t p : {3u, 2u, 4u}) {
                Access_Line().Clear();
                LIN.PersonID = p;
                LIN.Date = make_date(1, d, 2025);
                ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
            }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    struct Case {
        const char* name;
        std::uint32_t person;
        int from_day;
        data::KeyBound bound;
        std::vector<int> days;  // of the person, as the walk meets them before the bound
    };
    const Case cases[] = {
        {"the person's lines", 2, 1, {1}, {10, 11, 12, 13}},
        {"from the second day", 2, 11, {1}, {11, 12, 13}},
        {"up to the twelfth", 2, 1, {1, make_date(1, 12, 2025)}, {10, 11, 12}},
        {"the last person's", 4, 1, {1}, {10, 11, 12, 13}},
        {"nothing in the bound", 3, 14, {1}, {}},
        {"a start past the highest", 3, 12, {1, make_date(1, 11, 2025)}, {}},
    };
    auto& f = Access_Line();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Clear();
        LIN.PersonID = c.person;
        LIN.Date = make_date(1, c.from_day, 2025);
        const auto read_before = f.RowsRead();
        f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE, c.bound);
        std::vector<int> days;
        while (f.Next() == Level::Benign) {
            EXPECT_EQ(LIN.PersonID, c.person);
            days.push_back(static_cast<int>(LIN.Date - make_date(1, 1, 2025)) + 1);
        }
        EXPECT_EQ(data::errorcode(), data::kRecordNotAvailable);
        EXPECT_EQ(days, c.days);
        EXPECT_EQ(f.RowsRead() - read_before, static_cast<std::int64_t>(c.days.size()));
        // Past the end the walk stays there without reading again.
        EXPECT_EQ(f.Next(), Level::Notify);
        EXPECT_EQ(f.RowsRead() - read_before, static_cast<std::int64_t>(c.days.size()));
    }

    // Without a bound the walk reads on past person 2's lines into person 3's.
    f.Clear();
    LIN.PersonID = 2;
    f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE);
    ASSERT_EQ(f.Next(), Level::Benign);
    EXPECT_EQ(LIN.PersonID, 2u);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(f.Next(), Level::Benign);
    EXPECT_EQ(LIN.PersonID, 3u);

    // A line the walk's own thread adds inside the bound ahead of it is met; one past it is not.
    f.Clear();
    LIN.PersonID = 2;
    f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE, {1});
    std::vector<int> days;
    bool added = false;
    while (f.Next() == Level::Benign) {
        days.push_back(static_cast<int>(LIN.Date - make_date(1, 1, 2025)) + 1);
        if (added) continue;
        added = true;
        const LineRecord walked = LIN;
        for (std::uint32_t p : {2u, 3u}) {
            f.Clear();
            LIN.PersonID = p;
            LIN.Date = make_date(1, 20, 2025);
            ASSERT_EQ(f.TryInsert(), Level::Benign);
        }
        LIN = walked;
    }
    EXPECT_EQ(days, (std::vector<int>{10, 11, 12, 13, 20}));

    // A text component does not bound the walk: it goes on as an unbounded one.
    auto& p = Access_Person();
    p.Clear();
    PER.LastName = "Brown";
    p.Set(PER_KEYNAME, PER_KEYNAME, {1});
    std::vector<std::uint32_t> persons;
    while (p.Next() == Level::Benign) persons.push_back(PER.PersonID);
    EXPECT_EQ(persons, (std::vector<std::uint32_t>{2, 3, 4}));
}

QAL_ON_EVERY_BACKEND(ReadAheadTest);

}  // namespace
}  // namespace qal::test
