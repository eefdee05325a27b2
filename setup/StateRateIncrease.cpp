#include "setup/StateRateIncrease.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRState.h"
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
    {K::Radio, "?INCREASEDECREASE:RADIO1", "Increase all rates by", "?INCREASEDECREASE", "", "?RATE"},
    {K::Radio, "?INCREASEDECREASE:RADIO2", "Decrease all rates by", "?INCREASEDECREASE"},
    {K::Entry, "?RATE", "", "", "@n11.5~%~"},
    {K::Button, "?CALC", "Calculate"},
    {K::List, "?LIST1"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};
constexpr const char* kRatePicture = "@n11.5~%~b";
}  // namespace

double ChangedRate(double rate, const Decimal& percent, bool decrease) {
    const Decimal now = Decimal::from_double(rate);
    const Decimal change = now * percent / Decimal(100);
    const Decimal changed = (decrease ? now - change : now + change).rounded(5);
    return changed.sign() < 0 ? 0.0 : changed.to_double();
}

StateRateIncrease::StateRateIncrease(const RateIncreaseLayout& layout)
    : WindowManager(layout.procedure, layout.label), layout_(layout), file_(layout.access()) {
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
    keeps_place = true;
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

std::vector<RateRow> StateRateIncrease::read_rows() {
    std::vector<RateRow> out;
    const std::string state = PRS.StateID.str();
    const auto text = [this](const char* f) { return file_.Get(f).value_or(Value()).as_text(); };
    const auto real = [this](const char* f) { return file_.Get(f).value_or(Value()).as_real(); };
    file_.Clear();
    file_.Put(layout_.state_field, Value(state));
    file_.Set(layout_.by_state, layout_.by_state);
    while (file_.Next() == data::Level::Benign && clip(text(layout_.state_field)) == clip(state))
        out.push_back(
            {text(layout_.code_field), real(layout_.employer_field), 0, real(layout_.employee_field), 0});
    return out;
}

bool StateRateIncrease::write_row(const std::string& code, double employer, double employee) {
    file_.Clear();
    file_.Put(layout_.state_field, Value(PRS.StateID.str()));
    file_.Put(layout_.code_field, Value(code));
    if (file_.TryFetch(layout_.by_state_and_code) != data::Level::Benign) return false;
    file_.Put(layout_.employer_field, Value(employer));
    file_.Put(layout_.employee_field, Value(employee));
    return file_.TryUpdate() == data::Level::Benign;
}

void StateRateIncrease::calculate() {
    if (rate_.is_zero()) return;
    const bool decrease = upper(operation_).rfind("DECREASE", 0) == 0;
    if (decrease && rate_ > Decimal(100)) {
        message("Rates cannot be decreased by more than 100 percent.", "Rate Change", Icon::Exclamation);
        return;
    }
    // each preview starts again from the rates read at open
    for (auto& r : rows_) {
        r.new_employer = ChangedRate(r.employer, rate_, decrease);
        r.new_employee = ChangedRate(r.employee, rate_, decrease);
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

}  // namespace qal::setup
