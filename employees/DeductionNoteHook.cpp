#include "employees/DeductionNoteHook.h"

#include <atomic>

namespace qal::employees {
namespace {
std::atomic<DeductionNoteMaker> maker{nullptr};
}

void SetDeductionNoteMaker(DeductionNoteMaker m) {
    maker.store(m);
}

DeductionNoteMaker GetDeductionNoteMaker() {
    return maker.load();
}

}  // namespace qal::employees
