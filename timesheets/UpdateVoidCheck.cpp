// The void form (UpdateVoidCheck): one posted check to void, in the highlighted batch. The
// posting reverses every paycheck the check paid; with "Check Only" the paychecks are listed
// again to be paid by another check. A paycheck reversed in full may be put back as a timesheet
// in a batch named here, to be corrected and posted again.
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdateVoidCheck.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PRTH:EMPLOYEEID:PROMPT", "Employee"},
    {K::Entry, "?PRTH:EMPLOYEEID", "", "", "@n_7b"},
    {K::Button, "?CALLLOOKUP", "..."},
    {K::String, "?EMPLOYEENAME", "", "", "@s50"},
    {K::Prompt, "?PRTH:CHECKNO:PROMPT", "Check Number"},
    {K::Entry, "?PRTH:CHECKNO", "", "", "@s15"},
    {K::String, "?CHECKDESCRIPTION", "", "", "@s60"},
    {K::Prompt, "?PRTH:VOIDTYPE:PROMPT", "Void"},
    {K::DropList, "?PRTH:VOIDTYPE"},
    {K::Prompt, "?PRTH:VOIDREASON:PROMPT", "Reason"},
    {K::Entry, "?PRTH:VOIDREASON", "", "", "@s30"},
    {K::Prompt, "?PRTH:VOIDBATCH:PROMPT", "Recreate Timesheet in Batch"},
    {K::Entry, "?PRTH:VOIDBATCH", "", "", "@n_5b"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRTH:EMPLOYEEID", "PRTH:EmployeeID"}, {"?PRTH:CHECKNO", "PRTH:CheckNo"},
    {"?PRTH:VOIDTYPE", "PRTH:VOIDTYPE"},     {"?PRTH:VOIDREASON", "PRTH:VOIDREASON"},
    {"?PRTH:VOIDBATCH", "PRTH:VOIDBATCH"},
};

bool employee_on_file(std::uint32_t id) {
    PRE.EmployeeID = id;
    return id != 0 && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign;
}

bool batch_on_file(std::uint16_t id) {
    const PRBatchRecord kept = PRB;
    PRB.BatchID = id;
    const bool found = Access_PRBatch().TryFetch(PRB_KEYBATCHID) == Level::Benign;
    PRB = kept;
    return found;
}

class UpdateVoidCheck final : public UpdateForm {
  public:
    UpdateVoidCheck() : UpdateForm("UpdateVoidCheck", Access_PRTimHd()) {
        window_.title = "Update the PRTimHd File";
        window_.icon = "Pr.ico";
        window_.add_controls(kControls);
        bind_fields(kFields);
        control("?EMPLOYEENAME").bind(framework::bind(EmployeeName));
        control("?CHECKDESCRIPTION").bind(framework::bind(CheckDescription));
        control("?PRTH:VOIDTYPE").items = {{"Check and Paycheck", Value("B")}, {"Check Only", Value("C")}};
        control("?PRTH:CHECKNO").upper = true;
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Voids.htm");
        press_on_key(key::Esc, "?CANCEL");
        set_update(1, [] { (void)ProcedureTable::instance().call("BrowsePREmp"); });
        add_lookup(
            {.entry = "?PRTH:EMPLOYEEID",
             .find = [](const Value& v) { return employee_on_file(static_cast<std::uint32_t>(v.as_int())); },
             .picked = [] { return Value(static_cast<long long>(PRE.EmployeeID)); },
             .number = 1,
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { PRE.EmployeeID = static_cast<std::uint32_t>(v.as_int()); },
             .after = [this] { show_check(); }});
    }

    void prime_fields() override {
        PRTH.TimesheetID = 0;
        PRTH.TYPE = "V";
        PRTH.BatchID = BatchText(PRB.BatchID);
        PRTH.VOIDTYPE = "B";
    }

    int init() override {
        keeps_place = true;
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        if (request == ChangeRecord) select("?PRTH:VOIDTYPE");
        show_check();
        return rc;
    }

    int take_accepted() override {
        if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
        if (accept_all()) return Benign;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?PRTH:EMPLOYEEID" || name == "?PRTH:CHECKNO") show_check();
        return Benign;
    }

    int take_completed() override {
        if (request == ViewRecord) return UpdateForm::take_completed();
        if (core::RefusePayrollReadOnly()) return Notify;
        if (!checks_ok()) return Notify;
        const int rc = UpdateForm::take_completed();
        if (response == RequestCompleted) RefreshBatchList = 1;
        return rc;
    }

  private:
    // The employee's name and what the check paid, as the posting knows it.
    void show_check() {
        EmployeeName = employee_on_file(PRTH.EmployeeID) ? PRE.FullName.clip() : std::string();
        CheckDescription.clear();
        if (!PRTH.CheckNo.clip().empty() && !EmployeeName.empty()) {
            const PostedCheck c = FindPostedCheck(PRTH.EmployeeID, PRTH.CheckNo.str());
            if (c.paychecks > 0)
                CheckDescription =
                    "Dated " + format_date(c.check_date, "@d1") + ", net pay " + c.net.to_string(2);
            else
                CheckDescription = c.voided ? "Already voided" : "Not a posted check of this employee";
        }
        window_.display();
    }

    bool refuse(const std::string& text, const char* caption, const char* focus) {
        message(text, caption, Icon::Information);
        select(focus);
        return false;
    }

    bool checks_ok() {
        if (!employee_on_file(PRTH.EmployeeID))
            return refuse("Please enter an employee on file.", "Invalid Employee", "?PRTH:EMPLOYEEID");
        if (PRE.Executive != 0 && EXECPR == 0) {
            if (GLO.AUDIBLEBEEPS) beep();
            message("User " + UserID.clip() + " is not authorized to void checks of executive employees.",
                    "Access Denied", Icon::Exclamation);
            select("?PRTH:EMPLOYEEID");
            return false;
        }
        if (PRTH.CheckNo.clip().empty())
            return refuse("Please enter the number of the check to void.", "Check Number Required",
                          "?PRTH:CHECKNO");
        if (const std::string why = CheckVoidRefusal(PRTH.EmployeeID, PRTH.CheckNo.str(), PRTH.TimesheetID);
            !why.empty())
            return refuse(why, "Unable to Void Check", "?PRTH:CHECKNO");
        if (PRTH.VOIDTYPE.clip() != "C") PRTH.VOIDTYPE = "B";
        if (PRTH.VOIDTYPE == "C") PRTH.VOIDBATCH = 0;
        if (PRTH.VOIDBATCH != 0 && !batch_on_file(PRTH.VOIDBATCH))
            return refuse("Batch " + std::to_string(PRTH.VOIDBATCH) + " does not exist.", "Invalid Batch",
                          "?PRTH:VOIDBATCH");
        const PostedCheck c = FindPostedCheck(PRTH.EmployeeID, PRTH.CheckNo.str());
        PRTH.TYPE = "V";
        PRTH.CHECKDATE = c.check_date;
        PRTH.ENDDATE = c.period_end;
        PRTH.NETPAY = c.net;
        return true;
    }

    std::string EmployeeName;
    std::string CheckDescription;
};

}  // namespace

QALPR_WINDOW(UpdateVoidCheck, Form);

}  // namespace qal::timesheets
