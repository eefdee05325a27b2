#include "platform/components/spell_checker_hunspell.h"

#include <hunspell/hunspell.h>

#include <filesystem>
#include <mutex>

namespace qal::components {
namespace {

bool letter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;  // UTF-8 letters pass whole
}

class HunspellChecker final : public framework::SpellChecker {
  public:
    explicit HunspellChecker(Hunhandle* h) : h_(h) {}
    ~HunspellChecker() override { Hunspell_destroy(h_); }
    HunspellChecker(const HunspellChecker&) = delete;
    HunspellChecker& operator=(const HunspellChecker&) = delete;

    // Words are runs of letters with inner apostrophes; runs holding digits (ids, amounts) are
    // not words.
    std::vector<std::string> unknown_words(const std::string& text) const override {
        std::vector<std::string> out;
        std::lock_guard lock(mutex_);  // a hunspell handle is not safe across threads
        std::size_t i = 0;
        while (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (!letter(c) && !(c >= '0' && c <= '9')) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            bool digits = false;
            while (i < text.size()) {
                const auto d = static_cast<unsigned char>(text[i]);
                if (d >= '0' && d <= '9') {
                    digits = true;
                } else if (d == '\'' && i > start && i + 1 < text.size() &&
                           letter(static_cast<unsigned char>(text[i + 1]))) {
                } else if (!letter(d)) {
                    break;
                }
                ++i;
            }
            const std::string word = text.substr(start, i - start);
            if (!digits && !Hunspell_spell(h_, word.c_str())) out.push_back(word);
        }
        return out;
    }

  private:
    Hunhandle* h_;
    mutable std::mutex mutex_;
};

}  // namespace

std::shared_ptr<framework::SpellChecker> make_hunspell_checker(const std::string& folder,
                                                               const std::string& name) {
    const auto aff = std::filesystem::path(folder) / (name + ".aff");
    const auto dic = std::filesystem::path(folder) / (name + ".dic");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(aff, ec) || !std::filesystem::is_regular_file(dic, ec))
        return nullptr;
    Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str());
    if (!h) return nullptr;
    return std::make_shared<HunspellChecker>(h);
}

bool install_hunspell_checker() {
    const auto folder = std::filesystem::path(kDictionaryFolder);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder / (std::string(kDictionary) + ".dic"), ec)) return false;
    framework::set_spell_checker_loader([] { return make_hunspell_checker(); });
    return true;
}

}  // namespace qal::components
