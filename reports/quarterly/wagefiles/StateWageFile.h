#pragma once
// The frame of the state wage files: records laid out from tables (position, width, source)
// through the one fixed-width record writer, for every state wage file; and for the files of the
// export window the employees of the file's state with their quarter figures, the employer's
// fields, the error list and the end of an export (work file, the question, the copy written
// whole and readable by its owner only, since it holds social security numbers).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PREmp.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/packed_rows.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::quarterly::wagefiles {

// How a field is filled: text left-justified in blanks (in capitals throughout when the value
// has no small letters), digits or an amount zero-filled on the left, text in capitals, or text
// as it is given.
enum class WageFill : std::uint8_t { Text, Zeros, Upper, AsGiven };

// One field of a record: its first position (1-based), width and fill; the source is a literal
// when it starts with "=", else the name of a value of the record.
struct WageField {
    int from;
    int width;
    WageFill fill;
    const char* source;
};

// A record as another layout has it, changed: the fields it leaves out, named by their first
// positions, and the fields it adds (a field placed anew is left out and added), in position order.
// A position to leave out that the record lacks fails the build.
template <std::size_t N, std::size_t Out, std::size_t In = 0>
constexpr std::array<WageField, N - Out + In> ChangedRecord(const WageField (&base)[N],
                                                            const int (&left_out)[Out],
                                                            std::span<const WageField, In> added = {}) {
    std::array<WageField, N - Out + In> out{};
    std::size_t n = 0, taken = 0;
    for (const WageField& f : base) {
        bool dropped = false;
        for (int from : left_out) dropped = dropped || f.from == from;
        if (dropped)
            ++taken;
        else
            out[n++] = f;
    }
    if (taken != Out) throw "a position to leave out is not one of the record's fields";
    for (const WageField& f : added) {
        std::size_t at = n++;
        for (; at > 0 && out[at - 1].from > f.from; --at) out[at] = out[at - 1];
        out[at] = f;
    }
    return out;
}
template <std::size_t N, std::size_t Out, std::size_t In>
constexpr std::array<WageField, N - Out + In> ChangedRecord(const WageField (&base)[N],
                                                            const int (&left_out)[Out],
                                                            const WageField (&added)[In]) {
    return ChangedRecord<N, Out, In>(base, left_out, std::span<const WageField, In>(added));
}

struct WageRecordLayout {
    const char* kind;  // "RA", "E" ...
    int length;        // characters of data, CR LF follows
    std::span<const WageField> fields;
};

// The values of one record by name: texts as they go in, amounts in dollars (written in cents),
// and values the writer knows will not do, with why (reported when the layout reaches them).
struct WageValues {
    // Found by the layouts' names as they stand (std::less<>), no string made for each field.
    std::map<std::string, std::string, std::less<>> text;
    std::map<std::string, Decimal, std::less<>> amount;
    std::map<std::string, std::string, std::less<>> refused;
};

// Why a field could not hold its value.
enum class WageRefused : std::uint8_t {
    Amount,     // negative, or wider than the field in cents
    TooWide,    // digits wider than the field
    Character,  // a character with no form in the file's character set
    Given,      // refused by the writer (WageValues::refused)
};

// The first field of a record that could not hold its value.
struct WageRefusal {
    const WageField* field = nullptr;
    WageRefused why_kind = WageRefused::Given;
    std::string value;  // as given; an amount in dollars
    Decimal amount;     // for WageRefused::Amount
    std::string why;    // for Character and Given
};

// One record laid out from its table through the fixed-width record writer; on a refusal the
// line is not to be written.
struct WageRecordText {
    std::string line;
    std::optional<WageRefusal> refused;
};
WageRecordText LayOutWageRecord(const WageRecordLayout& layout, const WageValues& values);

// A layout's fields bound once to where their values are in one WageValues, kept for many records
// of a file: each record changes the values in place (adding or removing no name) and is laid out
// with no look-up by name, exactly as LayOutWageRecord lays out the layout and the values.
class BoundWageRecord {
  public:
    // Both are kept by reference and must outlive the binding.
    BoundWageRecord(const WageRecordLayout& layout, const WageValues& values);
    WageRecordText lay_out() const;
    const WageRecordLayout& layout() const { return layout_; }

  private:
    struct Source {
        enum Kind : std::uint8_t { Literal, Amount, Text, Missing } kind = Missing;
        std::string_view literal;
        const Decimal* amount = nullptr;
        const std::string* text = nullptr;
    };
    const WageRecordLayout& layout_;
    const WageValues& values_;
    std::vector<Source> sources_;  // one a field, in the layout's order
};

// What the export window hands its writers.
struct WageFileInput {
    std::uint16_t year = 0;  // earnings year
    std::uint8_t quarter = 0;
    std::string account_number;  // the window's State Account Number
    std::string file_name;
    std::string contact_name, contact_phone, contact_extension, contact_email, contact_fax;
    std::string amended;  // "Y", "N" or blank
};

// The employer fields the Florida and Massachusetts files share.
struct WageEmployer {
    std::string id, name, street, city, state, zip;
    std::string state_account;  // the state's tax id without formatting, 8 characters
    std::string state_tax_id;   // as stored
    Decimal employer_rate, employee_rate;
};
WageEmployer ReadWageEmployer(const std::string& state);

// "03", "06", "09", "12" for quarters 1 to 4.
std::string QuarterMonth(std::uint8_t quarter);
// Digits of a text, every formatting character removed.
std::string DigitsOnly(const std::string& s);
// The text without its first ".".
std::string WithoutFirstPeriod(const std::string& s);

// One employee of the file's state with a prior-figures row of the earnings year.
struct WageEmployee {
    std::uint32_t id = 0;
    Decimal gross, unemployment;  // the quarter's figures in effect
};
std::vector<WageEmployee> StateWageEmployees(const std::string& state, std::uint16_t year,
                                             std::uint8_t quarter);

// The fields of an employee's row (PREmp) the three writers' records and selections take.
struct WageEmployeeRow {
    decltype(PREmpRecord::EmployeeID) EmployeeID{};
    decltype(PREmpRecord::SSN) SSN{};
    decltype(PREmpRecord::FirstName) FirstName;
    decltype(PREmpRecord::Middle) Middle;
    decltype(PREmpRecord::LastName) LastName;
    decltype(PREmpRecord::Suffix) Suffix;
    decltype(PREmpRecord::PayPeriods) PayPeriods;
    decltype(PREmpRecord::HireDate) HireDate{};
    decltype(PREmpRecord::TerminationDate) TerminationDate{};
    decltype(PREmpRecord::Executive) Executive{};
    decltype(PREmpRecord::Status) Status{};
};

// The PREmp rows of a file's employees with the fields the three writers' records and
// selections take: kept from one pass of the file when the employees are at least half of the
// company's, else fetched one by one as asked for.
class WageEmployeeRows {
  public:
    explicit WageEmployeeRows(const std::vector<WageEmployee>& employees);
    // The employee's fields as stored; false, the row blank but for the id, when the employee
    // has no row.
    bool fetch(std::uint32_t id, WageEmployeeRow& row) const;

  private:
    std::optional<PackedRows> rows_;
};

// Each paycheck of the employees, in PRTR with the fields named (and its employee's), handed to
// each once: in one pass of the file in record order when they are at least half of the company's
// employees (the pass then reads few other paychecks), else in a walk by employee for each; the
// order of the paychecks is the walk's or the file's.
void EachPaycheckOf(std::vector<std::uint32_t> employees, std::span<const std::string_view> fields,
                    const std::function<void()>& each);

// The fiscal periods of the quarter's months, whose start and end differ.
struct WagePeriod {
    std::uint16_t number = 0;
    Day start = 0, end = 0;
    std::uint8_t quarter = 0;
};
std::vector<WagePeriod> MonthPeriods(bool downward);

// The records of one file, each written as it is laid out into the chosen file's work file (the
// one whole-file writer's, owner-only, put in place only when the export ends well), so a file of
// any size holds no more than a piece of its records in memory.
class WageFileWork {
  public:
    // A file that validates lists a refused amount as an error row (id: who the record is
    // about) and can no longer be finished; one that does not tells refused().
    WageFileWork(bool validates, const WageFileInput& input);

    // Lays out the record; false, writing nothing, when an amount is negative or wider than its
    // field (or any digits field is): never a cut figure or a negative amount.
    bool write(const WageRecordLayout& layout, const WageValues& values, const std::string& id,
               const std::string& who);
    bool write(const BoundWageRecord& record, const std::string& id, const std::string& who);
    std::size_t records() const { return records_; }
    const std::string& refused() const { return refused_; }
    bool blocked() const { return blocked_; }
    bool validates() const { return validates_; }

    // An error row of the list: reference, entry, record kind and the id it is about.
    void add_error(const std::string& id, const std::string& reference, const std::string& entry,
                   const std::string& kind, const std::string& description = {});
    // The error row of a mandatory field left blank, named with its positions in the layout; the
    // entry shows the blank field unless one is given.
    void add_blank(const std::string& id, const WageRecordLayout& layout, const char* source,
                   const std::string& name, const std::string& entry = {});

    // The records put in place over the chosen name; the first failure of making or writing the
    // work file is answered here, when the file would have been copied out.
    FileResult commit();
    // The records dropped, the chosen file untouched.
    void discard() { file_.discard(); }

  private:
    bool validates_;
    bool blocked_ = false;
    std::size_t records_ = 0;
    std::string refused_;
    WholeFile file_;
    FileResult opened_;
};

// How a writer ended: the file written, refused with a message (nothing written, the window
// stays), or halted over its error list (nothing written, the window closes).
enum class WageFileEnd : std::uint8_t { Written, Refused, Halted };

// The end of an export: the error list and its question when the file validates, the records
// put in place over the chosen name, the message and the file manager.
WageFileEnd FinishWageFile(WageFileWork& work, const WageFileInput& input);

}  // namespace qal::reports::quarterly::wagefiles
