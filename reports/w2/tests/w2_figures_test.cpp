// The W-2s of a table of employees against W-2s worked out by hand: box 12's fifth code, box 14's
// priorities, the wage cap, a W-2 of nothing, an executive, two states with a locality and a third
// state on a W-2 of its own, railroad payroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Box12Codes.h"
#include "core/ComputeW2Preview.h"
#include "core/W2ErrorQ.h"
#include "core/W2YearRows.h"
#include "platform/data/globals.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "reports/w2/W2Records.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::w2 {
namespace {

using data::Level;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

Value WageBase2024(std::span<const Value>) {
    return Value(168600LL);
}

class W2FiguresTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &WageBase2024});
        EXECPR = 0;
        SYS = SystemsRecord{};
        SYS.COMPANYNAME = "Stone Builders";
        SYS.FedTaxID = "34-1234567";
        SYS.CITY = "Akron";
        SYS.STATE = "OH";
        SYS.ZIP = "44308";
        ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
        USR = UserFileRecord{};
        USR.USERID = UserID;
        USR.ViewConfidential = 1;
        USR.LastName = "Adams";
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        for (const auto& [state, id] :
             {std::pair{"AZ", "AZ-333"}, std::pair{"CA", "CA-111"}, std::pair{"TX", "TX-222"}}) {
            PRS = PRStateRecord{};
            PRS.StateID = state;
            PRS.TaxID = id;
            ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
        }
        PRS = PRStateRecord{};
        PRS.StateID = "OK";
        PRS.TaxID = "OK-4444";
        ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
        PRS = PRStateRecord{};
        PRS.StateID = "MD";
        PRS.TaxID = "MD12345678";
        ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
        PRLO = PRLocalRecord{};
        PRLO.LocalID = "TUL";
        PRLO.LocalName = "Tulsa";
        PRLO.StateID = "OK";
        PRLO.TAXTYPE = 1;
        ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
        PRLO = PRLocalRecord{};
        PRLO.LocalID = "LA";
        PRLO.LocalName = "Los Angeles";
        PRLO.StateID = "CA";
        ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
    }
    void TearDown() override {
        EXECPR = 0;
        GLO.PRINTPREVIEW = 0;
        ProcedureTable::instance().remove("GETSSLIMIT");
        ModuleTest::TearDown();
    }

    static void employee(std::uint32_t id, const char* last, const std::function<void(PRPriorRecord&)>& fill,
                         std::uint8_t executive = 0) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FirstName = "Pat";
        PRE.SSN = static_cast<std::int32_t>(111220000 + id);
        PRE.Executive = executive;
        PRE.City = "Akron";
        PRE.State = "OH";
        PRE.Zip = "44308";
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        PRP = PRPriorRecord{};
        ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), Level::Benign);
        PRP.EmployeeID = id;
        PRP.EarningsYear = 2024;
        fill(PRP);
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    }
    static void state(std::uint32_t id, const char* st, std::uint32_t sort, const char* wages,
                      const char* tax, const char* sdi = "0") {
        ASSERT_EQ(Access_PREmpS().PrimeRecord(), Level::Benign);
        PRES.EmployeeID = id;
        PRES.StateID = st;
        PRES.SortID = sort;
        ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPriorS().PrimeRecord(), Level::Benign);
        PRPS.EmployeeID = id;
        PRPS.StateID = st;
        PRPS.EarningsYear = 2024;
        PRPS.YTDStateGrossUser = D(wages);
        PRPS.YTDStateTaxUser = D(tax);
        PRPS.YTDDisabilityUser = D(sdi);
        ASSERT_EQ(Access_PRPriorS().TryInsert(), Level::Benign);
    }
    static void locality(std::uint32_t id, const char* local, const char* wages, const char* tax) {
        ASSERT_EQ(Access_PREmpL().PrimeRecord(), Level::Benign);
        PREL.EmployeeID = id;
        PREL.LocalityID = local;
        ASSERT_EQ(Access_PREmpL().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPriorL().PrimeRecord(), Level::Benign);
        PRPL.EmployeeID = id;
        PRPL.LocalityID = local;
        PRPL.EarningsYear = 2024;
        PRPL.YTDLocalGrossUser = D(wages);
        PRPL.YTDLocalTaxUser = D(tax);
        ASSERT_EQ(Access_PRPriorL().TryInsert(), Level::Benign);
    }
    static void deduction(std::uint32_t id, std::uint16_t number, const char* code, const char* description,
                          const char* year, std::uint8_t section125 = 0) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        PRD.Description = description;
        PRD.BOX12CODE = code;
        PRD.Box14Description = description;
        PRD.SECTION125 = section125;
        if (Access_PRDed().TryInsert() != Level::Benign) (void)Access_PRDed().TryUpdate();
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
        PRED.EmployeeID = id;
        PRED.DedNumber = number;
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPriorD().PrimeRecord(), Level::Benign);
        PRPD.EmployeeID = id;
        PRPD.DedNumber = Decimal(static_cast<std::int64_t>(number));
        PRPD.EARNINGSYEAR = 2024;
        PRPD.YEAR = PRPD.YEARUSER = D(year);
        ASSERT_EQ(Access_PRPriorD().TryInsert(), Level::Benign);
    }

    void run(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "W2";
        PRLIM.W2YEAR = 2024;
        PRLIM.REPORTTYPE = "N";
        PRLIM.REPORTBASEDON = "A";
        PRLIM.STATEFEDERAL = "N";
        PRLIM.NONTAXDEDUCTIONS = 1;
        PRLIM.LOCALTAX = 1;
        PRLIM.INCLUDEUNIONFRINGES = 1;
        PRLIM.ORIENTATION = "R";
        PRLIM.PRINTORDER = "N";
        PRLIM.FieldList = "pat@example.com";
        if (change) change();
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        for (const char* w : {"PrintW2Server", "PrintW3"})
            session.on_window(w, [](framework::WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
        session.on_preview("", report::PreviewAnswer{});
        GLO.PRINTPREVIEW = 1;
        ReportFilter = std::to_string(PRLIM.LimitID);
        (void)ProcedureTable::instance().call("PrintW2Server");
    }

    static const W2Record& w2(std::uint32_t id) {
        const W2Record* r = W2Run().first_of(id);
        static const W2Record none;
        EXPECT_NE(r, nullptr) << id;
        return r ? *r : none;
    }
};

// What a W-2 of the table shows, worked out by hand.
struct Expected {
    std::uint32_t employee;
    const char *box1, *box3, *box5;
    std::vector<std::string> box12;  // "code amount"
    std::vector<std::string> box14;  // "description amount"
};

TEST_F(W2FiguresTest, TheTableOfEmployeesGivesTheHandWorkedW2s) {
    // Five box-12 entries: four typed with the prior figures and a deduction coded E.
    employee(11, "Able", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("50000");
        r.YTDSSWAGEUser = D("50000");
        r.YTDMCWAGEUser = D("50000");
        r.W212aCode = "A";
        r.W212aAmount = D("10");
        r.W212bCode = "B";
        r.W212bAmount = D("20");
        r.W212cCode = "C";
        r.W212cAmount = D("30");
        r.W212dCode = "D";
        r.W212dAmount = D("40");
    });
    deduction(11, 50, "E", "403(b)", "100");
    // Box 14: overtime, the state's SDI, the section 125 plan (priority 5), a typed entry after it,
    // and a typed entry repeating the overtime, which is left off the form and kept on file.
    employee(12, "Baker", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("30000");
        r.YTDOVERTIMEAMOUNTUser = D("80");
        r.W214Desc = "Overtime";
        r.W214Amount = D("7");
        r.W214Desc2 = "Parking";
        r.W214Amount2 = D("5");
    });
    state(12, "CA", 1, "30000", "900", "100");
    deduction(12, 60, "", "Cafeteria plan", "0", 1);
    // Social Security wages above the wage base.
    employee(13, "Cole", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("200000");
        r.YTDSSWAGEUser = D("200000");
        r.YTDMCWAGEUser = D("200000");
    });
    // Only dependent care benefits: no W-2.
    employee(14, "Dunn", [](PRPriorRecord& r) { r.W210 = D("50"); });
    // An executive, left out without the executive right.
    employee(
        15, "Eads", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("90000"); }, 1);
    // Three states and a locality: CA with Los Angeles and TX on the W-2, AZ on a W-2 of its own.
    employee(16, "Ford", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("60000"); });
    state(16, "CA", 1, "30000", "600");
    state(16, "TX", 2, "20000", "0");
    state(16, "AZ", 3, "10000", "250");
    locality(16, "LA", "30000", "300");
    session.expect_message("Do you want to create additional W-2s", "Yes");
    run();

    const std::vector<Expected> table = {
        {11, "50000.00", "50000.00", "50000.00", {"A 10.00", "B 20.00", "C 30.00", "D 40.00"}, {}},
        {12,
         "30000.00",
         "0.00",
         "0.00",
         {},
         {"Overtime 80.00", "CA SDI 100.00", "Cafeteria plan 0.00", "Parking 5.00"}},
        {13, "200000.00", "168600.00", "200000.00", {}, {}},
        {16, "60000.00", "0.00", "0.00", {}, {}},
    };
    for (const Expected& e : table) {
        const W2Record& r = w2(e.employee);
        EXPECT_EQ(r.box[1].to_string(2), e.box1) << e.employee;
        EXPECT_EQ(r.box[3].to_string(2), e.box3) << e.employee;
        EXPECT_EQ(r.box[5].to_string(2), e.box5) << e.employee;
        std::vector<std::string> box12, box14;
        for (std::size_t i = 0; i < 4; ++i) {
            if (!r.box12_code[i].empty())
                box12.push_back(r.box12_code[i].clip() + " " + r.box12_amount[i].to_string(2));
            if (!r.box14_desc[i].empty())
                box14.push_back(r.box14_desc[i].clip() + " " + r.box14_amount[i].to_string(2));
        }
        EXPECT_EQ(box12, e.box12) << e.employee;
        EXPECT_EQ(box14, e.box14) << e.employee;
    }
    // The fifth box 12 item on a further W-2 after the employee's: boxes a to f repeated, every
    // money box blank.
    const W2RecordQueue& queue = W2Run().W2Queue;
    ASSERT_GE(queue.size(), 2u);
    ASSERT_EQ(queue.employee_at(1), 11u);
    const W2Record second = queue[1];
    EXPECT_EQ(second.box12_code[0].clip() + " " + second.box12_amount[0].to_string(2), "E 100.00");
    EXPECT_TRUE(second.box12_code[1].empty());
    EXPECT_EQ(second.W2SSN.clip(), w2(11).W2SSN.clip());
    EXPECT_EQ(second.W2FULLNAME.clip(), w2(11).W2FULLNAME.clip());
    EXPECT_EQ(second.W2FEDTAXID.clip(), "34-1234567");
    EXPECT_EQ(second.W2LINETHREE.clip(), w2(11).W2LINETHREE.clip());
    EXPECT_NE(second.W2CONTROL.clip(), w2(11).W2CONTROL.clip());
    for (std::size_t b = 1; b <= 11; ++b) EXPECT_TRUE(second.box[b].is_zero()) << b;
    EXPECT_TRUE(second.W2BOX13B.empty());
    EXPECT_TRUE(second.states[0].state.empty());
    EXPECT_EQ(W2Run().first_of(14), nullptr);
    EXPECT_EQ(W2Run().first_of(15), nullptr);
    // The repeated entry stays as it was typed.
    PRP.EmployeeID = 12;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    EXPECT_EQ(PRP.W214Desc.clip(), "Overtime");

    // Ford: the two states in their order with the locality in its state's row, then AZ alone.
    const W2Record& ford = w2(16);
    EXPECT_EQ(ford.states[0].state.clip(), "CA");
    EXPECT_EQ(ford.states[0].id.clip(), "CA-111");
    EXPECT_EQ(ford.states[0].locality.clip(), "LOS ANGELES");
    EXPECT_EQ(ford.states[0].local_tax.to_string(2), "300.00");
    EXPECT_EQ(ford.states[1].state.clip(), "TX");
    const W2Record& further = W2Run().W2Queue.back();
    EXPECT_EQ(further.W2EMPLOYEEID, 16u);
    EXPECT_EQ(further.states[0].state.clip(), "AZ");
    EXPECT_EQ(further.states[0].tax.to_string(2), "250.00");
    EXPECT_EQ(further.W2CONTROL.clip().substr(0, 11), "E000016-S1-");  // AZ is the first state on file
    // Boxes a to f and its state only: the federal figures are on the employee's own W-2.
    EXPECT_EQ(further.W2SSN.clip(), ford.W2SSN.clip());
    for (std::size_t b = 1; b <= 11; ++b) EXPECT_TRUE(further.box[b].is_zero()) << b;
    // The employee W-2s count once in the W-3; the state totals take every form.
    EXPECT_EQ(W2Run().w3.box[1].to_string(2), "340000.00");
    EXPECT_EQ(W2Run().COUNT, 6u);
    std::map<std::string, std::string> taxes;
    for (const StateTotal& t : W2Run().StateTotalsQueue) taxes[t.QSTATE.clip()] = t.QBOX17.to_string(2);
    EXPECT_EQ(taxes,
              (std::map<std::string, std::string>{{"AZ", "250.00"}, {"CA", "1500.00"}, {"TX", "0.00"}}));
}

// Employees in name order whose states change from one to the next, back and forth: each W-2
// shows its own state's employer id (the first 15 characters of a 20-character id), never the
// previous employee's.
TEST_F(W2FiguresTest, EachW2ShowsItsOwnStatesIdAsTheStatesChange) {
    PRS = PRStateRecord{};
    PRS.StateID = "NV";
    PRS.TaxID = "NV-1234567890123-XYZ";
    ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
    const struct {
        std::uint32_t id;
        const char* last;
        const char* first_state;
        const char* second_state;
    } people[] = {{21, "Abbot", "CA", nullptr}, {22, "Bragg", "TX", nullptr}, {23, "Crane", "CA", nullptr},
                  {24, "Drake", "NV", nullptr}, {25, "Evans", "NV", nullptr}, {26, "Frost", "AZ", "CA"}};
    for (const auto& p : people) {
        employee(p.id, p.last, [](PRPriorRecord& r) { r.YTDFedGrossUser = D("1000"); });
        state(p.id, p.first_state, 1, "1000", "10");
        if (p.second_state) state(p.id, p.second_state, 2, "500", "5");
    }
    run();

    const std::pair<std::uint32_t, const char*> ids[] = {{21, "CA-111"},          {22, "TX-222"},
                                                         {23, "CA-111"},          {24, "NV-123456789012"},
                                                         {25, "NV-123456789012"}, {26, "AZ-333"}};
    for (const auto& [employee, id] : ids) EXPECT_EQ(w2(employee).states[0].id.clip(), id) << employee;
    EXPECT_EQ(w2(26).states[1].state.clip(), "CA");
    EXPECT_EQ(w2(26).states[1].id.clip(), "CA-111");
    EXPECT_EQ(w2(25).states[1].id.clip(), "");
}

// The employee's own box-14 entries as each W-2 shows them: an entry with an amount in any of the
// four places, at the field's full width; entries without an amount left off; an entry repeating
// the automatic overtime item left off in its first place only.
TEST_F(W2FiguresTest, OwnBox14EntriesAreTakenFromEveryPlace) {
    employee(31, "Gale", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.W214Desc4 = "Union dues local 123";
        r.W214Amount4 = D("12.34");
    });
    employee(32, "Hale", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.W214Desc = "Parking";
        r.W214Desc3 = "Tuition";
        r.W214Amount3 = D("9999999999999.99");
    });
    employee(33, "Irwin", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.YTDOVERTIMEAMOUNTUser = D("80");
        r.W214Desc = "Overtime";
        r.W214Desc2 = "Overtime";
        r.W214Amount2 = D("9");
    });
    employee(34, "Jones", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.W214Desc = "Parking";
        r.W214Desc2 = "Tuition";
    });
    employee(35, "Kemp", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.YTDOVERTIMEAMOUNTUser = D("80");
        r.W214Desc = "Overtime";
        r.W214Amount = D("7");
    });
    run();

    const std::pair<std::uint32_t, std::vector<std::string>> table[] = {
        {31, {"Union dues local 123 12.34"}},
        {32, {"Tuition 9999999999999.99"}},
        {33, {"Overtime 80.00", "Overtime 9.00"}},
        {34, {}},
        {35, {"Overtime 80.00"}},
    };
    for (const auto& [employee, expected] : table) {
        const W2Record& r = w2(employee);
        std::vector<std::string> box14;
        for (std::size_t i = 0; i < 4; ++i)
            if (!r.box14_desc[i].empty())
                box14.push_back(r.box14_desc[i].clip() + " " + r.box14_amount[i].to_string(2));
        EXPECT_EQ(box14, expected) << employee;
    }
}

TEST_F(W2FiguresTest, RailroadPayrollMovesTheRailroadTaxesToBox14) {
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), Level::Benign);
    SYS.PAYROLLTYPE = 1;
    ASSERT_EQ(Access_Systems().Update(), Level::Benign);
    employee(21, "Rail", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("40000");
        r.YTDSSWAGEUser = D("40000");
        r.YTDSocialSecurityUser = D("2480");
        r.YTDTier2EmpleUser = D("1000");
        r.YTDMedicareUser = D("580");
        r.YTDSSTipsUser = D("10");
    });
    run();
    const W2Record& r = w2(21);
    for (const int b : {3, 4, 5, 6, 7}) EXPECT_TRUE(r.box[static_cast<std::size_t>(b)].is_zero()) << b;
    EXPECT_TRUE(r.box14_desc[0].empty());
    EXPECT_EQ(r.box14_desc[1].clip() + " " + r.box14_amount[1].to_string(2), "RRTA1 2480.00");
    EXPECT_EQ(r.box14_desc[2].clip() + " " + r.box14_amount[2].to_string(2), "RRTA2 1000.00");
    EXPECT_EQ(r.box14_desc[3].clip() + " " + r.box14_amount[3].to_string(2), "RRTA1M 580.00");
}

// Oklahoma's own state records: the city tax code and the locality in the RS record, the state's
// totals in its RV record, and the copy of the file under the name Oklahoma expects.
TEST_F(W2FiguresTest, OklahomaGetsItsOwnStateRecordsAndACopyOfTheFile) {
    employee(31, "Okie", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("40000");
        r.YTDSSWAGEUser = D("40000");
        r.YTDMCWAGEUser = D("40000");
    });
    state(31, "OK", 1, "40000", "1200");
    locality(31, "TUL", "40000", "150");
    // Maryland's layouts beside it: no state code up front, the employer and the exemptions.
    employee(32, "Mary", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("25000"); });
    PRE.EmployeeID = 32;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.StateExempt = D("2");
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    state(32, "MD", 1, "25000", "900");
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    session.expect_message("Electronic file was saved as", "OK");
    session.expect_message("Because Oklahoma wages were reported", "OK");
    session.expect_message("Electronic file creation is now complete", "OK");
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    run([&] {
        PRLIM.REPORTBASEDON = "N";
        PRLIM.INCLUDEGL = 1;
        PRLIM.INCLUDEOTHER = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    const std::string file = read_binary(folder + "/w2.txt").bytes;
    std::vector<std::string> recs;
    for (std::size_t at = 0; at + 514 <= file.size(); at += 514) recs.push_back(file.substr(at, 512));
    const auto all = [&](const char* id) {
        std::vector<std::string> out;
        for (const std::string& r : recs)
            if (r.compare(0, 2, id) == 0) out.push_back(r);
        return out;
    };
    ASSERT_EQ(all("RS").size(), 2u);
    ASSERT_EQ(all("RV").size(), 2u);
    const std::string md = all("RS")[0], md_rv = all("RV")[0];  // Mary sorts before Okie
    EXPECT_EQ(md.substr(2, 2), "  ");
    EXPECT_EQ(md.substr(273, 2), "24");
    EXPECT_EQ(md.substr(327, 9), "341234567");
    EXPECT_EQ(md.substr(337, 8), "MD123456");
    EXPECT_EQ(md.substr(345, 11), "00002500000");  // RW box 1
    EXPECT_EQ(md.substr(367, 2), "02");
    EXPECT_EQ(md_rv.substr(0, 13), "RV24MW5082024");
    EXPECT_EQ(md_rv.substr(142, 6), "000001");
    EXPECT_EQ(md_rv.substr(244, 12), "000002500000");
    const std::string rs = all("RS")[1], rv = all("RV")[1];
    ASSERT_FALSE(rs.empty());
    EXPECT_EQ(rs.substr(2, 2), "40");
    EXPECT_EQ(rs.substr(275, 11), "00004000000");  // state wages 276-286
    EXPECT_EQ(rs.substr(286, 11), "00000120000");  // state tax 287-297
    EXPECT_EQ(rs.substr(307, 1), "C");             // a city tax
    EXPECT_EQ(rs.substr(319, 11), "00000015000");  // local tax 320-330
    EXPECT_EQ(rs.substr(337, 15), "OK-4444        ");
    ASSERT_FALSE(rv.empty());
    EXPECT_EQ(rv.substr(2, 9), "400000001");          // "40" and one record
    EXPECT_EQ(rv.substr(11, 9), "341234567");         // the employer's EIN
    EXPECT_EQ(rv.substr(41, 15), "000000004000000");  // wages 42-56
    EXPECT_EQ(read_binary(folder + "/W2_001_2024_341234567.txt").bytes, file);
}

// A run over most employees reads each file once for all of them; a run over a few reads each
// employee's rows alone. Both give the same W-2s and the same file lines: the first of two rows
// of a state counts, another year's rows do not, the employee's own settings hold.
TEST_F(W2FiguresTest, ReadingEveryEmployeesRowsAtOnceChangesNoFigure) {
    employee(41, "Gray", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("61000");
        r.YTDSSWAGEUser = D("61000");
        r.YTDMCWAGEUser = D("61000");
        r.W212aCode = "W";
        r.W212aAmount = D("15");
    });
    state(41, "CA", 1, "31000", "610", "40");
    state(41, "TX", 2, "20000", "0");
    state(41, "AZ", 3, "10000", "250");
    locality(41, "LA", "31000", "310");
    deduction(41, 70, "D", "401(k)", "300");
    ASSERT_EQ(Access_PRPriorS().PrimeRecord(), Level::Benign);
    PRPS.EmployeeID = 41;
    PRPS.StateID = "CA";
    PRPS.EarningsYear = 2023;  // another year's figures
    PRPS.YTDStateGrossUser = D("5");
    ASSERT_EQ(Access_PRPriorS().TryInsert(), Level::Benign);
    POL = POLIMITSRecord{};
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = "41";
    POL.OverrideDefault = 1;
    POL.PrintLocalTaxInfo = 1;
    POL.PrintDeductionsInBox12 = 1;
    ASSERT_EQ(Access_POLIMITS().TryInsert(), Level::Benign);
    for (std::uint32_t id = 42; id <= 46; ++id) {
        employee(id, "Hale", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("1000"); });
        state(id, "TX", 1, "1000", "0");
    }

    // The same rows either way, first of a state and year alone.
    core::W2YearRows at_once(2024, true), alone(2024, false);
    const core::W2EmployeeRows &a = at_once.of(41), &b = alone.of(41);
    // An employee holds a state once (the key refuses a second row).
    ASSERT_EQ(a.states.size(), 3u);
    ASSERT_EQ(b.states.size(), 3u);
    ASSERT_EQ(a.state_figures.size(), 3u);
    ASSERT_EQ(b.state_figures.size(), 3u);
    EXPECT_EQ(a.state_figures_of("CA")->gross.to_string(2), "31000.00");
    EXPECT_EQ(b.state_figures_of("CA")->gross.to_string(2), "31000.00");
    EXPECT_EQ(a.state("CA")->sort, 1u);
    EXPECT_EQ(b.state("CA")->sort, 1u);
    ASSERT_TRUE(a.settings && b.settings);
    EXPECT_EQ(a.deduction_figures_of(70)->year.to_string(2), "300.00");
    EXPECT_TRUE(at_once.of(99).states.empty());

    const auto record_text = [](const W2Record& r) {
        std::string t = r.W2SSN.clip() + "|" + r.W2FULLNAME.clip() + "|";
        for (std::size_t i = 1; i <= 11; ++i) t += r.box[i].to_string(2) + " ";
        for (std::size_t i = 0; i < 4; ++i)
            t += "|" + r.box12_code[i].clip() + " " + r.box12_amount[i].to_string(2) + " " +
                 r.box14_desc[i].clip() + " " + r.box14_amount[i].to_string(2);
        for (const W2StateRow& s : r.states)
            t += "|" + s.state.clip() + " " + s.id.clip() + " " + s.wages.to_string(2) + " " +
                 s.tax.to_string(2) + " " + s.locality.clip() + " " + s.local_wages.to_string(2) + " " +
                 s.local_tax.to_string(2);
        return t;
    };
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    for (const char* m : {"Do you want to create additional W-2s", "Electronic file was saved as",
                          "Electronic file creation is now complete"})
        session.always_message(m, m[0] == 'D' ? "Yes" : "OK");
    session.always_message("already exists.||Replace it?", "Yes");  // the second run's file
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    struct Outcome {
        std::vector<std::string> records, lines;
    };
    const auto run_over = [&](std::uint8_t selection) {
        run([&] {
            PRLIM.REPORTBASEDON = "N";
            PRLIM.INCLUDEGL = 1;
            PRLIM.INCLUDEOTHER = 1;
            PRLIM.QUARTER = 2;
            PRLIM.SELECTEDEMPLOYEES = selection;
            PRLIM.EMPLOYEEFROM = 41;
            PRLIM.EMPLOYEETO = 41;
            PRLIM.W2Filename = folder + "^w2.txt";
        });
        Outcome o;
        for (const W2Record& r : W2Run().W2Queue)
            if (r.W2EMPLOYEEID == 41) o.records.push_back(record_text(r));
        const std::string file = read_binary(folder + "/w2.txt").bytes;
        const std::string ssn = "111220041";
        for (std::size_t at = 0; at + 514 <= file.size(); at += 514) {
            const std::string r = file.substr(at, 512);
            if ((r.starts_with("RW") && r.substr(2, 9) == ssn) ||
                (r.starts_with("RS") && r.substr(9, 9) == ssn))
                o.lines.push_back(r);
        }
        return o;
    };
    const Outcome all = run_over(0), one = run_over(1);
    ASSERT_EQ(all.records.size(), 2u);  // the employee's W-2 and AZ's
    EXPECT_EQ(all.records, one.records);
    ASSERT_EQ(all.lines.size(), 4u);  // RW and an RS for each state row
    EXPECT_EQ(all.lines, one.lines);
    EXPECT_NE(all.records[0].find("CA CA-111 31000.00 610.00 LOS ANGELES 31000.00 310.00"), std::string::npos)
        << all.records[0];
    EXPECT_NE(all.records[0].find("D 300.00"), std::string::npos) << all.records[0];
}

// A 2025 run works out the qualified overtime before the W-2 (the prior record read whole to be
// written) and stamps the employee; a read-only user's run prints the stored figures.
TEST_F(W2FiguresTest, A2025RunRecomputesTheOvertimeFirstUnlessTheUserIsReadOnly) {
    employee(51, "Otto", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("1000"); });
    PRP = PRPriorRecord{};
    ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), Level::Benign);
    PRP.EmployeeID = 51;
    PRP.EarningsYear = 2025;
    PRP.YTDFedGrossUser = D("1150");
    PRP.YTDOvertimeHours = PRP.YTDOvertimeHoursUser = D("10");
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    PRTR = PRTransRecord{};
    PRTR.TransID = 9001;
    PRTR.EmployeeID = 51;
    PRTR.Paid = 1;
    PRTR.CheckDate = make_date(3, 14, 2025);
    PRTR.OvtEarnings = D("150");
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_PRDetail().PrimeRecord(), Level::Benign);
    PRDET.TransID = 9001;
    PRDET.EmployeeID = 51;
    PRDET.RegRate = 10;
    PRDET.OvtHours = D("10");
    PRDET.OvtEarnings = D("150");
    ASSERT_EQ(Access_PRDetail().TryInsert(), Level::Benign);
    const auto overtime_on_file = [] {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 51;
        PRP.EarningsYear = 2025;
        EXPECT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
        return Decimal(PRP.YTDOVERTIMEAMOUNTUser).to_string(2);
    };

    PRREADONLY = 1;
    run([] { PRLIM.W2YEAR = 2025; });
    PRREADONLY = 0;
    EXPECT_TRUE(w2(51).box14_desc[0].empty());
    EXPECT_EQ(overtime_on_file(), "0.00");

    run([] { PRLIM.W2YEAR = 2025; });
    EXPECT_EQ(w2(51).box14_desc[0].clip() + " " + w2(51).box14_amount[0].to_string(2), "Overtime 50.00");
    EXPECT_EQ(overtime_on_file(), "50.00");
    PRE = PREmpRecord{};
    PRE.EmployeeID = 51;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    EXPECT_EQ(PRE.QualifiedOvertimeDate, today());
}

// The electronic file's records of a run: its 512-position lines in order.
std::vector<std::string> file_records(const std::string& path) {
    const std::string file = read_binary(path).bytes;
    std::vector<std::string> out;
    for (std::size_t at = 0; at + 514 <= file.size(); at += 514) out.push_back(file.substr(at, 512));
    return out;
}

// The field from..to (1-based, both ends included) of a record.
std::string field(const std::string& record, int from, int width) {
    return record.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width));
}

// Cents right-justified with zeros.
std::string cents(long long c, int width) {
    std::string d = std::to_string(c);
    return std::string(static_cast<std::size_t>(width) - d.size(), '0') + d;
}

// Every code the year's layout gives a field: an employee with that code alone gets its amount at
// its positions of RW or RO and nowhere else among the codes' fields, and its total in RT or RU.
// A and B share the field of uncollected tax on tips, so its total is both.
TEST_F(W2FiguresTest, EveryCodeWithAFieldIsWrittenThereWithItsTotal) {
    struct Case {
        const core::Box12Code* code;
        std::uint32_t employee;
        long long amount_cents;
    };
    std::vector<Case> cases;
    std::uint32_t id = 100;
    for (const core::Box12Code& c : core::kBox12Codes) {
        if (!core::Box12FileField(c.code, 2024)) continue;
        // 1,001.01 and up: a distinct amount a code, four figures before the point.
        const long long amount = 100101 + 1111LL * (id - 100);
        cases.push_back({&c, id, amount});
        const std::string code(c.code);
        employee(id, "Code", [&](PRPriorRecord& r) {
            r.W212aCode = code;
            r.W212aAmount = Decimal::from_text(std::to_string(amount / 100) + "." + cents(amount % 100, 2));
        });
        ++id;
    }
    ASSERT_EQ(cases.size(), 25u);  // every code but J, K, L, P (not taken), II, TA, TP, TT
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    session.expect_message("Electronic file was saved as", "OK");
    session.expect_message("Electronic file creation is now complete", "OK");
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    run([&] {
        PRLIM.REPORTBASEDON = "N";
        PRLIM.INCLUDEGL = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    EXPECT_EQ(core::W2ErrorQ::Records(), 0u);
    const std::vector<std::string> records = file_records(folder + "/w2.txt");
    std::map<std::string, std::string> rw, ro;  // by SSN
    std::string rt, ru, last_ssn;
    for (const std::string& r : records) {
        if (r.starts_with("RW")) rw[last_ssn = r.substr(2, 9)] = r;
        if (r.starts_with("RO")) ro[last_ssn] = r;
        if (r.starts_with("RT")) rt = r;
        if (r.starts_with("RU")) ru = r;
    }
    ASSERT_FALSE(rt.empty());
    ASSERT_FALSE(ru.empty());
    std::map<std::pair<core::Efw2Record, int>, long long> totals;
    for (const Case& k : cases) {
        const std::string ssn = std::to_string(111220000 + k.employee);
        const bool in_rw = k.code->record == core::Efw2Record::RW;
        ASSERT_EQ(rw.count(ssn), 1u) << k.code->code;
        const std::string& record = in_rw ? rw[ssn] : ro[ssn];
        ASSERT_FALSE(record.empty()) << k.code->code;
        EXPECT_EQ(field(record, k.code->employee_from, 11), cents(k.amount_cents, 11)) << k.code->code;
        for (const Case& other : cases) {
            if (other.code->record != k.code->record || other.code->employee_from == k.code->employee_from)
                continue;
            EXPECT_EQ(field(record, other.code->employee_from, 11), cents(0, 11))
                << k.code->code << " at the field of " << other.code->code;
        }
        totals[{k.code->record, k.code->total_from}] += k.amount_cents;
    }
    for (const auto& [where, total] : totals)
        EXPECT_EQ(field(where.first == core::Efw2Record::RW ? rt : ru, where.second, 15), cents(total, 15))
            << (where.first == core::Efw2Record::RW ? "RT " : "RU ") << where.second;
    // The RW fields and RT totals as the SSA's EFW2 record layouts place them, typed from the
    // layout, not from the code table.
    const struct {
        const char* code;
        int from, total;
    } kPublished[] = {{"D", 287, 145},  {"E", 298, 160},  {"F", 309, 175},  {"G", 320, 190}, {"H", 331, 205},
                      {"W", 364, 250},  {"Q", 386, 280},  {"C", 408, 310},  {"V", 419, 340}, {"Y", 430, 355},
                      {"AA", 441, 370}, {"BB", 452, 385}, {"DD", 463, 295}, {"FF", 474, 400}};
    for (const auto& p : kPublished) {
        const auto k =
            std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.code->code == p.code; });
        ASSERT_NE(k, cases.end()) << p.code;
        EXPECT_EQ(field(rw[std::to_string(111220000 + k->employee)], p.from, 11), cents(k->amount_cents, 11))
            << p.code;
        EXPECT_EQ(field(rt, p.total, 15), cents(k->amount_cents, 15)) << p.code;
    }
    // A 1,001.01 and B 1,012.12 in the one field of both.
    EXPECT_EQ(field(ru, 25, 15), cents(100101 + 101212, 15));
    // Box 11's nonqualified plans have no 457 split: none of it, nor code G, is in 353-363.
    EXPECT_EQ(field(rt, 235, 15), cents(0, 15));
}

// A code the year's layout has no field for goes on the error list by its code and the file is
// not called ready; a code the SSA does not take in the file (J) is no error.
TEST_F(W2FiguresTest, ACodeWithoutAFieldIsListedAndTheFileIsNotCalledReady) {
    employee(61, "Ivy", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("1000");
        r.W212aCode = "II";
        r.W212aAmount = D("300");
        r.W212bCode = "TT";
        r.W212bAmount = D("45");
        r.W212cCode = "J";
        r.W212cAmount = D("12");
        r.W212dCode = "C";
        r.W212dAmount = D("45");
    });
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    session.expect_message("Electronic Reporting found 2 Error(s).", "OK");
    session.on_window("BrowseW2Errors", [](framework::WindowDriver& d) { d.close(); });
    session.expect_message("Do you wish to continue creating the", "Yes");
    session.expect_message("it is not ready to be uploaded", "OK");
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    run([&] {
        PRLIM.REPORTBASEDON = "N";
        PRLIM.INCLUDEGL = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    const std::vector<core::W2ErrorQRow> rows = core::W2ErrorQ::Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].REFERENCE.clip(), "Box 12 Code II");
    EXPECT_EQ(rows[0].USERENTRY.clip(), "[300.00]");
    EXPECT_EQ(rows[0].ERRORDESCRIPTION.clip(), "Code II has no place in the TY2024 electronic file");
    EXPECT_EQ(rows[1].ERRORDESCRIPTION.clip(), "Code TT has no place in the TY2024 electronic file");
    EXPECT_EQ(rows[1].ERRORSSN.clip(), "111220061");
    // C is written in its own field all the same.
    const std::vector<std::string> records = file_records(folder + "/w2.txt");
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(field(records[2], 408, 11), cents(4500, 11));
}

// Seven box 12 items and a third state: the employee's W-2 carries four, a further W-2 the other
// three with the third state's row, one CSV row a form with one code a cell, one RW with every
// amount in its field, and the W-3's deferred compensation equal to the file's totals of it.
TEST_F(W2FiguresTest, SevenBox12ItemsMakeAFurtherW2AndEveryAmountIsFiled) {
    employee(71, "Mora", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("52000");
        r.YTDSSWAGEUser = D("52000");
        r.YTDMCWAGEUser = D("52000");
        r.W212aCode = "C";
        r.W212aAmount = D("45");
        r.W212bCode = "W";
        r.W212bAmount = D("300");
    });
    deduction(71, 81, "D", "401(k)", "130.77");
    deduction(71, 82, "AA", "Roth 401(k)", "200");
    deduction(71, 83, "DD", "Health", "2400");
    deduction(71, 84, "EE", "Roth 457(b)", "150");
    deduction(71, 85, "S", "SIMPLE", "120");
    state(71, "CA", 1, "30000", "600");
    state(71, "TX", 2, "12000", "0");
    state(71, "AZ", 3, "10000", "250");
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    for (const char* m : {"Do you want to create additional W-2s", "Electronic file was saved as",
                          "Electronic file creation is now complete", "CSV text file was saved as"})
        session.always_message(m, m[0] == 'D' ? "Yes" : "OK");
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    run([&] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    const W2RecordQueue& queue = W2Run().W2Queue;
    std::vector<W2Record> forms;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue.employee_at(i) == 71) forms.push_back(queue[i]);
    ASSERT_EQ(forms.size(), 2u);
    const auto box12 = [](const W2Record& r) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 4; ++i)
            if (!r.box12_code[i].empty())
                out.push_back(r.box12_code[i].clip() + " " + r.box12_amount[i].to_string(2));
        return out;
    };
    EXPECT_EQ(box12(forms[0]), (std::vector<std::string>{"AA 200.00", "C 45.00", "D 130.77", "DD 2400.00"}));
    EXPECT_EQ(box12(forms[1]), (std::vector<std::string>{"EE 150.00", "S 120.00", "W 300.00"}));
    EXPECT_EQ(forms[0].states[0].state.clip(), "CA");
    EXPECT_EQ(forms[0].states[1].state.clip(), "TX");
    // The totalling W-2 and its further form carry the seven codes too.
    std::vector<std::string> summary;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue.employee_at(i) == 0)
            for (const std::string& e : box12(queue[i])) summary.push_back(e);
    EXPECT_EQ(summary.size(), 7u);
    // The third state fits on the further W-2, whose money boxes stay blank.
    EXPECT_EQ(forms[1].states[0].state.clip(), "AZ");
    EXPECT_EQ(forms[1].states[0].tax.to_string(2), "250.00");
    for (std::size_t b = 1; b <= 11; ++b) EXPECT_TRUE(forms[1].box[b].is_zero()) << b;
    EXPECT_EQ(W2Run().COUNT, 2u);
    // D 130.77 + AA 200.00 + EE 150.00 + S 120.00.
    EXPECT_EQ(W2Run().w3.box[12].to_string(2), "600.77");
    EXPECT_EQ(W2Run().w3.box[1].to_string(2), "52000.00");
    std::map<std::string, std::string> taxes;
    for (const StateTotal& t : W2Run().StateTotalsQueue) taxes[t.QSTATE.clip()] = t.QBOX17.to_string(2);
    EXPECT_EQ(taxes,
              (std::map<std::string, std::string>{{"AZ", "250.00"}, {"CA", "600.00"}, {"TX", "0.00"}}));

    const std::vector<std::string> records = file_records(folder + "/w2.txt");
    std::vector<std::string> rw, ro, rt, ru;
    for (const std::string& r : records) {
        if (r.starts_with("RW")) rw.push_back(r);
        if (r.starts_with("RO")) ro.push_back(r);
        if (r.starts_with("RT")) rt.push_back(r);
        if (r.starts_with("RU")) ru.push_back(r);
    }
    ASSERT_EQ(rw.size(), 1u);
    ASSERT_EQ(ro.size(), 1u);
    ASSERT_EQ(rt.size(), 1u);
    ASSERT_EQ(ru.size(), 1u);
    const struct {
        const std::string* record;
        int from, width;
        long long cents_;
    } fields[] = {{&rw[0], 188, 11, 5200000}, {&rw[0], 287, 11, 13077}, {&rw[0], 364, 11, 30000},
                  {&rw[0], 408, 11, 4500},    {&rw[0], 441, 11, 20000}, {&rw[0], 463, 11, 240000},
                  {&ro[0], 45, 11, 12000},    {&ro[0], 111, 11, 15000}, {&rt[0], 145, 15, 13077},
                  {&rt[0], 250, 15, 30000},   {&rt[0], 310, 15, 4500},  {&rt[0], 370, 15, 20000},
                  {&rt[0], 295, 15, 240000},  {&ru[0], 55, 15, 12000},  {&ru[0], 145, 15, 15000}};
    for (const auto& f : fields)
        EXPECT_EQ(field(*f.record, f.from, f.width), cents(f.cents_, f.width)) << f.from;

    // The CSV: a row a form, one code a cell.
    run([&] {
        PRLIM.INCLUDEGL = 2;
        PRLIM.W2Filename = folder + "^w2.csv";
    });
    const std::string csv = read_binary(folder + "/w2.csv").bytes;
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        rows.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    std::size_t mora = 0;
    for (const std::string& row : rows) {
        if (row.find("Mora") == std::string::npos) continue;
        ++mora;
        EXPECT_EQ(row.find("EE S"), std::string::npos) << row;
    }
    EXPECT_EQ(mora, 2u);
    EXPECT_NE(csv.find(",EE,150.00,S,120.00,W,300.00,,"), std::string::npos) << csv;
}

// More than two states: each further state on a further W-2 that repeats boxes a to f and carries
// its state's boxes only, so no federal figure reaches the W-3 or the file twice. Vale has three
// states (one further W-2), Wick four (two), Yost two (none).
TEST_F(W2FiguresTest, FurtherStateW2sCarryTheirStatesAndNoFederalFigure) {
    PRS = PRStateRecord{};
    PRS.StateID = "NY";
    PRS.TaxID = "NY-55555";
    ASSERT_EQ(Access_PRState().TryInsert(), Level::Benign);
    const auto person = [](std::uint32_t id, const char* last, const char* wages, const char* tax,
                           const char* ss_wages) {
        employee(id, last, [&](PRPriorRecord& r) {
            r.YTDFedGrossUser = D(wages);
            r.YTDFedTaxUser = D(tax);
            r.YTDSSWAGEUser = D(ss_wages);
            r.YTDMCWAGEUser = D(wages);
            r.W212aCode = "W";
            r.W212aAmount = D("300");
            r.W214Desc = "Union dues";
            r.W214Amount = D("480");
        });
    };
    person(91, "Vale", "61000", "6100", "61000");
    state(91, "CA", 1, "31000", "610");
    state(91, "TX", 2, "20000", "0");
    state(91, "AZ", 3, "10000", "250");
    person(92, "Wick", "99999999.99", "9999999.99", "168600");
    state(92, "CA", 1, "40000000", "900000");
    state(92, "TX", 2, "30000000", "0");
    state(92, "AZ", 3, "20000000", "500000");
    state(92, "NY", 4, "9999999.99", "444444.44");
    person(93, "Yost", "30000", "3000", "30000");  // two states: one W-2
    state(93, "CA", 1, "20000", "400");
    state(93, "TX", 2, "10000", "0");
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    for (const char* m : {"Do you want to create additional W-2s", "Electronic file was saved as",
                          "Electronic file creation is now complete"})
        session.always_message(m, m[0] == 'D' ? "Yes" : "OK");
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    run([&] {
        PRLIM.INCLUDEGL = 1;
        PRLIM.INCLUDEOTHER = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });

    const W2RecordQueue& queue = W2Run().W2Queue;
    std::map<std::uint32_t, std::vector<W2Record>> forms;
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (queue.employee_at(i) != 0) forms[queue.employee_at(i)].push_back(queue[i]);
    const struct {
        std::uint32_t id;
        const char* box1;
        std::vector<std::string> further;  // "state wages tax", one a further W-2
    } cases[] = {{91, "61000.00", {"AZ 10000.00 250.00"}},
                 {92, "99999999.99", {"AZ 20000000.00 500000.00", "NY 9999999.99 444444.44"}},
                 {93, "30000.00", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<W2Record>& own = forms[c.id];
        ASSERT_EQ(own.size(), 1 + c.further.size());
        EXPECT_EQ(own[0].box[1].to_string(2), c.box1);
        EXPECT_EQ(own[0].states[0].state.clip() + own[0].states[1].state.clip(), "CATX");
        for (std::size_t k = 0; k < c.further.size(); ++k) {
            const W2Record& f = own[1 + k];
            const W2StateRow& s = f.states[0];
            EXPECT_EQ(s.state.clip() + " " + s.wages.to_string(2) + " " + s.tax.to_string(2), c.further[k]);
            EXPECT_TRUE(f.states[1].state.empty());
            EXPECT_EQ(f.W2SSN.clip(), own[0].W2SSN.clip());
            EXPECT_EQ(f.W2FEDTAXID.clip(), "34-1234567");
            EXPECT_EQ(f.W2LINETHREE.clip(), own[0].W2LINETHREE.clip());
            EXPECT_NE(f.W2CONTROL.clip(), own[0].W2CONTROL.clip());
            for (std::size_t b = 1; b <= 11; ++b) EXPECT_TRUE(f.box[b].is_zero()) << b;
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(f.box12_code[i].empty() && f.box12_amount[i].is_zero()) << i;
                EXPECT_TRUE(f.box14_desc[i].empty() && f.box14_amount[i].is_zero()) << i;
            }
            EXPECT_TRUE(f.W2BOX13A.empty() && f.W2BOX13B.empty() && f.W2BOX13C.empty());
        }
    }
    // The W-3: every form counted in box c, the federal money once.
    EXPECT_EQ(W2Run().COUNT, 6u);
    EXPECT_EQ(W2Run().w3.box[1].to_string(2), "100090999.99");
    EXPECT_EQ(W2Run().w3.box[2].to_string(2), "10009099.99");
    std::map<std::string, std::string> taxes;
    for (const StateTotal& t : W2Run().StateTotalsQueue) taxes[t.QSTATE.clip()] = t.QBOX17.to_string(2);
    EXPECT_EQ(taxes, (std::map<std::string, std::string>{
                         {"AZ", "500250.00"}, {"CA", "901010.00"}, {"NY", "444444.44"}, {"TX", "0.00"}}));

    // The file: one RW an employee, the RT totals once, a state record for every state.
    std::vector<std::string> rw, rt, rs;
    for (const std::string& r : file_records(folder + "/w2.txt")) {
        if (r.starts_with("RW")) rw.push_back(r);
        if (r.starts_with("RT")) rt.push_back(r);
        if (r.starts_with("RS")) rs.push_back(r);
    }
    ASSERT_EQ(rw.size(), 3u);
    ASSERT_EQ(rt.size(), 1u);
    EXPECT_EQ(rs.size(), 9u);
    EXPECT_EQ(field(rt[0], 3, 7), "0000003");
    EXPECT_EQ(field(rt[0], 10, 15), cents(10009099999LL, 15));  // box 1
    EXPECT_EQ(field(rt[0], 25, 15), cents(1000909999LL, 15));   // box 2
    EXPECT_EQ(field(rt[0], 250, 15), cents(90000, 15));         // W, 300.00 each
}

// The qualified overtime premium: box 14 "Overtime" on the 2025 form, box 12 code TT from the
// 2026 form on; the 2026 file has no field for TT, so the error list says so.
TEST_F(W2FiguresTest, QualifiedOvertimeIsBox12CodeTTFrom2026) {
    // A weekly employee at 40.00 with two overtime hours a week: 52 x 2 x 20.00 of premium.
    employee(81, "Otis", [](PRPriorRecord& r) { r.YTDFedGrossUser = D("1000"); });
    for (const std::uint16_t year : {2025, 2026}) {
        PRP = PRPriorRecord{};
        ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), Level::Benign);
        PRP.EmployeeID = 81;
        PRP.EarningsYear = year;
        PRP.YTDFedGrossUser = D("89440");
        PRP.YTDOVERTIMEAMOUNTUser = D("2080");
        PRP.W212aCode = "D";
        PRP.W212aAmount = D("500");
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
    }
    // 2025 stamps the employee as recomputed, so the stored premium stands.
    PRE.EmployeeID = 81;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.QualifiedOvertimeDate = make_date(12, 15, 2025);
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    const auto boxes = [] {
        std::vector<std::string> out;
        const W2Record& r = w2(81);
        for (std::size_t i = 0; i < 4; ++i) {
            if (!r.box12_code[i].empty())
                out.push_back("12 " + r.box12_code[i].clip() + " " + r.box12_amount[i].to_string(2));
            if (!r.box14_desc[i].empty())
                out.push_back("14 " + r.box14_desc[i].clip() + " " + r.box14_amount[i].to_string(2));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    run([] { PRLIM.W2YEAR = 2025; });
    EXPECT_EQ(boxes(), (std::vector<std::string>{"12 D 500.00", "14 Overtime 2080.00"}));

    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    session.expect_message("Electronic Reporting found 1 Error(s).", "OK");
    session.on_window("BrowseW2Errors", [](framework::WindowDriver& d) { d.close(); });
    session.expect_message("Do you wish to continue creating the", "No");
    session.expect_message("The electronic file creation process was halted", "OK");
    run([&] {
        PRLIM.W2YEAR = 2026;
        PRLIM.INCLUDEGL = 1;
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    EXPECT_EQ(boxes(), (std::vector<std::string>{"12 D 500.00", "12 TT 2080.00"}));
    const std::vector<core::W2ErrorQRow> rows = core::W2ErrorQ::Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].USERENTRY.clip(), "[2080.00]");
    EXPECT_EQ(rows[0].ERRORDESCRIPTION.clip(), "Code TT has no place in the TY2026 electronic file");
    EXPECT_FALSE(file_exists(folder + "/w2.txt"));
}

// Social Security tax withheld above the year's most (6.2% of the wage base, 10,453.20 for 2024)
// is listed as the wages above the base are; the most itself is not; nor is an e-mail missing
// when the definition has one. A definition without the contact's e-mail gets the RA's row.
TEST_F(W2FiguresTest, SocialSecurityTaxAboveTheYearsMostAndAMissingEmailAreListed) {
    employee(91, "Taxed", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("168600");
        r.YTDSSWAGEUser = D("168600");
        r.YTDMCWAGEUser = D("168600");
        r.YTDSocialSecurityUser = D("10453.21");
    });
    employee(92, "Exact", [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("168600");
        r.YTDSSWAGEUser = D("168600");
        r.YTDMCWAGEUser = D("168600");
        r.YTDSocialSecurityUser = D("10453.20");
    });
    const std::string folder = (company.folder() / "export").string();
    ASSERT_TRUE(make_folder(folder).ok());
    session.expect_message("Electronic Reporting found 2 Error(s).", "OK");
    session.on_window("BrowseW2Errors", [](framework::WindowDriver& d) { d.close(); });
    session.expect_message("Do you wish to continue creating the", "No");
    session.expect_message("The electronic file creation process was halted", "OK");
    run([&] {
        PRLIM.REPORTBASEDON = "N";
        PRLIM.INCLUDEGL = 1;
        PRLIM.Filename = "Pat Contact";
        PRLIM.FieldList = "";
        PRLIM.W2Filename = folder + "^w2.txt";
    });
    const std::vector<core::W2ErrorQRow> rows = core::W2ErrorQ::Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].RECORDINDICATORCODE.clip(), "RA");
    EXPECT_EQ(rows[0].REFERENCE.clip(), "Contact E-Mail/Internet [Position 446 through 485]");
    EXPECT_EQ(rows[1].ERRORSSN.clip(), "111220091");
    EXPECT_EQ(rows[1].REFERENCE.clip(), "Social Security Tax Withheld [Position 221 through 231]");
    EXPECT_EQ(rows[1].USERENTRY.clip(), "[00001045321]");
    EXPECT_NE(rows[1].ERRORDESCRIPTION.clip().find("greater than current year maximum (10453.20)"),
              std::string::npos);
}

}  // namespace
}  // namespace qal::reports::w2
