#pragma once
// A federal withholding table, read-only: its bracket lines of the frequency chosen, one list
// per schedule.
#include <array>
#include <memory>

#include "platform/framework/browse_list.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::setup {

class ViewPRTaxTbl final : public framework::WindowManager {
  public:
    ViewPRTaxTbl();
    ~ViewPRTaxTbl() override;
    int init() override;
    int kill() override;
    int take_accepted() override;

    // The rows of a schedule's list (0 standard, 1 alternate, 2 pre-2020 W-4).
    framework::BrowseList& list(int schedule) const { return *lists_[static_cast<std::size_t>(schedule)]; }

  private:
    void fill();
    FixedString<20> timeframe_;
    std::array<std::unique_ptr<framework::MemoryTable>, 3> queues_;
    std::array<std::unique_ptr<framework::BrowseList>, 3> lists_;
};

}  // namespace qal::setup
