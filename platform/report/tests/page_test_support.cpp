#include "platform/report/tests/page_test_support.h"

#include <algorithm>

namespace qal::report::testing {

std::vector<PageText> page_texts(const std::string& file) {
    auto page = WmfPage::load(file);
    if (!page) return {};
    auto texts = read_page_texts(*page);
    for (PageText& t : texts) {
        while (!t.text.empty() && t.text.back() == ' ') t.text.pop_back();
        t.text.erase(0, t.text.find_first_not_of(' ') == std::string::npos ? t.text.size()
                                                                           : t.text.find_first_not_of(' '));
    }
    return texts;
}

std::vector<std::string> page_strings(const std::string& file) {
    std::vector<std::string> out;
    for (PageText& t : page_texts(file)) out.push_back(std::move(t.text));
    return out;
}

bool page_has(const std::string& file, const std::string& text) {
    auto s = page_strings(file);
    return std::find(s.begin(), s.end(), text) != s.end();
}

}  // namespace qal::report::testing
