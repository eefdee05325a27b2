// The stub lists: pay lines, deductions and state-level taxes, union and employer fringes, time
// off, prevailing-wage and distribution lines, filled from the posted paychecks of one check.
#include "paychecks/rows/CheckStubLists.h"

#include <algorithm>
#include <string>

#include "core/DistributionText.h"
#include "paychecks/PaycheckModule.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr const char* kEarnedIncomeCredit = "Earned Income Credit Payment";
constexpr const char* kCashFringe = "Cash Fringe";
constexpr std::size_t kOrdinaryPayLines = 9;

// Walks `file` in `key` order from the buffer's key values while `same` holds.
template <class Same, class Body>
void walk(data::FileManager& file, const data::Key& key, Same same, Body body) {
    file.Set(key, key);
    while (file.Next() == Level::Benign && same()) body();
}

Decimal money(double v) {
    return Decimal::from_double(v, 3).rounded(3);
}

std::size_t ordinary_lines() {
    const auto& q = CheckRowsModule().RateQueue;
    return static_cast<std::size_t>(std::count_if(q.begin(), q.end(), [](const RateEntry& e) {
        return !text_equal(e.TYPE.view(), kEarnedIncomeCredit) && !text_equal(e.TYPE.view(), kCashFringe);
    }));
}

void add_line(const Decimal& hours, const Decimal& rate, const Decimal& pay, std::string_view text,
              std::uint8_t match = 0) {
    RateEntry e;
    e.HOURS = hours;
    e.RATE = rate;
    e.PAY = pay;
    e.TYPE = text;
    e.MATCH = match;
    CheckRowsModule().RateQueue.push_back(e);
}

bool fringe_of(std::uint32_t id) {
    PRF.FRINGEID = id;
    if (Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign) return true;
    Access_PRFringe().Clear();
    return false;
}

bool deduction_definition(std::uint16_t number) {
    PRD.DEDNUMBER = number;
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign) return true;
    Access_PRDed().Clear();
    return false;
}

FringeEntry& fringe_entry(CheckImage& image, std::string_view description) {
    for (FringeEntry& f : image.FringeQueue)
        if (text_equal(f.DESCRIPTION.view(), description)) return f;
    FringeEntry f;
    f.DESCRIPTION = description;
    image.FringeQueue.push_back(f);
    return image.FringeQueue.back();
}

DeductionEntry* find_deduction(CheckImage& image, const char* type, std::int32_t id) {
    for (DeductionEntry& d : image.DeductionQueue)
        if (text_equal(d.DEDUCTIONTYPE.view(), type) && d.DEDUCTIONID == id) return &d;
    return nullptr;
}

// The label of a vacation, sick or pension line; blank for ordinary pay.
std::string special_label() {
    const bool gl = text_equal(PRDET.DetailType.view(), "G/L Account");
    const bool job = text_equal(PRDET.DetailType.view(), "Job");
    if (TimeOffByType()) {
        auto& types = Access_PRTimeOff();
        types.Set();
        while (types.Next() == Level::Benign) {
            const bool account = gl && !PRDET.GLAccount.empty() &&
                                 (text_equal(PRTO.GLAccount.view(), PRDET.GLAccount.view()) ||
                                  text_equal(PRTO.GLAccount2.view(), PRDET.GLAccount.view()));
            const bool code =
                job && !PRDET.CostCode.empty() && text_equal(PRTO.CostCode.view(), PRDET.CostCode.view());
            if (account || code) return PRTO.Description.clip() + " Pay";
        }
        return {};
    }
    struct Kind {
        std::string_view account1, account2, cost_code, label;
    };
    const Kind kinds[] = {
        {SYS.VacationPay.view(), SYS.VACATIONPAY2.view(), SYS.VACATIONPAYCOSTCODE.view(),
         SYS.VacationTitle.view()},
        {SYS.SICKPAY.view(), SYS.SICKPAY2.view(), SYS.SICKPAYCOSTCODE.view(), SYS.SickTitle.view()},
        {SYS.PENSIONPAY.view(), SYS.PENSIONPAY2.view(), SYS.PENSIONPAYCOSTCODE.view(),
         SYS.PensionTitle.view()},
    };
    for (const Kind& k : kinds) {
        const bool on_account =
            gl && !PRDET.GLAccount.empty() &&
            ((!clip(k.account1).empty() && text_equal(PRDET.GLAccount.view(), k.account1)) ||
             (!clip(k.account2).empty() && text_equal(PRDET.GLAccount.view(), k.account2)));
        const bool on_code = job && !PRDET.CostCode.empty() && !clip(k.cost_code).empty() &&
                             text_equal(PRDET.CostCode.view(), k.cost_code);
        if (on_account || on_code) return clip(k.label) + " Pay";
    }
    return {};
}

std::string distribution_text() {
    const std::string type = PRDET.DetailType.clip();
    if (type == "G/L Account") {
        GLM.Account = PRDET.GLAccount.view();
        if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != Level::Benign) Access_GLMaster().Clear();
        return core::DistributionText("Account", PRDET.GLAccount.view(), GLM.Description.view());
    }
    if (type == "Job") {
        switch (SYS.PRCHECKSTUBDETAILDISPLAY) {
            case 0: {
                const std::string code = PRDET.CostCode.str();
                const std::string shown =
                    code.substr(0, COSTCODELEN) + (code.size() > 10 ? code.substr(10, 4) : "");
                Access_JCCOST().Clear();
                JCC.JobID = PRDET.JobID.view();
                JCC.COSTCODE = PRDET.CostCode.view();
                std::string description;
                auto& costs = Access_JCCOST();
                costs.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
                if (costs.Next() == Level::Benign && text_equal(JCC.JobID.view(), PRDET.JobID.view()) &&
                    text_equal(JCC.COSTCODE.view(), PRDET.CostCode.view()))
                    description = JCC.DESCRIPTION.clip();
                std::string text =
                    "Job " + PRDET.JobID.clip() + ", " + core::DistributionText("Code", shown, description);
                if (!PRDET.ChangeOrder.empty()) text += ", ChgOrd " + PRDET.ChangeOrder.clip();
                return text;
            }
            case 1:
                JCH.JOBID = PRDET.JobID.view();
                if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) Access_JCHeader().Clear();
                return core::DistributionText("Job", PRDET.JobID.view(), JCH.JOBNAME.view());
            case 2:
                return "Time Charged to a Job";
            default:
                return {};
        }
    }
    if (type == "Equipment")
        return "Equipment " + PRDET.EquipmentID.clip() + ",  Category " + PRDET.CostCategory.clip();
    return {};
}

void add_distribution_line() {
    StubDetailEntry s;
    s.EMPLOYEEID = PRDET.EmployeeID;
    s.DISTRIBUTION = distribution_text();
    s.DATE = PRDET.Date;
    if (!PRDET.RegHours.is_zero()) {
        s.REGHOURS = PRDET.RegHours;
        s.REGRATE = money(PRDET.RegRate);
    }
    if (!PRDET.OvtHours.is_zero()) {
        s.OVTHOURS = PRDET.OvtHours;
        s.OVTRATE = money(PRDET.OvtRate);
    }
    if (!PRDET.PremiumHours.is_zero()) {
        s.PREMHOURS = PRDET.PremiumHours;
        s.PREMRATE = money(PRDET.PremiumRate);
    }
    s.AMOUNT = PRDET.Amount;
    CheckRowsModule().StubDetailQueue.push_back(s);
}

void add_prevailing_wage_lines(CheckImage& image) {
    JCW.JobID = PRDET.JobID.view();
    JCW.CertID = PRDET.CertID.view();
    JCW.LaborClass = PRDET.WageQualifier.view();
    if (Access_JCWAGE().TryFetch(JCW_KEYJOBCERTLABORCLASS) != Level::Benign) return;
    if (money(JCW.REGRATE) != money(PRDET.RegRate)) return;
    struct Kind {
        const Decimal& hours;
        const char* type;
        double rate;
    };
    const Kind kinds[] = {{PRDET.RegHours, "Reg", JCW.REGRATE},
                          {PRDET.OvtHours, "Ovt", JCW.OVTRATE},
                          {PRDET.PremiumHours, "Prem", JCW.PREMIUMRATE}};
    const auto job = static_cast<std::uint32_t>(text_number(PRDET.JobID.view()).to_int64());
    for (const Kind& k : kinds) {
        if (k.hours.is_zero()) continue;
        const bool known = std::any_of(image.PrevailingWageQueue.begin(), image.PrevailingWageQueue.end(),
                                       [&](const PrevailingWageEntry& w) {
                                           return w.JOBID == job &&
                                                  text_equal(w.CERTID.view(), PRDET.CertID.view()) &&
                                                  text_equal(w.TYPE.view(), k.type);
                                       });
        if (known) continue;
        PrevailingWageEntry w;
        w.JOBID = job;
        w.CERTID = PRDET.CertID.view();
        w.TYPE = k.type;
        w.RATE = Decimal::from_double(k.rate, 2);
        CompletePrevailingWageEntry(image, w);
    }
}

void add_detail_line(CheckImage& image) {
    const std::string special = special_label();
    const Decimal three_hours = PRDET.RegHours + PRDET.OvtHours + PRDET.PremiumHours;
    if (PRDET.RecordType == 1 || PRDET.RecordType == 2) {
        image.TotalHours += three_hours;
        image.TotalEarnings += PRDET.RegEarnings + PRDET.OvtEarnings + PRDET.PremiumEarnings;
        struct Kind {
            const Decimal& hours;
            double rate;
            const Decimal& earnings;
            const char* label;
        };
        const Kind kinds[] = {{PRDET.RegHours, PRDET.RegRate, PRDET.RegEarnings, "Regular"},
                              {PRDET.OvtHours, PRDET.OvtRate, PRDET.OvtEarnings, "Overtime"},
                              {PRDET.PremiumHours, PRDET.PremiumRate, PRDET.PremiumEarnings, "Premium Time"}};
        for (const Kind& k : kinds)
            if (!k.hours.is_zero())
                AddHourLine(money(k.rate), special.empty() ? k.label : special, k.hours, k.earnings,
                            kOrdinaryPayLines);
    } else if (PRDET.RecordType == 3 || PRDET.RecordType == 4 || PRDET.RecordType == 6) {
        if (!PRDET.Amount.is_zero()) {
            image.TotalHours += three_hours;
            image.TotalEarnings += PRDET.Amount;
        }
        const std::string label = special.empty() ? PRDET.Description.str() : special;
        auto& q = CheckRowsModule().RateQueue;
        auto it = std::find_if(q.begin(), q.end(),
                               [&](const RateEntry& e) { return text_equal(e.TYPE.view(), label); });
        if (it != q.end()) {
            it->HOURS += three_hours;
            it->PAY += PRDET.Amount;
            it->RATE = it->HOURS.is_zero() ? Decimal() : it->PAY / it->HOURS;
        } else if (ordinary_lines() < kOrdinaryPayLines) {
            add_line(three_hours, three_hours.is_zero() ? Decimal() : PRDET.Amount / three_hours,
                     PRDET.Amount, label);
        }
    }
    struct StateTax {
        int id;
        const char* name;
        Decimal amount;
    };
    const StateTax taxes[] = {{1, "WCDed", PRDET.WCEmple + PRDET.AddWCEmple},
                              {2, "Unemp", PRDET.StateUnempWith},
                              {3, "Liab", PRDET.LBEmple},
                              {4, "SDI", PRDET.SDIWithheld}};
    for (const StateTax& t : taxes)
        if (!t.amount.is_zero()) DeductionOf(image, "P", t.id, t.name).DEDUCTIONWTD += t.amount;
}

void add_deduction_line(CheckImage& image, bool accruals_in_gross) {
    deduction_definition(PRTRD.DEDNUMBER);
    const Decimal employer = PRTRD.EMPLOYERAMOUNT;
    image.AccrualsWTD += employer;
    image.AccrualsYTD += employer;
    if (accruals_in_gross && !employer.is_zero() && ordinary_lines() < kOrdinaryPayLines) {
        const std::string label = PRD.Description.clip();
        auto& q = CheckRowsModule().RateQueue;
        auto it = std::find_if(q.begin(), q.end(),
                               [&](const RateEntry& e) { return text_equal(e.TYPE.view(), label); });
        if (it != q.end())
            it->PAY += employer;
        else
            add_line({}, {}, employer, label, PRD.ACCRUAL ? 0 : 1);
    }
    const auto number = static_cast<std::int32_t>(PRTRD.DEDNUMBER);
    if (!PRD.ACCRUAL) {
        DeductionEntry& d = DeductionOf(image, "T", number, PRD.Abbreviation.view());
        d.DEDUCTIONWTD += PRTRD.AMOUNT + (accruals_in_gross ? employer : Decimal());
    } else if (accruals_in_gross) {
        DeductionOf(image, "T", number, PRD.Abbreviation.view()).DEDUCTIONWTD += employer;
    }
}

void add_union_lines(CheckImage& image) {
    auto& lines = Access_PRUnTran();
    const auto trans = static_cast<std::uint32_t>(PRTR.TransID);
    std::vector<PRUnTranRecord> paycheck_lines;
    lines.Clear();
    PRUNTR.TRANSID = trans;
    walk(
        lines, PRUNTR_KEYTRANSID, [&] { return PRUNTR.TRANSID == trans; },
        [&] { paycheck_lines.push_back(PRUNTR); });

    for (const PRUnTranRecord& u : paycheck_lines) {
        if (!text_equal(u.PAIDBY.view(), "Employer")) continue;
        if (u.TAXABLE == 1) {
            if (DeductionEntry* z = find_deduction(image, "Z", u.FringeID)) {
                z->DEDUCTIONWTD += u.AMOUNT;
            } else {
                const std::string name = u.FringeID == 0
                                             ? std::string("*Cash ")
                                             : (fringe_of(u.FringeID), "*" + PRF.Abbreviation.str());
                DeductionOf(image, "Z", u.FringeID, name).DEDUCTIONWTD += u.AMOUNT;
                image.TaxableFringeShown = true;
            }
        }
        if (u.FringeID != 0) {
            if (!fringe_of(u.FringeID) || text_equal(PRF.PAIDBY.view(), "Employee")) continue;
            FringeEntry& f = fringe_entry(image, PRF.Description.view());
            f.FRINGEWTD += u.AMOUNT;
            f.FRINGEYTD += u.AMOUNT;  // the year to date shown holds this check
        }
        if (u.CASH == 1) {
            const Decimal hours = u.REGULARHOURS + u.OVERTIMEHOURS + u.PREMIUMHOURS;
            if (!u.REGULARHOURS.is_zero() || !u.OVERTIMEHOURS.is_zero() || !u.PREMIUMHOURS.is_zero()) {
                image.CashFringeAmount += u.AMOUNT;
                image.CashFringeHours += hours;
            } else {
                image.CashFringeNoHours += u.AMOUNT;
            }
        }
    }
    for (const PRUnTranRecord& u : paycheck_lines) {
        if (text_equal(u.PAIDBY.view(), "Employer") && u.TAXABLE == 1) continue;
        if (DeductionEntry* z = find_deduction(image, "Z", u.FringeID)) {
            z->DEDUCTIONWTD += u.AMOUNT;
        } else if (fringe_of(u.FringeID) && text_equal(PRF.PAIDBY.view(), "Employer") && PRF.PAIDTOEMPLOYEE) {
            DeductionOf(image, "Z", u.FringeID, "^" + PRF.Abbreviation.str()).DEDUCTIONWTD += u.AMOUNT;
            image.NonTaxableFringeShown = true;
        }
    }
}

TimeOffEntry& time_off_entry(CheckImage& image, std::uint32_t id) {
    for (TimeOffEntry& t : image.TimeOffQueue)
        if (t.TIMEOFFID == id) return t;
    TimeOffEntry t;
    t.TIMEOFFID = id;
    PRTO.RECORDID = id;
    t.DESCRIPTION =
        Access_PRTimeOff().TryFetch(PRTO_KEYRECORDID) == Level::Benign ? PRTO.Description.str() : "";
    image.TimeOffQueue.push_back(t);
    return image.TimeOffQueue.back();
}

void add_time_off_lines(CheckImage& image) {
    auto& lines = Access_PRTOTRAN();
    const auto trans = static_cast<std::uint32_t>(PRTR.TransID);
    lines.Clear();
    PRTOT.TRANSID = trans;
    std::vector<PRTOTRANRecord> found;
    walk(
        lines, PRTOT_KEYTRANSID, [&] { return PRTOT.TRANSID == trans; }, [&] { found.push_back(PRTOT); });
    for (const PRTOTRANRecord& t : found) {
        TimeOffEntry& e = time_off_entry(image, t.TIMEOFFID);
        e.WK += t.AMOUNT;
        e.HRWK += t.HOURS;
    }
}

}  // namespace

DeductionEntry& DeductionOf(CheckImage& image, const char* type, std::int32_t id, std::string_view name) {
    if (DeductionEntry* d = find_deduction(image, type, id)) return *d;
    DeductionEntry d;
    d.DEDUCTIONTYPE = type;
    d.DEDUCTIONID = id;
    d.DEDUCTIONNAME = name;
    image.DeductionQueue.push_back(d);
    return image.DeductionQueue.back();
}

void AddEarlierStubLists(CheckImage& image, const CheckImage& earlier) {
    for (const DeductionEntry& d : earlier.DeductionQueue) {
        if (text_equal(d.DEDUCTIONTYPE.view(), "Z") || d.DEDUCTIONWTD.is_zero()) continue;
        DeductionEntry& mine =
            DeductionOf(image, d.DEDUCTIONTYPE.str().c_str(), d.DEDUCTIONID, d.DEDUCTIONNAME.view());
        mine.ACCRUAL = d.ACCRUAL;
        mine.TAXEXEMPT = d.TAXEXEMPT;
        mine.DEDUCTIONYTD += d.DEDUCTIONWTD;
        // shown, not deducted: as the row writer counts the current amounts
        const std::string name = d.DEDUCTIONNAME.str();
        if (name.rfind('^', 0) != 0 && name.substr(0, 5) != "*Cash")
            image.YTD[TotalDeductions] += d.DEDUCTIONWTD;
    }
    for (const FringeEntry& f : earlier.FringeQueue)
        fringe_entry(image, f.DESCRIPTION.view()).FRINGEYTD += f.FRINGEWTD;
    for (const TimeOffEntry& t : earlier.TimeOffQueue) {
        TimeOffEntry& mine = time_off_entry(image, t.TIMEOFFID);
        mine.YTD += t.WK;
        mine.HRYTD += t.HRWK;
    }
    image.AccrualsYTD += earlier.AccrualsWTD;
}

void AddHourLine(const Decimal& rate, std::string_view text, const Decimal& hours, const Decimal& pay,
                 std::size_t limit, bool need_rate) {
    auto& q = CheckRowsModule().RateQueue;
    const Decimal kept = DecimalField<7, 3>(rate).value();
    auto it = std::find_if(q.begin(), q.end(), [&](const RateEntry& e) {
        return e.RATE.value() == kept && text_equal(e.TYPE.view(), text);
    });
    if (it != q.end()) {
        it->HOURS += hours;
        it->PAY += pay;
    } else if ((!need_rate || !rate.is_zero()) && ordinary_lines() < limit) {
        add_line(hours, rate, pay, text);
    }
}

void AddPriorStateEntries(CheckImage& image, std::uint32_t employee, std::uint16_t year) {
    std::vector<PREmpSRecord> states;
    Access_PREmpS().Clear();
    PRES.EmployeeID = employee;
    walk(
        Access_PREmpS(), PRES_KEYEMPLOYEESTATE, [&] { return PRES.EmployeeID == employee; },
        [&] { states.push_back(PRES); });
    for (const PREmpSRecord& s : states) {
        Access_PRPriorS().Clear();
        PRPS.EmployeeID = employee;
        PRPS.StateID = s.StateID.view();
        PRPS.EarningsYear = year;
        if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != Level::Benign) Access_PRPriorS().Clear();
        // Some prior state figures are kept as reals: to the cent.
        auto cents = [](double v) { return Decimal::from_double(v, 2); };
        const Decimal wc = cents(PRPS.YTDWCEmployeeUser) + cents(PRPS.YTDAddWCEmployeeUser);
        const Decimal unemp = cents(PRPS.YTDUnempEmployeeUser);
        const Decimal liab = cents(PRPS.YTDLiabEmployeeUser);
        const Decimal sdi = PRPS.YTDDisabilityUser;
        image.YTD[StateTax] += PRPS.YTDStateTaxUser;
        image.YTD[TotalDeductions] += wc + unemp + liab + sdi;
        const std::pair<const char*, Decimal> prior[] = {
            {"WCDed", wc}, {"Unemp", unemp}, {"Liab", liab}, {"SDI", sdi}};
        for (int id = 1; id <= 4; ++id) {
            const auto& [name, amount] = prior[id - 1];
            if (!amount.is_zero()) DeductionOf(image, "P", id, name).DEDUCTIONYTD += amount;
        }
    }
}

void AddPriorStubEntries(CheckImage& image, std::uint32_t employee, std::uint16_t year) {
    const bool accruals_in_gross = PaycheckModule().INCLUDEACCRUALSINGROSS != 0;
    AddPriorStateEntries(image, employee, year);

    // Deductions of the employee, with their prior year amounts.
    std::vector<std::uint16_t> numbers;
    Access_PREmpD().Clear();
    PRED.EmployeeID = employee;
    walk(
        Access_PREmpD(), PRED_KEYEMPLOYEEDED, [&] { return PRED.EmployeeID == employee; },
        [&] { numbers.push_back(PRED.DedNumber); });
    for (const std::uint16_t number : numbers) {
        Access_PRPriorD().Clear();
        PRPD.EmployeeID = employee;
        PRPD.DedNumber = Decimal(number);
        PRPD.EARNINGSYEAR = year;
        if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != Level::Benign) Access_PRPriorD().Clear();
        deduction_definition(number);
        image.AccrualsYTD += PRPD.MATCHYEARUSER;
        image.YTD[TotalDeductions] += PRPD.YEARUSER;
        if (find_deduction(image, "T", number)) continue;
        const bool accrual = PRD.ACCRUAL != 0;
        const bool exempt = PRD.EXEMPTFEDTAX != 0;
        if (!accrual || accruals_in_gross) {
            DeductionEntry& d = DeductionOf(image, "T", number, PRD.Abbreviation.view());
            d.TAXEXEMPT = PRD.EXEMPTFEDTAX;
            d.ACCRUAL = PRD.ACCRUAL;
            d.DEDUCTIONYTD =
                accrual ? PRPD.MATCHYEARUSER.value()
                        : PRPD.YEARUSER + (accruals_in_gross ? PRPD.MATCHYEARUSER.value() : Decimal());
        }
        if (!accrual && exempt) image.YTD[TotalPay] -= PRPD.YEARUSER;
        if (accrual && accruals_in_gross && !exempt) image.YTD[TotalPay] += PRPD.MATCHYEARUSER;
    }

    // Employer fringes of the year.
    std::vector<PRPriorFRecord> fringes;
    Access_PRPriorF().Clear();
    PRPF.EMPLOYEEID = employee;
    PRPF.EARNINGSYEAR = year;
    walk(
        Access_PRPriorF(), PRPF_KEYEMPLOYEEYEAR,
        [&] { return PRPF.EMPLOYEEID == employee && PRPF.EARNINGSYEAR == year; },
        [&] { fringes.push_back(PRPF); });
    for (const PRPriorFRecord& f : fringes) {
        if (f.FringeID == 0 || !fringe_of(f.FringeID) || text_equal(PRF.PAIDBY.view(), "Employee")) continue;
        fringe_entry(image, PRF.Description.view()).FRINGEYTD += f.YEARUSER;
    }
}

void AddPaycheckStubLines(CheckImage& image, bool distribution, bool prevailing_wage) {
    const bool accruals_in_gross = PaycheckModule().INCLUDEACCRUALSINGROSS != 0;
    const std::int32_t trans = PRTR.TransID;
    const PRTransRecord paycheck = PRTR;

    std::vector<PRDetailRecord> details;
    Access_PRDetail().Clear();
    PRDET.TransID = trans;
    walk(
        Access_PRDetail(), PRDET_KEYTRANSID, [&] { return PRDET.TransID == trans; },
        [&] { details.push_back(PRDET); });
    for (const PRDetailRecord& line : details) {
        PRDET = line;
        if (distribution) add_distribution_line();
        if (prevailing_wage && !PRDET.JobID.empty() && !PRDET.CertID.empty())
            add_prevailing_wage_lines(image);
        add_detail_line(image);
    }

    std::vector<PRTDedRecord> deductions;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = static_cast<std::uint32_t>(trans);
    walk(
        Access_PRTDed(), PRTRD_KEYTRANSID, [&] { return PRTRD.TRANSID == static_cast<std::uint32_t>(trans); },
        [&] { deductions.push_back(PRTRD); });
    for (const PRTDedRecord& line : deductions) {
        PRTRD = line;
        add_deduction_line(image, accruals_in_gross);
    }

    PRTR = paycheck;
    add_union_lines(image);
    if (TimeOffByType()) add_time_off_lines(image);
    if (!paycheck.EICPayment.is_zero()) add_line({}, {}, paycheck.EICPayment, kEarnedIncomeCredit);
    PRTR = paycheck;
}

void FinishStubLists(CheckImage& image, const std::vector<std::int32_t>& check_paychecks,
                     std::uint16_t year) {
    // The year's union amounts, counted once per check and without this check's own paychecks
    // (the row writer adds the current amounts).
    const int check_year = year_of(PaycheckModule().CHECKDATE);
    const std::uint32_t employee = image.EmployeeID;
    bool any_union = false;
    for (const DeductionEntry& d : image.DeductionQueue)
        any_union = any_union || text_equal(d.DEDUCTIONTYPE.view(), "Z");
    if (any_union) {
        std::vector<PRUnTranRecord> lines;
        Access_PRUnTran().Clear();
        PRUNTR.EMPLOYEEID = employee;
        walk(
            Access_PRUnTran(), PRUNTR_KEYEMPLOYEEID, [&] { return PRUNTR.EMPLOYEEID == employee; },
            [&] { lines.push_back(PRUNTR); });
        for (const PRUnTranRecord& u : lines) {
            DeductionEntry* z = find_deduction(image, "Z", u.FringeID);
            if (!z) continue;
            const auto trans = static_cast<std::int32_t>(u.TRANSID);
            if (std::find(check_paychecks.begin(), check_paychecks.end(), trans) != check_paychecks.end())
                continue;
            PRTR1.TransID = trans;
            if (Access_PRTRANSALIAS().TryFetch(PRTR1_KEYTRANSID) != Level::Benign) continue;
            if (PRTR1.CheckDate != 0 && year_of(PRTR1.CheckDate) == check_year) z->DEDUCTIONYTD += u.AMOUNT;
        }
    }

    if (!image.CashFringeAmount.is_zero())
        add_line(image.CashFringeHours,
                 image.CashFringeHours.is_zero() ? Decimal() : image.CashFringeAmount / image.CashFringeHours,
                 image.CashFringeAmount, kCashFringe);
    if (!image.CashFringeNoHours.is_zero()) add_line({}, {}, image.CashFringeNoHours, kCashFringe);

    if (TimeOffByType()) {
        std::vector<PRPRIORTORecord> prior;
        Access_PRPRIORTO().Clear();
        PRPTO.EMPLOYEEID = employee;
        PRPTO.EARNINGSYEAR = year;
        walk(
            Access_PRPRIORTO(), PRPTO_KEYEMPLOYEEYEARTIMEOFFID,
            [&] { return PRPTO.EMPLOYEEID == employee && PRPTO.EARNINGSYEAR == year; },
            [&] { prior.push_back(PRPTO); });
        for (const PRPRIORTORecord& p : prior) {
            TimeOffEntry& e = time_off_entry(image, p.TIMEOFFID);
            e.YTD += p.YTDDOLLARS;
            e.HRYTD += p.YTDHOURS;
        }
    }
}

}  // namespace qal::paychecks
