#include "employees/EmployeeListCommon.h"

#include <filesystem>

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {

bool ExecutiveHidden() {
    return EXECPR == 0 && PRE.Executive == 1;
}

std::string EmployeeListName() {
    std::string name = PRE.LastName.clip() + ", ";
    if (!PRE.PreferredName.empty()) {
        name += PRE.PreferredName.clip();
    } else {
        name += PRE.FirstName.clip();
        if (!PRE.Middle.empty()) name += " " + PRE.Middle.clip().substr(0, 1) + ".";
    }
    return clip(clip(name) + " " + PRE.Suffix.clip());
}

std::string TarnockIniFile() {
    std::error_code error;
    if (!INIPATH.empty() && std::filesystem::is_directory(native_path(INIPATH), error))
        return join_path(INIPATH, "Tarnock.ini");
    return join_path(split_path(INIPATH).folder, "Tarnock.ini");
}

void StripeRows(framework::QueueList& rows, int columns) {
    const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
    for (int i = 1; i <= rows.size(); ++i) {
        auto& looks = rows.at(i).looks;
        looks.resize(static_cast<std::size_t>(columns));
        for (auto& look : looks) look.bg = i % 2 == 1 ? stripe : -1;
    }
}

bool ReadSignedInUser() {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign) return true;
    data::ShowFailure(clip(data::error()) + " Getting User Record");
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    return false;
}

}  // namespace qal::employees
