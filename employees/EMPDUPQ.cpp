#include "employees/EMPDUPQ.h"

#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"

namespace qal::employees {

EmployeeDuplicates& EMPDUPQ() {
    thread_local EmployeeDuplicates q;
    q.keep_to_company(data::company_epoch());
    return q;
}

void EmployeeDuplicates::keep_to_company(std::uint64_t opened) {
    if (opened == company_) return;
    entries_.clear();
    company_ = opened;
}

void EmployeeDuplicates::add_current() {
    EmpDupEntry e;
    e.SSN = PRE.SSN;
    e.Name = PRE.FullName.str();
    e.DriverLicense = PRE.DriverLicense.str();
    entries_.push_back(e);
}

void EmployeeDuplicates::fill_from_file() {
    auto& file = Access_PREmp();
    file.Set();
    while (file.Next() == data::Level::Benign) add_current();
}

const EmpDupEntry* EmployeeDuplicates::find_ssn(std::int32_t ssn) const {
    if (ssn == 0) return nullptr;
    for (const auto& e : entries_)
        if (e.SSN == ssn) return &e;
    return nullptr;
}

const EmpDupEntry* EmployeeDuplicates::find_license(std::string_view license) const {
    if (clip(license).empty()) return nullptr;
    for (const auto& e : entries_)
        if (e.DriverLicense == license) return &e;
    return nullptr;
}

}  // namespace qal::employees
