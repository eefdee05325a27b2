#include "platform/framework/ui_session.h"

namespace qal::framework {

UiSession& ui_session(const std::string& what) {
    if (auto* s = dynamic_cast<UiSession*>(&current_session())) return *s;
    throw UnexpectedInteraction("no session to answer: " + what);
}

}  // namespace qal::framework
