// The Connecticut personal tax credit (a fraction of the tax) by income level of the tax table in the buffer.
#include "core/ProcedureRegistration.h"
#include "setup/ConnecticutItemList.h"

namespace qal::setup {

class UpdateCTCredits final : public ConnecticutItemList {
  public:
    UpdateCTCredits()
        : ConnecticutItemList({"UpdateCTCredits",
                               "P471$QUICKWINDOW",
                               "CT Personal Tax Credits",
                               2,
                               "Decimal Amount",
                               "@n4.2",
                               {68, 36}}) {}
};

QALPR_WINDOW(UpdateCTCredits, List);

}  // namespace qal::setup
