#pragma once
// A company with one batch, one employee and one timesheet whose hour lines the grid tests load
// into the weekly or bi-weekly grid and write back.
#include <string>
#include <vector>

#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRTmpQ.h"
#include "platform/runtime/datetime.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/batch_fixture.h"

namespace qal::timesheets::testing {

struct NewLine {
    Day date = 0;
    const char* reg = "0";
    const char* ovt = "0";
    const char* prem = "0";
    double rate = 20.0;
    const char* job = "100";
    const char* description = "";
    std::uint16_t input_order = 0;
    std::uint8_t type = 1;
    const char* units = "0";
    const char* equipment_used = "";
    double ovt_rate = 30.0;
    std::uint8_t orphan = 0;
};

class GridFixture : public BatchFixture {
  protected:
    static constexpr std::uint32_t kTimesheet = 1;
    GridFixture() {
        ResetTimesheetModule();
        add_batch({.id = 1, .description = "Week"});
        add_employee(7, "Stone", "Ada");
        add_timesheet(kTimesheet, 1, 7);
    }
    ~GridFixture() override { ResetTimesheetModule(); }

    // The timesheet into the PRTimHd buffer (and its batch into PRBatch), as the form holds it.
    void header(Day end, const char* target = "0", std::uint8_t sort_by = 0) {
        PRB.BatchID = 1;
        ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), data::Level::Benign);
        PRB.SORTBY = sort_by;
        ASSERT_EQ(Access_PRBatch().TryUpdate(), data::Level::Benign);
        PRTH.TimesheetID = kTimesheet;
        ASSERT_EQ(Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID), data::Level::Benign);
        PRTH.ENDDATE = end;
        PRTH.TARGETSALARY = Decimal::from_text(target);
        ASSERT_EQ(Access_PRTimHd().TryUpdate(), data::Level::Benign);
    }

    static std::uint32_t line(const NewLine& l) {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = kTimesheet;
        PRTD.EmployeeID = 7;
        PRTD.RecordType = l.type;
        PRTD.DETAILTYPE = "Job";
        PRTD.JobID = l.job;
        PRTD.CostCode = "01-100";
        PRTD.Date = l.date;
        PRTD.REGHOURS = Decimal::from_text(l.reg);
        PRTD.OVTHOURS = Decimal::from_text(l.ovt);
        PRTD.PREMIUMHOURS = Decimal::from_text(l.prem);
        PRTD.REGRATE = l.rate;
        PRTD.OVTRATE = l.ovt_rate;
        PRTD.REGEARNINGS = (PRTD.REGHOURS * Decimal::from_double(l.rate, 10)).rounded(2);
        PRTD.OVTEARNINGS = (PRTD.OVTHOURS * Decimal::from_double(l.ovt_rate, 10)).rounded(2);
        PRTD.Description = l.description;
        PRTD.INPUTORDER = l.input_order;
        PRTD.EQUIPMENTUNITS = Decimal::from_text(l.units);
        PRTD.EquipmentUsed = l.equipment_used;
        PRTD.ORPHANOVERTIME = l.orphan;
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }

    // The timesheet's stored lines in key order.
    static std::vector<PRTimDetRecord> stored() {
        std::vector<PRTimDetRecord> out;
        auto& f = Access_PRTimDet();
        const PRTimDetRecord keep = PRTD;
        PRTD = PRTimDetRecord{};
        PRTD.TIMESHEETID = kTimesheet;
        f.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (f.Next() == data::Level::Benign && PRTD.TIMESHEETID == kTimesheet) out.push_back(PRTD);
        PRTD = keep;
        return out;
    }

    static std::vector<PRTmpQRecord> grid() {
        std::vector<PRTmpQRecord> out;
        for (std::size_t i = 1, n = PRTempQ().Records(); i <= n; ++i)
            if (PRTempQ().Get(i)) out.push_back(TMPQ);
        return out;
    }

    // Sunday 10 March 2024 and the days around it.
    static Day march(int day) { return make_date(3, day, 2024); }
};

}  // namespace qal::timesheets::testing
