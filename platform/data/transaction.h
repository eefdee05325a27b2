#pragma once
// A unit of work over the files a change writes: a transaction, or inside one already open a
// savepoint, so that a failed part undoes only itself while the caller's earlier work stays.
// Beginning waits up to the given seconds for other writers; when it cannot begin, the module's
// transaction warning ("Transaction Framing Error", through the error manager's warning hook)
// is shown, active() is false and the error state says why: the caller writes nothing, and
// while the guard lasts every write to its files is refused (kNoTransaction), so nothing meant
// to be framed is ever written piecemeal. A unit neither committed nor rolled back is rolled
// back when the guard goes away.
//
// Writes made through the unit (Insert, Update, Delete) are part of it: a failed one fails the
// unit, whose Commit then undoes all of it and answers the failed write's error.
//
//   UnitOfWork work({&Access_PRState(), &Access_PRTimDet()});      // "Save", 5 seconds
//   if (!work) return false;                                        // told, nothing written
//   work.Update(Access_PRState());
//   work.Insert(Access_PRTimDet());
//   return work.Commit() == Level::Benign;                          // false: nothing stays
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
    // The file's write as part of the unit: refused when the unit is not active; a failure
    // fails the unit.
    Level Insert(FileManager& file);
    Level Update(FileManager& file);
    Level Delete(FileManager& file);
    // The result of a write made by another route (the relation manager, a helper): a failure
    // fails the unit as its own writes do. Answers write.
    Level Track(Level write);
    // A write through the unit failed (or was refused): Commit will undo the work.
    bool failed() const { return failed_; }
    // Names of the files, for messages ("PRTimDet, PRTimHd").
    std::string FileNames() const;
    // Tells why the unit could not begin, as the warning variant does: the framing warning, or
    // for a lost server connection that it was lost (and whether it is back). The error state
    // stays.
    void Warn(std::string_view action = "Save") const;

  private:
    void begin(int wait_seconds, std::string_view action, bool warn);
    void try_begin(int wait_seconds, std::string_view action, bool warn);
    Level write(FileManager& file, Level (FileManager::*what)());

    struct Failure {
        int code = 0;
        std::string file, driver_code, driver_message;
    };
    std::vector<FileManager*> files_;
    bool active_ = false;
    bool nested_ = false;
    bool held_ = false;  // could not begin: the files' writes are held
    bool failed_ = false;
    Failure failure_;
};

// The name the data module's callers have always used.
using Transaction = UnitOfWork;

}  // namespace qal::data
