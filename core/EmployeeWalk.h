#pragma once
// The walk of the employees a saved definition selects, shared by the report families: all, a
// range of ids or of names, or a list; the definition's user-defined tests (USERDEFTEST); the
// executive, status and state filters. A family fills an EmployeeSelection from its own fields.
//
// A name range bounded by an employee that no longer exists ends at the employee who now holds
// the definition's stored name of that end (PRLIM:NameFrom, PRLIM:NameTo) when the family stores
// one; with none, start() tells the person which employee is missing and the run stops: a range
// never quietly selects nothing, nor more than it named.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/view_manager.h"

namespace qal::core {

struct EmployeeSelection {
    enum class Mode : std::uint8_t { All = 0, Range = 1, List = 2 };
    Mode mode = Mode::All;
    bool by_id = false;  // print order "N": the id key, and the range is of ids
    std::uint32_t from_id = 0, to_id = 0;
    // The family's stored names of the range's ends, when it keeps them (blank otherwise).
    std::string stored_name_from, stored_name_to;
    // The definition's LimList rows: limits file, id, the list of employees and the user-defined tests.
    std::string_view limits_file = "PRLimits";
    std::uint32_t limit_id = 0;
    std::string_view list_name = "EmployeeID";
    std::string_view user_defined_list = "PREmpUD";
    bool include_inactive = true;  // else only PRE:Status 1
    std::string residence_state;   // PRE:TaxState must equal it when not blank
    // A name range whose ends are the stored names themselves ("Last, First Middle"), compared
    // with each employee's name in that form (with ", " + suffix when names_with_suffix), both ends
    // included; the ids of the ends are not read.
    bool range_by_stored_names = false;
    bool names_with_suffix = false;
    // What the family takes of each employee: when given and the definition has no user-defined
    // tests, the walk reads only these and what it tests itself (a family over many employees);
    // empty: whole rows.
    std::vector<std::string_view> fields;
    // In name order, employees of the same name by id rather than as stored (a full listing);
    // a range between two employees keeps the key's order.
    bool same_names_by_id = false;
};

class EmployeeWalk {
  public:
    explicit EmployeeWalk(EmployeeSelection selection);

    // Reads the range's ends and the list; false (after telling the person) when a name range's
    // end no longer exists and no stored name stands for it.
    bool start();
    // The next kept employee into the PRE buffer; false at the end.
    bool next();
    // Whether the employee in the PRE buffer is one the selection keeps (after start()), for a
    // family that reaches its employees through other files.
    bool takes();
    // The name an employee is compared with in a range of stored names.
    static std::string range_name(bool with_suffix);

    // How many employees the walk expects to look at, for the progress bar (0 is possible).
    std::int64_t expected() const { return expected_; }
    // Executive employees left out because the user lacks the executive right.
    int executives_skipped() const { return executives_skipped_; }
    bool has_user_defined_tests() const { return user_tests_; }
    // Whether the walk gives employees of the same name by id (same_names_by_id, after start()).
    bool ordered_by_id_within_names() const;

  private:
    struct NameEnd {
        std::string last, first, middle, suffix;
    };
    bool read_end(std::uint32_t id, const std::string& stored, NameEnd& end);
    bool passes_range_and_list() const;
    bool passes_filters();

    EmployeeSelection s_;
    std::optional<data::FieldsRead> fields_read_;
    std::optional<data::View> by_name_and_id_;
    NameEnd low_, high_;
    std::string high_key_;
    std::set<std::uint32_t> listed_;
    std::set<std::uint32_t> counted_executives_;
    bool user_tests_ = false;
    bool started_ = false;
    std::int64_t expected_ = 0;
    int executives_skipped_ = 0;
};

// The name of an employee by id ("" when there is none); the PRE buffer is left as it was.
std::string employee_full_name(std::uint32_t id);

}  // namespace qal::core
