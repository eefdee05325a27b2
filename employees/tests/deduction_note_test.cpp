// The history note of a deduction added or changed from a timesheet, and its write together with
// the deduction's save.
#include <string>
#include <vector>

#include "employees/DeductionChangeNote.h"
#include "employees/tests/timeoff_fixture.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/runtime/datetime.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

class DeductionNoteTest : public TimeOffTest {
  protected:
    DeductionNoteTest() {
        add_dictionary(5, "Union Dues", "Flat Amount", 0);
        add_dictionary(9, "401k Match", "Percent of Gross", 1);
        JOBFIELD = "Timesheets";
        PRTH = PRTimHdRecord{};
        PRTH.EmployeeID = 7;
        UserID = "ADM";
    }
    static void add_dictionary(std::uint16_t number, const char* name, const char* type, int accrual) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        PRD.Description = name;
        PRD.TYPE = type;
        PRD.ACCRUAL = static_cast<std::uint8_t>(accrual);
        EXPECT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    }
    static void option(int o) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
        SYS.LOGEMPLOYEECHANGES = static_cast<std::uint8_t>(o);
        ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    }
    static void union_dues() {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = 7;
        PRED.DedNumber = 5;
        PRED.DEDDESCRIPTION = "Union Dues";
        PRED.RATE = 12.5;
        PRED.MONTHLYLIMIT = Decimal(50);
        PRED.VENDORID = Decimal(301);
    }
    static void match() {
        PRED = PREmpDRecord{};
        PRED.EmployeeID = 7;
        PRED.DedNumber = 9;
        PRED.DEDDESCRIPTION = "401k Match";
        PRED.RATE = 3;
    }
    struct Note {
        std::string description, memo, type;
        std::uint32_t employee;
    };
    static std::vector<Note> notes() {
        std::vector<Note> out;
        Access_PREmpHst().Set(PREH_KEYRECORDID);
        while (Access_PREmpHst().Next() == data::Level::Benign)
            out.push_back({PREH.Description.clip(), PREH.MEMO.clip(), PREH.Type.clip(), PREH.EMPLOYEEID});
        return out;
    }
    // The deduction form's save: the row as the buffer holds it.
    static bool insert_row() { return Access_PREmpD().TryInsert() == data::Level::Benign; }
    static bool update_row() { return Access_PREmpD().TryUpdate() == data::Level::Benign; }
    DeductionChangeNote note;
};

TEST_F(DeductionNoteTest, OptionOneWritesTheNewDeductionWithoutAQuestion) {
    option(1);
    union_dues();
    note.TakeSnapshot(InsertRecord);
    EXPECT_FALSE(note.snapshot());
    ASSERT_TRUE(note.Prepare());
    ASSERT_TRUE(note.SaveWith(insert_row));
    const auto n = notes();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].employee, 7u);
    EXPECT_EQ(n[0].type, "Auto");
    EXPECT_EQ(n[0].description, "Changes to employee (by ADM) during timesheet entry");
    EXPECT_EQ(n[0].memo,
              "Deduction (5) Union Dues added with the following settings:\r\n"
              "Deduction Rate set to 12.50.\r\n"
              "Monthly limit set to 50.00.\r\n"
              "Vendor ID for deducted amounts set to 301.");
    EXPECT_EQ(Access_PREmpD().Records(), 1);
}

TEST_F(DeductionNoteTest, OptionTwoAsksAndNoWritesOnlyTheDeduction) {
    option(2);
    union_dues();
    session.expect_message("This is a new deduction for this employee.", "&No");
    note.TakeSnapshot(InsertRecord);
    EXPECT_FALSE(note.Prepare());
    ASSERT_TRUE(note.SaveWith(insert_row));
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(Access_PREmpD().Records(), 1);
}

struct Quiet {
    const char* name;
    int option;
    const char* jobfield;
};

class QuietNoteTest : public DeductionNoteTest, public ::testing::WithParamInterface<Quiet> {};

TEST_P(QuietNoteTest, WritesNothing) {
    option(GetParam().option);
    JOBFIELD = GetParam().jobfield;
    union_dues();
    note.TakeSnapshot(InsertRecord);
    EXPECT_FALSE(note.Prepare());
    EXPECT_TRUE(note.SaveWith(insert_row));
    EXPECT_TRUE(notes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuietNoteTest,
                         ::testing::Values(Quiet{"OptionZero", 0, "Timesheets"},
                                           Quiet{"FromTheEmployeeForm", 1, "Employees"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeductionNoteTest, AnUnchangedRowAsksNothing) {
    option(2);
    union_dues();
    ASSERT_TRUE(insert_row());
    note.TakeSnapshot(ChangeRecord);
    ASSERT_TRUE(note.snapshot());
    EXPECT_FALSE(note.Prepare());  // an unscripted question would fail the test
}

TEST_F(DeductionNoteTest, AChangeListsWhatChangedInTheDictionarysWords) {
    option(2);
    match();
    ASSERT_TRUE(insert_row());
    note.TakeSnapshot(ChangeRecord);
    PRED.RATE = 4.5;
    PRED.MATCHVENDORID = 12;
    PRED.IGNOREEXEMPTFLAGS = 1;
    PRED.DDAccountID = 3;
    session.expect_message("Changes were made to this employee deduction", "&Yes");
    ASSERT_TRUE(note.Prepare());
    ASSERT_TRUE(note.SaveWith(update_row));
    const auto n = notes();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].description, "Changes to employee (by ADM during timesheet entry)");
    EXPECT_EQ(n[0].memo,
              "List of Changes to Accrual (9) 401k Match:\r\n"
              "Deduction Rate changed from 3% to 4.5%.\r\n"
              "Ignore Exempt Flags box was Checked.\r\n"
              "Direct deposit account changed from 0            to 3.\r\n"
              "Vendor ID for accrued amounts changed from 0 to 12.");
}

TEST_F(DeductionNoteTest, AFlatRateChangeShowsDollarsAndACodeAloneGivesTheHeading) {
    option(1);
    union_dues();
    ASSERT_TRUE(insert_row());
    note.TakeSnapshot(ChangeRecord);
    PRED.RATE = 15;
    ASSERT_TRUE(note.Prepare());
    EXPECT_EQ(
        note.text(),
        "List of Changes to Deduction (5) Union Dues:\r\nDeduction Rate changed from $12.50 to $15.00.");
    note.TakeSnapshot(ChangeRecord);
    PRED.DDTypeCode = "C";
    ASSERT_TRUE(note.Prepare());
    EXPECT_EQ(note.text(), "List of Changes to Deduction (5) Union Dues:");
}

// The note belongs to the deduction's save: when the save fails, neither stays.
TEST_F(DeductionNoteTest, AFailedSaveTakesTheNoteWithIt) {
    option(1);
    union_dues();
    note.TakeSnapshot(InsertRecord);
    ASSERT_TRUE(note.Prepare());
    EXPECT_FALSE(note.SaveWith([] {
        EXPECT_TRUE(insert_row());
        return false;  // a later step of the save refused
    }));
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(Access_PREmpD().Records(), 0);
    EXPECT_TRUE(note.pending());  // OK again writes it with the row
    ASSERT_TRUE(note.SaveWith(insert_row));
    EXPECT_EQ(notes().size(), 1u);
    EXPECT_EQ(Access_PREmpD().Records(), 1);
}

}  // namespace
}  // namespace qal::employees::testing
