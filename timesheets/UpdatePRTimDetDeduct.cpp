// The one-time deduction line (UpdatePRTimDetDeduct): a deduction of the payroll's deduction
// list taken once from this timesheet's pay, with its description and amount.
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/UpdatePRTimDetLine.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTD:DEDNUMBER:PROMPT", "Deduction"},
    {K::Entry, "?PRTD:DEDNUMBER", "", "", "@n_5b"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::Prompt, "?PRTD:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRTD:DESCRIPTION", "", "", "@s30"},
    {K::Prompt, "?PRTD:AMOUNT:PROMPT", "Amount"},
    {K::Entry, "?PRTD:AMOUNT", "", "", "@n-15.2"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRTD:DEDNUMBER", "PRTD:DEDNUMBER"},
    {"?PRTD:DESCRIPTION", "PRTD:Description"},
    {"?PRTD:AMOUNT", "PRTD:AMOUNT"},
};

bool deduction_on_file(std::uint32_t number) {
    if (number == 0 || number > 0xFFFF) return false;
    PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign;
}

class UpdatePRTimDetDeduct final : public DetailLineForm {
  public:
    UpdatePRTimDetDeduct() : DetailLineForm("UpdatePRTimDetDeduct", "", 5) {
        window_.add_controls(kControls);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Timesheets_By_Employees.htm");
        press_on_key(key::Esc, "?CANCEL");
        set_update(1, [] { (void)ProcedureTable::instance().call("BrowsePRDed"); });
        add_lookup(
            {.entry = "?PRTD:DEDNUMBER",
             .find = [](const Value& v) { return deduction_on_file(static_cast<std::uint32_t>(v.as_int())); },
             .picked = [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); },
             .number = 1,
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int()); },
             // a deduction chosen gives the line its name; the person may write another after
             .after =
                 [this] {
                     PRTD.Description = PRD.Description.clip();
                     window_.display();
                 }});
    }

  protected:
    bool line_checks() override {
        if (!deduction_on_file(PRTD.DEDNUMBER)) {
            message("Please enter a deduction of the deduction list.", "Invalid Deduction",
                    Icon::Information);
            select("?PRTD:DEDNUMBER");
            return false;
        }
        if (PRTD.AMOUNT.is_zero()) {
            message("Please enter the amount of the deduction.", "Amount Required", Icon::Information);
            select("?PRTD:AMOUNT");
            return false;
        }
        if (PRTD.Description.empty()) PRTD.Description = PRD.Description.clip();
        return true;
    }
};

}  // namespace

QALPR_WINDOW(UpdatePRTimDetDeduct, Form);

}  // namespace qal::timesheets
