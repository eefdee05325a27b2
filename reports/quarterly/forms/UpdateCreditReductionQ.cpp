// "State Unemployment Credit Reduction": one row of the Form 940 credit-reduction list. OK writes
// the row back (a read-only user is refused); Cancel leaves the list as it was.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/FormBindings.h"

namespace qal::reports::quarterly::forms {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kReductionControls[] = {
    {K::Prompt, "?STATENAME:PROMPT", "State:"},
    {K::String, "?STATENAME", "", "", "@s20"},
    {K::Check, "?RQTAGGED", "Unemployment Tax was paid in this state"},
    {K::Prompt, "?RQTAXABLEWAGES:PROMPT", "FUTA Taxable Wages"},
    {K::Entry, "?RQTAXABLEWAGES", "", "", "@n-15.2"},
    {K::Prompt, "?RQREDUCTIONRATE:PROMPT", "Reduction Rate"},
    {K::String, "?RQREDUCTIONRATE", "", "", "@s10"},
    {K::Prompt, "?RQREDUCTIONAMOUNT:PROMPT", "Credit Reduction"},
    {K::String, "?RQREDUCTIONAMOUNT", "", "", "@n-15.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

}  // namespace

class UpdateCreditReductionQ final : public WindowManager {
  public:
    UpdateCreditReductionQ() : WindowManager("UpdateCreditReductionQ", "P175$WINDOW") {
        window_.title = "State Unemployment Credit Reduction";
        window_.add_controls(kReductionControls);
        auto& list = Forms().f940.CreditReductionQ;
        if (CreditReductionCurrent() < list.size()) row_ = list[CreditReductionCurrent()];
        name_ = CreditReductionStateName(row_.RQSTATEID.clip());
        control("?STATENAME").bind(bind(name_));
        control("?RQTAGGED").bind(bind(row_.RQTAGGED));
        control("?RQTAXABLEWAGES").bind(bind_money(row_.RQTAXABLEWAGES));
        control("?RQREDUCTIONRATE")
            .bind(framework::bind([this] { return Value("x " + row_.RQREDUCTIONRATE.to_string(3)); },
                                  [](const Value&) {}));
        control("?RQREDUCTIONAMOUNT").bind(bind_money(row_.RQREDUCTIONAMOUNT));
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?OK") {
            window_.update();
            if (core::RefusePayrollReadOnly()) return Benign;
            auto& list = Forms().f940.CreditReductionQ;
            row_.RQTAGGEDICON = row_.RQTAGGED == 1 ? 2 : 1;
            if (CreditReductionCurrent() < list.size()) list[CreditReductionCurrent()] = row_;
            close(RequestCompleted);
            return Benign;
        }
        const int rc = WindowManager::take_accepted();
        if (name == "?RQTAXABLEWAGES") {
            (void)row_.RQREDUCTIONAMOUNT.assign((row_.RQTAXABLEWAGES * row_.RQREDUCTIONRATE).rounded(2));
            window_.display();
        }
        return rc;
    }

  private:
    CreditReductionRow row_;
    std::string name_;
};

QALPR_WINDOW(UpdateCreditReductionQ, Form);

}  // namespace qal::reports::quarterly::forms
