// SELECTCHECKFORMAT of the check-format module: the picker of check stock layouts. In:
// FULLNAME = "PR" + the current format, POSTTYPE = its option. Out: FULLNAME = the chosen format
// code (blank when cancelled) and POSTTYPE = its option.
#include <array>
#include <string_view>

#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

struct CheckFormat {
    std::string_view code;
    std::string_view description;
};
constexpr std::array<CheckFormat, 12> kFormats{{
    {"6130", "Laser check, stub at top"},
    {"6139", "Laser check, check in middle"},
    {"6139M", "Laser check in middle, multi-rate stub"},
    {"6185", "Laser check at top, two stubs"},
    {"6185M", "Laser check at top, multi-rate stub"},
    {"6185b", "Laser check at top, blank stock"},
    {"6199", "Laser check at bottom"},
    {"6199M", "Laser check at bottom, multi-rate stub"},
    {"6290", "Continuous check"},
    {"Magnetic", "Blank stock with MICR line"},
    {"Clean", "Blank stock, plain stub"},
    {"Vellumark", "User-designed layout"},
}};

class FormatRows final : public framework::ListFeed {
  public:
    int row_count() const override { return static_cast<int>(kFormats.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const auto& f = kFormats[static_cast<std::size_t>(row - 1)];
        return std::string(column == 1 ? f.code : f.description);
    }
    bool marked(int) const override { return false; }
};

class SelectCheckFormat final : public framework::WindowManager {
  public:
    SelectCheckFormat() : WindowManager("SELECTCHECKFORMAT") {
        window_.title = "Select Check Format";
        window_.add(framework::ControlKind::List, "?LIST");
        window_.add(framework::ControlKind::Entry, "?OPTION");
        window_.add(framework::ControlKind::Button, "?SELECT", "&Select");
        window_.add(framework::ControlKind::Button, "?CLOSE", "Close");
        control("?LIST").columns = {{.heading = "Format"}, {.heading = "Description"}};
        control("?LIST").feed = &rows_;
        control("?OPTION").bind(framework::bind(option_));
        set_close_control("?CLOSE");
    }
    int init() override {
        const std::string current = FULLNAME.size() > 2 ? FULLNAME.substr(2) : std::string();
        option_ = POSTTYPE;
        control("?LIST").choice = 1;
        for (std::size_t i = 0; i < kFormats.size(); ++i)
            if (kFormats[i].code == clip(current)) control("?LIST").choice = static_cast<int>(i + 1);
        FULLNAME.clear();
        return WindowManager::init();
    }
    int take_accepted() override {
        if (field() == window_.number("?SELECT")) {
            FULLNAME = rows_.cell(control("?LIST").choice, 1);
            POSTTYPE = static_cast<std::uint8_t>(option_);
            close(framework::RequestCompleted);
            return framework::Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    FormatRows rows_;
    int option_ = 0;
};

}  // namespace

void register_select_check_format() {
    ProcedureTable::instance().add(
        {"SELECTCHECKFORMAT", ProcedureKind::Picker, "", &run_stand_in<SelectCheckFormat>});
}

}  // namespace qal::siblings
