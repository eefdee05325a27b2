/*
 * Sets up and posts a small payroll from start to finish, then reports what came out of it. The
 * accounts, set-up records, fiscal periods, employees and timesheets are written first, inside one
 * transaction that is committed before the posting starts. The posting then runs with scripted
 * answers in place of a user, and the report is built by reading back the paycheck and ledger
 * tables. The steps share the global record buffers (GLM, SYS, PRE, PRTR and the like), so a
 * record's fields must be filled or read before the next access to its table.
 */
#include "platform/siblings/posting/demo_posting.h"

#include <map>

#include "platform/data/fiscal_period.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"

namespace qal::posting {
namespace {

using data::Level;

// Timesheets are written under this number and the same number is tagged for posting, so both uses
// must stay in step.
constexpr std::uint16_t kBatch = 1;

struct Account {
    const char* number;
    const char* description;
};
// Accounts the set-up steps leave out and a posting needs.
constexpr Account kAccounts[] = {
    {"2240", "State Withholding Payable"},
    {"2250", "Local Withholding Payable"},
    {"2260", "State Unemployment Payable"},
    {"2270", "Workers Comp Payable"},
    {"2280", "General Liability Payable"},
    {"6000", "Wages - Office"},
    {"6300", "Job Cost Labor"},
    {"9999", "Missing Accounts"},
};

// The ids are repeated as literals in write_batch, so a changed or added employee needs a matching
// timesheet there.
struct DemoEmployee {
    std::uint32_t id;
    const char* name;
    const char* marital;
    int pay_periods;
    const char* street;  // where the year-end forms reach the employee
    const char* city;
    const char* zip;
};
constexpr DemoEmployee kEmployees[] = {
    {101, "Carla Mendez", "Single", 26, "2210 Lorain Avenue", "Cleveland", "44113"},
    {102, "David Okafor", "Married", 26, "5120 Pearl Road", "Parma", "44129"},
    {103, "Erin Walsh", "Single", 26, "1875 West 25th Street", "Cleveland", "44113"},
};

// An account already on file is left as it stands, description included.
bool add_accounts() {
    auto& gl = Access_GLMaster();
    for (const Account& a : kAccounts) {
        gl.Clear();
        GLM.Account = a.number;
        if (gl.TryFetch(GLM_KEYACCOUNT) == Level::Benign) continue;
        // Cleared again after the failed look-up, so the insert starts from a blank record with
        // just the number and description set.
        gl.Clear();
        GLM.Account = a.number;
        GLM.Description = a.description;
        if (gl.TryInsert() != Level::Benign) return false;
    }
    return true;
}

// Needs the system record, state OH and locality CLE on file already; if one is absent it returns
// false. Accounts named here must exist in the ledger: most come from kAccounts.
bool complete_setup() {
    auto& sys = Access_Systems();
    sys.Set();
    if (sys.Next() != Level::Benign) return false;
    // These two are filled just when empty, while the assignments below replace whatever is there.
    if (SYS.MCAccrual.empty()) SYS.MCAccrual = SYS.MCDeduct.str();
    if (SYS.FedUnempAcct.empty()) SYS.FedUnempAcct = "2230";
    SYS.MissingAccounts = "9999";
    SYS.JobCostAccount = "6300";
    if (sys.TryUpdate() != Level::Benign) return false;

    auto& st = Access_PRState();
    st.Clear();
    PRS.StateID = "OH";
    if (st.TryFetch(PRS_KEYSTATEID) != Level::Benign) return false;
    PRS.WithholdingAccount = "2240";
    PRS.UnempEmployerAcct = "2260";
    PRS.UnemEmployeeAcct = "2260";
    PRS.WCEmployerAcct = "2270";
    PRS.WCEmployeeAcct = "2270";
    if (st.TryUpdate() != Level::Benign) return false;
    auto& lo = Access_PRLocal();
    lo.Clear();
    PRLO.LocalID = "CLE";
    if (lo.TryFetch(PRLO_KEYLOCALID) != Level::Benign) return false;
    PRLO.WithholdingAccount = "2250";
    if (lo.TryUpdate() != Level::Benign) return false;

    auto& fp = Access_GLFISCAL();
    for (std::uint16_t p = 1; p <= 12; ++p) {
        fp.Clear();
        GLF.FiscalPeriod = p;
        // A period number already on file keeps its dates and status, so just the gaps among 1 to
        // 12 are filled.
        if (fp.TryFetch(GLF_KEYFISCALPERIODUP) == Level::Benign) continue;
        (void)fp.PrimeRecord();
        GLF.FiscalPeriod = p;
        GLF.Description = "P" + std::to_string(p);
        GLF.StartDate = make_date(p, 1, 2026);
        GLF.EndDate = last_day_of_month(p, 2026);
        GLF.Status = "O";
        // Integer division maps months to quarters: 3 gives 5 / 3 = 1, 4 gives 6 / 3 = 2, and 12
        // gives 14 / 3 = 4.
        GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
        if (fp.TryInsert() != Level::Benign) return false;
    }
    return true;
}

bool add_employees() {
    auto& tt = Access_PRTaxTbl();
    tt.Clear();
    PRTT.StateID = "OH";
    tt.Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
    // The state is compared again after the read, so a row of another state is not taken; with no
    // Ohio table the employees get table 0.
    const std::uint16_t table = tt.Next() == Level::Benign && PRTT.StateID.clip() == "OH" ? PRTT.TABLEID : 0;
    for (const DemoEmployee& d : kEmployees) {
        auto& emp = Access_PREmp();
        emp.Clear();
        PRE.EmployeeID = d.id;
        // Skips the state record below as well, so an employee on file is taken to have one.
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) continue;
        (void)emp.PrimeRecord();
        PRE.EmployeeID = d.id;
        PRE.FullName = d.name;
        // The list shows "Last, First": the demo's names are "First Last".
        const std::string name = d.name;
        // Splits at the last blank: "Carla Mendez" gives last name "Mendez" and first name
        // "Carla". A name with no blank becomes the last name whole.
        const auto blank = name.rfind(' ');
        PRE.LastName = blank == std::string::npos ? name : name.substr(blank + 1);
        PRE.FirstName = blank == std::string::npos ? std::string() : name.substr(0, blank);
        PRE.Status = 1;  // active
        PRE.FedMaritalStatus = d.marital;
        PRE.PayPeriods = Decimal{d.pay_periods};
        PRE.W4FormYear = "2020";
        PRE.FICA = 1;
        PRE.Address1 = d.street;
        PRE.City = d.city;
        PRE.State = "OH";
        PRE.Zip = d.zip;
        if (emp.TryInsert() != Level::Benign) return false;
        auto& es = Access_PREmpS();
        (void)es.PrimeRecord();
        PRES.EmployeeID = d.id;
        PRES.StateID = "OH";
        PRES.TaxTable = table;
        PRES.EXEMPTIONS = 1;
        if (es.TryInsert() != Level::Benign) return false;
    }
    return true;
}

// Gross pay by employee: 101 has 72 + 8 hours at 28.50 = 2280.00, 102 a salary of 3250.00, and 103
// has 80 hours at 22.00 = 1760.00. Employee 101's last 8 hours carry no locality, so they add
// nothing to the local tax base. Writing stops at the first timesheet that fails.
bool write_batch(Day period_end) {
    using sample::SampleLine;
    const auto hours = [](int h, const char* rate, const char* locality = "", const char* job = "") {
        SampleLine l;
        l.type = 1;
        l.hours = Decimal{h};
        l.rate = Decimal::from_text(rate);
        l.state = "OH";
        l.locality = locality;
        l.account = "6000";
        l.job = job;
        return l;
    };
    SampleLine salary;
    salary.type = 6;
    salary.amount = Decimal::from_text("3250.00");
    salary.state = "OH";
    salary.account = "6000";
    return sample::write_timesheet(kBatch, 101, period_end, {hours(72, "28.50", "CLE"), hours(8, "28.50")}) &&
           sample::write_timesheet(kBatch, 102, period_end, {salary}) &&
           sample::write_timesheet(kBatch, 103, period_end, {hours(80, "22.00", "CLE", "J-1001")});
}

// Pads on the left to nine characters, so 2280.00 gets two blanks; a longer amount is kept whole
// and widens its column.
std::string money(const Decimal& d) {
    std::string s = d.to_string(2);
    while (s.size() < 9) s = " " + s;
    return s;
}

}  // namespace

bool DemoPosting(std::string& report) {
    register_posting_control();
    ScriptedMessages answers;
    answers.always("", 1u);
    SessionScope scope(answers);

    // A single paycheck on file counts as posted, which keeps a second run from paying the batch
    // twice.
    if (Access_PRTrans().Records() > 0) {
        report += "Posting: the demo payroll is posted already\n";
        return true;
    }
    const Day period_end = make_date(12, 4, 2026);
    {
        // The block ends the transaction before the posting begins; a failed step returns without
        // reaching Commit.
        data::Transaction t({&Access_GLMaster(), &Access_PREmp()}, 5);
        if (!t.active() || !add_accounts() || !complete_setup() || !add_employees() ||
            !write_batch(period_end)) {
            report += "Posting: the demo employees and their timesheets could not be written\n";
            return false;
        }
        t.Commit();
    }
    // The counts and date are fixed text, so they must be changed together with kEmployees,
    // write_batch and period_end.
    report += "Posting: 3 employees, batch 1 of 4 timesheet lines for the period ending 12/04/2026\n";

    sample::tag_batches({kBatch});
    // The period a sign-in finds now that the ledger holds the demo's year; on a clock outside that
    // year, the demo's own payroll week.
    use_fiscal_period_of(today());
    if (CURRENTFISCALPERIOD == 0) use_fiscal_period_of(period_end);
    PostingControl();
    // Copied before the result is tested, so a posting that stops still leaves its messages in the
    // report.
    for (const auto& m : answers.transcript()) report += "Posting said: " + m + "\n";
    if (POSTTYPE != 99) return false;

    report += "Paycheck            Gross  Federal   Soc.Sec  Medicare     State     Local       Net\n";
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign) {
        auto& emp = Access_PREmp();
        // A copy, so the figures printed below don't depend on the shared buffer during the
        // employee look-up.
        const PRTransRecord t = PRTR;
        emp.Clear();
        PRE.EmployeeID = t.EmployeeID;
        std::string name = emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign ? PRE.FullName.clip() : "";
        // Cuts or pads the name to 16 characters; an employee not found shows as blanks.
        name.resize(16, ' ');
        report += name + money(t.GrossPay) + money(t.Federal) + " " + money(t.SSWithheld) + " " +
                  money(t.MCWithheld) + " " + money(t.State) + " " + money(t.Local) + " " + money(t.NetPay) +
                  "\n";
    }
    // Ledger amounts are signed, debits positive: 100.00 and -100.00 give a total of 0.00 and
    // debits of 100.00. The sums take in the whole ledger table, not one batch.
    Decimal total, debits;
    std::map<std::string, Decimal> by_account;
    auto& gl = Access_GLTrans();
    gl.Set();
    while (gl.Next() == Level::Benign) {
        total += GLT.Amount;
        if (GLT.Amount > Decimal{}) debits += GLT.Amount;
        by_account[GLT.Account.clip()] += GLT.Amount;
    }
    for (const auto& [account, amount] : by_account) report += "Ledger " + account + money(amount) + "\n";
    report += "Ledger balance: " + total.to_string(2) + " (debits " + debits.to_string(2) + ")\n";
    // An unbalanced ledger returns false even though the report is complete.
    return total.is_zero();
}

}  // namespace qal::posting
