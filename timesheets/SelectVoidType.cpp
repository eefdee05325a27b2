// The choice of what a new void undoes (SelectVoidType): one posted check, a whole paycheck run,
// or posted timesheets not paid yet. A button leaves its letter in VoidKind and closes; closing
// the window otherwise leaves VoidKind as the caller set it (blank: nothing chosen).
#include <string_view>

#include "core/ProcedureRegistration.h"
#include "platform/framework/window_manager.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

struct VoidChoice {
    const char* control;
    const char* caption;
    const char* kind;
};
constexpr VoidChoice kChoices[] = {
    {"?SINGLECHECK", "Void a Single Posted &Check", "V"},
    {"?CHECKRUN", "Void an Entire &Paycheck Run", "R"},
    {"?TIMESHEETS", "Void Unpaid Posted &Timesheets", "S"},
};

}  // namespace

class SelectVoidType final : public WindowManager {
  public:
    SelectVoidType() : WindowManager("SelectVoidType") {
        window_.title = "Entry Type";
        window_.icon = "Pr.ico";
        for (const auto& c : kChoices) window_.add(K::Button, c.control).text = c.caption;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        for (const auto& c : kChoices)
            if (name == c.control) {
                VoidKind = c.kind;
                close(RequestCompleted);
                return Benign;
            }
        return Benign;
    }
};

QALPR_WINDOW(SelectVoidType, Window);

}  // namespace qal::timesheets
