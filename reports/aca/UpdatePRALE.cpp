// A member of the employer's aggregated group, as Form 1094-C lists it.
#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRALE.h"
#include "reports/aca/CoverageRecordForm.h"

namespace qal::reports::aca {
namespace {

using namespace framework;

constexpr ControlSpec kMemberControls[] = {
    {ControlKind::Prompt, "?PRA:NAME:PROMPT", "Name"},
    {ControlKind::Entry, "?PRA:NAME", "", "", "@s50"},
    {ControlKind::Prompt, "?PRA:EIN:PROMPT", "EIN"},
    {ControlKind::Entry, "?PRA:EIN", "", "", "@s10"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
};
constexpr FormField kMemberFields[] = {{"?PRA:NAME", "PRA:Name"}, {"?PRA:EIN", "PRA:EIN"}};

class UpdatePRALE final : public CoverageRecordForm {
  public:
    UpdatePRALE()
        : CoverageRecordForm("UpdatePRALE", Access_PRALE(), "P276$QUICKWINDOW", "Form PRALE",
                             {"Viewing a Group Member", "Adding a Group Member", "Changing a Group Member"},
                             kMemberFields) {
        window_.add_controls(kMemberControls);
        bind_fields(kMemberFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        confirm_cancel = false;  // this form never asks
    }
};

}  // namespace

QALPR_WINDOW(UpdatePRALE, Form);

}  // namespace qal::reports::aca
