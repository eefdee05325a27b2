#include "platform/data/relation_manager.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"

namespace qal::test {
namespace {

using data::Level;
using data::Rule;

constexpr data::LinkPair kPersonLines[] = {{0, 1}};  // Person.PersonID = Line.PersonID

class RelationTest : public DataTest {
  protected:
    void Declare(Rule on_update, Rule on_delete) {
        relation_ = data::RelationDef{&Person_file, &Line_file, 1, kPersonLines, on_update, on_delete};
        data::declare_relations({&relation_, 1});
    }
    void TearDown() override { relation_.on_update = relation_.on_delete = Rule::None; }
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        for (std::uint32_t p = 1; p <= 2; ++p) {
            Access_Person().Clear();
            PER.PersonID = p;
            ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
            for (int i = 0; i < 3; ++i) {
                Access_Line().Clear();
                LIN.PersonID = p;
                ASSERT_EQ(Access_Line().TryInsert(), Level::Benign);
            }
        }
    }
    static int LinesOf(std::uint32_t person) {
        int n = 0;
        Access_Line().Set();
        while (Access_Line().Next() == Level::Benign) n += LIN.PersonID == person;
        return n;
    }
    static void FetchPerson(std::uint32_t id) {
        PER.PersonID = id;
        ASSERT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Benign);
    }
    // Relations are process-wide: each test's relation is switched off when it ends.
    static inline data::RelationDef relation_{};
};

TEST_P(RelationTest, OpenBringsTheRelatedFiles) {
    Declare(Rule::None, Rule::None);
    auto& lines = Access_Line();
    while (lines.IsOpen()) lines.Close();
    ASSERT_EQ(data::relate(Access_Person()).Open(), Level::Benign);
    EXPECT_TRUE(lines.IsOpen());
    data::relate(Access_Person()).Close();
    EXPECT_FALSE(lines.IsOpen());
}

TEST_P(RelationTest, CascadeDeleteRemovesTheChildren) {
    Declare(Rule::None, Rule::Cascade);
    FetchPerson(1);
    ASSERT_EQ(data::relate(Access_Person()).Delete(), Level::Benign);
    EXPECT_EQ(LinesOf(1), 0);
    EXPECT_EQ(LinesOf(2), 3);
    EXPECT_EQ(Access_Person().Records(), 1);
}

TEST_P(RelationTest, RestrictRefusesAndChangesNothing) {
    Declare(Rule::Restrict, Rule::Restrict);
    FetchPerson(1);
    EXPECT_EQ(data::relate(Access_Person()).Delete(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kReferenced);
    EXPECT_EQ(data::errorfile(), "Line");
    EXPECT_EQ(Access_Person().Records(), 2);
    FetchPerson(1);
    PER.PersonID = 9;
    EXPECT_EQ(data::relate(Access_Person()).Update(), Level::Fatal);
    PER.PersonID = 9;
    EXPECT_EQ(Access_Person().TryFetch(PER_KEYPERSONID), Level::Notify);
}

TEST_P(RelationTest, UpdateRulesFollowAChangedLink) {
    Declare(Rule::Cascade, Rule::Clear);
    FetchPerson(1);
    PER.PersonID = 7;
    ASSERT_EQ(data::relate(Access_Person()).Update(), Level::Benign);
    EXPECT_EQ(LinesOf(7), 3);
    FetchPerson(7);
    ASSERT_EQ(data::relate(Access_Person()).Delete(), Level::Benign);
    EXPECT_EQ(LinesOf(0), 3);  // cleared, kept
}

TEST_P(RelationTest, FailureInsideACallersTransactionUndoesOnlyItsOwnChange) {
    Declare(Rule::Cascade, Rule::None);
    data::Transaction t({&Access_Person(), &Access_Line()}, 1);
    ASSERT_TRUE(t.active());
    Access_Person().Clear();
    PER.PersonID = 5;  // the caller's earlier work
    ASSERT_EQ(Access_Person().TryInsert(), Level::Benign);
    FetchPerson(1);
    PER.PersonID = 2;  // taken: the parent's write fails after its lines have moved
    EXPECT_EQ(data::relate(Access_Person()).Update(), Level::Fatal);
    EXPECT_EQ(data::errorcode(), data::kDuplicateKey);
    ASSERT_EQ(t.Commit(), Level::Benign);
    EXPECT_EQ(LinesOf(1), 3);
    EXPECT_EQ(LinesOf(2), 3);
    EXPECT_EQ(Access_Person().Records(), 3);
}

QAL_ON_EVERY_BACKEND(RelationTest);

}  // namespace
}  // namespace qal::test
