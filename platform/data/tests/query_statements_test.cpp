// A query's statement kept with its shape: a read of a shape while another of the same shape
// still steps through its rows, and a shape read again after many others pushed its text out.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;

// What a row read gave: the person's number, name and rate as text.
struct Seen {
    std::uint32_t id = 0;
    std::string last;
    std::string rate;
    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* os) {
    *os << s.id << " " << s.last << " " << s.rate;
}

constexpr std::string_view kRead[] = {"PersonID", "LastName", "Rate"};

class QueryStatementsTest : public DataTest {
  protected:
    // Six people at their fields' full width: odd numbers active (1), even ones not (2).
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        data::Transaction t({&Access_Person()}, 5);
        ASSERT_TRUE(t.active());
        for (const Seen& p : kPeople) {
            Access_Person().Clear();
            PER.PersonID = p.id;
            PER.LastName = p.last;
            PER.FirstName = "Maximilian";
            PER.Rate = Decimal::parse(p.rate).value();
            PER.Active = p.id % 2 ? 1 : 2;
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
        }
        ASSERT_EQ(t.Commit(), Level::Benign);
    }
    static inline const std::vector<Seen> kPeople = {
        {4'294'967'295u, "Whitcombe1", "9999999.99"}, {4'294'967'294u, "Abernathy2", "-9999999.99"},
        {4'294'967'293u, "Whitcombe3", "-0.01"},      {4'294'967'292u, "Abernathy4", "0.01"},
        {4'294'967'291u, "Whitcombe5", "1234567.89"}, {4'294'967'290u, "Abernathy6", "-7654321.09"},
    };
    static std::vector<Seen> People(std::uint32_t active) {
        std::vector<Seen> v;
        for (const Seen& p : kPeople)
            if ((p.id % 2 ? 1u : 2u) == active) v.push_back(p);
        return v;
    }
    static Seen Of(const void* record) {
        const auto& p = *static_cast<const PersonRecord*>(record);
        return {p.PersonID, p.LastName.str(), p.Rate.to_string(2)};
    }
    // The active people (1 or 2) read with kRead, each handed to inside after it is taken.
    static std::vector<Seen> ReadActive(std::uint32_t active, const std::function<void()>& inside = {}) {
        std::vector<Seen> seen;
        EXPECT_EQ(Access_Person().ReadEach(
                      kRead,
                      [&](const void* record, std::int64_t) {
                          seen.push_back(Of(record));
                          if (inside) inside();
                          return true;
                      },
                      data::FileManager::Holding{"Active", active}),
                  Level::Benign)
            << data::error();
        return seen;
    }
    // Reads of more shapes than a connection keeps texts of: every ordering of four of the
    // file's fields, each read of the inactive people; answers how many reads saw all three.
    static int ReadManyShapes() {
        const std::string_view names[] = {"PersonID", "LastName", "FirstName", "Rate",
                                          "Ratio",    "HireDate", "Quarter",   "Active"};
        int whole = 0;
        std::array<std::size_t, 4> at{};
        for (at[0] = 0; at[0] < 8; ++at[0])
            for (at[1] = 0; at[1] < 8; ++at[1])
                for (at[2] = 0; at[2] < 8; ++at[2])
                    for (at[3] = 0; at[3] < 8; ++at[3]) {
                        if (at[0] == at[1] || at[0] == at[2] || at[0] == at[3] || at[1] == at[2] ||
                            at[1] == at[3] || at[2] == at[3])
                            continue;
                        const std::string_view fields[] = {names[at[0]], names[at[1]], names[at[2]],
                                                           names[at[3]]};
                        int rows = 0;
                        EXPECT_EQ(Access_Person().ReadEach(
                                      fields, [&](const void*, std::int64_t) { return ++rows < 10; },
                                      data::FileManager::Holding{"Active", 2}),
                                  Level::Benign);
                        whole += rows == 3;
                    }
        return whole;
    }
};

constexpr int kOrderingsOfFour = 8 * 7 * 6 * 5;  // 1,680: more than the texts kept

// Inside each row of a read, a read of the same shape with other values: each reads its own
// rows, the outer one on from where it was.
TEST_P(QueryStatementsTest, AReadInsideAnotherOfTheSameShapeLeavesTheOuterOneWhereItWas) {
    std::vector<std::vector<Seen>> inner;
    const std::vector<Seen> outer = ReadActive(1, [&] { inner.push_back(ReadActive(2)); });
    EXPECT_EQ(outer, People(1));
    ASSERT_EQ(inner.size(), 3u);
    for (const std::vector<Seen>& i : inner) EXPECT_EQ(i, People(2));
    EXPECT_EQ(outer[0], (Seen{4'294'967'295u, "Whitcombe1", "9999999.99"}));
    EXPECT_EQ(inner[2][0], (Seen{4'294'967'294u, "Abernathy2", "-9999999.99"}));
}

// Two reads deep, the innermost the same shape and values as the outermost.
TEST_P(QueryStatementsTest, ReadsOfOneShapeTwoDeepEachReadTheirOwnRows) {
    std::vector<Seen> deepest;
    std::vector<std::vector<Seen>> middle;
    const std::vector<Seen> outer = ReadActive(1, [&] {
        middle.push_back(ReadActive(2, [&] {
            const std::vector<Seen> d = ReadActive(1);
            deepest.insert(deepest.end(), d.begin(), d.end());
        }));
    });
    EXPECT_EQ(outer, People(1));
    ASSERT_EQ(middle.size(), 3u);
    for (const std::vector<Seen>& m : middle) EXPECT_EQ(m, People(2));
    ASSERT_EQ(deepest.size(), 27u);
    for (std::size_t i = 0; i < deepest.size(); ++i) EXPECT_EQ(deepest[i], People(1)[i % 3]) << i;
}

// A shape whose text more shapes pushed out is read again with its rows.
TEST_P(QueryStatementsTest, AShapeReadAgainAfterManyOthersReadsItsRows) {
    EXPECT_EQ(ReadActive(1), People(1));
    EXPECT_EQ(ReadManyShapes(), kOrderingsOfFour);
    EXPECT_EQ(ReadActive(2), People(2));
    EXPECT_EQ(ReadActive(1), People(1));
}

// The shapes pushed out while a read of one still steps, that shape read anew in the middle:
// the outer read goes on through its rows.
TEST_P(QueryStatementsTest, AReadGoesOnWhileManyShapesPushItsTextOut) {
    int whole = 0;
    std::vector<std::vector<Seen>> again;
    const std::vector<Seen> outer = ReadActive(1, [&] {
        whole += ReadManyShapes();
        again.push_back(ReadActive(2));
    });
    EXPECT_EQ(outer, People(1));
    EXPECT_EQ(whole, 3 * kOrderingsOfFour);
    ASSERT_EQ(again.size(), 3u);
    for (const std::vector<Seen>& a : again) EXPECT_EQ(a, People(2));
}

QAL_ON_EVERY_BACKEND(QueryStatementsTest);

}  // namespace
}  // namespace qal::test
