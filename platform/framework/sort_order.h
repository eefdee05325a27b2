#pragma once
// The order of a list's rows: a key of the data file, or an order text such as
// "+UPPER(PRE:LastName),-PRE:FirstName".
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace qal::framework {

// Three-way comparison as the runtime compares: numbers by value, texts ignoring trailing blanks.
int compare_values(const Value& a, const Value& b, bool ignore_case = false);
inline bool same_value(const Value& a, const Value& b) {
    return compare_values(a, b) == 0;
}

struct SortPart {
    std::string field;  // upper case
    bool descending = false;
    bool upper = false;  // compared in upper case
};

struct SortOrder {
    std::string key;  // a key name of the source ("PRB:KEYSORTID"), or empty for an order text
    std::vector<SortPart> parts;

    static SortOrder by_key(std::string key_name);
    // Parses "+UPPER(A),-B"; unknown syntax yields no parts.
    static SortOrder parse(std::string_view text);
    std::string text() const;
    bool empty() const { return key.empty() && parts.empty(); }
};

// Rows whose field lies within [low, high] (one value when both are the same).
struct RangeLimit {
    std::string field;
    Value low;
    Value high;
};

}  // namespace qal::framework
