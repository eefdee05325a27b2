// The list of pay packages, also the pay package picker of the employee form.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRPayPak.h"
#include "setup/SetupList.h"

namespace qal::setup {
namespace {
constexpr std::array<SetupColumn, 2> columns{{
    {"PRPP:RECORDID", "Package ID", 43, "@n_8", framework::Align::Right},
    {"PRPP:Description", "Description", 56, "@s50"},
}};
}  // namespace

class BrowsePRPayPak final : public SetupList {
  public:
    BrowsePRPayPak()
        : SetupList("BrowsePRPayPak", "P1$QUICKWINDOW", "Pay Packages", Access_PRPayPak(), PRPP_KEYRECORDID,
                    columns) {
        control("?BROWSE:1").tip = "Browsing the PRPayPak file";
        control("?INSERT").tip = "Insert a Record";
        control("?CHANGE").tip = "Change the Record";
        control("?DELETE").tip = "Delete the Record";
        control("?CLOSE").text = "&Close";
        control("?CLOSE").tip = "Close Window";
        control("?HELP").text = "&Help";
        control("?HELP").tip = "See Help Window";
        control("?SENDTO").hidden = true;  // this list has no send-to button
        set_help("?HELP", "html/PR_Pay_Packages.htm");
        read_only = ReadOnlyFlag::Payroll;
        form = "UpdatePRPayPak";
    }
};

QALPR_WINDOW(BrowsePRPayPak, List);

}  // namespace qal::setup
