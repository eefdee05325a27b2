#include "core/SystemPassword.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/data/file_manager.h"
#include "platform/data/records/CONTROL.h"
#include "platform/runtime/secrets.h"
#include "platform/runtime/text.h"

namespace qal::core::system_password {
namespace {

int wrong_in_a_row = 0;

bool read_control() {
    auto& control = Access_CONTROL();
    control.Set();
    if (control.Next() == data::Level::Benign) return true;
    CTL = CONTROLRecord{};
    return false;
}

}  // namespace

bool IsSet() {
    return read_control() && !CTL.SystemPasswordHash.empty();
}

bool Check(const std::string& typed) {
    const bool right =
        IsSet() && secrets::password_matches(upper(clip(typed)), CTL.SystemPasswordHash.clip());
    if (right) {
        wrong_in_a_row = 0;
        return true;
    }
    wrong_in_a_row = std::min(wrong_in_a_row + 1, 4);
    std::this_thread::sleep_for(std::chrono::seconds(1 << (wrong_in_a_row - 1)));
    return false;
}

bool Set(const std::string& password) {
    const bool found = read_control();
    CTL.SystemPasswordHash = secrets::hash_password(upper(clip(password)));
    auto& control = Access_CONTROL();
    return (found ? control.TryUpdate() : control.TryInsert()) == data::Level::Benign;
}

}  // namespace qal::core::system_password
