// Commission marks and the invoice texts of a commission (CommissionMarks.h).
#include <algorithm>

#include "core/CommissionMarks.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVB.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"

namespace qal::core {

using data::Level;

namespace {

void read_customer(const std::string& id, CommissionInvoice& out) {
    ARC = ARCUSTRecord{};
    ARC.CustomerID = id;
    out.CustomerID = clip(id);
    if (clip(id).empty() || Access_ARCUST().TryFetch(ARC_KEYCUSTOMERID) != Level::Benign) return;
    out.CustomerName = ARC.CUSTOMERNAME.clip();
    out.Customer = "(" + clip(id) + ") " + out.CustomerName;
}

bool marked_for_line(std::uint32_t detail) {
    return ARIC.Paid != 1 && ARIC.TimDetID == detail;
}

// The ids of the timesheet's unsettled commissions marked for the line (read before any is written,
// since a write moves a freed row out of the timesheet's range).
std::vector<std::uint32_t> line_commission_ids(std::uint32_t timesheet, std::uint32_t detail) {
    std::vector<std::uint32_t> ids;
    if (timesheet == 0 || detail == 0) return ids;
    auto& f = Access_ARInvC();
    ARIC = ARInvCRecord{};
    ARIC.TIMHDID = timesheet;
    f.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
    while (f.Next() == Level::Benign && ARIC.TIMHDID == timesheet)
        if (marked_for_line(detail)) ids.push_back(ARIC.CommissionID);
    return ids;
}

}  // namespace

CommissionInvoice InvoiceOfCommission(const ARInvCRecord& c, bool with_customer) {
    CommissionInvoice out;
    if (c.INVOICEPOSTED != 0) {
        ARI = ARINVRecord{};
        ARI.INVOICEID = c.INVOICEID;
        if (Access_ARINV().TryFetch(ARI_KEYINVOICEID) != Level::Benign) return out;
        out.InvoiceNo = ARI.InvoiceNumber.clip();
        out.Date = ARI.InvoiceDate;
        out.Amount = ARI.InvoiceAmount.value();
        out.Status = ARI.Status == "P" ? "Paid" : "Unpaid";
        out.JobID = ARI.JOBID.clip();
        out.Found = true;
        if (with_customer)
            read_customer(ARI.CustomerID.str(), out);
        else
            out.CustomerID = ARI.CustomerID.clip();
    } else {
        ARIB = ARINVBRecord{};
        ARIB.INVOICEID = c.INVOICEID;
        out.Status = "Unposted";
        if (Access_ARINVB().TryFetch(ARIB_KEYINVOICEID) != Level::Benign) return out;
        out.InvoiceNo = ARIB.InvoiceNumber.clip();
        out.Date = ARIB.InvoiceDate;
        out.Amount = ARIB.InvoiceAmount.value();
        out.JobID = ARIB.JOBID.clip();
        out.Found = true;
        if (with_customer)
            read_customer(ARIB.CustomerID.str(), out);
        else
            out.CustomerID = ARIB.CustomerID.clip();
    }
    return out;
}

Decimal RemainingCommission(const ARInvCRecord& c) {
    return c.COMMISSIONAMOUNT.value() - c.RECONCILEDAMOUNT.value();
}

void MarkCommission(std::uint32_t timesheet, std::uint32_t detail, const Decimal& amount) {
    ARIC.TIMHDID = timesheet;
    ARIC.TimDetID = detail;
    ARIC.AMOUNTTOPAY = amount;
}

void UnmarkCommission() {
    MarkCommission(0, 0, Decimal());
}

bool FetchCommission(std::uint32_t id) {
    ARIC = ARInvCRecord{};
    ARIC.CommissionID = id;
    return Access_ARInvC().TryFetch(ARIC_KEYCOMMISSIONID) == Level::Benign;
}

bool SameMarks(const ARInvCRecord& now, const ARInvCRecord& listed) {
    return now.TIMHDID == listed.TIMHDID && now.TimDetID == listed.TimDetID &&
           now.AMOUNTTOPAY.value() == listed.AMOUNTTOPAY.value() && now.Paid == listed.Paid &&
           now.COMMISSIONAMOUNT.value() == listed.COMMISSIONAMOUNT.value() &&
           now.RECONCILEDAMOUNT.value() == listed.RECONCILEDAMOUNT.value();
}

Decimal MarkedAmount(std::uint32_t timesheet, std::uint32_t detail) {
    Decimal sum;
    auto& f = Access_ARInvC();
    ARIC = ARInvCRecord{};
    ARIC.TIMHDID = timesheet;
    f.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
    while (f.Next() == Level::Benign && ARIC.TIMHDID == timesheet)
        if (marked_for_line(detail)) sum += ARIC.AMOUNTTOPAY.value();
    return sum;
}

std::vector<CommissionMark> MarksOfLine(std::uint32_t timesheet, std::uint32_t detail) {
    std::vector<CommissionMark> marks;
    for (std::uint32_t id : line_commission_ids(timesheet, detail))
        if (FetchCommission(id))
            marks.push_back({ARIC.CommissionID, ARIC.TIMHDID, ARIC.TimDetID, ARIC.AMOUNTTOPAY.value()});
    return marks;
}

bool FreeCommissionMarks(std::uint32_t timesheet, std::uint32_t detail) {
    for (std::uint32_t id : line_commission_ids(timesheet, detail)) {
        if (!FetchCommission(id) || !marked_for_line(detail) || ARIC.TIMHDID != timesheet) continue;
        UnmarkCommission();
        if (Access_ARInvC().TryUpdate() != Level::Benign) return false;
    }
    return true;
}

bool RestoreCommissionMarks(std::uint32_t timesheet, std::uint32_t detail,
                            const std::vector<CommissionMark>& kept) {
    const auto was_kept = [&](std::uint32_t id) {
        return std::any_of(kept.begin(), kept.end(),
                           [id](const CommissionMark& m) { return m.CommissionID == id; });
    };
    for (std::uint32_t id : line_commission_ids(timesheet, detail)) {
        if (was_kept(id) || !FetchCommission(id)) continue;
        UnmarkCommission();
        if (Access_ARInvC().TryUpdate() != Level::Benign) return false;
    }
    for (const CommissionMark& m : kept) {
        if (!FetchCommission(m.CommissionID) || ARIC.Paid == 1) continue;
        const bool free = ARIC.TIMHDID == 0 && ARIC.TimDetID == 0;
        const bool ours = ARIC.TIMHDID == timesheet && ARIC.TimDetID == detail;
        if (!(free || ours)) continue;  // another line took it meanwhile
        if (ours && ARIC.AMOUNTTOPAY.value() == m.AMOUNTTOPAY) continue;
        MarkCommission(m.TIMHDID, m.TimDetID, m.AMOUNTTOPAY);
        if (Access_ARInvC().TryUpdate() != Level::Benign) return false;
    }
    return true;
}

void OpenLineMarks::Opened(std::uint32_t timesheet, std::uint32_t line, bool new_line) {
    timesheet_ = timesheet;
    line_ = line;
    new_line_ = new_line;
    touched_ = false;
    opening_ = new_line ? std::vector<CommissionMark>{} : MarksOfLine(timesheet, line);
}

void OpenLineMarks::FreeNow() {
    touched_ = true;
    bool freed = false;
    {
        data::UnitOfWork work({&Access_ARInvC()});
        if (!work) return;
        freed = FreeCommissionMarks(timesheet_, line_) && work.Commit() == Level::Benign;
    }
    if (!freed) data::ShowFailure(clip(data::error()) + " Saving ARInvc");
}

void OpenLineMarks::Closed(bool completed) {
    if (completed || !touched_ || line_ == 0) return;
    bool put_back = false;
    {
        data::UnitOfWork work({&Access_ARInvC()});
        put_back = work &&
                   (new_line_ ? FreeCommissionMarks(timesheet_, line_)
                              : RestoreCommissionMarks(timesheet_, line_, opening_)) &&
                   work.Commit() == Level::Benign;
    }
    if (!put_back) data::ShowFailure(clip(data::error()) + " Saving ARInvc");
}

}  // namespace qal::core
