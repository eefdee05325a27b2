// RetrieveCommission, "Retrieve Commission Amounts": the timesheet employee's unsettled
// commissions that no other line pays, in which the person marks those the current line (the
// PRTimDet buffer, under the timesheet in the PRTimHd buffer) pays, in full or in part. The marks
// are written to ARInvC row by row; a row another station changed since the list read it is left
// alone and the list is read again. Read-only users see the list but mark nothing.
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/CommissionMarks.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::timesheets {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Group, "?GROUP1", "Unpaid Commissions for This Employee"},
    {K::List, "?LIST", "", "?GROUP1"},
    {K::Button, "?TAG", "Tag/Untag"},
    {K::Button, "?TAGALL", "Tag All"},
    {K::Button, "?UNTAGALL", "Untag All"},
    {K::Button, "?PARTIAL", "Partial"},
    {K::Prompt, "?TOTALS:PROMPT", "Totals:", "", "", "?LOC:TOTALAVAILABLE"},
    {K::String, "?LOC:TOTALAVAILABLE", "", "", "@n-15.2"},
    {K::String, "?LOC:TOTALSELECTED", "", "", "@n-15.2"},
    {K::String, "?LOC:JOBLIMITMESSAGE"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
    {K::Check, "?LOC:SHOWALL", "Show All Commissions"},
};

struct Column {
    const char* heading;
    const char* picture;
    int width;
};
constexpr Column kColumns[] = {
    {"", "", 12},
    {"Customer", "@s30", 120},
    {"Invoice #", "@s20", 60},
    {"Date", "@d1b", 44},
    {"Amount", "@n-15.2", 56},
    {"Status", "@s8", 36},
    {"Commission", "@n-15.2", 56},
    {"Selected", "@n-15.2", 56},
};

enum Mark { Unmarked = 1, Marked = 2 };

class RetrieveCommission final : public WindowManager, public ListFeed {
  public:
    RetrieveCommission() : WindowManager("RetrieveCommission", "P622$WINDOW") {
        window_.title = "Retrieve Commission Amounts";
        window_.add_controls(kControls);
        auto& list = control("?LIST");
        for (const auto& c : kColumns)
            list.columns.push_back(
                {.heading = c.heading, .width = c.width, .picture = c.picture, .icon = !*c.heading});
        list.properties["ICON1"] = Value("~checkoff.ico");
        list.properties["ICON2"] = Value("~checkon.ico");
        list.feed = this;
        control("?LOC:TOTALAVAILABLE").bind(framework::bind(TOTALAVAILABLE));
        control("?LOC:TOTALSELECTED").bind(framework::bind(TOTALSELECTED));
        control("?LOC:JOBLIMITMESSAGE").bind(framework::bind(JOBLIMITMESSAGE));
        control("?LOC:SHOWALL").bind(framework::bind(ShowAll));
        control("?LOC:SHOWALL").hidden = true;
        set_close_control("?CLOSE");
        set_help("?HELP", "RetrieveCommission");
        press_on_key(key::F10, "?CLOSE");
    }

    int init() override {
        keeps_place = true;
        (void)Access_ARInvC().UseFile();
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        timesheet_ = PRTH.TimesheetID;
        employee_ = PRTH.EmployeeID;
        detail_ = PRTD.DetailID;
        job_ = PRTD.JobID.clip();
        job_limited_ = PRTD.DETAILTYPE.clip() == "Job" && !job_.empty();
        if (job_limited_) {
            JOBLIMITMESSAGE = "Only Invoices for Job " + job_ + " are displayed.";
            control("?LOC:SHOWALL").hidden = false;
        }
        load();
        return rc;
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?TAG") {
            tag_highlighted();
        } else if (name == "?TAGALL") {
            tag_all();
        } else if (name == "?UNTAGALL") {
            untag_all();
        } else if (name == "?PARTIAL") {
            partial();
        } else if (name == "?LOC:SHOWALL") {
            load();
        }
        return WindowManager::take_accepted();
    }

    int take_new_selection() override {
        if (field() == window_.number("?LIST") && keycode() == key::MouseLeft2) press("?TAG");
        return WindowManager::take_new_selection();
    }

    // ListFeed
    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count()) return {};
        const Row& r = rows_[static_cast<std::size_t>(row - 1)];
        switch (column) {
            case 2:
                return format(r.invoice.Customer, kColumns[1].picture);
            case 3:
                return format(r.invoice.InvoiceNo, kColumns[2].picture);
            case 4:
                return format_date(r.invoice.Date, kColumns[3].picture);
            case 5:
                return format(r.invoice.Amount, kColumns[4].picture);
            case 6:
                return format(r.invoice.Status, kColumns[5].picture);
            case 7:
                return format(core::RemainingCommission(r.commission), kColumns[6].picture);
            case 8:
                return format(r.commission.AMOUNTTOPAY.value(), kColumns[7].picture);
            default:
                return {};
        }
    }
    bool marked(int row) const override {
        return row >= 1 && row <= row_count() && ours(rows_[static_cast<std::size_t>(row - 1)].commission);
    }
    CellLook look(int row, int column) const override {
        CellLook l;
        if (row % 2 == 0) l.bg = GLO.LISTBOXGREENBAR;
        if (column == 1) l.icon = marked(row) ? Marked : Unmarked;
        return l;
    }

  private:
    struct Row {
        ARInvCRecord commission;
        core::CommissionInvoice invoice;
    };

    bool ours(const ARInvCRecord& c) const { return timesheet_ != 0 && c.TIMHDID == timesheet_; }

    // Offered: unsettled, paid by no other line, and (unless Show All is ticked) of the line's job.
    bool offered(const ARInvCRecord& c) const {
        if (c.Paid != 0 || (c.TimDetID != 0 && c.TimDetID != detail_)) return false;
        return !job_limited_ || ShowAll == 1 || c.JobID.clip() == job_;
    }

    void load() {
        const int keep = control("?LIST").choice;
        rows_.clear();
        TOTALAVAILABLE = TOTALSELECTED = Decimal();
        auto& f = Access_ARInvC();
        ARIC = ARInvCRecord{};
        ARIC.EMPLOYEEID = employee_;
        f.Set(ARIC_KEYEMPLOYEEID, ARIC_KEYEMPLOYEEID);
        while (f.Next() == Level::Benign && ARIC.EMPLOYEEID == employee_)
            if (offered(ARIC)) rows_.push_back({ARIC, {}});
        for (Row& r : rows_) {
            r.invoice = core::InvoiceOfCommission(r.commission);
            TOTALAVAILABLE += r.commission.COMMISSIONAMOUNT.value();
            TOTALSELECTED += r.commission.AMOUNTTOPAY.value();
        }
        control("?LIST").choice = rows_.empty() ? 0 : std::min(std::max(keep, 1), row_count());
        window_.display();
    }

    const Row* highlighted() const {
        const int row = window_.control(window_.number("?LIST")).choice;
        return row >= 1 && row <= row_count() ? &rows_[static_cast<std::size_t>(row - 1)] : nullptr;
    }

    // The highlighted commission read again into the buffer, as the list showed it; false (the list
    // read again) when it is gone or another station changed it meanwhile.
    bool fetch_as_listed(const Row& r) {
        if (core::FetchCommission(r.commission.CommissionID) && core::SameMarks(ARIC, r.commission))
            return true;
        changed_elsewhere();
        return false;
    }

    void changed_elsewhere() {
        message(
            "This commission was changed by another station since the list was read. The list now shows "
            "it as it stands.",
            "Commission Changed", Icon::Exclamation);
        load();
    }

    // One row written; false after its message.
    bool write() {
        const Level rc = Access_ARInvC().TryUpdate();
        if (rc == Level::Benign) return true;
        if (data::errorcode() == data::kRecordChanged || data::errorcode() == data::kRecordNotFound) {
            changed_elsewhere();
        } else {
            data::ShowFailure(clip(data::error()) + " Saving ARInvC");
        }
        return false;
    }

    void tag_highlighted() {
        const Row* r = highlighted();
        if (!r || core::RefusePayrollReadOnly() || !fetch_as_listed(*r)) return;
        if (ours(ARIC)) {
            core::UnmarkCommission();
        } else if (ARIC.TIMHDID == 0) {
            core::MarkCommission(timesheet_, detail_, core::RemainingCommission(ARIC));
        } else {
            return;  // another timesheet pays it
        }
        if (write()) load();
    }

    // Every commission the list offers, marked for the line; rows another station changed since
    // the list read them are left alone.
    void tag_all() {
        if (core::RefusePayrollReadOnly()) return;
        bool changed = false;
        const std::vector<Row> listed = rows_;
        for (const Row& r : listed) {
            if (!core::FetchCommission(r.commission.CommissionID) || !core::SameMarks(ARIC, r.commission) ||
                !offered(ARIC)) {
                changed = true;
                continue;
            }
            if (ARIC.TIMHDID != 0) continue;
            core::MarkCommission(timesheet_, detail_, core::RemainingCommission(ARIC));
            changed = !written() || changed;
        }
        settle(changed);
    }

    // Every commission of the employee this line pays is freed, shown or not (Show All cleared
    // hides the marks of other jobs, which the line still pays).
    void untag_all() {
        if (core::RefusePayrollReadOnly()) return;
        std::vector<std::uint32_t> ids;
        auto& f = Access_ARInvC();
        ARIC = ARInvCRecord{};
        ARIC.EMPLOYEEID = employee_;
        f.Set(ARIC_KEYEMPLOYEEID, ARIC_KEYEMPLOYEEID);
        while (f.Next() == Level::Benign && ARIC.EMPLOYEEID == employee_)
            if (ARIC.Paid != 1 && (ARIC.TimDetID == 0 || ARIC.TimDetID == detail_) && ours(ARIC))
                ids.push_back(ARIC.CommissionID);
        bool changed = false;
        for (std::uint32_t id : ids) {
            if (!core::FetchCommission(id) || ARIC.Paid == 1 || !ours(ARIC)) continue;
            core::UnmarkCommission();
            changed = !written() || changed;
        }
        settle(changed);
    }

    // One row of a walk written; false when another station changed it meanwhile (other failures
    // are shown at once and the walk goes on).
    bool written() {
        if (Access_ARInvC().TryUpdate() == Level::Benign) return true;
        if (data::errorcode() == data::kRecordChanged || data::errorcode() == data::kRecordNotFound)
            return false;
        data::ShowFailure(clip(data::error()) + " Saving ARInvC");
        return true;
    }

    void settle(bool changed) {
        if (changed) {
            changed_elsewhere();
        } else {
            load();
        }
    }

    void partial() {
        const Row* r = highlighted();
        if (!r || core::RefusePayrollReadOnly() || !fetch_as_listed(*r)) return;
        if (!ours(ARIC) && ARIC.TIMHDID != 0) return;  // another timesheet pays it
        global_request() = ChangeRecord;
        (void)ProcedureTable::instance().call("PartialCommission");
        load();
    }

    std::vector<Row> rows_;
    std::uint32_t timesheet_ = 0, employee_ = 0, detail_ = 0;
    std::string job_;
    bool job_limited_ = false;
    std::uint8_t ShowAll = 0;
    Decimal TOTALAVAILABLE, TOTALSELECTED;
    FixedString<100> JOBLIMITMESSAGE;
};

}  // namespace

QALPR_WINDOW(RetrieveCommission, Window);

}  // namespace qal::timesheets
