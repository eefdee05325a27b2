// The calculation entry points the suite may still call by name. Neither calculates anything:
// gross-to-net pay and withholding belong to the posting controller.
#include <span>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/decimal.h"

namespace qal::timesheets {

// An empty window, closed with its close box; it always comes back where it was left.
class CalcPayroll final : public framework::WindowManager {
  public:
    CalcPayroll() : WindowManager("CalcPayroll", "P4$WINDOW") {
        window_.title = "Caption";
        window_.at = {0, 0, 523, 260};
        preserve_position = true;
        set_help_topic("CalcPayroll");
    }

    int init() override {
        (void)Relate_PREmp().Open();
        (void)Access_PRTrans().Open();
        return WindowManager::init();
    }

    int kill() override {
        (void)Relate_PREmp().Close();
        (void)Access_PRTrans().Close();
        return WindowManager::kill();
    }
};

// The argument is not used.
Value CalcPayrollEntry(std::span<const Value> arguments) {
    return core::RunWindow<CalcPayroll>(arguments);
}

// None of the arguments changes the result: always 0.
Value CalcNetPayEntry(std::span<const Value>) {
    const DecimalField<15, 2> result;
    return Value(result.to_double());
}

QALPR_PROCEDURE(CalcPayroll, Window, "(LONG)", &CalcPayrollEntry);
QALPR_PROCEDURE(CALCNETPAY, Function, "(LONG,REAL,REAL)", &CalcNetPayEntry);

}  // namespace qal::timesheets
