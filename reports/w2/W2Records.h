#pragma once
// The W-2 forms of the latest W-2 run, kept for the process: one row per form in the order
// stored (the forms print in that order), the totals by state, the W-3 figures and the run's
// variables. The run clears and builds them; the form reports, the e-mail split and the CSV file
// read them while the run calls them.
#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComputeW2Preview.h"
#include "core/W2YearRows.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/spill_records.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "reports/w2/W2Mag.h"

namespace qal::reports::w2 {

// Boxes 15 to 20 of one state row.
struct W2StateRow {
    InlineText<2> state;
    InlineText<20> id;  // the employer's id for the state
    Decimal wages, tax, local_wages, local_tax;
    InlineText<20> locality;
};

struct W2Record {
    InlineText<20> W2CONTROL;
    InlineText<12> W2FEDTAXID;
    InlineText<50> W2COMPANYNAME, W2COMPANYONE, W2COMPANYTWO, W2COMPANYTHREE;
    InlineText<11> W2SSN, W2SSNMASKED;
    InlineText<40> W2FIRSTMIDDLE, W2LASTNAME;
    InlineText<30> W2LASTNOSUFFIX;
    InlineText<5> W2SUFFIX;
    InlineText<50> W2FULLNAME;
    InlineText<50> W2LINEONE, W2LINETWO, W2LINETHREE;
    std::array<Decimal, 12> box{};  // boxes 1 to 11 at their own numbers
    std::array<InlineText<10>, 4> box12_code;
    std::array<Decimal, 4> box12_amount{};
    InlineText<1> W2BOX13A, W2BOX13B, W2BOX13C;
    std::array<InlineText<20>, 4> box14_desc;
    std::array<Decimal, 4> box14_amount{};
    std::array<W2StateRow, 2> states;
    std::uint32_t W2EMPLOYEEID = 0;  // 0 on the totalling W-2
    InlineText<250> W2PDFFILENAME;
};

// A W-2 record as the queue keeps it.
struct W2RecordCodec {
    static void encode(const W2Record& r, SpillWriter& out);
    static W2Record decode(SpillReader& in);
};

// The run's W-2 records in the order stored. A year's run holds one or more for every employee,
// each with a social security number: they are kept in a spill file past a small window.
class W2RecordQueue {
  public:
    using Records = SpilledRecords<W2Record, W2RecordCodec>;
    using const_iterator = Records::const_iterator;

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    void push_back(const W2Record& r);
    W2Record operator[](std::size_t i) const { return records_[i]; }
    W2Record back() const { return records_.back(); }
    void set(std::size_t i, const W2Record& r);
    void clear();
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }

    // W2EMPLOYEEID of record i, the record not read.
    std::uint32_t employee_at(std::size_t i) const { return employees_[i]; }
    // The first record of the employee, null when none; it holds until the queue next changes.
    const W2Record* first_of(std::uint32_t employee) const;

  private:
    Records records_;
    std::vector<std::uint32_t> employees_;              // W2EMPLOYEEID of each record
    mutable std::map<std::uint32_t, W2Record> firsts_;  // those first_of handed out
};

struct StateTotal {
    FixedString<2> QSTATE;
    FixedString<20> QSTATEID;
    Decimal QBOX16, QBOX17, QBOX18, QBOX19;
    std::uint16_t QCOUNT = 0;
};

struct CodeAmount {
    std::string code;
    Decimal amount;
};

struct W3Figures {
    FixedString<20> W3CONTROL;
    std::array<Decimal, 15> box{};  // W3BOX1 .. W3BOX14 at their own numbers (9 prints nowhere)
};

// The six box options in force for the employee being assembled.
struct W2BoxOptions {
    std::uint8_t print_local_tax_info = 0;
    std::uint8_t print_deductions_in_box12 = 1;
    std::uint8_t include_nontax_in_box1 = 0;
    std::uint8_t deduct_non_ss = 0;
    std::uint8_t deduct_non_mc = 0;
    std::uint8_t include_125 = 0;
};

// The employer as the run's W-2s show it.
struct W2Employer {
    FixedString<12> fed_tax_id;
    FixedString<50> name;
    std::array<FixedString<50>, 3> lines;  // the address block
};

// The options as the W-2 computation of the boxes takes them.
core::W2Options W2PreviewOptions(const W2BoxOptions& o);

// Everything one run leaves for its callees.
struct W2RunData {
    W2RecordQueue W2Queue;
    std::vector<StateTotal> StateTotalsQueue;
    std::vector<CodeAmount> Box12Totals;  // by code over the employee W-2s
    std::vector<CodeAmount> Box14Totals;  // by description over the employee W-2s
    W3Figures w3;
    std::string TAXYEAR;            // the W-2 year, 4 characters
    Decimal SSLIMIT;                // the Social Security wage base of the year
    std::string COPYSET = "Fed";    // "Fed" or "Emp" while the forms print
    std::uint8_t PREFORMATTED = 0;  // 1 = blank paper with the form drawn
    std::uint32_t COUNT = 0;        // W-2 forms assembled (the totalling W-2 not counted)
    bool W2CREATED = false;
    std::array<Decimal, 20> total{};  // run totals of boxes 1 to 11 and 16 to 19
    // The employee copies' PDF made for the e-mail split (one page a W-2 record), "" when none.
    std::string employee_pdf;
    std::string employee_masked_pdf;  // the same pages with every SSN masked
    // The run's own private folder the two are made in, gone when the run ends.
    std::shared_ptr<RunFolder> mail_folder;
    // Read once for the run's forms: the first Systems row (the employer) and the PRState ids in
    // record order (the control numbers' state positions).
    std::optional<SystemsRecord> company;
    std::optional<W2Employer> employer;
    std::optional<std::vector<std::string>> state_order;
    // While the run runs: the employees' other rows of the year, and the electronic file it
    // feeds as it goes (both gone when the run ends).
    std::optional<core::W2YearRows> year_rows;
    std::unique_ptr<Efw2Feed> efile;
    // The queue position of each employee's last further W-2 of box 12 items.
    std::map<std::uint32_t, std::size_t> further_w2;

    // A new run: everything empty and zero (the W-3 figures too, so a run without W-2s never
    // prints an earlier run's figures).
    void reset();
    // The first row of the employee (the employee W-2, stored before any further-state W-2).
    const W2Record* first_of(std::uint32_t employee) const;
};

// The run's data, one for the process. Only the run that holds the W2RunGuard changes it.
W2RunData& W2Run();

// Held by a W-2 run while it runs: a second run in the process is refused meanwhile.
class W2RunGuard {
  public:
    W2RunGuard();
    ~W2RunGuard();
    W2RunGuard(const W2RunGuard&) = delete;
    W2RunGuard& operator=(const W2RunGuard&) = delete;
    bool held() const { return held_; }

  private:
    bool held_ = false;
};

// ----- forming a W-2 record -----

// "E000123-S5-007": the employee, the state's position in PRState (0 when none) and the form's
// sequence; ids over six digits and sequences over 999 are written whole.
std::string ControlNumber(std::uint32_t employee, int state_position, std::uint32_t sequence);
// The position of the state among the PRState rows in record order, from 1; 0 when none.
int StatePosition(const std::string& state);
// The three address lines from two address lines and the city line.
std::array<std::string, 3> AddressBlock(const std::string& one, const std::string& two,
                                        const std::string& city, const std::string& state,
                                        const std::string& zip);

// Identity, employer and address of a W-2 of the employee in the PRE buffer (every kind but the
// totalling W-2); the first Systems row and COMPANYNAME give the employer. Raises COUNT first.
void FillIdentity(W2Record& r, bool may_see_ssn);

// The box-14 items of the employee being assembled, each with its priority.
struct Box14Item {
    std::string description;
    Decimal amount;
    int priority = 0;
};

// What the run hands AddEmployeeW2 besides the record: the automatic box-14 items it made
// (overtime, each state's SDI, localities printed in box 14) and the options in force.
struct W2Assembly {
    W2BoxOptions options;
    std::vector<Box14Item> box14;  // with priorities 1, 2, 3 ... as added
    bool railroad = false;
    bool may_see_ssn = false;
    core::W2YearRows* year_rows = nullptr;  // the run's rows of the year; null: read them
    core::W2Boxes boxes;                    // as AddEmployeeW2 worked them out
};

// Completes and stores the employee W-2 of the PRE buffer from the employee's prior figures of
// the year in the PRP buffer (an empty record when there is none) and its two state rows.
// Answers false when all its amounts are zero (nothing stored, COUNT lowered again). Writes
// nothing to the data files.
bool AddEmployeeW2(std::array<W2StateRow, 2> states, W2Assembly& a);
// A further-state W-2: boxes a to f as on the employee's W-2 and the left-over state row, every
// other box blank; a new control number; stored without the zero test, counted in COUNT and the
// state totals, not in the run totals. The employee's further W-2 of box 12 items takes the row instead
// while it has a state row free.
void AddFurtherStateW2(const W2StateRow& row, bool may_see_ssn);
// A further W-2 of the employee in PRE: boxes a to f as on the employee's W-2, every other box
// blank; counted in COUNT (the W-3's box c).
W2Record FurtherW2(bool may_see_ssn);
// The totalling W-2 and, when asked, the W-3 figures; then the run totals are zeroed.
W2Record SummaryW2();
// The totalling W-2's further forms: the run's fifth and further box 12 codes, four a form.
std::vector<W2Record> FurtherSummaryW2s();
void FormW3Figures();

}  // namespace qal::reports::w2
