#pragma once
// "Reprint Checks", opened by the check run when not all checks printed properly: which checks
// print again and from which blank form, or the end of reprinting, or the undo of the whole run
// (its open transaction rolled back, or what it committed put back).
namespace qal::paychecks {

// Answers the window's response; its outcome is in the module's RunUndone and ReprintFinished,
// and the checks to print again in the pay list.
int CheckReprintWindow();

}  // namespace qal::paychecks
