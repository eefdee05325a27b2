#pragma once
// The commission lines of a commission definition's employees, one row per invoice and employee:
// pending on unposted timesheets, paid by posted paychecks (their ARINVCP payments), marked paid
// by hand, and still open, each line's invoice read afresh (a missing invoice leaves its fields blank), then
// the definition's include switches. The commission report and the profitability report share it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/CommissionMarks.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::listings::commission {

// What the definition in the PRLIM buffer asks of the lines, once the include switches and the
// open ends of its date ranges are settled.
struct CommissionLimits {
    bool period_range = false;  // pay-period end dates of timesheets and paychecks
    Day period_from = 0, period_to = 0;
    bool invoice_range = false;
    Day invoice_from = 0, invoice_to = 0;
    bool include_open = true, include_pending = true, include_paid = true;

    // Reads the definition; none of the three switches set means all three (in the buffer too,
    // so the limit lines show them). A range's empty end runs to today + 1000 days.
    static CommissionLimits of_definition();
    bool in_period(Day d) const { return !period_range || (d >= period_from && d <= period_to); }
    bool in_invoice_range(Day d) const { return !invoice_range || (d >= invoice_from && d <= invoice_to); }
};

struct CommissionRow {
    std::uint32_t commission_id = 0;  // the line that made the row
    std::uint32_t invoice_id = 0;     // posted invoice
    std::uint32_t batch_invoice_id = 0;
    std::uint32_t employee_id = 0;
    std::string employee_name;  // "Full Name (7)", 30 characters
    std::string sort_name;
    std::string customer_id, customer_name, invoice_no, job_id;
    Day invoice_date = 0;
    Decimal commissionable, percent, amount, paid, pending, remaining;
    // Every commission line merged into the row, for the payment detail.
    std::vector<std::uint32_t> lines;
};

class CommissionGathering {
  public:
    explicit CommissionGathering(CommissionLimits limits) : limits_(limits) {}

    // Gathers the lines of the employee in the PRE buffer: pending, paid (each paycheck of the
    // pay-period range is handed to each_paycheck first, whatever it paid, with its keys, period,
    // void partner, commission total, gross pay and employer accruals read), open.
    void gather_employee(const std::function<void(const PRTransRecord&)>& each_paycheck = {});
    // Removes the rows the include switches leave out.
    void apply_include_switches();
    std::vector<CommissionRow>& rows() { return rows_; }
    // What a line merged into a row had pending (its amount to pay and timesheet) when the
    // gathering read it; nullptr for a line it never read (one that is gone).
    struct PendingMark {
        Decimal amount;
        std::uint32_t timesheet = 0;
    };
    const PendingMark* pending_mark(std::uint32_t commission_id) const;
    // The period and check number of a paycheck whose payments the gathering read.
    struct PaycheckSeen {
        Day period_end = 0;
        std::string check_no;
    };
    const PaycheckSeen* paycheck_seen(std::int32_t trans_id) const;

  private:
    enum class Kind { Posted, Batch, Orphan };
    using RowKey = std::tuple<Kind, std::uint32_t, std::uint32_t>;
    // The row of the commission line in the ARIC buffer (made when missing), or nullptr when its
    // invoice lies outside the invoice range.
    CommissionRow* row_of_line(bool* made = nullptr);
    CommissionRow* row_of_missing_line(std::uint32_t commission_id);
    const core::CommissionInvoice& invoice_of(const ARInvCRecord& line);
    void gather_pending();
    // The payments of these paychecks of the employee (by transaction id).
    void gather_paid(const std::set<std::int32_t>& paychecks);
    void gather_open();

    CommissionLimits limits_;
    std::vector<CommissionRow> rows_;
    std::map<RowKey, std::size_t> index_;
    std::map<std::pair<bool, std::uint32_t>, core::CommissionInvoice> invoices_;  // (posted, id)
    std::map<std::uint32_t, PendingMark> marks_;
    std::map<std::int32_t, PaycheckSeen> paychecks_;
    std::map<std::string, std::optional<std::string>> customers_;  // names read
    std::uint32_t employee_ = 0;
    std::string employee_name_, sort_name_;
};

// Every payment of a commission line (ARICP rows by commission id), in key order.
struct CommissionPayment {
    std::int32_t trans_id = 0;
    Decimal amount;
};
std::vector<CommissionPayment> payments_of(std::uint32_t commission_id);

}  // namespace qal::reports::listings::commission
