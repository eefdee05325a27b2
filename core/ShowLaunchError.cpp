#include "core/ShowLaunchError.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kTargetMax = 255;

struct LaunchText {
    int code;
    std::string_view text;
};

constexpr std::array<LaunchText, 17> kTexts{{
    {0, "Out of memory or file is corrupt when running program"},
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Sharing violation"},
    {6, "Data segment error"},
    {8, "Not enough memory to run program"},
    {10, "Incorrect Windows version"},
    {11, "Invalid program file.  Non Windows or corrupt .exe file"},
    {12, "Not a Windows program"},
    {13, "MS-DOS 4.0 program"},
    {14, "Unknown program type"},
    {15, "Can not run a real mode program"},
    {16, "This program is already running and can only have one instance running"},
    {19, "This is a compressed program file"},
    {20, "One or more run time libraries are missing or corrupt"},
    {21, "This program requires 32bit extension for Windows"},
    {31, "No program associated with this file"},
}};

// A program file is started; anything else goes to the desktop's handler.
bool is_program(const std::string& target) {
    if (target.find("://") != std::string::npos) return false;
    std::string path = native_path(target);
    return file_exists(path) && !folder_exists(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string_view launch_error_text(int code) {
    auto it =
        std::find_if(kTexts.begin(), kTexts.end(), [code](const LaunchText& t) { return t.code == code; });
    return it == kTexts.end() ? std::string_view{} : it->text;
}

void ShowLaunchError(std::int32_t /*owner*/, std::string_view target) {
    std::string t = clip(target);
    if (t.size() > kTargetMax) t.resize(kTargetMax);
    LaunchResult r = is_program(t) ? start_program({t}) : open_document(t);
    if (r.ok()) return;
    std::string_view text = launch_error_text(r.code);
    if (text.empty()) return;
    message(std::string(text) + "\r\n" + t, "", Icon::None, BUTTON_OK);
}

}  // namespace qal::core
