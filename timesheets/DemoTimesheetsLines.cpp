// The demo batch's job timesheet, commission, one-time deduction and equipment use
// (DemoTimesheetsLines.h).
#include "timesheets/DemoTimesheetsLines.h"

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets::demo {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kJob = "1001";
constexpr const char* kJobName = "Lakeside Clinic Addition";
constexpr const char* kLabourCode = "100L";
constexpr const char* kEquipmentCode = "100E";
constexpr const char* kEquipment = "LOADER1";
constexpr const char* kJobDay = "12/19/2026";  // the period's last day, a Saturday
constexpr const char* kWagesAccount = "6000";
constexpr std::uint32_t kCommissionID = 9001;
constexpr std::uint32_t kInvoiceID = 9001;
constexpr const char* kCommission = "150.00";
constexpr std::uint16_t kDuesDeduction = 20;  // union dues, taken after taxes

// The job timesheet's lines: who worked on the job that day, the hours and the equipment run.
struct JobLine {
    const char* employee;
    const char* hours;
    const char* equipment_units;  // "" when no equipment
};
constexpr JobLine kJobLines[] = {{"211", "4", "3.5"}, {"207", "3", ""}};

// Lines typed on an employee's own timesheet besides the grid.
constexpr std::uint32_t kCommissionEmployee = 210;
constexpr std::uint32_t kDeductionEmployee = 206;  // a union member: a month's dues in arrears
constexpr const char* kDeductionAmount = "45.00";

template <typename Fill>
bool insert_missing(data::FileManager& f, const data::Key& key, Fill fill) {
    f.Clear();
    fill();
    if (f.TryFetch(key) == Level::Benign) return true;
    f.Clear();
    fill();
    return f.TryInsert() == Level::Benign;
}

}  // namespace

bool AddJobCostRows(std::string& report) {
    data::UnitOfWork work({&Access_JCHeader(), &Access_JCCOST(), &Access_EQHEADER(), &Access_ARCUST(),
                           &Access_ARINV(), &Access_ARInvC()});
    const bool ok = work &&
                    insert_missing(Access_JCHeader(), JCH_KEYJOBID,
                                   [] {
                                       JCH.JOBID = kJob;
                                       JCH.JOBNAME = kJobName;
                                       JCH.Active = 1;
                                   }) &&
                    insert_missing(Access_JCCOST(), JCC_KEYJOBCODETYPE,
                                   [] {
                                       JCC.JobID = kJob;
                                       JCC.COSTCODE = kLabourCode;
                                       JCC.CostType = "L";
                                       JCC.DESCRIPTION = "Site Work - Labor";
                                   }) &&
                    insert_missing(Access_JCCOST(), JCC_KEYJOBCODETYPE,
                                   [] {
                                       JCC.JobID = kJob;
                                       JCC.COSTCODE = kEquipmentCode;
                                       JCC.CostType = "E";
                                       JCC.DESCRIPTION = "Site Work - Equipment";
                                   }) &&
                    insert_missing(Access_EQHEADER(), EQH_KEYEQUIPMENTID,
                                   [] {
                                       EQH.EquipmentID = kEquipment;
                                       EQH.Description = "Wheel Loader";
                                       EQH.USAGEUNIT = "Hours";
                                       EQH.ChargeRate = Decimal::from_text("65.00");
                                       EQH.Active = 1;
                                   }) &&
                    insert_missing(Access_ARCUST(), ARC_KEYCUSTOMERID,
                                   [] {
                                       ARC.CustomerID = "LAKESIDE";
                                       ARC.CUSTOMERNAME = "Lakeside Health Partners";
                                   }) &&
                    insert_missing(Access_ARINV(), ARI_KEYINVOICEID,
                                   [] {
                                       ARI.INVOICEID = kInvoiceID;
                                       ARI.JOBID = kJob;
                                       ARI.CustomerID = "LAKESIDE";
                                       ARI.InvoiceNumber = "INV-9001";
                                       ARI.InvoiceDate = make_date(12, 1, 2026);
                                       ARI.InvoiceAmount = Decimal::from_text("15000.00");
                                       ARI.Status = "P";
                                   }) &&
                    insert_missing(Access_ARInvC(), ARIC_KEYCOMMISSIONID, [] {
                        ARIC.CommissionID = kCommissionID;
                        ARIC.EMPLOYEEID = kCommissionEmployee;
                        ARIC.JobID = kJob;
                        ARIC.INVOICEID = kInvoiceID;
                        ARIC.INVOICEPOSTED = 1;
                        ARIC.COMMISSIONABLE = Decimal::from_text("15000.00");
                        ARIC.COMMISSIONPERCENT = Decimal::from_text("1");
                        ARIC.COMMISSIONAMOUNT = Decimal::from_text(kCommission);
                    });
    if (!ok || work.Commit() != Level::Benign) {
        report +=
            "Timesheets: the job, equipment and commission rows could not be written: " + data::error() +
            "\n";
        return false;
    }
    return true;
}

void TypeOtherLines(ScriptedSession& s, WindowDriver& form, std::uint32_t id, const Fail& fail) {
    if (id == kCommissionEmployee) {
        form.choose("?SHEET1", "?TAB:5");
        s.next_window("UpdatePRTimDetOther", [&s, fail](WindowDriver& l) {
            l.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", kWagesAccount);
            l.check("?PRTD:COMMISSION", true);
            s.next_window("RetrieveCommission", [fail](WindowDriver& r) {
                const int row = r.find_row("?LIST", 3, "INV-9001");
                if (row > 0)
                    r.select_row("?LIST", row).press("?TAG");
                else
                    fail("the commission on invoice INV-9001 was not offered");
                r.press("?CLOSE");
            });
            l.press("?RETRIEVECOMMISSION");
            l.press("?OK");
            if (l.is_open()) {
                fail("the other pay window refused the commission line");
                l.press("?CANCEL");
            }
        });
        form.press("?INSERT");
    }
    if (id == kDeductionEmployee) {
        form.choose("?SHEET1", "?TAB:6");
        s.next_window("UpdatePRTimDetDeduct", [fail](WindowDriver& l) {
            l.type("?PRTD:DEDNUMBER", std::to_string(kDuesDeduction)).type("?PRTD:AMOUNT", kDeductionAmount);
            l.press("?OK");
            if (l.is_open()) {
                fail("the deduction window refused the one-time deduction");
                l.press("?CANCEL");
            }
        });
        form.press("?INSERT");
    }
}

void TypeJobTimesheet(ScriptedSession& s, WindowDriver& batch, const Fail& fail) {
    batch.choose("?SHEET1", "?TAB2");
    s.next_window("UpdatePRTimHdJob", [&s, fail](WindowDriver& j) {
        j.type("?PRTHJ:JOBID", kJob).type("?PRTHJ:LASTTIMESHEETDATE", kJobDay);
        // Each saved line opens the next; the one after the last is cancelled.
        for (const JobLine& line : kJobLines)
            s.next_window("UpdatePRTimDetJob", [&s, &line, fail](WindowDriver& l) {
                l.type("?ENTEREDEMPLOYEE", line.employee)
                    .type("?PRTD:COSTCODE", kLabourCode)
                    .type("?PRTD:REGHOURS", line.hours);
                if (*line.equipment_units) {
                    s.next_window("LogEquipmentTime", [&line](WindowDriver& e) {
                        e.type("?QEQUIPMENTUSED", kEquipment)
                            .type("?PRTD:EQUIPMENTUNITS", line.equipment_units);
                        e.press("?CLOSE");
                    });
                    l.press("?EQUIPMENT");
                }
                l.press("?OK");
                if (l.is_open()) {
                    fail(std::string("the job line window refused employee ") + line.employee + "'s hours");
                    l.press("?CANCEL");
                }
            });
        s.next_window("UpdatePRTimDetJob", [](WindowDriver& l) { l.press("?CANCEL"); });
        j.press("?INSERT");
        j.press("?OK");
        if (j.is_open()) {
            fail("the job timesheet form refused the job's lines");
            j.press("?CANCEL");
        }
    });
    batch.press("?ADD:TIMEBYJOB");
    batch.choose("?SHEET1", "?TAB1");
}

bool ReportLines(std::uint16_t batch, std::string& report) {
    int job_lines = 0;
    Decimal job_hours, job_pay, equipment_units, equipment_charge, commission, deduction;
    bool job_timesheet = false;
    auto& heads = Access_PRTimHdJ();
    for (heads.Set(); heads.Next() == Level::Benign;)
        if (BatchNumber(PRTHJ.BATCHID.str()) == batch && PRTHJ.JobID.clip() == kJob) job_timesheet = true;
    auto& det = Access_PRTimDet();
    for (det.Set(); det.Next() == Level::Benign;) {
        if (PRTD.BATCHID != batch) continue;
        if (PRTD.JOBTIMESHEETID != 0) {
            ++job_lines;
            job_hours += PRTD.REGHOURS.value() + PRTD.OVTHOURS.value();
            job_pay += PRTD.REGEARNINGS.value() + PRTD.OVTEARNINGS.value();
        }
        if (!PRTD.EquipmentUsed.clip().empty()) {
            equipment_units += PRTD.EQUIPMENTUNITS.value();
            equipment_charge += PRTD.EQUIPMENTCHARGE.value();
        }
        if (PRTD.COMMISSION == 1) commission += PRTD.AMOUNT.value();
        if (PRTD.RecordType == 5) deduction += PRTD.AMOUNT.value();
    }
    report += "Timesheets: job " + std::string(kJob) + " \"" + kJobName + "\": " + std::to_string(job_lines) +
              " lines, " + job_hours.to_string(2) + " hours, " + job_pay.to_string(2) + " pay; equipment " +
              kEquipment + " " + equipment_units.to_string(2) + " units, " + equipment_charge.to_string(2) +
              " charged\n";
    report += "Timesheets: commission " + commission.to_string(2) +
              " paid as other pay, one-time deduction " + deduction.to_string(2) + "\n";
    return job_timesheet && job_lines == static_cast<int>(std::size(kJobLines)) &&
           commission == Decimal::from_text(kCommission) &&
           deduction == Decimal::from_text(kDeductionAmount) && !equipment_units.is_zero();
}

}  // namespace qal::timesheets::demo
