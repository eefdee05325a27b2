#pragma once
// Handcheck import definitions (PRLimits rows of the family "Handcheck Import") and the reading
// of their files: a header layout (one line per check) and a detail layout (pay and deduction
// lines), in one file or two. The lines go through the one reader of the imports; each check's
// employee is identified and each detail line translated and checked. Accepted checks are written
// into a batch as handchecks the handcheck form opens and the posting takes like typed ones.
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "timesheets/transfer/import/ImportFileReader.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/import/ImportTranslation.h"
#include "timesheets/transfer/import/TimeImportRows.h"

namespace qal::transfer {

inline constexpr std::string_view kHandcheckImportFamily = "Handcheck Import";
inline constexpr std::size_t kHandcheckLayoutWidth = 100;  // 33 fields

struct HandcheckCode {
    char code;
    const char* name;
};
// The header codes and the detail codes in their pick-list order (both record-type entries first).
std::span<const HandcheckCode> HandcheckHeaderCodes();
std::span<const HandcheckCode> HandcheckDetailCodes();
std::string HandcheckNameOfCode(bool detail, char code);       // "Unused" outside the table
char HandcheckCodeOfName(bool detail, std::string_view name);  // 'U' outside the table
// The names a layout list offers: the record type of the file type first, "Unused" last.
std::vector<std::string> HandcheckPickList(bool detail, bool two_files);

// The detail layout is NameFrom + NameTo; both layouts hold at most 100 characters.
std::string HandcheckDetailLayout(const PRLimitsRecord& d);
void StoreHandcheckDetailLayout(PRLimitsRecord& d, std::string_view layout);
std::string EncodeHandcheckLayout(std::span<const LayoutEntry> entries);

using HandcheckMoney = DecimalField<11, 2>;

struct HandcheckHeaderRow {
    FixedString<1> IQRECORDTYPE;
    std::uint32_t IQRECORDID = 0;
    std::uint32_t IQEMPLOYEEID = 0;
    FixedString<50> IQEMPLOYEENAME;
    FixedString<10> IQCHECKNO;
    Day IQCHECKDATE = 0;
    Day IQENDDATE = 0;
    HandcheckMoney IQNETPAY, IQFEDTAX, IQSTATETAX, IQLOCALTAX, IQSOCIALSECURITY, IQMEDICARE, IQDISABILITY,
        IQGROSS;
    FixedString<1> IQFORCEFICAMATCH;
    FixedString<20> IQEXTERNALEMPLOYEEID;
    std::uint32_t IQRECNO = 0;
    long Background = -1;    // every column's normal background
    std::string ValueError;  // a value of the line too large for its field: the check is refused
};

struct HandcheckDetailRow {
    FixedString<1> DQRECORDTYPE;
    std::uint32_t DQRECORDID = 0;
    FixedString<1> DQTYPE;
    Day DQDATE = 0;
    DecimalField<7, 2> DQREGHRS, DQOVTHRS, DQPREMHRS, DQPIECEWORKUNITS;
    DecimalField<9, 2> DQAMOUNT;
    Time DQSTARTTIME = 0, DQFINISHTIME = 0;
    FixedString<30> DQCOSTDISTRIBUTION;
    std::uint8_t DQDTYPE = 0;  // 1 job, 2 G/L account, 3 equipment
    FixedString<10> DQGLACCOUNT;
    FixedString<10> DQJOBID;
    FixedString<14> DQCOSTCODE;
    FixedString<10> DQEQUIPMENT;
    FixedString<10> DQCATEGORY;
    FixedString<30> DQDESCRIPTION;
    std::uint8_t DQTIMESHEETTYPE = 0;
    std::uint8_t DQDEDUCTION = 0;
    FixedString<8> DQCERTID;
    FixedString<10> DQWCID;
    FixedString<2> DQWCSTATE;
    FixedString<10> DQLBID;
    FixedString<2> DQLBSTATE;
    FixedString<2> DQSTATE;
    FixedString<2> DQUNEMPSTATE;
    FixedString<5> DQLOCAL;
    std::uint8_t DQFRINGETABLE = 0;
    std::uint32_t DQRECNO = 0;
    std::string ValueError;  // a value of the line too large for its field: the line is refused
};

struct HandcheckPreview {
    std::vector<HandcheckHeaderRow> HandcheckHeaderQueue;  // by employee id
    std::vector<HandcheckDetailRow> HandcheckDetailQueue;
    std::uint32_t definition = 0;
    std::vector<std::string> digests;  // of the files read, kept by Import
};

// A date of the definition's format ("YY-MM-DD" as well as the fourteen offered); 0 when none.
Day ReadHandcheckDate(std::string_view text, std::string_view format);
void ClearHandcheckHeader(HandcheckHeaderRow& row);
// Fills the thread's ImportFieldQueue from the header layout (the employee name first) and
// answers the field list names of the preview's columns, in order.
std::vector<std::string> BuildHandcheckFieldList(const PRLimitsRecord& d);
// A preview column's value of a header row, by field list name.
std::string HandcheckColumnText(const HandcheckHeaderRow& row, std::string_view list_name);
void ColourHandcheckRows(std::vector<HandcheckHeaderRow>& rows, long bar);

// The reading of one definition's files; rejected lines go to the thread's ErrQue.
class HandcheckReader {
  public:
    explicit HandcheckReader(const PRLimitsRecord& d);
    // One file: header lines (an "H" as first or second character) and the detail lines below them.
    void LoadHandcheckFile(HandcheckPreview& p);
    // Two files tied by their record ids.
    void LoadHandcheckHeaderFile(HandcheckPreview& p);
    void LoadHandcheckDetailFile(HandcheckPreview& p);
    // The same over lines in memory (the files' lines, or texts numbered from 1). A refused line
    // refuses its whole check, and every line of a refused check is listed with its line number.
    void ReadOneFile(const std::vector<ImportLine>& lines, HandcheckPreview& p);
    void ReadHeaderLines(const std::vector<ImportLine>& lines, HandcheckPreview& p);
    void ReadDetailLines(const std::vector<ImportLine>& lines, HandcheckPreview& p);
    void ReadOneFile(const std::vector<std::string>& lines, HandcheckPreview& p);
    void ReadHeaderLines(const std::vector<std::string>& lines, HandcheckPreview& p);
    void ReadDetailLines(const std::vector<std::string>& lines, HandcheckPreview& p);

    // The checks read pass the handcheck form's checks (an unbalanced one is refused with both
    // figures) and carry a number the file uses once; the others go with their lines, listed.
    void CheckHandchecks(HandcheckPreview& p);

    bool IdentifyHandcheckEmployee(HandcheckHeaderRow& row, std::string& message) const;
    // A detail line's own checks: a deduction on file, what a pay line is charged to as the line
    // forms check it (a G/L line given no account taking the employee's default account).
    bool CheckHandcheckLine(HandcheckDetailRow& row, std::string& message,
                            std::string_view default_account = {}) const;

  private:
    enum class File : std::uint8_t { Header, Detail };
    // Lists the line as refused, naming its file when the checks come in two.
    void list(File file, std::uint32_t line, std::string_view text) const;
    std::string account_of(std::uint32_t employee) const;  // what the employee's G/L lines cost to
    void settle_refusals(HandcheckPreview& p, bool name_checks);
    char separator() const;
    void cut_header(std::string_view line, HandcheckHeaderRow& row) const;
    void cut_detail(std::string_view line, HandcheckDetailRow& row) const;
    const PRLimitsRecord definition_;
    EmployeeIndex employees_;
    std::vector<LayoutEntry> header_, detail_;
    TranslationTable table_;
    std::set<std::uint32_t> refused_;  // the record ids of checks refused with a line of theirs
    bool two_files_ = false;
};

struct HandcheckPostResult {
    bool ok = false;
    std::size_t checks = 0, lines = 0, deductions = 0;
    std::string failure;  // why nothing was written
};
// Writes the previewed checks into the batch in one unit of work: all or nothing.
HandcheckPostResult PostHandchecks(std::uint32_t batch, const HandcheckPreview& p);

}  // namespace qal::transfer
