// Defaults of new records beyond a cleared buffer.
#include "platform/data/globals.h"
#include "platform/data/record_defaults.h"
#include "platform/data/records/PRTaxItm.h"

namespace qal::data {

void install_record_defaults() {
    // Windows that add tax-table lines in place say the line's item type beforehand.
    set_record_defaults(PRTaxItm_file, [](void* record) {
        static_cast<PRTaxItmRecord*>(record)->Type = static_cast<std::uint8_t>(DECIMALVARIABLE.to_int64());
    });
}

}  // namespace qal::data
