// PartialCommission, "Selecting Commission Amount": the part of one commission (the row in the
// ARIC buffer) that the current timesheet line pays. A non-zero amount marks the row for the line;
// an amount above what is left of the commission is refused. Only changes are taken: adding or
// deleting a commission here is refused, and so is a read-only user.
#include <string>

#include "core/AccessRights.h"
#include "core/CommissionMarks.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?INVOICEGROUP", "Invoice Information"},
    {K::Prompt, "?LOC:CUSTOMERINFO:PROMPT", "Customer:", "?INVOICEGROUP"},
    {K::String, "?LOC:CUSTOMERINFO", "", "?INVOICEGROUP", "@s60"},
    {K::Prompt, "?LOC:INVOICENUMBER:PROMPT", "Invoice Number:", "?INVOICEGROUP"},
    {K::String, "?LOC:INVOICENUMBER", "", "?INVOICEGROUP", "@s15"},
    {K::Prompt, "?LOC:INVOICEDATE:PROMPT", "Invoice Date:", "?INVOICEGROUP"},
    {K::String, "?LOC:INVOICEDATE", "", "?INVOICEGROUP", "@d1b"},
    {K::Prompt, "?LOC:INVOICEAMOUNT:PROMPT", "Invoice Amount:", "?INVOICEGROUP"},
    {K::String, "?LOC:INVOICEAMOUNT", "", "?INVOICEGROUP", "@n-15.2"},
    {K::Group, "?COMMISSIONGROUP", "Commission Information"},
    {K::Prompt, "?ARIC:COMMISSIONAMOUNT:PROMPT", "Commission Amount:", "?COMMISSIONGROUP"},
    {K::String, "?ARIC:COMMISSIONAMOUNT", "", "?COMMISSIONGROUP", "@n-15.2"},
    {K::Prompt, "?ARIC:RECONCILEDAMOUNT:PROMPT", "Commission Paid:", "?COMMISSIONGROUP"},
    {K::String, "?ARIC:RECONCILEDAMOUNT", "", "?COMMISSIONGROUP", "@n-15.2"},
    {K::Line, "?RULE", "", "?COMMISSIONGROUP"},
    {K::Prompt, "?LOC:REMAININGAMOUNT:PROMPT", "Remaining:", "?COMMISSIONGROUP"},
    {K::String, "?LOC:REMAININGAMOUNT", "", "?COMMISSIONGROUP", "@n-15.2"},
    {K::Prompt, "?ARIC:AMOUNTTOPAY:PROMPT", "Amount To Pay", "?COMMISSIONGROUP"},
    {K::Entry, "?ARIC:AMOUNTTOPAY", "", "?COMMISSIONGROUP", "@n-15.2"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {{"?ARIC:AMOUNTTOPAY", "ARIC:AMOUNTTOPAY"}};

class PartialCommission final : public UpdateForm {
  public:
    PartialCommission() : UpdateForm("PartialCommission", Access_ARInvC(), "P640$QUICKWINDOW") {
        window_.title = "Update the ARInvC File";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?LOC:CUSTOMERINFO").bind(framework::bind(CUSTOMERINFO));
        control("?LOC:INVOICENUMBER").bind(framework::bind(INVOICENUMBER));
        control("?LOC:INVOICEDATE").bind(framework::bind(InvoiceDate));
        control("?LOC:INVOICEAMOUNT").bind(framework::bind(InvoiceAmount));
        control("?LOC:REMAININGAMOUNT").bind(framework::bind(REMAININGAMOUNT));
        control("?ARIC:COMMISSIONAMOUNT")
            .bind(framework::bind([] { return Value(ARIC.COMMISSIONAMOUNT.value()); }, {}));
        control("?ARIC:RECONCILEDAMOUNT")
            .bind(framework::bind([] { return Value(ARIC.RECONCILEDAMOUNT.value()); }, {}));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "UpdateARInvC");
    }

    int init() override {
        keeps_place = true;
        const int asked = global_request();
        if (asked == InsertRecord || asked == DeleteRecord || (asked != ViewRecord && PRREADONLY)) {
            take_request();
            if (asked == InsertRecord || asked == DeleteRecord) {
                message(asked == InsertRecord ? "A commission cannot be added here."
                                              : "A commission cannot be deleted here.",
                        "Request Not Allowed", Icon::Information);
            } else {
                (void)core::RefusePayrollReadOnly();
            }
            response = RequestCancelled;
            return Notify;
        }
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        window_.title = request == ViewRecord ? "View Record" : "Selecting Commission Amount";
        const core::CommissionInvoice invoice = core::InvoiceOfCommission(ARIC);
        CUSTOMERINFO = invoice.Customer;
        INVOICENUMBER = invoice.InvoiceNo;
        InvoiceDate = invoice.Date;
        InvoiceAmount = invoice.Amount;
        REMAININGAMOUNT = core::RemainingCommission(ARIC);
        if (ARIC.AMOUNTTOPAY.is_zero() && request != ViewRecord) ARIC.AMOUNTTOPAY = REMAININGAMOUNT;
        window_.display();
        return rc;
    }

    int take_completed() override {
        if (request == ChangeRecord) {
            if (ARIC.AMOUNTTOPAY.value() > REMAININGAMOUNT) {
                message("The amount to pay (" + format(ARIC.AMOUNTTOPAY.value(), "@n-15.2") +
                            ") is more than the commission that remains to be paid (" +
                            format(REMAININGAMOUNT, "@n-15.2") + ").",
                        "Amount Too Large", Icon::Information);
                select("?ARIC:AMOUNTTOPAY");
                return Notify;
            }
            if (!ARIC.AMOUNTTOPAY.is_zero())
                core::MarkCommission(PRTH.TimesheetID, PRTD.DetailID, ARIC.AMOUNTTOPAY.value());
        }
        return UpdateForm::take_completed();
    }

  private:
    FixedString<60> CUSTOMERINFO;
    FixedString<15> INVOICENUMBER;
    Day InvoiceDate = 0;
    Decimal InvoiceAmount, REMAININGAMOUNT;
};

}  // namespace

QALPR_WINDOW(PartialCommission, Form);

}  // namespace qal::timesheets
