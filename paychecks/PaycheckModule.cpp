#include "paychecks/PaycheckModule.h"

namespace qal::paychecks {

namespace {
thread_local PaycheckModuleState state;
}  // namespace

PaycheckModuleState& PaycheckModule() {
    return state;
}

void ResetPaycheckModule() {
    state = PaycheckModuleState{};
}

}  // namespace qal::paychecks
