#pragma once
// What the payroll summary gathers from the posted paychecks a definition selects: one line per
// posting journal with its federal amounts, per journal and state, per journal and locality, per
// journal and deduction, per journal, dates, state and class code, and the summary lines by
// category. Nothing is written; the report prints from these tables.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/records/PRTrans.h"
#include "platform/report/report_types.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks::summary {

// One federal amount of a journal line (and of the totals), in print order: the paycheck field
// it sums, its controls (?FEDHEADER:, ?PPQ: and ?TOTAL before the name), where it prints and its
// heading. Neighbouring columns of one group share a heading over them.
struct FederalColumn {
    const char* field;
    DecimalField<15, 2> PRTransRecord::*amount;
    const char* name;
    report::Mils x, width;
    const char* picture;  // a journal's hours and taxes, like the year's, run to millions
    const char* heading;
    const char* group = "";
};
inline constexpr FederalColumn kFederalColumns[] = {
    {"GrossPay", &PRTransRecord::GrossPay, "GROSSPAY", 1333, 700, "@n-15.2b", "Gross Pay"},
    {"NetPay", &PRTransRecord::NetPay, "NETPAY", 2042, 700, "@n-15.2b", "Net Pay"},
    {"RegHours", &PRTransRecord::RegHours, "REGHOURS", 2750, 500, "@n-13.2b", "Reg Hrs"},
    {"OvtHours", &PRTransRecord::OvtHours, "OVTHOURS", 3271, 500, "@n-13.2b", "Ovt Hrs"},
    {"PremiumHours", &PRTransRecord::PremiumHours, "PREMHOURS", 3792, 500, "@n-13.2b", "Prem Hrs"},
    {"Federal", &PRTransRecord::Federal, "FEDTAX", 4312, 500, "@n-13.2b", "Fed Tax"},
    {"SSWithheld", &PRTransRecord::SSWithheld, "SSDEDUCTED", 4833, 500, "@n-13.2b", "Employee",
     "Social Security"},
    {"SSAccrued", &PRTransRecord::SSAccrued, "SSACCRUED", 5354, 500, "@n-13.2b", "Employer",
     "Social Security"},
    {"MCWithheld", &PRTransRecord::MCWithheld, "MCDEDUCTED", 5875, 500, "@n-13.2b", "Employee", "Medicare"},
    {"MCAccrued", &PRTransRecord::MCAccrued, "MCACCRUED", 6396, 500, "@n-13.2b", "Employer", "Medicare"},
    {"FedUnemp", &PRTransRecord::FedUnemp, "FEDUNEMP", 6875, 500, "@n-13.2b", "FUTA"},
};
inline constexpr std::size_t kFederalAmounts = std::size(kFederalColumns);
using FederalFigures = std::array<Decimal, kFederalAmounts>;

// The place of a column in the figures, by its name.
consteval std::size_t federal_column(std::string_view name) {
    for (std::size_t i = 0; i < kFederalAmounts; ++i)
        if (kFederalColumns[i].name == name) return i;
    throw "no such federal column";
}

// Where a row of the tables comes from: the journal and the dates of the paycheck that made it.
struct RowDates {
    std::int32_t journal = 0;
    Day period_end = 0;
    Day paid = 0;
    auto key() const { return std::tie(journal, period_end, paid); }
};

// A JournalQueue row (prefix PPQ in the report's names).
struct JournalLine : RowDates {
    FederalFigures amounts{};
};

struct StateLine : RowDates {  // SQ
    std::string state;
    Decimal tax, sdi, suta_employer, suta_employee;
    bool nonzero() const {
        return !tax.is_zero() || !sdi.is_zero() || !suta_employer.is_zero() || !suta_employee.is_zero();
    }
};

struct StateTotal {  // STQ
    Decimal tax, suta_employer, suta_employee, sdi;
};

struct LocalLine : RowDates {  // LQ
    std::string locality;
    Decimal tax;
};

struct DeductionLine : RowDates {
    std::uint32_t number = 0;
    bool accrual_flag = false;
    std::string abbreviation;  // 10
    std::string description;   // 30
    Decimal amount, match, accrual;
};

struct ClassCodeLine : RowDates {
    std::string state;
    std::string code;  // 10
    Decimal employer, employee, hours;
    std::string description;  // 30
};

struct SummaryLine {          // LSQ
    std::string category;     // 30
    std::string description;  // 40
    Decimal amount;
};

// One grid of amounts by column: standard deductions, accruals, a class-code grid. Every column
// is kept; the report prints them twenty to a block.
struct Grid {
    struct Row : RowDates {
        std::string state;  // the class-code grids only
        std::vector<Decimal> amounts;
    };
    std::string title;
    std::vector<std::string> headings;  // one per column, 12 characters
    std::vector<Row> rows;
    std::vector<Decimal> totals;
    bool by_state = false;
    int columns() const { return static_cast<int>(headings.size()); }
};

// The selection ranges and sections of a definition (PRLIM fields), taken once.
struct SummaryChoices {
    bool dates = false, check_dates = false, posted = false, paid_periods = false;
    Day date_from = 0, date_to = 0, check_from = 0, check_to = 0;
    std::uint16_t fp_from = 0, fp_to = 0;
    Decimal ref_from, ref_to;
    bool include_voids = false;
    bool states = false, localities = false, deductions = false, accruals = false;
    bool workers_comp = false, liability = false;
    bool summary_format = false;
    static SummaryChoices from_definition();  // the PRLIM buffer
};

class PayrollSummary {
  public:
    explicit PayrollSummary(SummaryChoices c) : choices_(c) {}

    // Steps through PRTrans in stored order and adds each selected paycheck with its deductions
    // and distribution lines (in the order of their keys by paycheck id).
    void gather();
    bool any_selected() const { return selected_ > 0; }
    std::int64_t selected() const { return selected_; }

    // The tables, each made right before the section that prints it.
    const std::vector<JournalLine>& journals() const { return journals_; }
    const FederalFigures& federal_totals() const { return totals_; }
    void make_federal_summary();
    void make_states();  // the state list, totals and summary lines
    const std::vector<std::string>& state_list() const { return state_list_; }
    std::vector<const StateLine*> state_lines(const std::string& state) const;
    const StateTotal& state_total(const std::string& state) const;
    void make_localities();
    const std::vector<std::string>& locality_list() const { return locality_list_; }
    std::vector<const LocalLine*> local_lines(const std::string& locality) const;
    Decimal local_total(const std::string& locality) const;
    Grid make_deduction_grid();  // summary lines always; the grid in detail format
    Grid make_accrual_grid();
    Grid make_class_code_grid(bool liability);
    const std::vector<SummaryLine>& summary_lines() const { return summary_; }

    // For tests and the cross-foot: the raw tables.
    const std::vector<StateLine>& states() const { return states_; }
    const std::vector<LocalLine>& localities() const { return locals_; }
    const std::vector<DeductionLine>& deductions() const { return deductions_; }

  private:
    bool selects() const;  // the PRTR buffer
    void add_paycheck(const RowDates& d, const FederalFigures& figures);
    // A paycheck's deduction and distribution rows, the fields the summary reads.
    struct DeductionRow {
        std::uint16_t number = 0;
        Decimal amount, employer;
    };
    struct DistributionRow {
        std::string state, unemp_state, locality, locality2, wc_state, wc_id, lb_state, liab_id;
        double state_with = 0, loc_with = 0, loc2_with = 0;
        Decimal sdi, unemp_accrued, unemp_withheld, wc_employer, wc_employee, lb_employer, lb_employee, hours;
    };
    void add_deductions(const RowDates& d, const std::vector<DeductionRow>& rows);
    void add_distribution(const RowDates& d, std::span<const DistributionRow> rows);
    StateLine& state_row(const RowDates& d, const std::string& state);
    void add_local(const RowDates& d, const std::string& locality, double amount);
    using ClassCodeKey = std::tuple<std::int32_t, Day, Day, std::string, std::string>;
    void add_class_code(bool liability, const RowDates& d, const std::string& state, const std::string& code,
                        const Decimal& employer, const Decimal& employee, const Decimal& hours);
    void add_summary(const std::string& category, const std::string& description, const Decimal& amount);

    SummaryChoices choices_;
    std::int64_t selected_ = 0;
    std::vector<JournalLine> journals_;
    std::map<std::int32_t, std::size_t> journal_index_;
    FederalFigures totals_{};
    std::vector<StateLine> states_;
    std::map<std::pair<std::int32_t, std::string>, std::size_t> state_index_;
    std::vector<std::string> state_list_;
    std::map<std::string, StateTotal> state_totals_;
    std::vector<LocalLine> locals_;
    std::map<std::pair<std::int32_t, std::string>, std::size_t> local_index_;
    std::vector<std::string> locality_list_;
    std::map<std::string, Decimal> local_totals_;
    std::vector<DeductionLine> deductions_;
    std::map<std::pair<std::int32_t, std::uint32_t>, std::size_t> deduction_index_;
    std::vector<ClassCodeLine> workers_comp_, liability_;
    std::map<ClassCodeKey, std::size_t> wc_index_, lb_index_;
    std::vector<SummaryLine> summary_;
    std::map<std::pair<std::string, std::string>, std::size_t> summary_index_;
};

// A floating-point withholding as the paychecks hold it, in cents: rounded once, half away
// from zero.
Decimal withholding_cents(double amount);

// "Deduction (3) Union Dues" and the like: the number as a plain whole number.
std::string number_text(std::uint32_t n);

}  // namespace qal::paychecks::summary
