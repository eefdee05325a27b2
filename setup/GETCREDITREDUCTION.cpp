#include "setup/GETCREDITREDUCTION.h"

#include <span>

#include "core/ProcedureRegistration.h"
#include "setup/FederalYearFigures.h"

namespace qal::setup {
namespace {

// (year, state): the fraction, or an empty text for a year without a list.
Value GetCreditReductionEntry(std::span<const Value> args) {
    const auto year = args.empty() ? 0 : args[0].as_int();
    if (year < 0 || year > 0xFFFF) return Value("");
    const std::string state = args.size() > 1 ? args[1].as_text() : std::string();
    const auto rate = GETCREDITREDUCTION(static_cast<std::uint16_t>(year), state);
    return rate ? Value(*rate) : Value("");
}

}  // namespace

std::optional<Decimal> GETCREDITREDUCTION(std::uint16_t year, std::string_view state) {
    bool listed = false;
    for (const figures::CreditReduction& r : figures::kCreditReductions) {
        if (r.year != year) continue;
        listed = true;
        if (state == r.state) return Decimal(static_cast<std::int64_t>(r.tenths)) / Decimal(1000);
    }
    if (!listed) return std::nullopt;
    return Decimal{};
}

QALPR_PROCEDURE(GETCREDITREDUCTION, Function, "(USHORT,STRING)", &GetCreditReductionEntry);

}  // namespace qal::setup
