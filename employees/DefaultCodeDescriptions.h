#pragma once
// The descriptions shown beside the employee's default codes of timesheet entry on the Rates
// tab: each read from its dictionary by the code in the PREmp buffer, cut to 30 characters, blank
// when the code is blank or not on file. The look-ups neither refuse nor correct a code.
#include <string>
#include <string_view>

namespace qal::employees {

enum class DefaultCode {
    GLAccount,
    WComp,
    Liability,
    Certified,
    FringeTable,
    Shift,
    Job,
    CostCode,
    PayPackage
};

struct DefaultCodeControls {
    DefaultCode code;
    std::string_view entry;        // the code's entry
    std::string_view description;  // the text beside it
};
inline constexpr DefaultCodeControls kDefaultCodeControls[] = {
    {DefaultCode::GLAccount, "?PRE:DEFAULTACCOUNT", "?GLACCOUNTDESC"},
    {DefaultCode::WComp, "?PRE:WCOMP", "?WCDESCRIPTION"},
    {DefaultCode::Liability, "?PRE:LIABILITY", "?LBDESCRIPTION"},
    {DefaultCode::Certified, "?PRE:CERTIFIED", "?CERTDESCRIPTION"},
    {DefaultCode::FringeTable, "?PRE:DEFAULTUNION", "?FRINGEDESCRIPTION"},
    {DefaultCode::Shift, "?PRE:SHIFT", "?SHIFTDESCRIPTION"},
    {DefaultCode::Job, "?PRE:DEFAULTJOB", "?JOBNAME"},
    {DefaultCode::CostCode, "?PRE:DEFAULTCOSTCODE", "?COSTCODEDESCRIPTION"},
    {DefaultCode::PayPackage, "?PRE:DEFAULTPAYPAK", "?PAYPACKAGEDESCRIPTION"},
};

// Whether the employee's code is set (the pay package: not 0).
bool DefaultCodeSet(DefaultCode code);
// The description of the employee's code; the dictionary's buffer holds the row read.
std::string DefaultCodeDescription(DefaultCode code);

}  // namespace qal::employees
