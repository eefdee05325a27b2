#include "reports/listings/commission/CommissionLines.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/CommissionMarks.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/text.h"

namespace qal::reports::listings::commission {

namespace {

using data::Level;

constexpr Day kOpenEndDays = 1000;

constexpr std::string_view kPaycheckFields[] = {
    "TransID",   "EmployeeID", "PeriodEndDate", "Voided",      "CommissionTotal", "GrossPay", "SSAccrued",
    "MCAccrued", "FedUnemp",   "WCAccrued",     "LiabAccrued", "StateUnempAccr",  "T2ACCRUED"};

std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

}  // namespace

CommissionLimits CommissionLimits::of_definition() {
    if (PRLIM.INCLUDEOTHER == 0 && PRLIM.INCLUDETAXDEFERRED == 0 && PRLIM.INCLUDEUNIONFRINGES == 0)
        PRLIM.INCLUDEOTHER = PRLIM.INCLUDETAXDEFERRED = PRLIM.INCLUDEUNIONFRINGES = 1;
    CommissionLimits l;
    const Day open_end = today() + kOpenEndDays;
    l.period_range = PRLIM.SELECTEDCHECKDATES == 1;
    l.period_from = PRLIM.CHECKDATEFROM;
    l.period_to = PRLIM.CHECKDATETO == 0 ? open_end : PRLIM.CHECKDATETO;
    l.invoice_range = PRLIM.SELECTEDDATES == 1;
    l.invoice_from = PRLIM.DATEFROM;
    l.invoice_to = PRLIM.DATETO == 0 ? open_end : PRLIM.DATETO;
    l.include_open = PRLIM.INCLUDEOTHER != 0;
    l.include_pending = PRLIM.INCLUDETAXDEFERRED != 0;
    l.include_paid = PRLIM.INCLUDEUNIONFRINGES != 0;
    return l;
}

const core::CommissionInvoice& CommissionGathering::invoice_of(const ARInvCRecord& line) {
    // An invoice carries the lines of several employees and a customer many invoices: each is
    // read once a run.
    const std::pair<bool, std::uint32_t> key{line.INVOICEPOSTED != 0, line.INVOICEID};
    if (auto it = invoices_.find(key); it != invoices_.end()) return it->second;
    core::CommissionInvoice invoice = core::InvoiceOfCommission(line, false);
    if (invoice.Found && !invoice.CustomerID.empty()) {
        auto name = customers_.find(invoice.CustomerID);
        if (name == customers_.end()) {
            ARC = ARCUSTRecord{};
            ARC.CustomerID = invoice.CustomerID;
            std::optional<std::string> found;
            if (Access_ARCUST().TryFetch(ARC_KEYCUSTOMERID) == Level::Benign) found = ARC.CUSTOMERNAME.clip();
            name = customers_.emplace(invoice.CustomerID, std::move(found)).first;
        }
        if (name->second) {
            invoice.CustomerName = *name->second;
            invoice.Customer = "(" + invoice.CustomerID + ") " + invoice.CustomerName;
        }
    }
    return invoices_.emplace(key, std::move(invoice)).first->second;
}

CommissionRow* CommissionGathering::row_of_line(bool* made) {
    if (made) *made = false;
    marks_[ARIC.CommissionID] = {ARIC.AMOUNTTOPAY.value(), ARIC.TIMHDID};
    const bool posted = ARIC.INVOICEPOSTED != 0;
    const RowKey key{posted ? Kind::Posted : Kind::Batch, ARIC.INVOICEID, employee_};
    if (auto it = index_.find(key); it != index_.end()) {
        CommissionRow& row = rows_[it->second];
        if (std::find(row.lines.begin(), row.lines.end(), ARIC.CommissionID) == row.lines.end())
            row.lines.push_back(ARIC.CommissionID);
        return &row;
    }
    const ARInvCRecord line = ARIC;
    // A line whose invoice cannot be read prints blank invoice fields.
    const core::CommissionInvoice& invoice = invoice_of(line);
    ARIC = line;
    if (!limits_.in_invoice_range(invoice.Date)) return nullptr;
    CommissionRow row;
    row.commission_id = line.CommissionID;
    (posted ? row.invoice_id : row.batch_invoice_id) = line.INVOICEID;
    row.employee_id = employee_;
    row.employee_name = employee_name_;
    row.sort_name = sort_name_;
    row.customer_id = invoice.CustomerID;
    row.customer_name = invoice.CustomerName;
    row.invoice_no = invoice.InvoiceNo;
    row.job_id = invoice.JobID;
    row.invoice_date = invoice.Date;
    row.commissionable = line.COMMISSIONABLE.value();
    row.percent = line.COMMISSIONPERCENT.value().rounded(2);
    row.amount = line.COMMISSIONAMOUNT.value();
    row.remaining = row.amount;
    row.lines.push_back(line.CommissionID);
    index_.emplace(key, rows_.size());
    rows_.push_back(std::move(row));
    if (made) *made = true;
    return &rows_.back();
}

CommissionRow* CommissionGathering::row_of_missing_line(std::uint32_t commission_id) {
    // A payment whose line is gone stands on its own row, under its commission id.
    const RowKey key{Kind::Orphan, commission_id, employee_};
    if (auto it = index_.find(key); it != index_.end()) return &rows_[it->second];
    if (!limits_.in_invoice_range(0)) return nullptr;
    CommissionRow row;
    row.commission_id = commission_id;
    row.employee_id = employee_;
    row.employee_name = employee_name_;
    row.sort_name = sort_name_;
    row.invoice_no = "Commission " + std::to_string(commission_id);
    row.lines.push_back(commission_id);
    index_.emplace(key, rows_.size());
    rows_.push_back(std::move(row));
    return &rows_.back();
}

void CommissionGathering::gather_pending() {
    auto& hd = Access_PRTimHd();
    auto& lines = Access_ARInvC();
    std::vector<std::uint32_t> timesheets;
    hd.Clear();
    PRTH.EmployeeID = employee_;
    hd.Set(PRTH_KEYEMPLOYEEID, PRTH_KEYEMPLOYEEID);
    while (hd.Next() == Level::Benign && PRTH.EmployeeID == employee_)
        if (limits_.in_period(PRTH.ENDDATE)) timesheets.push_back(PRTH.TimesheetID);
    for (std::uint32_t ts : timesheets) {
        std::vector<ARInvCRecord> marked;
        lines.Clear();
        ARIC.TIMHDID = ts;
        lines.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
        while (lines.Next() == Level::Benign && ARIC.TIMHDID == ts)
            if (!ARIC.AMOUNTTOPAY.value().is_zero()) marked.push_back(ARIC);
        for (const ARInvCRecord& line : marked) {
            ARIC = line;
            if (CommissionRow* row = row_of_line()) {
                row->pending += line.AMOUNTTOPAY.value();
                row->remaining = row->amount - (row->paid + row->pending);
            }
        }
    }
}

void CommissionGathering::gather_paid(const std::set<std::int32_t>& paychecks) {
    if (paychecks.empty()) return;
    // The payments of all the employee's paychecks in one read: each paycheck's lines (in key
    // order), their ARINVCP payments and the commission line paid, if it still exists.
    struct Payment {
        ARINVCPRecord payment;
        bool line_found = false;
        ARInvCRecord line;
    };
    std::vector<Payment> payments;
    {
        data::View v(Access_PRTrans());
        v.Order(PRTR_KEYEMPLOYEEID);
        if (v.Join(Access_PRDetail(), {{"PRDET:TransID", "PRTR:TransID"}}, true) != Level::Benign ||
            v.Join(Access_ARINVCP(), {{"ARICP:PRDETAILID", "PRDET:DETAILID"}}, true) != Level::Benign ||
            v.Join(Access_ARInvC(), {{"ARIC:CommissionID", "ARICP:COMMISSIONID"}}) != Level::Benign)
            return;
        v.Range({Value(static_cast<long long>(employee_))});
        if (v.Open() != Level::Benign) return;
        while (v.Next() == Level::Benign) {
            if (!paychecks.contains(PRTR.TransID)) continue;
            paychecks_.try_emplace(PRTR.TransID, PaycheckSeen{PRTR.PeriodEndDate, PRTR.CheckNo.clip()});
            Payment p{ARICP, ARIC.CommissionID == ARICP.COMMISSIONID && ARICP.COMMISSIONID != 0, ARIC};
            payments.push_back(std::move(p));
        }
        v.Close();
    }
    for (const Payment& p : payments) {
        CommissionRow* row = nullptr;
        if (p.line_found) {
            ARIC = p.line;
            row = row_of_line();
        } else {
            row = row_of_missing_line(p.payment.COMMISSIONID);
        }
        if (!row) continue;
        row->paid += p.payment.AMOUNT.value();
        row->remaining = row->amount - (row->paid + row->pending);
    }
}

void CommissionGathering::gather_open() {
    const bool open_lines = !limits_.period_range || limits_.include_open;
    if (!open_lines && !limits_.include_paid) return;
    std::vector<ARInvCRecord> open;
    auto& lines = Access_ARInvC();
    lines.Clear();
    ARIC.EMPLOYEEID = employee_;
    lines.Set(ARIC_KEYEMPLOYEEID, ARIC_KEYEMPLOYEEID);
    while (lines.Next() == Level::Benign && ARIC.EMPLOYEEID == employee_)
        if (ARIC.Paid == 0 ? open_lines : limits_.include_paid) open.push_back(ARIC);
    for (const ARInvCRecord& line : open) {
        const RowKey key{line.INVOICEPOSTED != 0 ? Kind::Posted : Kind::Batch, line.INVOICEID, employee_};
        if (index_.count(key)) continue;
        ARIC = line;
        CommissionRow* row = row_of_line();
        // A line marked paid by hand, no paycheck having paid it: paid in full all the same.
        if (row && line.Paid != 0) {
            row->paid += row->remaining;
            row->remaining = Decimal{};
        }
    }
}

void CommissionGathering::gather_employee(const std::function<void(const PRTransRecord&)>& each_paycheck) {
    employee_ = PRE.EmployeeID;
    employee_name_ = cut(PRE.FullName.clip() + " (" + std::to_string(employee_) + ")", 30);
    sort_name_ = PRE.PreferredName.empty()
                     ? padded(PRE.LastName.clip(), 20) + padded(PRE.FirstName.clip(), 20) +
                           padded(PRE.Middle.clip(), 20) + padded(PRE.Suffix.clip(), 8)
                     : padded(PRE.LastName.clip(), 20) + padded(PRE.PreferredName.clip(), 20);
    sort_name_ = upper(sort_name_);
    const PREmpRecord employee = PRE;
    gather_pending();

    std::vector<PRTransRecord> paychecks;
    {
        // Two years of weekly paychecks an employee: only what the gathering and the paycheck
        // hook use (gross pay and the employer accruals) is read.
        auto& tr = Access_PRTrans();
        const data::FieldsRead read(tr, kPaycheckFields);
        tr.Clear();
        PRTR.EmployeeID = employee_;
        tr.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
        while (tr.Next() == Level::Benign && PRTR.EmployeeID == employee_) paychecks.push_back(PRTR);
    }
    // A voided paycheck and its reversal go together, by the period of the earlier of the two.
    std::map<std::int32_t, Day> period_of;
    std::set<std::int32_t> paying;
    for (const PRTransRecord& pc : paychecks) period_of[pc.TransID] = pc.PeriodEndDate;
    for (const PRTransRecord& pc : paychecks) {
        Day period = pc.PeriodEndDate;
        const auto partner = static_cast<std::int32_t>(pc.Voided);
        if (partner != 0 && partner < pc.TransID)
            if (auto it = period_of.find(partner); it != period_of.end()) period = it->second;
        if (!limits_.in_period(period)) continue;
        if (each_paycheck) each_paycheck(pc);
        if (!pc.CommissionTotal.value().is_zero()) paying.insert(pc.TransID);
    }
    gather_paid(paying);
    gather_open();
    PRE = employee;
}

const CommissionGathering::PendingMark* CommissionGathering::pending_mark(std::uint32_t commission_id) const {
    const auto it = marks_.find(commission_id);
    return it == marks_.end() ? nullptr : &it->second;
}

const CommissionGathering::PaycheckSeen* CommissionGathering::paycheck_seen(std::int32_t trans_id) const {
    const auto it = paychecks_.find(trans_id);
    return it == paychecks_.end() ? nullptr : &it->second;
}

void CommissionGathering::apply_include_switches() {
    std::erase_if(rows_, [this](const CommissionRow& r) {
        return (!limits_.include_open && !r.remaining.is_zero()) ||
               (!limits_.include_pending && !r.pending.is_zero()) ||
               (!limits_.include_paid && !r.paid.is_zero());
    });
    index_.clear();
}

std::vector<CommissionPayment> payments_of(std::uint32_t commission_id) {
    std::vector<CommissionPayment> out;
    auto& pay = Access_ARINVCP();
    const ARINVCPRecord saved = ARICP;
    pay.Clear();
    ARICP.COMMISSIONID = commission_id;
    pay.Set(ARICP_KEYCOMMISSIONID, ARICP_KEYCOMMISSIONID);
    while (pay.Next() == Level::Benign && ARICP.COMMISSIONID == commission_id)
        out.push_back({static_cast<std::int32_t>(ARICP.TRANSID), ARICP.AMOUNT.value()});
    ARICP = saved;
    return out;
}

}  // namespace qal::reports::listings::commission
