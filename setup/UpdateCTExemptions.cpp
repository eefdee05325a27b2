// The Connecticut personal exemption by income level of the tax table in the buffer.
#include "core/ProcedureRegistration.h"
#include "setup/ConnecticutItemList.h"

namespace qal::setup {

class UpdateCTExemptions final : public ConnecticutItemList {
  public:
    UpdateCTExemptions()
        : ConnecticutItemList(
              {"UpdateCTExemptions", "P455$QUICKWINDOW", "CT Exemptions", 1, "Exemption", "@n7", {53, 36}}) {}
};

QALPR_WINDOW(UpdateCTExemptions, List);

}  // namespace qal::setup
