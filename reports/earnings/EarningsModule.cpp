#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

EarningsModuleState& EarningsModule() {
    thread_local EarningsModuleState state;
    return state;
}

}  // namespace qal::reports::earnings
