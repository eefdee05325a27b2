#pragma once
// What the weekly, bi-weekly and default-values windows take from the rates module's line
// routines (WageRates.h, LineDistribution.h), in one place: descriptions of a line's
// distribution, the insurance and pay rates that follow its codes.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/framework/lookup.h"
#include "platform/runtime/text.h"
#include "timesheets/WageRates.h"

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
void WCRates(LineEditor editor);
void LBRates(LineEditor editor);
void UnempRates(LineEditor editor);
void InsuranceRates(LineEditor editor);
// The display picture of a state's rate: an amount per hour (method 3) or a percentage.
std::string RatePicture(const std::string& state, bool liability);
// The pay rates (and fringe table) a certified craft gives the line, by the company's source of
// prevailing wages; a blank craft with the job wage tables brings back the employee's own.
void CertifiedRates(LineEditor editor);
// A new line's codes, states and rates from the employee, raised by the union wage table.
void NewLineDefaults(LineEditor editor);
// The line's rates from the employee's, with the line's shift on top.
void ApplyShift(LineEditor editor);
// The codes and rates the line's job and cost code give it.
void JobCostCodeDefaults(LineEditor editor);

bool AccountExists(const std::string& account);
std::string AccountDescription(const std::string& account);
std::string PickedAccount();
void PositionAccount(const std::string& account);
bool CostCodeExists(const std::string& job, const std::string& cost_code);
std::string CostCodeDescription(const std::string& job, const std::string& cost_code);
std::string JobName(const std::string& job);
std::string EquipmentDescription(const std::string& equipment);
// "Code Not In Dictionary" for a category that is not on file.
std::string CategoryDescription(const std::string& category);
bool ChangeOrdersOn();

// The look-ups every line editor gives its account, job and equipment entries: the row the typed
// value names, else the picker numbered `number` behind `button`.
framework::Lookup AccountLookup(std::string entry, int number, std::string button);
framework::Lookup JobLookup(std::string entry, int number, std::string button);
framework::Lookup EquipmentLookup(std::string entry, int number, std::string button);

// A typed job id that names no job, looked for as the beginning of a job id, then inside job
// names; several candidates are offered in a list that opens at chooser_x. The job to keep (the
// typed text when it names a job or nothing matched), or nullopt when the person chose none.
std::optional<std::string> FindJobByText(const std::string& typed, int chooser_x);

}  // namespace qal::timesheets::line_lookups
