// The list of saved earnings definitions: print, view on screen (the earnings listing) and, on
// Shift+Alt+W, the repair of pay lines posted without an amount.
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/globals.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "reports/earnings/EarningsDefinition.h"
#include "reports/earnings/EarningsModule.h"
#include "reports/earnings/FixPRDetail.h"

namespace qal::reports::earnings {

namespace {
constexpr int kRepairChord = framework::key::Shift + framework::key::Alt + 'W';
}  // namespace

class BrowseEarningsDetailLimits final : public core::ReportLimitsList {
  public:
    BrowseEarningsDetailLimits() : ReportLimitsList("BrowseEarningsDetailLimits", kEarningsFamily) {
        window_.add(framework::ControlKind::Button, "?VIEW", "View");
        window_.title = "Earnings Detail Report";
    }

    int init() override {
        const int rc = ReportLimitsList::init();
        window_.alerted_keys.push_back(kRepairChord);
        return rc;
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?VIEW") {
            EarningsModule().ShowEarningsList = 1;
            print();
            // A view that ran nothing (an empty list) leaves no request behind.
            EarningsModule().ShowEarningsList = 0;
            return framework::Notify;
        }
        return ReportLimitsList::take_accepted();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == kRepairChord) {
            (void)RepairZeroPayLines();
            return framework::Notify;
        }
        return ReportLimitsList::take_window_event();
    }
};

QALPR_WINDOW(BrowseEarningsDetailLimits, List);

}  // namespace qal::reports::earnings
