#include "core/SocialSecurityWageBase.h"

#include <span>

#include "platform/data/records/PRTAXYR.h"
#include "platform/runtime/procedures.h"

namespace qal::core {

Decimal SocialSecurityWageBase(std::uint16_t year) {
    const Value y(static_cast<long long>(year));
    const auto answer = ProcedureTable::instance().call("GETSSLIMIT", std::span<const Value>(&y, 1));
    if (const Value* v = std::get_if<Value>(&answer); v && !v->as_decimal().is_zero()) return v->as_decimal();
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = year;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign) return PRTY.SSLIMIT;
    return Decimal{};
}

}  // namespace qal::core
