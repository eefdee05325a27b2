#include "setup/StateRateIncrease.h"

#include "platform/data/globals.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

using namespace qal::framework;
using K = ControlKind;

namespace {
constexpr ControlSpec kControls[] = {
    {K::Option, "?INCREASEDECREASE", "Operation to Perform"},
    {K::Radio, "?INCREASEDECREASE:RADIO1", "Increase all rates by", "?INCREASEDECREASE"},
    {K::Radio, "?INCREASEDECREASE:RADIO2", "Decrease all rates by", "?INCREASEDECREASE"},
    {K::Entry, "?RATE", "", "", "@n11.5~%~"},
    {K::Button, "?CALC", "Calculate"},
    {K::List, "?LIST1"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};
constexpr const char* kRatePicture = "@n11.5~%~b";
}  // namespace

StateRateIncrease::StateRateIncrease(const RateIncreaseLayout& layout, data::FileManager& file)
    : WindowManager(layout.procedure, layout.label), layout_(layout), file_(file) {
    window_.title = layout.title;
    window_.add_controls(kControls);
    // the option keeps the first ten characters of the radio's text
    control("?INCREASEDECREASE:RADIO1").radio_value = Value(cut("Increase all rates by", 10));
    control("?INCREASEDECREASE:RADIO2").radio_value = Value(cut("Decrease all rates by", 10));
    operation_ = cut("Increase all rates by", 10);
    control("?INCREASEDECREASE").bind(bind(operation_));
    control("?RATE").bind(bind(rate_));
    auto& list = control("?LIST1");
    list.columns = {{.heading = layout.first_heading, .width = 39, .picture = "@s8", .resizable = true},
                    {.heading = "Current",
                     .width = 45,
                     .picture = kRatePicture,
                     .align = Align::Right,
                     .resizable = true,
                     .group = "Employer-Paid Rate"},
                    {.heading = "New",
                     .width = 45,
                     .picture = kRatePicture,
                     .align = Align::Right,
                     .resizable = true,
                     .group = "Employer-Paid Rate"},
                    {.heading = "Current",
                     .width = 45,
                     .picture = kRatePicture,
                     .align = Align::Right,
                     .resizable = true,
                     .group = "Employee-Paid Rate"},
                    {.heading = "New",
                     .width = 45,
                     .picture = kRatePicture,
                     .align = Align::Right,
                     .resizable = true,
                     .group = "Employee-Paid Rate"}};
    list.feed = this;
    set_ok("?OK");
    set_cancel("?CANCEL");
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

int StateRateIncrease::init() {
    rows_ = read_rows();
    calculated_ = false;
    return WindowManager::init();
}

std::string StateRateIncrease::cell(int row, int column) const {
    const auto& r = rows_.at(static_cast<std::size_t>(row - 1));
    switch (column) {
        case 1:
            return r.code;
        case 2:
            return display_text(Value(r.employer), kRatePicture);
        case 3:
            return display_text(Value(r.new_employer), kRatePicture);
        case 4:
            return display_text(Value(r.employee), kRatePicture);
        default:
            return display_text(Value(r.new_employee), kRatePicture);
    }
}

void StateRateIncrease::calculate() {
    if (rate_ == 0) return;
    const bool decrease = upper(operation_).rfind("DECREASE", 0) == 0;
    if (decrease && rate_ > 100) {
        message("Rates cannot be decreased by more than 100 percent.", "Rate Change", Icon::Exclamation);
        return;
    }
    // each preview starts again from the rates read at open
    for (auto& r : rows_) {
        const double er = rate_ * r.employer / 100, ee = rate_ * r.employee / 100;
        r.new_employer = decrease ? r.employer - er : r.employer + er;
        r.new_employee = decrease ? r.employee - ee : r.employee + ee;
    }
    calculated_ = true;
}

void StateRateIncrease::write() {
    data::UnitOfWork t({&file_});
    if (!t) return;  // the user was told; no rate changed
    // rows changed by another user since the window opened would lose that change
    const auto now = read_rows();
    for (const auto& current : now)
        for (const auto& shown : rows_)
            if (shown.code == current.code &&
                (shown.employer != current.employer || shown.employee != current.employee)) {
                message("The rate of " + clip(current.code) +
                            " was changed by another user since this window opened.|No rate was changed.",
                        "Rates Changed", Icon::Exclamation);
                return;
            }
    for (const auto& current : now)
        for (const auto& shown : rows_)
            if (shown.code == current.code && !write_row(shown.code, shown.new_employer, shown.new_employee))
                ReportWriteError(layout_.file);
    (void)t.Commit();
}

int StateRateIncrease::take_accepted() {
    const int f = field();
    if (f == window_.number("?CALC")) {
        window_.update();
        calculate();
        return Benign;
    }
    if (f == window_.number("?OK")) {
        if (calculated_) write();
        close(RequestCompleted);
        return Benign;
    }
    return WindowManager::take_accepted();
}

void StateRateIncrease::set_alerts() {
    WindowManager::set_alerts();
    if (!window_.alerted(key::F10)) window_.alerted_keys.push_back(key::F10);
}

int StateRateIncrease::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F10) {
        post(event::Accepted, "?OK");
        return Benign;
    }
    return WindowManager::take_window_event();
}

}  // namespace qal::setup
