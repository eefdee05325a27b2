#pragma once
// A unit of work over the files a change writes: a transaction, or inside one already open a
// savepoint, so that a failed part undoes only itself while the caller's earlier work stays.
// Beginning waits up to the given seconds for other writers; when it cannot begin, the module's
// transaction warning ("Transaction Framing Error", through the error manager's warning hook)
// is shown, active() is false and the error state says why: the caller writes nothing. A unit
// neither committed nor rolled back is rolled back when the guard goes away.
//
//   UnitOfWork work({&Access_PRState(), &Access_PRTimDet()});      // "Save", 5 seconds
//   if (!work) return false;                                        // told, nothing written
//   ... writes ...
//   if (!ok) return false;                                          // rolled back on leaving
//   return work.Commit() == Level::Benign;
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/file_manager.h"

namespace qal::data {

class UnitOfWork {
  public:
    static constexpr int kWaitSeconds = 5;
    // action names the work in the warning ("Save", "Post": "... the post transaction on ...").
    explicit UnitOfWork(std::initializer_list<FileManager*> files, int wait_seconds = kWaitSeconds,
                        std::string_view action = "Save");
    // Without the warning, for callers that report the failure themselves.
    struct Quiet {};
    UnitOfWork(Quiet, std::initializer_list<FileManager*> files, int wait_seconds = kWaitSeconds);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    bool active() const { return active_; }
    explicit operator bool() const { return active_; }
    // A savepoint inside a transaction the caller opened.
    bool nested() const { return nested_; }
    // Makes the work stay (for a nested unit: part of the caller's transaction). A failed
    // commit has undone the work; the error state says why.
    Level Commit();
    Level Rollback();
    // Names of the files, for messages ("PRTimDet, PRTimHd").
    std::string FileNames() const;

  private:
    void begin(int wait_seconds, std::string_view action, bool warn);

    std::vector<FileManager*> files_;
    bool active_ = false;
    bool nested_ = false;
};

// The name the data module's callers have always used.
using Transaction = UnitOfWork;

}  // namespace qal::data
