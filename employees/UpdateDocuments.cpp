// One expiring document of an employee: its dates, the agency that issued it, its number and
// whether a copy is on file. Its expiry date feeds the expired-document warnings.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRowForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/framework/keys.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 18> controls{{
    {K::Prompt, "?EXP:DOCUMENT:PROMPT", "Document Name"},
    {K::Entry, "?EXP:DOCUMENT", "", "", "@s20"},
    {K::Prompt, "?EXP:EFFECTIVEDATE:PROMPT", "Effective Date"},
    {K::Entry, "?EXP:EFFECTIVEDATE", "", "", "@d1b"},
    {K::Button, "?CALENDAR", "..."},
    {K::Prompt, "?EXP:EXPIREDATE:PROMPT", "Expire Date"},
    {K::Entry, "?EXP:EXPIREDATE", "", "", "@d1b"},
    {K::Button, "?CALENDAR:2", "..."},
    {K::Prompt, "?EXP:CARRIER:PROMPT", "Administrative Agency"},
    {K::Entry, "?EXP:CARRIER", "", "", "@s30"},
    {K::Prompt, "?EXP:POLICYNUMBER:PROMPT", "Document Number"},
    {K::Entry, "?EXP:POLICYNUMBER", "", "", "@s20"},
    {K::Check, "?EXP:CERTIFICATE", "Copy of Document on File"},
    {K::Prompt, "?EXP:MEMO:PROMPT", "Additional Information"},
    {K::Text, "?EXP:MEMO", "", "", "@s1000"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
}};

constexpr std::array<FormField, 7> fields{{
    {"?EXP:DOCUMENT", "EXP:Document"},
    {"?EXP:EFFECTIVEDATE", "EXP:EFFECTIVEDATE"},
    {"?EXP:EXPIREDATE", "EXP:EXPIREDATE"},
    {"?EXP:CARRIER", "EXP:Carrier"},
    {"?EXP:POLICYNUMBER", "EXP:PolicyNumber"},
    {"?EXP:CERTIFICATE", "EXP:CERTIFICATE"},
    {"?EXP:MEMO", "EXP:MEMO"},
}};

}  // namespace

class UpdateDocuments final : public EmployeeRowForm {
  public:
    UpdateDocuments() : EmployeeRowForm("UpdateDocuments", Access_EXPIRE(), "EXP:EMPLOYEEID") {
        window_.add_controls(controls);
        bind_fields(fields);
        add_date("?EXP:EFFECTIVEDATE", "?CALENDAR", "EXP:EFFECTIVEDATE");
        add_date("?EXP:EXPIREDATE", "?CALENDAR:2", "EXP:EXPIREDATE");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#Insert_Document");
        set_recall_key(key::CtrlH);
        keeps_place = true;
    }

  private:
    void opened() override {
        // a document being entered is never dropped without asking
        confirm_cancel = request != ViewRecord || GLO.CONFIRMCANCEL != 0;
    }

    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return with_employee("Adding a Document");
            case ChangeRecord:
                return with_employee("Changing a Document");
            case ViewRecord:
                return "Viewing a Document";
            default:
                return with_employee("");
        }
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }
};

QALPR_WINDOW(UpdateDocuments, Form);

}  // namespace qal::employees
