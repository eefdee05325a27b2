#pragma once
// Opens a document by its type, or a web page, and tells the user in plain words when that
// fails. Neither ever starts a program: a button that names a file or an address from a setting
// or the data cannot be turned into a way of running something.
#include <cstdint>
#include <string>
#include <string_view>

namespace qal::core {

// Opens the document (a local file, by its type) or the https address. owner is the caller's
// window handle (kept for the callers; nothing here is parented to it).
void ShowLaunchError(std::int32_t owner, std::string_view target);
// Opens an https address in the browser. Anything else (another scheme, a file, a program, an
// option) is refused with a message naming where the address came from; false then.
bool OpenWebPage(std::string_view address, std::string_view setting);
// Whether the address is one OpenWebPage opens.
bool IsWebPageAddress(std::string_view address);
// The text for a failing launch answer, empty when the answer has none.
std::string_view launch_error_text(int code);

}  // namespace qal::core
