#pragma once
// Rows of a list kept in memory as the texts its columns show, for lists filled by their
// window rather than read from a data file.
#include <string>
#include <vector>

#include "platform/framework/control.h"

namespace qal::setup {

class TextRows final : public framework::ListFeed {
  public:
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> marks;
    int row_count() const override { return static_cast<int>(rows.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const auto& r = rows[static_cast<std::size_t>(row - 1)];
        return column >= 1 && column <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(column - 1)]
                                                                   : std::string();
    }
    bool marked(int row) const override {
        return row >= 1 && row <= static_cast<int>(marks.size()) && marks[static_cast<std::size_t>(row - 1)];
    }
};

}  // namespace qal::setup
