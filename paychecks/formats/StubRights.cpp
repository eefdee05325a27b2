// The Social Security number on a stub: the company's setting (SYS holds the company record)
// and the signed-in user's right to see the number.
#include "paychecks/formats/StubRights.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"

namespace qal::paychecks {

bool SsnShownOnStub() {
    if (SYS.SSONCHECK == 0) return false;
    auto& users = Access_UserFile();
    users.Open();
    USR = UserFileRecord{};
    USR.USERID = UserID.clip();
    const bool right = users.TryFetch(USR_KEYUSERID) == data::Level::Benign && USR.ViewConfidential != 0;
    users.Close();
    return right;
}

}  // namespace qal::paychecks
