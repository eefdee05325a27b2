// "Change Email Address": one recipient of the e-mail window corrected before sending — the name,
// the address (one bare address, checked in full), the recipient's own message and the tag. It
// edits a copy of the entry the e-mail window names and writes it back only on OK.
#include "core/ProcedureRegistration.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/data/globals.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?EQEMPLOYEENAME:PROMPT", "Employee Name"},
    {K::Entry, "?EQEMPLOYEENAME", "", "", "@s60"},
    {K::Prompt, "?EQADDRESS:PROMPT", "Email Address"},
    {K::Entry, "?EQADDRESS", "", "", "@s100"},
    {K::Prompt, "?EQEMAILMESSAGETEXT:PROMPT", "Email Message"},
    {K::Text, "?EQEMAILMESSAGETEXT"},
    {K::Text, "?MOD:EMAILMESSAGETEXT"},
    {K::Check, "?EQOK", "Email voucher to this employee"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

}  // namespace

class UpdatePREmailQ final : public PaycheckRunWindow {
  public:
    UpdatePREmailQ() : PaycheckRunWindow("UpdatePREmailQ", "P497$WINDOW") {
        window_.title = "Change Email Address";
        window_.add_controls(kControls);
        control("?EQEMPLOYEENAME").bind(bind(entry_.EQEMPLOYEENAME));
        control("?EQADDRESS").bind(bind(entry_.EQADDRESS));
        control("?EQEMAILMESSAGETEXT").bind(bind(entry_.EQEMAILMESSAGETEXT));
        control("?MOD:EMAILMESSAGETEXT").bind(bind(EmailModule().EMAILMESSAGETEXT));
        control("?EQOK").bind(bind(entry_.EQOK));
        set_cancel("?CANCEL");
        exclude_from_navigation("?OK");
        set_help_topic("html/PR_Email_Vouchers.htm");
    }

    int init() override {
        auto& q = EmailModule().PREmailQ;
        row_ = EmailEditedRow();
        if (row_ >= 1 && q.get(static_cast<std::size_t>(row_))) entry_ = q.buffer();
        const std::string mode = ReportFilter.clip();
        const bool each = EmailModule().MESSAGETYPE == 1;
        control("?EQEMAILMESSAGETEXT").hidden = !each;
        control("?MOD:EMAILMESSAGETEXT").hidden = each;
        if (mode == "APChecks") {
            control("?EQEMPLOYEENAME:PROMPT").text = "Vendor Name";
            control("?EQOK").hidden = true;
            window_.icon = "~AP.ico";
        } else if (mode == "W2s") {
            control("?EQOK").text = "Email W2 to this employee";
        }
        return PaycheckRunWindow::init();
    }

    int take_accepted() override {
        if (is("?OK")) {
            ok();
            return Notify;
        }
        return PaycheckRunWindow::take_accepted();
    }

  private:
    void ok() {
        if (PRREADONLY) {
            message("User " + clip(UserID.clip()) + " has read only privileges|in the Payroll module.",
                    "Insufficient Access", Icon::Exclamation);
            return;
        }
        window_.update();
        if (!entry_.EQADDRESS.clip().empty()) {
            if (!ValidAddress(entry_.EQADDRESS.clip())) {
                entry_.EQPROBLEM = "Invalid";
                message("Please enter a valid email address.", "Invalid Email Address", Icon::Exclamation);
                select("?EQADDRESS");
                return;
            }
            entry_.EQPROBLEM = "Valid";
        }
        if (entry_.EQOK == 1 && (entry_.EQADDRESS.clip().empty() || entry_.EQPROBLEM.clip() == "Invalid")) {
            message("Email cannot be sent without a valid email address.", "Cannot sent email",
                    Icon::Exclamation);
            select("?EQADDRESS");
            return;
        }
        entry_.EQOK_FLAG = entry_.EQOK == 1 ? 2 : 1;
        auto& q = EmailModule().PREmailQ;
        if (row_ >= 1 && q.get(static_cast<std::size_t>(row_))) {
            q.buffer() = entry_;
            (void)q.put();
        }
        close(RequestCompleted);
    }

    EmailEntry entry_;
    int row_ = 0;
};

QALPR_WINDOW(UpdatePREmailQ, Window);

}  // namespace qal::paychecks
