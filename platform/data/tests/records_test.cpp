#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/view_manager.h"

namespace qal::test {
namespace {

using data::Level;

class DeclaredRecordsTest : public DataTest {};

TEST_P(DeclaredRecordsTest, EveryDeclaredFileHasItsTableOnOpen) {
    for (const data::FileDef* f : data::declared_files()) {
        ASSERT_NE(f->access, nullptr) << f->name;
        EXPECT_EQ(f->access().Records(), 0) << f->name;
        EXPECT_EQ(data::errorcode(), 0) << f->name << ": " << data::fileerror();
    }
}

TEST_P(DeclaredRecordsTest, NamesReadAsInTheModule) {
    PRE.EmployeeID = 5;
    PRE.FullName = "Ada Lovelace";
    ASSERT_EQ(Access_PREmp().Insert(), Level::Benign);
    PRE1.EmployeeID = 5;
    ASSERT_EQ(Access_PREMPALIAS().Fetch(PRE1_KEYEMPLOYEEID), Level::Benign);
    EXPECT_EQ(PRE1.FullName.str(), "Ada Lovelace");

    // Names for expressions and filters, through the prefixes of the declared files.
    data::View v(Access_PREmp());
    ASSERT_EQ(v.Filter("PRE:FullName = 'Ada Lovelace' AND PRE1:EmployeeID = 5"), Level::Benign);
    ASSERT_EQ(v.Open(), Level::Benign);
    EXPECT_EQ(v.Next(), Level::Benign);
}

// A name typed to the field's edge is stored whole or cut before the letter that does not fit,
// never in half: both engines keep it and give it back as UTF-8.
TEST_P(DeclaredRecordsTest, ALetterAtTheFieldsEdgeIsNeverStoredHalf) {
    struct Case {
        std::uint32_t id;
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        {7, "Abcdefghijklmnopqrs\xC3\xBC", "Abcdefghijklmnopqrs"},
        {8, "Abcdefghijklmnopqr\xC3\xBC", "Abcdefghijklmnopqr\xC3\xBC"},
    };
    for (const auto& c : cases) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = c.id;
        PRE.LastName = c.typed;
        ASSERT_EQ(Access_PREmp().Insert(), Level::Benign) << data::fileerror();
    }
    for (const auto& c : cases) {
        PRE1 = PREmpRecord{};
        PRE1.EmployeeID = c.id;
        ASSERT_EQ(Access_PREMPALIAS().Fetch(PRE1_KEYEMPLOYEEID), Level::Benign);
        EXPECT_EQ(PRE1.LastName.clip(), c.read) << c.id;
    }
}

TEST_P(DeclaredRecordsTest, NewTaxLinesTakeTheirTypeFromDecimalVariable) {
    DECIMALVARIABLE = Decimal(2);
    ASSERT_EQ(Access_PRTaxItm().PrimeRecord(), Level::Benign);
    EXPECT_EQ(PRTI.Type, 2);
    DECIMALVARIABLE = Decimal(0);
}

TEST_P(DeclaredRecordsTest, UserLogLinesAreNumbered) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Access_USERLOG().PrimeRecord(), Level::Benign);
        USL.Area = "Setup Payroll Options";
        ASSERT_EQ(Access_USERLOG().Insert(), Level::Benign);
    }
    EXPECT_EQ(USL.LogID, 3u);
}

// Two generations of one file: the second adds a field and a key.
struct OldRecord {
    std::uint32_t ID = 0;
    FixedString<10> Name;
};
struct NewRecord {
    std::uint32_t ID = 0;
    FixedString<10> Name;
    Decimal Amount;
};
constexpr data::FieldDef kOldFields[] = {data::field<&OldRecord::ID>("ID", data::FieldType::ULong),
                                         data::field<&OldRecord::Name>("Name", data::FieldType::Text, 10)};
constexpr data::FieldDef kNewFields[] = {
    data::field<&NewRecord::ID>("ID", data::FieldType::ULong),
    data::field<&NewRecord::Name>("Name", data::FieldType::Text, 10),
    data::field<&NewRecord::Amount>("Amount", data::FieldType::Decimal, 9, 2)};
constexpr data::KeyPart kById[] = {{0, false}};
constexpr data::KeyPart kByName[] = {{1, true}};
constexpr data::KeyDef kOldKeys[] = {{"KEYID", kById, data::kUnique}};
constexpr data::KeyDef kNewKeys[] = {{"KEYID", kById, data::kUnique}, {"KEYNAME", kByName, data::kNoCase}};
constexpr data::FileDef kOld{"Upgraded", "UPG", kOldFields, kOldKeys, data::record_ops<OldRecord>(), nullptr};
constexpr data::FileDef kNew{"Upgraded", "UPG", kNewFields, kNewKeys, data::record_ops<NewRecord>(), nullptr};

TEST_P(DeclaredRecordsTest, SchemaUpgradeKeepsTheRows) {
    {
        OldRecord r;
        data::FileManager old(kOld, &r, "Upgraded", "UPG");
        for (std::uint32_t i = 1; i <= 3; ++i) {
            r.ID = i;
            r.Name = "n" + std::to_string(i);
            ASSERT_EQ(old.TryInsert(), Level::Benign);
        }
    }
    NewRecord r;
    data::FileManager now(kNew, &r, "Upgraded", "UPG");
    EXPECT_EQ(now.Records(), 3);
    now.Set(data::Key{&kNew, 1});  // the new key, name descending
    ASSERT_EQ(now.Next(), Level::Benign);
    EXPECT_EQ(r.Name.str(), "n3");
    EXPECT_TRUE(r.Amount.is_zero());
    r.Amount = Decimal::parse("12.5").value();
    ASSERT_EQ(now.TryUpdate(), Level::Benign);

    // Opening the folder again finds nothing to change and keeps everything.
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok());
    r.ID = 3;
    ASSERT_EQ(now.TryFetch(data::Key{&kNew, 0}), Level::Benign);
    EXPECT_EQ(r.Amount.to_string(2), "12.50");
}

QAL_ON_EVERY_BACKEND(DeclaredRecordsTest);

}  // namespace
}  // namespace qal::test
