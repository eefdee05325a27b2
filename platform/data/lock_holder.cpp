#include "platform/data/lock_holder.h"

#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/text.h"

namespace qal::data {

namespace {
thread_local std::string holder_text;
}  // namespace

void set_lock_holder_text(std::string text) {
    holder_text = std::move(text);
}

const std::string& lock_holder_text() {
    return holder_text;
}

std::string signed_in_user() {
    const UserFileRecord kept = USR;
    USR = UserFileRecord{};
    USR.USERID = UserID.clip();
    const std::string name = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign
                                 ? trim(USR.FirstName.clip() + " " + USR.LastName.clip())
                                 : std::string();
    USR = kept;
    return name.empty() ? UserID.clip() : name + " (" + UserID.clip() + ")";
}

}  // namespace qal::data
