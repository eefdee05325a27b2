#pragma once
// Help topics (F1): "html/PR_Batches.htm#anchor" inside the HTML help named by HELPNAME. The
// session records the topic; an interactive session opens it through the program launcher.
#include <string>

#include "platform/runtime/launch.h"

namespace qal::framework {

// The document a topic opens: a file URL of the topic in the help folder (the folder HELPNAME
// names, or the folder of the help file it names), anchor kept.
std::string help_document(const std::string& help_name, const std::string& topic);
LaunchResult open_help(const std::string& help_name, const std::string& topic);

}  // namespace qal::framework
