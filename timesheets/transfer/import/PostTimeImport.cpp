#include "timesheets/transfer/import/PostTimeImport.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/WageRates.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportedFiles.h"

namespace qal::transfer {
namespace {

using data::Level;

struct Totals {
    Decimal reg, ovt, prem;
};

// Regular hours past the limit become overtime, row by row in the rows' order.
template <class Key, class KeyOf>
void apply_limit(std::vector<ImportRow*>& rows, const Decimal& limit, KeyOf key_of) {
    std::map<Key, Totals> totals;
    for (ImportRow* r : rows) {
        Totals& t = totals[key_of(*r)];
        if (!r->RegHrs.is_zero()) {
            const Decimal reg = r->RegHrs;
            if (t.reg <= limit && t.reg + reg > limit) {
                const Decimal excess = t.reg + reg - limit;
                r->OvtHrs = r->OvtHrs + excess;
                r->RegHrs = reg - excess;
            } else if (t.reg > limit) {
                r->OvtHrs = r->OvtHrs + reg;
                r->RegHrs = 0;
            }
        }
        t.reg += r->RegHrs;
        t.ovt += r->OvtHrs;
        t.prem += r->PremHrs;
    }
}

void read_company() {
    auto& s = Access_Systems();
    s.Set();
    if (s.Next() != Level::Benign) SYS = SystemsRecord{};
}

Decimal line_hours() {
    return PRTD.REGHOURS + PRTD.OVTHOURS + PRTD.PREMIUMHOURS;
}

// Earnings of each kind worked again from its rate and hours.
void recompute_earnings() {
    if (!PRTD.REGHOURS.is_zero()) PRTD.REGEARNINGS = Decimal::from_double(PRTD.REGRATE) * PRTD.REGHOURS;
    if (!PRTD.OVTHOURS.is_zero()) PRTD.OVTEARNINGS = Decimal::from_double(PRTD.OVTRATE) * PRTD.OVTHOURS;
    if (!PRTD.PREMIUMHOURS.is_zero())
        PRTD.PREMIUMEARNINGS = Decimal::from_double(PRTD.PREMIUMRATE) * PRTD.PREMIUMHOURS;
}

void raise_to(double& rate, double table) {
    if (rate < table) rate = table;
}

// The line filled from the row, the employee (PRE) and the distribution's records.
void fill_line(ImportRow& row, const PRTimHdRecord& header, std::uint16_t batch,
               const TimeImportPreview& tips, timesheets::LineEditorContext& ctx) {
    const bool piecework = header.PIECEWORK == 1;
    PRTD = PRTimDetRecord{};
    PRTD.TIMESHEETID = header.TimesheetID;
    PRTD.EmployeeID = row.EmployeeID;
    PRTD.BATCHID = batch;
    PRTD.Description = row.Description.str();
    PRTD.REGHOURS = row.RegHrs;
    PRTD.OVTHOURS = row.OvtHrs;
    PRTD.PREMIUMHOURS = row.PremHrs;
    if (!piecework) {
        PRTD.REGRATE = row.RegRate.is_zero() ? PRE.RegularRate : row.RegRate.to_double();
        PRTD.OVTRATE = row.OvtRate.is_zero() ? PRE.OvertimeRate : row.OvtRate.to_double();
        PRTD.PREMIUMRATE = row.PremRate.is_zero() ? PRE.PremiumRate : row.PremRate.to_double();
        PRTD.PREMPREGRATE = Decimal::from_double(PRE.RegularRate, 4);
        PRTD.PREMPOVTRATE = PRE.OvertimeRate;
        PRTD.PREMPPREMRATE = PRE.PremiumRate;
    }
    auto pick = [](const auto& mine, const auto& theirs) { return mine.empty() ? theirs.str() : mine.str(); };
    PRTD.CertID = pick(row.CertID, PRE.Certified);
    PRTD.WCID = row.WCID.empty() ? PRE.WComp.str() : cut(row.WCID.str(), 8);
    PRTD.WCState = pick(row.WCState, PRE.WCompState);
    PRTD.LiabID = row.LBID.empty() ? PRE.Liability.str() : cut(row.LBID.str(), 8);
    PRTD.LBState = pick(row.LBState, PRE.LBState);
    PRTD.State = pick(row.State, PRE.TaxState);
    PRTD.UnempState = pick(row.UnempState, PRE.UnempState);
    PRTD.Locality = pick(row.Local1, PRE.DefaultLocality1);
    PRTD.Locality2 = pick(row.Local2, PRE.DefaultLocality2);
    PRTD.FRTable = row.FringeTable != 0 ? row.FringeTable : PRE.DefaultUnion;
    if (!row.RegHrs.is_zero() && row.RegEarn.is_zero())
        row.RegEarn = (row.RegHrs * Decimal::from_double(PRTD.REGRATE)).rounded(2);
    if (!row.OvtHrs.is_zero() && row.OvtEarn.is_zero())
        row.OvtEarn = (row.OvtHrs * Decimal::from_double(PRTD.OVTRATE)).rounded(2);
    if (!row.PremHrs.is_zero() && row.PremEarn.is_zero())
        row.PremEarn = (row.PremHrs * Decimal::from_double(PRTD.PREMIUMRATE)).rounded(2);
    PRTD.ORPHANOVERTIME = !row.OvtHrs.is_zero() && row.RegHrs.is_zero() ? 2 : 0;
    PRTD.REGEARNINGS = row.RegEarn;
    PRTD.OVTEARNINGS = row.OvtEarn;
    PRTD.PREMIUMEARNINGS = row.PremEarn;
    PRTD.RecordType =
        row.TType.empty() ? 1 : static_cast<std::uint8_t>(text_number(row.TType.str()).to_int64());
    if (PRTD.RecordType == 5) {
        // a deduction line comes back as the deduction it left as
        PRTD.DEDNUMBER = row.DeductionNo;
        PRTD.AMOUNT = !row.SalaryAmount.is_zero() ? Decimal(row.SalaryAmount) : Decimal(row.OtherPayAmount);
    } else if (PRTD.RecordType == 3 || PRTD.RecordType == 4) {
        if (!row.SalaryAmount.is_zero())
            PRTD.AMOUNT = row.SalaryAmount;
        else if (!row.OtherPayAmount.is_zero())
            PRTD.AMOUNT = row.OtherPayAmount;
    } else if (!row.SalaryAmount.is_zero()) {
        PRTD.RecordType = 6;
        PRTD.AMOUNT = row.SalaryAmount;
    } else if (!row.OtherPayAmount.is_zero()) {
        PRTD.RecordType = 3;
        PRTD.AMOUNT = row.OtherPayAmount;
    }
    PRTD.FEDWITHHOLDINGAMOUNT = row.FedTax;
    PRTD.STATEWITHHOLDINGAMOUNT = row.StateTax;
    const auto other = static_cast<std::uint32_t>(row.OtherPay.to_int64());
    if (other != 0) {
        PRO = PROtherRecord{};
        PRO.RECORDID = other;
        if (Access_PROther().TryFetch(PRO_KEYRECORDID) == Level::Benign) {
            PRTD.OTHERPAYID = other;
            if (PRTD.Description.empty()) PRTD.Description = PRO.Description.str();
            PRTD.NOFRINGES = PRO.NOFRINGES;
            PRTD.NOSTANDARDDEDUCTIONS = PRO.NODEDUCTIONS;
            PRTD.NOVACATION = PRO.NOVACATION;
            PRTD.NOSICKPAY = PRO.NOSICKPAY;
            PRTD.NOPENSION = PRO.NOPENSION;
            PRTD.SPECIALTYPE = PRO.SPECIALTYPE.str();
        }
    } else if ((row.TType == "3" || row.TType == "4") && !row.OtherPayGiven) {
        PRTD.SPECIALTYPE = "N";
        const char* wanted = row.TType == "3" ? "Taxable Other Pay" : "Non-Taxable Other Pay";
        auto& file = Access_PROther();
        file.Set();
        while (file.Next() == Level::Benign) {
            if (PRO.Description != wanted) continue;
            PRTD.OTHERPAYID = PRO.RECORDID;
            if (row.Description.empty()) PRTD.Description = PRO.Description.str();
        }
    }
    if (other == tips.reported_tips_type && !row.ReportedTips.is_zero()) {
        PRTD.TIPS = row.ReportedTips;
        PRTD.RecordType = 3;
        if (PRTD.Description.empty()) PRTD.Description = "Reported Tips";
    }
    if (other == tips.retained_tips_type && !row.RetainedTips.is_zero()) {
        PRTD.AMOUNT = row.RetainedTips;
        PRTD.RecordType = 3;
        if (PRTD.Description.empty()) PRTD.Description = "Retained Tips";
    }
    switch (row.DType) {
        case 1:
            PRTD.JobID = row.JobID.str();
            PRTD.CostCode = row.CostCode.str();
            PRTD.DETAILTYPE = "Job";
            if (timesheets::MakeCostCodeCurrent(PRTD.JobID.clip(), PRTD.CostCode.clip())) {
                if (piecework) PRTD.REGRATE = JCC.PieceworkRate.to_double();
                if (row.WCID.empty() && !JCC.WCID.empty() && PRE.WCExempt == 0) PRTD.WCID = JCC.WCID.str();
                if (row.LBID.empty() && !JCC.LiabID.empty()) PRTD.LiabID = JCC.LiabID.str();
                if (row.CertID.empty() && !JCC.CertID.empty()) PRTD.CertID = JCC.CertID.str();
                if (row.FringeTable == 0 && JCC.FRTable != 0) PRTD.FRTable = JCC.FRTable;
                if (timesheets::MakeJobCurrent(PRTD.JobID.clip())) {
                    if (!JCH.TaxState.empty()) PRTD.State = JCH.TaxState.str();
                    if (!JCH.UnempState.empty()) PRTD.UnempState = JCH.UnempState.str();
                    if (!JCH.WCState.empty()) PRTD.WCState = JCH.WCState.str();
                    if (!JCH.LBState.empty()) PRTD.LBState = JCH.LBState.str();
                    if (PRE.NoLocalOverride == 0) {
                        if (!JCH.Locality.empty()) PRTD.Locality = JCH.Locality.str();
                        if (!JCH.Locality2.empty()) PRTD.Locality2 = JCH.Locality2.str();
                    }
                    if (!PRTD.CertID.empty() && !piecework) timesheets::LookupPrevailingWage(ctx);
                    recompute_earnings();
                }
            }
            break;
        case 2:
            PRTD.GLAccount = row.GLAccount.str();
            PRTD.DETAILTYPE = "G/L Account";
            break;
        case 3:
            PRTD.EquipmentID = row.Equipment.str();
            PRTD.CostCategory = row.Category.str();
            PRTD.DETAILTYPE = "Equipment";
            break;
        default:
            break;
    }
    if (PRTD.DETAILTYPE == "G/L Account" && PRTD.GLAccount.empty()) PRTD.GLAccount = PRE.DefaultAccount.str();
    if (!row.EquipmentUsed.empty()) {
        EQH = EQHEADERRecord{};
        EQH.EquipmentID = row.EquipmentUsed.str();
        if (Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign) {
            PRTD.EquipmentUsed = row.EquipmentUsed.str();
            PRTD.EQUIPMENTUNITS = line_hours();
            PRTD.EQUIPMENTRATE = EQH.ChargeRate.to_double();
            PRTD.EQUIPMENTCHARGE = EQH.ChargeRate * PRTD.EQUIPMENTUNITS;
            PRTD.EQUIPMENTDETAILTYPE = PRTD.DETAILTYPE.str();
            if (PRTD.DETAILTYPE == "Job") {
                PRTD.EquipmentJob = PRTD.JobID.str();
                const std::string code = PRTD.CostCode.str();
                const std::string equipment_code =
                    sub(code, 1, COSTCODELEN) + "E" + sub(code, COSTCODELEN + 2, 3);
                PRTD.EquipmentCostCode = timesheets::MakeCostCodeCurrent(PRTD.JobID.clip(), equipment_code)
                                             ? equipment_code
                                             : code;
            } else if (PRTD.DETAILTYPE == "G/L Account") {
                PRTD.EquipmentAccount = cut(PRTD.GLAccount.str(), 10);
            }
        }
    }
    if (SYS.PAYRATEDEFAULT == 2 && !PRTD.CertID.empty()) {
        PRC = PRCertRecord{};
        PRC.CertifiedID = PRTD.CertID;
        if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == Level::Benign) {
            raise_to(PRTD.REGRATE, PRC.REGULARRATE);
            raise_to(PRTD.OVTRATE, PRC.OVERTIMERATE);
            raise_to(PRTD.PREMIUMRATE, PRC.PREMIUMRATE);
            recompute_earnings();
        }
    } else if (PRTD.FRTable != 0) {
        PRUT = PRUnTablRecord{};
        PRUT.TABLEID = PRTD.FRTable;
        if (Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign) {
            if (PRUT.REGULARRATE != 0 && PRUT.REGULARRATE > PRE.RegularRate) PRTD.REGRATE = PRUT.REGULARRATE;
            if (PRUT.OVERTIMERATE != 0 && PRUT.OVERTIMERATE > PRE.OvertimeRate)
                PRTD.OVTRATE = PRUT.OVERTIMERATE;
            if (PRUT.PREMIUMRATE != 0 && PRUT.PREMIUMRATE > PRE.PremiumRate)
                PRTD.PREMIUMRATE = PRUT.PREMIUMRATE;
            recompute_earnings();
        }
    }
    timesheets::LookupWCRates(ctx);
    timesheets::LookupLiabilityRates(ctx);
    timesheets::LookupUnemploymentRates(ctx);
    PRTD.Date = row.Date != 0 ? row.Date : header.ENDDATE;
}

// The time-off account or cost code of the line, by kind (0 vacation, 1 sick, 2 pension).
bool charged_to(int kind) {
    const FixedString<12>* accounts[3][2] = {{&SYS.VacationPay, &SYS.VACATIONPAY2},
                                             {&SYS.SICKPAY, &SYS.SICKPAY2},
                                             {&SYS.PENSIONPAY, &SYS.PENSIONPAY2}};
    const FixedString<14>* codes[3] = {&SYS.VACATIONPAYCOSTCODE, &SYS.SICKPAYCOSTCODE,
                                       &SYS.PENSIONPAYCOSTCODE};
    if (PRTD.DETAILTYPE == "G/L Account")
        return (!accounts[kind][0]->empty() && PRTD.GLAccount == *accounts[kind][0]) ||
               (!accounts[kind][1]->empty() && PRTD.GLAccount == *accounts[kind][1]);
    return PRTD.DETAILTYPE == "Job" && !codes[kind]->empty() && PRTD.CostCode == *codes[kind];
}

TimeOffCheckRow time_off_row(Day period_end) {
    TimeOffCheckRow t;
    t.EmployeeID = PRE.EmployeeID;
    t.EmployeeName = PRE.FullName.clip();
    t.Available[0] = Decimal::from_double(PRE.VacEarned, 2);
    t.Available[1] = Decimal::from_double(PRE.SickEarned, 2);
    t.Available[2] = Decimal::from_double(PRE.PenEarned, 2);
    t.AnnualMax[0] = PRE.VacAnnualMax;
    t.AnnualMax[1] = PRE.SickAnnualMax;
    t.AnnualMax[2] = PRE.PenAnnualMax;
    PRP = PRPriorRecord{};
    PRP.EmployeeID = PRE.EmployeeID;
    PRP.EarningsYear = static_cast<std::uint16_t>(year_of(period_end));
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign) {
        t.Prior[0] = PRP.YTDVacHoursUser;
        t.Prior[1] = PRP.YTDSickHoursUser;
        t.Prior[2] = PRP.YTDPenHoursUser;
    }
    return t;
}

std::string plain(const Decimal& d) {
    return d.to_string(2);
}

}  // namespace

void ApplyDailyOvertime(std::vector<ImportRow>& rows) {
    std::vector<ImportRow*> all;
    for (auto& r : rows) all.push_back(&r);
    apply_limit<std::pair<std::uint32_t, Day>>(
        all, Decimal(8), [](const ImportRow& r) { return std::pair(r.EmployeeID, r.Date); });
}

void ApplyWeeklyOvertime(std::vector<ImportRow>& rows, Day period_end) {
    std::vector<ImportRow*> last_week, before;
    for (auto& r : rows) (r.Date >= period_end - 6 ? last_week : before).push_back(&r);
    for (auto* pass : {&last_week, &before})
        apply_limit<std::uint32_t>(*pass, Decimal(40), [](const ImportRow& r) { return r.EmployeeID; });
}

std::vector<ErrQueRow> SettleImportedHours(std::vector<ImportRow>& rows, const TimeImportDefinition& d,
                                           Day period_end) {
    MergeImportRows(rows);
    std::vector<ErrQueRow> refused;
    for (;;) {
        std::vector<ImportRow> settled = rows;
        if (d.DailyOvertime) ApplyDailyOvertime(settled);
        if (d.WeeklyOvertime) ApplyWeeklyOvertime(settled, period_end);
        std::size_t before = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool moved = settled[i].RegHrs != rows[i].RegHrs || settled[i].OvtHrs != rows[i].OvtHrs;
            if (!rows[i].EarningsGiven || !moved) continue;
            ErrQueRow e;
            e.EQRECORD = rows[i].RecNo;
            e.EQDESCRIPTION =
                "The overtime rule moves hours of a line whose earnings the file gives, Employee " +
                std::to_string(rows[i].EmployeeID) + ".";
            refused.push_back(e);
            rows[i].DeleteMe = true;
        }
        std::erase_if(rows, [](const ImportRow& r) { return r.DeleteMe; });
        if (rows.size() == before) {
            rows = std::move(settled);
            return refused;
        }
    }
}

std::vector<ErrQueRow> PriceImportedRows(std::vector<ImportRow>& rows, std::uint16_t batch, Day period_end,
                                         const TimeImportPreview& tips, const EmployeeInfoPlan* employees,
                                         std::vector<ImportRow>& shown) {
    read_company();
    auto& module = timesheets::TimesheetModule();
    const FixedString<1> source = module.WageRateSource;
    module.WageRateSource = SYS.PAYRATEDEFAULT == 0 ? "J" : "C";
    timesheets::LineEditorContext ctx(timesheets::LineEditor::JobTime);
    const PREmpRecord saved_employee = PRE;
    const PRTimDetRecord saved_line = PRTD;
    // the employee as Import leaves it: the companion file's record, else the file's
    auto take_employee = [employees](std::uint32_t id) {
        if (employees) {
            for (const auto& a : employees->added)
                if (a.employee.EmployeeID == id) return (PRE = a.employee, true);
            for (const auto& c : employees->changed)
                if (c.employee.EmployeeID == id) return (PRE = c.employee, true);
        }
        return timesheets::FetchEmployee(id);
    };
    std::vector<ErrQueRow> refused;
    shown.clear();
    std::uint32_t current = 0;
    for (auto& row : rows) {
        if (row.EmployeeID != current) {
            if (!take_employee(row.EmployeeID)) PRE = PREmpRecord{};
            current = row.EmployeeID;
        }
        PRTimHdRecord header;
        header.EmployeeID = row.EmployeeID;
        header.ENDDATE = period_end;
        header.PIECEWORK = PRE.PayType == "Piecework" ? 1 : 0;
        ImportRow priced = row;
        fill_line(priced, header, batch, tips, ctx);
        const char* lacking = nullptr;
        if (header.PIECEWORK == 0) {
            if (!PRTD.REGHOURS.is_zero() && PRTD.REGEARNINGS.is_zero())
                lacking = "hourly";
            else if (!PRTD.OVTHOURS.is_zero() && PRTD.OVTEARNINGS.is_zero())
                lacking = "overtime";
            else if (!PRTD.PREMIUMHOURS.is_zero() && PRTD.PREMIUMEARNINGS.is_zero())
                lacking = "premium";
        }
        if (lacking) {
            ErrQueRow e;
            e.EQRECORD = row.RecNo;
            e.EQDESCRIPTION = "employee " + std::to_string(row.EmployeeID) + " has no " + lacking +
                              " rate: the line would pay nothing";
            refused.push_back(e);
            row.DeleteMe = true;
            continue;
        }
        priced.RegRate = Decimal::from_double(PRTD.REGRATE, 2);
        priced.OvtRate = Decimal::from_double(PRTD.OVTRATE, 2);
        priced.PremRate = Decimal::from_double(PRTD.PREMIUMRATE, 2);
        priced.RegEarn = PRTD.REGEARNINGS;
        priced.OvtEarn = PRTD.OVTEARNINGS;
        priced.PremEarn = PRTD.PREMIUMEARNINGS;
        priced.Date = PRTD.Date;
        shown.push_back(std::move(priced));
    }
    std::erase_if(rows, [](const ImportRow& r) { return r.DeleteMe; });
    module.WageRateSource = source;
    PRE = saved_employee;
    PRTD = saved_line;
    return refused;
}

bool PostImportedTime(std::vector<ImportRow>& rows, const TimeImportDefinition& d, std::uint16_t batch,
                      Day period_end, const TimeImportPreview& tips, PostedTime& posted,
                      const EmployeeInfoPlan* employees) {
    posted = PostedTime{};
    read_company();

    auto& headers = Access_PRTimHd();
    auto& jobs = Access_PRTimHdJ();
    auto& lines = Access_PRTimDet();
    data::UnitOfWork work({&headers, &jobs, &lines, &Access_PREmp(), &Access_PREmpS(), &Access_PREmpHst(),
                           &Access_PREmpTrm(), &Access_PRImpDig()},
                          data::UnitOfWork::kWaitSeconds, "Import");
    if (!work) return false;

    auto& module = timesheets::TimesheetModule();
    const FixedString<1> source = module.WageRateSource;
    module.WageRateSource = SYS.PAYRATEDEFAULT == 0 ? "J" : "C";
    timesheets::LineEditorContext ctx(timesheets::LineEditor::JobTime);

    struct Entry {
        PRTimHdRecord header;
        Decimal total;
    };
    std::map<std::uint32_t, Entry> entries;  // by employee
    std::unordered_map<std::string, std::uint32_t> job_headers;
    std::vector<OverBudgetRow> budget;
    std::vector<TimeOffCheckRow> time_off;
    const std::string batch_text = timesheets::BatchText(batch);
    bool ok = (!employees || WriteEmployeeInfo(*employees, work) == Level::Benign) &&
              KeepImportedFile(tips.digest, d.LimitID, batch, work) == Level::Benign;
    std::uint32_t current_employee = 0;

    for (auto& row : rows) {
        if (!ok) break;
        if (row.EmployeeID != current_employee || PRE.EmployeeID != row.EmployeeID) {
            timesheets::FetchEmployee(row.EmployeeID);
            current_employee = row.EmployeeID;
        }
        auto it = entries.find(row.EmployeeID);
        if (it == entries.end()) {
            PRTH = PRTimHdRecord{};
            PRTH.BatchID = batch_text;
            PRTH.EmployeeID = row.EmployeeID;
            bool found = false;
            headers.Set(PRTH_KEYBATCHEMPLOYEE, PRTH_KEYBATCHEMPLOYEE);
            while (headers.Next() == Level::Benign && PRTH.BatchID == batch_text &&
                   PRTH.EmployeeID == row.EmployeeID)
                if (PRTH.TYPE != "H") {
                    found = true;
                    break;
                }
            if (!found) {
                PRTH = PRTimHdRecord{};
                if (headers.PrimeRecord() != Level::Benign) {
                    ok = false;
                    break;
                }
                PRTH.EmployeeID = row.EmployeeID;
                PRTH.BatchID = batch_text;
                PRTH.ENDDATE = period_end;
                PRTH.TYPE = "T";
                PRTH.PIECEWORK = PRE.PayType == "Piecework" ? 1 : 0;
                if (work.Insert(headers) != Level::Benign) {
                    ok = false;
                    break;
                }
                ++posted.headers;
            }
            it = entries.emplace(row.EmployeeID, Entry{PRTH, PRTH.TOTALHOURS}).first;
        }
        fill_line(row, it->second.header, batch, tips, ctx);
        if (!PRTD.JobID.empty()) {
            const std::string job = PRTD.JobID.clip();
            auto j = job_headers.find(job);
            if (j == job_headers.end()) {
                const PRTimDetRecord line = PRTD;
                PRTHJ = PRTimHdJRecord{};
                PRTHJ.BATCHID = batch_text;
                PRTHJ.JobID = job;
                if (jobs.TryFetch(PRTHJ_KEYBATCHJOB) != Level::Benign) {
                    PRTHJ = PRTimHdJRecord{};
                    if (jobs.PrimeRecord() != Level::Benign) ok = false;
                    PRTHJ.BATCHID = batch_text;
                    PRTHJ.JobID = job;
                    if (ok && work.Insert(jobs) != Level::Benign) ok = false;
                }
                PRTD = line;
                if (!ok) break;
                j = job_headers.emplace(job, PRTHJ.JOBTIMESHEETID).first;
            }
            PRTD.JOBTIMESHEETID = j->second;
        }
        {
            const PRTimDetRecord line = PRTD;
            if (lines.PrimeRecord() != Level::Benign) {
                ok = false;
                break;
            }
            const std::uint32_t id = PRTD.DetailID;
            PRTD = line;
            PRTD.DetailID = id;
        }
        if (work.Insert(lines) != Level::Benign) {
            ok = false;
            break;
        }
        ++posted.lines;
        const Decimal hours = line_hours();
        it->second.total += hours;
        if (d.WarnOverBudget && PRTD.DETAILTYPE == "Job" &&
            timesheets::MakeCostCodeCurrent(PRTD.JobID.clip(), PRTD.CostCode.clip()) &&
            !JCC.CurrentBudget.is_zero()) {
            const Decimal earned = PRTD.REGEARNINGS + PRTD.OVTEARNINGS + PRTD.PREMIUMEARNINGS;
            auto b = std::find_if(budget.begin(), budget.end(), [](const OverBudgetRow& r) {
                return r.JOBID == PRTD.JobID && r.COSTCODE == PRTD.CostCode;
            });
            if (b == budget.end()) {
                OverBudgetRow r;
                r.JOBID = PRTD.JobID.str();
                r.COSTCODE = PRTD.CostCode.str();
                r.COSTCODEDESC = cut(JCC.DESCRIPTION.str(), 50);
                r.CURRENTBUDGET = JCC.CurrentBudget;
                r.COSTTODATE = JCC.CostToDate;
                r.TOTALTHISBATCH = earned;
                budget.push_back(std::move(r));
            } else {
                b->TOTALTHISBATCH += earned;
            }
        }
        auto t = std::find_if(time_off.begin(), time_off.end(),
                              [](const TimeOffCheckRow& r) { return r.EmployeeID == PRE.EmployeeID; });
        if (t == time_off.end()) {
            time_off.push_back(time_off_row(it->second.header.ENDDATE));
            t = time_off.end() - 1;
        }
        for (int kind = 0; kind < 3; ++kind)
            if (charged_to(kind)) t->Hours[kind] += hours;
    }
    if (ok) {
        for (auto& [employee, e] : entries) {
            PRTH = PRTimHdRecord{};
            PRTH.TimesheetID = e.header.TimesheetID;
            if (headers.TryFetch(PRTH_KEYTIMESHEETID) != Level::Benign) {
                ok = false;
                break;
            }
            PRTH.TOTALHOURS = e.total;
            if (work.Update(headers) != Level::Benign) {
                ok = false;
                break;
            }
        }
    }
    module.WageRateSource = source;
    if (!ok || work.Commit() != Level::Benign) {
        const std::string why = data::errorcode() != 0
                                    ? ": " + data::warning_error_text() + " " + data::errorfile()
                                    : ": a record could not be numbered";
        (void)work.Rollback();
        message("The timesheets could not be imported" + why + "|Nothing was written to the batch.",
                "Import Failed", Icon::Exclamation);
        posted = PostedTime{};
        return false;
    }
    posted.time_off = std::move(time_off);
    // the cost codes this import takes past their budget, by job and cost code
    std::sort(budget.begin(), budget.end(), [](const OverBudgetRow& a, const OverBudgetRow& b) {
        return a.JOBID != b.JOBID ? a.JOBID < b.JOBID : a.COSTCODE < b.COSTCODE;
    });
    std::erase_if(budget,
                  [](const OverBudgetRow& r) { return r.COSTTODATE + r.TOTALTHISBATCH <= r.CURRENTBUDGET; });
    for (std::size_t i = 0; i < budget.size(); ++i) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = budget[i].JOBID;
        if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign) budget[i].JOBNAME = JCH.JOBNAME.str();
        budget[i].Background = i % 2 == 1 ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
    }
    TransferModule().OverBudgetQueue = std::move(budget);
    return true;
}

void WarnTimeOff(const std::vector<TimeOffCheckRow>& rows) {
    const std::string titles[3] = {SYS.VacationTitle.clip(), SYS.SickTitle.clip(), SYS.PensionTitle.clip()};
    for (const auto& t : rows) {
        const std::string who = "Employee (" + std::to_string(t.EmployeeID) + ") " + t.EmployeeName;
        for (int k = 0; k < 3; ++k)
            if (!t.Available[k].is_zero() && t.Hours[k] > t.Available[k])
                message(who + " has only " + plain(t.Available[k]) + " hours of " + titles[k] +
                            " accrued.|The imported timesheet(s) include " + plain(t.Hours[k]) +
                            " hours of " + titles[k] + " pay.",
                        titles[k] + " Overcharge", Icon::Information);
        for (int k = 0; k < 3; ++k)
            if (!t.AnnualMax[k].is_zero() && t.Prior[k] >= t.AnnualMax[k])
                message(who + " has already taken " + plain(t.Prior[k]) + " hours of " + titles[k] +
                            " this year,|which meets or exceeds the maximum annual limit of " +
                            plain(t.AnnualMax[k]) + " hours.",
                        titles[k] + " Limit Reached", Icon::Information);
    }
}

}  // namespace qal::transfer
