#pragma once
// Time import definitions: PRLimits rows of the family "Timesheet Import". A definition holds its
// file name split over two fields and its layout (three characters a field: the field's code and
// its length as two digits) split over three; these routines join and split them, and the code
// table says what each field is called, how its value is read and how the preview shows it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PRLimits.h"

namespace qal::transfer {

inline constexpr std::string_view kTimeImportFamily = "Timesheet Import";
inline constexpr std::string_view kTarnockDevice = "*Timesheets Exported from Tarnock";
inline constexpr std::string_view kAboutTimeDevice = "*Timesheets Exported from About Time";
inline constexpr std::size_t kLayoutWidth = 130;  // 43 fields
inline constexpr std::size_t kFileNameWidth = 160;

// How the reader takes a field's value.
enum class ValueKind : std::uint8_t {
    Skip,
    Text,
    Whole,
    Number,
    Shifted,
    Hours,
    Time,
    Date,
    ImportCode,
    CostCode
};

struct FieldCode {
    char code;
    const char* name;       // as the definition form offers it
    const char* list_name;  // as the field list of the import window names it
    ValueKind kind;
};
// The fifty codes in the order the item editor offers them, "Unused" last.
std::span<const FieldCode> TimeFieldCodes();
// nullptr for a code outside the table.
const FieldCode* FindTimeCode(char code);
// The code of a name of the table; 'U' for any other name.
char TimeCodeOfName(std::string_view name);
// The name of a code; "Unused" for a code outside the table.
std::string TimeNameOfCode(char code);

struct LayoutEntry {
    char code = 'U';
    int length = 0;  // 0 to 99; matters for fixed-position files only
};
// The entries of a layout string: whole entries only, up to "###" when stop_at_hashes.
std::vector<LayoutEntry> DecodeLayout(std::string_view layout, bool stop_at_hashes = false);
// The layout string of the entries, cut at 130 characters.
std::string EncodeLayout(std::span<const LayoutEntry> entries);

// The definition's layout (NameFrom, NameTo and Groups joined) and its file name (W2Filename and
// Filename joined), and their storing back: a file name longer than the two fields is refused
// whole (false, said), the definition keeping what it had.
std::string StoredLayout(const PRLimitsRecord& d);
void StoreLayout(PRLimitsRecord& d, std::string_view layout);
std::string DefinitionFile(const PRLimitsRecord& d);
bool StoreDefinitionFile(PRLimitsRecord& d, std::string_view name);

// The fourteen date formats of the "Date Field Format" list, in its order.
std::span<const char* const> ImportDateFormats();

// A column of the preview list, by the field list name.
struct PreviewColumn {
    const char* list_name;
    int width;
    bool right;
    int indent;
    const char* heading;
    const char* picture;
};
const PreviewColumn* FindPreviewColumn(std::string_view list_name);

}  // namespace qal::transfer
