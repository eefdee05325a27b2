// The four designed earnings layouts as rows of one frame: constants, record set, field lists.
#include "reports/earnings/EarningsLayouts.h"

#include <span>

#include "core/EmployeeLayoutFields.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/procedures.h"

namespace qal::reports::earnings {

namespace {

// The employee master; "!" names only the detail layout's.
constexpr std::string_view kEmployeeFields = core::kEmployeeLayoutFields;

constexpr std::string_view kPriorLocalFields = R"(
n13: EmployeeID
n6: EarningsYear
s5: LocalityID
n12.2: *LocalGross *LocalTax *LocalOtherPay *LocalNonTaxableDed
)";

constexpr std::string_view kEmployeeLocalFields = R"(
n13: EmployeeID
s5: LocalityID
n-11.2: AdditionalLocal
n3: AdditionalLocalType
n10.2: WTDLocalGross
n12.2: MTDLocalGross Q1LocalGross Q2LocalGross Q3LocalGross Q4LocalGross YTDLocalGross IYTDLocalGross
       dYTDLocalGross PYLocalGross
n12.2: WTDLocalTax
n12.2: MTDLocalTax Q1LocalTax Q2LocalTax Q3LocalTax Q4LocalTax YTDLocalTax IYTDLocalTax PYLocalTax
n10.2: WTDLocalOtherPay
n12.2: MTDLocalOtherPay Q1LocalOtherPay Q2LocalOtherPay Q3LocalOtherPay Q4LocalOtherPay YTDLocalOtherPay
       IYTDLocalOtherPay PYLocalOtherPay
n10.2: WTDLocalNonTaxableDed
n12.2: MTDLocalNonTaxableDed Q1LocalNonTaxableDed Q2LocalNonTaxableDed Q3LocalNonTaxableDed
       Q4LocalNonTaxableDed YTDLocalNonTaxableDed IYTDLocalNonTaxableDed PYLocalNonTaxableDed
n-21.2: LocTaxRaw
n-13.2: LocGrossRaw
)";

constexpr std::string_view kLocalFields = R"(
s5: LocalID{Locality}
s2: StateID
s20: LocalName{Locality Name}
s15: TaxID{Local Tax Identification Number}
s12: WithholdingAccount{G/L Account for Local Withholding}
s1: TaxBase{Indicate whether the tax is based on Gross Pay, Federal Tax, or State Tax}
n3: Cumulative{Indicate whether tax tables for this state are Cumulative}
n-21.2: WTDTax
n3: NoStateTax
)";

constexpr std::string_view kPriorStateFields = R"(
n13: EmployeeID
n6: EarningsYear
s2: StateID
n12.2: *StateGross *StateTax *StateOtherPay *StateNonTaxableDed
n-21.2: *Disability *SDIEmplr
n10.2: *WCEmployee *AddWCEmployee *UnempEmployee *LiabEmployee
n-21.2: YTDNonWC YTDNonLB YTDNonSUTA YTDSDIWage *UnemploymentWages
)";

constexpr std::string_view kEmployeeStateFields = R"(
n13: EmployeeID
s2: StateID
n6: TaxTable
n-11.2: AdditionalState
n3: AdditionalStateType
n10.2: WTDStateGross
n12.2: MTDStateGross Q1StateGross Q2StateGross Q3StateGross Q4StateGross YTDStateGross IYTDStateGross PYStateGross
n-21.2: dYTDStateGross
n10.2: WTDStateTax
n12.2: MTDStateTax Q1StateTax Q2StateTax Q3StateTax Q4StateTax YTDStateTax IYTDStateTax PYStateTax
n10.2: WTDStateOtherPay
n12.2: MTDStateOtherPay Q1StateOtherPay Q2StateOtherPay Q3StateOtherPay Q4StateOtherPay YTDStateOtherPay
       IYTDStateOtherPay PYStateOtherPay
n10.2: WTDStateNonTaxableDed
n12.2: MTDStateNonTaxableDed Q1StateNonTaxableDed Q2StateNonTaxableDed Q3StateNonTaxableDed
       Q4StateNonTaxableDed YTDStateNonTaxableDed IYTDStateNonTaxableDed PYStateNonTaxableDed
n-21.2: WTDDisability MTDDisability Q1Disability Q2Disability Q3Disability Q4Disability YTDDisability
        IYTDDisability PYDisability
n10.2: WTDWCEmployer WTDWCEmployee MTDWCEmployee Q1WCEmployee Q2WCEmployee Q3WCEmployee Q4WCEmployee
       YTDWCEmployee IYTDWCEmployee WTDAddWCEmployer WTDAddWCEmployee MTDAddWCEmployee Q1AddWCEmployee
       Q2AddWCEmployee Q3AddWCEmployee Q4AddWCEmployee YTDAddWCEmployee IYTDAddWCEmployee WTDUnempEmployer
       WTDUnempEmployee MTDUnempEmployee Q1UnempEmployee Q2UnempEmployee Q3UnempEmployee Q4UnempEmployee
       YTDUnempEmployee IYTDUnempEmployee WTDLiabEmployer WTDLiabEmployee MTDLiabEmployee Q1LiabEmployee
       Q2LiabEmployee Q3LiabEmployee Q4LiabEmployee YTDLiabEmployee IYTDLiabEmployee
n-21.2: WTDNonWC YTDNonWC IYTDNonWC WTDNonLB YTDNonLB IYTDNonLB WTDNonSDI WTDSDIGross WTDSDIGrossRaw WTDNonSUTA
        YTDNonSUTA IYTDNonSUTA StTaxRaw StGrossRaw SDIRaw YTDSDIWage dYTDSDIWage MTDUnemploymentWages
        Q1UnemploymentWages Q2UnemploymentWages Q3UnemploymentWages Q4UnemploymentWages YTDUnemploymentWages
)";

constexpr std::string_view kStateFields = R"(
s2: StateID
s20: StateName
s20: TaxID{State Tax Identification Number}
s12: WithholdingAccount{G/L Account for State Withholding}
n3: Tax Rounding
s1: TaxBase{Indicate whether the tax is based on Gross Pay or Federal Tax}
n3: Cumulative{Indicate whether tax tables for this state are Cumulative}
s1: StandardDed{Indicate whether Standard Deductions are calculated as a Flat Amount or a Percentage of Gross Pay}
s1: Exemptions{Indicate whether Exemptions are subtracted from the Gross or the calculated Tax}
n3: DeductFICA{Indicate whether FICA is deducted before computing tax}
n3: DeductFederal{Indicate whether Federal Tax is deducted before calculating tax}
n6: AnnualFedLimit
s12: AddWCEmployerAcct{Enter account number for employer paid portion of additional workers comp}
s12: AddWCEmployeeAcct{Enter account number for employee paid portion of additional workers comp}
n$7.3: AddWCEmployerRate{Enter employer rate for additional workers comp}
n$7.3: AddWCEmployeeRate{Enter employee rate for additional workers comp}
n3: AddWCDed{Enter Deduction Number into which amounts will accrue}
s12: SDIAccount{Indicate which GL Account will be used for the SDI will amount will accrual}
n10.2: SDIWageLimit{Indicate the wage limit for SDI Deductions}
n6.2: SDIRate{Enter the percentage rate for SDI deductions}
s12: UnempEmployerAcct{Enter the GL Account for employer paid Unemployment}
s12: UnemEmployeeAcct{Enter the GL Account for employee paid Unemployment}
n10.2: UnempEmployerRate{Enter the Employer paid Unemployment Rate}
n10.2: UnempEmployeeRate{Enter the Employee paid Unemployment Rate}
n3: UnempDed{Enter the Deduction number through which employee paid amounts will be deducted}
n-21.2: UnempWageLimit{Indicate the wage limit at which unemployment accrual stops}
s12: WCEmployerAcct{Enter the GL Account for employer paid workers comp}
s12: WCEmployeeAcct{Enter the GL Account for employee paid workers comp}
n3: WCBase{Select the Workers Comp calculation method}
n3: WCDeduction{Deduction number for employee paid workers comp}
n-21.2: WCWageLimit{Enter the wage limit at which calculation of workers comp stops}
n-8.3: WCModFactor{Experience Modification Factor}
n-21.2: WCPayPeriodLimit
s12: LBEmployerAcct{Enter the GL Account for employer paid liability insurance}
s12: LBEmployeeAcct{Enter the GL Account for employee paid liability insurance}
n3: LBBase{Select the Liability Insurance calculation method}
n3: LBDeduction{Deduction number for employee paid liability insurance}
n-21.2: LBWageLimit{Enter the wage limit at which calculation of liability insurance stops}
n-8.3: LBModFactor{Experience Modification Factor}
n-10.2: LBPayPeriodLimit
n10.2: WTDEmplrUnemp WTDEmpleUnemp WTDEmplrWC WTDEmpleWC WTDEmplrLiab WTDEmpleLiab
n-21.2: WTDSDIAmount WTDAddWCDed WTDAddWCAccr
n10.2: WTDTax
n8.4: SalesTaxRate
n-21.2: SalesTaxMinimum SalesTaxMaximum
)";

constexpr std::string_view kPriorFedFields = R"(
n13: EmployeeID
n6: EarningsYear
n-21.2: *RegHours *OvertimeHours *PremiumHours *FedGross *OtherPay *FedTax *SocialSecurity *Medicare
n-21.2: YTDNonFUTA YTDNonFUTAUser YTDNonSS YTDNonSSUser YTDNonMC YTDNonMCUser YTDVacHours YTDVacHoursUser
        YTDVacDollars YTDVacDollarsUser YTDSickHours YTDSickHoursUser YTDSickDollars YTDSickDollarsUser
        YTDPenHours YTDPenHoursUser YTDPenDollars YTDPenDollarsUser
n-21.2: *EIC
n10.2: W27 W28
n11.2: W29 W210 W211 W212
s1: W213aDesc
n10.2: W213aAmount
s1: W213bDesc
n10.2: W213bAmount
s1: W213cDesc
n10.2: W213cAmount
s20: W214Desc
n10.2: W214Amount
n3: W213a W213b W213c W215d W215e W215f W215g
n-21.2: *Tier2Emple *Tier2Emplr *Tips *SSTips
)";

constexpr std::string_view kTransFields = R"(
n14: TransID{Record ID Number}
n13: EmployeeID{Employee ID Number}
s10: BatchID{Batch ID Number}
n3: Paid{Payment Status Flag}
d1: PeriodEndDate{Pay Period Ending Date}
n_6: FPPosted{Fiscal Period in which Posting occurred}
s5: FPPostedLabel
n-14: PostedJournalNo
n_6: FPPaid{Fiscal Period in which Payment Occurred}
s5: FPPaidLabel
s15: CheckNo{Check Number}
d1: CheckDate{Paycheck Date}
n-14: PaidJournalNo
n-21.2: GrossPay{Total Salary or Hours times Rate} RegHours{Total Regular Hours} OvtHours{Total Overtime Hours}
        PremiumHours{Total Premium Time Hours}
n-10.2: VacationHours{Total Vacation Hours} SickHours{Total Sick Pay Hours} PensionHours
n-21.2: RegEarnings{Total Regular Earnings} OvtEarnings{Total Overtime Earnings}
        PremiumEarnings{Total Premium Time Earnings} NetPay TXFringes{Total Taxable Fringe Benefits}
        NonTaxPay{Total Non Taxable Pay} VacationPay{Total Vacation Pay} SickPay{Total Sick Pay} PensionPay
        Federal{Federal Withholding} SSWithheld{Social Security Withholding} SSAccrued{Social Security Accrual}
        MCWithheld{Medicare Withholding} MCAccrued{Medicare Accrual} FedUnemp{Federal Unemployment Accrual}
        State{State Tax Withholding} Local{Local Tax Withholding} WCWithheld{Workers Comp Withholding}
        WCAccrued{Workers Comp Accrual} LiabWithheld{Liability Withholding} LiabAccrued{Liability Accrual}
        StateUnempAccr{State Unemployment Accrual} StateUnempWith{State Unemployment Withholding}
        FREmpleTotal{Total Employee Paid Fringes} FREmplrTotal SDIWithheld
s12: CheckingAccount
n-21.2: SSWages MCWages FedWages FUTAWages StateWages SUTAWages WCWages LBWages SDIWages LocWages Loc2Wages
)";

constexpr std::string_view kDetailFields = R"(
n14: TransID
n13: EmployeeID{Employee ID Number}
n1: RecordType{Type of Timesheet Record} Paid{Payment Status Flag}
d1: Date{Timesheet Date} PeriodEndDate{Pay Period Ending Date}
s11: DetailType{Type of Cost}
s12: GLAccount{General Ledger Account Number}
s10: JobID{Job ID Number}
s14: CostCode{Job Cost Code with Type and Group}
s10: EquipmentID{Equipment ID Number} CostCategory{Equipment Cost Category}
n1: EightHrLaw{Eight Hour Law Flag}
n-10.2: RegHours{Regular Hours}
n10.2: RegRate{Regular Pay Rate}
n-10.2: OvtHours{Overtime Hours}
n10.2: OvtRate{Overtime Rate}
n-10.2: PremiumHours
n10.2: PremiumRate
s8: CertID{Certified Payroll Craft ID} WCID{Workers Comp Craft ID} LiabID{Liability Craft ID}
s2: WCState{Workers Comp State}
n10.2: WCEmplrRate{Employer Paid Workers Comp Rate} WCEmpleRate{Employee Paid Workers Comp Rate}
n-10.2: AddWCEmplr AddWCEmple
s2: LBState{Liability Insurance State}
n10.2: LBEmplrRate{Employer Paid Liability Rate} LBEmpleRate{Employee Paid Liability Rate}
s2: State{Withholding State}
s5: Locality{Withholding Locality} Locality2{Withholding Locality 2}
n6: FRTable{Fringe Benefit Rate Table}
n10.2: StateWith{State Withholding This Timesheet} LocWith{Local Withholding This Timesheet}
       Loc2With{Locality 2 Withholding This Timesheet} SSAccrual{Accrued Social Security}
n-21.2: FedUnempAccr{Accrued Federal Unemployment}
s2: UnempState{Unemployment State}
n-21.2: StateUnempAccr{Accrued State Unemployment} StateUnempWith{Withheld State Unemployment}
n10.2: MCAccrual{Accrued Medicare}
n-21.2: WCEmplr{Employer Paid Workers Comp} WCEmple{Employee Paid Workers Comp} LBEmplr{Employer Paid Liability}
        LBEmple{Employee Paid Liability} FRTotal{Total Fringe Benefits} SDIWithheld
s30: Description{Timesheet Description}
n-21.2: RegEarnings{Regular Earnings} OvtEarnings{Overtime Earnings} PremiumEarnings Amount{Amount of Pay}
n-37.16: WCGross LBGross
n13: Deduction
n3: Piecework
s10: EquipmentUsed{Equipment Operated by Employee}
n-21.2: EquipmentUnits{Equipment Units Used}
n8.2: EquipmentRate{Equipment Charge Rate}
n-21.2: EquipmentCharge{Amount to Charge for Equipment Usage}
s11: EquipmentDetailType
s10: EquipmentAccount EquipmentJob
s14: EquipmentCostCode
s10: EquipmentLocation{Current Location of Equipment}
n-21.2: MatchAmount
n-37.16: SDIGross
n-21.2: TaxableFRTotal{Total Taxable Fringe Benefits}
n-37.16: StateUnempWages
n-21.2: SSWages MCWages FedWages FUTAWages StateWages LocWages Loc2Wages
)";

}  // namespace

const core::EarningsLayoutRow& LocalEarningsLayout() {
    static const core::EarningsLayoutRow row{
        "PrintLocalEarningsVL",
        "Local Earnings",
        "Local Earnings.pdf",
        0,
        {{&Access_PRPriorL, "'PRPriorL'", 2, 1, {}, kPriorLocalFields},
         {&Access_PREmpL,
          "'PREmpL'",
          3,
          2,
          {{"PREL:EmployeeID", "PRPL:EmployeeID"}, {"PREL:LocalityID", "PRPL:LocalityID"}},
          kEmployeeLocalFields},
         {&Access_PRLocal, "Local Tax Headers", 3, 3, {{"PRLO:LocalID", "PREL:LocalityID"}}, kLocalFields},
         {&Access_PREmp, "'PREmp'", 3, 3, {{"PRE:EmployeeID", "PREL:EmployeeID"}}, kEmployeeFields}}};
    return row;
}

const core::EarningsLayoutRow& StateEarningsLayout() {
    static const core::EarningsLayoutRow row{
        "PrintStateEarningsVL",
        "State Earnings",
        "State Earnings.pdf",
        0,
        {{&Access_PRPriorS, "'PRPriorS'", 2, 1, {}, kPriorStateFields},
         {&Access_PREmpS,
          "'PREmpS'",
          3,
          2,
          {{"PRES:EmployeeID", "PRPS:EmployeeID"}, {"PRES:StateID", "PRPS:StateID"}},
          kEmployeeStateFields},
         {&Access_PRState, "State Tax Headers", 3, 3, {{"PRS:StateID", "PRES:StateID"}}, kStateFields},
         {&Access_PREmp, "'PREmp'", 3, 3, {{"PRE:EmployeeID", "PRES:EmployeeID"}}, kEmployeeFields}}};
    return row;
}

const core::EarningsLayoutRow& FedEarningsLayout() {
    static const core::EarningsLayoutRow row{
        "PrintFedEarningsVL",
        "Federal Earnings",
        "Federal Earnings.pdf",
        0,
        {{&Access_PRPrior, "'PRPrior'", 2, 1, {}, kPriorFedFields},
         {&Access_PREmp, "'PREmp'", 3, 2, {{"PRE:EmployeeID", "PRP:EmployeeID"}}, kEmployeeFields}}};
    return row;
}

const core::EarningsLayoutRow& EarningsDetailLayout() {
    static const core::EarningsLayoutRow row{
        "PrintEarningsDetailVL",
        "Earnings Detail Report",
        "Earnings Detail Report.pdf",
        2,
        {{&Access_PRTrans, "Posted Payroll", 2, 1, {}, kTransFields},
         {&Access_PREmp, "'PREmp'", 3, 2, {{"PRE:EmployeeID", "PRTR:EmployeeID"}}, kEmployeeFields, true},
         {&Access_PRDetail, "Posted Detail", 4, 2, {{"PRDET:TransID", "PRTR:TransID"}}, kDetailFields}}};
    return row;
}

void PrintLocalEarningsVL() {
    core::RunEarningsLayout(LocalEarningsLayout());
}
void PrintStateEarningsVL() {
    core::RunEarningsLayout(StateEarningsLayout());
}
void PrintFedEarningsVL() {
    core::RunEarningsLayout(FedEarningsLayout());
}
void PrintEarningsDetailVL() {
    core::RunEarningsLayout(EarningsDetailLayout());
}

namespace {

template <void (*Procedure)()>
Value EarningsLayoutEntry(std::span<const Value>) {
    Procedure();
    return Value(GLOBALRESPONSE);
}

}  // namespace

}  // namespace qal::reports::earnings

QALPR_PROCEDURE(PrintLocalEarningsVL, Report, "",
                &qal::reports::earnings::EarningsLayoutEntry<&qal::reports::earnings::PrintLocalEarningsVL>);
QALPR_PROCEDURE(PrintStateEarningsVL, Report, "",
                &qal::reports::earnings::EarningsLayoutEntry<&qal::reports::earnings::PrintStateEarningsVL>);
QALPR_PROCEDURE(PrintFedEarningsVL, Report, "",
                &qal::reports::earnings::EarningsLayoutEntry<&qal::reports::earnings::PrintFedEarningsVL>);
QALPR_PROCEDURE(PrintEarningsDetailVL, Report, "",
                &qal::reports::earnings::EarningsLayoutEntry<&qal::reports::earnings::PrintEarningsDetailVL>);
