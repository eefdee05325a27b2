#pragma once
// The three text files shared with the e-filing forms vendor's program: the catalogue
// "forms.txt" it supplies, and the run's "config.ini" and "AtrixData.auf" written for it.
// One record a line, fields apart by one TAB, no quoting: every text goes through VendorText.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::quarterly::vendor {

inline constexpr const char* kFormsCatalogue = "forms.txt";
inline constexpr const char* kConfigFile = "config.ini";
inline constexpr const char* kDataFile = "AtrixData.auf";
inline constexpr const char* kVendorProgram = "AatrixForms.exe";
// The identifier the vendor gave the software's maker.
inline constexpr const char* kVendorId = "DRNVLE";

// A text without trailing blanks, every control character (TAB, CR, LF...) a blank, so that no
// name or address can split a field or a record.
std::string VendorText(std::string_view text);
// Two decimals, a point, a leading minus when negative; zero gives an empty field.
std::string VendorAmount(const Decimal& amount);
// MM/DD/YYYY, empty for no date.
std::string VendorDate(Day day);

// A record of a fixed number of fields, numbered from 1; fields not set stay empty.
class VendorRecord {
  public:
    VendorRecord(std::string_view kind, int fields);
    VendorRecord& set(int field, std::string value);  // value as it is (already vendor text)
    std::string line() const;                         // fields joined by TAB, no line end
  private:
    std::vector<std::string> fields_;
};

// The seven kinds of state amount a distribution line carries, in the order they are tried.
enum class ItemKind : std::uint8_t {
    StateWithholding,
    UnempEmployer,
    UnempEmployee,
    DisabilityEmployer,
    DisabilityEmployee,
    CompEmployer,
    CompEmployee,
};
inline constexpr int kItemKinds = 7;
struct ItemKindRule {
    ItemKind kind;
    const char* name_suffix;
    bool comp;  // ELI record (else ESI)
};
const ItemKindRule& ItemKindOf(ItemKind kind);
// The vendor's item code of a kind for a state; codes outside the 51 share the last row.
std::uint16_t StateItemCode(std::string_view state, ItemKind kind);

// "forms.txt": one entry a line.
struct CatalogueEntry {
    std::string code, name, jurisdiction;
    int period_rule = 0;
    std::string description;
};
CatalogueEntry ParseCatalogueLine(std::string_view line);
std::vector<CatalogueEntry> ReadCatalogue(const std::string& data_folder);

// "config.ini" lines for a definition type ("S", "F", "H", "P").
std::vector<std::string> ConfigLines(std::string_view report_type, std::string_view form_code,
                                     const std::string& data_folder, std::string_view fed_tax_id);

struct PeriodOfRun {
    Day start = 0, end = 0;
    std::string quarter, month;  // DAT fields 3 and 4
};
struct ItemOfLine {
    ItemKind kind;
    std::string state;
    std::uint16_t code = 0;
    std::string account;
    Decimal amount;
};

std::string VerRecord(const SystemsRecord& sys);
std::string DatRecord(const PeriodOfRun& period);
std::string PimRecord(const ItemOfLine& item, std::string_view description);
std::string CmpRecord(const SystemsRecord& sys);
// prior: the employee's PRPrior row of the run's calendar year, or null.
std::string EmpRecord(const PREmpRecord& emp, const PRPriorRecord* prior);
std::string GenRecord(const PRTransRecord& check);
// check_date, period_end: the paycheck's.
std::string ItemRecord(const ItemOfLine& item, Day check_date, Day period_end, const PRDetailRecord& line);

// The non-zero items of one distribution line, in kind order (accounts left empty).
std::vector<ItemOfLine> ItemsOfLine(const PRDetailRecord& line);

// The fields the builders above read of each file (the export walks read only these): an
// employee's (EmpRecord), a paycheck's (GenRecord, ItemRecord's dates, the run's choice of
// paychecks) and a line's (ItemsOfLine, ItemRecord, the PIM description).
std::span<const std::string_view> EmpRecordFields();
std::span<const std::string_view> PaycheckRecordFields();
std::span<const std::string_view> LineRecordFields();

}  // namespace qal::reports::quarterly::vendor
