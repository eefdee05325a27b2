#include "core/FailureMessage.h"

#include "platform/data/error_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::core {

std::string FailureText(std::string_view what, std::string_view procedure) {
    std::string text = clip(std::string(what));
    const auto first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.starts_with(": ")) text.erase(0, 2);
    const std::string name = procedure.empty() ? data::error_manager().CurrentProcedure() : std::string(procedure);
    if (!name.empty()) text += "||Procedure: " + name;
    return text;
}

void ShowFailure(std::string_view what, std::string_view procedure) {
    (void)message(FailureText(what, procedure), kFailureCaption, Icon::Exclamation);
}

}  // namespace qal::core
