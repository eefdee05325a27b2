#include "platform/framework/browse_list.h"

namespace qal::framework {

CellLook BrowseList::look(int row, int column) const {
    if (row < 1 || row > row_count() || column < 1) return {};
    const auto& looks = queue_[static_cast<std::size_t>(row - 1)].looks;
    return column <= static_cast<int>(looks.size()) ? looks[static_cast<std::size_t>(column - 1)]
                                                    : CellLook{};
}

}  // namespace qal::framework
