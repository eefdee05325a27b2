// Pay rates of a timesheet line: the job's wage table and the craft dictionary, fringe tables,
// shifts and piecework; and the line's codes from employee, job and cost code.
#include <gtest/gtest.h>

#include "timesheets/tests/line_rates_fixture.h"

namespace qal::timesheets::testing {
namespace {

class WageRatesTest : public LineRatesFixture {
  protected:
    WageRatesTest() {
        add_employee(1, 20, 30, 40);
        add_job({});
        add_cost_code({});
        new_list_line();
        TMPQ.QREGRATE = 20;
        TMPQ.QOVTRATE = 30;
        TMPQ.QPREMIUMRATE = 40;
        TimesheetModule().WageRateSource = "J";
    }
    RecordingLine line{LineEditor::Weekly};
};

TEST_F(WageRatesTest, AWageLineBeforeTheLinesOwnClassRaisesTheRateAndTheOwnClassEndsTheScan) {
    TMPQ.QCERTID = "CARP";
    TMPQ.QLABORCLASS = "JOURNEY";
    add_wage("J1", "CARP", "", 30, 25, 0);
    add_wage("J1", "CARP", "JOURNEY", 18, 45, 0);
    add_wage("J1", "CARP", "FOREMAN", 50, 60, 0);  // after the line's own class: never read
    add_wage("J1", "MASON", "JOURNEY", 90, 90, 90);
    LookupPrevailingWage(line);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 30);  // 18 is not above the employee's 20
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 45);  // 25 is not above 30, 45 is
    EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, 40);
    EXPECT_EQ(TMPQ.QLABORCLASS.clip(), "JOURNEY");
}

TEST_F(WageRatesTest, WithoutTheLinesClassTheLineEndsWithTheLastWageLinesClass) {
    TMPQ.QCERTID = "CARP";
    TMPQ.QLABORCLASS = "APPRENTICE";
    add_wage("J1", "CARP", "JOURNEY", 25, 0, 0);
    add_wage("J1", "CARP", "FOREMAN", 22, 0, 0);
    LookupPrevailingWage(line);
    EXPECT_EQ(TMPQ.QLABORCLASS.clip(), "FOREMAN");
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 22);  // each wage line higher than the employee's replaces it
}

TEST_F(WageRatesTest, ComparesWithTheEmployeesRateNotTheLines) {
    TMPQ.QCERTID = "CARP";
    TMPQ.QREGRATE = 35;  // a shift put it above the table's
    add_wage("J1", "CARP", "", 30, 0, 0);
    LookupPrevailingWage(line);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 30);
}

TEST_F(WageRatesTest, BlankCraftTakesTheCostCodesFringeTableWhereItsRatesAreHigher) {
    Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE);
    JCC.FRTable = 7;
    ASSERT_EQ(Access_JCCOST().TryUpdate(), data::Level::Benign);
    add_union_table(7, 26, 28, 50);
    LookupPrevailingWage(line);
    EXPECT_EQ(TMPQ.QFRTABLE, 7);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 26);
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 30);
    EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, 50);
}

TEST_F(WageRatesTest, AJobsOwnUnionTableWinsOverTheCostCodesTable) {
    Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE);
    JCC.FRTable = 7;
    ASSERT_EQ(Access_JCCOST().TryUpdate(), data::Level::Benign);
    add_union_table(7, 99, 99, 99);
    add_union_table(12, 21, 31, 41, "J1", "CARP");
    add_wage("J1", "CARP", "", 10, 10, 10, 0, "J");
    TMPQ.QCERTID = "CARP";
    LookupPrevailingWage(line);
    EXPECT_EQ(TMPQ.QFRTABLE, 12);
    EXPECT_EQ(line.TableFound, 1);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 20);  // the cost code's table did not apply
}

TEST_F(WageRatesTest, AJobThatKeepsItsPremiumRateIgnoresHigherTablePremiums) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = "J1";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.PremiumFlag = 1;
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    TMPQ.QCERTID = "CARP";
    add_wage("J1", "CARP", "", 25, 35, 80);
    LookupPrevailingWage(line);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 25);
    EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, 40);
}

TEST_F(WageRatesTest, TheCraftDictionarySourceRaisesRatesAndLeavesTableAndClass) {
    TimesheetModule().WageRateSource = "C";
    add_cert("CARP", 27, 29, 45);
    struct Case {
        const char* craft;
        double reg, ovt, prem;
    };
    for (const Case c : {Case{"", 20, 30, 40}, Case{"NONE", 20, 30, 40}, Case{"CARP", 27, 30, 45}}) {
        new_list_line();
        TMPQ.QREGRATE = 20;
        TMPQ.QOVTRATE = 30;
        TMPQ.QPREMIUMRATE = 40;
        TMPQ.QCERTID = c.craft;
        TMPQ.QFRTABLE = 3;
        TMPQ.QLABORCLASS = "X";
        LookupPrevailingWage(line);
        EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, c.reg) << c.craft;
        EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, c.ovt) << c.craft;
        EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, c.prem) << c.craft;
        EXPECT_EQ(TMPQ.QFRTABLE, 3);
        EXPECT_EQ(TMPQ.QLABORCLASS.clip(), "X");
    }
}

TEST_F(WageRatesTest, ShiftDifferentialsStartFromTheEmployeesRates) {
    add_shift("AMT", 0, "1.50", "2.25", "3.00");
    add_shift("PCT", 1, "0", "0", "0", 10);
    add_shift("FLAT", 2, "24.00", "36.00", "48.00");
    add_shift("ODD", 7, "1", "1", "1");
    struct Case {
        const char* shift;
        double emp_reg, emp_ovt, emp_prem;
        double reg, ovt, prem;  // line before: 99 / 98 / 97
    };
    const Case cases[] = {
        {"AMT", 20, 30, 40, 21.5, 32.25, 43},
        {"AMT", 20, 0, 40, 21.5, 98, 43},  // a rate the employee does not have stays
        {"PCT", 20, 30, 0, 22, 33, 97},
        {"FLAT", 0, 0, 0, 24, 36, 48},
        {"ODD", 20, 30, 40, 99, 98, 97},
        {"NONE", 20, 30, 40, 20, 30, 40},  // not on file: the employee's rates
        {"", 20, 30, 40, 20, 30, 40},
    };
    for (const Case& c : cases) {
        PRE.RegularRate = c.emp_reg;
        PRE.OvertimeRate = c.emp_ovt;
        PRE.PremiumRate = c.emp_prem;
        TMPQ.QSHIFT = c.shift;
        TMPQ.QREGRATE = 99;
        TMPQ.QOVTRATE = 98;
        TMPQ.QPREMIUMRATE = 97;
        const int before = line.redraws;
        ApplyShiftDifferential(line);
        EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, c.reg) << c.shift;
        EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, c.ovt) << c.shift;
        EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, c.prem) << c.shift;
        EXPECT_EQ(line.redraws, before + 1);
    }
}

TEST_F(WageRatesTest, TheJobTimeLineTakesItsShiftOnTheDetailRecord) {
    RecordingLine job_line{LineEditor::JobTime};
    add_shift("PCT", 1, "0", "0", "0", 10);
    PRTD.Shift = "PCT";
    ApplyShiftDifferential(job_line);
    EXPECT_DOUBLE_EQ(PRTD.REGRATE, 22);
    EXPECT_DOUBLE_EQ(PRTD.OVTRATE, 33);
    EXPECT_DOUBLE_EQ(PRTD.PREMIUMRATE, 44);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 20);  // the list's row is not touched
}

TEST_F(WageRatesTest, AHigherFringeTableRateBringsItsOvertimeRateEvenWhenLower) {
    add_union_table(5, 25, 26, 70);
    TMPQ.QFRTABLE = 5;
    EXPECT_TRUE(ApplyFringeTableRates(line));
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 25);
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 26);
    EXPECT_DOUBLE_EQ(TMPQ.QPREMIUMRATE, 40);
    EXPECT_EQ(line.redraws, 1);
    // not higher than the line's rate now: nothing changes
    TMPQ.QOVTRATE = 50;
    EXPECT_FALSE(ApplyFringeTableRates(line));
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 50);
    // single-day editors have no fringe-table rates
    RecordingLine salary{LineEditor::Salary};
    PRTD.FRTable = 5;
    EXPECT_FALSE(ApplyFringeTableRates(salary));
}

TEST_F(WageRatesTest, PieceworkRateByEmployeeThenByCostCodeElseUnchanged) {
    EXPECT_FALSE(ApplyPieceworkRate(line));  // no row, cost code rate 0
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 20);
    Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE);
    JCC.PieceworkRate = D("1.25");
    ASSERT_EQ(Access_JCCOST().TryUpdate(), data::Level::Benign);
    EXPECT_TRUE(ApplyPieceworkRate(line));
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 1.25);
    JCPW = JCPIECERecord{};
    JCPW.JobID = "J1";
    JCPW.CostCode = "100L";
    JCPW.EmployeeID = 1;
    JCPW.Rate = 0.85;
    ASSERT_EQ(Access_JCPIECE().TryInsert(), data::Level::Benign);
    EXPECT_TRUE(ApplyPieceworkRate(line));
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 0.85);
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 30);
}

// ----- the line's codes from employee, job and cost code -----

class LineDefaultsTest : public WageRatesTest {
  protected:
    LineDefaultsTest() {
        add_state("CA", 0.034, 0.01, 3, 0);
        add_state("NV", 0.02, 0, 0, 3);
        add_wc_rate("CA", "5403", 12.5, 0.1);
        add_wc_rate("NV", "5403", 8.25, 0);
        add_wc_rate("CA", "8810", 0.5, 0);
        add_liability_rate("CA", "GL1", 2.5, 0);
        add_liability_rate("NV", "GL1", 1.75, 0);
        PRE.WComp = "5403";
        PRE.WCompState = "CA";
        PRE.Liability = "GL1";
        PRE.LBState = "CA";
        PRE.UnempState = "CA";
        PRE.TaxState = "CA";
        PRE.DefaultLocality1 = "LA";
        PRE.DefaultLocality2 = "LA2";
        PRE.Certified = "LAB";
        PRE.DefaultUnion = 0;
        store_employee();
        PRTH = PRTimHdRecord{};
        PRTH.EmployeeID = 1;
    }
};

TEST_F(LineDefaultsTest, TheEmployeesCodesAndStateRatesFillAWeeklyLine) {
    LoadEmployeeDefaults(line);
    EXPECT_EQ(TMPQ.QWCID.clip(), "5403");
    EXPECT_DOUBLE_EQ(TMPQ.QWCEMPLRRATE, 12.5);
    EXPECT_DOUBLE_EQ(TMPQ.QLBEMPLRRATE, 2.5);
    EXPECT_DOUBLE_EQ(TMPQ.QUNEMPEMPLRRATE, 0.034);
    EXPECT_EQ(TMPQ.QSTATE.clip(), "CA");
    EXPECT_EQ(TMPQ.QLOCALITY2.clip(), "LA2");
    EXPECT_EQ(TMPQ.QCERTID.clip(), "LAB");
    EXPECT_DOUBLE_EQ(TMPQ.QPREMPPREMRATE, 40);
    EXPECT_EQ(line.wc_picture, "@n$-10.5b");          // CA: an amount per hour
    EXPECT_EQ(line.liability_picture, "@n10.5~%~b");  // a percentage
}

TEST_F(LineDefaultsTest, AStateAndCodeNotOnFileClearTheWeeklyRatesButTheJobLineKeepsItsOwn) {
    PRE.WComp = "9999";
    store_employee();
    TMPQ.QWCEMPLRRATE = 4;
    LoadEmployeeDefaults(line);
    EXPECT_DOUBLE_EQ(TMPQ.QWCEMPLRRATE, 0);
    RecordingLine job_line{LineEditor::JobTime};
    PRTD.WCEMPLRRATE = 4;
    LoadEmployeeDefaults(job_line);
    EXPECT_DOUBLE_EQ(PRTD.WCEMPLRRATE, 4);
    EXPECT_EQ(PRTD.WCID.clip(), "9999");
}

TEST_F(LineDefaultsTest, AnInsuranceExemptJobClearsTheInsuranceCodesWhateverTheyWere) {
    JCH = JCHeaderRecord{};
    JCH.JOBID = "J1";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.InsuranceExempt = 1;
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
    ApplyJobCostCodeDefaults(line);
    EXPECT_TRUE(TMPQ.QWCID.empty());
    EXPECT_TRUE(TMPQ.QWCSTATE.empty());
    EXPECT_TRUE(TMPQ.QLIABID.empty());
    EXPECT_TRUE(TMPQ.QLIABST.empty());
    EXPECT_DOUBLE_EQ(TMPQ.QWCEMPLRRATE, 0);
    EXPECT_DOUBLE_EQ(TMPQ.QLBEMPLRRATE, 0);
}

TEST_F(LineDefaultsTest, JobAndCostCodeOverrideTheEmployeeUnlessTheEmployeeIsExempted) {
    add_job({.id = "J2",
             .tax_state = "NV",
             .unemp_state = "NV",
             .wc_state = "NV",
             .lb_state = "NV",
             .locality = "RENO",
             .locality2 = "R2"});
    add_cost_code({.job = "J2", .code = "200L", .wc = "8810", .liability = "GL1"});
    new_list_line("J2", "200L");
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QSTATE.clip(), "NV");
    EXPECT_EQ(line.DefaultState.clip(), "NV");
    EXPECT_EQ(TMPQ.QWCID.clip(), "8810");
    EXPECT_EQ(TMPQ.QWCSTATE.clip(), "NV");
    EXPECT_EQ(TMPQ.QLOCALITY.clip(), "RENO");
    EXPECT_DOUBLE_EQ(TMPQ.QLBEMPLRRATE, 1.75);
    EXPECT_DOUBLE_EQ(TMPQ.QUNEMPEMPLRRATE, 0.02);
    EXPECT_EQ(line.liability_picture, "@n$-10.5b");  // NV liability: an amount per hour

    PRE.WCExempt = 1;
    PRE.NoLocalOverride = 1;
    store_employee();
    new_list_line("J2", "200L");
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QWCID.clip(), "5403");
    EXPECT_EQ(TMPQ.QWCSTATE.clip(), "CA");
    EXPECT_DOUBLE_EQ(TMPQ.QWCEMPLRRATE, 12.5);
    EXPECT_EQ(TMPQ.QLOCALITY.clip(), "LA");
}

TEST_F(LineDefaultsTest, AnUnknownCostCodeLeavesTheWeeklyLineAsItWas) {
    new_list_line("J1", "999L");
    TMPQ.QSTATE = "ZZ";
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QSTATE.clip(), "ZZ");
    EXPECT_EQ(line.redraws, 0);
}

TEST_F(LineDefaultsTest, TheCertifiedCraftComesFromTheEmployeeOnlyWhenAllowedOrOnACertifiedJob) {
    ForceCertifiedDefaults = 1;
    TMPQ.QCERTID = "OWN";
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "OWN");  // J1 is not a certified-payroll job

    add_job({.id = "CJ", .certified = 1});
    add_cost_code({.job = "CJ", .code = "100L", .craft = "IRON", .labor_class = "JOURNEY"});
    add_cost_code({.job = "CJ", .code = "300L"});
    new_list_line("CJ", "100L");
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "IRON");
    EXPECT_EQ(TMPQ.QLABORCLASS.clip(), "JOURNEY");
    new_list_line("CJ", "300L");
    ApplyJobCostCodeDefaults(line);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "LAB");
}

TEST_F(LineDefaultsTest, TheRatesFollowEmployeeShiftFringeTableAndPrevailingWageInTurn) {
    add_shift("N", 0, "5.00", "0", "0");
    PRE.Shift = "N";
    store_employee();
    add_union_table(4, 26, 29, 0);
    add_job({.id = "PW", .certified = 1});
    add_cost_code({.job = "PW", .code = "100L", .fringe_table = 4, .craft = "CARP"});
    add_wage("PW", "CARP", "", 24, 36, 0);
    new_list_line("PW", "100L");
    ApplyJobCostCodeDefaults(line);
    // the shift's 25.00; the wage line's 24.00 and 36.00 are above the employee's 20.00 and 30.00,
    // then the cost code's table 26.00 (its overtime 29.00 is not above 30.00)
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 26);
    EXPECT_DOUBLE_EQ(TMPQ.QOVTRATE, 36);
    EXPECT_EQ(TMPQ.QFRTABLE, 4);
    EXPECT_EQ(TMPQ.QCERTID.clip(), "CARP");
}

TEST_F(LineDefaultsTest, AChangeOrderDetailBringsItsNumberDescriptionAndCostCode) {
    JCCOH = JCCOHRecord{};
    JCCOH.COID = 3;
    JCCOH.JobID = "J1";
    JCCOH.ChangeOrder = "CO-7";
    JCCOH.Description = "Extra footing";
    ASSERT_EQ(Access_JCCOH().TryInsert(), data::Level::Benign);
    JCCOD = JCCODRecord{};
    JCCOD.CODID = 11;
    JCCOD.COID = 3;
    JCCOD.CostCode = "250L";
    ASSERT_EQ(Access_JCCOD().TryInsert(), data::Level::Benign);
    TMPQ.QCODID = 11;
    LoadChangeOrderDetail(line);
    EXPECT_EQ(TMPQ.QCHANGEORDER.clip(), "CO-7");
    EXPECT_EQ(TMPQ.QCHANGEORDERDESCRIPTION.clip(), "Extra footing");
    EXPECT_EQ(TMPQ.QCOSTCODE.clip(), "250L");
    EXPECT_EQ(line.cost_code_posts, 1);
    // the same cost code: no check to run again; an unknown detail blanks the description
    LoadChangeOrderDetail(line);
    EXPECT_EQ(line.cost_code_posts, 1);
    TMPQ.QCODID = 12;
    LoadChangeOrderDetail(line);
    EXPECT_TRUE(TMPQ.QCHANGEORDERDESCRIPTION.empty());
}

TEST_F(LineDefaultsTest, TheMeterShowsForMeteredEquipmentCostsOnly) {
    EQD = EQCODERecord{};
    EQD.CategoryID = "OPER";
    EQD.Description = "Operating";
    ASSERT_EQ(Access_EQCODE().TryInsert(), data::Level::Benign);
    struct Case {
        const char* category;
        const char* charge_type;  // nullptr: no cost record
        const char* distribution2;
        int meter;
    };
    const Case cases[] = {{"OPER", "M", "Operating", 1},
                          {"OPER", "B", "Operating", 1},
                          {"OPER", "H", "Operating", 0},
                          {"IDLE", nullptr, "Code Not In Dictionary", 0}};
    for (const Case& c : cases) {
        Access_EQCOST().Empty();
        if (c.charge_type) {
            EQC = EQCOSTRecord{};
            EQC.RecordID = std::string("DOZER     ") + c.category;
            EQC.ChargeType = c.charge_type;
            ASSERT_EQ(Access_EQCOST().TryInsert(), data::Level::Benign);
        }
        TMPQ.QEQUIPMENTID = "DOZER";
        TMPQ.QCOSTCATEGORY = c.category;
        ShowEquipmentCategory(line);
        EXPECT_EQ(line.DISTRIBUTION2.clip(), c.distribution2) << c.category;
        EXPECT_EQ(line.meter, c.meter) << c.category << (c.charge_type ? c.charge_type : "");
    }
}

TEST_F(LineDefaultsTest, TheJobsNameShowsAndTheJobIsRememberedWhenTheBatchAsks) {
    PRB.REMEMBERJOBID = 1;
    ShowJobDescription(line);
    EXPECT_EQ(line.DISTRIBUTION1.clip(), "Bridge");
    EXPECT_EQ(LastJobID.clip(), "J1");
    ShowCostCodeDescription(line);
    EXPECT_EQ(line.DISTRIBUTION2.clip(), "Concrete");
}

class SingleLineRatesTest : public LineDefaultsTest {
  protected:
    SingleLineRatesTest() {
        PRTD = PRTimDetRecord{};
        PRTD.DETAILTYPE = "Job";
        PRTD.JobID = "J1";
        PRTD.CostCode = "100L";
        PRTD.PREMIUMRATE = 7;
    }
};

TEST_F(SingleLineRatesTest, TheJobAndSalaryLinesTakeTheirRatesOnTheDetailRecord) {
    RecordingLine job_line{LineEditor::JobTime};
    SetRatesFromEmployee(job_line);
    EXPECT_DOUBLE_EQ(PRTD.REGRATE, 20);
    EXPECT_DOUBLE_EQ(PRTD.OVTRATE, 30);
    EXPECT_DOUBLE_EQ(PRTD.PREMIUMRATE, 7);  // left as it was
    EXPECT_EQ(PRTD.PREMPREGRATE.to_string(2), "20.00");
    EXPECT_DOUBLE_EQ(PRTD.PREMPOVTRATE, 30);

    PRTD.CertID = "CARP";
    add_wage("J1", "CARP", "", 31.5, 0, 0);
    RecordingLine salary{LineEditor::Salary};
    LookupPrevailingWage(salary);
    EXPECT_DOUBLE_EQ(PRTD.REGRATE, 31.5);
    EXPECT_DOUBLE_EQ(TMPQ.QREGRATE, 20);
}

TEST_F(SingleLineRatesTest, TheJobLineLeavesItsDefaultsAloneWhileOkReacceptsItsFields) {
    add_cost_code({.job = "J1", .code = "900L"});
    PRE.DefaultCostCode = "900L";
    store_employee();
    RecordingLine job_line{LineEditor::JobTime};
    job_line.accept_all = true;
    PRTD.State = "ZZ";
    ApplyJobCostCodeDefaults(job_line);
    LoadEmployeeDefaults(job_line);
    EXPECT_EQ(PRTD.State.clip(), "ZZ");
    EXPECT_EQ(job_line.cost_code_posts, 0);

    job_line.accept_all = false;
    LoadEmployeeDefaults(job_line);
    EXPECT_EQ(PRTD.State.clip(), "CA");
    EXPECT_EQ(PRTD.CostCode.clip(), "900L");  // the employee's cost code, checked as if typed
    EXPECT_EQ(job_line.cost_code_posts, 1);
    EXPECT_TRUE(PRTD.CertID.empty());  // never from the employee on the job line

    RecordingLine salary{LineEditor::Salary};
    PRTD = PRTimDetRecord{};
    LoadEmployeeDefaults(salary);
    EXPECT_EQ(PRTD.EmployeeID, 1u);
    EXPECT_EQ(PRTD.CertID.clip(), "LAB");
    EXPECT_DOUBLE_EQ(PRTD.WCEMPLRRATE, 12.5);
}

TEST_F(LineDefaultsTest, AnEmployeeThatCannotBeReadIsReportedAndTheLineGoesOnFromTheBuffer) {
    PRTH.EmployeeID = 99;
    session.expect_message("Getting PREmp Record", 1u);
    LoadEmployeeDefaults(line);
    EXPECT_EQ(TMPQ.QWCID.clip(), "5403");  // what the buffer held
}

}  // namespace
}  // namespace qal::timesheets::testing
