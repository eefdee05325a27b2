#include "qalpr/company_rights.h"

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"
#include "qalpr/host_script.h"

namespace qal::host {

namespace {

constexpr Right kRights[] = {
    {"read-only", &UserRightsRecord::PayrollReadOnly, nullptr, "Payroll Read Only"},
    {"setup-read-only", &UserRightsRecord::SetupReadOnly, nullptr, "Setup Read Only"},
    {"payables-read-only", &UserRightsRecord::PayablesReadOnly, nullptr, "Payables Read Only"},
    {"executive", &UserRightsRecord::ExecutivePayroll, nullptr, "Executive Payroll"},
    {"users", &UserRightsRecord::ChangeUsers, nullptr, nullptr},
    {"ssn", nullptr, &UserFileRecord::ViewConfidential, nullptr},
};

// The suite INI's value of a right, for the one take-over; why when it is no 0 or 1.
bool ini_right(const IniFile& ini, const std::string& user, const char* key, std::uint8_t& value,
               std::string& why) {
    const std::string section = "User " + user;
    const std::string v = clip(ini.read(section, key, "0"));
    if (v != "0" && v != "1") {
        why = ini.path() + ": [" + section + "] " + key + " is '" + v + "', not a number from 0 to 1";
        return false;
    }
    value = v == "1" ? 1 : 0;
    return true;
}

void put_in_force() {
    PRREADONLY = URGT.PayrollReadOnly;
    SETUPREADONLY = URGT.SetupReadOnly;
    APREADONLY = URGT.PayablesReadOnly;
    EXECPR = URGT.ExecutivePayroll;
}

}  // namespace

std::span<const Right> rights() {
    return kRights;
}

std::string rights_names() {
    std::string names;
    for (const Right& r : kRights) names += std::string(names.empty() ? "" : ", ") + r.name;
    return names;
}

bool fetch_rights(const std::string& id) {
    URGT = UserRightsRecord{};
    URGT.UserID = id;
    return Access_UserRights().TryFetch(URGT_KEYUSERID) == data::Level::Benign;
}

bool use_user_rights(const std::string& folder, const std::string& user, std::string& why) {
    const UserFileRecord row = USR;
    if (fetch_rights(user)) {
        put_in_force();
        return true;
    }
    const IniFile ini(join_path(folder, kSuiteSettingsFile));
    URGT = UserRightsRecord{};
    URGT.UserID = user;
    for (const Right& r : kRights)
        if (r.row && r.ini_key && !ini_right(ini, user, r.ini_key, URGT.*r.row, why)) return false;
    URGT.ChangeUsers = row.SetupChangeRight;
    // Another station signing the same user in may have taken them over first: its row counts.
    if (Access_UserRights().TryInsert() != data::Level::Benign && !fetch_rights(user)) {
        why = "the rights of user " + user + " could not be kept: " + data::warning_error_text();
        return false;
    }
    put_in_force();
    return true;
}

}  // namespace qal::host
