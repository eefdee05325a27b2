// The list of saved proof listing definitions: add, change, delete and print; the batches to
// print pass through TAGQUE from the payroll processing window to the listing untouched.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/message.h"
#include "timesheets/PrintTimeProof.h"

namespace qal::timesheets {

class BrowseTimeProofLimits final : public core::ReportLimitsList {
  public:
    BrowseTimeProofLimits() : ReportLimitsList("BrowseTimeProofLimits", kTimeProofFamily) {}

    int init() override {
        const int rc = ReportLimitsList::init();
        // This family keeps no favourites and makes no copies.
        for (const char* c : {"?MEMORIZE", "?DUPLICATE"}) control(c).hidden = true;
        return rc;
    }

  protected:
    void print() override {
        if (load_highlighted() && PRLIM.LimitID == 0 && !number_definition()) return;
        ReportLimitsList::print();
    }

  private:
    // A definition without an id gets the number a new one would, written back before it runs.
    static bool number_definition() {
        auto& file = Access_PRLimits();
        const std::int64_t row = file.Position();
        const PRLimitsRecord saved = PRLIM;
        if (file.TryPrimeAutoInc() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Autoincrementing PRLimits");
            return false;
        }
        const std::uint32_t id = PRLIM.LimitID;
        if (file.Reget(row) != data::Level::Benign) {
            data::ShowFailure(data::error() + " Saving PRLimits");
            return false;
        }
        PRLIM = saved;
        PRLIM.LimitID = id;
        if (file.TryUpdate() != data::Level::Benign) {
            data::ShowFailure(data::error() + " Saving PRLimits");
            return false;
        }
        return true;
    }
};

QALPR_WINDOW(BrowseTimeProofLimits, List);

}  // namespace qal::timesheets
