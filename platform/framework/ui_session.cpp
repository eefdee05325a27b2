#include "platform/framework/ui_session.h"

#include "platform/framework/help.h"

namespace qal::framework {

void UiSession::show_help(const std::string& help_file, const std::string& topic) {
    (void)open_help(help_file, topic);
}

UiSession& ui_session(const std::string& what) {
    if (auto* s = dynamic_cast<UiSession*>(&current_session())) return *s;
    throw UnexpectedInteraction("no session to answer: " + what);
}

}  // namespace qal::framework
