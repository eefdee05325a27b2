#pragma once
// Mends of rows that break keys made unique since they were written, run when a company opens.

namespace qal::employees {

// An employee's state entered twice becomes one row: the one with figures (else the older) keeps
// its settings and takes the other's figures; one message names the settings that differed.
// False when a row could not be read or written.
bool MergeEmployeeStates();

}  // namespace qal::employees
