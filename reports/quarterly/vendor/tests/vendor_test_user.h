#pragma once
// The signed-in user's right to see Social Security numbers, as the tests set it.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/UserFile.h"

namespace qal::reports::quarterly::vendor {

inline void SetConfidentialRight(std::uint8_t on) {
    using data::Level;
    Access_UserFile().UseFile();
    Access_UserFile().Clear();
    USR.USERID = UserID.str();
    const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
    if (!found) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
    }
    USR.ViewConfidential = on;
    ASSERT_EQ(found ? Access_UserFile().Update() : Access_UserFile().TryInsert(), Level::Benign);
}

}  // namespace qal::reports::quarterly::vendor
