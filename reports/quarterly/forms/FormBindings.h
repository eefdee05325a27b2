#pragma once
// Bindings of the federal form windows to their figures, and the day and amount that the Schedule
// B list hands to "Edit Daily Tax Liability".
#include <cstdint>
#include <memory>

#include "platform/framework/binding.h"
#include "reports/quarterly/forms/FederalForms.h"

namespace qal::reports::quarterly::forms {

// An amount field: typing it cannot hold is refused, as the field would refuse it.
template <int P, int S>
std::unique_ptr<framework::Binding> bind_money(DecimalField<P, S>& v) {
    return framework::bind([&v] { return Value(static_cast<const Decimal&>(v)); },
                           [&v](const Value& x) { (void)v.assign(x.as_decimal()); },
                           [](const Value& x) { return framework::fits_decimal(x, P, S); });
}

struct DailyTaxValues {
    std::uint8_t day = 0;
    Money amount;
    bool confirmed = false;  // OK was pressed by a user who may change the figures
};
// One per process, as the lists it edits.
DailyTaxValues& DailyTaxEdit();

}  // namespace qal::reports::quarterly::forms
