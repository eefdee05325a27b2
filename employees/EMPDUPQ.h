#pragma once
// The employee duplicate list: social security and driver license numbers of the employees on
// file, filled by the employee list before an add and read by the employee form, which looks a
// new employee up in it and adds each employee it inserts. It belongs to the thread whose list
// filled it, so lists open on two threads never see each other's entries, and to the company
// open when it was filled: once another company is opened (or the same one again) it starts
// empty, so one company's employees are never taken for another's.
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

    // Empties the list when its entries came from a company other than the one open now (known
    // by the number each company opening gets).
    void keep_to_company(std::uint64_t opened);

  private:
    std::vector<EmpDupEntry> entries_;
    std::uint64_t company_ = 0;
};

// The calling thread's list, of the company open now.
EmployeeDuplicates& EMPDUPQ();

}  // namespace qal::employees
