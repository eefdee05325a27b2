// The state wage files read back by a Python script at the positions the state agencies publish
// (typed here, not taken from the writers): every record its length with CR LF, each employee's
// figures and the totals equal to the quarter's prior figures in the database, and the refusals.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/W2ErrorQ.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/quarterly/wagefiles/StateWageFile.h"
#include "testing/data/sign_in_folder.h"
#include "testing/killed_writer.h"
#include "testing/module/fresh_company.h"
#include "testing/plant_file.h"
#include "testing/spawn_self.h"
#include "testing/temp_folder.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using data::Level;
using framework::WindowDriver;

// Positions (1-based first, width) of the published layouts, and the checks against the
// database's quarter-2 prior figures of 2024.
constexpr const char* kWageCheck = R"PY(
import sqlite3, sys
from decimal import Decimal
path, db, state = sys.argv[1], sys.argv[2], sys.argv[3]
data = open(path, 'rb').read()
length = {'FL': 512, 'MA': 275, 'OK': 275}[state]
assert data.endswith(b'\r\n'), 'no CR LF at the end'
recs = data[:-2].split(b'\r\n')
for r in recs:
    assert len(r) == length, 'record of %d characters: %r' % (len(r), r[:4])
recs = [r.decode('ascii') for r in recs]
f = lambda r, a, w: r[a - 1:a - 1 + w]
con = sqlite3.connect(db)
rows = con.execute("select p.EmployeeID, cast(p.Q2StateGrossUser as text), cast(p.Q2UnemploymentWagesUser as text), e.SSN "
                   "from PRPriorS p join PREmp e on e.EmployeeID = p.EmployeeID "
                   "where p.StateID = ? and p.EarningsYear = 2024 order by e.SSN", (state,)).fetchall()
cents = lambda v: int(v)  # decimals of 15,2 are kept as whole cents
want = [(r[3], cents(r[1]), cents(r[2])) for r in rows if (state == 'MA' and Decimal(r[1]) != 0) or
        (state != 'MA' and (Decimal(r[1]) != 0 or Decimal(r[2]) != 0))]
if state == 'FL':
    kinds = [f(r, 1, 2) for r in recs]
    assert kinds == ['RA', 'RE'] + ['RS'] * len(want) + ['RT'], kinds
    ra, re_, rt = recs[0], recs[1], recs[-1]
    assert f(ra, 3, 9) == '123456789' and f(ra, 12, 1) == 'E' and f(ra, 13, 7) == '7654321', ra[:40]
    assert f(ra, 38, 57).rstrip() == 'SUNSHINE BUILDERS', f(ra, 38, 57)
    assert f(ra, 396, 27).rstrip() == 'PAT PAYROLL' and f(ra, 423, 15).rstrip() == '8505550100'
    assert f(ra, 489, 10) == '8505550199'
    assert f(re_, 8, 9) == '123456789' and f(re_, 119, 22) == '100 MAIN STREET SUITE ' and f(re_, 141, 22).rstrip() == 'TALLAHASSEE'
    assert f(re_, 163, 2) == 'FL' and f(re_, 165, 9) == '323011234', f(re_, 165, 9)
    got = []
    for r in recs[2:-1]:
        assert f(r, 3, 2) == '12' and f(r, 197, 6) == '062024' and f(r, 248, 20).rstrip() == '76-54321-0', r
        got.append((int(f(r, 10, 9)), int(f(r, 203, 11)), int(f(r, 214, 11))))
    assert got == want, (got, want)
    assert int(f(rt, 10, 15)) == sum(g for _, g, _ in want), f(rt, 10, 15)
    unemp = sum(u for _, _, u in want)
    assert int(f(rt, 481, 11)) == int((Decimal(unemp) * Decimal('2.7') / 100).quantize(Decimal(1), rounding='ROUND_HALF_UP')), f(rt, 481, 11)
    print('months', int(f(rt, 492, 7)), int(f(rt, 499, 7)), int(f(rt, 506, 7)))
    first = recs[2]
    print('name', f(first, 19, 15).rstrip(), f(first, 34, 15).rstrip(), f(first, 49, 20).rstrip())
elif state == 'MA':
    kinds = [f(r, 1, 1) for r in recs]
    assert kinds == ['A', 'E'] + ['S'] * len(want) + ['T', 'F'], kinds
    a, e = recs[0], recs[1]
    assert f(a, 2, 4) == '2024' and f(a, 6, 9) == '12345678 ' and f(a, 15, 4) == 'UTAX', a[:20]
    assert f(a, 154, 5) == '32301' and f(a, 159, 5) == '-1234' and f(a, 164, 30).rstrip() == 'PAT PAYROLL'
    assert f(e, 17, 1) == ' ' and f(e, 167, 4) == 'UTAX' and f(e, 171, 2) == '25' and f(e, 188, 2) == '06', e[160:190]
    got = []
    for r in recs[2:-2]:
        assert f(r, 44, 2) == '25' and f(r, 46, 2) == '06' and f(r, 48, 2) == '24' and f(r, 50, 3) == '000'
        assert f(r, 130, 2) == '00' and f(r, 143, 4) == 'UTAX' and f(r, 135, 4) == '0322', f(r, 135, 8)
        got.append((int(f(r, 2, 9)), int(f(r, 53, 11))))
    assert got == [(s, g) for s, g, _ in want], (got, want)
    t, fin = recs[-2], recs[-1]
    assert int(f(t, 2, 7)) == len(want) and int(f(t, 13, 14)) == sum(g for _, g, _ in want)
    assert int(f(fin, 2, 10)) == len(want) and f(fin, 12, 10) == '0000000001' and int(f(fin, 26, 15)) == sum(g for _, g, _ in want)
else:
    kinds = [f(r, 1, 1) for r in recs]
    assert kinds == ['E'] + ['S'] * len(want) + ['T'], kinds
    e = recs[0]
    assert f(e, 2, 4) == '2024' and f(e, 6, 9) == '123456789' and f(e, 24, 40).rstrip() == 'Sunshine Builders'
    assert f(e, 160, 1) == 'R' and f(e, 167, 4) == 'UTAX' and f(e, 171, 2) == '40' and f(e, 173, 15).rstrip() == 'OK-998877' and f(e, 188, 2) == '06' and f(e, 190, 1) == '1'
    got = []
    for r in recs[1:-1]:
        assert f(r, 44, 2) == '40' and f(r, 143, 4) == 'UTAX' and f(r, 215, 2) == '06' and f(r, 217, 4) == '2024'
        got.append((int(f(r, 2, 9)), int(f(r, 64, 14)), int(f(r, 92, 14))))
    assert got == want, (got, want)
    t = recs[-1]
    unemp = sum(u for _, _, u in want)
    assert int(f(t, 2, 7)) == len(want) and int(f(t, 27, 14)) == sum(g for _, g, _ in want) and int(f(t, 55, 14)) == unemp
    assert f(t, 82, 6) == '015000', f(t, 82, 6)
    due = f(t, 88, 13)
    assert due.endswith('00') and int(due) == int(Decimal(unemp) * Decimal('1.5') / 100 / 100) * 100, due
    print('months', int(f(t, 227, 7)), int(f(t, 234, 7)), int(f(t, 241, 7)))
print('OK')
)PY";

class StateWageFileTest : public qal::testing::ModuleTest {
  protected:
    StateWageFileTest()
        : launches_([this](const LaunchRequest& r) {
              opened.push_back(r.argv.empty() ? "" : r.argv[0]);
              return LaunchResult{};
          }) {
        siblings::register_stand_ins();
        posting::register_posting_control();
        EXECPR = 1;
        EXPECT_TRUE(posting::sample::write_setup());
        month_periods();
        add_state("FL", "76-54321-0", 2.7);
        add_state("MA", "1234-5678", 1.1);
        add_state("OK", "OK-998877", 1.5);
        company_record();
        add_user(true);
        // Florida: two employees, one with a middle name holding a period; Massachusetts one;
        // Oklahoma a weekly and a monthly employee.
        add_employee(1, "Ann Able", "FL", 111111111, "M.J", 26);
        add_employee(2, "Bob Baker", "FL", 222222222, "", 26);
        add_employee(3, "Cy Cole", "MA", 333333333, "Q", 26);
        add_employee(4, "Dee Dunn", "OK", 444444444, "", 52);
        add_employee(5, "Eve East", "OK", 555555555, "", 12);
        post_and_pay(1, make_date(5, 20, 2024), make_date(5, 24, 2024), 5, {1, 3, 4, 5});
        post_and_pay(2, make_date(6, 14, 2024), make_date(6, 20, 2024), 6, {1, 2, 3, 4});
        folder_ = (company.folder() / "out").string();
        (void)make_folder(folder_);
    }
    ~StateWageFileTest() override {
        EXECPR = 0;
        POSTTYPE = 0;
        ReportFilter = "";
        core::W2ErrorQ::Free();
    }

    static void month_periods() {
        auto& f = Access_GLFISCAL();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF = GLFISCALRecord{};
            GLF.FiscalPeriod = p;
            ASSERT_EQ(f.TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            ASSERT_EQ(f.Update(), Level::Benign);
        }
    }
    static void add_state(const char* id, const char* tax_id, double employer_rate) {
        auto& s = Access_PRState();
        (void)s.PrimeRecord();
        PRS.StateID = id;
        PRS.StateName = id;
        PRS.TaxID = tax_id;
        PRS.UnempEmployerRate = employer_rate;
        PRS.UnempWageLimit = Decimal(7000);
        PRS.FUTACREDIT = Decimal::from_text("5.4");
        PRS.WithholdingAccount = "2140";
        PRS.UnemEmployeeAcct = "2150";
        PRS.UnempEmployerAcct = "2150";
        PRS.SDIAccount = "2150";
        PRS.WCEmployeeAcct = "2150";
        PRS.WCEmployerAcct = "2150";
        PRS.LBEmployeeAcct = "2150";
        PRS.LBEmployerAcct = "2150";
        ASSERT_EQ(s.Insert(), Level::Benign);
    }
    static void company_record() {
        auto& sys = Access_Systems();
        sys.Set();
        ASSERT_EQ(sys.Next(), Level::Benign);
        SYS.FedTaxID = "12-3456789";
        SYS.ADDRESS1 = "100 Main Street";
        SYS.ADDRESS2 = "Suite 500";
        SYS.CITY = "Tallahassee";
        SYS.STATE = "FL";
        SYS.ZIP = "32301-1234";
        SYS.PHONE = "(850) 555-0100";
        SYS.FAX = "(850) 555-0199";
        ASSERT_EQ(sys.Update(), Level::Benign);
        COMPANYNAME = "Sunshine Builders";
    }
    static void add_user(bool confidential) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        if (Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign) {
            USR.FirstName = "Pat";
            USR.LastName = "Payroll";
            USR.ViewConfidential = confidential ? 1 : 0;
            ASSERT_EQ(Access_UserFile().Update(), Level::Benign);
            return;
        }
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        USR.FirstName = "Pat";
        USR.LastName = "Payroll";
        USR.ViewConfidential = confidential ? 1 : 0;
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    }
    void add_employee(std::uint32_t id, const char* name, const char* state, std::int32_t ssn,
                      const char* middle, int periods) {
        posting::sample::SampleEmployee e{id, name};
        e.pay_periods = periods;
        ASSERT_TRUE(posting::sample::write_employee(e));
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        const std::string full = name;
        PRE.FirstName = full.substr(0, full.find(' '));
        PRE.LastName = full.substr(full.find(' ') + 1);
        PRE.SSN = ssn;
        PRE.Middle = middle;
        PRE.HireDate = make_date(3, 4, 2022);
        PRE.Status = 1;
        ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
        auto& es = Access_PREmpS();
        (void)es.PrimeRecord();
        PRES.EmployeeID = id;
        PRES.StateID = state;
        ASSERT_EQ(es.Insert(), Level::Benign);
        state_of_[id] = state;
    }
    // A salary for each employee in the list, posted and paid in the fiscal period given.
    void post_and_pay(std::uint16_t batch, Day period_end, Day check_date, std::uint16_t period,
                      const std::vector<std::uint32_t>& employees) {
        for (const auto e : employees) {
            posting::sample::SampleLine l;
            l.amount = Decimal(1000 + 250 * static_cast<int>(e));
            l.state = state_of_[e];
            ASSERT_NE(posting::sample::write_timesheet(batch, e, period_end, {l}), 0u);
        }
        posting::sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (!PRTR.Paid) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckNo = std::to_string(1000 + row);
            PRTR.Paid = 2;
            PRTR.CheckDate = check_date;
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = period;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = check_date;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        POSTTYPE = 0;
    }

    // The definition in the buffer, as the definition form leaves it.
    static void definition(const char* state, const std::string& file) {
        PRLIM = PRLimitsRecord{};
        PRLIM.LimitID = 41;
        PRLIM.StateID = state;
        PRLIM.W2YEAR = 2024;
        PRLIM.QUARTER = 2;
        PRLIM.Filename = file;
        PRLIM.NONTAXDEDUCTIONS = 12;
        PRLIM.PRINTINACTIVE = 1;
    }
    std::string check(const std::string& file, const char* state) {
        std::string out;
        EXPECT_EQ(run_and_capture(
                      {"python3", "-c", kWageCheck, file, (company.folder() / "company.db").string(), state},
                      out, true),
                  0)
            << out;
        return out;
    }
    std::string export_file(const char* state, const std::string& name,
                            const std::function<void(WindowDriver&)>& extra = {}) {
        const std::string file = folder_ + "/" + name;
        definition(state, file);
        session.expect_message("File Export is now complete.", "OK");
        session.next_window("ExportStateEOQ", [&](WindowDriver& w) {
            if (extra) extra(w);
            w.press("?EXPORT");
            w.press("?CLOSE");
        });
        open("ExportStateEOQ");
        return file;
    }
    static void set_quarter2_gross(std::uint32_t employee, const char* state, const char* amount) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        PRPS.Q2StateGrossUser = Decimal::from_text(amount);
        ASSERT_EQ(Access_PRPriorS().Update(), Level::Benign);
    }

    std::map<std::uint32_t, std::string> state_of_;
    std::string folder_;
    std::vector<std::string> opened;
    LauncherScope launches_;
};

TEST_F(StateWageFileTest, FloridaFileMatchesThePriorFiguresAndCountsThePaidMonths) {
    const std::string file = export_file("FL", "florida.txt");
    const std::string out = check(file, "FL");
    // Ann paid in May and June, Bob in June only.
    EXPECT_NE(out.find("months 0 1 2"), std::string::npos) << out;
    EXPECT_NE(out.find("name ANN MJ ABLE"), std::string::npos) << out;
    EXPECT_NE(out.find("OK"), std::string::npos) << out;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // social security numbers
    EXPECT_FALSE(file_exists(join_path(company.folder().string(), "File1.txt")));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], folder_ + "/");
}

// A state's employees with their quarter figures, read in one pass of the prior figures when the
// file's employees are many against the file's rows and fetched by key when few: either way the row
// the fetch by employee, state and year finds (the first of two alike), no other year, no state
// stored otherwise, no employee without a row of the state.
TEST_F(StateWageFileTest, AStatesQuarterFiguresAreTheRowsTheKeyFindsWhetherPassedOrFetched) {
    // Bob's row of the year becomes one of another year, ahead of his rows added after it.
    const auto set_figures = [](std::uint32_t employee, std::uint16_t year, const char* gross,
                                const char* unemployment) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = "FL";
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        PRPS.EarningsYear = year;
        PRPS.Q2StateGrossUser = Decimal::from_text(gross);
        PRPS.Q2UnemploymentWagesUser = Decimal::from_text(unemployment);
        ASSERT_EQ(Access_PRPriorS().Update(), Level::Benign);
    };
    const auto add_row = [](std::uint32_t employee, const char* state, std::uint16_t year, const char* gross,
                            const char* unemployment) {
        ASSERT_EQ(Access_PRPriorS().PrimeRecord(), Level::Benign);
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = year;
        PRPS.Q2StateGrossUser = Decimal::from_text(gross);
        PRPS.Q2UnemploymentWagesUser = Decimal::from_text(unemployment);
        ASSERT_EQ(Access_PRPriorS().Insert(), Level::Benign);
    };
    // Dee's and Eve's rows gone, so that the two Florida employees are many against the rows.
    for (const std::uint32_t employee : {4u, 5u}) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = "OK";
        PRPS.EarningsYear = 2024;
        ASSERT_EQ(Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR), Level::Benign);
        ASSERT_EQ(Access_PRPriorS().Delete(), Level::Benign);
    }
    set_figures(1, 2024, "12345678.91", "7000.00");
    set_figures(2, 2023, "22222222.22", "2.22");
    add_row(1, "FL", 2024, "11111111.11", "1.11");  // after Ann's first row: the fetch finds the first
    add_row(2, "fl", 2024, "33333333.33", "3.33");
    add_row(2, "FL", 2024, "98765432.19", "0.01");
    add_row(3, "FL", 2024, "44444444.44", "4.44");  // Cy has no Florida row
    const auto expect_figures = [] {
        const std::vector<WageEmployee> got = StateWageEmployees("FL", 2024, 2);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].id, 1u);
        EXPECT_EQ(got[0].gross.to_string(2), "12345678.91");
        EXPECT_EQ(got[0].unemployment.to_string(2), "7000.00");
        EXPECT_EQ(got[1].id, 2u);
        EXPECT_EQ(got[1].gross.to_string(2), "98765432.19");
        EXPECT_EQ(got[1].unemployment.to_string(2), "0.01");
    };
    // Two employees against the file's seven rows: one pass (a fetch costs about three and a half
    // rows of the pass).
    ASSERT_LE(Access_PRPriorS().Records(), 7);
    {
        SCOPED_TRACE("one pass");
        expect_figures();
    }
    for (std::uint16_t year = 2000; year < 2020; ++year) add_row(4, "OK", year, "55555555.55", "5.55");
    ASSERT_GT(Access_PRPriorS().Records(), 7);
    {
        SCOPED_TRACE("fetched");
        expect_figures();
    }
}

// The employees of a file kept from one pass of PREmp when they are most of the company's, else
// fetched: either way each one's fields as entered, and an id without a row blank but for the id.
TEST_F(StateWageFileTest, AFilesEmployeesComeAsEnteredWhetherKeptOrFetched) {
    std::vector<WageEmployee> everyone;
    auto& e = Access_PREmp();
    for (e.Set(PRE_KEYEMPLOYEEID); e.Next() == Level::Benign;) everyone.push_back({PRE.EmployeeID, {}, {}});
    ASSERT_GE(everyone.size(), 5u);
    std::vector<WageEmployee> few = {{1, {}, {}}, {5, {}, {}}, {99, {}, {}}};
    everyone.push_back({99, {}, {}});
    // Ann and Eve as added: names, SSN, middle name, pay periods, hire date, active.
    const struct {
        std::uint32_t id;
        const char *first, *last, *middle;
        std::int32_t ssn;
        int periods;
    } entered[] = {{1, "Ann", "Able", "M.J", 111111111, 26}, {5, "Eve", "East", "", 555555555, 12}};
    for (const std::vector<WageEmployee>* list : {&everyone, &few}) {
        SCOPED_TRACE(list == &few ? "fetched" : "kept from one pass");
        const WageEmployeeRows rows(*list);
        WageEmployeeRow row;
        for (const auto& want : entered) {
            ASSERT_TRUE(rows.fetch(want.id, row));
            EXPECT_EQ(row.EmployeeID, want.id);
            EXPECT_EQ(row.FirstName.clip(), want.first);
            EXPECT_EQ(row.LastName.clip(), want.last);
            EXPECT_EQ(row.Middle.clip(), want.middle);
            EXPECT_EQ(row.SSN, want.ssn);
            EXPECT_EQ(row.PayPeriods.to_int64(), want.periods);
            EXPECT_EQ(row.HireDate, make_date(3, 4, 2022));
            EXPECT_EQ(row.Status, 1);
        }
        EXPECT_FALSE(rows.fetch(99, row));
        EXPECT_EQ(row.EmployeeID, 99u);
        EXPECT_EQ(row.LastName.clip(), "");
        EXPECT_EQ(row.SSN, 0);
    }
}

// The paychecks of a list of employees, read in one walk when the list holds most of the company's
// employees and in a walk each when it holds few: either way exactly theirs, each once, whatever
// the list's order or repeats, the other employees' paychecks between them passed over.
TEST_F(StateWageFileTest, EachPaycheckOfAListIsHandedOnceWhetherTheListIsLongOrShort) {
    std::vector<std::uint32_t> everyone;
    auto& e = Access_PREmp();
    for (e.Set(PRE_KEYEMPLOYEEID); e.Next() == Level::Benign;) everyone.push_back(PRE.EmployeeID);
    ASSERT_GE(everyone.size(), 5u);
    std::multiset<std::pair<std::uint32_t, std::int32_t>> all;  // employee, paycheck
    auto& t = Access_PRTrans();
    for (t.Set(PRTR_KEYTRANSID); t.Next() == Level::Benign;) all.insert({PRTR.EmployeeID, PRTR.TransID});
    // Ann 2, Bob 1, Cy 2, Dee 2 and Eve 1 paychecks, as posted.
    ASSERT_EQ(all.size(), 8u);
    std::vector<std::uint32_t> all_but_bob;
    for (const std::uint32_t id : everyone)
        if (id != 2) all_but_bob.push_back(id);
    const struct {
        const char* name;
        std::vector<std::uint32_t> list;
        std::size_t expected;
    } cases[] = {{"everyone, one walk", everyone, 8},
                 {"all but Bob, one walk past his paycheck", all_but_bob, 7},
                 {"Bob alone, a walk", {2}, 1},
                 {"Eve, Bob and Eve again, a walk each", {5, 2, 5}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::multiset<std::pair<std::uint32_t, std::int32_t>> handed, wanted;
        static constexpr std::string_view kFields[] = {"TransID"};
        EachPaycheckOf(c.list, kFields, [&] { handed.insert({PRTR.EmployeeID, PRTR.TransID}); });
        for (const auto& row : all)
            if (std::find(c.list.begin(), c.list.end(), row.first) != c.list.end()) wanted.insert(row);
        EXPECT_EQ(handed.size(), c.expected);
        EXPECT_EQ(handed, wanted);
    }
}

// Florida's RT-6 instructions count who received pay for the payroll period including the 12th:
// Bob's June paycheck paid the biweekly period 05/12-05/25, so he counts in May, not June.
TEST_F(StateWageFileTest, FloridaCountsThePayrollPeriodIncludingTheTwelfth) {
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> rows;
    for (tr.Set(PRTR_KEYTRANSID); tr.Next() == Level::Benign;)
        if (PRTR.EmployeeID == 2) rows.push_back(tr.Position());
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(tr.Reget(rows[0]), Level::Benign);
    PRTR.PeriodEndDate = make_date(5, 25, 2024);
    ASSERT_EQ(tr.Update(), Level::Benign);
    const std::string out = check(export_file("FL", "florida.txt"), "FL");
    // Ann: 05/07-05/20 and 06/01-06/14; Bob 05/12-05/25.
    EXPECT_NE(out.find("months 0 2 1"), std::string::npos) << out;
}

TEST_F(StateWageFileTest, MassachusettsAndOklahomaFilesMatchThePriorFigures) {
    EXPECT_NE(check(export_file("MA", "ma.txt"), "MA").find("OK"), std::string::npos);
    // Day 12: Dee (weekly) counts for a period ending the 12th to the 18th, so in June (the 14th)
    // and not in May (the 20th); Eve (monthly) for the 12th to the 28th, so in May; she has no
    // June check.
    const std::string ok =
        export_file("OK", "ok.txt", [](WindowDriver& w) { w.type("?StateAccountNumber", "OK-998877"); });
    const std::string out = check(ok, "OK");
    EXPECT_NE(out.find("OK"), std::string::npos) << out;
    EXPECT_NE(out.find("months 0 1 1"), std::string::npos) << out;
}

// Dee's June check with every line in Florida: it counts for no month in Oklahoma, while Eve's May
// check, whose lines lie between other employees' lines, still does.
TEST_F(StateWageFileTest, OklahomaCountsOnlyChecksWithALineInOklahoma) {
    auto& d = Access_PRDetail();
    std::vector<std::int64_t> dee_june;
    for (d.Set(PRDET_KEYDETAILID); d.Next() == Level::Benign;)
        if (PRDET.EmployeeID == 4 && month_of(PRDET.PeriodEndDate) == 6) dee_june.push_back(d.Position());
    ASSERT_FALSE(dee_june.empty());
    for (const std::int64_t row : dee_june) {
        ASSERT_EQ(d.Reget(row), Level::Benign);
        PRDET.State = "FL";
        ASSERT_EQ(d.Update(), Level::Benign);
    }
    const std::string ok =
        export_file("OK", "ok.txt", [](WindowDriver& w) { w.type("?StateAccountNumber", "OK-998877"); });
    const std::string out = check(ok, "OK");
    EXPECT_NE(out.find("months 0 1 0"), std::string::npos) << out;
}

// A pasted or imported name with a line break, a TAB, another control character and an accent:
// each state's file keeps every record at its length, one line each, and reads the name folded.
TEST_F(StateWageFileTest, ControlCharactersAndAccentsInANameKeepEveryRecordWhole) {
    for (const std::uint32_t id : {1u, 3u, 4u}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.LastName = id == 1 ? "Alva\r\nS999999999EVIL" : "Ru\tiz\r\nRS\x01";
        PRE.FirstName = "Jos\xc3\xa9";
        ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
    }
    const std::string fl = export_file("FL", "florida.txt");
    const std::string out = check(fl, "FL");
    EXPECT_NE(out.find("name JOSE MJ ALVA  S999999999EVIL"), std::string::npos) << out;
    EXPECT_NE(check(export_file("MA", "ma.txt"), "MA").find("OK"), std::string::npos);
    const std::string ok =
        export_file("OK", "ok.txt", [](WindowDriver& w) { w.type("?StateAccountNumber", "OK-998877"); });
    EXPECT_NE(check(ok, "OK").find("OK"), std::string::npos);
}

TEST_F(StateWageFileTest, ErrorRowsAreListedAndTheAnswerDecides) {
    // A blank contact name is an error of the submitter record: No leaves the earlier file.
    const std::string file = folder_ + "/fl.txt";
    ASSERT_TRUE(qal::testing::plant_file(file, "earlier").ok());
    std::vector<std::string> printed;
    GLO.PRINTPREVIEW = 1;
    session.on_window("PrintW2Errors", [](WindowDriver& w) {
        while (w.is_open()) w.tick();
    });
    session.on_preview("", [&](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) printed.push_back(t.text);
        return report::PreviewAnswer{};
    });
    for (const bool go_on : {false, true}) {
        definition("FL", file);
        PRLIM.ReportTitle = "Florida wages";
        PRLIM.Report = "Quarter End";
        // Stored, as the quarter-end list's definitions are: the error report prints for it.
        const PRLimitsRecord shown = PRLIM;
        if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == Level::Benign) {
            PRLIM = shown;
            ASSERT_EQ(Access_PRLimits().TryUpdate(), Level::Benign);
        } else {
            PRLIM = shown;
            ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        }
        session.expect_message("File Export found 1 Error(s).", "OK");
        session.next_window("BrowseW2Errors", [](WindowDriver& w) {
            EXPECT_EQ(w.rows("?LIST1"), 1);
            // The contact is the employer record's: its id is the employer's EIN.
            EXPECT_EQ(w.cell("?LIST1", 1, 2), "12-3456789");
            EXPECT_EQ(w.cell("?LIST1", 1, 3), "Contact Name [Position 396 through 422]");
            w.press("?BUTTON1");
            w.press("?BUTTON2");
        });
        session.expect_message("Do you wish to continue File Export", go_on ? "Yes" : "No");
        session.expect_message(go_on ? "File Export is now complete." : "Export Process was halted", "OK");
        session.next_window("ExportStateEOQ", [&](WindowDriver& w) {
            w.type("?LOC:ContactName", "");
            w.press("?EXPORT");
            if (go_on) w.press("?CLOSE");
        });
        open("ExportStateEOQ");
        EXPECT_EQ(ReportFilter.clip(), "41");
        if (!go_on) {
            EXPECT_EQ(read_binary(file).bytes, "earlier");
        }
    }
    EXPECT_NE(read_binary(file).bytes.substr(395, 27), std::string(27, 'x'));
    EXPECT_EQ(read_binary(file).bytes.size(), 514u * 5);
    // The error report names the file and the definition it was made for, and what was tested.
    for (const std::string& line :
         {"Generated From: " + file, std::string("Report Title: Florida wages"),
          std::string("5 Record(s) tested"), std::string("1 Record(s) with Error(s)")})
        EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
    GLO.PRINTPREVIEW = 0;
}

// A path longer than the definition keeps is refused, typed or chosen: cut, it would name another
// file in the same folder, and the export would say it was complete.
TEST_F(StateWageFileTest, APathLongerThanItsFieldIsRefusedNotCut) {
    const std::string prefix = folder_ + "/";
    ASSERT_LT(prefix.size(), 90u);
    const std::string cut_name(100 - prefix.size(), 'w');  // what the 100-character field would keep
    const std::string too_long = prefix + cut_name + "age-file-2026-q4.txt";
    definition("FL", "");
    session.expect_message("is not a valid entry for this field.", "OK");
    session.on_file_dialog("Indicate an Export Filename", too_long);
    session.expect_message("is longer than the 100 characters this field keeps", "OK");
    session.expect_message("Please provide a filename.", "OK");
    session.next_window("ExportStateEOQ", [&](WindowDriver& w) {
        w.type("?PRLIM:Filename", too_long);
        w.press("?LOOKUPFILE");
        w.press("?EXPORT");
        w.press("?CLOSE");
    });
    open("ExportStateEOQ");
    EXPECT_FALSE(file_exists(prefix + cut_name));
    EXPECT_FALSE(file_exists(too_long));
}

TEST_F(StateWageFileTest, RefusalsWriteNothing) {
    const std::string file = folder_ + "/refused.txt";
    struct Case {
        const char* state;
        std::function<void()> arrange;
        std::function<void(WindowDriver&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"FL", [] {}, [](WindowDriver& w) { w.type("?PRLIM:Filename", ""); }, "Please provide a filename."},
        {"OK", [] {}, [](WindowDriver& w) { w.type("?StateAccountNumber", ""); },
         "Please provide a state account number."},
        {"OK", [] { set_quarter2_gross(4, "OK", "-12.50"); },
         [](WindowDriver& w) { w.type("?StateAccountNumber", "OK-1"); }, "The amount -12.50 of employee 4"},
        {"MA", [] { PRLIM.QUARTER = 5; }, [](WindowDriver&) {}, "Please choose the quarter to report."},
    };
    for (const auto& c : cases) {
        definition(c.state, file);
        c.arrange();
        session.expect_message(c.message, "OK");
        session.next_window("ExportStateEOQ", [&](WindowDriver& w) {
            c.act(w);
            w.press("?EXPORT");
            w.press("?CLOSE");
        });
        open("ExportStateEOQ");
        EXPECT_FALSE(file_exists(file)) << c.message;
    }
    // A negative figure in Florida is an error row, and the export cannot go on.
    set_quarter2_gross(2, "FL", "-5");
    definition("FL", file);
    session.expect_message("File Export found 1 Error(s).", "OK");
    session.next_window("BrowseW2Errors", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?LIST1", 1, 4), "[-5.00]");
        w.press("?BUTTON2");
    });
    session.expect_message("Export Process was halted", "OK");
    session.next_window("ExportStateEOQ", [&](WindowDriver& w) { w.press("?EXPORT"); });
    open("ExportStateEOQ");
    EXPECT_FALSE(file_exists(file));
    // Without the right to see social security numbers the window does not open.
    add_user(false);
    session.expect_message("You do not have the right to view confidential information", "OK");
    open("ExportStateEOQ");
}

// A table naming a value its writer does not give is refused with the name, never filed as
// blanks or zeros; literals and given values of every kind lay out.
TEST(WageRecordLayout, AValueNoWriterGivesIsRefusedByName) {
    constexpr WageField kFields[] = {{1, 2, WageFill::AsGiven, "=RE"},
                                     {3, 6, WageFill::Text, "name"},
                                     {9, 5, WageFill::Zeros, "wages"},
                                     {14, 4, WageFill::Zeros, "wagse"}};
    const WageRecordLayout layout{"RE", 17, kFields};
    WageValues values;
    values.text["name"] = "Lee";
    values.amount["wages"] = Decimal::from_text("12.34");
    const WageRecordText laid = LayOutWageRecord(layout, values);
    ASSERT_TRUE(laid.refused);
    EXPECT_EQ(std::string(laid.refused->field->source), "wagse");
    EXPECT_EQ(laid.refused->why, "The RE record names the value \"wagse\", which its writer does not give.");
    values.amount["wagse"] = Decimal::from_text("1");
    const WageRecordText whole = LayOutWageRecord(layout, values);
    ASSERT_FALSE(whole.refused);
    EXPECT_EQ(whole.line, "RELee   012340100");
}

// A state wage file killed while it is written, in its submitter record, its first employee's and
// its total record, leaves the earlier file at its name whole and of the killed run only its work
// copy in the run's own folder, which the rerun takes away; the rerun writes what an uninterrupted
// run writes, owner-only. The runs are child processes: this test program started again on the
// StateWageFileChild test, which may write only so many bytes to any file once the clerk presses
// Export, so the system kills it (SIGXFSZ) in the record at that count.
constexpr const char* kKillFolder = "QALPR_WAGE_KILL_FOLDER";
constexpr const char* kKillBytes = "QALPR_WAGE_KILL_BYTES";
constexpr const char* kWageFile = "florida.txt";
constexpr std::size_t kWageRecord = 514;  // 512 characters and CR LF
constexpr const char* kLastQuarter = "last quarter's file\r\n";

TEST(StateWageFileChild, Run) {
    const char* folder = std::getenv(kKillFolder);
    if (!folder) GTEST_SKIP() << "run by the kill test only";
    siblings::register_stand_ins();
    LauncherScope launches([](const LaunchRequest&) { return LaunchResult{}; });
    framework::ScriptedSession s;
    s.on_window("ExportStateEOQ", [](WindowDriver& w) {
        qal::testing::die_past_bytes_named_by(kKillBytes);
        w.press("?EXPORT");
        w.press("?CLOSE");
    });
    s.always_message("", "OK");
    SessionScope scope(s);
    ASSERT_EQ(qal::testing::sign_in_to_folder(folder), 0);
    COMPANYNAME = "Sunshine Builders";
    // The definition as the definition form leaves it in the buffer.
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = 41;
    PRLIM.StateID = "FL";
    PRLIM.W2YEAR = 2024;
    PRLIM.QUARTER = 2;
    PRLIM.Filename = (std::filesystem::path(folder) / kWageFile).string();
    PRLIM.NONTAXDEDUCTIONS = 12;
    PRLIM.PRINTINACTIVE = 1;
    (void)ProcedureTable::instance().call("ExportStateEOQ");
    data::close_thread_connection();
}

int run_wage_child(const std::filesystem::path& folder, const std::filesystem::path& tmp,
                   std::size_t bytes = 0) {
    std::vector<std::string> variables{std::string(kKillFolder) + "=" + folder.string(),
                                       "TMPDIR=" + tmp.string()};
    if (bytes) variables.push_back(std::string(kKillBytes) + "=" + std::to_string(bytes));
    const pid_t pid = qal::testing::spawn_self({"StateWageFileChild.Run", variables});
    return pid < 0 ? -1 : qal::testing::wait_for(pid);
}

std::vector<std::string> files_under(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(StateWageFileTest, AKilledFileLeavesTheEarlierOneWholeAndTheRerunWritesTheSameFile) {
    namespace fs = std::filesystem;
    data::close_thread_connection();
    qal::testing::TempFolder root;
    const auto copy = [&](const std::string& name) {
        const fs::path to = root / name;
        fs::copy(company.folder(), to, fs::copy_options::recursive);
        fs::create_directories(root / (name + "-tmp"));
        EXPECT_TRUE(qal::testing::plant_file((to / kWageFile).string(), kLastQuarter).ok());
        return to;
    };
    const fs::path clean = copy("clean");
    ASSERT_EQ(run_wage_child(clean, root / "clean-tmp"), 0);
    const std::string expected = read_binary((clean / kWageFile).string()).bytes;
    // Submitter, employer, Ann and Bob, the total.
    ASSERT_EQ(expected.size(), 5 * kWageRecord) << expected;
    EXPECT_EQ(expected.substr(0, 2), "RA");
    EXPECT_EQ(expected.substr(4 * kWageRecord, 2), "RT");
    const std::vector<std::string> left = files_under(clean);
    EXPECT_EQ(files_under(root / "clean-tmp"), std::vector<std::string>{});

    for (const std::size_t record : {0, 2, 4}) {
        SCOPED_TRACE("killed in record " + std::to_string(record + 1));
        const std::string name = "kill" + std::to_string(record);
        const fs::path folder = copy(name), tmp = root / (name + "-tmp");
        const std::size_t bytes = record * kWageRecord + kWageRecord / 2;
        const int killed = run_wage_child(folder, tmp, bytes);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
        EXPECT_EQ(read_binary((folder / kWageFile).string()).bytes, kLastQuarter);
        for (const std::string& f : files_under(folder))
            EXPECT_FALSE(f.starts_with(std::string(kWageFile) + ".part")) << f;  // nothing begun beside it
        // Nor anything of its records elsewhere: its work file had no name.
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});

        ASSERT_EQ(run_wage_child(folder, tmp), 0);
        EXPECT_EQ(read_binary((folder / kWageFile).string()).bytes, expected);
        EXPECT_EQ(files_under(folder), left);
        EXPECT_EQ(files_under(tmp), std::vector<std::string>{});
        struct stat st {};
        ASSERT_EQ(::stat((folder / kWageFile).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

}  // namespace
}  // namespace qal::reports::quarterly::wagefiles
