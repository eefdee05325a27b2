#pragma once
// Who holds a company's write lock and what they are doing, for the station that waits: a long
// write (a check run, a posting) names itself before it takes the lock, the backend leaves that
// sentence where the other stations find it while it holds the lock (a file beside the embedded
// database, the server connection's application name), and clears it with the lock. A station
// refused the lock is told the sentence instead of the bare "database is locked". A process that
// is killed leaves a sentence that the next one to take the lock replaces or removes.
#include <string>
#include <utility>

namespace qal::data {

// This thread's sentence for its next transactions ("Ann Able (ADM) is printing checks; try again
// when the run has finished"); "" for none.
void set_lock_holder_text(std::string text);
const std::string& lock_holder_text();

// The signed-in user as the sentence names them: "Ann Able (ADM)", or the id alone when the user
// file gives no name.
std::string signed_in_user();

// The driver code of a refusal whose message is the holder's sentence.
inline constexpr const char* kHeldByCode = "held";
// The driver code of a lock not had in time from a holder that named nothing (the embedded
// engine's busy code, which the server's backend gives too).
inline constexpr const char* kLockBusyCode = "5";

// Sets the sentence for as long as it lives.
class LockHolderText {
  public:
    explicit LockHolderText(std::string text) : before_(lock_holder_text()) {
        set_lock_holder_text(std::move(text));
    }
    ~LockHolderText() { set_lock_holder_text(before_); }
    LockHolderText(const LockHolderText&) = delete;
    LockHolderText& operator=(const LockHolderText&) = delete;

  private:
    std::string before_;
};

}  // namespace qal::data
