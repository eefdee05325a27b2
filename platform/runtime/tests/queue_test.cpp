#include "platform/runtime/queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal {
namespace {

struct Row {
    FixedString<10> name;
    int group = 0;
    Decimal amount;
};

std::vector<std::string> names(const Queue<Row>& q) {
    std::vector<std::string> out;
    for (const auto& r : q) out.push_back(r.name.clip());
    return out;
}

Queue<Row> sample() {
    Queue<Row> q;
    q.add(Row{"Carl", 2, Decimal(30)});
    q.add(Row{"anna", 1, Decimal(10)});
    q.add(Row{"Bert", 2, Decimal(20)});
    q.add(Row{"Dora", 1, Decimal(40)});
    return q;
}

TEST(Queue, AddAtEndMovesPointer) {
    Queue<Row> q;
    EXPECT_EQ(q.records(), 0u);
    EXPECT_EQ(q.pointer(), 0u);
    q.buffer().name = "One";
    q.add();
    q.buffer().name = "Two";
    q.add();
    EXPECT_EQ(q.records(), 2u);
    EXPECT_EQ(q.pointer(), 2u);
    EXPECT_EQ(names(q), (std::vector<std::string>{"One", "Two"}));
    q.buffer().name = "Zero";
    q.add_at(1);
    EXPECT_EQ(q.pointer(), 1u);
    q.buffer().name = "Last";
    q.add_at(99);
    EXPECT_EQ(q.pointer(), 4u);
    EXPECT_EQ(names(q), (std::vector<std::string>{"Zero", "One", "Two", "Last"}));
}

TEST(Queue, GetByPositionCopiesIntoBuffer) {
    auto q = sample();
    ASSERT_TRUE(q.get(3));
    EXPECT_EQ(q.buffer().name, "Bert");
    EXPECT_EQ(q.pointer(), 3u);
    q.buffer().name = "changed";
    EXPECT_EQ(q.at(3).name, "Bert");  // the buffer is a copy
    EXPECT_FALSE(q.get(0));
    EXPECT_FALSE(q.get(5));
    EXPECT_EQ(q.pointer(), 3u);  // a failed get leaves the pointer
}

TEST(Queue, GetByKeyFindsFirstMatch) {
    auto q = sample();
    q.buffer().group = 1;
    ASSERT_TRUE(q.get(asc(&Row::group)));
    EXPECT_EQ(q.buffer().name, "anna");
    EXPECT_EQ(q.pointer(), 2u);

    q.buffer() = Row{"Bert      ", 2, Decimal(0)};  // texts match ignoring trailing blanks
    ASSERT_TRUE(q.get(asc(&Row::name)));
    EXPECT_EQ(q.pointer(), 3u);
    EXPECT_EQ(q.buffer().amount, Decimal(20));

    q.buffer() = Row{"Bert", 1, Decimal(0)};
    EXPECT_FALSE(q.get({asc(&Row::name), asc(&Row::group)}));
    EXPECT_EQ(q.pointer(), 3u);
}

TEST(Queue, SortOnSeveralFieldsBothDirections) {
    auto q = sample();
    q.sort({asc(&Row::group), desc(&Row::amount)});
    EXPECT_EQ(names(q), (std::vector<std::string>{"Dora", "anna", "Carl", "Bert"}));
    q.sort(asc(&Row::name));  // byte order: upper case before lower case
    EXPECT_EQ(names(q), (std::vector<std::string>{"Bert", "Carl", "Dora", "anna"}));
    q.sort(asc<Row>([](const Row& r) { return upper(r.name.str()); }));
    EXPECT_EQ(names(q), (std::vector<std::string>{"anna", "Bert", "Carl", "Dora"}));
    q.sort(desc(&Row::name));
    EXPECT_EQ(names(q), (std::vector<std::string>{"anna", "Dora", "Carl", "Bert"}));
}

TEST(Queue, SortIsStableForEqualKeys) {
    auto q = sample();
    q.sort(desc(&Row::group));
    EXPECT_EQ(names(q), (std::vector<std::string>{"Carl", "Bert", "anna", "Dora"}));
}

TEST(Queue, CustomComparator) {
    auto q = sample();
    // Amounts above 25 first, then by name.
    q.sort({SortKey<Row>([](const Row& a, const Row& b) {
                const bool ha = a.amount > Decimal(25), hb = b.amount > Decimal(25);
                return ha == hb ? 0 : (ha ? -1 : 1);
            }),
            asc(&Row::name)});
    EXPECT_EQ(names(q), (std::vector<std::string>{"Carl", "Dora", "Bert", "anna"}));
}

TEST(Queue, AddSortedGoesAfterEqualKeys) {
    Queue<Row> q;
    const SortOrder<Row> order{asc(&Row::group), asc(&Row::name)};
    for (Row r : {Row{"B", 2, {}}, Row{"A", 1, {}}, Row{"C", 2, {}}, Row{"A", 3, {}}}) {
        q.buffer() = r;
        q.add(order);
    }
    EXPECT_EQ(names(q), (std::vector<std::string>{"A", "B", "C", "A"}));
    q.buffer() = Row{"B", 2, Decimal(99)};
    q.add(order);
    EXPECT_EQ(q.pointer(), 3u);  // after the equal "B" at 2
    EXPECT_EQ(q.at(3).amount, Decimal(99));
}

TEST(Queue, PutReplacesCurrentRow) {
    auto q = sample();
    EXPECT_EQ(q.pointer(), 4u);
    ASSERT_TRUE(q.get(2));
    q.buffer().amount = Decimal(11);
    ASSERT_TRUE(q.put());
    EXPECT_EQ(q.at(2).amount, Decimal(11));
    EXPECT_EQ(q.records(), 4u);

    // Keyed put moves the row to its sorted place.
    q.sort(asc(&Row::amount));  // anna 11, Bert 20, Carl 30, Dora 40
    ASSERT_TRUE(q.get(1));
    q.buffer().amount = Decimal(35);
    ASSERT_TRUE(q.put(SortOrder<Row>{asc(&Row::amount)}));
    EXPECT_EQ(names(q), (std::vector<std::string>{"Bert", "Carl", "anna", "Dora"}));
    EXPECT_EQ(q.pointer(), 3u);

    Queue<Row> empty;
    EXPECT_FALSE(empty.put());
}

TEST(Queue, DeleteAndFree) {
    auto q = sample();
    // The usual loop: walk backwards, deleting as it goes.
    for (std::size_t i = q.records(); i >= 1; --i) {
        ASSERT_TRUE(q.get(i));
        if (q.buffer().group == 2) {
            ASSERT_TRUE(q.remove());
        }
    }
    EXPECT_EQ(names(q), (std::vector<std::string>{"anna", "Dora"}));
    ASSERT_TRUE(q.get(2));
    ASSERT_TRUE(q.remove());
    EXPECT_FALSE(q.remove());  // the pointer now names no row
    q.buffer().name = "kept";
    q.free();
    EXPECT_EQ(q.records(), 0u);
    EXPECT_EQ(q.pointer(), 0u);
    EXPECT_EQ(q.buffer().name, "kept");
    EXPECT_FALSE(q.get(1));
}

}  // namespace
}  // namespace qal
