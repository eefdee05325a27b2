// The certified (prevailing-wage) classes with their rates; also their picker.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRCert.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
using framework::Align;
constexpr std::array<SetupColumn, 5> columns{{
    {"PRC:CertifiedID", "Certified Code", 51, "@s8"},
    {"PRC:Description", "Description", 80, "@s30"},
    {"PRC:REGULARRATE", "Regular Rate", 50, "@n10.2b", Align::Right},
    {"PRC:OVERTIMERATE", "Overtime Rate", 50, "@n10.2b", Align::Right},
    {"PRC:PREMIUMRATE", "Premium Rate", 44, "@n10.2b", Align::Right},
}};
}  // namespace

class BrowsePRCert final : public SetupList {
  public:
    BrowsePRCert()
        : SetupList("BrowsePRCert", "P744$QUICKWINDOW", "Certified Codes", Access_PRCert(),
                    PRC_KEYCERTIFIEDID, columns, framework::Locator::Incremental) {
        add_hidden("PRC:RECORDID");
        set_help("?HELP", "html/PR_Certified_Payroll_Codes.htm");
        read_only = ReadOnlyFlag::Payroll;
        right = &UserFileRecord::CertifiedCodeRight;
        right_text =
            "Your user access level is insufficient to make changes to the Certified Craft Code Dictionary.";
        log_area = "PR Certified Codes";
        form = "UpdatePRCert";
        send_to_name = "Certified Craft Codes";
    }

  private:
    std::string delete_log_action() override {
        return "Deleted Certified Code (" + PRC.CertifiedID.clip() + ") " + PRC.Description.clip();
    }
};

QALPR_WINDOW(BrowsePRCert, List);

}  // namespace qal::setup
