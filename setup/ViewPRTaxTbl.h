#pragma once
// A federal withholding table, read-only: its bracket lines of the frequency chosen, one list
// per schedule.
#include <array>
#include <optional>

#include "platform/framework/queue_list.h"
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

  private:
    void fill();
    FixedString<20> timeframe_;
    std::array<std::optional<framework::QueueList>, 3> lists_;  // by schedule
};

}  // namespace qal::setup
