#include "reports/compliance/eeo/EEODefinition.h"

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::eeo {

namespace {

// The text cut or padded with blanks to the width.
std::string padded(std::string_view text, std::size_t width) {
    std::string s = cut(text, width);
    s.resize(width, ' ');
    return s;
}

// Characters from (1-based) for width of a stored text, without trailing blanks.
std::string part(std::string_view stored, std::size_t from, std::size_t width) {
    return clip(sub(stored, static_cast<long>(from), static_cast<long>(width)));
}

// A text packed into two fields: the first takes as many characters as it holds.
template <std::size_t A, std::size_t B>
void pack_two(std::string_view text, std::size_t width, FixedString<A>& first, FixedString<B>& second) {
    const std::string whole = padded(text, width);
    first = whole.substr(0, std::min(A, width));
    second = whole.size() > A ? whole.substr(A) : std::string();
}
template <std::size_t A, std::size_t B>
std::string unpack_two(const FixedString<A>& first, const FixedString<B>& second, std::size_t width) {
    return clip(cut(padded(first.str(), A) + second.str(), width));
}

}  // namespace

PackedTexts unpack_texts() {
    PackedTexts t;
    const std::string headings = padded(PRLIM.FieldList.str(), 100);
    for (std::size_t n = 0; n < 5; ++n) t.headings[n] = part(headings, n * 20 + 1, 20);
    const std::string official = padded(PRLIM.NameFrom.str(), 50), contact = padded(PRLIM.NameTo.str(), 50);
    t.official_name = part(official, 1, 25);
    t.official_title = part(official, 26, 25);
    t.contact_name = part(contact, 1, 25);
    t.contact_title = part(contact, 26, 25);
    t.county = unpack_two(PRLIM.EquipmentFrom, PRLIM.EquipmentTo, 18);
    t.covered_area = unpack_two(PRLIM.AccountFrom, PRLIM.AccountTo, 24);
    t.funding_agency = unpack_two(PRLIM.CostCodeFrom, PRLIM.CostCodeTo, 20);
    return t;
}

void pack_texts(const PackedTexts& t) {
    std::string headings;
    for (const std::string& h : t.headings) headings += padded(h, 20);
    PRLIM.FieldList = clip(headings);
    PRLIM.NameFrom = clip(padded(t.official_name, 25) + padded(t.official_title, 25));
    PRLIM.NameTo = clip(padded(t.contact_name, 25) + padded(t.contact_title, 25));
    pack_two(t.county, 18, PRLIM.EquipmentFrom, PRLIM.EquipmentTo);
    pack_two(t.covered_area, 24, PRLIM.AccountFrom, PRLIM.AccountTo);
    // An EEO-1 definition keeps the Dun and Bradstreet number typed in PRLIM:CostCodeTo.
    if (PRLIM.REPORTTYPE.clip() != "1") pack_two(t.funding_agency, 20, PRLIM.CostCodeFrom, PRLIM.CostCodeTo);
}

void set_headings_from_definition() {
    const std::string headings = padded(PRLIM.FieldList.str(), 100);
    for (std::size_t n = 0; n < 5; ++n) {
        const std::string h = part(headings, n * 20 + 1, 20);
        EEOModule().Headings[n] = trim(h).empty() ? std::string(kDefaultHeadings[n]) : h;
    }
}

EEOModuleState& EEOModule() {
    thread_local EEOModuleState state;
    return state;
}

}  // namespace qal::reports::compliance::eeo
