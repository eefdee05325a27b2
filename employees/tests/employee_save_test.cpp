// The employee form's save: each refusal of OK, the writes beside the employee, and a save that
// fails half-way leaving the stored data as it was.
#include <fstream>
#include <thread>

#include "core/EmployeeSecrets.h"
#include "employees/tests/empsave_fixture.h"
#include "platform/data/database.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/CMMaster.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/USERLOG.h"
#include "platform/siblings/attachment_store.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpSaveTest : public EmpSaveFixture {
  protected:
    static std::string stored_city(std::uint32_t id) {
        PRE1 = PREmpRecord{};
        PRE1.EmployeeID = id;
        if (Access_PREMPALIAS().TryFetch(PRE1_KEYEMPLOYEEID) != data::Level::Benign) return "(none)";
        return PRE1.City.clip();
    }
    static std::int64_t rows(data::FileManager& file) { return file.Records(); }
};

struct Refusal {
    const char* name;
    int request;
    std::function<void(UpdatePREmp&)> edit;
    const char* message;  // caption or text
    unsigned answer;
};

TEST_F(EmpSaveTest, EachRefusalOfOkKeepsTheFormOpenAndWritesNothing) {
    const Refusal cases[] = {
        {"read only", ChangeRecord, [](UpdatePREmp&) { PRREADONLY = 1; },
         "User ADM has read only privileges|in the Payroll module.", 1},
        {"first name", ChangeRecord, [](UpdatePREmp&) { PRE.FirstName = ""; }, "First Name is Required", 1},
        {"last name", ChangeRecord, [](UpdatePREmp&) { PRE.LastName = ""; }, "Last Name is Required", 1},
        {"pay periods", ChangeRecord, [](UpdatePREmp&) { PRE.PayPeriods = 0; },
         "Pay Periods Per Year is Required", 1},
        {"missing payables batch", ChangeRecord,
         [](UpdatePREmp&) {
             PRED = PREmpDRecord{};
             PRED.EmployeeID = 7;
             PRED.DedNumber = 3;
             PRED.VENDORID = 12;
             PRED.APBATCHID = 44;
             ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign) << data::error();
         },
         "Unable to Save Employee Record", 1},
        {"FICA turned off", ChangeRecord, [](UpdatePREmp& f) { f.FicaBox = 0; }, "Confirm Turning Off FICA",
         2},
        {"default state not accepted", InsertRecord,
         [](UpdatePREmp&) {
             fill_valid(9);
             PRE.TaxState = "";
         },
         "Change Tax State?", 2},
        {"duplicate SSN", InsertRecord,
         [](UpdatePREmp&) {
             fill_valid(9);
             PRE.SSN = 123456789;
         },
         "Employee Ann Lee has already been entered with |social security number 123-45-6789.", 2},
        {"duplicate licence", InsertRecord,
         [](UpdatePREmp&) {
             fill_valid(9);
             PRE.DriverLicense = "D-55";
         },
         "Duplicate Driver License Number Found", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Access_PREmp().Empty(), data::Level::Benign);
        ASSERT_EQ(Access_PREmpD().Empty(), data::Level::Benign);
        store_valid(7);
        PRE.SSN = 123456789;
        PRE.DriverLicense = "D-55";
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        EMPDUPQ().clear();
        EMPDUPQ().add_current();
        PRREADONLY = 0;
        session.expect_message(c.message, c.answer);
        bool stayed = false;
        const int answer = press_ok(
            c.request,
            [&](UpdatePREmp& f) {
                c.edit(f);
                PRE.City = "Changed";
            },
            &stayed);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(answer, RequestCancelled);
        EXPECT_EQ(stored_city(7), "");
        EXPECT_EQ(stored_city(9), "(none)");
    }
    PRREADONLY = 0;
}

// The duplicate list is the open company's: once a second company is opened in the same process
// none of the first one's employees is in it, and the second company's new employee with the
// numbers of the first one's is saved without a question naming the first one's employee.
TEST_F(EmpSaveTest, ASecondCompanyOpenedInTheSameProcessFindsNoneOfTheFirstsEmployees) {
    const auto hire = [](UpdatePREmp&) {
        fill_valid(9);
        PRE.FirstName = "Maria";
        PRE.LastName = "Alvarez-Quintanilla";
        PRE.FullName = "Maria Alvarez-Quintanilla";
        PRE.SSN = 900000201;
        PRE.DriverLicense = "D-5555-0201-ALVAREZ";
    };
    store_systems();
    ASSERT_EQ(press_ok(InsertRecord, hire), RequestCompleted);
    ASSERT_NE(EMPDUPQ().find_ssn(900000201), nullptr);
    ASSERT_NE(EMPDUPQ().find_license("D-5555-0201-ALVAREZ"), nullptr);

    qal::testing::CompanyOptions other;
    other.company_id = "SECOND";
    qal::testing::FreshCompany second(other);
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(EMPDUPQ().empty());
    add_user();
    store_systems();
    ASSERT_EQ(press_ok(InsertRecord, hire), RequestCompleted);
    ASSERT_TRUE(fetch_employee(9));
    EXPECT_EQ(PRE.SSN, 900000201);
    EXPECT_EQ(EMPDUPQ().size(), 1u);  // the second company's own employee, added as it was saved
}

TEST_F(EmpSaveTest, ANewEmployeeWithTheDefaultStateGetsItsStateRowLogAndDuplicateEntry) {
    store_systems("PA");
    GLO.LOGUSERACTIVITY = 2;
    session.expect_message("Change Tax State?", 1u);
    const int answer = press_ok(InsertRecord, [](UpdatePREmp& f) {
        fill_valid(9);
        PRE.TaxState = "";
        PRE.SSN = 111223333;
        f.EEOText = "First/Mid-Level Official or Manager";
        f.EthnicText = "White";
    });
    ASSERT_EQ(answer, RequestCompleted);
    ASSERT_TRUE(fetch_employee(9));
    EXPECT_EQ(PRE.TaxState, "PA");
    EXPECT_EQ(PRE.LBState, "PA");
    EXPECT_EQ(PRE.EEOCategory, Decimal::from_text("1.2"));
    EXPECT_EQ(PRE.EthnicCode, "Caucasian");
    PRES = PREmpSRecord{};
    PRES.EmployeeID = 9;
    PRES.StateID = "PA";
    EXPECT_EQ(Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE), data::Level::Benign);
    EXPECT_EQ(rows(Access_PREmpHst()), 1);
    EXPECT_NE(EMPDUPQ().find_ssn(111223333), nullptr);
    ASSERT_EQ(rows(Access_USERLOG()), 1);
    Access_USERLOG().Set();
    ASSERT_EQ(Access_USERLOG().Next(), data::Level::Benign);
    EXPECT_EQ(USL.Action.clip(), "Added Employee (9) Ann Lee");
    GLO.LOGUSERACTIVITY = 0;
}

// OK pressed on any tab: the validation of the entries counts the state row the save adds.
TEST_F(EmpSaveTest, TheAcceptedDefaultStateSavesFromEveryTab) {
    store_systems("OH");
    for (const int tab : {1, 3}) {
        SCOPED_TRACE(tab);
        const std::uint32_t id = 20 + static_cast<std::uint32_t>(tab);
        session.expect_message("Change Tax State?", 1u);
        const int answer = open_form(InsertRecord, [&](WindowDriver& w) {
            fill_valid(id);
            PRE.TaxState = PRE.WCompState = PRE.UnempState = PRE.LBState = "";
            w.choose("?CURRENTTAB", tab);
            w.press("?OK");
            if (w.is_open()) w.press("?CANCEL");
        });
        EXPECT_EQ(answer, RequestCompleted);
        PRES = PREmpSRecord{};
        PRES.EmployeeID = id;
        PRES.StateID = "OH";
        EXPECT_EQ(Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE), data::Level::Benign);
    }
}

// Passwords set while the form runs are written with the employee's save: a new employee
// cancelled leaves no secret that a later employee of that id would find.
TEST_F(EmpSaveTest, PasswordsAreKeptWithTheEmployeesSave) {
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        session.next_window("EditOVPassword",
                            [](WindowDriver& p) { p.type("?NEWPASSWORD", "Gr33nTea").press("?OK"); });
        session.next_window("UpdateDirectDeposit", [](WindowDriver& d) {
            d.check("?DIRECTDEPOSITTF", true).type("?PRE:VOUCHERPASSWORD", "Pdf-Pass-9").press("?CLOSE");
        });
        open_form(InsertRecord, [&](WindowDriver& w) {
            fill_valid(9);
            w.choose("?CURRENTTAB", 2);
            w.press("?PASSWORDBUTTON");
            w.choose("?CURRENTTAB", 3);
            w.press("?DIRECTDEPOSIT");
            EXPECT_TRUE(core::overview_password::Matches(9, "Gr33nTea"));  // the form sees what waits
            EXPECT_EQ(rows(Access_EmpSecret()), 0);
            w.choose("?CURRENTTAB", 1);
            w.press(save ? "?OK" : "?CANCEL");
            if (w.is_open()) w.press("?CANCEL");
        });
        EXPECT_EQ(rows(Access_EmpSecret()), save ? 1 : 0);
    }
    EXPECT_TRUE(core::overview_password::Matches(9, "Gr33nTea"));
    EXPECT_EQ(core::voucher_password::Reveal(9), "Pdf-Pass-9");
}

// Deleting from the list asks once; the employee's own rows and secrets go with it, so a new
// employee given the id inherits nothing; another employee's rows stay. Unposted time keeps it.
TEST_F(EmpSaveTest, ADeletedEmployeeTakesItsRowsAndSecretsAlong) {
    struct Child {
        data::FileManager& file;
        std::function<void(std::uint32_t)> fill;
    };
    const Child children[] = {
        {Access_PREmpD(), [](std::uint32_t e) { PRED.EmployeeID = e; }},
        {Access_PREmpS(), [](std::uint32_t e) { PRES.EmployeeID = e; }},
        {Access_PREmpL(), [](std::uint32_t e) { PREL.EmployeeID = e; }},
        {Access_PREmpHst(), [](std::uint32_t e) { PREH.EMPLOYEEID = e; }},
        {Access_PRDDep(), [](std::uint32_t e) { PRDD.EMPLOYEEID = e; }},
        {Access_PREmpDep(), [](std::uint32_t e) { PREP.EMPLOYEEID = e; }},
        {Access_PREmpTO(), [](std::uint32_t e) { PRETO.EMPLOYEEID = e; }},
        {Access_PREmpTrm(), [](std::uint32_t e) { PRET.EMPLOYEEID = e; }},
        {Access_EXPIRE(), [](std::uint32_t e) { EXP.EMPLOYEEID = e; }},
        {Access_PRPrior(), [](std::uint32_t e) { PRP.EmployeeID = e, PRP.EarningsYear = 2019; }},
        {Access_PRPriorD(), [](std::uint32_t e) { PRPD.EmployeeID = e, PRPD.EARNINGSYEAR = 2019; }},
        {Access_Notes(), [](std::uint32_t e) { NOTE.Filename = "PREmp", NOTE.EntityID = std::to_string(e); }},
        {Access_Images(), [](std::uint32_t e) { IMG.Type = "PREmp", IMG.NUMERICID = e; }},
    };
    for (const std::uint32_t e : {7u, 8u}) {
        store_valid(e);
        for (const Child& c : children) {
            ASSERT_EQ(c.file.PrimeRecord(), data::Level::Benign);
            c.fill(e);
            ASSERT_EQ(c.file.TryInsert(), data::Level::Benign) << c.file.name();
        }
        ASSERT_TRUE(core::overview_password::Set(e, "Gr33nTea"));
    }
    const auto remove_first = [this] {
        session.next_window("BrowsePREmp", [](WindowDriver& w) {
            w.select_row("?BROWSE:1", 1).press("?DELETE");
            w.close();
        });
        open("BrowsePREmp");
    };
    // An unposted timesheet keeps the employee and every row.
    PRTH = PRTimHdRecord{};
    ASSERT_EQ(Access_PRTimHd().PrimeRecord(), data::Level::Benign);
    PRTH.EmployeeID = 7;
    ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
    session.expect_message("delete the highlighted employee?", "&Yes");
    session.expect_message("Referenced", "OK");
    remove_first();
    EXPECT_TRUE(fetch_employee(7));
    EXPECT_EQ(rows(Access_PREmpD()), 2);
    ASSERT_EQ(Access_PRTimHd().Empty(), data::Level::Benign);

    session.expect_message("delete the highlighted employee?", "&Yes");
    remove_first();
    EXPECT_FALSE(fetch_employee(7));
    for (const Child& c : children) EXPECT_EQ(rows(c.file), 1) << c.file.name();
    EXPECT_EQ(rows(Access_EmpSecret()), 1);
    EXPECT_FALSE(core::overview_password::IsSet(7));
    EXPECT_TRUE(core::overview_password::IsSet(8));
}

TEST_F(EmpSaveTest, AnEmptyDefaultStateAddsNoStateRow) {
    session.expect_message("Change Tax State?", 1u);
    ASSERT_EQ(press_ok(InsertRecord,
                       [](UpdatePREmp&) {
                           fill_valid(9);
                           PRE.TaxState = "";
                       }),
              RequestCompleted);
    EXPECT_EQ(rows(Access_PREmpS()), 0);
    EXPECT_TRUE(fetch_employee(9));
}

TEST_F(EmpSaveTest, ASalariedEmployeesRatesComeFromTheSalary) {
    store_valid(7);
    ASSERT_EQ(press_ok(ChangeRecord,
                       [](UpdatePREmp&) {
                           PRE.PayType = "Salary";
                           PRE.YearlySalary = Decimal::from_text("52000");
                           PRE.HoursPerPayPeriod = 80;
                       }),
              RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.RegularRate, 25);
    EXPECT_EQ(PRE.OvertimeRate, 37.5);
    EXPECT_EQ(PRE.PremiumRate, 50);
}

// Everything the save writes beside the employee, then the employee's own write fails: nothing
// of it stays, the form stays open, and the next OK saves it all.
TEST_F(EmpSaveTest, ASaveThatFailsHalfWayLeavesTheDataAsItWas) {
    store_systems();
    store_valid(7);
    CMM = CMMasterRecord{};
    CMM.ENTITYTYPE = "E";
    CMM.ENTITYID = 7;
    CMM.NAME = "Ann Lee";
    ASSERT_EQ(Access_CMMaster().TryInsert(), data::Level::Benign);
    PRTD = PRTimDetRecord{};
    PRTD.DetailID = 1;
    PRTD.EmployeeID = 7;
    PRTD.RecordType = 1;
    PRTD.State = "NY";
    ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    PRDET = PRDetailRecord{};
    PRDET.EmployeeID = 7;  // a posted line: forcing never reaches it
    PRDET.State = "NY";
    ASSERT_EQ(Access_PRDetail().TryInsert(), data::Level::Benign) << data::error();
    const std::string file = (company.folder() / "contract.pdf").string();
    std::ofstream(file) << "%PDF-1.4 contract";

    session.always_message("Confirm Changes to Timesheets", 1u);
    session.expect_message("Error", 1u);
    session.expect_message("Changes Made", 1u);
    bool failed_open = false;
    const int answer = open_form(ChangeRecord, [&](WindowDriver& w) {
        auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
        PRE.TaxState = "PA";
        PRE.LastName = "Lee-Park";
        PRE.FullName = "Ann Lee-Park";
        ASSERT_EQ(form.part<EmployeeSavePart>()->attachments().add({file}, 7, "Ann Lee-Park"), 1);
        PRE.dYTDFedGross = Decimal::overflow();  // the employee's own write is refused
        w.press("?OK");
        failed_open = w.is_open();
        EXPECT_EQ(rows(Access_PREmpHst()), 0);
        EXPECT_EQ(rows(Access_Images()), 0);
        PRTD.DetailID = 1;
        ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
        EXPECT_EQ(PRTD.State, "NY");
        CMM.ENTITYTYPE = "E";
        CMM.ENTITYID = 7;
        ASSERT_EQ(Access_CMMaster().TryFetch(CMM_KEYENTITYID), data::Level::Benign);
        EXPECT_EQ(CMM.NAME, "Ann Lee");
        EXPECT_TRUE(siblings::StoredAttachment(1).empty());

        PRE.dYTDFedGross = 0;
        w.press("?OK");
    });
    EXPECT_TRUE(failed_open);
    ASSERT_EQ(answer, RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.TaxState, "PA");
    EXPECT_EQ(PRE.ATTACHMENTS, 1);
    EXPECT_EQ(rows(Access_PREmpHst()), 1);
    PRTD.DetailID = 1;
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    EXPECT_EQ(PRTD.State, "PA");
    Access_PRDetail().Set();
    ASSERT_EQ(Access_PRDetail().Next(), data::Level::Benign);
    EXPECT_EQ(PRDET.State, "NY");
    ASSERT_EQ(Access_CMMaster().TryFetch(CMM_KEYENTITYID), data::Level::Benign);
    EXPECT_EQ(CMM.NAME, "Ann Lee-Park");
    ASSERT_EQ(rows(Access_Images()), 1);
    Access_Images().Set();
    ASSERT_EQ(Access_Images().Next(), data::Level::Benign);
    EXPECT_EQ(IMG.Type, "PREmp");
    EXPECT_EQ(IMG.NUMERICID, 7u);
    EXPECT_EQ(IMG.CAPTION, "contract.pdf");
    EXPECT_EQ(IMG.IMAGETYPE, "PDF");
    EXPECT_FALSE(siblings::StoredAttachment(IMG.RECORDID).empty());
}

TEST_F(EmpSaveTest, TheEarliestHireDateAndTheLastPeriodsEndAreKept) {
    store_valid(7);
    const struct {
        Day hired;
        Day ended;
        const char* reason;
    } periods[] = {{make_date(3, 1, 2019), make_date(6, 30, 2020), "Laid off"},
                   {make_date(4, 4, 2022), 0, "Rehired"}};
    for (const auto& p : periods) {
        Access_PREmpTrm().Clear();
        ASSERT_EQ(Access_PREmpTrm().TryPrimeAutoInc(), data::Level::Benign);
        PRET.EMPLOYEEID = 7;
        PRET.HireDate = p.hired;
        PRET.TERMINATIONDATE = p.ended;
        PRET.REASON = p.reason;
        ASSERT_EQ(Access_PREmpTrm().TryInsert(), data::Level::Benign) << data::error();
    }
    ASSERT_TRUE(fetch_employee(7));
    ASSERT_EQ(press_ok(ChangeRecord, [](UpdatePREmp&) { PRE.TerminationDate = 1; }), RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.HireDate, make_date(3, 1, 2019));
    EXPECT_EQ(PRE.TerminationDate, 0);
    EXPECT_EQ(PRE.TerminationReason, "Rehired");
}

// The employment list of a new employee is empty: the period added through it still belongs to
// the employee typed on the form, and gives the employee its hire date.
TEST_F(EmpSaveTest, APeriodAddedToANewEmployeeBelongsToThatEmployee) {
    session.next_window("UpdatePREmpTrm",
                        [](WindowDriver& w) { w.type("?PRET:HIREDATE", "5/1/2024").press("?OK"); });
    ASSERT_EQ(open_form(InsertRecord,
                        [](WindowDriver& w) {
                            fill_valid(12);
                            w.type("?PRE:EMPLOYEEID", "12");
                            w.choose("?CURRENTTAB", "?TAB:2").press("?INSERTPREMPTRM");
                            EXPECT_EQ(w.rows("?LIST:3"), 1);
                            w.press("?OK");
                        }),
              RequestCompleted);
    ASSERT_TRUE(fetch_employee(12));
    EXPECT_EQ(PRE.HireDate, make_date(5, 1, 2024));
    EXPECT_EQ(rows(Access_PREmpTrm()), 1);
    Access_PREmpTrm().Set();
    ASSERT_EQ(Access_PREmpTrm().Next(), data::Level::Benign);
    EXPECT_EQ(PRET.EMPLOYEEID, 12u);
}

// The sub-forms save at once: a new employee given up takes what they saved along, and the
// next employee given the id starts empty.
TEST_F(EmpSaveTest, ANewEmployeeCancelledTakesTheRowsItsSubFormsSaved) {
    session.next_window("UpdatePREmpTrm",
                        [](WindowDriver& w) { w.type("?PRET:HIREDATE", "5/1/2024").press("?OK"); });
    ASSERT_EQ(open_form(InsertRecord,
                        [](WindowDriver& w) {
                            fill_valid(302);
                            w.type("?PRE:EMPLOYEEID", "302");
                            w.choose("?CURRENTTAB", "?TAB:2").press("?INSERTPREMPTRM");
                            EXPECT_EQ(w.rows("?LIST:3"), 1);
                            // what the deduction, bank account and notes windows save
                            ASSERT_EQ(Access_PREmpD().PrimeRecord(), data::Level::Benign);
                            PRED.EmployeeID = 302;
                            PRED.DedNumber = 60;
                            ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
                            ASSERT_EQ(Access_PRDDep().PrimeRecord(), data::Level::Benign);
                            PRDD.EMPLOYEEID = 302;
                            PRDD.BankName = "Abandoned Bank";
                            ASSERT_EQ(Access_PRDDep().TryInsert(), data::Level::Benign);
                            ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
                            NOTE.Filename = "PREmp";
                            NOTE.EntityID = "302";
                            NOTE.HEADING = "Garnishment order";
                            ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
    EXPECT_FALSE(fetch_employee(302));
    for (data::FileManager* f : {&Access_PREmpTrm(), &Access_PREmpD(), &Access_PRDDep(), &Access_Notes()})
        EXPECT_EQ(rows(*f), 0) << f->name();
}

// Rows an earlier employee of the id left on file (an older fault) go when a new employee takes
// the id; another employee's stay.
TEST_F(EmpSaveTest, ANewEmployeeGivenAFreeIdNeverShowsRowsLeftUnderIt) {
    store_valid(8);
    for (const std::uint32_t e : {301u, 8u}) {
        ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
        NOTE.Filename = "PREmp";
        NOTE.EntityID = std::to_string(e);
        NOTE.HEADING = "Hiring referral";
        ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), data::Level::Benign);
        PRED.EmployeeID = e;
        PRED.DedNumber = 60;
        ASSERT_EQ(Access_PREmpD().TryInsert(), data::Level::Benign);
    }
    (void)open_form(InsertRecord, [](WindowDriver& w) {
        fill_valid(301);
        w.type("?PRE:EMPLOYEEID", "301");
        w.press("?CANCEL");
    });
    EXPECT_EQ(rows(Access_Notes()), 1);
    EXPECT_EQ(rows(Access_PREmpD()), 1);
    Access_PREmpD().Set();
    ASSERT_EQ(Access_PREmpD().Next(), data::Level::Benign);
    EXPECT_EQ(PRED.EmployeeID, 8u);
}

// The notes' send-to goes out through the form's own export, once, even with no notes.
TEST_F(EmpSaveTest, AnEmptyListCanStillBeSentOnce) {
    store_valid(7);
    ASSERT_TRUE(fetch_employee(7));
    session.on_file_dialog("Notes for Employee (7) Ann Lee", std::nullopt);
    open_form(ChangeRecord, [](WindowDriver& w) {
        w.choose("?CURRENTTAB", "?TAB:8");
        EXPECT_EQ(w.rows("?LIST:4"), 0);
        EXPECT_TRUE(w.enabled("?SENDTO:2"));
        w.press("?SENDTO:2");
        w.press("?CANCEL");
    });
    EXPECT_EQ(session.file_dialogs().size(), 1u);
}

TEST_F(EmpSaveTest, ADuplicateNeverNamesAnExecutiveToAUserWithoutTheRight) {
    for (const int right : {1, 0}) {
        SCOPED_TRACE(right);
        ASSERT_EQ(Access_PREmp().Empty(), data::Level::Benign);
        store_valid(7);
        PRE.SSN = 123456789;
        PRE.Executive = 1;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
        EMPDUPQ().clear();
        EMPDUPQ().add_current();
        EXECPR = static_cast<std::uint8_t>(right);
        session.expect_message(
            right ? "Employee Ann Lee has already been entered"
                  : "An employee has already been entered with |social security number 123-45-6789",
            2u);
        EXPECT_EQ(press_ok(InsertRecord,
                           [](UpdatePREmp&) {
                               fill_valid(9);
                               PRE.SSN = 123456789;
                           }),
                  RequestCancelled);
    }
}

TEST_F(EmpSaveTest, DeclinedForcingLeavesTheLinesAndStillSaves) {
    store_valid(7);
    PRTD = PRTimDetRecord{};
    PRTD.DetailID = 1;
    PRTD.EmployeeID = 7;
    PRTD.State = "NY";
    ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    session.expect_message("Confirm Changes to Timesheets", 2u);
    ASSERT_EQ(press_ok(ChangeRecord, [](UpdatePREmp&) { PRE.TaxState = "PA"; }), RequestCompleted);
    ASSERT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), data::Level::Benign);
    EXPECT_EQ(PRTD.State, "NY");
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.TaxState, "PA");
}

}  // namespace
}  // namespace qal::employees::testing

namespace qal::employees::testing {
namespace {

// Another station adds an employee of the number while this one is entered: the save, under the
// company's lock, refuses the number and the form stays; one employee of the number is on file.
TEST_F(EmpSaveTest, ANumberAnotherStationAddedMeanwhileIsNeverGivenTwice) {
    session.expect_message(
        "Employee number 9, Other Station, was added by another station while this employee "
        "was entered.",
        "OK");
    bool stayed = false;
    const int answer = press_ok(
        InsertRecord,
        [](UpdatePREmp&) {
            std::thread([] {
                store_valid(9);
                PRE.FirstName = "Other";
                PRE.LastName = "Station";
                PRE.FullName = "Other Station";
                EXPECT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
                data::close_thread_connection();
            }).join();
            fill_valid(9);
        },
        &stayed);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(answer, RequestCancelled);
    int nines = 0;
    Access_PREmp().Set();
    while (Access_PREmp().Next() == data::Level::Benign) nines += PRE.EmployeeID == 9 ? 1 : 0;
    EXPECT_EQ(nines, 1);
}

}  // namespace
}  // namespace qal::employees::testing
