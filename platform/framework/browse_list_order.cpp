#include "platform/framework/browse_list.h"
#include "platform/runtime/text.h"

namespace qal::framework {

std::optional<ExpressionError> BrowseList::set_filter(int order, std::string_view expression) {
    auto& filter = sorts_.at(static_cast<std::size_t>(order - 1)).filter;
    filter.reset();
    if (clip(expression).empty()) return std::nullopt;
    auto compiled = Expression::compile(expression);
    if (auto* error = std::get_if<ExpressionError>(&compiled)) return *error;  // left unfiltered
    filter = std::move(std::get<Expression>(compiled));
    return std::nullopt;
}

}  // namespace qal::framework
