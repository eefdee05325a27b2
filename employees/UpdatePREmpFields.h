#pragma once
// The employee form's code entries and field rules, over the records: which dictionary each
// code of the Rates tab must name and the description shown beside it, the employee's own state
// and locality rows a tax state needs, the duplicate checks of a new id and an SSN, the letter
// case remembered per text field and the date boxes' keys.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/file_manager.h"
#include "platform/framework/popup_menu.h"
#include "platform/runtime/value.h"

namespace qal::employees {

// ---- code entries ------------------------------------------------------------------------------

enum class CodeRule {
    TaxState,     // adds the employee's state row; copied into the other three states on an insert
    StateRow,     // the employee must own a state row for it
    LocalityRow,  // the employee must own a locality row for it
    Described,    // its description is shown beside it when set
    Job,          // its name is shown beside it, blank for a blank job
    CostCode,     // keeps its category suffix; its description is shown
};

struct CodeEntry {
    const char* entry;   // "?PRE:WCOMP"
    const char* field;   // the employee's field, "WComp"
    const char* button;  // the look-up button beside it
    int picker;          // the picker's number in the form's dispatch
    data::FileManager& (*file)();
    data::Key key;
    const char* key_field;   // the dictionary's code field
    const char* name_field;  // its description field ("" none)
    CodeRule rule;
    const char* description;  // the control showing the description ("" none)
};

const std::array<CodeEntry, 15>& CodeEntries();
const CodeEntry* CodeEntryOf(std::string_view entry);

// The employee's value of the entry's field in the PRE buffer.
Value CodeValue(const CodeEntry& c);
// Whether the dictionary holds the code (a cost code by its first COSTCODELEN characters); the
// dictionary's buffer holds the row found.
bool CodeExists(const CodeEntry& c, const Value& code);
// Puts the code into the dictionary's key field, for its picker.
void PositionCode(const CodeEntry& c, const Value& code);
// The code of the row the picker left in the dictionary's buffer.
Value PickedCode(const CodeEntry& c);
// The first 30 characters of the description of the employee's code; blank when not found.
std::string CodeDescription(const CodeEntry& c);

// A cost code with the category suffix kept from before a pick put back behind it; without a
// suffix, a bare code of exactly COSTCODELEN characters gets "L" (labour).
std::string CostCodeWithSuffix(std::string_view code, std::string_view suffix);
// The 4 characters behind the first COSTCODELEN of a longer code ("" for a bare one).
std::string CostCodeSuffix(std::string_view code);
int CostCodeLength();

// ---- the employee's state and locality rows -----------------------------------------------------

// The first PREmpS row at or after (employee, state) is that employee's row of that state. The
// PREmpS buffer and current row stay as they were.
bool EmployeeHasState(std::uint32_t employee, std::string_view state);
bool EmployeeHasLocality(std::uint32_t employee, std::string_view locality);
// Adds the employee's PREmpS row of the state when there is none. Its withholding table: the
// first of the state (PRTT:KEYSTATEID order) whose name starts with the marital letter (case
// ignored; none given: the first of the state), else the first of the state, else 0. Failures
// show the file error + " Autoincrementing PREmpS" or " Inserting PREmpS". True when a row was
// added. The PREmpS buffer and current row stay as they were.
bool AddEmployeeState(std::uint32_t employee, std::string_view state, char marital = 0);

// ---- duplicates ----------------------------------------------------------------------------------

struct OtherEmployee {
    std::uint32_t id = 0;
    std::string name;  // blanks cut
    bool executive = false;
};
// The employee on file with the id and a name (a row with a blank name does not count).
std::optional<OtherEmployee> EmployeeWithId(std::uint32_t id);
// The first other employee in file order with the SSN (0 finds nothing).
std::optional<OtherEmployee> OtherEmployeeWithSSN(std::int32_t ssn, std::uint32_t own_id);
// Whether the signed-in user may see the employee's name (executives need the executive right).
bool MayName(const OtherEmployee& e);

// ---- letter case of text fields ------------------------------------------------------------------

struct CaseField {
    const char* control;
    const char* key;  // under which GETCASE remembers it
};
const std::array<CaseField, 24>& CaseFields();
// "DEF", "CAP" or "UPR": the remembered mode, or the one the switches give (all capitals first).
std::string CaseMode(std::string_view remembered, bool upper, bool capitalized);
// "• small text|   Capitalized Text|   ALL CAPS" and the like: the current mode marked.
std::string CaseMenuText(std::string_view mode);
// The menu of that text, its items named "DEF", "CAP" and "UPR".
framework::PopupMenu CaseMenu(std::string_view mode);

// ---- date boxes ----------------------------------------------------------------------------------

struct DateBox {
    const char* entry;
    const char* calendar;  // the button F2 presses
    const char* field;     // the employee's field
    bool date_keys;        // hands the date keys to the date editor
};
const std::array<DateBox, 3>& DateBoxes();

}  // namespace qal::employees
