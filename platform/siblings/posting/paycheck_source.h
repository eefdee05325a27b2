#pragma once
// What the posting reads around gross to net: a paycheck's inputs from its timesheet, the
// employee and the set-up; the ledger entries of a computed paycheck; the employee's
// accumulators and prior figures. Problems of missing set-up are collected, not shown.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <optional>
#include <tuple>

#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/Systems.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/commissions.h"
#include "platform/siblings/posting/gross_to_net.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/prior_figures.h"

namespace qal::posting {

// A write of the posting failed: the whole call is undone.
struct WriteFailed {};

// A figure of the employee would grow past its field: the whole call is undone and named.
struct FigureOverflow {
    std::uint32_t employee = 0;
    std::string figure;  // "PRP:YTDFedGross"
    Decimal value;
};
// Throws FigureOverflow for a field of the current record of file.
[[noreturn]] void throw_overflow(const data::FileManager& file, const std::string& field,
                                 const Decimal& value);

struct PostingContext {
    std::uint16_t period = 0;
    std::string period_label;
    std::uint32_t journal = 0;
    std::string checking;
};

struct PaycheckData {
    bool ok = false;
    Employee employee;
    std::string name;
    PaycheckInput input;
    std::vector<PRTimDetRecord> lines;
    std::vector<std::int64_t> line_positions;  // rows of the lines, to delete them after posting
    std::vector<data::ReadStamp> line_reads;   // and how they were read
    std::vector<std::string> pay_accounts;     // per line: the account its pay goes to
    Day period_end = 0;
    std::uint32_t timesheet_id = 0;
    std::string batch;
    std::string pay_month;
    int tax_year = 0;
    bool handcheck = false;
    std::string check_no;
    Day check_date = 0;
    Decimal entered_net;
    std::vector<CommissionMark> commissions;  // marked for its lines, paid with it
};

// A timesheet line's kind, tips and the states and localities it is taxed in: what its ledger
// rows are made of besides its pay.
void line_areas(const PRTimDetRecord& d, PayLine& l);

// A paycheck as the aggregate method of supplemental pay counts it.
struct PeriodPaycheck {
    Day period_end = 0;
    int year = 0;  // a paid check's check date year, else its tax year
    bool supplemental = false;
    Decimal fed_wages, gross, federal;
};

struct RunPaycheck {
    std::int64_t position = 0;
};

class SetupReader {
  public:
    SetupReader();
    std::vector<std::string> problems;
    void problem(const std::string& line);

    const SystemsRecord& system() const { return sys_; }
    bool repeating_batch(std::uint32_t batch);
    // Reads the lines of every header at once (a paycheck otherwise reads its own).
    void read_lines(const std::vector<PRTimHdRecord>& headers);
    // Reads the employees of the headers (a part of the posting) with their states, localities,
    // deductions and prior figures, and with_years what their years to date are made of: one
    // pass over each file for them. Those read before stay for a part read again; past
    // kEmployeesHeld they are forgotten, so what is held is bounded, however many employees the
    // company has.
    static constexpr std::size_t kEmployeesHeld = 2048;
    void read_employees(const std::vector<PRTimHdRecord>& headers, bool with_years);
    // At most this many employees held (kEmployeesHeld unless set).
    void hold_employees(std::size_t employees) { employees_held_ = employees ? employees : kEmployeesHeld; }
    // Read again without years (to be written) past what is held, an employee's row is not read
    // whole: the posting reads and writes back its few sums alone.
    bool row_unread(std::uint32_t employee) const { return rows_unread_.count(employee) != 0; }
    // The employee's rows of states (or localities) are held as read in the posting's
    // transaction and none is of that one, nor was one added since (area_row_added).
    enum class Area { State, Locality };
    bool area_row_missing(Area area, std::uint32_t employee, const std::string& id) const;
    void area_row_added(Area area, std::uint32_t employee, const std::string& id);
    // The paycheck of a timesheet, with its year to date.
    PaycheckData paycheck(const PRTimHdRecord& header, const std::string& mark);
    // An unvoided paycheck of the same timesheet, period end and employee exists.
    bool already_posted(const PaycheckData& p);
    // Year to date of the paycheck's tax year, the paychecks computed before it included.
    YearToDate year_to_date(const PaycheckData& p);
    // Sets the paycheck's year to date and its deductions' figures of the year and month.
    void use_year_to_date(PaycheckData& p);
    // Counts a computed paycheck into the employee's year to date for later ones of the posting.
    void add_to_year(const PaycheckData& p, const Paycheck& c);
    // The employee's years to date once none of its paychecks is left to compute.
    void forget_years(std::uint32_t employee);
    // A paycheck of supplemental pay only is figured with the regular paychecks whose pay period
    // holds its period end (none: those of the period before) and the supplemental ones of that
    // period, posted before or computed earlier in this posting (computed, the employee's).
    void aggregate_with_period(PaycheckData& p, const std::vector<PeriodPaycheck>& computed);
    // Takes a paycheck this posting voids out of its year to date, so the paychecks computed
    // with it see the year without it.
    void take_out_of_year(const PRTransRecord& voided);
    // The employees whose paychecks are read again after some of theirs were written: their
    // rows as first read serve every later read, as when every paycheck is read before any write.
    void keep_employees_as_read(std::set<std::uint32_t> employees) { keep_as_read_ = std::move(employees); }
    // The ledger lines of a paycheck, with its paycheck's number; validating (trans_id 0), only its
    // accounts are checked and its missing-accounts lines said, and no line is made.
    void ledger_entries(const PaycheckData& p, const Paycheck& c, const PostingContext& ctx, Ledger& ledger,
                        std::uint32_t trans_id = 0);
    void check_accounts();
    // The missing-accounts account is checked at the start of every posting, needed or not.
    void require_missing_accounts() { use_account(sys_.MissingAccounts.clip(), "Missing Accounts"); }
    const std::vector<std::string>& missing_lines() const { return missing_; }
    // The lines from the first-th on, handed over; and lines handed back, in the order the
    // paychecks that sent them are written.
    std::vector<std::string> take_missing_lines(std::size_t first);
    void add_missing_lines(const std::vector<std::string>& lines) {
        missing_.insert(missing_.end(), lines.begin(), lines.end());
    }

    // After the paycheck is written (its rows in written; PRTOTRAN rows are added).
    void apply_accumulators(const PaycheckData& p, const Paycheck& c, const PostingContext& ctx,
                            PaycheckRows& written);
    // The set-up's week-to-date sums gathered by this call, written before its commit.
    void write_week_sums() { week_sums_.write(); }
    void mark_batches_posted(const std::vector<std::uint32_t>& batches);

    std::string resolve_checking(const std::string& given);
    std::vector<RunPaycheck> run_paychecks();
    void set_detail_paid(std::uint32_t trans_id);
    // written: the paycheck's rows as just written (a handcheck), else they are read.
    void apply_payment(const PRTransRecord& paid, const PaycheckRows* written = nullptr);
    // A posted unpaid paycheck adds to the employee's week-to-date sums.
    void add_unpaid(const PRTransRecord& unpaid);
    // The pending-pay mark of each employee with no unpaid, unvoided paycheck left goes back to 0.
    void clear_pending_pay(const std::set<std::uint32_t>& employees);
    void payment_rows(const PRTransRecord& paid, const std::string& cash, const std::string& description,
                      Day date, const PostingContext& ctx, std::vector<LedgerRow>& rows);

  private:
    PaidFigures figures_of(const PRTransRecord& t, const PaycheckRows& rows);
    SetupWeekSums week_sums_;
    // Loads a deduction's PRDed row into the buffer, from the set-up read so far.
    bool deduction_row(std::uint16_t number);
    // A deduction typed on a line or a handcheck is taken with the employee's own row's treatment.
    Deduction one_time_deduction(std::uint32_t employee, std::uint16_t number, const Decimal& amount,
                                 const std::string& who);
    // Whether the employee's row of the deduction says to ignore its exempt flags: what gross to
    // net and the payment's figures both take.
    bool ignores_exempt_flags(std::uint32_t employee, std::uint16_t number);
    const PRStateRecord* state_row(const std::string& id);
    const PRLocalRecord* local_row(const std::string& id);
    bool federal_year(int year, FederalYear& out);
    // The schedule's annual lines; without any, the run of the pay period (per_period set).
    std::vector<Bracket> federal_brackets(int year, const std::string& name, int schedule, int pay_periods,
                                          bool& per_period);
    bool state(const std::string& id, std::uint32_t employee, StateSetup& out);
    bool local(const std::string& id, std::uint32_t employee, LocalSetup& out);
    void use_account(const std::string& account, const std::string& role);

    SystemsRecord sys_;
    std::set<std::string> chart_;
    // The set-up's accounts every paycheck's ledger takes, looked up once a posting: each employer
    // cost's for office, field and equipment time (and whether the chart has it), the
    // missing-accounts account and the premium earnings account.
    struct LedgerAccounts {
        struct Spread {
            std::string account[3];
            bool in_chart[3];
        };
        Spread fica, unemployment, work_comp, liability, match, fringes;
        std::string missing, premium;
        bool premium_in_chart = false;
    };
    LedgerAccounts ledger_accounts_;
    std::map<std::pair<std::string, std::string>, bool> used_;  // (account, role)
    std::vector<std::string> missing_;
    // What the posting's paychecks have added to the years so far, by employee and tax year.
    std::map<std::pair<std::uint32_t, int>, YearToDate> posted_ytd_;
    std::set<std::uint32_t> keep_as_read_;
    std::map<std::uint32_t, std::string> employees_as_read_;  // each row as its cells that are not blank
    std::map<std::uint32_t, std::vector<PeriodPaycheck>> period_paychecks_;  // posted, by employee
    const std::vector<PeriodPaycheck>& posted_period_paychecks(std::uint32_t employee);
    std::map<std::pair<std::uint32_t, int>, YearToDate> base_ytd_;
    // Set-up rows read once per posting.
    std::map<std::uint16_t, std::optional<PRDedRecord>> deductions_;
    std::map<std::string, std::optional<PRStateRecord>> states_;
    std::map<std::string, std::optional<PRLocalRecord>> locals_;
    std::map<std::string, std::vector<Bracket>> local_brackets_;
    // A state table and its lines by type (0 bracket, 1 exemption, 2 credit by income).
    std::map<std::uint16_t,
             std::optional<std::pair<PRTaxTblRecord, std::vector<std::pair<std::uint8_t, Bracket>>>>>
        tables_;
    std::map<std::string, std::map<std::string, Decimal>> wc_class_limits_;  // by state, class
    // Workers comp and liability wages of an employee's year, by state, from the posted lines.
    void add_wc_year(std::uint32_t employee, int year, YearToDate& y);
    std::map<int, std::optional<FederalYear>> years_;
    std::map<std::tuple<int, std::string, int, int>, std::pair<std::vector<Bracket>, bool>> federal_;
    std::map<std::uint16_t, std::string> fringe_accounts_;
    // A union wage table's fringes, read the first time a line names the table.
    const std::vector<PRUnDetRecord>& union_details(std::uint16_t table);
    std::map<std::uint16_t, std::vector<PRUnDetRecord>> union_details_;
    // Employee rows of the employees at hand (read_employees), or of one employee read the first
    // time one of its rows is needed.
    // whole false: of the state and locality rows only what the paychecks take is read (not
    // kept for fetches: the posting reads and writes back their sums alone).
    void load_employees(const std::set<std::uint32_t>& wanted, bool whole = true);
    void forget_written(const std::set<std::uint32_t>& wanted);
    void load_employee(std::uint32_t employee);
    void forget_employees();
    std::set<std::uint32_t> loaded_;
    std::size_t employees_held_ = kEmployeesHeld;
    std::set<std::uint32_t> rows_unread_;
    bool lines_read_ = false;
    struct ReadLines {
        std::vector<PRTimDetRecord> rows;
        std::vector<std::int64_t> positions;
        std::vector<data::ReadStamp> reads;
    };
    std::map<std::uint32_t, ReadLines> lines_;                        // handed over whole to the paycheck
    std::multimap<std::uint32_t, PREmpDRecord> employee_deductions_;  // in priority order
    // Of an employee's state and locality rows, only what its paychecks take: a company's whole
    // rows for every employee of a part would be most of a large posting's memory.
    struct EmployeeState {
        Decimal wc_limit, lb_limit, additional;
        std::uint8_t exemptions = 0, additional_type = 0;
        std::uint16_t table = 0;
    };
    struct EmployeeLocal {
        Decimal additional;
        std::uint8_t additional_type = 0;
    };
    std::map<std::pair<std::uint32_t, std::string>, EmployeeState> employee_states_;
    std::map<std::pair<std::uint32_t, std::string>, EmployeeLocal> employee_locals_;
    std::set<std::tuple<Area, std::uint32_t, std::string>> areas_added_;
    std::map<std::pair<std::uint32_t, int>, YearToDate> prior_ytd_;  // figures in force
    std::set<std::uint32_t> years_read_;  // the employees whose years read_employees read
    // Of read_employees: the state and deduction figures in force by employee and year, and the
    // employees' paychecks.
    std::map<std::pair<std::uint32_t, int>, YearToDate> year_rows_;
    std::map<std::uint32_t, std::vector<PRTransRecord>> employee_paychecks_;
    // The figures in force of the employee's states and deductions, the paid paychecks' FUTA
    // wages and the posted unpaid paychecks of the year.
    YearToDate load_year(std::uint32_t employee, int year);
};

// Moves a prior figure ("FedGross") of quarter q by d: Qq and YTD, and their overrides.
void move_figure(data::FileManager& file, const std::string& figure, int quarter, const Decimal& d);

}  // namespace qal::posting
