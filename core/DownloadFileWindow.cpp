#include "core/DownloadFileWindow.h"

#include "platform/components/http_download.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

constexpr std::size_t kTextMax = 254;
constexpr std::size_t kShownUrl = 60;

class DownloadWindow final : public framework::WindowManager {
  public:
    explicit DownloadWindow(const std::string& url) : WindowManager("DownloadFileWindow", "P6$WINDOW") {
        window_.font.face = "Segoe UI";
        window_.add(framework::ControlKind::String, "?STRING1", "Please Wait, Downloading...");
        window_.add(framework::ControlKind::String, "?URL", url.substr(0, kShownUrl));
    }
};

}  // namespace

std::string DownloadFileWindow(std::string_view local_file, std::string_view url,
                               const components::DownloadOptions& limits) {
    const std::string file = clip(local_file.substr(0, kTextMax));
    const std::string address = clip(url.substr(0, kTextMax));
    DownloadWindow window(address);
    // The window only tells the user to wait: it takes no input while the transfer runs.
    window.init();
    window.pump();
    (void)components::download_file(address, file, limits);
    window.kill();
    return std::string(local_file);
}

}  // namespace qal::core
