#pragma once
// The users' suite rights as the company's data (UserRights, and UserFile's own payroll rights),
// never a station's INI: what the sign-in puts in force and the user commands change.
#include <cstdint>
#include <span>
#include <string>

#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserRights.h"

namespace qal::host {

// A right as `--rights` names it, where it is kept, and the suite INI key a company made before
// the rights were kept as data had it under (taken over once).
struct Right {
    const char* name;
    std::uint8_t UserRightsRecord::*row;  // a suite right, or
    std::uint8_t UserFileRecord::*user;   // one of the user's payroll rights
    const char* ini_key;
};
std::span<const Right> rights();
// "read-only, setup-read-only, ...", for a refusal.
std::string rights_names();

// The user's row of UserRights into URGT; false when there is none.
bool fetch_rights(const std::string& id);

// The signed-in user's suite rights put in force from the user's UserRights row. A user without
// one yet (a company made before the rights were kept so) has the suite INI's values taken over
// once, into the row, the set-up change right standing for the right to change users; from then on
// the INI is never read for them. False, with why, when the row can be neither read nor written.
bool use_user_rights(const std::string& folder, const std::string& user, std::string& why);

}  // namespace qal::host
