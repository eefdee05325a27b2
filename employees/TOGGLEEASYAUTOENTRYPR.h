#pragma once
// The module's auto-entry component: type-ahead of entry fields, on or off by the suite's
// option, its store in the company data folder.
#include <mutex>
#include <string>

namespace qal::employees {

class EasyAutoEntryClass {
  public:
    // On or off; the second argument is the component's own and not used here.
    void SetStatus(bool on, int);
    // Opens the store of that name (a new store forgets what the earlier one offered).
    void Init(const std::string& store, const std::string& = {});
    bool on() const;
    std::string store() const;

  private:
    mutable std::mutex mutex_;
    bool on_ = false;
    std::string store_;
};

// The process's component, made when the library loads.
EasyAutoEntryClass& EasyAutoEntry();

}  // namespace qal::employees
