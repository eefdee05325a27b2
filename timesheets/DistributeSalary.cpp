// "Distribute Salary": the salary of the period, which the user may change, and the hours it is
// spread over. Distribute answers through the hand-off's flag; the amount stays in the header
// buffer either way, and the caller stores it.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "timesheets/ProrateSalary.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT:FULLNAME", "Employee:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::String, "?MOD:SALARYPROMPT", "", "", "@s20", "?PRTH:TARGETSALARY"},
    {K::Entry, "?PRTH:TARGETSALARY", "", "", "@n-21.2"},
    {K::Prompt, "?PROMPT:ENTEREDHOURS", "Total Entered Hours:", "", "", "?MOD:ENTEREDHOURS"},
    {K::String, "?MOD:ENTEREDHOURS", "", "", "@n-10.2b"},
    {K::Button, "?DISTRIBUTE", "Distribute"},
    {K::Button, "?CANCEL", "Cancel"},
};

}  // namespace

class DistributeSalary final : public WindowManager {
  public:
    DistributeSalary() : WindowManager("DistributeSalary", "P986$WINDOW") {
        window_.title = "Distribute Salary";
        window_.add_controls(kControls);
        control("?PRE:FULLNAME").bind(bind(PRE.FullName));
        control("?MOD:SALARYPROMPT").bind(bind(SalaryValues().SALARYPROMPT));
        control("?MOD:ENTEREDHOURS")
            .bind(bind([] { return Value(SalaryValues().ENTEREDHOURS.value()); }, {}));
        control("?PRTH:TARGETSALARY")
            .bind(bind([] { return Value(PRTH.TARGETSALARY.value()); },
                       [](const Value& v) { PRTH.TARGETSALARY = v.as_decimal(); },
                       [](const Value& v) { return fits_decimal(v, 15, 2); }));
        set_cancel("?CANCEL");
        press_on_key(key::F10, "?DISTRIBUTE");
        set_help_topic("DistributeSalary");
    }

    int init() override {
        take_request();
        return WindowManager::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?DISTRIBUTE")) {
            window_.update();
            SalaryValues().Distribute = 1;
            close(RequestCompleted);
            return Benign;
        }
        if (field() == window_.number("?CANCEL")) window_.update();  // a changed amount stays
        return WindowManager::take_accepted();
    }
};

QALPR_WINDOW(DistributeSalary, Window);

}  // namespace qal::timesheets
