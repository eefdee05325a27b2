// The default codes' descriptions through the form's one table of code entries (the same file,
// key and description field the entries' look-ups and pickers use).
#include "employees/DefaultCodeDescriptions.h"

#include "employees/UpdatePREmpFields.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

const CodeEntry* entry_of(DefaultCode code) {
    return CodeEntryOf(kDefaultCodeControls[static_cast<std::size_t>(code)].entry);
}

}  // namespace

bool DefaultCodeSet(DefaultCode code) {
    const CodeEntry* c = entry_of(code);
    if (!c) return false;
    const Value v = CodeValue(*c);
    return v.is_number() ? !v.as_decimal().is_zero() : !clip(v.as_text()).empty();
}

std::string DefaultCodeDescription(DefaultCode code) {
    const CodeEntry* c = entry_of(code);
    return c && DefaultCodeSet(code) ? CodeDescription(*c) : std::string();
}

}  // namespace qal::employees
