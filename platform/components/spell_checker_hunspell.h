#pragma once
// The F7 spell checker on hunspell and a system dictionary (Debian: hunspell-en-us).
#include <memory>
#include <string>

#include "platform/framework/spell_check.h"

namespace qal::components {

// The dictionary folder and name used when none is given.
inline constexpr const char* kDictionaryFolder = "/usr/share/hunspell";
inline constexpr const char* kDictionary = "en_US";

// A checker on folder/name.aff and folder/name.dic; nullptr when they cannot be loaded.
std::shared_ptr<framework::SpellChecker> make_hunspell_checker(const std::string& folder = kDictionaryFolder,
                                                               const std::string& name = kDictionary);
// Registers it as the framework's checker (start-up), loaded at the first F7; false when there
// is no dictionary, F7 then does nothing.
bool install_hunspell_checker();

}  // namespace qal::components
