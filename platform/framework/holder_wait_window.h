#pragma once
// The wait for another station's posting or check run, shown as the shared "please wait" window:
// whom the station waits for, and Cancel, which gives the write up and leaves the clerk's window
// as it was.
#include "platform/data/holder_wait.h"

namespace qal::framework {

class HolderWaitWindow final : public data::HolderWaitView {
  public:
    bool wait(const std::string& text, const std::function<std::optional<std::string>()>& step) override;
};

}  // namespace qal::framework
