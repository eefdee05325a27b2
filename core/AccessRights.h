#pragma once
// Read-only refusals and the signed-in user's rights, shared by every window of the module.
#include <cstdint>
#include <string>

#include "platform/data/records/UserFile.h"

namespace qal::core {

// "User ABC has read only privileges|in System Setup." under "Insufficient Access"; true when
// the user is refused (SETUPREADONLY is set).
bool RefuseSetupReadOnly();
// The same for the payroll module ("in the Payroll module.", PRREADONLY).
bool RefusePayrollReadOnly();
std::string ReadOnlyText(const std::string& where);

// A right of the signed-in user, read afresh from UserFile: a row that cannot be read grants
// nothing, so a stale buffer from an earlier read never decides.
bool UserHasRight(std::uint8_t UserFileRecord::*right);

// Gives the user every right the payroll windows ask for (the demo's payroll administrator).
void GrantEveryPayrollRight(UserFileRecord& user);

}  // namespace qal::core
