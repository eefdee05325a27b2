// One employment period of an employee: hire date, termination date and reason. The employee
// form takes the employee's hire and termination from these periods when it saves.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRowForm.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/framework/keys.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 10> controls{{
    {K::Prompt, "?PRET:HIREDATE:PROMPT", "Hire Date"},
    {K::Entry, "?PRET:HIREDATE", "", "", "@d01b"},
    {K::Button, "?CALENDAR", "..."},
    {K::Prompt, "?PRET:TERMINATIONDATE:PROMPT", "Termination Date"},
    {K::Entry, "?PRET:TERMINATIONDATE", "", "", "@d01b"},
    {K::Button, "?CALENDAR:2", "..."},
    {K::Prompt, "?PRET:REASON:PROMPT", "Termination Reason"},
    {K::Text, "?PRET:REASON", "", "", "@s200"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

constexpr std::array<FormField, 3> fields{{
    {"?PRET:HIREDATE", "PRET:HireDate"},
    {"?PRET:TERMINATIONDATE", "PRET:TERMINATIONDATE"},
    {"?PRET:REASON", "PRET:REASON"},
}};

}  // namespace

class UpdatePREmpTrm final : public EmployeeRowForm {
  public:
    UpdatePREmpTrm() : EmployeeRowForm("UpdatePREmpTrm", Access_PREmpTrm(), "PRET:EMPLOYEEID") {
        ok_on_f10 = false;
        window_.add_controls(controls);
        bind_fields(fields);
        add_date("?PRET:HIREDATE", "?CALENDAR", "PRET:HireDate");
        add_date("?PRET:TERMINATIONDATE", "?CALENDAR:2", "PRET:TERMINATIONDATE");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_recall_key(key::CtrlH);
        set_help_topic("UpdatePREmpTrm");
    }

  private:
    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return "Adding an Employment Record";
            case ChangeRecord:
                return "Changing an Employment Record";
            default:
                return "View Record";
        }
    }

    // The periods decide the employee's hire and termination dates: a read-only user changes none.
    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }
};

QALPR_WINDOW(UpdatePREmpTrm, Form);

}  // namespace qal::employees
