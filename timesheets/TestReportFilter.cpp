// "Test": shows the shared parameter text ReportFilter and lets the user change it for the next
// procedure that reads it. The window interprets nothing: the text is neither evaluated nor
// handed to any query here.
#include "timesheets/TestReportFilter.h"

#include <charconv>
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/binding.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr std::size_t kShown = 255;

constexpr ControlSpec kControls[] = {
    {K::Button, "?CANCELBUTTON", "&Close"},
    {K::Prompt, "?REPORTFILTER:PROMPT", "Report Filter:"},
    {K::Entry, "?REPORTFILTER", "", "", "@s255"},
};

std::string shown() {
    const std::string all = ReportFilter.str();
    return clip(all.substr(0, std::min(all.size(), kShown)));
}

}  // namespace

std::optional<std::uint32_t> ReportFilterID() {
    std::string t = clip(ReportFilter.str());
    const auto first = t.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    t = t.substr(first);
    std::uint32_t id = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return id;
}

class TestReportFilter final : public WindowManager {
  public:
    TestReportFilter() : WindowManager("TestReportFilter", "P1117$WINDOW") {
        window_.title = "Test";
        window_.add_controls(kControls);
        // the entry edits the first 255 characters; text beyond them stays unless the user
        // changes what is shown
        control("?REPORTFILTER")
            .bind(bind([] { return Value(shown()); },
                       [](const Value& v) {
                           if (clip(v.as_text()) != shown()) ReportFilter = v.as_text();
                       }));
        set_close_control("?CANCELBUTTON");
        set_help_topic(HELPNAME);
        preserve_position = true;
    }
};

QALPR_WINDOW(TestReportFilter, Window);

}  // namespace qal::timesheets
