#include "platform/framework/holder_wait_window.h"

#include "platform/framework/process_window.h"

namespace qal::framework {

bool HolderWaitWindow::wait(const std::string& text,
                            const std::function<std::optional<std::string>()>& step) {
    ProcessWindow window("HolderWait", "Waiting for Another Station");
    window.set_status(text);
    window.work = [&](ProcessWindow& w) {
        const std::optional<std::string> still = step();
        if (still) w.set_status(*still);
        return still.has_value();
    };
    return window.run_process() != ProcessWindow::Outcome::Cancelled;
}

}  // namespace qal::framework
