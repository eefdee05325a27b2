// The form of one union transaction listing definition: the unions, employees and wage tables it
// lists and the period end dates of their paychecks.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "reports/compliance/union/UnionLimitsForm.h"

namespace qal::reports::compliance::unions {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kTransListControls[] = {
    {ControlKind::Group, "?DATEGROUP", "Period End Dates", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:SELECTEDDATES", "Select Dates:", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR", "", "?DATEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DATEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DATEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDAR:2", "", "?DATEGROUP"},
};

constexpr framework::FormField kTransListFields[] = {
    {"?PRLIM:SELECTEDDATES", "PRLIM:SELECTEDDATES"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
};

constexpr const char* kTransListDateControls[] = {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?CALENDAR",
                                                  "?PRLIM:DATETO:PROMPT",   "?PRLIM:DATETO",   "?CALENDAR:2"};

}  // namespace

class UpdatePRUnTransListLimits final : public UnionLimitsForm {
  public:
    UpdatePRUnTransListLimits() : UnionLimitsForm(union_family(UnionFamilyId::TransactionList)) {
        window_.add_controls(kTransListControls);
        bind_fields(kTransListFields);
        keep_type_ahead({"?PRLIM:REPORTTITLE"});
        add_date_entry("?PRLIM:DATEFROM", "?CALENDAR", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATETO");
        copy_from_when_empty("?PRLIM:DATETO", "?CALENDAR:2", "PRLIM:DATEFROM", "PRLIM:DATETO");
    }

  protected:
    void show_selections() override {
        UnionLimitsForm::show_selections();
        for (const char* c : kTransListDateControls) control(c).disabled = PRLIM.SELECTEDDATES != 1;
        window_.display();
    }
};

QALPR_WINDOW(UpdatePRUnTransListLimits, Form);

}  // namespace qal::reports::compliance::unions
