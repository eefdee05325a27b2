// Employment periods, documents and dependents through the scripted session.
#include "employees/tests/employee_rows_fixture.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"
#include "platform/runtime/datetime.h"

namespace qal::employees::testing {
namespace {

using namespace framework;

const Day kMarch3 = make_date(3, 3, 2025);
const Day kJune30 = make_date(6, 30, 2024);

class EmploymentPeriodTest : public EmployeeRowsTest {
  protected:
    static int periods() {
        int n = 0;
        Access_PREmpTrm().Set(PRET_KEYRECORDID);
        while (Access_PREmpTrm().Next() == data::Level::Benign) ++n;
        return n;
    }
};

TEST_F(EmploymentPeriodTest, AddChangeAndDeleteAPeriod) {
    PRET = PREmpTrmRecord{};
    PRET.EMPLOYEEID = kEmployee;
    session.on_date("Select a Date", kMarch3);
    session.next_window("UpdatePREmpTrm", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding an Employment Record");
        f.focus("?PRET:HIREDATE").press_key(key::F2);  // the calendar
        EXPECT_EQ(f.text("?PRET:HIREDATE"), "03/03/25");
        f.focus("?PRET:TERMINATIONDATE")
            .type("?PRET:TERMINATIONDATE", "06/30/2024");  // before the hire: as typed
        f.type("?PRET:REASON", "Seasonal layoff").press_key(key::F10);
        EXPECT_TRUE(f.is_open());  // F10 is not OK here
        f.press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdatePREmpTrm", InsertRecord), RequestCompleted);
    ASSERT_EQ(periods(), 1);
    EXPECT_EQ(PRET.EMPLOYEEID, kEmployee);
    EXPECT_EQ(PRET.HireDate, kMarch3);
    EXPECT_EQ(PRET.TERMINATIONDATE, kJune30);
    EXPECT_EQ(PRET.REASON.clip(), "Seasonal layoff");

    session.next_window("UpdatePREmpTrm", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing an Employment Record");
        f.focus("?PRET:TERMINATIONDATE").press_key('T');  // the date editor's key
        f.type("?PRET:HIREDATE", "").press("?OK");
    });
    EXPECT_EQ(open("UpdatePREmpTrm", ChangeRecord), RequestCompleted);
    ASSERT_EQ(periods(), 1);
    EXPECT_EQ(PRET.HireDate, 0);  // a period without a hire date is kept
    EXPECT_EQ(PRET.TERMINATIONDATE, kJune30 + 1);

    session.expect_message("Are you sure you want to delete the highlighted record?", "&Yes");
    EXPECT_EQ(open("UpdatePREmpTrm", DeleteRecord), RequestCompleted);
    EXPECT_EQ(periods(), 0);
}

TEST_F(EmploymentPeriodTest, AReadOnlyUserChangesNoPeriod) {
    PRET = PREmpTrmRecord{};
    PRET.EMPLOYEEID = kEmployee;
    PRET.HireDate = kJune30;
    ASSERT_EQ(Access_PREmpTrm().TryInsert(), data::Level::Benign);
    PRREADONLY = 1;
    session.always_message("Insufficient Access", "OK");
    session.next_window("UpdatePREmpTrm", [](WindowDriver& f) {
        f.type("?PRET:REASON", "Quit").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePREmpTrm", ChangeRecord), RequestCancelled);
    EXPECT_EQ(open("UpdatePREmpTrm", DeleteRecord), RequestCancelled);
    session.next_window("UpdatePREmpTrm", [](WindowDriver& f) {
        f.press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePREmpTrm", InsertRecord), RequestCancelled);
    EXPECT_EQ(periods(), 1);
    EXPECT_TRUE(PRET.REASON.clip().empty());
}

class DocumentTest : public EmployeeRowsTest {};

TEST_F(DocumentTest, AddAsTypedThenCancelAfterAChangeAsks) {
    EXP = EXPIRERecord{};
    EXP.EMPLOYEEID = kEmployee;
    session.next_window("UpdateDocuments", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Document  (New)");
        f.type("?EXP:DOCUMENT", "CDL Class A").type("?EXP:EFFECTIVEDATE", "03/03/2025");
        f.type("?EXP:EXPIREDATE", "06/30/2024").type("?EXP:CARRIER", "State DMV");
        f.type("?EXP:POLICYNUMBER", "D123-456").check("?EXP:CERTIFICATE", true);
        f.type("?EXP:MEMO", "Renew in spring").press_key(key::F10);
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdateDocuments", InsertRecord), RequestCompleted);
    EXP.EXPIREID = 0;
    Access_EXPIRE().Set(EXP_KEYEXPIREID);
    ASSERT_EQ(Access_EXPIRE().Next(), data::Level::Benign);
    EXPECT_EQ(EXP.EMPLOYEEID, kEmployee);
    EXPECT_EQ(EXP.Document.clip(), "CDL Class A");
    EXPECT_EQ(EXP.EXPIREDATE, kJune30);  // before the effective date: saved as typed
    EXPECT_EQ(EXP.CERTIFICATE, 1);
    EXPECT_EQ(EXP.MEMO.clip(), "Renew in spring");

    GLO.CONFIRMCANCEL = 0;
    session.expect_message("Are you sure you want to cancel?", "&No")
        .expect_message("Are you sure you want to cancel?", "&Yes");
    session.next_window("UpdateDocuments", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing a Document  (Alvarez, Maria)");
        f.type("?EXP:CARRIER", "Other").press("?CANCEL");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdateDocuments", ChangeRecord), RequestCancelled);
}

TEST_F(DocumentTest, ViewModeChangesNothingAndReadOnlyIsRefused) {
    EXP = EXPIRERecord{};
    EXP.EMPLOYEEID = kEmployee;
    EXP.Document = "Forklift";
    ASSERT_EQ(Access_EXPIRE().TryInsert(), data::Level::Benign);
    session.next_window("UpdateDocuments", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Viewing a Document");
        for (const char* c : {"?EXP:DOCUMENT", "?EXP:CARRIER", "?EXP:POLICYNUMBER"})
            EXPECT_TRUE(f.window().control(c).read_only) << c;
        EXPECT_FALSE(f.enabled("?CALENDAR"));
        EXPECT_FALSE(f.enabled("?CALENDAR:2"));
        f.press("?OK");
    });
    open("UpdateDocuments", ViewRecord);

    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "OK")
        .expect_message("Are you sure you want to cancel?", "&Yes");
    session.next_window("UpdateDocuments", [](WindowDriver& f) {
        f.type("?EXP:DOCUMENT", "Crane").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    open("UpdateDocuments", ChangeRecord);
    ASSERT_EQ(Access_EXPIRE().TryFetch(EXP_KEYEXPIREID), data::Level::Benign);
    EXPECT_EQ(EXP.Document.clip(), "Forklift");
}

class DependentTest : public EmployeeRowsTest {
  protected:
    static void add_dependent(const std::string& coverage) {
        PREP = PREmpDepRecord{};
        PREP.EMPLOYEEID = kEmployee;
        PREP.FirstName = "Ana";
        PREP.Coverage = coverage;
        ASSERT_EQ(Access_PREmpDep().TryInsert(), data::Level::Benign);
    }
};

TEST_F(DependentTest, ANewDependentWithItsSsnKeptOutOfTypeAhead) {
    forget_typed_history();
    PREP = PREmpDepRecord{};
    PREP.EMPLOYEEID = kEmployee;
    session.next_window("UpdatePREmpDep", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Dependent");
        EXPECT_EQ(f.text("?LOC:COVERAGE"), "No coverage");
        EXPECT_FALSE(f.visible("?LOC:JAN"));
        f.type("?PREP:FIRSTNAME", "Ana")
            .type("?PREP:LASTNAME", "Alvarez")
            .type("?PREP:RELATIONSHIP", "Daughter");
        f.type("?PREP:SSN", "123456789").type("?PREP:BIRTHDATE", "03/03/2025");
        f.choose("?LOC:COVERAGE", "Covered part of year");
        EXPECT_TRUE(f.visible("?LOC:JAN"));
        f.check("?LOC:FEB", true).check("?LOC:DEC", true).press("?OK");
        EXPECT_FALSE(f.is_open());
    });
    EXPECT_EQ(open("UpdatePREmpDep", InsertRecord), RequestCompleted);
    EXPECT_EQ(PREP.EMPLOYEEID, kEmployee);
    EXPECT_EQ(PREP.SSN.clip(), "123-45-6789");
    EXPECT_EQ(PREP.Coverage.clip(), "  X         X");
    EXPECT_EQ(PREP.BIRTHDATE, kMarch3);
    EXPECT_TRUE(typed_history("UpdatePREmpDep?PREP:SSN", "").empty());
    EXPECT_FALSE(typed_history("UpdatePREmpDep?PREP:FIRSTNAME", "A").empty());
}

TEST_F(DependentTest, CoverageIsStoredAndReadAsItsThreeForms) {
    struct Case {
        const char* stored;
        const char* shown;
        bool months;
        const char* choose;
        std::vector<const char*> tick;
        const char* saved;
    } cases[] = {
        {"", "No coverage", false, "Covered part of year", {}, "             "},
        {" XXXXXXXXXXXX", "Covered part of year", true, nullptr, {}, " XXXXXXXXXXXX"},
        {"X", "Covered all 12 months", false, nullptr, {}, "X            "},
        {" X", "Covered part of year", true, "Covered all 12 months", {"?LOC:MAR"}, "X            "},
        {" X", "Covered part of year", true, "No coverage", {}, "             "},
        {"QX X", "Covered part of year", true, nullptr, {}, " X X         "},
    };
    for (const auto& c : cases) {
        add_dependent(c.stored);
        session.next_window("UpdatePREmpDep", [&c](WindowDriver& f) {
            EXPECT_EQ(f.text("?LOC:COVERAGE"), c.shown) << c.stored;
            EXPECT_EQ(f.visible("?LOC:JAN"), c.months) << c.stored;
            for (const char* m : c.tick) f.check(m, true);
            if (c.choose) f.choose("?LOC:COVERAGE", c.choose);
            f.press("?OK");
        });
        EXPECT_EQ(open("UpdatePREmpDep", ChangeRecord), RequestCompleted) << c.stored;
        ASSERT_EQ(Access_PREmpDep().TryFetch(PREP_KEYRECORDID), data::Level::Benign);
        EXPECT_EQ(PREP.Coverage.clip(), clip(c.saved)) << c.stored;
    }
}

TEST_F(DependentTest, AReadOnlyUserIsRefusedAtOk) {
    add_dependent("X");
    PRREADONLY = 1;
    session.expect_message("User ADM has read only privileges|in the Payroll module.", "OK");
    session.next_window("UpdatePREmpDep", [](WindowDriver& f) {
        f.type("?PREP:FIRSTNAME", "Eva").press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePREmpDep", ChangeRecord), RequestCancelled);
    ASSERT_EQ(Access_PREmpDep().TryFetch(PREP_KEYRECORDID), data::Level::Benign);
    EXPECT_EQ(PREP.FirstName.clip(), "Ana");
}

}  // namespace
}  // namespace qal::employees::testing
