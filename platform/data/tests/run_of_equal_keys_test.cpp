// A walk through a run of rows with equal key values, longer than the pages a walk reads ahead:
// every row once, in key order and within the run in the order the rows were added, whether the
// walk holds every part of the key equal, only the first, or none, forwards or backwards, and
// for a key that compares texts without regard to case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"

namespace qal::test {
namespace {

using data::Level;

constexpr std::uint32_t kRunPerson = 4294967295u;  // the widest id
constexpr std::uint32_t kOtherPerson = 1;
constexpr int kLines = 1800;

Day Monday() {
    return make_date(3, 2, 2026);
}

struct Added {
    std::uint32_t person;
    Day date;
    int order;  // as added
};

class RunOfEqualKeysTest : public DataTest {
  protected:
    // Two runs of the walked person's (800 lines on Monday, then 400 on Tuesday, added after
    // them) with the other person's lines between, on four days.
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        data::Transaction t({&Access_Line()}, 5);
        for (int i = 0; i < kLines; ++i) {
            Added a{kRunPerson, Monday() + (i < 1200 ? 0 : 1), i};
            if (i % 3 == 2) a = {kOtherPerson, Monday() + i % 4, i};
            Access_Line().Clear();
            LIN.PersonID = a.person;
            LIN.Date = a.date;
            LIN.Memo = std::to_string(i);
            ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
            added_.push_back(a);
        }
        ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    }
    // The lines' orders from (person, date) on in key order, as far as the walk holds the first
    // `same` parts equal (all of them when negative).
    std::vector<int> Expected(std::uint32_t person, Day date, int same) const {
        std::vector<Added> sorted = added_;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Added& a, const Added& b) {
            return std::tie(a.person, a.date) < std::tie(b.person, b.date);
        });
        std::vector<int> orders;
        for (const Added& a : sorted) {
            if (std::tie(a.person, a.date) < std::tie(person, date)) continue;
            if (same >= 1 && a.person != person) continue;
            if (same >= 2 && a.date != date) continue;
            orders.push_back(a.order);
        }
        return orders;
    }
    static std::vector<int> Walk(bool backwards) {
        std::vector<int> orders;
        auto& f = Access_Line();
        while ((backwards ? f.Previous() : f.Next()) == Level::Benign)
            orders.push_back(std::stoi(LIN.Memo.str()));
        EXPECT_EQ(data::errorcode(), data::kRecordNotAvailable);
        return orders;
    }
    std::vector<Added> added_;
};

TEST_P(RunOfEqualKeysTest, AWalkResumingInsideARunReadsEveryRowOnceInOrder) {
    const struct {
        const char* name;
        std::uint32_t person;
        Day date;
        int same;  // parts held equal; -1: none, the walk goes on to the end
    } cases[] = {
        {"both parts held: Monday's run", kRunPerson, Monday(), 2},
        {"the person held: Monday's run, then Tuesday's", kRunPerson, Monday(), 1},
        {"the person held from Tuesday", kRunPerson, Monday() + 1, 1},
        {"nothing held: from the other person's Tuesday to the end", kOtherPerson, Monday() + 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& f = Access_Line();
        f.Clear();
        LIN.PersonID = c.person;
        LIN.Date = c.date;
        if (c.same < 0)
            f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE);
        else
            f.Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE, data::KeyBound{c.same});
        const std::vector<int> walked = Walk(false);
        EXPECT_EQ(walked, Expected(c.person, c.date, c.same));
        EXPECT_GT(walked.size(), 300u);
    }
}

TEST_P(RunOfEqualKeysTest, AWalkBackwardsFromTheEndReadsEveryRowOnceInReverse) {
    Access_Line().Set(LIN_KEYPERSONDATE);
    std::vector<int> expected = Expected(0, 0, -1);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Walk(true), expected);
}

TEST_P(RunOfEqualKeysTest, ARunOfNamesAlikeButForCaseIsOneRunInTheOrderAdded) {
    data::Transaction t({&Access_Person()}, 5);
    const char* spellings[] = {"Smith", "SMITH", "smith"};
    std::vector<std::uint32_t> expected;
    for (std::uint32_t id = 1; id <= 700; ++id) {
        Access_Person().Clear();
        PER.PersonID = id;
        const bool run = id % 7 != 0;
        PER.LastName = run ? spellings[id % 3] : (id % 2 ? "Abel" : "Zed");
        PER.FirstName = "Ann";
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
        if (run) expected.push_back(id);
    }
    ASSERT_EQ(t.Commit(), Level::Benign) << data::error();
    for (std::uint32_t id = 14; id <= 700; id += 14) expected.push_back(id);  // the Zeds after
    Access_Person().Clear();
    PER.LastName = "sMITH";
    Access_Person().Set(PER_KEYNAME, PER_KEYNAME);
    std::vector<std::uint32_t> walked;
    while (Access_Person().Next() == Level::Benign) walked.push_back(PER.PersonID);
    EXPECT_EQ(walked, expected);
}

QAL_ON_EVERY_BACKEND(RunOfEqualKeysTest);

}  // namespace
}  // namespace qal::test
