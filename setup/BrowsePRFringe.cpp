// The fringe benefit dictionary; also the fringe picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRFringe.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
using framework::Align;
constexpr std::array<SetupColumn, 4> columns{{
    {"PRF:FRINGEID", "ID", 15, "@n3", Align::Right, false},
    {"PRF:Description", "Description", 80, "@s20"},
    {"PRF:Account", "Account", 52, "@s12", Align::Left, false},
    {"PRF:PAIDBY", "Paid By", 32, "@s8", Align::Left, false},
}};
}  // namespace

class BrowsePRFringe final : public SetupList {
  public:
    BrowsePRFringe()
        : SetupList("BrowsePRFringe", "P187$QUICKWINDOW", "Fringe Benefit Setup", Access_PRFringe(),
                    PRF_KEYFRINGEID, columns) {
        for (const char* f : {"PRF:PAIDTOEMPLOYEE", "PRF:TAXABLE", "PRF:WORKERSCOMP"}) add_hidden(f);
        set_help("?HELP", "html/SU_PR_Fringe_Benefit_Dictionary.htm");
        read_only = ReadOnlyFlag::Setup;
        right = &UserFileRecord::SetupChangeRight;
        right_text =
            "Your user access level is insufficient to make changes to the Fringe Benefit Dictionary.";
        log_area = "Setup Payroll Fringe Benefits";
        form = "UpdatePRFringe";
        send_to_name = "Fringe Benefits";
        send_to_title = "Fringe Benefit Dictionary";
    }

  private:
    std::string delete_log_action() override {
        return "Deleted Fringe Benefit (" + std::to_string(PRF.FRINGEID) + ") " + PRF.Description.clip();
    }
};

QALPR_WINDOW(BrowsePRFringe, List);

}  // namespace qal::setup
