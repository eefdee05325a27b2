#pragma once
// The federal figures and withholding tables of up to four tax years side by side, read-only.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/window_manager.h"

namespace qal::setup {

class ViewFedTaxesByYear final : public framework::WindowManager {
  public:
    // One row of the grid.
    struct Row {
        std::string description;
        std::array<std::string, 4> years;
        std::uint16_t sort = 0;
    };

    ViewFedTaxesByYear();
    ~ViewFedTaxesByYear() override;
    int init() override;
    int kill() override;

    // The grid as filled when the window opened, in its order.
    static std::vector<Row> BuildGrid(std::array<std::int32_t, 4>& columns);

  private:
    std::unique_ptr<framework::MemoryTable> queue_;
    std::unique_ptr<framework::BrowseList> list_;
};

}  // namespace qal::setup
