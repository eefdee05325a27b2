#pragma once
// The rows a W-2 takes of its employee besides the employee and federal prior records: the
// employee's states, standard deductions and localities, the year's state, deduction and locality
// figures, the employee's W-2 settings and paychecks' Social Security figures, with the deduction,
// state and locality set-up. Read employee by employee as they are asked for, or, for a run over
// many employees, each file once for every employee of the year (a few walks instead of a score
// of look-ups an employee). Either way an employee's rows are the same, in the same order, and a
// look-up answers the row a keyed fetch would find (the first in record order).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/packed_rows.h"

namespace qal::core {

struct W2EmployeeState {  // a row of PREmpS
    std::string state;
    std::uint32_t sort = 0, record = 0;  // SortID, RECORDID
    std::int64_t row = 0;                // the row's position, for the first of a state
};

struct W2StateFigures {  // a row of PRPriorS of the year
    std::string state;
    Decimal gross, nontaxable_ded, tax, disability;
    Decimal last_quarter_gross, last_quarter_unemployment;  // the year's fourth quarter
    // Box 16: the wages the state taxed. A taxable accrual is posted into the state's gross
    // already, so it is not added again.
    Decimal box16_wages() const { return gross - nontaxable_ded; }
};

struct W2DeductionFigures {  // a row of PRPriorD of the year
    std::uint16_t number = 0;
    Decimal year, match;
};

struct W2LocalityFigures {  // a row of PRPriorL of the year
    std::string locality;
    Decimal gross, nontaxable_ded, tax;
};

struct W2EmployeeRows {
    std::vector<W2EmployeeState> states;  // in the employee's order (SortID)
    std::vector<std::uint16_t> standard_deductions;
    std::vector<std::string> localities;
    std::vector<W2StateFigures> state_figures;  // record order
    std::vector<W2DeductionFigures> deduction_figures;
    std::vector<W2LocalityFigures> locality_figures;
    std::optional<POLIMITSRecord> settings;  // the employee's "Employee W2 Settings" row

    // The first row of the state, deduction or locality, as a fetch by it finds; null when none.
    const W2EmployeeState* state(std::string_view id) const;
    const W2StateFigures* state_figures_of(std::string_view id) const;
    const W2DeductionFigures* deduction_figures_of(std::uint16_t number) const;
    const W2LocalityFigures* locality_figures_of(std::string_view id) const;
};

// Every row of one year of a file of prior figures (PRPrior and its state, deduction and locality
// files) in record order, so an employee's first row of the year comes first as a fetch finds it;
// those fields alone, every other field clear, handed to take with the row's position. The
// database leaves the other years' rows out: they are never decoded. The file's buffer is left as
// it was.
void each_row_of_year(data::FileManager& file, std::string_view year_field, std::uint16_t year,
                      std::span<const std::string_view> fields,
                      const std::function<void(const void* record, std::int64_t position)>& take);

class W2YearRows {
  public:
    // whole_files: every file read once at the first question (a run over most employees);
    // otherwise each employee's rows are read when first asked for.
    W2YearRows(std::uint16_t year, bool whole_files);

    // The fields read of each row of a file ("PREmpS", "PRPriorS", "PREmpD", "PREmpL", "PRPriorD",
    // "PRPriorL"); empty for another file.
    static std::span<const std::string_view> fields_read(std::string_view file);

    std::uint16_t year() const { return year_; }
    // Read whole, the rows hold until the next question for another employee.
    const W2EmployeeRows& of(std::uint32_t employee);

    // The set-up rows by id (null when none).
    const PRDedRecord* deduction(std::uint16_t number);
    const PRStateRecord* state(std::string_view id);
    const PRLocalRecord* locality(std::string_view id);
    // The state's localities in the order of their state key.
    std::vector<const PRLocalRecord*> localities_of_state(std::string_view state);

  private:
    void read_set_up();
    void read_whole_files();
    void read_employee(std::uint32_t employee, W2EmployeeRows& rows);

    std::uint16_t year_;
    bool whole_files_;
    bool whole_read_ = false;
    std::unordered_map<std::uint32_t, W2EmployeeRows> employees_;  // read employee by employee
    // Read whole: every row of each file packed small (a year holds thousands of employees), by
    // employee, and the rows of the employee last asked for.
    enum PackedFile {
        kStates,
        kStandardDeductions,
        kLocalities,
        kStateFigures,
        kDeductionFigures,
        kLocalityFigures
    };
    std::array<PackedRows, 6> packed_;
    std::unordered_map<std::uint32_t, POLIMITSRecord> settings_;
    W2EmployeeRows asked_;
    std::optional<std::uint32_t> asked_id_;
    std::optional<std::map<std::uint16_t, PRDedRecord>> deductions_;
    std::optional<std::vector<PRStateRecord>> states_;
    std::string last_state_id_;                             // the state last asked for
    std::optional<std::size_t> last_state_;                 // and its row's place (past the end: none)
    std::optional<std::vector<PRLocalRecord>> localities_;  // record order
};

}  // namespace qal::core
