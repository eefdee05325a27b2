#pragma once
// The transactions of a check run: the printing and its posting in one, begun once the papers are
// asked and committed by the posting controller, and each reprint in one of its own. The prompts
// that follow the printing stand outside them, so no other station waits while the clerk checks
// the printed forms. What each committed transaction of the run wrote is recorded, so that the run
// can still be undone at those prompts. The transaction is held on the run's thread across several
// procedures, so it is not a scoped unit of work.
#include <cstdint>
#include <string>

namespace qal::paychecks {

// Makes the run's files ready; "" when all are, else the name of the first that is not.
std::string PrepareCheckRunFiles();
// A new run: what an earlier run on this thread wrote can no longer be undone.
void StartCheckRun();
// The run is over: what it wrote can no longer be undone.
void EndCheckRun();
// Begins a transaction of the run, waiting up to 5 seconds for other writers (and for a station
// that names itself as holding the lock); false when it cannot.
bool BeginCheckRunTransaction();
bool CheckRunTransactionOpen();
// Commits the open transaction; false (rolled back) when it could not.
bool CommitCheckRun();
// The posting controller committed the run's transaction (or rolled it back): what it wrote is
// kept for an undo (or forgotten).
void CheckRunTransactionEnded(bool committed);
// Undoes everything since the open transaction began; false (after nothing more) when the
// rollback failed.
bool RollBackCheckRun();
// Whether the run has written anything that an undo would reverse.
bool CheckRunWritten();

// The account-reconciliation file the run's posting writes for the checking account: whether it
// was there before, so that an undo leaves it as it was. Called before the hand-off.
void NoteRunExport(const std::string& checking);
// The run's file written again from the run's journal as it stands (after a reprint renumbered
// some of its checks); a file that cannot be written is told.
void RewriteRunExport(std::uint32_t journal);

// The undo of the run: an open transaction is rolled back; the committed writing of the run is
// reversed in one transaction of its own, only while no other station has changed a row of it
// since; the run's account-reconciliation file then says what the data says again. Answers "" when the run is
// undone, else the sentence that tells the clerk why not (nothing was changed).
std::string UndoCheckRun();

}  // namespace qal::paychecks
