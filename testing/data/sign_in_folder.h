#pragma once
// The signing in a test's child process starts with: user ADM of company TEST, whose data,
// control and INI paths are all the one folder.
#include <filesystem>
#include <string>

#include "platform/data/globals.h"

namespace qal::testing {

inline int sign_in_to_folder(const std::string& folder) {
    SignIn who;
    who.user_id = "ADM";
    who.company_id = "TEST";
    who.data_path = who.control_path = who.app_data_folder = folder;
    who.ini_path = (std::filesystem::path(folder) / "qalpr.ini").string();
    return sign_in(who);
}

}  // namespace qal::testing
