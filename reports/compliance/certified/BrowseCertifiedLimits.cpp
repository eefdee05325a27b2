// The list of saved certified report definitions: printed with the pay period date rule applied
// first, and an envelope or label for the governing authority of a job.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"

namespace qal::reports::compliance::certified {

class BrowseCertifiedLimits final : public core::ReportLimitsList {
  public:
    BrowseCertifiedLimits() : ReportLimitsList("BrowseCertifiedLimits", kCertifiedFamily) {
        window_.add(framework::ControlKind::Button, "?BUTTON1", "Print Envelope / Label");
        window_.title = "Payroll Certification Report";
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?BUTTON1") {
            envelope();
            return framework::Notify;
        }
        return ReportLimitsList::take_accepted();
    }

  protected:
    void print() override {
        // A definition dated less than a week apart runs for its later date, and is kept so.
        if (load_highlighted() && apply_period_date_rule(false) && !core::refuse_read_only_write(family()))
            (void)Access_PRLimits().TryUpdate();
        ReportLimitsList::print();
    }

  private:
    void envelope() {
        if (message("This process will print an envelope or label for |the Certified Payroll Governing "
                    "Authority for |the job you select. Do you wish to proceed?",
                    "Proceed with Job Selection?", Icon::Question, "&Yes|&No", 1) != 1)
            return;
        Access_JCHeader().Clear();
        framework::global_request() = framework::SelectRecord;
        (void)ProcedureTable::instance().call("BROWSEJCHEADER");
        if (framework::global_response() != framework::RequestCompleted) return;
        if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != data::Level::Benign) return;
        if (JCH.AuthorityName.clip().empty()) {
            message(
                "A mailing address for the Governing Authority|for Job " + JCH.JOBID.clip() +
                    " has not yet been entered.|You may add the address using the Certification|tab in Job "
                    "Setup.",
                "No Address Found", Icon::Information);
            return;
        }
        ReportFilter = "JCHeaderC " + JCH.JOBID.str();
        (void)ProcedureTable::instance().call("BROWSEENVELOPE");
    }
};

QALPR_WINDOW(BrowseCertifiedLimits, List);

}  // namespace qal::reports::compliance::certified
