#pragma once
// The frame every state wage file is written through: records laid out from tables (position,
// width, source), the employees of the file's state with their quarter figures, the employer's
// fields, the error list and the end of an export (work file, the question, the copy written
// whole and readable by its owner only, since it holds social security numbers).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly::wagefiles {

// How a field is filled: text left-justified in blanks, or digits zero-filled on the left.
enum class WageFill : std::uint8_t { Text, Zeros };

// One field of a record: its first position (1-based), width and fill; the source is a literal
// when it starts with "=", else the name of a value of the record.
struct WageField {
    int from;
    int width;
    WageFill fill;
    const char* source;
};

struct WageRecordLayout {
    const char* kind;  // "RA", "E" ...
    int length;        // characters of data, CR LF follows
    std::span<const WageField> fields;
};

// The values of one record by name: texts as they go in, amounts in dollars (written in cents).
struct WageValues {
    std::map<std::string, std::string> text;
    std::map<std::string, Decimal> amount;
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

// The fiscal periods of the quarter's months, whose start and end differ.
struct WagePeriod {
    std::uint16_t number = 0;
    Day start = 0, end = 0;
    std::uint8_t quarter = 0;
};
std::vector<WagePeriod> MonthPeriods(bool downward);

// The records of one file, built in memory and kept for the work file.
class WageFileWork {
  public:
    // A file that validates lists a refused amount as an error row (id: who the record is
    // about) and can no longer be finished; one that does not tells refused().
    explicit WageFileWork(bool validates) : validates_(validates) {}

    // Lays out the record; false, writing nothing, when an amount is negative or wider than its
    // field (or any digits field is): never a cut figure or a sign among the zeros.
    bool write(const WageRecordLayout& layout, const WageValues& values, const std::string& id,
               const std::string& who);
    std::size_t records() const { return records_.size(); }
    const std::string& refused() const { return refused_; }
    bool blocked() const { return blocked_; }
    bool validates() const { return validates_; }

    // An error row of the list: reference, entry, record kind and the id it is about.
    void add_error(const std::string& id, const std::string& reference, const std::string& entry,
                   const std::string& kind, const std::string& description = {});

    std::string bytes() const;

  private:
    bool validates_;
    bool blocked_ = false;
    std::vector<std::string> records_;
    std::string refused_;
};

// Cents of an amount as digits; nullopt when negative.
std::optional<std::string> CentsText(const Decimal& dollars);

// How a writer ended: the file written, refused with a message (nothing written, the window
// stays), or halted over its error list (nothing written, the window closes).
enum class WageFileEnd : std::uint8_t { Written, Refused, Halted };

// The end of an export: the work file in the data folder, the error list and its question when
// the file validates, the copy over the chosen name, the message and the file manager.
WageFileEnd FinishWageFile(WageFileWork& work, const char* work_name, const WageFileInput& input);

}  // namespace qal::reports::quarterly::wagefiles
