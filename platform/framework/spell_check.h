#pragma once
// The spell checker behind F7: the components layer registers one (hunspell when it is there);
// without one F7 does nothing.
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
std::shared_ptr<SpellChecker> spell_checker();

}  // namespace qal::framework
