#include "core/FailureMessage.h"

#include "platform/data/error_manager.h"

namespace qal::core {

std::string FailureText(std::string_view what, std::string_view procedure) {
    return data::FailureText(what, procedure);
}

void ShowFailure(std::string_view what, std::string_view procedure) {
    data::ShowFailure(what, procedure);
}

}  // namespace qal::core
