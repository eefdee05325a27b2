// The employee file beside a time file: new employees added with their state record, existing
// ones changed with one history entry (a salaried one's salary compared in the yearly salary),
// executives left alone without the right, dates that are none refused by name, and a second
// run changing nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"
#include "timesheets/transfer/import/EmployeeInfoImport.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/tests/held_batch.h"

namespace qal::transfer {
namespace {

struct Field {
    int at;
    std::string text;
};
std::string line_of(std::initializer_list<Field> fields) {
    std::string l(252, ' ');
    for (const auto& f : fields) l.replace(static_cast<std::size_t>(f.at - 1), f.text.size(), f.text);
    return l;
}

class EmployeeInfoTest : public qal::testing::ModuleTest {
  protected:
    EmployeeInfoTest() {
        siblings::register_stand_ins();
        EXECPR = 0;
        add("X1", "Hourly", 18, 0);
        add("X2", "Salary", 0, 52000);
        add("X3", "Hourly", 30, 0, true);
        PRS = PRStateRecord{};
        PRS.StateID = "NY";  // the states set up: New York only
        EXPECT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
        GLM = GLMasterRecord{};
        GLM.Account = "6000";
        EXPECT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        StoreDefinitionFile(definition_, (company.folder() / "WEEKPXP.csv").string());
    }
    static void add(const char* external, const char* pay, double rate, int salary, bool executive = false) {
        static std::uint32_t id = 0;
        PRE = PREmpRecord{};
        PRE.EmployeeID = ++id;
        PRE.ExternalID = external;
        PRE.LastName = "Old";
        PRE.FirstName = "Name";
        PRE.PayType = pay;
        PRE.RegularRate = rate;
        PRE.YearlySalary = salary;
        PRE.Status = 1;
        PRE.Executive = executive;
        PRE.Zip = "12345-";
        PRE.Phone = "(555) 123-4567";
        PRE.FedMaritalStatus = "Single";
        PRE.DefaultAccount = "6000";  // what their time costs to
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    void write(std::initializer_list<std::string> lines) {
        std::ofstream out(company.folder() / "WEEKPXE.csv", std::ios::binary);
        for (const auto& l : lines) out << l << "\r\n";
    }
    static PREmpRecord employee(const char* external) {
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;)
            if (PRE.ExternalID == external) return PRE;
        return {};
    }
    PRLimitsRecord definition_;
};

TEST_F(EmployeeInfoTest, AddsChangesAndNotesTheChanges) {
    const auto common = [](const char* external, const char* last, const char* rate, const char* cents) {
        return line_of({{7, external},
                        {22, last},
                        {37, "Name"},
                        {130, "000012345"},
                        {139, "5551234567"},
                        {175, "S"},
                        {181, rate},
                        {186, cents},
                        {237, "010120"},
                        {243, "000000"},
                        {252, "A"}});
    };
    write({"B header line skipped",
           line_of({{7, "NEW"},
                    {22, "Able"},
                    {37, "Ann"},
                    {51, "Q"},
                    {128, "NY"},
                    {130, "123456789"},
                    {139, "0005551234"},
                    {149, "F"},
                    {150, "123456789"},
                    {159, "133099"},
                    {175, "M"},
                    {181, "00018"},
                    {186, "50"},
                    {236, "H"},
                    {237, "010120"},
                    {243, "000000"},
                    {252, "A"}}),
           common("X1", "Smith", "00020", "00"), common("X2", "Old", "60000", "00"),
           common("X3", "Boss", "00099", "00")});
    session.expect_message("Birth date 133099 is not a date", "OK");
    ImportEmployeeInfo(definition_);
    const auto added = employee("NEW");
    EXPECT_EQ(added.FullName.clip(), "Ann Q. Able");
    EXPECT_EQ(added.Zip.clip(), "12345-6789");
    EXPECT_EQ(added.Phone.clip(), "555-1234");
    EXPECT_EQ(added.RegularRate, 18.5);
    // the rates the employee form sets with a typed rate: 1.5 and 2 times it
    EXPECT_EQ(added.OvertimeRate, 27.75);
    EXPECT_EQ(added.PremiumRate, 37);
    EXPECT_EQ(added.TaxState.clip(), "NY");
    EXPECT_EQ(added.PayPeriods.to_int64(), 52);
    EXPECT_EQ(added.BirthDate, 0);
    EXPECT_EQ(Access_PREmpS().Records(), 1);
    const auto hourly = employee("X1");
    EXPECT_EQ(hourly.LastName.clip(), "Smith");
    EXPECT_EQ(hourly.FullName.clip(), "Name Smith");  // the name shown follows the names
    EXPECT_EQ(hourly.RegularRate, 20);
    EXPECT_EQ(hourly.OvertimeRate, 30);
    EXPECT_EQ(hourly.PremiumRate, 40);
    const auto salaried = employee("X2");
    EXPECT_EQ(salaried.YearlySalary.to_string(), "60000");
    EXPECT_EQ(salaried.RegularRate, 0);                // the salary is not taken for a rate
    EXPECT_EQ(employee("X3").LastName.clip(), "Old");  // an executive, without the right
    ASSERT_EQ(Access_PREmpHst().Records(), 2);
    Access_PREmpHst().Set();
    ASSERT_EQ(Access_PREmpHst().Next(), data::Level::Benign);
    EXPECT_EQ(PREH.Type.clip(), "Auto");
    EXPECT_NE(PREH.MEMO.str().find("List of Changes:\r\nLast name changed from Old to Smith"),
              std::string::npos)
        << PREH.MEMO.str();
    EXPECT_NE(PREH.MEMO.str().find("Regular rate changed from"), std::string::npos);
    // the hire dates are kept in employment periods, as the employee form keeps them and works the
    // record's dates out of them when it saves
    const std::string hired = std::to_string(make_date(1, 1, 2020));
    EXPECT_EQ(
        qal::testing::company_value(
            company.folder(),
            "SELECT group_concat(x, ' ') FROM (SELECT e.\"ExternalID\" || ':' || t.\"HireDate\" || ':' || "
            "t.\"TERMINATIONDATE\" AS x FROM \"PREmpTrm\" t JOIN \"PREmp\" e ON e.\"EmployeeID\" = "
            "t.\"EMPLOYEEID\" ORDER BY e.\"ExternalID\")"),
        "NEW:" + hired + ":0 X1:" + hired + ":0 X2:" + hired + ":0");
    // the same file again finds nothing more to change
    session.expect_message("not authorized to change this executive", "OK");
    ImportEmployeeInfo(definition_);
    EXPECT_EQ(Access_PREmpHst().Records(), 2);
    EXPECT_EQ(Access_PREmp().Records(), 4);
}

TEST_F(EmployeeInfoTest, APreviewWritesNothingAndALineWithoutAnExternalIdChangesNobody) {
    add("", "Hourly", 15, 0);  // two employees without an external id
    add("", "Hourly", 16, 0);
    HoldImportBatch(3);
    const std::string time_file = (company.folder() / "WEEKPXP.csv").string();
    std::ofstream(time_file, std::ios::binary) << "X1,12/15/2025,8\r\n";
    PRLIM = PRLimitsRecord{};
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
    PRLIM.Report = kTimeImportFamily;
    PRLIM.ReportTitle = "Clock";
    PRLIM.REPORTTYPE = "C";
    PRLIM.JobFrom = "MM/DD/YYYY";
    StoreLayout(PRLIM, "X00D00R00");
    StoreDefinitionFile(PRLIM, time_file);
    ASSERT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    write({line_of({{22, "Hacker"},
                    {37, "Eve"},
                    {52, "1 Evil St"},
                    {112, "Nowhere"},
                    {181, "00099"},
                    {186, "99"},
                    {237, "010120"},
                    {243, "000000"},
                    {252, "A"}}),
           line_of({{7, "X1"},
                    {22, "Smith"},
                    {37, "Name"},
                    {130, "000012345"},
                    {139, "5551234567"},
                    {175, "S"},
                    {181, "00018"},
                    {186, "00"},
                    {237, "000000"},
                    {243, "000000"},
                    {252, "A"}})});
    auto employees = [] {
        std::vector<std::string> out;
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;)
            out.push_back(std::to_string(PRE.EmployeeID) + " " + PRE.FirstName.clip() + " " +
                          PRE.LastName.clip() + " " + PRE.Address1.clip() + " " +
                          std::to_string(PRE.RegularRate));
        return out;
    };
    const auto before = employees();
    // the preview asks the period end, to show the lines as Import writes them
    session.on_window("GetPeriodEndDate", [](framework::WindowDriver& w) {
        w.type("?IMPORTPERIODENDDATE", "12/19/2025");
        w.press("?OK");
    });
    session.expect_message("Import will make these changes to the employees:", "OK");
    session.expect_message("Line 1: no external employee id", "OK");
    session.next_window("ImportTimeBrowse", [](framework::WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Clock"));
        w.press("?PREVIEW");
        EXPECT_EQ(w.rows("?PREVIEWLIST"), 1);
        w.close();
    });
    open("ImportTimeBrowse");
    EXPECT_EQ(employees(), before);
    EXPECT_EQ(Access_PREmpHst().Records(), 0);

    // Import writes the change, its history and the timesheet together; nobody else changes
    session.expect_message("Import will make these changes", "OK");
    session.expect_message("Line 1: no external employee id", "OK");
    session.next_window("ImportTimeBrowse", [](framework::WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Clock"));
        w.press("?PREVIEW");
        w.press("?IMPORT");
    });
    open("ImportTimeBrowse");
    auto after = employees();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(employee("X1").LastName.clip(), "Smith");
    for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(Access_PREmpHst().Records(), 1);
    EXPECT_EQ(Access_PRTimDet().Records(), 1);
}

TEST_F(EmployeeInfoTest, ANewEmployeeWithAnotherEmployeesSsnIsToldWithItsLine) {
    auto& systems = Access_Systems();
    systems.Set();
    const bool found = systems.Next() == data::Level::Benign;
    if (!found) SYS = SystemsRecord{};
    SYS.WARNDUPLICATESSN = 1;
    ASSERT_EQ(found ? systems.TryUpdate() : systems.TryInsert(), data::Level::Benign);
    // as the employee form names them: an executive only to a user with the executive right
    for (auto [external, name, ssn] :
         {std::tuple{"X1", "Name Old", 123456789}, std::tuple{"X3", "Big Boss", 987654321}}) {
        PRE = employee(external);
        PRE.FullName = name;
        PRE.SSN = ssn;
        ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    }
    const auto twin = [](const char* external, const char* ssn) {
        return line_of({{7, external},
                        {22, "Twin"},
                        {37, "Tom"},
                        {128, "NY"},
                        {150, ssn},
                        {237, "010120"},
                        {243, "000000"},
                        {252, "A"}});
    };
    write({"B header line skipped", twin("NEW2", "123456789"), twin("NEW7", "987654321"),
           twin("NEW8", "123456789")});
    const std::string x1 = std::to_string(employee("X1").EmployeeID);
    const std::string told =
        "Social Security Number 123-45-6789 has already been entered for employee number " + x1;
    const std::string without = " The employee is added without a Social Security number.";
    session.expect_message("Line 2: Employee NEW2: " + told + ", Name Old." + without +
                               "|Line 3: Employee NEW7: Social Security "
                               "Number 987-65-4321 has already been entered for another employee." +
                               without + "|Line 4: Employee NEW8: " + told + ", Name Old." + without,
                           "OK");
    ImportEmployeeInfo(definition_);
    // added, but without the number another employee holds: two never share it on a W-2 file
    for (const char* external : {"NEW2", "NEW7", "NEW8"}) {
        SCOPED_TRACE(external);
        EXPECT_EQ(employee(external).LastName.clip(), "Twin");
        EXPECT_EQ(employee(external).SSN, 0);
    }
}

// As the employee form requires, a new employee's tax state is one set up: a state of none is
// refused with its line, and the employee is not added.
TEST_F(EmployeeInfoTest, ANewEmployeeInAStateNotSetUpIsRefusedWithItsLine) {
    const auto person = [](const char* external, const char* last, const char* state) {
        return line_of({{7, external},
                        {22, last},
                        {37, "Tom"},
                        {128, state},
                        {159, "000000"},
                        {237, "010120"},
                        {243, "000000"},
                        {252, "A"}});
    };
    // a line naming no state, in a company without a default state, gives the employee none
    write({person("NEW3", "Here", "NY"), person("NEW4", "Away", "ZZ"), person("NEW5", "Nowhere", "  ")});
    session.expect_message(
        "Line 2: Employee NEW4: Tax state ZZ is not set up.|Line 3: Employee NEW5: no tax state "
        "is given and the company has no default state; not added.",
        "OK");
    ImportEmployeeInfo(definition_);
    EXPECT_EQ(employee("NEW3").TaxState.clip(), "NY");
    EXPECT_EQ(employee("NEW3").W4FormYear.clip(), "2019");  // primed as the employee form primes it
    EXPECT_EQ(employee("NEW4").EmployeeID, 0u);
    EXPECT_EQ(employee("NEW5").EmployeeID, 0u);
    PRES = PREmpSRecord{};
    Access_PREmpS().Set();
    ASSERT_EQ(Access_PREmpS().Next(), data::Level::Benign);
    EXPECT_EQ(PRES.StateID.clip(), "NY");
    EXPECT_NE(Access_PREmpS().Next(), data::Level::Benign);
}

// A line that leaves an employee without a name the employee form requires is refused with its
// line: a new employee is not added, an employee on file keeps every value.
TEST_F(EmployeeInfoTest, ALineWithoutTheNamesTheFormRequiresIsRefusedWithItsLine) {
    const auto person = [](const char* external, const char* last, const char* first) {
        return line_of({{7, external},
                        {22, last},
                        {37, first},
                        {52, "2 New Rd"},
                        {128, "NY"},
                        {181, "00025"},
                        {237, "010120"},
                        {243, "000000"},
                        {252, "A"}});
    };
    const PREmpRecord before = employee("X1");
    write({person("NEW5", "Nameless", ""), person("X1", "", "Name"), person("NEW6", "Named", "Ned")});
    session.expect_message(
        "Line 1: Employee NEW5: First Name is Required.|Line 2: Employee X1: Last Name is Required.", "OK");
    ImportEmployeeInfo(definition_);
    EXPECT_EQ(employee("NEW5").EmployeeID, 0u);
    EXPECT_EQ(employee("NEW6").FullName.clip(), "Ned Named");
    const PREmpRecord after = employee("X1");
    EXPECT_EQ(after.LastName.clip(), before.LastName.clip());
    EXPECT_EQ(after.Address1.clip(), before.Address1.clip());
    EXPECT_EQ(after.RegularRate, before.RegularRate);
    EXPECT_EQ(Access_PREmpHst().Records(), 0);
}

TEST_F(EmployeeInfoTest, ATimeFileWithoutPxpHasNoCompanion) {
    EXPECT_EQ(CompanionEmployeeFile("/data/pxp/week.txt"), "");
    EXPECT_EQ(CompanionEmployeeFile("/data/weekpxp.txt"), "/data/weekPXE.txt");
    StoreDefinitionFile(definition_, (company.folder() / "OTHERPXP.csv").string());
    session.expect_message("is unavailable", "OK");
    ImportEmployeeInfo(definition_);
}

}  // namespace
}  // namespace qal::transfer

namespace qal::transfer {
namespace {

// The companion file's rate change and new employees pay what the employee form would pay: the
// rates it sets with a typed rate (1.5 and 2 times it); a salaried newcomer without hours per
// period has no hourly rate, so her line is refused rather than posted at 0.00.
TEST_F(EmployeeInfoTest, TheCompanionFilesRatesPayAsTheEmployeeFormSetsThem) {
    HoldImportBatch(3);
    PRE = employee("X1");
    PRE.OvertimeRate = 27;
    PRE.PremiumRate = 36;
    PRE.TaxState = "NY";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const std::string x1 = std::to_string(PRE.EmployeeID);
    const std::string time_file = (company.folder() / "WEEKPXP.csv").string();
    std::ofstream(time_file, std::ios::binary) << "X1,12/21/2026,10,6000,ot x1\r\n"
                                                  "N300,12/21/2026,10,6000,ot new\r\n"
                                                  "S400,12/21/2026,8,6000,salaried new\r\n";
    PRLIM = PRLimitsRecord{};
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
    PRLIM.Report = kTimeImportFamily;
    PRLIM.ReportTitle = "Clock";
    PRLIM.REPORTTYPE = "C";
    PRLIM.JobFrom = "MM/DD/YYYY";
    PRLIM.LABOR = 1;  // the daily 8-hour rule
    StoreLayout(PRLIM, "X00D00R00G00500");
    StoreDefinitionFile(PRLIM, time_file);
    ASSERT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    const auto person = [](const char* external, const char* last, const char* first, const char* pay,
                           const char* dollars, const char* cents) {
        return line_of({{7, external},
                        {22, last},
                        {37, first},
                        {51, "Q"},
                        {128, "NY"},
                        {175, "S"},
                        {181, dollars},
                        {186, cents},
                        {236, pay},
                        {237, "010120"},
                        {243, "000000"},
                        {252, "A"}});
    };
    write({person("X1", "Old", "Name", "H", "00026", "50"),
           person("N300", "Newman", "Nora", "H", "00021", "00"),
           person("S400", "Salmon", "Sara", "S", "52000", "00")});
    std::uint32_t next = 0;
    for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;)
        next = std::max(next, PRE.EmployeeID + 1);
    const std::string nora = std::to_string(next), sara = std::to_string(next + 1);
    session.expect_message("Employee " + nora + " Nora Q. Newman (N300) will be added.", "OK");
    session.on_window("GetPeriodEndDate", [](framework::WindowDriver& w) {
        w.type("?IMPORTPERIODENDDATE", "12/26/2026");
        w.press("?OK");
    });
    std::vector<std::string> shown;
    session.next_window("BrowseErrQue", [&](framework::WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 1), "3");
        EXPECT_EQ(w.cell("?LIST", 1, 2),
                  "employee " + sara + " has no hourly rate: the line would pay nothing");
        w.press("?FINISH");
    });
    session.next_window("ImportTimeBrowse", [&](framework::WindowDriver& w) {
        w.select_row("?BROWSE:1", w.find_row("?BROWSE:1", 1, "Clock"));
        w.press("?PREVIEW");
        // as Import writes them: 8 regular and 2 overtime hours each, with their earnings
        for (int r = 1; r <= w.rows("?PREVIEWLIST"); ++r) {
            std::string row;
            for (int c = 1; c <= 12; ++c) row += w.cell("?PREVIEWLIST", r, c) + "|";
            shown.push_back(row);
        }
        w.press("?IMPORT");
    });
    open("ImportTimeBrowse");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("212.00|79.50"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("168.00|63.00"), std::string::npos) << shown[1];
    EXPECT_NE(std::string(PREH.MEMO.str()).find("Regular rate changed from $18.00 to $26.50"),
              std::string::npos)
        << PREH.MEMO.str();
    const auto changed = employee("X1");
    EXPECT_EQ(changed.OvertimeRate, 39.75);
    EXPECT_EQ(changed.PremiumRate, 53);
    std::vector<std::string> paid;
    for (Access_PRTimDet().Set(PRTD_KEYDETAILID); Access_PRTimDet().Next() == data::Level::Benign;)
        paid.push_back(std::to_string(PRTD.EmployeeID) + " " + PRTD.REGHOURS.to_string(2) + "+" +
                       PRTD.OVTHOURS.to_string(2) + " " + (PRTD.REGEARNINGS + PRTD.OVTEARNINGS).to_string(2));
    // 8 x 26.50 + 2 x 39.75 = 291.50; 8 x 21.00 + 2 x 31.50 = 231.00
    EXPECT_EQ(paid, (std::vector<std::string>{x1 + " 8.00+2.00 291.50", nora + " 8.00+2.00 231.00"}));
    EXPECT_EQ(employee("S400").LastName.clip(), "Salmon");  // added, with no time paid at 0
}

}  // namespace
}  // namespace qal::transfer
