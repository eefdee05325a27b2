#pragma once
// The statement data a certified run leaves for the statements of compliance: each job and
// week's entry with its taxes, assessments and deductions, the weeks without work, and the
// deduction lines a statement page prints.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/records/Systems.h"
#include "platform/report/band.h"
#include "platform/report/report.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "reports/compliance/certified/CertifiedModule.h"
#include "reports/compliance/certified/PaycheckFigures.h"

namespace qal::reports::compliance::certified {

// The paycheck's deductions on the job's current statement (the last entry of the job): an
// assessment adds to its assessments, any other deduction to its deduction list; direct
// deposits and employer accruals are no deductions of the statement.
void add_statement_deductions(std::uint32_t trans, const std::string& job);
// The same from the paycheck's deduction lines already read (paycheck_deductions).
void add_statement_deductions(const std::vector<PaycheckDeduction>& lines, const std::string& job);

// A week the job was printed with work: its entry takes the week's taxes.
void close_worked_week(const std::string& job, const Decimal& fed, const Decimal& fica, const Decimal& state,
                       const Decimal& local);
// A week without work: the job is remembered for the payroll numbers and gets a no-work entry.
void close_week_without_work(const std::string& job, Day first_day, Day last_day);

struct StatementLine {
    std::string text;  // empty: a free line the page draws blank
    Decimal amount;
};
// The deduction lines of the entry's statement page: local tax, assessments, then the entry's
// deductions by description. A page has 17 lines (15 on the Florida form); deductions beyond
// them are summed into its last line, never dropped.
std::vector<StatementLine> statement_lines(const StatementEntry& entry, std::size_t lines = 17);

// A statement's day in words: "14th day of June, 2024".
std::string day_in_words(Day d);

// The job's remarks on a statement's two lines: 55 characters a line (40 when written in
// capitals), broken at the first blank from there on, else cut ten characters later with a "-".
std::pair<std::string, std::string> remark_lines(const std::string& remarks);

// How a statement form lays out its page.
enum class StatementLayout : std::uint8_t { Traditional, Dd879, Wh347, Florida, Plain };

// A statement of compliance form (PRLIM:GENERAL) as its page prints it.
struct StatementPage {
    std::uint8_t form;
    const char* band;
    const char* title;
    StatementLayout layout;
    std::size_t lines;                     // deduction lines of the page
    std::size_t exceptions;                // exception rows the form has room for
    const char* signature = nullptr;       // the signature picture's control; none on the form
    const char* signature_text = nullptr;  // the typed signature's control
};
const StatementPage* statement_page_of(std::uint8_t form);
// The longest paragraph (1) the form's page makes room for: names as wide as their fields.
std::string longest_statement_paragraph(const StatementPage& page, bool on_its_own);

// The statement page of a job's week in one of the forms, as the certified run prints it after
// the week's totals and the statement procedures print it on its own. The band reads what the
// last compose left; JCH holds the job while the page prints.
class StatementSheet {
  public:
    // on_its_own: the page of a statement procedure rather than of the certified run (a free
    // deduction line of 28 underscores rather than 40, DD Form 879's own paragraph (1)).
    StatementSheet(const StatementPage* page, report::Rect area, bool on_its_own = false)
        : page_(page), area_(area), on_its_own_(on_its_own), blank_(on_its_own ? 28 : 40, '_') {}
    StatementSheet(const StatementSheet&) = delete;  // the band's controls read this sheet
    StatementSheet& operator=(const StatementSheet&) = delete;
    // Signature pictures taken out of storage for the run are removed once its pages are done.
    ~StatementSheet();

    void add_band(report::Band& b);
    // The page of the entry: the job (JCH) with its name and contract number as the certified
    // pages head it, the company, the payroll number (none: not known) and the date printed.
    void compose(const StatementEntry& entry, const SystemsRecord& company, const std::string& job_name,
                 const std::string& contract, std::optional<std::uint32_t> payroll_number, Day date);
    // The composed page on the report's controls, before its band prints: the job's signature
    // picture, or its typed signature in the signature's own font; each exception in a face that
    // holds it in its column.
    void apply_page(report::Report& r);
    const StatementPage* page() const { return page_; }
    report::Rect area() const { return area_; }

  private:
    class Flow;
    const StatementPage* page_;
    report::Rect area_;
    bool on_its_own_;
    std::string blank_;
    std::vector<StatementLine> lines_;
    std::array<std::string, 16> crafts_, explanations_;
    std::map<std::string, report::Font> exception_fonts_;  // as laid out, by control
    std::string submitter_, submitter_line_, paragraph1_, remarks_, company_name_, job_name_;
    std::optional<std::uint32_t> payroll_number_;
    Decimal fed_, fica_, state_;
    Day date_ = 0, first_day_ = 0, last_day_ = 0;
    bool prime_ = true;
    bool signatory_named_ = false;  // a statement of the run named its signatory
    std::string signature_text_, signature_file_;
    std::optional<report::Font> signature_font_;
    std::vector<std::string> extracted_;
    std::optional<report::Font> text_font_;  // the typed signature control's own font
    void read_signature();
    report::Font user_font() const;
    // The blocks of each layout, and the parts they share.
    void lay_out_879(Flow& f);
    void lay_out_traditional(Flow& f);
    void lay_out_347(Flow& f);
    void lay_out_florida(Flow& f);
    void lay_out_plain(Flow& f);
    void withholdings(Flow& f, std::initializer_list<std::size_t> column_ends, bool long_labels);
    void fringe_paragraphs(Flow& f, bool boxed, bool split);  // split: (b) heads the next column
    void exceptions(Flow& f, const char* craft_head, std::size_t pairs, bool ruled);
    void submitter_and_paragraph1(Flow& f);
    void paragraphs_2_and_3(Flow& f);
    void remarks(Flow& f);
    void signature_area(Flow& f, report::Mils dx, report::Mils h);  // from dx on, h high
};

}  // namespace qal::reports::compliance::certified
