// The two deductions the WH-347 and A-1-131 layouts head their columns with: the two taken most
// often on the job (the default), or two chosen here. Kept in the definition in the PRLimits
// buffer, saved when its form saves.
#include <cstdint>
#include <set>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"

namespace qal::reports::compliance::certified {

namespace {
using framework::ControlKind;
constexpr framework::ControlSpec kDeductionControls[] = {
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
    {ControlKind::Prompt, "?LIST1:PROMPT", "First Deduction"},
    {ControlKind::DropList, "?LIST1"},
    {ControlKind::Prompt, "?LIST2:PROMPT", "Second Deduction"},
    {ControlKind::DropList, "?LIST2"},
    {ControlKind::Text, "?EXPLANATION"},
    {ControlKind::Option, "?LOC:TYPE"},
    {ControlKind::Radio, "?LOC:TYPE:RADIO1", "List most frequently used deductions first", "?LOC:TYPE"},
    {ControlKind::Radio, "?LOC:TYPE:RADIO2", "Select the deduction order manually", "?LOC:TYPE"},
};
constexpr const char* kDeductionExplanation =
    "The form will only allow for three columns for standard deductions. By default, the report will "
    "determine "
    "which deductions were taken the most frequently by employees on the job. It will list the two most "
    "frequently used deductions in the first two columns, and the rest of the deductions will be combined in "
    "the third column.\n\nOptionally, the user can select which deductions are to be displayed in the first "
    "two "
    "columns. Once again, the rest of the deductions will be combined in the third column.";
}  // namespace

class UpdateCertLimitsSelectDeductions final : public framework::WindowManager {
  public:
    UpdateCertLimitsSelectDeductions() : WindowManager("UpdateCertLimitsSelectDeductions", "P156$WINDOW") {
        window_.add_controls(kDeductionControls);
        window_.title = "Select Deductions to Include on Form WH-347";
        control("?EXPLANATION").text = kDeductionExplanation;
        control("?LOC:TYPE:RADIO1").radio_value = Value(0);
        control("?LOC:TYPE:RADIO2").radio_value = Value(1);
        control("?LOC:TYPE").bind(framework::bind(type_));
        control("?LIST1").bind(framework::bind(first_));
        control("?LIST2").bind(framework::bind(second_));
        set_ok("?OK");
        set_cancel("?CANCEL");
        preserve_position = true;
    }

    int init() override {
        fill_lists();
        if (const auto chosen = deduction_columns()) {
            type_ = 1;
            first_ = offered(chosen->first) ? chosen->first : 0;
            second_ = offered(chosen->second) ? chosen->second : 0;
        }
        const int rc = WindowManager::init();
        select("?OK");
        return rc;
    }

    int take_accepted() override {
        if (window_.control(field()).name() == "?OK") {
            window_.update();
            if (core::RefusePayrollReadOnly()) return framework::Notify;
            if (type_ == 1)
                store_deduction_columns(first_, second_);
            else
                PRLIM.Filename = "";
            close(framework::RequestCompleted);
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    void fill_lists() {
        auto& one = control("?LIST1").items;
        one.clear();
        one.push_back({"Select a Deduction", Value(0)});
        const PRDedRecord saved = PRD;
        Access_PRDed().Set(PRD_KEYDEDNUMBER);
        while (Access_PRDed().Next() == data::Level::Benign) {
            if (PRD.ACCRUAL != 0) continue;  // employer accruals are no deductions of the check
            offered_.insert(PRD.DEDNUMBER);
            one.push_back({"(" + std::to_string(PRD.DEDNUMBER) + ") " + PRD.Description.str(),
                           Value(static_cast<long long>(PRD.DEDNUMBER))});
        }
        PRD = saved;
        control("?LIST2").items = one;
    }

    bool offered(std::uint16_t number) const { return offered_.count(number) > 0; }

    std::uint8_t type_ = 0;
    std::uint16_t first_ = 0;
    std::uint16_t second_ = 0;
    std::set<std::uint16_t> offered_{0};
};

QALPR_WINDOW(UpdateCertLimitsSelectDeductions, Window);

}  // namespace qal::reports::compliance::certified
