#include "reports/earnings/EarningsModule.h"

namespace qal::reports {

EarningsModuleState& EarningsModule() {
    thread_local EarningsModuleState state;
    return state;
}

}  // namespace qal::reports
