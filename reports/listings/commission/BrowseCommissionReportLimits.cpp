// The list of saved commission and profit-sharing definitions: one list over both kinds, each
// row changed, deleted and printed through its own kind's form and report; Add asks which kind;
// Manage opens the employees' commission lines.
#include <string>

#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "reports/listings/commission/CommissionDefinition.h"

namespace qal::reports::listings::commission {

namespace {
constexpr int kFormNumber = 1;
}

class BrowseCommissionReportLimits final : public core::ReportLimitsList {
  public:
    BrowseCommissionReportLimits() : ReportLimitsList("BrowseCommissionReportLimits", kCommissionFamily) {
        static constexpr framework::ControlSpec kControls[] = {
            {framework::ControlKind::Button, "?MANAGE", "&Manage"},
        };
        window_.add_controls(kControls);
    }

    int init() override {
        opened_for_view_ = request == framework::ViewRecord;
        const int rc = ReportLimitsList::init();
        // The form of the row's kind (of the kind chosen, for an add).
        set_update(kFormNumber, [this] {
            const auto r = ProcedureTable::instance().call(std::string(kind_->form));
            if (std::holds_alternative<CallError>(r))
                framework::global_response() = framework::RequestCancelled;
        });
        return rc;
    }

    using ReportLimitsList::run;
    int run(int number, int request) override {
        if (number == kFormNumber) {
            if (opened_for_view_) return framework::RequestCancelled;
            if (request == framework::InsertRecord) {
                if (core::refuse_read_only_write(kCommissionFamily)) return framework::RequestCancelled;
                const unsigned answer =
                    message("Add a standard commission report or a customized|Profit Sharing report?",
                            "Select Report Type", Icon::Question, "&Standard|&Profit Sharing|&Cancel", 1);
                if (answer != 1 && answer != 2) return framework::RequestCancelled;
                kind_ = answer == 1 ? &kCommissionFamily : &kProfitShareFamily;
            } else {
                kind_ = &family_of_definition();
            }
        }
        return ReportLimitsList::run(number, request);
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?MANAGE") {
            window_.update();
            (void)ProcedureTable::instance().call("BrowseARInvC");
            list().reload();
            return framework::Benign;
        }
        return ReportLimitsList::take_accepted();
    }

  protected:
    std::string rows_filter() const override {
        return "(PRLIM:Report='Commission Report' OR PRLIM:Report='Commission Profit Share Report')";
    }
    std::string print_procedure() const override { return std::string(report_of_definition()); }

  private:
    const core::ReportFamily* kind_ = &kCommissionFamily;
    bool opened_for_view_ = false;
};

QALPR_WINDOW(BrowseCommissionReportLimits, List);

}  // namespace qal::reports::listings::commission
