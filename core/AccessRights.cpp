#include "core/AccessRights.h"

#include "platform/data/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string ReadOnlyText(const std::string& where) {
    return "User " + clip(UserID.str()) + " has read only privileges|" + where;
}

namespace {
bool refuse(bool read_only, const char* where) {
    if (!read_only) return false;
    message(ReadOnlyText(where), "Insufficient Access", Icon::Information, BUTTON_OK);
    return true;
}
}  // namespace

bool RefuseSetupReadOnly() {
    return refuse(SETUPREADONLY != 0, "in System Setup.");
}
bool RefusePayrollReadOnly() {
    return refuse(PRREADONLY != 0, "in the Payroll module.");
}

bool UserHasRight(std::uint8_t UserFileRecord::*right) {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) {
        USR = UserFileRecord{};
        return false;
    }
    return USR.*right != 0;
}

void GrantEveryPayrollRight(UserFileRecord& user) {
    for (auto right :
         {&UserFileRecord::WCCodeRight, &UserFileRecord::LiabilityCodeRight,
          &UserFileRecord::CertifiedCodeRight, &UserFileRecord::BillingCraftRight,
          &UserFileRecord::ViewWageRatesRight, &UserFileRecord::SetupChangeRight,
          &UserFileRecord::EmployeeAccess, &UserFileRecord::ShowPayInfo, &UserFileRecord::PostTimesheetsRight,
          &UserFileRecord::HandcheckRight, &UserFileRecord::VoidRight, &UserFileRecord::ViewConfidential})
        user.*right = 1;
}

}  // namespace qal::core
