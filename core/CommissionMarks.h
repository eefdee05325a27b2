#pragma once
// Commission marks: a receivables commission (ARInvC) is marked for the timesheet line that pays
// it by the timesheet's id, the line's id and the amount the line pays of it; a free row has all
// three at 0; a settled row (Paid = 1) is never offered or changed here. These routines work on
// the ARIC record buffer and write row by row; the commission windows, the line forms and the
// reports that read commissions share them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/records/ARInvC.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::core {

// What the commission windows show of a commission's invoice: posted invoices from ARINV,
// unposted ones from ARINVB; blank texts when the invoice or customer cannot be read.
struct CommissionInvoice {
    std::string Customer;  // "(" + customer id + ") " + name
    std::string InvoiceNo;
    Day Date = 0;
    Decimal Amount;
    std::string Status;  // "Unposted", "Paid" or "Unpaid"
    // What the commission reports print apart.
    std::string CustomerID, CustomerName, JobID;
    bool Found = false;  // the invoice was read
};
CommissionInvoice InvoiceOfCommission(const ARInvCRecord& c);

// What is left to pay of the commission: earned less already paid.
Decimal RemainingCommission(const ARInvCRecord& c);

// The marks of the ARIC buffer.
void MarkCommission(std::uint32_t timesheet, std::uint32_t detail, const Decimal& amount);
void UnmarkCommission();

// The commission row of that id into the ARIC buffer; false when there is none.
bool FetchCommission(std::uint32_t id);
// Whether the row as read now still has the marks and settlement it had when it was listed.
bool SameMarks(const ARInvCRecord& now, const ARInvCRecord& listed);

// The sum of the unsettled commissions marked for the line.
Decimal MarkedAmount(std::uint32_t timesheet, std::uint32_t detail);

// A commission's marks as they stood, to put them back.
struct CommissionMark {
    std::uint32_t CommissionID = 0;
    std::uint32_t TIMHDID = 0;
    std::uint32_t TimDetID = 0;
    Decimal AMOUNTTOPAY;
};
// The unsettled commissions marked for the line.
std::vector<CommissionMark> MarksOfLine(std::uint32_t timesheet, std::uint32_t detail);
// Frees every unsettled commission marked for the line; false (with the error state set) when a
// write failed.
bool FreeCommissionMarks(std::uint32_t timesheet, std::uint32_t detail);
// The line's marks back to what they were: commissions marked for it since are freed, those it
// had get their marks and amounts again (unless settled or marked for another line meanwhile).
bool RestoreCommissionMarks(std::uint32_t timesheet, std::uint32_t detail,
                            const std::vector<CommissionMark>& kept);

// The commission marks of the line a line form has open: a form left without completing puts
// back what it changed (a new line gives back every commission marked for it, since its number
// would otherwise pass to a later line with those marks; a changed line gets the marks it had).
class OpenLineMarks {
  public:
    void Opened(std::uint32_t timesheet, std::uint32_t line, bool new_line);
    // Marks may have been made for the line or freed from it (the commission window ran).
    void Touched() { touched_ = true; }
    // Frees the line's marks now, in a unit of work of their own; a failure is shown.
    void FreeNow();
    // When the form closes.
    void Closed(bool completed);

  private:
    std::uint32_t timesheet_ = 0, line_ = 0;
    bool new_line_ = false;
    bool touched_ = false;
    std::vector<CommissionMark> opening_;
};

}  // namespace qal::core
