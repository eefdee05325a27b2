#pragma once
// A transaction over the files a change writes. Begin waits up to the given seconds for other
// writers; when it cannot begin, active() is false, the error state says why, and the caller
// decides whether the work goes on without one. A transaction neither committed nor rolled
// back is rolled back when the object goes away, so none is ever left open.
//
//   Transaction t({&Access_PRTimDet(), &Access_PRTimHd()}, 5);
//   if (!t.active()) ...            // "Transaction Framing Error", or go on without
//   ... writes ...
//   if (ok) t.Commit(); else t.Rollback();
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/data/file_manager.h"

namespace qal::data {

class Transaction {
  public:
    Transaction(std::initializer_list<FileManager*> files, int wait_seconds);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return active_; }
    Level Commit();
    Level Rollback();
    // Names of the files, for messages ("PRTimDet, PRTimHd").
    std::string FileNames() const;

  private:
    std::vector<FileManager*> files_;
    bool active_ = false;
};

}  // namespace qal::data
