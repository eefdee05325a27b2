// Pay rates of a timesheet line, shared by the weekly, bi-weekly, job time and salary editors.
#include "timesheets/WageRates.h"

#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCPIECE.h"
#include "platform/data/records/JCWAGE.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRShift.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/data/records/PRUnTabl.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

namespace {

constexpr auto kFound = data::Level::Benign;

// A table rate replaces the line's only where it is higher than the employee's own.
void raise(double& line_rate, double table_rate, double employee_rate) {
    if (table_rate > employee_rate) line_rate = table_rate;
}

void raise_all(const LineFields& f, double reg, double ovt, double prem) {
    raise(f.REGRATE, reg, PRE.RegularRate);
    raise(f.OVTRATE, ovt, PRE.OvertimeRate);
    if (JCH.PremiumFlag == 0) raise(f.PREMIUMRATE, prem, PRE.PremiumRate);
}

bool union_table_by_id(std::uint16_t table) {
    PRUT.TABLEID = table;
    return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == kFound;
}

bool union_table_of_job(std::string_view job, std::string_view craft) {
    auto& t = Access_PRUnTabl();
    PRUT.JobID = job;
    PRUT.CERTID = craft;
    t.Set(PRUT_KEYJOBCERT, PRUT_KEYJOBCERT);
    return t.Next() == kFound && PRUT.JobID == job && PRUT.CERTID == craft;
}

void lookup_job_wage_table(LineEditorContext& line, const LineFields& f) {
    if (!f.CertID.empty()) {
        line.LaborClassCopy = f.LaborClass.view();
        const FixedString<10> job = f.JobID;
        const FixedString<8> craft = f.CertID;
        auto& w = Access_JCWAGE();
        JCW = JCWAGERecord{};
        JCW.JobID = job;
        JCW.CertID = craft;
        w.Set(JCW_KEYJOBCERT, JCW_KEYJOBCERT);
        while (w.Next() == kFound && JCW.JobID == job && JCW.CertID == craft) {
            raise_all(f, JCW.REGRATE, JCW.OVTRATE, JCW.PREMIUMRATE);
            if (JCW.FringeSource == "J") {
                if (union_table_of_job(job, craft)) {
                    f.FRTable = PRUT.TABLEID;
                    line.TableFound = 1;
                }
            } else if (JCW.FRTable != 0) {
                f.FRTable = JCW.FRTable;
                line.TableFound = 1;
            }
            f.LaborClass = JCW.LaborClass;
            if (text_equal(JCW.LaborClass.view(), line.LaborClassCopy.view())) break;
        }
    }
    // The cost code's fringe table, unless a wage line gave the line one.
    MakeCostCodeCurrent(f.JobID.view(), f.CostCode.view());
    if (JCC.FRTable != 0 && line.TableFound == 0 && union_table_by_id(JCC.FRTable)) {
        f.FRTable = PRUT.TABLEID;
        raise_all(f, PRUT.REGULARRATE, PRUT.OVERTIMERATE, PRUT.PREMIUMRATE);
    }
}

}  // namespace

LineFields FieldsOf(LineEditor editor) {
    if (EditsLineList(editor)) {
        auto& q = TMPQ;
        return {q.QDETAILTYPE,  q.QGLACCOUNT,    q.QJOBID,          q.QCOSTCODE,       q.QCHANGEORDER,
                q.QEQUIPMENTID, q.QCOSTCATEGORY, q.QWCID,           q.QWCSTATE,        q.QWCEMPLRRATE,
                q.QWCEMPLERATE, q.QLIABID,       q.QLIABST,         q.QLBEMPLRRATE,    q.QLBEMPLERATE,
                q.QSTATE,       q.QUNEMPSTATE,   q.QUNEMPEMPLRRATE, q.QUNEMPEMPLERATE, q.QLOCALITY,
                q.QLOCALITY2,   q.QCERTID,       q.QLABORCLASS,     q.QFRTABLE,        q.QBILLINGCRAFT,
                q.QSHIFT,       q.QREGRATE,      q.QOVTRATE,        q.QPREMIUMRATE};
    }
    auto& d = PRTD;
    return {d.DETAILTYPE,       d.GLAccount,   d.JobID,       d.CostCode,    d.ChangeOrder, d.EquipmentID,
            d.CostCategory,     d.WCID,        d.WCState,     d.WCEMPLRRATE, d.WCEMPLERATE, d.LiabID,
            d.LBState,          d.LBEMPLRRATE, d.LBEMPLERATE, d.State,       d.UnempState,  d.UNEMPEMPLRRATE,
            d.UNEMPEMPLERATE,   d.Locality,    d.Locality2,   d.CertID,      d.LaborClass,  d.FRTable,
            d.BillingCraftCode, d.Shift,       d.REGRATE,     d.OVTRATE,     d.PREMIUMRATE};
}

bool MakeJobCurrent(std::string_view job) {
    if (JCH.JOBID == job && !JCH.JOBID.empty()) return true;
    JCH = JCHeaderRecord{};
    JCH.JOBID = job;
    if (FixedString<10>(job).empty()) return false;
    if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == kFound) return true;
    JCH = JCHeaderRecord{};
    JCH.JOBID = job;
    return false;
}

bool MakeCostCodeCurrent(std::string_view job, std::string_view cost_code) {
    if (JCC.JobID == job && JCC.COSTCODE == cost_code && !JCC.COSTCODE.empty()) return true;
    auto& c = Access_JCCOST();
    JCC = JCCOSTRecord{};
    JCC.JobID = job;
    JCC.COSTCODE = cost_code;
    if (!JCC.COSTCODE.empty()) {
        c.Set(JCC_KEYJOBCODETYPE, JCC_KEYJOBCODETYPE);
        if (c.Next() == kFound && JCC.JobID == job && JCC.COSTCODE == cost_code) return true;
    }
    JCC = JCCOSTRecord{};
    return false;
}

void SetRatesFromEmployee(LineEditorContext& line) {
    const LineFields f = FieldsOf(line.editor);
    f.REGRATE = PRE.RegularRate;
    f.OVTRATE = PRE.OvertimeRate;
    switch (line.editor) {
        case LineEditor::Weekly:
        case LineEditor::Biweekly:
            f.PREMIUMRATE = PRE.PremiumRate;
            TMPQ.QPREMPREGRATE = PRE.RegularRate;
            TMPQ.QPREMPOVTRATE = PRE.OvertimeRate;
            TMPQ.QPREMPPREMRATE = PRE.PremiumRate;
            break;
        case LineEditor::JobTime:
            PRTD.PREMPREGRATE = Decimal::from_double(PRE.RegularRate, 4);
            PRTD.PREMPOVTRATE = PRE.OvertimeRate;
            break;
        case LineEditor::Salary:
            break;
    }
}

void LookupPrevailingWage(LineEditorContext& line) {
    line.TableFound = 0;
    const LineFields f = FieldsOf(line.editor);
    MakeJobCurrent(f.JobID.view());
    const auto& source = TimesheetModule().WageRateSource;
    if (source == "J") {
        lookup_job_wage_table(line, f);
    } else if (source == "C") {
        if (f.CertID.empty()) return;
        PRC.CertifiedID = f.CertID;
        if (Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == kFound)
            raise_all(f, PRC.REGULARRATE, PRC.OVERTIMERATE, PRC.PREMIUMRATE);
    }
}

bool ApplyFringeTableRates(LineEditorContext& line) {
    if (!EditsLineList(line.editor)) return false;
    const LineFields f = FieldsOf(line.editor);
    if (f.FRTable == 0 || !union_table_by_id(f.FRTable)) return false;
    if (!(PRUT.REGULARRATE > f.REGRATE)) return false;
    f.REGRATE = PRUT.REGULARRATE;
    f.OVTRATE = PRUT.OVERTIMERATE;  // even when lower than the line's
    line.Redraw();
    return true;
}

void ApplyShiftDifferential(LineEditorContext& line) {
    if (line.editor == LineEditor::Salary) return;
    const LineFields f = FieldsOf(line.editor);
    PRSH.ShiftID = f.Shift;
    const bool found = !f.Shift.empty() && Access_PRShift().TryFetch(PRSH_KEYSHIFTID) == kFound;
    const double employee[3] = {PRE.RegularRate, PRE.OvertimeRate, PRE.PremiumRate};
    double* rates[3] = {&f.REGRATE, &f.OVTRATE, &f.PREMIUMRATE};
    if (!found) {
        for (int i = 0; i < 3; ++i) *rates[i] = employee[i];
    } else {
        const double amounts[3] = {PRSH.REGULARAMOUNT.to_double(), PRSH.OVERTIMEAMOUNT.to_double(),
                                   PRSH.PREMIUMAMOUNT.to_double()};
        switch (PRSH.TYPE) {
            case 0:  // an amount per hour on top
                for (int i = 0; i < 3; ++i)
                    if (employee[i] != 0) *rates[i] = employee[i] + amounts[i];
                break;
            case 1:  // a percent on top
                for (int i = 0; i < 3; ++i)
                    if (employee[i] != 0) *rates[i] = employee[i] * (PRSH.PERCENT + 100) / 100;
                break;
            case 2:  // a flat hourly rate
                for (int i = 0; i < 3; ++i) *rates[i] = amounts[i];
                break;
            default:
                break;
        }
    }
    line.Redraw();
}

bool ApplyPieceworkRate(LineEditorContext& line) {
    if (!EditsLineList(line.editor)) return false;
    const LineFields f = FieldsOf(line.editor);
    MakeCostCodeCurrent(f.JobID.view(), f.CostCode.view());
    JCPW.JobID = f.JobID;
    JCPW.CostCode = f.CostCode;
    JCPW.EmployeeID = PRE.EmployeeID;
    if (Access_JCPIECE().TryFetch(JCPW_KEYJOBEMPLOYEE) == kFound) {
        f.REGRATE = JCPW.Rate;
        return true;
    }
    if (!JCC.PieceworkRate.is_zero()) {
        f.REGRATE = JCC.PieceworkRate.to_double();
        return true;
    }
    return false;
}

}  // namespace qal::timesheets
