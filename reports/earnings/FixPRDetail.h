#pragma once
// The pay-line repair: the posted distribution lines of other pay (record type 3) without an
// amount are shown one by one in FixPRDetail, where the person types the amount the line should
// have; it is added to the line and to its paycheck's gross pay only (taxes, net pay and the
// ledger stay as posted), in one transaction per line that refuses a paycheck or line another
// station changed meanwhile. Read-only users are refused; executives' paychecks are skipped for
// users without the executive right; each repair is logged.
namespace qal::reports::earnings {

// Runs the walk (the definitions list's Shift+Alt+W); answers how many lines were repaired.
int RepairZeroPayLines();

}  // namespace qal::reports::earnings
