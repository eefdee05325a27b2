// Reads together (a named stretch of reads a window makes each time it opens): the answers and
// the errors are those of the same reads made one by one, and on the server they are the answers
// as they stood at the stretch's start, until a write or a read that differs.
#include <string>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/reads_together.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

class ReadsTogetherTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        AddPerson(4294967295u, "Abernathyx", "Maximilian", "9999999.99", 1);
        AddPerson(1, "Bo", "Al", "-0.01", 0);
        AddLine(4294967295u, "Site A, crane hours.");
        AddLine(1, "Shop, yard cleanup");
    }
    static void AddPerson(std::uint32_t id, const char* last, const char* first, const char* rate,
                          std::uint8_t active) {
        Access_Person().Clear();
        PER.PersonID = id;
        PER.LastName = last;
        PER.FirstName = first;
        PER.Rate = Decimal::from_text(rate);
        PER.Active = active;
        ASSERT_EQ(Access_Person().TryInsert(), Level::Benign) << data::error();
    }
    static void AddLine(std::uint32_t person, const char* memo) {
        Access_Line().Clear();
        ASSERT_EQ(Access_Line().TryPrimeAutoInc(), Level::Benign) << data::error();
        LIN.PersonID = person;
        LIN.Memo = memo;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
    }
    // A read's outcome: what it found, or the error it reported.
    static std::string Failed() {
        return "error " + std::to_string(data::errorcode()) + " " + data::fileerrorcode() + " " +
               data::fileerror();
    }
    // One of each kind of read, each told as it answers: a fetch by key, a fetch of a key not
    // there, a walk of a file, a count and a view of some fields under a filter.
    static std::string Reads() {
        std::string told;
        Access_Person().Clear();
        PER.PersonID = 4294967295u;
        told += Access_Person().TryFetch(PER_KEYPERSONID) == Level::Benign
                    ? PER.LastName.clip() + " " + PER.FirstName.clip() + " " + PER.Rate.to_string() + "; "
                    : Failed() + "; ";
        PER.PersonID = 7;
        told += Access_Person().TryFetch(PER_KEYPERSONID) == Level::Benign ? "found 7; " : Failed() + "; ";
        Access_Line().Set();
        Level walked;
        while ((walked = Access_Line().Next()) == Level::Benign)
            told += std::to_string(LIN.LineID) + " " + LIN.Memo.clip() + "; ";
        if (data::errorcode() != data::kRecordNotAvailable) told += Failed() + "; ";
        const std::int64_t people = Access_Person().Records();
        told += std::to_string(people) + (people == 0 ? " " + Failed() : std::string()) + "; ";
        data::View active(Access_Person());
        (void)active.Fields({"PER:PersonID", "PER:LastName", "PER:Active"});
        (void)active.Filter("PER:Active = 1");
        (void)active.Open();
        while (active.Next() == Level::Benign)
            told += std::to_string(PER.PersonID) + " " + PER.LastName.clip() + "; ";
        if (data::errorcode() != data::kRecordNotAvailable) told += Failed();
        return told;
    }
    static std::string ReadsTogether() {
        data::ReadsTogether together("reads test");
        return Reads();
    }
};

// Worked from the rows the fixture writes: the first person (full-width name and rate), none of
// number 7 (the error it reports), both lines in number order, two people, the active one.
constexpr const char* kAnswers =
    "Abernathyx Maximilian 9999999.99; error 35  ; 1 Site A, crane hours.; 2 Shop, yard cleanup; 2; "
    "4294967295 Abernathyx; ";

TEST_P(ReadsTogetherTest, EachReadAnswersAsMadeOneByOne) {
    EXPECT_EQ(Reads(), kAnswers);
    // The first stretch learns its reads, the next ones are answered from those sent ahead.
    for (int run = 1; run <= 3; ++run) EXPECT_EQ(ReadsTogether(), kAnswers) << "run " << run;
    EXPECT_EQ(Reads(), kAnswers);
}

// A read that fails among those sent ahead reports its own error, the same as when made alone,
// and the reads after it still answer.
TEST_P(ReadsTogetherTest, AReadThatFailsAheadReportsItsOwnErrorAndTheOthersAnswer) {
    ASSERT_EQ(ReadsTogether(), kAnswers);
    Sql("DROP TABLE \"Line\"");
    const std::string together = ReadsTogether();
    const std::string alone = Reads();
    EXPECT_EQ(together, alone);
    const std::string before = "Abernathyx Maximilian 9999999.99; error 35  ; error ";
    EXPECT_EQ(together.substr(0, before.size()), before);
    EXPECT_NE(together.find("Line"), std::string::npos) << together;
    const std::string after = "; 2; 4294967295 Abernathyx; ";
    ASSERT_GE(together.size(), after.size());
    EXPECT_EQ(together.substr(together.size() - after.size()), after);
}

class ReadsTogetherOnServerTest : public ReadsTogetherTest {};

// On the server the answers are taken at the stretch's start: another station's change after it
// is seen by the next stretch; a write of the stretch's own drops the answers left.
TEST_P(ReadsTogetherOnServerTest, AnswersAreAsAtTheStartUntilAWrite) {
    ASSERT_EQ(ReadsTogether(), kAnswers);
    {
        data::ReadsTogether together("reads test");
        Sql("UPDATE \"Person\" SET \"LastName\" = 'Zyx' WHERE \"PersonID\" = 4294967295");
        EXPECT_EQ(Reads(), kAnswers);
    }
    const std::string changed =
        "Zyx Maximilian 9999999.99; error 35  ; 1 Site A, crane hours.; 2 Shop, yard cleanup; 2; "
        "4294967295 Zyx; ";
    EXPECT_EQ(ReadsTogether(), changed);
    {
        data::ReadsTogether together("reads test");
        AddLine(1, "Added in the stretch");
        EXPECT_EQ(Reads(),
                  "Zyx Maximilian 9999999.99; error 35  ; 1 Site A, crane hours.; 2 Shop, yard cleanup; "
                  "3 Added in the stretch; 2; 4294967295 Zyx; ");
    }
}

QAL_ON_EVERY_BACKEND(ReadsTogetherTest);
INSTANTIATE_TEST_SUITE_P(Server, ReadsTogetherOnServerTest, ::testing::Values(Engine::PostgreSQL),
                         EngineName);

}  // namespace
}  // namespace qal::test
