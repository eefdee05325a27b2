#include "platform/siblings/posting/social_security_wage_base.h"

#include <span>

#include "platform/data/records/PRTAXYR.h"
#include "platform/runtime/procedures.h"

namespace qal::posting {

Decimal social_security_wage_base(std::uint16_t year) {
    const Value y(static_cast<long long>(year));
    const auto answer = ProcedureTable::instance().call("GETSSLIMIT", std::span<const Value>(&y, 1));
    if (const Value* v = std::get_if<Value>(&answer); v && v->as_decimal() > Decimal{})
        return v->as_decimal();
    const PRTAXYRRecord kept = PRTY;
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = year;
    Decimal base;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == data::Level::Benign) base = PRTY.SSLIMIT;
    PRTY = kept;
    return base;
}

}  // namespace qal::posting
