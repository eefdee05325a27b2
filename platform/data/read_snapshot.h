#pragma once
// A scope in which the calling thread's reads share one snapshot of the database, for work
// that reads many rows after its own writes (a report run): on SQLite the reads share one read
// transaction, so the file's shared lock is taken once rather than per statement. In WAL mode a
// reader never holds up another station's commit; what that station commits is seen once the
// scope ends.
//
// The scope only makes reads cheaper, never changes what is written: a write inside it (an
// insert, update or delete, a UnitOfWork beginning) ends the snapshot first, so it is made
// against the latest rows under its own lock exactly as outside the scope, and the next read
// takes a fresh snapshot. Inside an open transaction the scope does nothing (the transaction
// already reads one state); scopes nest, the outermost ends the snapshot. A backend that
// keeps no snapshots (PostgreSQL: each statement's snapshot costs nothing to take) ignores it.
//
//   rebuild_accruals();                 // the run's writes
//   data::ReadSnapshot snapshot;        // then only reads
//   gather();
namespace qal::data {

class Backend;

class ReadSnapshot {
  public:
    ReadSnapshot();
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
    // Whether the scope holds a snapshot (false inside a transaction, without a company open,
    // or on a backend that keeps none).
    bool active() const { return held_ != nullptr; }

  private:
    Backend* held_ = nullptr;
};

}  // namespace qal::data
