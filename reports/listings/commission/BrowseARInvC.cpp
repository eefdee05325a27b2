// BrowseARInvC, "Employee Commissions": the commission lines of every employee's invoices, by
// employee, unpaid lines only unless "Include Paid Commissions" is ticked; a line's paid mark is
// switched by hand. Read-only users see the list but change nothing; each change is logged; a
// line another station changed since the list read it is left alone and the list read again.
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/AccessRights.h"
#include "core/CommissionMarks.h"
#include "core/ProcedureRegistration.h"
#include "core/UserActivityLog.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::reports::listings::commission {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kLinesControls[] = {
    {K::List, "?LIST"},
    {K::Check, "?LOC:INCLUDEPAID", "Include Paid Commissions"},
    {K::Button, "?CHANGEPAID", "Change Paid Status"},
    {K::Button, "?CLOSE", "&Close"},
    {K::Button, "?HELP", "&Help"},
};

enum Column {
    kId = 1,
    kName,
    kInvoiceNo,
    kInvoiceDate,
    kCustomer,
    kJob,
    kCommissionable,
    kPercent,
    kAmount,
    kAmountPaid,
    kPaid
};
struct LineColumn {
    const char* heading;
    const char* picture;
    int width;
    bool sortable;
};
constexpr LineColumn kLineColumns[] = {
    {"ID", "@n_6", 28, true},
    {"Name", "@s60", 110, false},
    {"Invoice No.", "@s15", 56, false},
    {"Invoice Date", "@d01b", 48, true},
    {"Customer", "@s60", 110, false},
    {"Job ID", "@s10", 44, true},
    {"Commissionable", "@n-21.2b", 60, true},
    {"Percent", "@n-7.2~%~b", 36, true},
    {"Amount", "@n-21.2b", 56, true},
    {"Amount Paid", "@n-21.2b", 56, true},
    {"Paid", "@n3b", 20, true},
};
constexpr long kButtonFace = 0xF0F0F0;
enum PaidIcon { PaidOff = 1, PaidOn = 2 };

class BrowseARInvC final : public WindowManager, public ListFeed {
  public:
    BrowseARInvC() : WindowManager("BrowseARInvC", "P162$QUICKWINDOW") {
        window_.title = "Employee Commissions";
        window_.add_controls(kLinesControls);
        auto& list = control("?LIST");
        for (const LineColumn& c : kLineColumns)
            list.columns.push_back({.heading = c.heading,
                                    .width = c.width,
                                    .picture = c.picture,
                                    .icon = std::string_view(c.heading) == "Paid"});
        list.properties["ICON1"] = Value("~checkoff.ico");
        list.properties["ICON2"] = Value("~checkon.ico");
        list.feed = this;
        control("?LOC:INCLUDEPAID").bind(framework::bind(include_paid_));
        control("?CLOSE").tip = "Close Window";
        control("?HELP").tip = "See Help Window";
        set_close_control("?CLOSE");
        set_help("?HELP", "BrowseARInvC");
        press_on_key(key::F10, "?CLOSE");
    }

    int init() override {
        preserve_position = true;  // always restored and saved
        opened_for_selection_ = request == SelectRecord;
        (void)Access_ARInvC().UseFile();
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        load();
        return rc;
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?LOC:INCLUDEPAID") {
            window_.update();
            sort_column_ = 0;  // another order: the header sort starts again
            load();
        } else if (name == "?CHANGEPAID") {
            change_paid();
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (field() == window_.number("?LIST")) {
            if (event() == event::HeaderPressed) {
                sort_by(control("?LIST").mouse_down_column);
                return Notify;
            }
            if (event() == event::NewSelection && keycode() == key::MouseLeft2 &&
                control("?LIST").mouse_down_row > 0) {
                change_paid();
                return Notify;
            }
        }
        return WindowManager::take_field_event();
    }

    int kill() override {
        // Cancelled for a caller selecting a line, completed otherwise.
        response = opened_for_selection_ ? RequestCancelled : RequestCompleted;
        return WindowManager::kill();
    }

    // ListFeed
    int row_count() const override { return static_cast<int>(rows_.size()); }
    std::string cell(int row, int column) const override {
        if (row < 1 || row > row_count() || column < 1 || column > static_cast<int>(std::size(kLineColumns)))
            return {};
        const Row& r = rows_[static_cast<std::size_t>(row - 1)];
        const char* picture = kLineColumns[column - 1].picture;
        switch (column) {
            case kId:
                return format(r.line.EMPLOYEEID, picture);
            case kName:
                return format(r.employee_name, picture);
            case kInvoiceNo:
                return format(r.invoice_no, picture);
            case kInvoiceDate:
                return format_date(r.invoice_date, picture);
            case kCustomer:
                return format(r.customer, picture);
            case kJob:
                return format(r.job, picture);
            case kCommissionable:
                return format(r.line.COMMISSIONABLE.value(), picture);
            case kPercent:
                return format(r.line.COMMISSIONPERCENT.value(), picture);
            case kAmount:
                return format(r.line.COMMISSIONAMOUNT.value(), picture);
            case kAmountPaid:
                return format(r.line.RECONCILEDAMOUNT.value(), picture);
            case kPaid:
                return format(static_cast<int>(r.line.Paid), picture);
            default:
                return {};
        }
    }
    bool marked(int) const override { return false; }
    CellLook look(int row, int column) const override {
        CellLook l;
        if (row % 2 == 1) l.bg = kButtonFace;
        if (column == kPaid && row >= 1 && row <= row_count())
            l.icon = rows_[static_cast<std::size_t>(row - 1)].line.Paid == 1 ? PaidOn : PaidOff;
        return l;
    }

  private:
    struct Row {
        ARInvCRecord line;
        std::string employee_name, invoice_no, customer, job;
        Day invoice_date = 0;
    };

    const std::string& employee_name(std::uint32_t id) {
        if (auto it = employees_.find(id); it != employees_.end()) return it->second;
        const PREmpRecord saved = PRE;
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        std::string name =
            Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign ? PRE.FullName.clip() : "Not Found";
        PRE = saved;
        return employees_.emplace(id, std::move(name)).first->second;
    }

    // "(id) name", or "Not Found", read once per customer for the window's run.
    const std::string& customer_text(const std::string& id) {
        if (auto it = customers_.find(id); it != customers_.end()) return it->second;
        const ARCUSTRecord saved = ARC;
        Access_ARCUST().Clear();
        ARC.CustomerID = id;
        std::string text = !id.empty() && Access_ARCUST().TryFetch(ARC_KEYCUSTOMERID) == Level::Benign
                               ? "(" + id + ") " + ARC.CUSTOMERNAME.clip()
                               : "Not Found";
        ARC = saved;
        return customers_.emplace(id, std::move(text)).first->second;
    }

    void fill(Row& r) {
        r.employee_name = employee_name(r.line.EMPLOYEEID);
        // Posted invoices from ARINV, batch invoices from ARINVB.
        const core::CommissionInvoice invoice = core::InvoiceOfCommission(r.line, false);
        r.invoice_no = invoice.InvoiceNo;
        r.invoice_date = invoice.Date;
        r.job = invoice.Found ? invoice.JobID : r.line.JobID.clip();
        if (r.job.empty()) r.job = r.line.JobID.clip();
        r.customer = invoice.Found ? customer_text(invoice.CustomerID) : "Not Found";
    }

    void load() {
        const int keep = control("?LIST").choice;
        rows_.clear();
        auto& f = Access_ARInvC();
        const ARInvCRecord saved = ARIC;
        f.Clear();
        for (f.Set(ARIC_KEYEMPLOYEEID); f.Next() == Level::Benign;)
            if (include_paid_ == 1 || ARIC.Paid == 0) rows_.push_back({ARIC, {}, {}, {}, {}, 0});
        ARIC = saved;
        for (Row& r : rows_) fill(r);
        apply_sort();
        control("?LIST").choice = rows_.empty() ? 0 : std::min(std::max(keep, 1), row_count());
        window_.display();
    }

    void sort_by(int column) {
        if (column < 1 || column > static_cast<int>(std::size(kLineColumns)) ||
            !kLineColumns[column - 1].sortable)
            return;
        ascending_ = column == sort_column_ ? !ascending_ : true;
        sort_column_ = column;
        apply_sort();
        window_.display();
    }

    void apply_sort() {
        if (sort_column_ == 0) return;  // the key's order: by employee
        const auto key = [this](const Row& r) {
            switch (sort_column_) {
                case kId:
                    return std::make_tuple(Decimal(static_cast<std::int64_t>(r.line.EMPLOYEEID)),
                                           std::string());
                case kInvoiceDate:
                    return std::make_tuple(Decimal(static_cast<std::int64_t>(r.invoice_date)), std::string());
                case kJob:
                    return std::make_tuple(Decimal(), r.job);
                case kCommissionable:
                    return std::make_tuple(r.line.COMMISSIONABLE.value(), std::string());
                case kPercent:
                    return std::make_tuple(r.line.COMMISSIONPERCENT.value(), std::string());
                case kAmount:
                    return std::make_tuple(r.line.COMMISSIONAMOUNT.value(), std::string());
                case kAmountPaid:
                    return std::make_tuple(r.line.RECONCILEDAMOUNT.value(), std::string());
                default:
                    return std::make_tuple(Decimal(static_cast<std::int64_t>(r.line.Paid)), std::string());
            }
        };
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
            return ascending_ ? key(a) < key(b) : key(b) < key(a);
        });
    }

    void change_paid() {
        const int row = control("?LIST").choice;
        if (row < 1 || row > row_count()) return;
        if (core::RefusePayrollReadOnly()) return;
        const ARInvCRecord listed = rows_[static_cast<std::size_t>(row - 1)].line;
        // Read afresh: a line another station changed since the list read it is left alone.
        if (!core::FetchCommission(listed.CommissionID) || !core::SameMarks(ARIC, listed) ||
            ARIC.RECONCILEDAMOUNT.value() != listed.RECONCILEDAMOUNT.value()) {
            message(
                "This commission was changed at another station since the list was read.|The list "
                "shows it as it is now.",
                "Commission Changed", Icon::Exclamation);
            load();
            return;
        }
        const std::uint8_t was = ARIC.Paid;
        ARIC.Paid = was == 0 ? 1 : 0;
        core::PendingUserLog log("Commissions");
        log.Add("Commission " + std::to_string(ARIC.CommissionID) + " of employee " +
                std::to_string(ARIC.EMPLOYEEID) + ": Paid " + std::to_string(was) + " to " +
                std::to_string(ARIC.Paid));
        if (Access_ARInvC().TryUpdate() != Level::Benign)
            data::ShowFailure(data::error() + " Updating ARInvC");
        else
            log.Flush();
        load();
    }

    std::vector<Row> rows_;
    std::map<std::uint32_t, std::string> employees_;
    std::map<std::string, std::string> customers_;
    std::uint8_t include_paid_ = 0;
    int sort_column_ = 0;
    bool ascending_ = true;
    bool opened_for_selection_ = false;
};

}  // namespace

QALPR_WINDOW(BrowseARInvC, List);

}  // namespace qal::reports::listings::commission
