#pragma once
// What the insurance audit families (workers compensation, general liability) share: the audit
// definition's report types, a family's class fields and dictionaries, one rule table row per
// report where the reports differ, a posted distribution line as the audits read it, the selection
// of lines by a definition, the limit lines the dispatch builds and their hand-over to the run.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EmployeeWalk.h"
#include "core/ReportLimitsList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::glaudit {

// PRLIM:WCREPORTTYPE.
enum AuditReportType : std::uint8_t {
    kAuditByJob = 1,
    kAuditByEmployee = 2,
    kAuditByState = 3,
    kOvertimeByEmployee = 4,
    kOvertimeByJob = 5,
};

// A line without a class code is filed under this key (it sorts before digits and letters).
inline constexpr std::string_view kBlankClassKey = "'  '";
// Salary lines of paychecks of this batch are left out of the audits.
inline constexpr std::string_view kSkippedSalaryBatch = "DO3 v12.3";

// How a report tests a job line's cost-type letter (position 11 of the cost code).
enum class CostTypeTest : std::uint8_t {
    InSelection,      // the letter must be one of the selected letters, the blank included
    SwitchedOffOnly,  // only one of L M S E G B whose switch is off drops the line
    // Any line: the code's leading characters up to its first L M S E G B dropped, a remainder of
    // exactly that letter with its switch off drops the line ("100L"; "E100" passes).
    StripLeading
};
// Which date of a line the date range and the columns take.
enum class LineDate : std::uint8_t { Line, PeriodEnd };
// How a report's straight-time and earnings columns take a line.
enum class EarningsRule : std::uint8_t {
    ByCategory,  // regular, overtime and premium earnings; the amount when all three are 0
    JobAudit,    // type 3 or no regular and overtime earnings: the amount is regular and straight
    Overtime,    // a pay line adds regular, overtime + premium and straight time; else the amount
    ByPay        // as JobAudit, but a type 3 line with earnings counts by its earnings
};

// One report of a family, as the reports differ.
struct AuditRules {
    AuditReportType type;
    bool monthly;  // type 2 with "30 Day Version"
    std::string_view procedure;
    std::string_view pdf_name;  // no folder, no ".pdf"
    CostTypeTest cost_type;
    LineDate date;
    EarningsRule earnings;
    bool salary_batch_rule;         // salary lines of kSkippedSalaryBatch left out
    bool blank_class_counts;        // lines without a class code are counted under kBlankClassKey
    int landscape_percent;          // the factor of positions and widths in landscape; 0 keeps portrait
    bool bounds_as_stored = false;  // a blank upper text bound is a bound (no open end)
    // The state audit's taxable fringes come from the paychecks, each counted once and shared
    // among the entries its lines fed; otherwise they are the lines' own.
    bool fringes_from_paycheck = false;
    // The state audit names a state missing from the set-up by its id marked "(not on file)".
    bool missing_state_marked = false;
    // The state audit offers employee detail and prints a total earnings column.
    bool detail_and_total_columns = true;
    // The job audit shows a non-job line's ledger account, "G/L Account", in the cost-code column.
    bool ledger_codes_shown = false;
    // The class heading or description names the state's own code of the class.
    bool state_code_shown = true;
    // The job audit heads a class of a job once per state (else once, its states together), and
    // heads a class missing from the dictionary with this description.
    bool job_classes_by_state = true;
    std::string_view unnamed_job_class = "Not Found in Dictionary";
    // The state audit's printed label of a state's totals.
    std::string_view state_totals_label = "State Totals:";
};

// The rate row of a state and class code.
struct StateClassRate {
    bool found = false;
    double employer = 0, employee = 0;
    std::string state_code;
};

// What distinguishes one audit family from the other.
struct AuditFamily {
    core::ReportFamily definitions;
    std::string_view menu_line;     // first limit line
    std::string_view class_line;    // "Workers Comp Craft Codes: "
    std::string_view title_word;    // "Workers Compensation" in "Workers Compensation Audit by State"
    std::string_view no_class;      // description of the blank class
    std::string_view code_heading;  // "Workers Comp Code"
    // The line's class fields.
    FixedString<8> PRDetailRecord::*class_id;
    FixedString<2> PRDetailRecord::*class_state;
    DecimalField<31, 16> PRDetailRecord::*class_gross;
    DecimalField<15, 2> PRDetailRecord::*employer;
    DecimalField<15, 2> PRDetailRecord::*employee;
    std::string_view state_field;  // "PRDET:WCState", for the view's filter
    std::string_view id_field;     // "PRDET:WCID"
    // The class code's dictionary description; nullopt when the code is not there.
    std::optional<std::string> (*class_description)(std::string_view code);
    StateClassRate (*state_rate)(std::string_view state, std::string_view code);
    // The state's calculation method of the rates (3: an amount per hour).
    std::uint8_t (*state_base)(std::string_view state);
    std::span<const AuditRules> reports;
    // Texts of the layouts where the families differ.
    std::string_view gross_label;         // "W.Comp Gross:", the class gross row of the employee audit
    std::string_view gross_export_label;  // "W Comp Gross:"
    std::string_view wages_heading;       // "WComp Wages", the state audit's class wages column
    std::string_view rate_code_label;     // "Workers Comp Code", in the missing-rate warning
    std::string_view missing_class;       // the state audit's description of a code not on file
    // The names of the class gross, employer and employee fields, for what the view reads.
    std::array<std::string_view, 3> amount_fields;
};

// The rules of a definition's report; nullptr for a type the family has no report of.
const AuditRules* rules_for(const AuditFamily& f, std::uint8_t type, bool monthly);

// A posted distribution line with what the audits read of its paycheck and employee.
struct AuditLine {
    std::int32_t trans_id = 0;
    std::uint32_t employee = 0;
    std::uint8_t record_type = 0;
    Day date = 0, period_end = 0, check_date = 0, paycheck_period_end = 0;
    std::uint16_t fp_posted = 0, fp_paid = 0;
    std::string batch, detail_type, job, cost_code, gl_account, equipment;
    Decimal reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings, amount,
        taxable_fringes, paycheck_fringes;
    double reg_rate = 0;
    std::string class_key;  // the class code, kBlankClassKey when blank
    std::string class_state;
    Decimal class_gross;  // as posted, every place kept
    Decimal employer, employee_amount;
    // The employee as on file (cleared but for the id when missing).
    const PREmpRecord* person = nullptr;
    bool job_line() const { return detail_type == "Job"; }
    Decimal hours() const { return reg_hours + ovt_hours + prem_hours; }
};

// total shared in proportion to the weights, the cents balanced so the shares add up to total;
// with no weight the first share takes it all.
std::vector<Decimal> share_in_proportion(const Decimal& total, std::span<const Decimal> weights);

// The first COSTCODELEN characters of a cost code after its leading blanks.
std::string cost_code_key(std::string_view cost_code);
// The selected cost-type letters in the order L M S E G B, blank-padded to six.
std::string cost_type_letters(const PRLimitsRecord& d);

// The selection a definition makes of the posted lines, with the report's rules.
class AuditSelection {
  public:
    // From the definition in the PRLIM buffer; user_tests: the definition has "PREmpUD" rows.
    AuditSelection(const AuditFamily& family, const AuditRules& rules, bool user_tests);

    const PRLimitsRecord& definition() const { return d_; }
    const AuditRules& rules() const { return rules_; }
    const AuditFamily& family() const { return family_; }
    // The date the range and the columns take (check date for payment dates).
    Day line_date(const AuditLine& l) const;
    bool payment_dates() const { return rules_.date == LineDate::PeriodEnd && d_.PRIORYEAR == 1; }

    // Reads every kept line, its employee in l.person; a false answer ends the reading. progress
    // is called per line read with lines read and expected. The lines are read alone in the
    // order of their date or state key, the employees once before them, the paychecks in runs of
    // their ids as the lines first name them.
    void read(const std::function<bool(const AuditLine&)>& fn,
              const std::function<void(std::int64_t, std::int64_t)>& progress = {}) const;
    // Whether the definition keeps the line (its employee in l.person).
    bool keeps(const AuditLine& l) const;
    // The employee of a line read (nullptr when read() met none of that id).
    const PREmpRecord* person(std::uint32_t id) const;
    // The class gross of every line of the paycheck the family counts, whatever the definition
    // selects: what a paycheck's own figures are shared over.
    Decimal paycheck_class_gross(std::int32_t trans_id, std::string_view batch) const;

  private:
    // What the audits take of a paycheck.
    struct Paycheck {
        Day check_date = 0, period_end = 0;
        std::uint16_t fp_posted = 0, fp_paid = 0;
        std::string batch;
        Decimal fringes;
    };
    struct Person {
        PREmpRecord record;
        std::int8_t taken = -1;  // the employee walk's answer once asked; -1: not yet
    };
    bool in_text_range(std::string_view v, std::string_view from, std::string_view to) const;
    bool keeps_line(const AuditLine& l) const;
    bool takes_person(const AuditLine& l) const;
    bool takes(Person& p) const;
    void read_people() const;
    // The paycheck of that id; nullptr when there is none.
    const Paycheck* paycheck(std::int32_t id) const;
    void read_paychecks(std::int32_t from) const;

    const AuditFamily& family_;
    const AuditRules& rules_;
    PRLimitsRecord d_;
    std::string letters_;
    std::set<std::string> jobs_, cost_codes_;
    mutable core::EmployeeWalk employees_;
    bool by_employee_ = false;
    mutable std::unordered_map<std::uint32_t, Person> people_;
    mutable std::unordered_map<std::int32_t, Paycheck> paychecks_;
    mutable std::map<std::int32_t, std::int32_t> paycheck_runs_;  // ids read: first -> last
    mutable std::int32_t paycheck_run_ = 0, next_paycheck_ = 0;   // the last run's length and end + 1
    mutable PREmpRecord missing_person_;
};

// ----- the dispatch and its hand-over to the run -----

// What the dispatch builds for the run on its thread.
struct AuditHandOver {
    std::vector<std::string> limit_lines;  // at most fourteen
    bool user_tests = false;               // the definition has "PREmpUD" rows
};
// The hand-over of the calling thread; a run takes it (and leaves it empty) when it starts.
AuditHandOver& audit_hand_over();
AuditHandOver take_audit_hand_over();

// The limit lines of the definition in the PRLIM buffer, in the family's wording.
AuditHandOver build_audit_limits(const AuditFamily& f);

// The family's dispatch: the definition ReportFilter names, of this family only, its limit
// lines and user-defined-tests switch handed to the run, the PDF named and the report of its type
// run. False when nothing ran.
bool run_audit_server(const AuditFamily& f);

}  // namespace qal::reports::compliance::glaudit
