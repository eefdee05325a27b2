#pragma once
// What a certified definition selects of the posted lines: its jobs (range, list, user-defined
// tests, active and closed), crafts, cost codes (their first COSTCODELEN characters) and
// employees (range, list, user-defined tests, executives without the right). A blank upper end
// of a range has no upper bound.
#include <cstdint>
#include <set>
#include <string>

namespace qal::reports::compliance::certified {

class LineSelection {
  public:
    // The selection of the definition in the PRLIM buffer.
    static LineSelection of_definition();

    // For the job in the JCH buffer: the active and closed options.
    bool job_status_passes() const;
    // The job range or list, and the user-defined job tests on the job in the JCH buffer.
    bool job_passes(const std::string& job) const;
    bool craft_passes(const std::string& craft) const;
    bool cost_code_passes(const std::string& cost_code) const;
    bool employee_passes(std::uint32_t employee) const { return employees_.count(employee) > 0; }

  private:
    bool listed(const char* list, const std::string& value) const;

    std::uint32_t id_ = 0;
    std::uint8_t jobs_ = 0, crafts_ = 0, cost_codes_ = 0;
    std::string job_from_, job_to_, craft_from_, craft_to_, cost_from_, cost_to_;
    bool inactive_ = false, closed_ = false, job_tests_ = false;
    std::set<std::uint32_t> employees_;
};

}  // namespace qal::reports::compliance::certified
