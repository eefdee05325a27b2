#pragma once
// What the forms with attachments share about a file being attached.
#include <string>
#include <string_view>

namespace qal::core {

// IMG:IMAGETYPE of a file by the first two letters of the text after the path's last ".".
std::string AttachmentType(std::string_view path);
// "TarnockSetup.ini" in the suite's INI folder (its AttachmentCaption key).
std::string TarnockSetupIniFile();

}  // namespace qal::core
