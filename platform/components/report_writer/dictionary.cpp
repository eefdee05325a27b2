/*
 * Turns a host's dictionary text into a list of entries and looks fields up in it.
 * parse_dictionary first cuts the text into items, then builds an entry from every five, carrying
 * the label of the latest file or group down to the fields that follow. It answers either a whole
 * Dictionary or a message, never a partly filled one.
 */
#include "platform/components/report_writer/dictionary.h"

#include <cctype>
#include <charconv>

#include "platform/runtime/text.h"

namespace qal::rw {
namespace {

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::toupper(x) != std::toupper(y)) return false;
    }
    return true;
}

// Blanks around the number are dropped, but the rest must be a number to its last character: " -2
// " gives -2, while "3x", an empty item or a value too large for int fails.
bool to_int(std::string_view s, int& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

// The first match wins when a name occurs twice. The pointer leads into entries and is good only
// until that vector changes or goes away.
const DictionaryEntry* Dictionary::field(std::string_view name) const {
    for (const auto& e : entries)
        if (e.kind == kDictionaryField && equal_nocase(e.name, name)) return &e;
    return nullptr;
}

std::vector<const DictionaryEntry*> Dictionary::fields() const {
    std::vector<const DictionaryEntry*> out;
    for (const auto& e : entries)
        if (e.kind == kDictionaryField) out.push_back(&e);
    return out;
}

std::variant<Dictionary, std::string> parse_dictionary(std::string_view text) {
    // Items end with "|"; a text that stops in the middle of an item lost its end.
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '|') {
            // Empty items are kept, since a folder's picture is usually blank: "a||" gives "a" and
            // "".
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // An empty text passes here and gives a dictionary without entries.
    if (start != text.size())
        return std::string("The field dictionary ends inside an item (no \"|\" after \"") +
               std::string(text.substr(start, 40)) + "\").";
    if (items.size() % 5 != 0)
        return "The field dictionary has " + std::to_string(items.size()) +
               " items, not a whole number of entries of five.";
    Dictionary d;
    std::string folder;
    for (std::size_t i = 0; i < items.size(); i += 5) {
        DictionaryEntry e;
        e.label = std::string(items[i]);
        if (!to_int(items[i + 1], e.kind) || !to_int(items[i + 2], e.level))
            return "Entry " + std::to_string(i / 5 + 1) + " of the field dictionary (\"" + e.label +
                   "\") has a kind or level that is not a number.";
        e.name = std::string(items[i + 3]);
        e.picture = std::string(items[i + 4]);
        // The order of entries matters: a field belongs to the nearest file or joined file before
        // it, and a root clears the folder so that fields directly under it get none.
        if (e.kind == kDictionaryFile || e.kind == kDictionaryJoinedFile) folder = e.label;
        if (e.kind == kDictionaryRoot) folder.clear();
        if (e.kind == kDictionaryField) e.folder = folder;
        d.entries.push_back(std::move(e));
    }
    return d;
}

}  // namespace qal::rw
