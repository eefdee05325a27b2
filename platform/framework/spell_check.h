#pragma once
// The spell checker behind F7: the components layer registers one (hunspell when it is there);
// without one F7 does nothing. A dictionary takes a while to load, so it is loaded at the first
// F7, not when the module starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qal::framework {

class SpellChecker {
  public:
    virtual ~SpellChecker() = default;
    // The words of text the checker does not know.
    virtual std::vector<std::string> unknown_words(const std::string& text) const = 0;
};

void set_spell_checker(std::shared_ptr<SpellChecker> checker);
// Makes the checker at its first use; a loader that answers nullptr leaves F7 doing nothing.
void set_spell_checker_loader(std::function<std::shared_ptr<SpellChecker>()> loader);
// The checker, loading it first when a loader waits.
std::shared_ptr<SpellChecker> spell_checker();
// True once a checker has been set or loaded (false while its loader still waits).
bool spell_checker_loaded();

}  // namespace qal::framework
