#pragma once
// The employee duplicate list: social security and driver license numbers of the employees on
// file, filled by the employee list before an add and read by the employee form, which looks a
// new employee up in it and adds each employee it inserts. It belongs to the thread whose list
// filled it, so lists open on two threads never see each other's entries.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/text.h"

namespace qal::employees {

struct EmpDupEntry {
    std::int32_t SSN = 0;
    FixedString<40> Name;  // the first 40 characters of PRE:FullName
    FixedString<20> DriverLicense;
};

class EmployeeDuplicates {
  public:
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    void add(const EmpDupEntry& entry) { entries_.push_back(entry); }
    // The employee in the PRE buffer.
    void add_current();
    // Every employee of PREmp in record order; a read error ends the walk.
    void fill_from_file();
    // The first entry with that number (0 and blank find nothing), nullptr when none.
    const EmpDupEntry* find_ssn(std::int32_t ssn) const;
    const EmpDupEntry* find_license(std::string_view license) const;
    const std::vector<EmpDupEntry>& entries() const { return entries_; }

  private:
    std::vector<EmpDupEntry> entries_;
};

// The calling thread's list.
EmployeeDuplicates& EMPDUPQ();

}  // namespace qal::employees
