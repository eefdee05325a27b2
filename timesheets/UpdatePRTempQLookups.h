#pragma once
// The look-ups the line windows share: descriptions of a line's distribution, the insurance and
// pay rates that follow its codes. Kept in one place so that the wage-rate routines of the rates
// module can take over here without touching the windows.
#include <cstdint>
#include <string>

#include "platform/runtime/text.h"

namespace qal::timesheets::line_lookups {

// References into one line's codes and rates: a line of PRTempQ() or the PRTimDet buffer.
struct LineCodes {
    FixedString<2>& State;
    FixedString<2>& UnempState;
    double& UnempEmplr;
    double& UnempEmple;
    FixedString<5>& Locality;
    FixedString<5>& Locality2;
    std::uint16_t& FRTable;
    FixedString<8>& CertID;
    FixedString<20>& LaborClass;
    FixedString<5>& BillingCraft;
    FixedString<8>& WCID;
    FixedString<2>& WCState;
    double& WCEmplr;
    double& WCEmple;
    FixedString<8>& LiabID;
    FixedString<2>& LBState;
    double& LBEmplr;
    double& LBEmple;
    FixedString<10>& JobID;
    double& RegRate;
    double& OvtRate;
    double& PremRate;
};
LineCodes TempQLine();   // TMPQ
LineCodes DetailLine();  // PRTD

// Rates of the line's states and codes; a code or state without a row leaves its rates alone.
void WCRates(const LineCodes& line);
void LBRates(const LineCodes& line);
void UnempRates(const LineCodes& line);
void InsuranceRates(const LineCodes& line);
// The display picture of a state's rate: an amount per hour (method 3) or a percentage.
std::string RatePicture(const std::string& state, bool liability);
// The pay rates (and fringe table) a certified craft gives the line, by the company's source of
// prevailing wages; by_labor_class reads the job's wage row by labour class too.
void CertifiedRates(const LineCodes& line, bool by_labor_class);
// The fringe table's rates replace the line's regular and overtime rates when higher.
void ApplyFringeTableRates();
// The line's rates from the employee's, with the line's shift on top.
void ApplyShiftDifferential();

bool AccountExists(const std::string& account);
std::string AccountDescription(const std::string& account);
std::string PickedAccount();
void PositionAccount(const std::string& account);
bool CostCodeExists(const std::string& job, const std::string& cost_code);
std::string CostCodeDescription(const std::string& job, const std::string& cost_code);
std::string JobName(const std::string& job);
std::string EquipmentDescription(const std::string& equipment);
bool ChangeOrdersOn();

}  // namespace qal::timesheets::line_lookups
