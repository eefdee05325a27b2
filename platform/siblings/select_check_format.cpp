// SELECTCHECKFORMAT of the check-format module: the picker of check stock layouts. In:
// FULLNAME = "PR" + the current format, POSTTYPE = its option. Out: FULLNAME = the chosen format
// code (blank when cancelled) and POSTTYPE = its option. For the kind "EL" (employee labels) it
// offers the label and card stocks the employee listings print.
#include <array>
#include <span>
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

constexpr std::array<CheckFormat, 6> kLabelFormats{{
    {"5160", "Address labels, 3 across, 10 down"},
    {"5161", "Address labels, 2 across, 10 down"},
    {"5162", "Address labels, 2 across, 7 down"},
    {"5366", "File folder labels, 2 across, 15 down"},
    {"5385", "Rotary cards, 2 across, 3 down"},
    {"8371", "Photo ID cards, 2 across, 5 down"},
}};

class FormatRows final : public framework::ListFeed {
  public:
    std::span<const CheckFormat> formats{kFormats};
    int row_count() const override { return static_cast<int>(formats.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const auto& f = formats[static_cast<std::size_t>(row - 1)];
        return std::string(column == 1 ? f.code : f.description);
    }
    bool marked(int) const override { return false; }
};

class SelectCheckFormat final : public framework::WindowManager {
  public:
    SelectCheckFormat() : WindowManager("SELECTCHECKFORMAT") {
        window_.title = "Select Check Format";
        window_.add(framework::ControlKind::List, "?LIST");
        window_.add(framework::ControlKind::Prompt, "?OPTION:PROMPT", "Format Option");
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
        if (FULLNAME.rfind("EL", 0) == 0) {
            rows_.formats = kLabelFormats;
            window_.title = "Select Label Format";
        }
        option_ = POSTTYPE;
        control("?LIST").choice = 1;
        for (std::size_t i = 0; i < rows_.formats.size(); ++i)
            if (rows_.formats[i].code == clip(current)) control("?LIST").choice = static_cast<int>(i + 1);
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
