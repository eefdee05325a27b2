#pragma once
// The employees every import finds its lines' employees among (time, handcheck, time-off and the
// companion employee file), read once per import so a line costs no file scan. A line names one
// employee by id, external id or first and last name; a key that more than one employee holds
// names none of them, and the line is refused with the employees it could be.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/records/PREmp.h"

namespace qal::transfer {

class EmployeeIndex {
  public:
    struct Entry {
        std::uint32_t EmployeeID = 0;
        std::string ExternalID, FullName, FirstName, LastName;
        bool Executive = false;
        // what a line the file charges to nothing costs to, as the line forms charge a new line:
        // the account, else the job and its cost code
        std::string DefaultAccount, DefaultJob, DefaultCostCode;
    };
    // What a key of a line finds: the one employee, or none with why ("the external id SHARED is
    // shared by employees 207 and 211."; empty when no employee holds the key).
    struct Match {
        const Entry* entry = nullptr;
        std::string shared;
        explicit operator bool() const { return entry != nullptr; }
        // the why as a sentence of its own: "The external id SHARED is shared by ..."
        std::string sentence() const;
    };
    // The employees on file, and those an import will add or change before its lines (as they will be).
    static EmployeeIndex Load(std::span<const PREmpRecord> planned = {});
    void Add(const PREmpRecord& employee);

    const Entry* by_id(std::uint32_t id) const;
    Match by_external(std::string_view id) const;
    Match by_name(std::string_view first, std::string_view last) const;
    // One more than the highest employee id held.
    std::uint32_t next_id() const { return next_id_; }

  private:
    Match find(const std::unordered_map<std::string, std::vector<std::size_t>>& keys, const std::string& key,
               std::string_view what) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::uint32_t, std::size_t> ids_;
    std::unordered_map<std::string, std::vector<std::size_t>> external_, names_;
    std::uint32_t next_id_ = 1;
};

}  // namespace qal::transfer
