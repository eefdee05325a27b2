#pragma once
// The suite's system password, which unlocks what its owner protected (a protected batch). Only
// a salted hash of its upper-case text is kept, in the CONTROL record.
#include <string>

namespace qal::core {

// A line of the user-activity log written whatever its setting: each use of a security override
// is kept.
void WriteSecurityLog(const std::string& area, const std::string& action);

}  // namespace qal::core

namespace qal::core::system_password {

bool IsSet();
// The typed text against the stored hash, letter case aside. A wrong try answers only after a
// wait that grows with each wrong try in a row (up to 8 seconds); a right one ends the row.
bool Check(const std::string& typed);
// Keeps the new password's hash; false (the file's error set) when it could not be written.
bool Set(const std::string& password);

}  // namespace qal::core::system_password
