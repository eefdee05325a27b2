#pragma once
// What the forms with attachments share about a file being attached.
#include <string>
#include <string_view>

#include "platform/data/kept_ini.h"

namespace qal::core {

// IMG:IMAGETYPE of a file by the first two letters of the text after the path's last ".".
std::string AttachmentType(std::string_view path);
// "TarnockSetup.ini" in the suite's INI folder (its AttachmentCaption key).
std::string TarnockSetupIniFile();
// The company's set-up in that file that every station must read alike: "AttachmentCaption",
// "ALE", "Health Coverage TCC", "State Account Number" and "Check Language" of section "Dornvale
// Tarnock". A server company keeps them on its server (a station's file taken over once); the
// station's own settings in the file (export folders, the support line) are read from the file.
data::KeptIni CompanySetupIni();

}  // namespace qal::core
