#include "core/ShowLaunchError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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

bool has_scheme(const std::string& target) {
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon < 2) return false;  // "C:" is a drive, not a scheme
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(target[i])) && target[i] != '+' && target[i] != '-' &&
            target[i] != '.')
            return false;
    return true;
}

// A file that may be run (an execute bit, or a launcher of the desktop's) is not a document.
bool is_program(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return true;
    const std::string ext = upper(split_path(path).extension);
    return ext == ".DESKTOP" || ext == ".SH" || ext == ".JAR" || ext == ".APPIMAGE";
}

}  // namespace

std::string_view launch_error_text(int code) {
    auto it =
        std::find_if(kTexts.begin(), kTexts.end(), [code](const LaunchText& t) { return t.code == code; });
    return it == kTexts.end() ? std::string_view{} : it->text;
}

bool IsWebPageAddress(std::string_view address) {
    const std::string a = clip(address);
    if (a.size() <= 8 || upper(a.substr(0, 8)) != "HTTPS://") return false;
    for (const char c : a)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

bool OpenWebPage(std::string_view address, std::string_view setting) {
    const std::string a = clip(address);
    if (!IsWebPageAddress(a)) {
        message("The address \"" + a + "\" in " + std::string(setting) +
                    " is not a secure web page address (https://...),|so it was not opened.",
                "Web Page Not Opened", Icon::Exclamation);
        return false;
    }
    const LaunchResult r = open_document(a);
    if (r.ok()) return true;
    const std::string_view text = launch_error_text(r.code);
    if (!text.empty()) message(std::string(text) + "\r\n" + a, "", Icon::None, BUTTON_OK);
    return false;
}

void ShowLaunchError(std::int32_t /*owner*/, std::string_view target) {
    std::string t = clip(target);
    if (t.size() > kTargetMax) t.resize(kTargetMax);
    if (has_scheme(t)) {
        (void)OpenWebPage(t, "the link");
        return;
    }
    // An absolute name, so that no document is ever read as an option of the opener.
    std::string path = native_path(t);
    if (!path.empty() && path.front() != '/') path = join_path(current_folder(), path);
    if (is_program(path)) {
        message(t + "|is a program, not a document, so it was not opened.", "Document Not Opened",
                Icon::Exclamation);
        return;
    }
    const LaunchResult r = open_document(path);
    if (r.ok()) return;
    std::string_view text = launch_error_text(r.code);
    if (text.empty()) return;
    message(std::string(text) + "\r\n" + t, "", Icon::None, BUTTON_OK);
}

}  // namespace qal::core
