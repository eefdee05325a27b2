#include "reports/quarterly/forms/FederalForms.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/data/database.h"

namespace qal::reports::quarterly::forms {
namespace {

constexpr const char* k941States[] = {"CT", "DE", "DC", "GA", "IL", "IN", "KY", "ME", "MD", "MA", "MI", "NH",
                                      "NJ", "NY", "NC", "OH", "PA", "RI", "SC", "TN", "VT", "VA", "WV", "WI"};
constexpr const char* kAnnualStates[] = {"CT", "DE", "DC", "FL", "GA", "IL", "IN", "KY", "ME",
                                         "MD", "MA", "MI", "NH", "NJ", "NY", "NC", "OH", "PA",
                                         "RI", "SC", "TN", "VT", "VA", "WV", "WI"};

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

}  // namespace

const MailingRule k941Mailing{
    k941States,
    {"Department of the Treasury", "Internal Revenue Service", "Ogden, UT 84201-0005", "Ogden", "UT",
     "84201-0005"},
    {"Internal Revenue Service", "P.O. Box 932100", "Louisville, KY 40293-2100", "Louisville", "KY",
     "40293-2100"},
    {"Department of the Treasury", "Internal Revenue Service", "Kansas City, MO 64999-0005", "Kansas City",
     "MO", "64999-0005"},
    {"Internal Revenue Service", "P.O. Box 804522", "Cincinnati, OH 45280-6532", "Cincinnati", "OH",
     "45280-6532"},
};

const MailingRule k944Mailing{
    kAnnualStates,
    {"Department of the Treasury", "Internal Revenue Service", "Cincinnati, OH 45999-0044", "Cincinnati",
     "OH", "45999-0044"},
    {"Internal Revenue Service", "P.O. Box 804522", "Cincinnati, OH 45280-4522", "Cincinnati", "OH",
     "45280-4522"},
    {"Department of the Treasury", "Internal Revenue Service", "Ogden, UT 84201-0044", "Ogden", "UT",
     "84201-0044"},
    {"Internal Revenue Service", "PO Box 37940", "Hartford, CT 06176-7944", "Hartford", "CT", "06176-7944"},
};

const MailingRule k940Mailing{
    kAnnualStates,
    {"Department of the Treasury", "Internal Revenue Service", "Kansas City, MO 64999-0046", "Kansas City",
     "MO", "64999-0046"},
    {"Internal Revenue Service", "P.O. Box 806531", "Cincinnati, OH 45280-6531", "Cincinnati", "OH",
     "45280-6531"},
    {"Department of the Treasury", "Internal Revenue Service", "Ogden, UT 84201-0046", "Ogden", "UT",
     "84201-0046"},
    {"Internal Revenue Service", "P.O. Box 932000", "Louisville, KY 40293-2000", "Louisville", "KY",
     "40293-2000"},
};

FederalForms& Forms() {
    static FederalForms forms;
    static std::uint64_t opened = 0;
    // What stays from one use of a form to the next (line 11, the designee, the signer, the
    // preparer) is the company's: a company opened since starts from blank forms.
    if (const std::uint64_t now = data::company_epoch(); now != opened) {
        forms = FederalForms{};
        opened = now;
    }
    return forms;
}

std::string EinDigits(std::string_view employer_id) {
    std::string digits;
    for (char c : employer_id)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

std::array<Mark, 9> EinBoxes(std::string_view employer_id) {
    return CharacterBoxes<9>(EinDigits(employer_id));
}

const MailingAddress& MailingFor(const MailingRule& rule, std::string_view state, bool with_payment) {
    std::string s = clip(std::string(state));
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const bool listed =
        !s.empty() && std::find_if(rule.states.begin(), rule.states.end(),
                                   [&](const char* x) { return s == x; }) != rule.states.end();
    if (listed) return with_payment ? rule.listed_with : rule.listed_without;
    return with_payment ? rule.other_with : rule.other_without;
}

std::string EnvelopeRecord(const MailingAddress& a) {
    return padded("Custom", 10) + padded(a.line1, 50) + std::string(50, ' ') + padded(a.line2, 50) +
           std::string(50, ' ') + padded(a.city, 50) + padded(a.state, 2) + padded(a.zip, 10);
}

}  // namespace qal::reports::quarterly::forms
