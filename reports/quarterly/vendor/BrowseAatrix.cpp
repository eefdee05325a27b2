// The list of saved payroll form definitions of the e-filing forms vendor: printing one hands
// its period's payroll to the vendor's program; no duplicate.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/globals.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/vendor/AatrixFamily.h"
#include "reports/quarterly/vendor/VendorExport.h"

namespace qal::reports::quarterly::vendor {

class BrowseAatrix final : public core::ReportLimitsList {
  public:
    BrowseAatrix() : ReportLimitsList("BrowseAatrix", kAatrixFamily) {
        window_.add(framework::ControlKind::Button, "?CONFIGURE", "Configure Aatrix Interface");
        window_.title = "Payroll Forms";
    }

    int init() override {
        const int rc = ReportLimitsList::init();
        control("?DUPLICATE").hidden = true;
        // The keys exist from the first opening on.
        ReadAatrixFolders(true);
        WriteAatrixFolders();
        return rc;
    }

    using ReportLimitsList::run;
    int run(int number, int request) override {
        const bool writes = request == framework::InsertRecord || request == framework::ChangeRecord;
        if (writes && !(request == framework::InsertRecord && PRREADONLY) &&
            !file_exists(join_path(clip(AatrixFolders().data), kFormsCatalogue))) {
            message(
                "Either Aatrix Software has not been installed on this machine or is not properly "
                "configured.",
                "Aatrix Configuration Error", Icon::Exclamation);
            return framework::RequestCancelled;
        }
        return ReportLimitsList::run(number, request);
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?CONFIGURE") {
            if (!core::RefusePayrollReadOnly()) {
                (void)ProcedureTable::instance().call("SetupAatrix");
                list().reset_queue();
            }
            return framework::Notify;
        }
        return ReportLimitsList::take_accepted();
    }

  protected:
    void print() override {
        if (!load_highlighted()) return;
        if (RunVendorExport(PRLIM.LimitID) == VendorRunEnd::HeaderFailed)
            post(framework::event::Accepted, "?CLOSE");
        list().reset_queue();
    }
};

QALPR_WINDOW(BrowseAatrix, List);

}  // namespace qal::reports::quarterly::vendor
