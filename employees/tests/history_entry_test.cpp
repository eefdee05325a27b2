// The history entry form and its OSHA case tab through the scripted session.
#include "employees/tests/employee_rows_fixture.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

// What the Form 301 report found when it ran.
struct Printed {
    int runs = 0;
    std::string filter;
    std::int64_t entry = 0;
    std::string report, title, orientation, location;
    bool entry_on_file = false;
};
Printed printed;

Value print_form_301(std::span<const Value>) {
    ++printed.runs;
    printed.filter = clip(ReportFilter.str());
    printed.entry = DECIMALVARIABLE.to_int64();
    PRLIM.LimitID = static_cast<std::uint32_t>(std::stoul(printed.filter));
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign) {
        printed.report = PRLIM.Report.clip();
        printed.title = PRLIM.ReportTitle.clip();
        printed.orientation = PRLIM.ORIENTATION.clip();
    }
    PREH.RECORDID = static_cast<std::uint32_t>(printed.entry);
    printed.entry_on_file = Access_PREmpHst().TryFetch(PREH_KEYRECORDID) == data::Level::Benign;
    printed.location = PREH.Location.clip();
    // the report reads employees into the buffer as it goes
    PRE.EmployeeID = 7;  // the fixture's employee
    (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
    PRE.FullName = "Changed By The Report";
    return Value();
}

class HistoryEntryTest : public EmployeeRowsTest {
  protected:
    HistoryEntryTest() {
        ProcedureTable::instance().add({"PrintOSHAForm301", ProcedureKind::Report, "", &print_form_301});
        printed = {};
    }
    static std::uint32_t add_entry(const char* type, const char* case_no = "") {
        PREH = PREmpHstRecord{};
        EXPECT_EQ(Access_PREmpHst().PrimeRecord(), data::Level::Benign);
        PREH.EMPLOYEEID = kEmployee;
        PREH.Type = type;
        PREH.Description = "Raise";
        PREH.CaseNo = case_no;
        PREH.COMPLETIONDATE = make_date(5, 1, 2025);
        EXPECT_EQ(Access_PREmpHst().TryInsert(), data::Level::Benign);
        return PREH.RECORDID;
    }
    static int limits() {
        int n = 0;
        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        while (Access_PRLimits().Next() == data::Level::Benign) ++n;
        return n;
    }
    static int entries() {
        int n = 0;
        Access_PREmpHst().Set(PREH_KEYRECORDID);
        while (Access_PREmpHst().Next() == data::Level::Benign) ++n;
        return n;
    }
};

TEST_F(HistoryEntryTest, ANewEntryOpensWithTodayTheUserAndTheOshaTab) {
    PREH = PREmpHstRecord{};
    PREH.EMPLOYEEID = kEmployee;
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a History Record  (New)");
        EXPECT_EQ(PREH.Date, today());
        EXPECT_EQ(PREH.COMPLETIONDATE, today());
        EXPECT_EQ(PREH.USERID.clip(), "ADM");
        EXPECT_EQ(f.text("?PREH:TYPE"), "");
        EXPECT_TRUE(f.visible("?TAB2"));
        EXPECT_FALSE(f.visible("?DISPLAYONLY"));
        f.type("?PREH:TYPE", "Raise")
            .type("?PREH:NEWWAGE", "24.50")
            .type("?PREH:DESCRIPTION", "Annual review");
        EXPECT_EQ(f.text("?PREH:DESCRIPTION:2"), "Annual review");  // one field on both tabs
        f.press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdatePREmpHst", InsertRecord), RequestCompleted);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(PREH.EMPLOYEEID, kEmployee);
    EXPECT_EQ(PREH.NEWWAGE.to_string(), "24.5");
    EXPECT_EQ(PREH.Classification, 0);  // nothing chosen: unchanged
    EXPECT_EQ(PREH.InjuryType.clip(), "");
}

TEST_F(HistoryEntryTest, AnAutomaticEntryIsShownOnly) {
    add_entry("Auto");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a History Record  (Alvarez, Maria)");
        EXPECT_TRUE(f.visible("?DISPLAYONLY"));
        EXPECT_FALSE(f.visible("?OK"));
        EXPECT_FALSE(f.visible("?TAB2"));
        EXPECT_EQ(f.text("?CANCEL"), "Close");
        f.type("?PREH:DESCRIPTION", "Tampered").press_key(key::F10);
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePREmpHst", ChangeRecord), RequestCancelled);
    ASSERT_EQ(Access_PREmpHst().TryFetch(PREH_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PREH.Description.clip(), "Raise");
}

TEST_F(HistoryEntryTest, ACaseOpensOnItsTabNeedsACompletionDateAndKeepsItsCodes) {
    add_entry("Injury", "2025-04");
    session.expect_message("Please enter a completion date.", "OK");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        EXPECT_EQ(f.window().control("?SHEET1").choice, 2);
        f.type("?PREH:COMPLETIONDATE", "").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.type("?PREH:COMPLETIONDATE", "05/02/25");
        f.choose("?LOC:CLASSIFICATION", "Job transfer or restriction")
            .choose("?LOC:INJURYTYPE", "Hearing loss");
        f.type("?PREH:DAYSAWAY", "3").type("?PREH:LOCATION", "Yard 4").check("?PREH:INPATIENT", true);
        f.type("?PREH:STARTTIME", "7:00AM").press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdatePREmpHst", ChangeRecord), RequestCompleted);
    ASSERT_EQ(Access_PREmpHst().TryFetch(PREH_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PREH.Classification, 3);
    EXPECT_EQ(PREH.InjuryType.clip(), "H");
    EXPECT_EQ(PREH.DAYSAWAY, 3);
    EXPECT_EQ(PREH.INPATIENT, 1);
    EXPECT_EQ(PREH.COMPLETIONDATE, make_date(5, 2, 2025));

    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        EXPECT_EQ(f.text("?LOC:CLASSIFICATION"), "Job transfer or restriction");
        EXPECT_EQ(f.text("?LOC:INJURYTYPE"), "Hearing loss");
        f.press("?CANCEL");
    });
    open("UpdatePREmpHst", ChangeRecord);
}

TEST_F(HistoryEntryTest, FormThreeOhOnePrintsTheScreenThroughATemporaryDefinition) {
    const auto id = add_entry("Injury", "2025-04");
    const PREmpRecord employee = PRE;
    session.expect_message("Please Select Paper Size", "Legal");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        f.type("?PREH:LOCATION", "Yard 4").press("?PRINTOSHA");
        EXPECT_EQ(f.text("?PREH:LOCATION"), "Yard 4");
        f.press("?CANCEL");
    });
    PRE.FullName = "Alvarez, Maria J";  // the employee form's change, not saved yet
    open("UpdatePREmpHst", ChangeRecord);
    EXPECT_EQ(printed.runs, 1);
    EXPECT_EQ(printed.entry, id);
    EXPECT_TRUE(printed.entry_on_file);
    EXPECT_EQ(printed.location, "Yard 4");
    EXPECT_EQ(printed.report, "OSHA");
    EXPECT_EQ(printed.title, "Temp");
    EXPECT_EQ(printed.orientation, "W");
    EXPECT_EQ(limits(), 0);  // no temporary definition is left
    EXPECT_EQ(DECIMALVARIABLE.to_int64(), id);
    // the employee form goes on with its own buffer; the employee is not written by the print
    EXPECT_EQ(PRE.FullName.clip(), "Alvarez, Maria J");
    PRE.EmployeeID = kEmployee;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_EQ(PRE.FullName.clip(), employee.FullName.clip());
}

TEST_F(HistoryEntryTest, CancelAtThePaperQuestionWritesNothing) {
    add_entry("Injury", "2025-04");
    session.expect_message("Please Select Paper Size", "&Cancel");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        f.type("?PREH:LOCATION", "Yard 4").press("?PRINTOSHA").press("?CANCEL");
    });
    session.expect_message("Are you sure you want to cancel?", "&Yes");
    GLO.CONFIRMCANCEL = 1;
    open("UpdatePREmpHst", ChangeRecord);
    EXPECT_EQ(printed.runs, 0);
    EXPECT_EQ(limits(), 0);
    ASSERT_EQ(Access_PREmpHst().TryFetch(PREH_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PREH.Location.clip(), "");
}

TEST_F(HistoryEntryTest, ANewEntryStoredForThePrintGoesAgainWhenCancelled) {
    PREH = PREmpHstRecord{};
    PREH.EMPLOYEEID = kEmployee;
    session.expect_message("Please Select Paper Size", "Letter");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        f.choose("?SHEET1", "?TAB2")
            .type("?PREH:CASENO", "2025-09")
            .type("?PREH:LOCATION", "Shop")
            .press("?PRINTOSHA")
            .press("?CANCEL");
    });
    open("UpdatePREmpHst", InsertRecord);
    EXPECT_TRUE(printed.entry_on_file);
    EXPECT_EQ(printed.orientation, "N");
    EXPECT_EQ(entries(), 0);

    session.expect_message("Please Select Paper Size", "Letter");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        f.choose("?SHEET1", "?TAB2")
            .type("?PREH:CASENO", "2025-09")
            .press("?PRINTOSHA")
            .type("?PREH:LOCATION", "Shop")
            .press("?OK");
    });
    EXPECT_EQ(open("UpdatePREmpHst", InsertRecord), RequestCompleted);
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(PREH.Location.clip(), "Shop");
}

TEST_F(HistoryEntryTest, AReadOnlyUserNeitherSavesNorPrints) {
    add_entry("Injury", "2025-04");
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK").expect_message("Insufficient Access", "OK");
    session.next_window("UpdatePREmpHst", [](WindowDriver& f) {
        f.type("?PREH:LOCATION", "Yard 4").press("?PRINTOSHA").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("UpdatePREmpHst", ChangeRecord);
    EXPECT_EQ(printed.runs, 0);
    EXPECT_EQ(limits(), 0);
    ASSERT_EQ(Access_PREmpHst().TryFetch(PREH_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PREH.Location.clip(), "");
}

}  // namespace
}  // namespace qal::employees::testing
