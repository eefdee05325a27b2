// The deductions and employer accruals; also their picker. A deduction that employees carry is
// not deleted: DisplayEmpQ lists them instead.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "setup/DisplayEmpQ.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
using framework::Align;
constexpr std::array<SetupColumn, 5> columns{{
    {"PRD:DEDNUMBER", "#", 17, "@n3b", Align::Right, false},
    {"LOC:Type", "Type", 73, "@s20", Align::Left, false},
    {"PRD:Description", "Description", 102, "@s25", Align::Left, false},
    {"PRD:Abbreviation", "Abbrev", 30, "@s6", Align::Left, false},
    {"LOC:Account", "GL Account", 40, "@s10", Align::Left, false},
}};
}  // namespace

class BrowsePRDed final : public SetupList {
  public:
    BrowsePRDed()
        : SetupList("BrowsePRDed", "P779$QUICKWINDOW", "Standard Deductions / Employer Accruals",
                    Access_PRDed(), PRD_KEYDEDNUMBER, columns) {
        bind_name("LOC:Type", [] {
            return Value(std::string(PRD.ACCRUAL == 1 ? "Employer Accrual" : "Standard Deduction"));
        });
        bind_name("LOC:Account", [] {
            return Value((PRD.ACCRUAL == 1 ? PRD.MatchGLAccount : PRD.GLAccount).str().substr(0, 10));
        });
        set_help("?HELP", "html/SU_PR_Standard_Deductions.htm");
        read_only = ReadOnlyFlag::Setup;
        log_area = "Setup Payroll Standard Deductions";
        form = "UpdatePRDed";
        send_to_name = "Standard Deductions";
    }

  private:
    bool delete_refused() override {
        const auto number = PRD.DEDNUMBER;
        if (!FillEmpQ(number)) return false;
        if (GLO.AUDIBLEBEEPS) beep();
        (void)ProcedureTable::instance().call("DisplayEmpQ");
        return true;
    }

    std::string delete_log_action() override {
        return "Deleted Deduction (" + std::to_string(PRD.DEDNUMBER) + ") " + PRD.Description.clip();
    }
};

QALPR_WINDOW(BrowsePRDed, List);

}  // namespace qal::setup
