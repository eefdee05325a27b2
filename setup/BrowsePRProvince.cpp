// The Canadian provinces of the company.
#include "core/ProcedureRegistration.h"
#include "setup/StateListBase.h"

namespace qal::setup {
namespace {

constexpr StateListLayout kLayout{"BrowsePRProvince",
                                  "P562$QUICKWINDOW",
                                  "Province Setup",
                                  "ID",
                                  "UpdatePRProvince",
                                  true,
                                  true,
                                  false,
                                  false,
                                  "Provinces",
                                  "Provinces"};

}  // namespace

class BrowsePRProvince final : public StateListBase {
  public:
    BrowsePRProvince() : StateListBase(kLayout) {}
};

QALPR_WINDOW(BrowsePRProvince, List);

}  // namespace qal::setup
