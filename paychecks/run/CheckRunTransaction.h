#pragma once
// The transaction that frames a check run: begun by the paycheck window before the check stock
// is asked for, ended by the posting controller (or rolled back by a cancel or the reprint
// window's undo). It is held on the run's thread across several procedures, so it is not a
// scoped unit of work.
#include <string>

namespace qal::paychecks {

// Makes the run's files ready; "" when all are, else the name of the first that is not.
std::string PrepareCheckRunFiles();
// Begins the transaction, waiting up to 5 seconds for other writers; false when it cannot.
bool BeginCheckRunTransaction();
bool CheckRunTransactionOpen();
// Undoes everything since the run began; false (after nothing more) when the rollback failed.
bool RollBackCheckRun();

}  // namespace qal::paychecks
