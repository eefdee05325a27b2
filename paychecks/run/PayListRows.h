#pragma once
// The paycheck run's lists of checks on screen: a list control showing a queue of pay-list
// entries, column by column, odd rows striped; and the moves of entries between two queues.
#include <span>

#include "paychecks/PaycheckModule.h"
#include "platform/framework/queue_list.h"

namespace qal::paychecks {

enum class PayColumn { TagIcon, Employee, Name, EmployeeAndName, NetAmount, CheckNumber };

// The year-end restriction: a "J" entry may not be posted to a December period, a "D" entry
// not to a January one (month of the posting period's end, 0 when unknown).
bool Restricted(const PayListEntry& e, int posting_month);
// "January" for "J", "December" for "D".
const char* RestrictedMonth(const PayListEntry& e);

// Refills the list from the queue; restricted entries show grey in the employee, name and
// amount columns when posting_month is given.
void ShowPayList(framework::QueueList& rows, const Queue<PayListEntry>& q, std::span<const PayColumn> columns,
                 int posting_month = 0);

// A check number read as a number; one that is not all digits counts as 0.
Decimal CheckNumberValue(const PayListEntry& e);

// Sort orders of the lists.
void SortByDepositAndName(Queue<PayListEntry>& q);
void SortByDepositAndNumber(Queue<PayListEntry>& q);
void SortByName(Queue<PayListEntry>& q);

// Moves the entry at position (1-based) from one queue to the end of the other; false when
// there is none there.
bool MoveEntry(Queue<PayListEntry>& from, std::size_t position, Queue<PayListEntry>& to);
// Position of the employee's first entry, 0 when none.
std::size_t FindEmployee(const Queue<PayListEntry>& q, std::uint32_t employee);

}  // namespace qal::paychecks
