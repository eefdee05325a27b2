// "Email Pay Vouchers": the payment runs of the last year, newest first, one row per journal with
// its count of payments and of direct deposits; Proceed opens the e-mail window on the chosen one.
// JOBFIELD "PR" lists payroll runs; any other value the payables payment runs, whose vendors get
// payment notices.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/data/globals.h"
#include "platform/data/records/APINV.h"
#include "platform/data/records/APINVPMT.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::String, "?LOC:RECORDCOUNTDISPLAY", "", "", "@s20"},
    {K::List, "?POSTINGLIST"},
    {K::Button, "?PROCEED", "&Proceed"},
    {K::Button, "?CANCEL", "&Close"},
    {K::Button, "?HELP", "&Help"},
    {K::Check, "?MOD:INCLUDENONDD", "Include non-Direct Deposit payments"},
};

struct Run {
    std::int32_t journal = 0;
    std::string description;
    int payments = 0;
    int direct = 0;
};

}  // namespace

class BrowseEmailVouchers final : public PaycheckRunWindow {
  public:
    BrowseEmailVouchers() : PaycheckRunWindow("BrowseEmailVouchers", "P585$WINDOW") {
        window_.add_controls(kControls);
        control("?MOD:INCLUDENONDD").bind(bind(EmailModule().INCLUDENONDD));
        control("?LOC:RECORDCOUNTDISPLAY").bind(bind(record_count_));
        control("?POSTINGLIST").columns = {{.heading = "Journal", .width = 50, .picture = "@n_13"},
                                           {.heading = "Description", .width = 200, .picture = "@s100"},
                                           {.heading = "# of Payments", .width = 40, .picture = "@n6"},
                                           {.heading = "# of DD Payments", .width = 40, .picture = "@n6"}};
        list_ = std::make_unique<QueueList>(*this, "?POSTINGLIST");
        set_close_control("?CANCEL");
        press_on_key(key::F10, "?CANCEL");
    }

    int init() override {
        payroll_ = JOBFIELD.clip() == "PR";
        window_.title = payroll_ ? "Email Pay Vouchers" : "Email Payment Notifications";
        window_.icon = payroll_ ? "pr.ico" : "~ap.ico";
        set_help("?HELP",
                 payroll_ ? "html/PR_Email_Vouchers.htm" : "html/AP_Email_Payment_Notifications.htm");
        control("?LOC:RECORDCOUNTDISPLAY").hidden = !GLO.RECORDCOUNTS;
        Access_PRTrans().Open();
        Access_APINV().Open();
        Access_APINVPMT().Open();
        EmailModule().INCLUDENONDD = 0;
        const int rc = PaycheckRunWindow::init();
        if (!payroll_) {
            ReportFilter = "APChecks";
            control("?MOD:INCLUDENONDD").text = "Include non-EFT payments";
            control("?POSTINGLIST").columns[3].heading = "# of EFT Payments";
        }
        fill();
        return rc;
    }

    int take_accepted() override {
        if (is("?PROCEED")) {
            proceed();
        } else if (is("?MOD:INCLUDENONDD")) {
            window_.update();
            fill();
        } else {
            return PaycheckRunWindow::take_accepted();
        }
        return Notify;
    }

    int take_field_event() override {
        if (is("?POSTINGLIST") && event() == event::NewSelection && keycode() == key::MouseLeft2) proceed();
        return PaycheckRunWindow::take_field_event();
    }

    int kill() override {
        EmailModule().INCLUDENONDD = 0;
        return PaycheckRunWindow::kill();
    }

  private:
    // An executive's payments are not counted for a user without the executive right.
    bool hidden_executive(std::uint32_t employee) {
        if (EXECPR != 0) return false;
        auto known = executives_.find(employee);
        if (known != executives_.end()) return known->second;
        PRE = PREmpRecord{};
        PRE.EmployeeID = employee;
        const bool executive =
            Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign && PRE.Executive == 1;
        executives_[employee] = executive;
        return executive;
    }

    void fill() {
        runs_.clear();
        if (payroll_) {
            // Newest first, by record order from the last; a paycheck more than a year old ends the reading.
            auto& tr = Access_PRTrans();
            std::vector<PRTransRecord> rows;
            for (tr.Set(); tr.Next() == Level::Benign;) rows.push_back(PRTR);
            const Day cutoff = today() - 365;
            for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
                if (it->CheckDate != 0 && it->CheckDate < cutoff) break;
                if (it->Paid == 0 || it->PaidJournalNo == 0) continue;
                const bool direct = it->DirectDeposit != 0;
                if (!direct && EmailModule().INCLUDENONDD == 0) continue;
                if (hidden_executive(it->EmployeeID)) continue;
                auto found = std::find_if(runs_.begin(), runs_.end(),
                                          [&](const Run& r) { return r.journal == it->PaidJournalNo; });
                if (found == runs_.end()) {
                    runs_.push_back({it->PaidJournalNo,
                                     "Check date: " + format_date(it->CheckDate, "@d1b") +
                                         "   Period End date: " + format_date(it->PeriodEndDate, "@d1b"),
                                     1, direct ? 1 : 0});
                } else {
                    ++found->payments;
                    found->direct += direct ? 1 : 0;
                }
            }
        } else {
            fill_payables();
        }
        list_->clear();
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        int n = 0;
        for (const Run& r : runs_) {
            ++n;
            QueueRow row;
            row.values = {Value(static_cast<long long>(r.journal)), Value(r.description),
                          Value(static_cast<long long>(r.payments)), Value(static_cast<long long>(r.direct))};
            CellLook look;
            look.bg = n % 2 == 1 ? stripe : -1;
            row.looks = {look, look, look, look};
            list_->add(std::move(row));
        }
        if (!runs_.empty()) list_->select(1);
        record_count_ = std::to_string(runs_.size()) + (runs_.size() == 1 ? " Record" : " Records");
        window_.display();
    }

    // The vendor payment runs, newest payment first; a payment more than a year old ends the reading.
    // The invoice payments of one check count as one payment of the run.
    void fill_payables() {
        ReportFilter = "APChecks";
        auto& pm = Access_APINVPMT();
        const Day cutoff = today() - 365;
        std::string last_check;
        pm.Set(APIP_KEYRECORDID);
        while (pm.Previous() == Level::Benign) {
            if (APIP.PaymentDate != 0 && APIP.PaymentDate < cutoff) break;
            const bool eft = APIP.EFT != 0;
            const std::string check = APIP.CheckNumber.clip();
            if (!eft && EmailModule().INCLUDENONDD == 0) continue;
            if (check.empty() || APIP.Status == 1 || APIP.Status == 2 || check.find(':') != std::string::npos)
                continue;
            API = APINVRecord{};
            API.InvoiceID = APIP.InvoiceID;
            if (Access_APINV().TryFetch(API_KEYINVOICEID) != Level::Benign || API.Excluded != 0) continue;
            auto found = std::find_if(runs_.begin(), runs_.end(),
                                      [&](const Run& r) { return r.journal == APIP.JournalNo; });
            if (found == runs_.end()) {
                runs_.push_back({APIP.JournalNo,
                                 "Payments processed " + format_date(APIP.PaymentDate, "@d1b"), 1,
                                 eft ? 1 : 0});
                last_check = check;
            } else if (check != last_check) {
                last_check = check;
                ++found->payments;
                found->direct += eft ? 1 : 0;
            }
        }
    }

    void proceed() {
        const int row = list_->selected();
        if (row < 1 || row > static_cast<int>(runs_.size())) return;
        ReportFilter = payroll_ ? "Paychecks" : "APChecks";
        DECIMALVARIABLE =
            Decimal(static_cast<std::int64_t>(runs_[static_cast<std::size_t>(row - 1)].journal));
        (void)ProcedureTable::instance().call("EmailVouchers");
        window_.display();
    }

    bool payroll_ = true;
    std::vector<Run> runs_;
    std::map<std::uint32_t, bool> executives_;
    FixedString<20> record_count_;
    std::unique_ptr<QueueList> list_;
};

QALPR_WINDOW(BrowseEmailVouchers, Window);

}  // namespace qal::paychecks
