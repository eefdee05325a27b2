#pragma once
// What the month-end union reports (the summary and the detail) share over the report run: the
// union transactions a "Union Report" definition selects with their wage table, union, paycheck
// and employee; the hours and earnings of a paycheck's distribution lines under one wage table
// (read once per paycheck, the named job's lines only under the job limit); the limit lines;
// the social security column; and the union heading of the page header.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ExportNumber.h"
#include "core/ReportRun.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

// Hours and earnings of paycheck lines.
struct PayFigures {
    Decimal reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings;
    Decimal hours() const { return reg_hours + ovt_hours + prem_hours; }
    Decimal earnings() const { return reg_earnings + ovt_earnings + prem_earnings; }
    PayFigures& operator+=(const PayFigures& o);
};

// A wage table as the reports name it; the union is its PRUT:UNIONID read as a number.
struct WageTable {
    bool found = false;
    std::uint32_t union_key = 0;  // kUnknownUnion when the table is gone
    std::string description;
};
// Sorts after every union number: the transactions whose wage table is gone.
inline constexpr std::uint32_t kUnknownUnion = 0x10000;

struct UnionEmployee {
    bool found = false;
    std::uint32_t id = 0;
    std::string full_name, first, last, middle;
    std::string sort_name;  // last, first and middle, 20 characters each
    std::int32_t ssn = 0;
    bool executive = false;
    std::array<std::string, 15> user_fields;
};

// One distribution line of a paycheck, as far as the union reports read it.
struct PaycheckLine {
    std::uint16_t table = 0, table2 = 0;
    std::string job;
    Decimal reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings, amount;
    double reg_rate = 0, ovt_rate = 0, prem_rate = 0;
};
// The pay figures are read only where the report reads pay rates (`reads_pay_rates`).
struct Paycheck {
    bool found = false;
    std::uint32_t id = 0;
    Day period_end = 0, check_date = 0;
    Decimal gross, reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings;
    std::vector<PaycheckLine> lines;
};

// A union transaction the definition keeps, with what it names. The transaction holds what the
// month-end reports read of it (see `gather`), its other fields clear.
struct KeptTransaction {
    const PRUnTranRecord& tx;
    const WageTable& table;
    const UnionEmployee& employee;
    const Paycheck& paycheck;
};

class MonthEndUnionRun : public core::ReportRun {
  protected:
    MonthEndUnionRun(std::string procedure, std::string title);

    // The first hook of a definition's run: its options are read here, for the export's headings
    // and the limit lines that follow.
    std::string report_title() override;
    std::int64_t primary_records() override;
    void add_limits() override;

    void read_definition();
    // Whether the report reads the lines' and paychecks' pay rates and the transactions' craft
    // (the detail splits its lines by them; the summary prints neither).
    virtual bool reads_pay_rates() const { return true; }
    // Every union transaction of the selection, in paycheck, wage table and fringe order.
    void gather(const std::function<void(const KeptTransaction&)>& take);
    // The hours and earnings of the paycheck's lines under the table (the named job's lines only
    // under the job limit); premium goes into overtime unless the company tracks it. A line paid
    // as a plain amount adds its amount to regular earnings and its regular hours only when
    // `amount_hours` (the detail report counts them, the summary not).
    PayFigures figures_of(const Paycheck& p, std::uint16_t table, bool amount_hours) const;

    // The social security column of an employee: "***-**-" or "###-##-" before the last four.
    std::string ssn_column(const UnionEmployee& e, std::string_view last_four_mask) const;
    // "SSN", or the caption of the user-defined field the definition prints instead.
    const std::string& ssn_heading() const { return ssn_heading_; }

    // Landscape layouts widen by a quarter.
    int landscape_percent() const override { return 125; }
    // The header every page prints beside the standard one: the union (or job) heading.
    report::Band& union_header(report::ReportLayout& l, report::Mils height);
    static std::string union_heading_text(std::uint32_t union_key, bool with_number);
    static std::string table_heading_text(std::uint16_t table, const WageTable& t);
    const WageTable& wage_table(std::uint16_t table);

    bool track_premium() const { return premium_; }
    // "Track Premium Hours" of the company (the first Systems row).
    static bool company_tracks_premium();
    const UnionEmployee& employee(std::uint32_t id);
    bool job_limit() const { return job_limit_; }
    const std::string& job_id() const { return job_; }
    std::string job_heading() const { return job_heading_; }
    std::string union_name;  // ?UNIONNAME of the page header

  private:
    bool keeps(const PRUnTranRecord& tx, const WageTable& t, const UnionEmployee& e, const Paycheck& p);
    void read_paycheck(std::uint32_t id);
    void read_lines(std::int32_t id);
    // Reads these employees ahead, the way `employee` reads one.
    void read_employees(std::vector<std::uint32_t> ids);
    // The dated selection: the paychecks of the dates, then each one's transactions; false when
    // the paychecks cannot be read so (the walk over every transaction decides then).
    bool gather_dated(const std::function<void(const KeptTransaction&)>& take,
                      const std::vector<std::string_view>& paycheck_names);
    void take_kept(const PRUnTranRecord& tx, const std::function<void(const KeptTransaction&)>& take);

    // A walk over a file in paycheck order, kept between paychecks: the transactions come in
    // paycheck order, so each row is read once. A paycheck far past the walk's next row starts it
    // again at its own rows, rather than reading every paycheck's between (a month of a year).
    template <class Row>
    struct PaycheckWalk {
        bool walking = false, ended = false, have_next = false;
        std::int32_t last_id = 0, next_id = 0;
        Row next{};
        // `start(id)` sets the file's walk at the paycheck; `step(row)` reads the next row into
        // `row` and answers its paycheck, or nothing at the end; `take(row)` gets the paycheck's rows.
        template <class Start, class Step, class Take>
        void rows_of(std::int32_t id, Start start, Step step, Take take) {
            constexpr std::int32_t kNearPaychecks = 64;
            if (!walking || id <= last_id || (have_next && next_id < id && id - next_id > kNearPaychecks)) {
                start(id);
                *this = PaycheckWalk{};
                walking = true;
            }
            last_id = id;
            for (;;) {
                if (!have_next) {
                    if (ended) return;
                    const std::optional<std::int32_t> got = step(next);
                    if (!got) {
                        ended = true;
                        return;
                    }
                    have_next = true;
                    next_id = *got;
                }
                if (next_id > id) return;
                if (next_id == id) take(next);
                have_next = false;
            }
        }
    };

    std::string title_text_;
    bool premium_ = false;
    bool job_limit_ = false;
    bool see_ssn_ = false;
    std::string job_, job_heading_;
    std::string ssn_heading_ = "SSN";
    IdSelection unions_, tables_, employees_;
    bool dates_ = false, by_check_date_ = false;
    Day date_from_ = 0, date_to_ = 0;
    std::map<std::uint16_t, WageTable> tables_read_;
    std::map<std::uint32_t, UnionEmployee> employees_read_;
    Paycheck paycheck_;
    PaycheckWalk<PaycheckLine> line_walk_;
    PaycheckWalk<Paycheck> paycheck_walk_;
    PaycheckWalk<PRUnTranRecord> transaction_walk_;
};

}  // namespace qal::reports::compliance::unions
