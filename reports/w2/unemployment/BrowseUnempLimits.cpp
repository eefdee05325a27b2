// The list of saved unemployment wage report definitions.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/message.h"
#include "reports/w2/unemployment/UnempDefinition.h"

namespace qal::reports::w2::unemployment {

class BrowseUnempLimits final : public core::ReportLimitsList {
  public:
    BrowseUnempLimits() : ReportLimitsList("BrowseUnempLimits", kUnempFamily) {}

  protected:
    void print() override {
        // A definition without its beginning date has no period to report.
        if (load_highlighted() && PRLIM.DATEFROM == 0) {
            message("You may not proceed until you enter a 'Quarter Beginning Date'", "NOTE...",
                    Icon::Exclamation);
            return;
        }
        ReportLimitsList::print();
    }
};

QALPR_WINDOW(BrowseUnempLimits, List);

}  // namespace qal::reports::w2::unemployment
