// The list of shift differentials, also the shift picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRShift.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 2> columns{{
    {"PRSH:ShiftID", "Shift ID", 36, "@s5"},
    {"PRSH:Description", "Description", 80, "@s50"},
}};
}  // namespace

class BrowsePRShift final : public SetupList {
  public:
    BrowsePRShift()
        : SetupList("BrowsePRShift", "P525$QUICKWINDOW", "Shift Differentials", Access_PRShift(),
                    PRSH_KEYSHIFTID, columns) {
        add_hidden("PRSH:RECORDID");
        control("?BROWSE:1").tip = "Browsing the PRShift file";
        control("?CLOSE").text = "&Close";
        control("?SENDTO").hidden = true;  // this list has no send-to button
        control("?HELP").hidden = true;
        set_help_topic("BrowseShift");
        read_only = ReadOnlyFlag::Setup;
        log_area = "Setup Payroll Postings & Paychecks";
        form = "UpdatePRShift";
    }

  private:
    std::string delete_log_action() override {
        return "Deleted Shift (" + PRSH.ShiftID.clip() + ") " + PRSH.Description.clip();
    }
};

QALPR_WINDOW(BrowsePRShift, List);

}  // namespace qal::setup
