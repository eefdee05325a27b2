// UpdateARInvCPR: the suite's form of one commission row (the ARIC buffer) for the request in
// GLOBALREQUEST. It shows captions only; OK carries out the request on the row as it stands in the
// buffer, with the standard messages when another station changed it meanwhile. Read-only payroll
// users may only view it.
#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?INVOICEGROUP", "Invoice Information"},
    {K::Prompt, "?INVOICEID:PROMPT", "Invoice ID", "?INVOICEGROUP"},
    {K::Group, "?COMMISSIONGROUP", "Commission Information"},
    {K::Prompt, "?COMMISSIONABLE:PROMPT", "Commissionable:", "?COMMISSIONGROUP"},
    {K::Prompt, "?DISTRIBUTIONPERCENT:PROMPT", "Distribution Percent:", "?COMMISSIONGROUP"},
    {K::Prompt, "?COMMISSIONPERCENT:PROMPT", "Commission Percent:", "?COMMISSIONGROUP"},
    {K::Prompt, "?COMMISSIONAMOUNT:PROMPT", "Commission Amount:", "?COMMISSIONGROUP"},
    {K::Prompt, "?PRTRANSID:PROMPT", "PRT rans ID:", "?COMMISSIONGROUP"},
    {K::Prompt, "?PRIORPAID:PROMPT", "Prior Paid Amount:", "?COMMISSIONGROUP"},
    {K::Prompt, "?INVOICEPOSTED:PROMPT", "Invoice Posted:", "?COMMISSIONGROUP"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

class UpdateARInvCPR final : public UpdateForm {
  public:
    UpdateARInvCPR() : UpdateForm("UpdateARInvCPR", Access_ARInvC(), "P655$QUICKWINDOW") {
        refuse_read_only = core::RefusePayrollReadOnly;
        window_.title = "Update the ARInvC File";
        window_.add_controls(kControls);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "UpdateARInvCPR");
    }

    int init() override {
        keeps_place = true;
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        switch (request) {
            case InsertRecord:
                window_.title = "Adding a Commission";
                break;
            case ChangeRecord:
                window_.title = "Changing a Commission";
                break;
            case ViewRecord:
                window_.title = "View Record";
                break;
            default:
                break;
        }
        return rc;
    }
};

}  // namespace

QALPR_WINDOW(UpdateARInvCPR, Form);

}  // namespace qal::timesheets
