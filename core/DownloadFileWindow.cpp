#include "core/DownloadFileWindow.h"

#include "platform/components/http_download.h"
#include "platform/framework/process_window.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kTextMax = 254;
constexpr std::size_t kShownUrl = 60;

class DownloadWindow final : public framework::ProcessWindow {
  public:
    explicit DownloadWindow(const std::string& url) : ProcessWindow("DownloadFileWindow", {}, "P6$WINDOW") {
        window_.font.face = "Segoe UI";
        set_status("Please Wait, Downloading...");
        window_.add(framework::ControlKind::String, "?URL", url.substr(0, kShownUrl));
        // one transfer that cannot be stopped part way and has no count to show
        control("?CANCEL").hidden = true;
        control("?PROGRESS").hidden = true;
    }
};

}  // namespace

std::string DownloadFileWindow(std::string_view local_file, std::string_view url,
                               const components::DownloadOptions& limits) {
    const std::string file = clip(local_file.substr(0, kTextMax));
    const std::string address = clip(url.substr(0, kTextMax));
    DownloadWindow window(address);
    // The window only tells the user to wait: the transfer is its one slice, run on the first tick.
    window.work = [&](framework::ProcessWindow&) {
        (void)components::download_file(address, file, limits);
        return false;
    };
    (void)window.run_process();
    return std::string(local_file);
}

}  // namespace qal::core
