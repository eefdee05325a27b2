// The choice of a paycheck run to void whole (SelectCheckRunForVoiding): the posted check runs,
// newest first; "Void Run" enters a void of every check of the highlighted run into the batch in
// the PRBatch buffer, in one transaction. Checks voided already, or being voided in some batch,
// are left out and counted in a closing message.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/UpdatePRHCheckHd.h"
#include "timesheets/UpdateVoidCheck.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::List, "?LIST:RUNS"},
    {K::Prompt, "?VOIDREASON:PROMPT", "Reason"},
    {K::Entry, "?VOIDREASON", "", "", "@s30"},
    {K::Button, "?VOIDRUN", "&Void Run"},
    {K::Button, "?CANCEL", "Cancel"},
};

struct Run {
    std::int32_t journal = 0;
    Day check_date = 0;
    std::vector<std::pair<std::uint32_t, std::string>> checks;  // employee, check number
    Decimal net;
};

// The paid paychecks of check runs (a handcheck is paid by the posting that posts it), by run.
std::map<std::int32_t, Run, std::greater<>> posted_runs() {
    std::map<std::int32_t, Run, std::greater<>> runs;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.Paid = 1;
    tr.Set(PRTR_KEYPAID, PRTR_KEYPAID);
    while (tr.Next() == Level::Benign && PRTR.Paid == 1) {
        if (PRTR.Voided != 0 || PRTR.PaidJournalNo == 0 || PRTR.PaidJournalNo == PRTR.PostedJournalNo)
            continue;
        Run& r = runs[PRTR.PaidJournalNo];
        r.journal = PRTR.PaidJournalNo;
        r.check_date = std::max(r.check_date, PRTR.CheckDate);
        r.net += PRTR.NetPay.value();
        const std::pair<std::uint32_t, std::string> check{PRTR.EmployeeID, PRTR.CheckNo.clip()};
        if (std::find(r.checks.begin(), r.checks.end(), check) == r.checks.end()) r.checks.push_back(check);
    }
    return runs;
}

bool executive(std::uint32_t employee) {
    PRE.EmployeeID = employee;
    return Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign && PRE.Executive != 0;
}

}  // namespace

class SelectCheckRunForVoiding final : public WindowManager {
  public:
    SelectCheckRunForVoiding() : WindowManager("SelectCheckRunForVoiding") {
        window_.title = "Selecting a Paycheck Run for Voiding";
        window_.icon = "Pr.ico";
        window_.add_controls(kControls);
        control("?VOIDREASON").bind(framework::bind(VoidReason));
        auto& list = control("?LIST:RUNS");
        list.feed = &rows_;
        list.columns = {{.heading = "Journal", .width = 40, .align = Align::Right},
                        {.heading = "Check Date", .width = 50},
                        {.heading = "Checks", .width = 40, .align = Align::Right},
                        {.heading = "Net Pay", .width = 60, .align = Align::Right}};
        press_on_key(key::Esc, "?CANCEL");
    }
    ~SelectCheckRunForVoiding() override {
        if (auto* c = window_.find("?LIST:RUNS")) c->feed = nullptr;
    }

    int init() override {
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        runs_ = posted_runs();
        for (const auto& [journal, r] : runs_)
            rows_.rows.push_back({{std::to_string(journal), format_date(r.check_date, "@d1"),
                                   std::to_string(r.checks.size()), format(r.net, "@n-15.2")},
                                  static_cast<std::uint32_t>(journal)});
        control("?LIST:RUNS").choice = rows_.rows.empty() ? 0 : 1;
        control("?VOIDRUN").disabled = rows_.rows.empty();
        return rc;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?VOIDRUN") {
            if (void_run()) close(RequestCompleted);
        } else if (name == "?CANCEL") {
            close(RequestCancelled);
        }
        return Benign;
    }

  private:
    bool void_run() {
        if (core::RefusePayrollReadOnly()) return false;
        const auto journal = static_cast<std::int32_t>(rows_.id_of(control("?LIST:RUNS").choice));
        const auto it = runs_.find(journal);
        if (it == runs_.end()) return false;
        const Run& run = it->second;
        if (message("Void all " + std::to_string(run.checks.size()) + " checks of the paycheck run of " +
                        format_date(run.check_date, "@d1") + "?",
                    "Void Paycheck Run", Icon::Question, "&Yes|&No") != 1)
            return false;
        // what can be voided is decided before anything is written
        std::vector<PostedCheck> voids;
        int left_out = 0;
        for (const auto& [employee, check_no] : run.checks) {
            if ((executive(employee) && EXECPR == 0) || !CheckVoidRefusal(employee, check_no).empty()) {
                ++left_out;
                continue;
            }
            voids.push_back(FindPostedCheck(employee, check_no));
        }
        bool ok = false;
        {
            data::UnitOfWork work({&Access_PRTimHd()});
            if (!work) return false;
            ok = std::all_of(
                     voids.begin(), voids.end(),
                     [this](const PostedCheck& c) { return InsertCheckVoid(c, "B", VoidReason, 0); }) &&
                 work.Commit() == Level::Benign;
        }
        if (!ok) {
            data::ShowFailure(clip(data::error()) + " Inserting PRTimHd");
            return false;
        }
        RefreshBatchList = 1;
        if (left_out > 0)
            message(
                std::to_string(left_out) +
                    " checks of the run were left out: they are voided already, being voided in a batch, or "
                    "belong to executive employees.",
                "Void Paycheck Run", Icon::Information);
        return true;
    }

    std::string VoidReason;
    std::map<std::int32_t, Run, std::greater<>> runs_;
    CheckEntryRows rows_;
};

QALPR_WINDOW(SelectCheckRunForVoiding, Window);

}  // namespace qal::timesheets
