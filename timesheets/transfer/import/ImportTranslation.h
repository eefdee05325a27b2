#pragma once
// The translation table of an import definition (PRTIMX rows): a device's distribution code
// becomes a G/L account, a job with or without its cost code, a cost code, an equipment with or
// without its category, or a category. Read once per import; the time and handcheck imports
// translate through the same routine.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/records/PRTIMX.h"

namespace qal::transfer {

// The fields a translation fills, wherever the importer keeps them.
struct TranslationTarget {
    std::string GLAccount;
    std::string JobID;
    std::string CostCode;
    std::string Equipment;
    std::string Category;
};

// Kinds as the item form shows them and as they are stored.
struct TranslationKind {
    const char* shown;
    const char* stored;
};
std::vector<TranslationKind> TranslationKinds();
std::string ShownKind(std::string_view stored);
std::string StoredKind(std::string_view shown);
// The list's one-line description of an item ("JobCode: 100  01000L").
std::string TranslationDescription(const PRTIMXRecord& item);

class TranslationTable {
  public:
    static TranslationTable Load(std::uint32_t definition);
    // Applies every code of "A|B|C" in turn; false with the message at the first code without an
    // item of this definition or with an item of an unknown kind.
    bool Apply(std::string_view codes, TranslationTarget& target, std::string& message) const;
    bool empty() const { return items_.empty(); }

  private:
    std::multimap<std::string, PRTIMXRecord> items_;  // by clipped code, in key order
};

}  // namespace qal::transfer
