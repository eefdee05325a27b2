// Reads together (a named stretch of reads a window makes each time it opens): the answers and
// the errors are those of the same reads made one by one, and on the server they are the answers
// as they stood at the stretch's start, until a write or a read that differs.
#include <libpq-fe.h>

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

// A stretch's read of many rows of one table is kept from its last run: it answers anew after
// another station's change, delete or insert, also after one committed by a transaction that
// was open (its change made in a savepoint) when the stretch before read the table.
TEST_P(ReadsTogetherOnServerTest, AKeptReadOfManyRowsSeesEachChangeOfAnotherStation) {
    for (std::uint32_t id = 2; id <= 121; ++id)
        AddPerson(id, ("Worker" + std::to_string(id)).c_str(), "Pat", "1.00", 1);
    const auto people = [] {
        data::ReadsTogether together("people test");
        data::View all(Access_Person());
        (void)all.Fields({"PER:PersonID", "PER:LastName"});
        all.FirstBatch(1024);
        (void)all.Open();
        std::string told;
        while (all.Next() == Level::Benign)
            told += std::to_string(PER.PersonID) + " " + PER.LastName.clip() + ";";
        return told;
    };
    // In the order written: the fixture's two, then 2 to 121.
    const auto expected = [](std::uint32_t changed, const char* name, std::uint32_t gone, bool added) {
        std::string e = "4294967295 Abernathyx;1 Bo;";
        for (std::uint32_t id = 2; id <= 121; ++id)
            if (id != gone)
                e += std::to_string(id) + " " + (id == changed ? name : "Worker" + std::to_string(id)) + ";";
        return added ? e + "122 Newcomerx;" : e;
    };
    for (int run = 1; run <= 3; ++run) EXPECT_EQ(people(), expected(0, "", 0, false)) << "run " << run;
    Sql("UPDATE \"Person\" SET \"LastName\" = 'Changedxyz' WHERE \"PersonID\" = 60");
    EXPECT_EQ(people(), expected(60, "Changedxyz", 0, false));
    Sql("DELETE FROM \"Person\" WHERE \"PersonID\" = 61");
    EXPECT_EQ(people(), expected(60, "Changedxyz", 61, false));
    Sql("INSERT INTO \"Person\"(\"PersonID\", \"LastName\") VALUES(122, 'Newcomerx')");
    EXPECT_EQ(people(), expected(60, "Changedxyz", 61, true));

    const char* keys[] = {"dbname", nullptr};
    const std::string url = PostgresUrl();
    const char* values[] = {url.c_str(), nullptr};
    PGconn* open = PQconnectdbParams(keys, values, 1);
    const auto run = [&](const std::string& sql) {
        PGresult* r = PQexec(open, sql.c_str());
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(open);
        PQclear(r);
    };
    run("SET search_path TO \"" + schema_ + "\"");
    run("BEGIN");
    run("UPDATE \"Line\" SET \"Memo\" = 'Shop' WHERE \"LineID\" = 2");
    run("SAVEPOINT one");
    run("UPDATE \"Person\" SET \"LastName\" = 'Laterxxxxx' WHERE \"PersonID\" = 70");
    run("RELEASE SAVEPOINT one");
    Sql("UPDATE \"Line\" SET \"Memo\" = 'Yard' WHERE \"LineID\" = 1");  // a later transaction, complete
    EXPECT_EQ(people(), expected(60, "Changedxyz", 61, true));
    run("COMMIT");
    PQfinish(open);
    std::string later = expected(60, "Changedxyz", 61, true);
    later.replace(later.find("70 Worker70;"), 12, "70 Laterxxxxx;");
    EXPECT_EQ(people(), later);
}

QAL_ON_EVERY_BACKEND(ReadsTogetherTest);
INSTANTIATE_TEST_SUITE_P(Server, ReadsTogetherOnServerTest, ::testing::Values(Engine::PostgreSQL),
                         EngineName);

}  // namespace
}  // namespace qal::test
