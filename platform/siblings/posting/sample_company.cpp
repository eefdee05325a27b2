#include "platform/siblings/posting/sample_company.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::posting::sample {
namespace {
// The data module primes a new line's item type from DECIMALVARIABLE, which a report run may
// have left holding its definition's id: the sample's lines are plain brackets.
void prime_bracket_line(data::FileManager& lines) {
    (void)lines.PrimeRecord();
    PRTI.Type = 0;
}

using data::Level;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

struct Account {
    const char* number;
    const char* description;
};
constexpr Account kAccounts[] = {
    {"1000", "Payroll checking"},
    {"1010", "Direct deposit cash"},
    {"2100", "Federal withholding"},
    {"2110", "Social Security payable"},
    {"2120", "Medicare payable"},
    {"2130", "FUTA payable"},
    {"2140", "State withholding"},
    {"2150", "SUTA payable"},
    {"2160", "Local withholding"},
    {"2170", "401(k) payable"},
    {"2180", "Union dues payable"},
    {"2190", "Wages payable"},
    {"6000", "Wages"},
    {"6100", "Job cost clearing"},
    {"9999", "Missing accounts"},
};

// 2024 annual tables of Publication 15-T: Standard (schedule 0), Step 2 checkbox (1); the
// pre-2020 schedule (2) is the Standard table of the same filing status.
struct Table {
    const char* name;
    int schedule;
    int bounds[7];
};
constexpr int kRates[] = {10, 12, 22, 24, 32, 35, 37};
constexpr Table kTables2024[] = {
    {"Single", 0, {6'000, 17'600, 53'150, 106'525, 197'950, 249'725, 615'350}},
    {"Single", 1, {7'300, 13'100, 30'875, 57'563, 103'275, 129'163, 311'975}},
    {"Single", 2, {6'000, 17'600, 53'150, 106'525, 197'950, 249'725, 615'350}},
    {"Married", 0, {16'300, 39'500, 110'600, 217'350, 400'200, 503'750, 747'500}},
    {"Married", 1, {14'600, 26'200, 61'750, 115'125, 206'550, 258'325, 380'200}},
    {"Married", 2, {16'300, 39'500, 110'600, 217'350, 400'200, 503'750, 747'500}},
};

bool insert(data::FileManager& f) {
    return f.Insert() == Level::Benign;
}

bool write_state(const char* id, bool tax) {
    auto& s = Access_PRState();
    (void)s.PrimeRecord();
    PRS.StateID = id;
    PRS.StateName = id;
    PRS.Tax = tax ? 1 : 0;
    PRS.Cumulative = 1;
    PRS.WithholdingAccount = "2140";
    PRS.UnemEmployeeAcct = "2150";
    PRS.UnempEmployerAcct = "2150";
    PRS.SDIAccount = "2150";
    PRS.WCEmployeeAcct = "2150";
    PRS.WCEmployerAcct = "2150";
    PRS.LBEmployeeAcct = "2150";
    PRS.LBEmployerAcct = "2150";
    PRS.FUTACREDIT = D("5.4");
    PRS.UnempWageLimit = D("7000");
    return insert(s);
}

}  // namespace

bool sign_in_bench_company(const std::string& folder, const std::string& company_name) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "BNCH";
    who.company_name = company_name;
    who.data_path = folder;
    who.app_data_folder = folder;
    who.ini_path = folder;
    if (sign_in(who) != 0 || !write_setup()) return false;
    auto& users = Access_UserFile();
    users.Clear();
    USR.USERID = who.user_id;
    const bool known = users.TryFetch(USR_KEYUSERID) == data::Level::Benign;
    USR.USERID = who.user_id;
    USR.ViewConfidential = 1;
    return (known ? users.TryUpdate() : users.TryInsert()) == data::Level::Benign;
}

bool write_setup() {
    auto& gl = Access_GLMaster();
    for (const Account& a : kAccounts) {
        gl.Clear();
        GLM.Account = a.number;
        GLM.Description = a.description;
        if (!insert(gl)) return false;
    }
    auto& sys = Access_Systems();
    (void)sys.PrimeRecord();
    SYS.PRChecking = kChecking;
    SYS.PRDDCash = "1010";
    SYS.FederalTax = "2100";
    SYS.SSDeduct = "2110";
    SYS.MCDeduct = "2120";
    SYS.SSAccrual = "2110";
    SYS.MCAccrual = "2120";
    SYS.FedUnempAcct = "2130";
    SYS.WAGESPAYABLE = "2190";
    SYS.JobCostAccount = "6100";
    SYS.MissingAccounts = kMissing;
    if (!insert(sys)) return false;

    auto& fp = Access_GLFISCAL();
    for (std::uint16_t p = 1; p <= 12; ++p) {
        (void)fp.PrimeRecord();
        GLF.FiscalPeriod = p;
        GLF.Description = "P" + std::to_string(p);
        GLF.Status = "O";
        if (!insert(fp)) return false;
    }

    auto& y = Access_PRTAXYR();
    (void)y.PrimeRecord();
    PRTY.YEAR = 2024;
    PRTY.SSRATE = D("6.2");
    PRTY.SSRATE2 = D("6.2");
    PRTY.SSLIMIT = D("168600");
    PRTY.MCRATE = D("1.45");
    PRTY.MCADDITIONALRATE = D("0.9");
    PRTY.MCADDITIONALTHRESHOLD = 200'000;
    PRTY.FEDUNEMPRATE = D("6");
    PRTY.FEDUNEMPLIMIT = D("7000");
    PRTY.EXEMPTIONAMOUNT = D("4300");
    PRTY.SINGLEEXEMPTION = D("8600");
    PRTY.MARRIEDEXEMPTION = D("12900");
    PRTY.NONRESIDENTALIENAMOUNT = D("10300");
    PRTY.NONRESIDENTALIENAMOUNT2020 = D("14600");
    if (!insert(y)) return false;
    auto& tt = Access_PRTaxTbl();
    auto& ti = Access_PRTaxItm();
    for (const char* name : {"Single", "Married"}) {
        (void)tt.PrimeRecord();
        PRTT.StateID = "US";
        PRTT.Year = 2024;
        PRTT.TableName = name;
        if (!insert(tt)) return false;
        const auto id = PRTT.TABLEID;
        for (const Table& t : kTables2024) {
            if (std::string(t.name) != name) continue;
            for (int i = 0; i < 7; ++i) {
                prime_bracket_line(ti);
                PRTI.TableID = id;
                PRTI.SecondaryTable = static_cast<std::uint8_t>(t.schedule);
                PRTI.PayPeriod = "Annual";
                PRTI.Minimum = Decimal{t.bounds[i]};
                PRTI.RATE = kRates[i];
                if (!insert(ti)) return false;
            }
        }
    }

    if (!write_state("CA", true) || !write_state("TX", false)) return false;
    // California's table: 1% to 20,000, 2% above, a 2,600 standard deduction.
    (void)tt.PrimeRecord();
    PRTT.StateID = "CA";
    PRTT.Year = 2024;
    PRTT.TableName = "Single";
    PRTT.STDEDAMT = D("2600");
    if (!insert(tt)) return false;
    const auto ca = PRTT.TABLEID;
    for (auto [minimum, rate] : {std::pair{0, 1}, std::pair{20'000, 2}}) {
        prime_bracket_line(ti);
        PRTI.TableID = ca;
        PRTI.Minimum = Decimal{minimum};
        PRTI.RATE = rate;
        if (!insert(ti)) return false;
    }
    auto& s = Access_PRState();
    s.Clear();
    PRS.StateID = "CA";
    if (s.Fetch(PRS_KEYSTATEID) != Level::Benign) return false;
    PRS.StandardDed = "A";
    if (s.Update() != Level::Benign) return false;

    auto& lo = Access_PRLocal();
    (void)lo.PrimeRecord();
    PRLO.LocalID = "LA";
    PRLO.LocalName = "Los Angeles";
    PRLO.StateID = "CA";
    PRLO.TaxBase = "G";
    PRLO.Cumulative = 1;
    PRLO.WithholdingAccount = "2160";
    if (!insert(lo)) return false;
    prime_bracket_line(ti);
    PRTI.LOCALID = "LA";
    PRTI.Minimum = Decimal{0};
    PRTI.RATE = 1;
    if (!insert(ti)) return false;

    auto& d = Access_PRDed();
    (void)d.PrimeRecord();
    PRD.DEDNUMBER = 1;
    PRD.Description = "401(k)";
    PRD.TYPE = "Percent of Gross";
    PRD.EXEMPTFEDTAX = 1;
    PRD.GLAccount = "2170";
    if (!insert(d)) return false;
    (void)d.PrimeRecord();
    PRD.DEDNUMBER = 2;
    PRD.Description = "Union dues";
    PRD.TYPE = "Flat Amount";
    PRD.GLAccount = "2180";
    return insert(d);
}

bool write_employee(const SampleEmployee& e) {
    auto& emp = Access_PREmp();
    (void)emp.PrimeRecord();
    PRE.EmployeeID = e.id;
    PRE.FullName = e.name;
    PRE.LastName = e.name;
    PRE.FedMaritalStatus = e.marital;
    PRE.PayPeriods = Decimal{e.pay_periods};
    PRE.W4FormYear = std::to_string(e.w4_year);
    PRE.W4STEP2CHECKBOX = e.step2 ? 1 : 0;
    PRE.FedExempt = Decimal{e.allowances};
    PRE.FICA = 1;
    if (!insert(emp)) return false;
    auto& es = Access_PREmpS();
    (void)es.PrimeRecord();
    PRES.EmployeeID = e.id;
    PRES.StateID = "CA";
    auto& tt = Access_PRTaxTbl();
    tt.Clear();
    PRTT.StateID = "CA";
    PRTT.Year = 2024;
    PRTT.TableName = "Single";
    if (tt.TryFetch(PRTT_KEYSTATEYEARNAME) == Level::Benign) PRES.TaxTable = PRTT.TABLEID;
    if (!insert(es)) return false;
    auto& ed = Access_PREmpD();
    for (auto [wanted, number, rate] : {std::tuple{e.k401, 1, 5.0}, std::tuple{e.union_dues, 2, 25.0}}) {
        if (!wanted) continue;
        (void)ed.PrimeRecord();
        PRED.EmployeeID = e.id;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        PRED.RATE = rate;
        if (!insert(ed)) return false;
    }
    return true;
}

bool write_union_scale(std::uint16_t table) {
    auto& fringes = Access_PRFringe();
    fringes.Clear();
    PRF.FRINGEID = 1;
    if (fringes.TryFetch(PRF_KEYFRINGEID) != Level::Benign) {
        (void)fringes.PrimeRecord();
        PRF.FRINGEID = 1;
        PRF.Description = "Pension";
        PRF.PAIDBY = "Employer";
        PRF.Account = "2180";  // owed to the union with its dues
        if (!insert(fringes)) return false;
    }
    auto& u = Access_PRUnDet();
    (void)u.PrimeRecord();
    PRUD.TABLEID = table;
    PRUD.FRINGEID = 1;
    PRUD.TYPE = "W";
    PRUD.RATE = 4.25;
    PRUD.OVERTIMERATE = 4.25;
    PRUD.PREMIUMRATE = 4.25;
    PRUD.PAIDBY = "Employer";
    return insert(u);
}

std::uint32_t write_timesheet(std::uint16_t batch, std::uint32_t employee, Day period_end,
                              const std::vector<SampleLine>& lines, const std::string& type) {
    auto& b = Access_PRBatch();
    b.Clear();
    PRB.BatchID = batch;
    if (b.TryFetch(PRB_KEYBATCHID) != Level::Benign) {
        (void)b.PrimeRecord();
        PRB.BatchID = batch;
        PRB.Description = "Batch " + std::to_string(batch);
        if (!insert(b)) return 0;
    }
    static std::uint32_t next_id = 0;
    auto& hd = Access_PRTimHd();
    hd.Clear();
    hd.Set(PRTH_KEYTIMESHEETID);
    std::uint32_t highest = 0;
    if (hd.Previous() == Level::Benign) highest = PRTH.TimesheetID;
    next_id = std::max(next_id, highest) + 1;
    (void)hd.PrimeRecord();
    PRTH.TimesheetID = next_id;
    PRTH.BatchID = std::to_string(batch);
    PRTH.EmployeeID = employee;
    PRTH.ENDDATE = period_end;
    PRTH.TYPE = type;
    if (!insert(hd)) return 0;
    auto& det = Access_PRTimDet();
    static std::uint32_t next_detail = 0;
    for (const SampleLine& l : lines) {
        (void)det.PrimeRecord();
        PRTD.TIMESHEETID = next_id;
        PRTD.DetailID = ++next_detail;
        PRTD.EmployeeID = employee;
        PRTD.BATCHID = batch;
        PRTD.RecordType = l.type;
        PRTD.Date = period_end;
        PRTD.REGHOURS = l.hours;
        PRTD.REGRATE = l.rate.to_double();
        PRTD.AMOUNT = l.amount;
        PRTD.State = l.state;
        PRTD.UnempState = l.state;
        PRTD.Locality = l.locality;
        PRTD.GLAccount = l.account;
        PRTD.JobID = l.job;
        PRTD.DEDNUMBER = l.deduction;
        PRTD.UNEMPEMPLRRATE = l.suta_rate.to_double();
        PRTD.OTHERPAYID = l.other_pay;
        PRTD.CertID = l.craft;
        PRTD.CostCode = l.cost_code;
        PRTD.FRTable = l.fringe_table;
        PRTD.DETAILTYPE = l.job.empty() ? "G/L Account" : "Job";
        if (!insert(det)) return 0;
    }
    return next_id;
}

bool write_union_fringes() {
    struct Fringe {
        std::uint16_t id;
        const char* type;
        double rate;
    };
    for (const Fringe f : {Fringe{1, "W", 6.25}, Fringe{2, "H", 4.10}, Fringe{3, "P", 3.0}}) {
        auto& fr = Access_PRFringe();
        (void)fr.PrimeRecord();
        PRF.FRINGEID = f.id;
        PRF.Description = "Fringe " + std::to_string(f.id);
        PRF.PAIDBY = "Employer";
        PRF.Account = "2150";
        if (!insert(fr)) return false;
        for (std::uint16_t table = 1; table <= 2; ++table) {
            auto& ud = Access_PRUnDet();
            (void)ud.PrimeRecord();
            PRUD.TABLEID = table;
            PRUD.FRINGEID = f.id;
            PRUD.TYPE = f.type;
            PRUD.PAIDBY = "Employer";
            PRUD.RATE = f.rate - 0.5 * table;
            PRUD.OVERTIMERATE = f.rate;
            if (!insert(ud)) return false;
        }
    }
    return true;
}

void tag_batches(const std::vector<std::uint16_t>& batches) {
    TAGQUE.free();
    for (auto b : batches) {
        TAGQUE.buffer().RecordID = b;
        TAGQUE.add();
    }
    POSTTYPE = 1;
    BADTYPE.clear();
    CURRENTFISCALPERIOD = kPeriod;
}

bool pay_unpaid(const CheckRun& run) {
    if (!data::thread_backend()->begin(5000).ok()) return false;
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> unpaid;
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if ((run.employee == 0 || PRTR.EmployeeID == run.employee) && PRTR.Paid == 0 && PRTR.Voided == 0)
            unpaid.push_back(tr.Position());
    for (auto row : unpaid) {
        if (tr.Reget(row) != Level::Benign) return false;
        PRTR.Paid = 2;
        PRTR.CheckNo = (run.vouchers ? "DD" : "") + std::to_string((*run.next_check)++);
        PRTR.CheckDate = run.date;
        if (tr.Update() != Level::Benign) return false;
    }
    POSTTYPE = 7;
    DECIMALVARIABLE = Decimal{0};
    SELECTEDFISCALPERIOD = run.fiscal_period;
    ACCOUNTFIELD = kChecking;
    if (run.deposit_cash) DDCASHACCOUNT = run.deposit_cash;
    GLOBALDATE = run.date;
    PostingControl();
    return POSTTYPE == 99;
}

}  // namespace qal::posting::sample
