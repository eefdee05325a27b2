#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;
using data::View;

class ViewTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        data::Transaction t({&Access_Person(), &Access_Line()}, 5);
        ASSERT_TRUE(t.active());
        const char* names[] = {"Adams", "brown", "Clark", "davis"};
        for (std::uint32_t p = 1; p <= 4; ++p) {
            Access_Person().Clear();
            PER.PersonID = p;
            PER.LastName = names[p - 1];
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
        }
        // Lines of persons 1..5 (5 has no master), 10 days each.
        for (std::uint32_t p = 1; p <= 5; ++p) {
            for (int d = 1; d <= 10; ++d) {
                Access_Line().Clear();
                LIN.PersonID = p;
                LIN.Date = make_date(1, d, 2025);
                LIN.Hours = Decimal(d);
                ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
            }
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
        Access_Person().Clear();
    }
    static std::vector<std::string> Read(View& v, int limit = 1000) {
        std::vector<std::string> rows;
        while (static_cast<int>(rows.size()) < limit && v.Next() == Level::Benign)
            rows.push_back(std::to_string(LIN.PersonID) + "/" + std::to_string(day_of(LIN.Date)) + "/" +
                           PER.LastName.str());
        return rows;
    }
};

TEST_P(ViewTest, RangeOnLeadingKeyComponents) {
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(3)}, Value(make_date(1, 4, 2025)), Value(make_date(1, 6, 2025)));
    ASSERT_EQ(v.Open(), Level::Benign);
    EXPECT_EQ(Read(v), (std::vector<std::string>{"3/4/", "3/5/", "3/6/"}));

    LIN.PersonID = 2;
    v.RangeFromBuffers(1);
    v.Reset();
    EXPECT_EQ(Read(v).size(), 10u);
}

TEST_P(ViewTest, OuterAndInnerJoins) {
    View outer(Access_Line());
    ASSERT_EQ(outer.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
    outer.Order(LIN_KEYPERSONDATE);
    outer.Range({Value(5)});
    ASSERT_EQ(outer.Open(), Level::Benign);
    const auto rows = Read(outer);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "5/1/");  // no master: its buffer is cleared

    View inner(Access_Line());
    ASSERT_EQ(inner.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}, true), Level::Benign);
    ASSERT_EQ(inner.Open(), Level::Benign);
    EXPECT_EQ(Read(inner).size(), 40u);
}

// A primary row with many joined rows spans the reads of several batches: each joined row comes
// once, whichever way the view walks, however the batches fall.
TEST_P(ViewTest, EveryJoinedRowOfAPrimaryRowIsReadOnceAcrossBatches) {
    for (const char* order : {"", "+UPPER(PER:LastName)"}) {
        SCOPED_TRACE(order);
        View v(Access_Person());
        ASSERT_EQ(v.Join(Access_Line(), {{"LIN:PersonID", "PER:PersonID"}}), Level::Benign);
        if (*order) {
            ASSERT_EQ(v.Order(order), Level::Benign);
        }
        ASSERT_EQ(v.Open(), Level::Benign);
        std::set<std::string> seen;
        std::size_t rows = 0;
        while (v.Next() == Level::Benign) {
            ++rows;
            seen.insert(std::to_string(PER.PersonID) + "/" + std::to_string(day_of(LIN.Date)));
        }
        EXPECT_EQ(rows, 40u);  // persons 1..4, ten lines each
        EXPECT_EQ(seen.size(), 40u);
        v.Reset();
        rows = 0;
        while (v.Previous() == Level::Benign) ++rows;
        EXPECT_EQ(rows, 40u);
    }
}

TEST_P(ViewTest, OrderTextAcrossJoinedFiles) {
    View v(Access_Line());
    ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}, true), Level::Benign);
    ASSERT_EQ(v.Order("-UPPER(PER:LastName), +LIN:Date"), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    const auto rows = Read(v);
    ASSERT_EQ(rows.size(), 40u);
    EXPECT_EQ(rows[0], "4/1/davis");
    EXPECT_EQ(rows[10], "3/1/Clark");  // "davis" sorts after "Clark" without regard to case
    EXPECT_EQ(rows[39], "1/10/Adams");

    EXPECT_EQ(v.Order("+NOPE:Date"), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kBadFilter);
}

TEST_P(ViewTest, FilterIsEvaluatedOnTheRecordBuffers) {
    View v(Access_Line());
    ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
    v.Order(LIN_KEYPERSONDATE);
    ASSERT_EQ(v.Filter("LIN:Hours > 8 AND UPPER(PER:LastName) = 'BROWN'"), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    EXPECT_EQ(Read(v), (std::vector<std::string>{"2/9/brown", "2/10/brown"}));

    EXPECT_EQ(v.Filter("LIN:Hours >"), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kBadFilter);
}

// A view reading a field list gives those fields and what its order, joins and filter use, the
// others clear; such rows are not written back, and without the list whole rows come again.
TEST_P(ViewTest, AFieldListReadsThoseFieldsAloneAndWritesNothing) {
    Access_Person().Clear();
    PER.PersonID = 2;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.FirstName = "Bea";
    PER.Rate = Decimal{12};
    ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
    Access_Line().Clear();
    LIN.PersonID = 2;
    LIN.Date = make_date(1, 20, 2025);
    LIN.Hours = Decimal{3};
    LIN.Memo = "kept";
    ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);

    View v(Access_Line());
    ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(2)}, Value(make_date(1, 10, 2025)), Value(make_date(1, 31, 2025)));
    ASSERT_EQ(v.Filter("UPPER(PER:FirstName) = 'BEA'"), Level::Benign);
    EXPECT_EQ(v.Fields({"PER:NoSuchField"}), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kBadFilter);
    ASSERT_EQ(v.Fields({"LIN:Hours", "PER:LastName"}), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    auto row = [] {
        return std::to_string(LIN.PersonID) + "/" + std::to_string(day_of(LIN.Date)) + "/" +
               LIN.Hours.to_string(2) + "/" + LIN.Memo.clip() + "/" + PER.LastName.clip() + "/" +
               PER.FirstName.clip() + "/" + PER.Rate.to_string(2);
    };
    std::vector<std::string> seen;
    while (v.Next() == Level::Benign) {
        seen.push_back(row());
        EXPECT_NE(Access_Line().TryUpdate(), Level::Benign);
        EXPECT_NE(Access_Person().TryUpdate(), Level::Benign);
        EXPECT_NE(Access_Line().TryDelete(), Level::Benign);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2/10/10.00//brown/Bea/0.00", "2/20/3.00//brown/Bea/0.00"}));

    ASSERT_EQ(v.Fields({}), Level::Benign);
    v.Reset();
    seen.clear();
    while (v.Next() == Level::Benign) seen.push_back(row());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2/10/10.00//brown/Bea/12.00", "2/20/3.00/kept/brown/Bea/12.00"}));
    LIN.Memo = "written";
    EXPECT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();

    // "LIN:*": the lines whole, and writable; of the person the name alone.
    EXPECT_EQ(v.Fields({"NOSUCH:*"}), Level::Fatal);
    ASSERT_EQ(v.Fields({"LIN:*", "PER:LastName"}), Level::Benign);
    v.Reset();
    seen.clear();
    while (v.Next() == Level::Benign) {
        seen.push_back(row());
        EXPECT_NE(Access_Person().TryUpdate(), Level::Benign);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2/10/10.00//brown/Bea/0.00", "2/20/3.00/written/brown/Bea/0.00"}));
    LIN.Memo = "again";
    EXPECT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
}

// Person 2's lines by day, only their hours read, in batches of four.
Level open_hours_of_person_two(View& v) {
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(2)});
    v.FirstBatch(4);
    if (const Level l = v.Fields({"LIN:Hours"}); l != Level::Benign) return l;
    return v.Open();
}

std::string line_text(const LineRecord& line) {
    return std::to_string(line.LineID) + "/" + std::to_string(line.PersonID) + "/" +
           std::to_string(day_of(line.Date)) + "/" + line.Hours.to_string(2) + "/" + line.Memo.clip();
}

// What those reads give: the hours alone, every other field clear.
std::vector<std::string> hours_of_person_two() {
    std::vector<std::string> want;
    for (int d = 1; d <= 10; ++d)
        want.push_back("0/2/" + std::to_string(d) + "/" + std::to_string(d) + ".00/");
    return want;
}

// A row read in part comes with its other fields clear whatever module code wrote into the
// buffer since the row before (a field read or not, a whole row fetched), and a row of the
// window patched by an update of its other fields still comes with them clear.
TEST_P(ViewTest, ARowReadInPartComesWithItsOtherFieldsClearWhateverWasWrittenBetweenRows) {
    std::vector<std::uint32_t> ids;  // person 2's lines by day
    {
        data::Transaction t({&Access_Line()}, 5);
        ASSERT_TRUE(t.active());
        View all(Access_Line());
        all.Order(LIN_KEYPERSONDATE);
        all.Range({Value(2)});
        ASSERT_EQ(all.Open(), Level::Benign);
        while (all.Next() == Level::Benign) {
            ids.push_back(LIN.LineID);
            LIN.Memo = "memo of day " + std::to_string(day_of(LIN.Date));
            ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    ASSERT_EQ(ids.size(), 10u);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        View v(Access_Line());
        ASSERT_EQ(open_hours_of_person_two(v), Level::Benign);
        std::vector<std::string> seen;
        while (v.Next() == Level::Benign) {
            seen.push_back(line_text(LIN));
            LIN.Memo = "scribbled";
            LIN.LineID = 99;
            LIN.Hours = Decimal(77);
            if (seen.size() == 2) {
                // Day 3, ahead in the window, has its memo changed: a field not read.
                Access_Line().Clear();
                LIN.LineID = ids[2];
                ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
                LIN.Memo = "patched " + std::to_string(pass);
                ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
            }
        }
        EXPECT_EQ(seen, hours_of_person_two());
    }
    Access_Line().Clear();
    LIN.LineID = ids[2];
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    EXPECT_EQ(LIN.Memo.clip(), "patched 1");
}

// A row taken in the view comes as a row read in part does (the fields read, every other clear),
// across batches and with a write between rows, while the buffer and the row Update acts on stay
// as they were.
TEST_P(ViewTest, ARowTakenInTheViewLeavesTheBufferAndItsRowAsTheyWere) {
    Access_Line().Clear();
    LIN.PersonID = 3;
    LIN.Date = make_date(1, 4, 2025);
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYPERSONDATE), Level::Benign);
    const std::uint32_t held = LIN.LineID;
    LIN.Memo = "in the buffer";
    View v(Access_Line());
    ASSERT_EQ(open_hours_of_person_two(v), Level::Benign);
    std::vector<std::string> seen;
    std::set<std::int64_t> positions;
    for (const void* row = nullptr; v.NextInView(row) == Level::Benign;) {
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row, static_cast<const void*>(&LIN));
        const auto& line = *static_cast<const LineRecord*>(row);
        seen.push_back(line_text(line));
        positions.insert(v.Position());
        EXPECT_EQ(LIN.LineID, held);
        EXPECT_EQ(LIN.Memo.clip(), "in the buffer");
    }
    EXPECT_EQ(data::errorcode(), data::kRecordNotAvailable);
    EXPECT_EQ(seen, hours_of_person_two());
    EXPECT_EQ(positions.size(), 10u);
    // Update still writes the row the buffer was fetched with.
    ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
    Access_Line().Clear();
    LIN.LineID = held;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
    EXPECT_EQ(LIN.PersonID, 3u);
    EXPECT_EQ(LIN.Memo.clip(), "in the buffer");
}

TEST_P(ViewTest, PreviousWalksBackFromTheCurrentRow) {
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(1)});
    ASSERT_EQ(v.Open(), Level::Benign);
    ASSERT_EQ(Read(v, 5).back(), "1/5/");
    ASSERT_EQ(v.Previous(), Level::Benign);
    EXPECT_EQ(day_of(LIN.Date), 4);
    v.Reset();
    ASSERT_EQ(v.Previous(), Level::Benign);  // from the end
    EXPECT_EQ(day_of(LIN.Date), 10);
}

TEST_P(ViewTest, AFirstPageReadsOnlyAPage) {
    data::Transaction t({&Access_Line()}, 5);
    for (int i = 0; i < 5000; ++i) {
        Access_Line().Clear();
        LIN.PersonID = 9;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
    }
    ASSERT_EQ(t.Commit(), Level::Benign);
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    ASSERT_EQ(v.Open(), Level::Benign);
    EXPECT_EQ(Read(v, 30).size(), 30u);
    EXPECT_LE(v.RowsRead(), 64);
}

// Orders no key holds are read in batches of their own size: ties of names differing only in
// case, and of whole names, keep their order and none is read twice or dropped across the
// batches' edges, forwards and back.
TEST_P(ViewTest, AnOrderNoKeyHoldsKeepsEveryRowAcrossBatchEdges) {
    const char* lasts[] = {"adams", "Adams", "ADAMS", "brown", "Brown", "Zed", ""};
    const char* firsts[] = {"al", "Al", "bo", ""};
    {
        data::Transaction t({&Access_Person()}, 5);
        ASSERT_TRUE(t.active());
        for (std::uint32_t i = 0; i < 3000; ++i) {
            Access_Person().Clear();
            PER.PersonID = 100 + i;
            PER.LastName = lasts[(i * 7 + i / 5) % 7];
            PER.FirstName = firsts[(i / 3) % 4];
            PER.Rate = Decimal(static_cast<int>(i % 3));
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    struct Person {
        std::uint32_t id;
        std::string last, first;
        Decimal rate;
    };
    std::vector<Person> all;
    {
        View every(Access_Person());
        ASSERT_EQ(every.Open(), Level::Benign);
        while (every.Next() == Level::Benign)
            all.push_back({PER.PersonID, PER.LastName.str(), PER.FirstName.str(), PER.Rate});
    }
    ASSERT_EQ(all.size(), 3004u);
    auto folded = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return s;
    };
    struct Case {
        const char* order;
        std::function<int(const Person&, const Person&)> compare;  // ties end by row, as inserted
    };
    auto three = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    const Case cases[] = {
        {"+PER:LastName,+PER:FirstName",
         [&](const Person& a, const Person& b) {
             if (int c = three(a.last, b.last)) return c;
             return three(a.first, b.first);
         }},
        {"-PER:FirstName,+UPPER(PER:LastName)",
         [&](const Person& a, const Person& b) {
             if (int c = three(b.first, a.first)) return c;
             return three(folded(a.last), folded(b.last));
         }},
        {"+PER:Rate,-PER:LastName",
         [&](const Person& a, const Person& b) {
             if (int c = three(a.rate, b.rate)) return c;
             return three(b.last, a.last);
         }},
        {"+UPPER(PER:LastName),+UPPER(PER:FirstName)",  // the name key's own order
         [&](const Person& a, const Person& b) {
             if (int c = three(folded(a.last), folded(b.last))) return c;
             return three(folded(a.first), folded(b.first));
         }},
    };
    for (const Case& c : cases) {
        std::vector<Person> want = all;
        std::stable_sort(want.begin(), want.end(),
                         [&](const Person& a, const Person& b) { return c.compare(a, b) < 0; });
        std::vector<std::uint32_t> want_ids, got;
        for (const Person& p : want) want_ids.push_back(p.id);
        View v(Access_Person());
        ASSERT_EQ(v.Order(c.order), Level::Benign) << c.order;
        ASSERT_EQ(v.Open(), Level::Benign);
        while (v.Next() == Level::Benign) got.push_back(PER.PersonID);
        EXPECT_EQ(got, want_ids) << c.order;
        EXPECT_EQ(v.RowsRead(), static_cast<std::int64_t>(want.size())) << c.order;
        // Back from a row past the first batch's edge.
        v.Reset();
        for (int i = 0; i < 40; ++i) ASSERT_EQ(v.Next(), Level::Benign);
        std::vector<std::uint32_t> back;
        while (v.Previous() == Level::Benign) back.push_back(PER.PersonID);
        EXPECT_EQ(back, std::vector<std::uint32_t>(want_ids.rend() - 39, want_ids.rend())) << c.order;
    }
}

// The comparisons a filter ANDs go to the database; what they leave is the same as evaluating
// the whole filter on every row.
TEST_P(ViewTest, FilterComparisonsAreEvaluatedByTheDatabase) {
    struct Case {
        const char* filter;
        std::size_t rows;
        bool in_sql;  // the database decides the whole filter
    };
    const Case cases[] = {
        {"LIN:Hours > 8", 10, true},
        {"LIN:Hours >= 8.5 AND LIN:PersonID = 2", 2, true},
        {"8 < LIN:Hours AND (LIN:PersonID <> 1)", 8, true},
        {"LIN:Hours > -1 AND LIN:Memo <> 'x'", 50, true},
        {"LIN:Hours => 9.999 AND LIN:Date =< 80000", 0, true},
        {"LIN:Hours > 8 AND PER:LastName <> 'brown'", 8, true},
        {"LIN:Hours > 8 AND UPPER(PER:LastName) = 'BROWN'", 2, false},
        {"LIN:Hours > 8 OR LIN:PersonID = 2", 18, false},
        {"LIN:Hours + 0 > 8", 10, false},
    };
    for (const Case& c : cases) {
        View v(Access_Line());
        ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
        v.Order(LIN_KEYPERSONDATE);
        ASSERT_EQ(v.Filter(c.filter), Level::Benign) << c.filter;
        ASSERT_EQ(v.Open(), Level::Benign);
        EXPECT_EQ(Read(v).size(), c.rows) << c.filter;
        if (c.in_sql) {
            EXPECT_EQ(v.RowsRead(), static_cast<std::int64_t>(c.rows)) << c.filter;
            EXPECT_EQ(v.Records(), static_cast<std::int64_t>(c.rows)) << c.filter;
        } else {
            EXPECT_EQ(v.Records(), -1) << c.filter;
        }
    }
}

// The parts of a filter the database cannot decide (locals, a global, a function, a text
// compared equal, a joined row that is not there) are decided on each row read: the same
// rows as evaluating the whole filter, a local read as it is at each row.
TEST_P(ViewTest, AFilterThePartsTheDatabaseCannotDecideStillFilters) {
    Access_Person().Clear();
    PER.PersonID = 3;
    ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    PER.Ratio = 0.25;
    ASSERT_EQ(Access_Person().TryUpdate(), Level::Benign);
    ValueBindings locals;
    locals.set("Least", Value(7));
    struct Case {
        const char* filter;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"LIN:Hours > Least AND LIN:PersonID = 2", {"2/8/brown", "2/9/brown", "2/10/brown"}},
        {"ABS(LIN:Hours - 5) < 1 AND PER:PersonID = 1", {"1/5/Adams"}},
        {"PER:Ratio = 0.25 AND LIN:Hours = Least", {"3/7/Clark"}},
        {"LIN:PersonID > 3 AND PER:LastName = '' AND LIN:Hours < 3", {"5/1/", "5/2/"}},
        {"LIN:Hours >= 10 AND LEN(UserID) >= 0 AND LIN:PersonID = 4", {"4/10/davis"}},
        {"lin:hours >= 10 AND per:lastname <> 'brown' AND Least = 7",
         {"1/10/Adams", "3/10/Clark", "4/10/davis", "5/10/"}},
    };
    for (const Case& c : cases) {
        View v(Access_Line());
        ASSERT_EQ(v.Join(Access_Person(), {{"PER:PersonID", "LIN:PersonID"}}), Level::Benign);
        v.Order(LIN_KEYPERSONDATE);
        ASSERT_EQ(v.Filter(c.filter, &locals), Level::Benign) << c.filter;
        ASSERT_EQ(v.Open(), Level::Benign);
        EXPECT_EQ(Read(v), c.rows) << c.filter;
        EXPECT_EQ(v.Records(), -1) << c.filter;
    }
    // A local changed between rows counts from the next row on.
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    ASSERT_EQ(v.Filter("LIN:Hours > Least AND LIN:PersonID = 2", &locals), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    ASSERT_EQ(v.Next(), Level::Benign);
    EXPECT_EQ(day_of(LIN.Date), 8);
    locals.set("Least", Value(9));
    ASSERT_EQ(v.Next(), Level::Benign);
    EXPECT_EQ(day_of(LIN.Date), 10);
    EXPECT_EQ(v.Next(), Level::Notify);
}

TEST_P(ViewTest, RecordsCountsTheRangeAndFilterWithoutMoving) {
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(3)}, Value(make_date(1, 2, 2025)), Value(make_date(1, 9, 2025)));
    ASSERT_EQ(v.Open(), Level::Benign);
    ASSERT_EQ(v.Next(), Level::Benign);
    const auto row = v.Position();
    EXPECT_EQ(v.Records(), 8);
    ASSERT_EQ(v.Filter("LIN:Hours < 5"), Level::Benign);
    EXPECT_EQ(v.Records(), 3);
    EXPECT_EQ(v.Position(), row);
    EXPECT_EQ(day_of(LIN.Date), 2);
    ASSERT_EQ(v.Next(), Level::Benign);
    EXPECT_EQ(day_of(LIN.Date), 3);
}

// Several ranges counted together answer what Records() answers for each (a page of a list
// asking once for all its rows), with the view's own range and filter left as they were.
TEST_P(ViewTest, EachRangeCountedTogetherAsRecordsCountsIt) {
    View v(Access_Line());
    v.Order(LIN_KEYPERSONDATE);
    v.Range({Value(2)});
    ASSERT_EQ(v.Filter("LIN:Hours < 5"), Level::Benign);
    const std::vector<std::vector<Value>> ranges = {{Value(1)}, {Value(5)}, {Value(99)}, {Value(3)}, {}};
    const std::vector<std::int64_t> together = v.RecordsOfEach(ranges);
    ASSERT_EQ(together.size(), ranges.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        View one(Access_Line());
        one.Order(LIN_KEYPERSONDATE);
        one.Range(ranges[i]);
        ASSERT_EQ(one.Filter("LIN:Hours < 5"), Level::Benign);
        EXPECT_EQ(together[i], one.Records()) << i;
    }
    EXPECT_EQ(together, (std::vector<std::int64_t>{4, 4, 0, 4, 20}));
    EXPECT_EQ(v.Records(), 4);  // still person 2's
    ASSERT_EQ(v.Filter("UPPER(PER:LastName) = 'X'"), Level::Benign);
    EXPECT_TRUE(v.RecordsOfEach(ranges).empty());  // a filter only the rows can decide
}

// A range over a key of many equal values: batch edges fall inside runs of one person and one
// date, and the position a batch resumes from lies inside the range (where its bound is implied)
// or outside it. Each row of the range comes once, in strict order, forwards and back.
TEST_P(ViewTest, ARangeOverManyEqualValuesKeepsEveryRowAcrossBatchEdges) {
    {
        data::Transaction t({&Access_Line()}, 5);
        ASSERT_TRUE(t.active());
        for (int i = 0; i < 900; ++i) {
            Access_Line().Clear();
            LIN.PersonID = static_cast<std::uint32_t>(10 + (i * 7) % 4);  // 10 to 13
            LIN.Date = make_date(3, 1 + (i * 5) % 3, 2025);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    using Seen = std::tuple<std::uint32_t, Day, std::int64_t>;
    // Every line of the file, in key order, the range picked out here.
    std::vector<Seen> all;
    {
        View v(Access_Line());
        v.Order(LIN_KEYPERSONDATE);
        ASSERT_EQ(v.Open(), Level::Benign);
        while (v.Next() == Level::Benign) all.emplace_back(LIN.PersonID, LIN.Date, v.Position());
        std::sort(all.begin(), all.end());
    }
    struct Case {
        const char* name;
        std::vector<Value> equal;
        Value low, high;
        std::vector<Value> from;  // ResetFrom's values; none: from the start (the end)
        std::function<bool(const Seen&)> in;
        bool from_row = false;  // strictly after the first line holding the values from
    };
    const Day d1 = make_date(3, 1, 2025), d2 = make_date(3, 2, 2025), d3 = make_date(3, 3, 2025);
    const auto person = [](const Seen& s) { return std::get<0>(s); };
    const Case cases[] = {
        {"persons 11 to 12",
         {},
         Value(11),
         Value(12),
         {},
         [&](const Seen& s) { return person(s) >= 11 && person(s) <= 12; }},
        {"from person 5, before the range",
         {},
         Value(11),
         Value(12),
         {Value(5)},
         [&](const Seen& s) { return person(s) >= 11 && person(s) <= 12; }},
        {"from person 12, inside it",
         {},
         Value(11),
         Value(12),
         {Value(12)},
         [&](const Seen& s) { return person(s) == 12; }},
        {"person 11, dates 2 to 3",
         {Value(11)},
         Value(d2),
         Value(d3),
         {},
         [&](const Seen& s) { return person(s) == 11 && std::get<1>(s) >= d2; }},
        {"person 11 from date 1",
         {Value(11)},
         Value(d2),
         Value(d3),
         {Value(11), Value(d1)},
         [&](const Seen& s) { return person(s) == 11 && std::get<1>(s) >= d2; }},
        // Resuming after a row in arms, each carrying the bound: from a row before the range,
        // from one in its last value, and from one in the bound part's first value.
        {"persons 11 to 12 after a row of person 10",
         {},
         Value(11),
         Value(12),
         {Value(10), Value(d1)},
         [&](const Seen& s) { return person(s) >= 11 && person(s) <= 12; },
         true},
        {"persons 11 to 12 after a row of person 12, date 2",
         {},
         Value(11),
         Value(12),
         {Value(12), Value(d2)},
         [&](const Seen& s) { return person(s) == 12 && std::get<1>(s) >= d2; },
         true},
        {"person 11, dates 1 to 2, after a row of date 1",
         {Value(11)},
         Value(d1),
         Value(d2),
         {Value(11), Value(d1)},
         [&](const Seen& s) { return person(s) == 11 && std::get<1>(s) <= d2; },
         true},
    };
    for (const Case& c : cases) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (backwards ? ", backwards" : ", forwards"));
            if (backwards && !c.from.empty()) continue;  // ResetFrom walks forwards here
            std::optional<Seen> after;
            if (c.from_row)
                for (const Seen& s : all)
                    if (!after && Value(person(s)).as_int() == c.from[0].as_int() &&
                        Value(std::get<1>(s)).as_int() == c.from[1].as_int())
                        after = s;
            std::vector<Seen> want;
            for (const Seen& s : all)
                if (c.in(s) && (!after || s > *after)) want.push_back(s);
            if (backwards) std::reverse(want.begin(), want.end());
            View v(Access_Line());
            v.Order(LIN_KEYPERSONDATE);
            v.Range(c.equal, c.low, c.high);
            ASSERT_EQ(v.Open(), Level::Benign);
            if (after)
                v.ResetFrom(c.from, std::get<2>(*after));
            else if (!c.from.empty())
                v.ResetFrom(c.from);
            std::vector<Seen> seen;
            while ((backwards ? v.Previous() : v.Next()) == Level::Benign && seen.size() < 2000)
                seen.emplace_back(LIN.PersonID, LIN.Date, v.Position());
            EXPECT_GT(want.size(), 100u);
            EXPECT_EQ(seen, want);
        }
    }
}

// A range over a key that ignores case, resumed from a name inside it and from one the byte
// order puts past its low end but the key's order before it ('_' lies between 'Z' and 'a'):
// every name of the range once, in the key's order, whatever the batch edges.
TEST_P(ViewTest, ANameRangeResumesInTheKeysOwnOrder) {
    const std::vector<std::string> stems = {"_zed",  "`tick", "aaron",   "Abbott", "APPLE", "apple",
                                            "Baker", "bell",  "MACLEOD", "mack",   "Mz",    "zed"};
    ASSERT_EQ(Access_Person().Empty(), Level::Benign);  // the fixture's people aside
    {
        data::Transaction t({&Access_Person()}, 5);
        ASSERT_TRUE(t.active());
        std::uint32_t id = 1;
        for (int n = 0; n < 60; ++n)
            for (const std::string& stem : stems) {
                Access_Person().Clear();
                PER.PersonID = id;
                PER.LastName = stem;
                PER.FirstName = "F" + std::to_string(1000 + id++);  // the key is unique
                ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
            }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    const auto folded = [](std::string t) {
        for (char& ch : t)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return t;
    };
    using Seen = std::tuple<std::string, std::string, std::uint32_t>;  // folded names, the id
    struct Case {
        const char* name;
        std::vector<Value> from;
        std::string first;  // the lowest folded last name the walk gives
    };
    const Case cases[] = {
        {"from the start", {}, "apple"},
        {"from _zed, past the low end in bytes only", {Value("_zed")}, "apple"},
        {"from BAKER, inside the range", {Value("BAKER")}, "baker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Seen> want;
        for (std::uint32_t id = 1; id <= 60 * stems.size(); ++id) {
            const std::string last = folded(stems[(id - 1) % stems.size()]);
            if (last >= c.first && last <= "mz") want.emplace_back(last, "f" + std::to_string(1000 + id), id);
        }
        std::sort(want.begin(), want.end());
        View v(Access_Person());
        v.Order(PER_KEYNAME);
        v.Range({}, Value("Apple"), Value("Mz"));
        ASSERT_EQ(v.Open(), Level::Benign);
        if (!c.from.empty()) v.ResetFrom(c.from);
        std::vector<Seen> seen;
        while (v.Next() == Level::Benign && seen.size() < 2000)
            seen.emplace_back(folded(PER.LastName.clip()), folded(PER.FirstName.clip()), PER.PersonID);
        EXPECT_GT(want.size(), 200u);
        EXPECT_EQ(seen, want);
    }
}

QAL_ON_EVERY_BACKEND(ViewTest);

}  // namespace
}  // namespace qal::test
