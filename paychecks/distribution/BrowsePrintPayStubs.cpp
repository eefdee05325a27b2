// The list of saved pay-stub reprint definitions: no duplicate and no favourites; Print runs the
// stub report or the stored check PDFs, as the definition asks.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "paychecks/distribution/PrintPayStubs.h"
#include "platform/data/records/PRLimits.h"

namespace qal::paychecks {

class BrowsePrintPayStubs final : public core::ReportLimitsList {
  public:
    BrowsePrintPayStubs() : ReportLimitsList("BrowsePrintPayStubs", kPayStubFamily) {
        for (const char* c : {"?MEMORIZE", "?DUPLICATE"}) control(c).hidden = true;
    }

  protected:
    std::string print_procedure() const override { return std::string(PayStubRunProcedure(PRLIM.LOCALTAX)); }
    void duplicate() override {}
    void favourite() override {}
};

QALPR_WINDOW(BrowsePrintPayStubs, List);

}  // namespace qal::paychecks
