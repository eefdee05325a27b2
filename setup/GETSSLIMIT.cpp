#include "setup/GETSSLIMIT.h"

#include <span>

#include "core/ProcedureRegistration.h"
#include "setup/FederalYearFigures.h"

namespace qal::setup {
namespace {

Value GetSSLimitEntry(std::span<const Value> args) {
    const auto year = args.empty() ? 0 : args[0].as_int();
    if (year < 0 || year > 0xFFFF) return Value(0);
    return Value(static_cast<long long>(GETSSLIMIT(static_cast<std::uint16_t>(year))));
}

}  // namespace

std::uint32_t GETSSLIMIT(std::uint16_t year) {
    using figures::kFirstWageBaseYear, figures::kWageBase;
    if (year < kFirstWageBaseYear || year >= kFirstWageBaseYear + kWageBase.size()) return 0;
    return kWageBase[year - kFirstWageBaseYear];
}

QALPR_PROCEDURE(GETSSLIMIT, Function, "(USHORT)", &GetSSLimitEntry);

}  // namespace qal::setup
