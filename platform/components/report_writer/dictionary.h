#pragma once
// The field dictionary a host hands to the report writer (LEVELSTRING): a run of entries of five
// items, each item followed by "|": label, kind, level, name, picture. Kind 1 is a root folder
// ("@ProcessedFiles", "@Others"), 2 a file or value group, 3 a joined file, 5 a field; the
// designer offers the fields under their folders and a field object prints with the picture
// given here unless it has its own.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qal::rw {

enum DictionaryKind : int {
    kDictionaryRoot = 1,
    kDictionaryFile = 2,
    kDictionaryJoinedFile = 3,
    kDictionaryField = 5,
};

struct DictionaryEntry {
    std::string label;    // "Check No", "'PRCPrint'", "@Data"
    int kind = 0;         // DictionaryKind
    int level = 0;        // as the host gives it (0 roots, -1 / -2 files, 2 / 3 fields)
    std::string name;     // "PRCP:CheckNumber"; the report type on the first root
    std::string picture;  // "@s15"; empty for folders
    std::string folder;   // fields: the label of the file or group above them
};

struct Dictionary {
    std::vector<DictionaryEntry> entries;  // in the host's order
    // The field of that name (case-insensitive), or nullptr.
    const DictionaryEntry* field(std::string_view name) const;
    // The fields only, in order.
    std::vector<const DictionaryEntry*> fields() const;
};

// Parses the dictionary text. A text that does not split into whole entries of five items, or a
// kind or level that is not a number, gives a message naming the entry.
std::variant<Dictionary, std::string> parse_dictionary(std::string_view text);

}  // namespace qal::rw
