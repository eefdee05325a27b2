#include "setup/GETSSLIMIT.h"

#include <array>
#include <span>

#include "core/ProcedureRegistration.h"

namespace qal::setup {
namespace {

constexpr std::uint16_t kFirstYear = 2000;
// The published contribution and benefit base, 2000 onwards.
constexpr std::array<std::uint32_t, 27> kWageBase{
    76'200,  80'400,  84'900,  87'000,  87'900,  90'000,  94'200,  97'500,  102'000,
    106'800, 106'800, 106'800, 110'100, 113'700, 117'000, 118'500, 118'500, 127'200,
    128'400, 132'900, 137'700, 142'800, 147'000, 160'200, 168'600, 176'100, 184'500,
};

Value GetSSLimitEntry(std::span<const Value> args) {
    const auto year = args.empty() ? 0 : args[0].as_int();
    if (year < 0 || year > 0xFFFF) return Value(0);
    return Value(static_cast<long long>(GETSSLIMIT(static_cast<std::uint16_t>(year))));
}

}  // namespace

std::uint32_t GETSSLIMIT(std::uint16_t year) {
    if (year < kFirstYear || year >= kFirstYear + kWageBase.size()) return 0;
    return kWageBase[year - kFirstYear];
}

QALPR_PROCEDURE(GETSSLIMIT, Function, "(USHORT)", &GetSSLimitEntry);

}  // namespace qal::setup
