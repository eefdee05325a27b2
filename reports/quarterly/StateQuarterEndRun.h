#pragma once
// The five state formats of the quarter-end reports as one run over the quarter-end frame: the
// state list, the per-employee state figures by period kind (prior figures, month to date, or the
// paychecks of a fiscal-period range), the all-states pass, and the printing state by state with
// its totals, closing bands, employee counts and export rows. A format supplies its columns as a
// table and overrides the hooks where it differs: its figures, its title, its heading rows, what
// closes a state and its file step.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/records/PRPriorS.h"
#include "platform/report/report_layout.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/spill_records.h"
#include "reports/quarterly/QuarterEndRun.h"
#include "reports/quarterly/TaxableAccruals.h"

namespace qal::reports::quarterly {

// One state of the run (the state list).
struct StateEntry {
    std::string id, name;
    Decimal rate;   // the employer's unemployment rate, three decimals
    Decimal limit;  // the unemployment wage limit; 99999.99 when the state has none
};

// One employee in one state (the employee list), with every figure a format may print.
struct StateLine {
    std::string state, name, sort_name, first, middle, last;
    std::uint32_t employee = 0;
    std::int32_t ssn = 0;
    std::uint8_t resident = 0;
    // The five figures that decide whether a line prints.
    Decimal withholding, gross, ytd_gross, local, unemp;
    // The quarter's state gross as the prior figures hold it, before any reduction.
    Decimal state_gross;
    Decimal taxable_gross, taxable_other, nontaxable_other, taxable_ded, nontaxable_ded;
    Decimal sdi_wage, hours, payments, sui_subject, below_limit, excess;
    // What the printing takes of the prior figures and state row of gathered_state, read when
    // the line was gathered (a format's row of another state reads its own).
    std::string gathered_state;
    bool state_row = false;
    Decimal prior_year_gross, prior_year_exempt, prior_quarters_gross;
};

using LineFigure = Decimal StateLine::*;

// A line's bytes in the spill file: a run may gather tens of thousands of them.
struct StateLineCodec {
    static void encode(const StateLine& e, SpillWriter& out);
    static StateLine decode(SpillReader& in);
};
using StateLines = SpilledRecords<StateLine, StateLineCodec>;

// What a line is picked and ordered by, kept in memory beside its spilled bytes.
struct StateLineKey {
    std::string state, sort_name;
    std::uint32_t employee = 0;
    std::int32_t ssn = 0;
    static StateLineKey of(const StateLine& e) { return {e.state, e.sort_name, e.employee, e.ssn}; }
};

// One column of a format's detail line: what it shows, where, and whether it is totalled.
struct StateColumn {
    enum class Kind : std::uint8_t { Name, Id, Ssn, Resident, Marker, Amount };
    Kind kind = Kind::Amount;
    const char* control = "";  // detail control ("?EMQ:QTDSTATEGROSS")
    report::Mils x = 0, w = 0;
    const char* picture = "";        // detail picture ("@n-15.2")
    LineFigure figure = nullptr;     // Amount: the figure shown
    const char* total = nullptr;     // its total's control, nullptr when not totalled
    const char* total_picture = "";  // the total's picture
    const char* export_picture = "@n-19.2";
};

// One heading text of the header band.
struct StateHeading {
    const char* control;
    report::Mils x, y, w;
    const char* text;
    bool right = false;  // over a column of amounts
};

class StateQuarterEndRun : public QuarterEndRun {
  public:
    StateQuarterEndRun(std::string procedure, std::string format);

  protected:
    // ----- what a format supplies -----
    virtual std::span<const StateColumn> columns() const = 0;
    virtual std::span<const StateHeading> headings() const = 0;
    // "State (Texas) End-of-Quarter Report  -  First Quarter - 2024" and its kind 5 and 6 forms.
    virtual std::string state_title(const StateEntry& s) const = 0;
    // Export rows before the first line of a printed state (after company, title and a blank).
    virtual std::vector<std::string> heading_rows(const StateEntry& s) const = 0;
    // The format's figures of a new entry, after the standard ones were worked out (prior is the
    // employee's PRPriorS row of the year).
    virtual void format_figures(StateLine&, const PRPriorSRecord& /*prior*/) {}
    // Whether the standard figures add the taxable accruals (the standard format, which rebuilds them).
    virtual bool uses_taxable_accruals() const { return false; }
    // Whether PRLIM:LABOR puts the employee record's year to date into the year column.
    virtual bool labor_sets_year() const { return false; }
    // Whether a printed line needs the employee's PREmpS and PRPriorS rows.
    virtual bool line_needs_state_rows() const { return true; }
    // Whether a column is shown for the definition (format 3's hours and payments).
    virtual bool column_shown(const StateColumn&) const { return true; }
    // The figure the unemployment band totals (the period's unemployment wages by default).
    virtual LineFigure unemployment_figure() const { return &StateLine::unemp; }
    // Fiscal-period runs: whether voided checks are passed over and whether the year to date
    // starts from nothing (format 3).
    virtual bool fiscal_skips_voided() const { return false; }
    virtual bool fiscal_year_from_checks_only() const { return false; }
    // Per printed line, before its band: figures derived at print time.
    virtual void before_line(StateLine&) {}
    // What closes a printed state after its totals: the unemployment band by default.
    virtual void close_state(const StateEntry& s);
    // The line list of one state as printed: places in lines() (format 4 builds rows of its own
    // and answers places in them), and the line at such a place.
    virtual std::vector<std::size_t> state_lines(const StateEntry& s);
    virtual StateLine state_line(std::size_t place) { return lines_[place]; }
    // Header controls of the format's own (headings that change with the run).
    virtual void add_header_fields(report::Band&) {}
    // Whether the totals band takes a readability bar.
    virtual bool totals_with_bar() const { return true; }
    // Work after the output (the wage file).
    virtual void file_step() {}
    // Whether the format walks one state only (format 4) and whether it reads every state.
    virtual bool one_state_only() const { return false; }
    // The all-states option's wage heading and limit line.
    virtual void add_own_limit_lines(LimitSlot slot) override;
    virtual const char* all_states_line() const {
        return "Gross Wages figure includes wages earned in ALL STATES";
    }
    virtual LimitSlot all_states_slot() const { return LimitSlot::AfterPeriod; }
    virtual void add_unemployment_band(report::ReportLayout& l);

    // ----- services -----
    // Sorts places of lines by PRLIM:PRINTORDER: 'N' sort name, 'I' employee id, 'S' Social
    // Security number; keys holds each place's key.
    static void sort_lines(std::vector<std::size_t>& rows, const std::vector<StateLineKey>& keys);
    // The dates of the period the run reports: the quarter's, the current fiscal period's for a
    // month-to-date run, the range's for a fiscal-period run.
    std::pair<Day, Day> period_window() const;
    // Taxable other pay (lines of other pay of the state) and taxable deductions (deductions not
    // exempt from state tax, the state's share of each check) of the period's paid checks.
    void posted_taxable_other_and_deductions(StateLine& e) const;
    report::ReportLayout state_layout(const char* title);
    const std::vector<StateEntry>& states() const { return states_; }
    const StateLines& lines() const { return lines_; }
    const std::vector<StateLineKey>& line_keys() const { return keys_; }
    const StateEntry* state_of(const std::string& id) const;
    // The totals of the state being printed, by the column's figure.
    Decimal total_of(LineFigure f) const;
    const TaxableAccruals& accruals() const { return accruals_; }
    const StateLine& current() const { return shown_; }
    Decimal& amount_owed() { return owed_; }
    Decimal unemployment_total() const { return unemp_total_; }
    const StateEntry& current_state() const { return shown_state_; }
    std::string& message_field() { return message_; }
    // Export cell of an amount ("n-19.2", left-aligned, clipped).
    static std::string cell(const Decimal& v, const char* picture = "@n-19.2");
    // The text of the period in the title: "First Quarter - 2024".
    std::string period_title() const;
    int kind() const { return period().kind; }
    // The quarter of the current fiscal period (month-to-date runs).
    int current_quarter() const { return current_quarter_; }
    // The wage-file entries of the run (state, employee, excess) in print order.
    struct PrintedLine {
        std::string state;
        std::uint32_t employee = 0;
        Decimal excess, gross, withholding;
        std::int32_t ssn = 0;
        std::string first, middle, last;
    };
    struct PrintedLineCodec {
        static void encode(const PrintedLine& p, SpillWriter& out);
        static PrintedLine decode(SpillReader& in);
    };
    using PrintedLines = SpilledRecords<PrintedLine, PrintedLineCodec>;
    const PrintedLines& printed() const { return printed_; }
    // Reads the definition again (its row as stored); false when it is gone.
    bool reread_definition();
    // The quarter and year the run reported (a month-to-date run: the current fiscal period's
    // quarter; a fiscal-period range: its last period's).
    int reported_quarter() const { return kind() == kMonthToDate ? current_quarter_ : period().quarter; }
    int reported_year() const { return period().year; }

    // The template's hooks, taken by the family.
    void produce_report() override;
    void after_output() override;

  private:
    void read_states();
    void gather();
    void gather_entry(StateLine& e, const PRPriorSRecord& prior);
    void fiscal_range_figures(StateLine& e);
    void all_states_pass();
    void print_state(const StateEntry& s);
    void print_line(StateLine& e);
    void bind_columns();
    Decimal local_tax(const StateLine& e, int q) const;
    Decimal section125(std::uint32_t employee, int q, bool month) const;

    std::string format_;
    std::vector<StateEntry> states_;
    StateLines lines_;
    std::vector<StateLineKey> keys_;  // each line's, by its place
    TaxableAccruals accruals_;
    StateLine shown_;
    StateEntry shown_state_;
    std::vector<Decimal> totals_;
    Decimal owed_, unemp_total_;
    std::string message_;
    PrintedLines printed_;
    int current_quarter_ = 0;
    bool stopped_ = false;
    std::uint32_t definition_ = 0;
};

}  // namespace qal::reports::quarterly
