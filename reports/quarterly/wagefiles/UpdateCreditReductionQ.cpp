// "State Unemployment Credit Reduction": the current row of the credit-reduction list; the
// reduction follows typed wages at once, and only OK puts the row back.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "reports/quarterly/wagefiles/CreditReductionQ.h"

namespace qal::quarterly {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kCreditReductionControls[] = {
    {K::Prompt, "?STATENAME:PROMPT", "State:"},
    {K::String, "?STATENAME", "", "", "@s20"},
    {K::Check, "?RQTAGGED", "Unemployment Tax was paid in this state"},
    {K::Prompt, "?RQTAXABLEWAGES:PROMPT", "FUTA Taxable Wages"},
    {K::Entry, "?RQTAXABLEWAGES", "", "", "@n-18.2"},
    {K::Prompt, "?RQREDUCTIONRATE:PROMPT", "Reduction Rate"},
    {K::String, "?RQREDUCTIONRATE", "", "", "@s10"},
    {K::Prompt, "?RQREDUCTIONAMOUNT:PROMPT", "Credit Reduction"},
    {K::String, "?RQREDUCTIONAMOUNT", "", "", "@n-18.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

class UpdateCreditReductionQ final : public WindowManager {
  public:
    UpdateCreditReductionQ() : WindowManager("UpdateCreditReductionQ", "P175$WINDOW") {
        window_.title = "State Unemployment Credit Reduction";
        window_.add_controls(kCreditReductionControls);
        {
            auto& q = CreditReductionQ();
            std::lock_guard g(q.lock);
            row_ = q.buffer;
            position_ = q.position;
        }
        control("?STATENAME").bind(bind(state_name_));
        control("?RQTAGGED").bind(bind(row_.RQTAGGED));
        control("?RQTAXABLEWAGES").bind(bind(wages_, 15, 2));
        control("?RQREDUCTIONRATE")
            .bind(bind([this] { return Value("x " + row_.RQREDUCTIONRATE.to_string(3)); },
                       [](const Value&) {}));
        control("?RQREDUCTIONAMOUNT").bind(bind(amount_, 15, 2));
        set_close_control("?CANCEL");
        press_on_key(key::F10, "?OK");
    }

    int init() override {
        take_request();
        state_name_ = CreditReductionStateName(row_.RQSTATEID.clip());
        wages_ = row_.RQTAXABLEWAGES;
        amount_ = row_.RQREDUCTIONAMOUNT;
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?RQTAXABLEWAGES")) {
            window_.update();
            amount_ = (wages_ * row_.RQREDUCTIONRATE).rounded(2);
            window_.display();
            return Benign;
        }
        if (f == window_.number("?OK")) {
            window_.update();
            if (core::RefusePayrollReadOnly()) return Benign;
            row_.RQTAXABLEWAGES = wages_;
            row_.RQREDUCTIONAMOUNT = amount_;
            row_.RQTAGGEDICON = row_.RQTAGGED == 1 ? 2 : 1;
            auto& q = CreditReductionQ();
            {
                std::lock_guard g(q.lock);
                q.buffer = row_;
                if (position_ >= 1 && position_ <= q.rows.size()) q.rows[position_ - 1] = row_;
            }
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    CreditReductionRow row_;
    std::size_t position_ = 0;
    std::string state_name_;
    Decimal wages_, amount_;
};

}  // namespace

QALPR_WINDOW(UpdateCreditReductionQ, Window);

}  // namespace qal::quarterly
