// The tagging of posted, unpaid paychecks to void (SelectTimesheetToVoid): each tagged one gets
// an "S" void entry in the batch in the PRBatch buffer; one whose entry in this batch is untagged
// loses it. The window keeps its tags (paycheck ids) in TAGQUE and leaves them there: its caller
// keeps its own tags around the call. Paychecks being voided in another batch, and those of
// executive employees for a user without the executive right, are not listed.
#include <algorithm>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/OwnedRows.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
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
    {K::List, "?LIST:TIMESHEETS"},
    {K::Button, "?DASTAG", "&Tag"},
    {K::Button, "?DASTAGALL", "Tag &All"},
    {K::Button, "?DASUNTAGALL", "&Untag All"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "Cancel"},
};

bool tagged(std::uint32_t id) {
    return std::any_of(TAGQUE.begin(), TAGQUE.end(), [id](const TagQueueRow& r) { return r.RecordID == id; });
}

void set_tag(std::uint32_t id, bool on) {
    if (on == tagged(id)) return;
    if (on) {
        TAGQUE.buffer().RecordID = id;
        TAGQUE.add(asc(&TagQueueRow::RecordID));
        return;
    }
    for (std::size_t i = 1; i <= TAGQUE.records(); ++i)
        if (TAGQUE.at(i).RecordID == id && TAGQUE.get(i)) {
            (void)TAGQUE.remove();
            return;
        }
}

struct Unpaid {
    PRTransRecord paycheck;
    std::string name;
};

}  // namespace

class SelectTimesheetToVoid final : public WindowManager {
  public:
    SelectTimesheetToVoid() : WindowManager("SelectTimesheetToVoid") {
        ok_on_f10 = false;
        window_.title = "Tagging Timesheets to be Voided";
        window_.icon = "Pr.ico";
        window_.add_controls(kControls);
        auto& list = control("?LIST:TIMESHEETS");
        list.feed = &rows_;
        list.columns = {{.heading = "Employee", .width = 40, .align = Align::Right},
                        {.heading = "Name", .width = 120},
                        {.heading = "Period End", .width = 50},
                        {.heading = "Gross Pay", .width = 60, .align = Align::Right},
                        {.heading = "Net Pay", .width = 60, .align = Align::Right}};
        press_on_key(key::Esc, "?CANCEL");
    }
    ~SelectTimesheetToVoid() override {
        if (auto* c = window_.find("?LIST:TIMESHEETS")) c->feed = nullptr;
    }

    int init() override {
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        batch_ = PRB.BatchID;
        TAGQUE.free();
        for (const auto& e : VoidEntries())
            if (e.TYPE == "S") {
                if (BatchNumber(e.BatchID.clip()) == batch_) {
                    mine_.emplace_back(e.VOIDTRANSID, e.TimesheetID);
                    set_tag(e.VOIDTRANSID, true);
                } else {
                    elsewhere_.push_back(e.VOIDTRANSID);
                }
            }
        load();
        return rc;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?DASTAG") {
            const std::uint32_t id = rows_.id_of(control("?LIST:TIMESHEETS").choice);
            if (id) set_tag(id, !tagged(id));
        } else if (name == "?DASTAGALL" || name == "?DASUNTAGALL") {
            for (const auto& r : rows_.rows) set_tag(r.id, name == "?DASTAGALL");
        } else if (name == "?OK") {
            if (write_voids()) close(RequestCompleted);
            return Benign;
        } else if (name == "?CANCEL") {
            close(RequestCancelled);
            return Benign;
        }
        for (auto& r : rows_.rows) r.marked = tagged(r.id);
        window_.display();
        return Benign;
    }

  private:
    void load() {
        std::vector<Unpaid> unpaid;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.Paid = 0;
        tr.Set(PRTR_KEYPAID, PRTR_KEYPAID);
        while (tr.Next() == Level::Benign && PRTR.Paid == 0)
            if (PRTR.Voided == 0) unpaid.push_back({PRTR, {}});
        rows_.rows.clear();
        for (auto& u : unpaid) {
            const auto id = static_cast<std::uint32_t>(u.paycheck.TransID);
            if (std::find(elsewhere_.begin(), elsewhere_.end(), id) != elsewhere_.end()) continue;
            PRE.EmployeeID = u.paycheck.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) {
                if (PRE.Executive != 0 && EXECPR == 0) continue;
                u.name = PRE.FullName.clip();
            }
            rows_.rows.push_back(
                {{std::to_string(u.paycheck.EmployeeID), u.name, format_date(u.paycheck.PeriodEndDate, "@d1"),
                  format(u.paycheck.GrossPay.value(), "@n-15.2"),
                  format(u.paycheck.NetPay.value(), "@n-15.2")},
                 id,
                 tagged(id)});
        }
        control("?LIST:TIMESHEETS").choice = rows_.rows.empty() ? 0 : 1;
    }

    // The batch's "S" entries become the tagged paychecks, in one transaction.
    bool write_voids() {
        if (core::RefusePayrollReadOnly()) return false;
        std::vector<std::uint32_t> drop;
        for (const auto& [paycheck, entry] : mine_)
            if (!tagged(paycheck)) drop.push_back(entry);
        std::vector<PRTransRecord> add;
        for (const auto& r : TAGQUE) {
            if (std::any_of(mine_.begin(), mine_.end(),
                            [&r](const auto& m) { return m.first == r.RecordID; }))
                continue;
            if (const std::string why = TimesheetVoidRefusal(r.RecordID); !why.empty()) {
                message(why, "Unable to Void Timesheet", Icon::Information);
                return false;
            }
            add.push_back(PRTR1);
        }
        bool ok = false;
        {
            data::UnitOfWork work({&Access_PRTimHd(), &Access_Notes(), &Access_Images()});
            if (!work) return false;
            ok = true;
            std::vector<std::string> failures;
            for (const std::uint32_t entry : drop) {
                PRTH.TimesheetID = entry;
                // An entry untagged goes with its notes and attachments, as from the batch lists.
                ok = ok && Access_PRTimHd().TryFetch(PRTH_KEYTIMESHEETID) == Level::Benign &&
                     Access_PRTimHd().TryDelete() == Level::Benign &&
                     core::RemoveOwnedRows(core::kTimesheetOwner, entry, failures);
            }
            for (const auto& f : failures) core::ShowFailure(f, "SelectTimesheetToVoid");
            for (const auto& p : add) {
                if (!ok) break;
                PRTH = PRTimHdRecord{};
                PRTH.TYPE = "S";
                PRTH.BatchID = BatchText(batch_);
                PRTH.EmployeeID = p.EmployeeID;
                PRTH.ENDDATE = p.PeriodEndDate;
                PRTH.NETPAY = p.NetPay.value();
                PRTH.VOIDTRANSID = static_cast<std::uint32_t>(p.TransID);
                ok = Access_PRTimHd().TryInsert() == Level::Benign;
            }
            ok = ok && work.Commit() == Level::Benign;
        }
        if (!ok) {
            data::ShowFailure(clip(data::error()) + " Saving PRTimHd");
            return false;
        }
        RefreshBatchList = 1;
        return true;
    }

    std::uint32_t batch_ = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> mine_;  // paycheck, its entry in this batch
    std::vector<std::uint32_t> elsewhere_;                       // paychecks voided in other batches
    CheckEntryRows rows_;
};

QALPR_WINDOW(SelectTimesheetToVoid, Window);

}  // namespace qal::timesheets
