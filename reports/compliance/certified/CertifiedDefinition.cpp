#include "reports/compliance/certified/CertifiedDefinition.h"

#include <algorithm>
#include <charconv>

#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::certified {

std::string_view code_text(std::span<const CodeText> table, std::uint8_t code) {
    for (const CodeText& c : table)
        if (c.code == code) return c.text;
    return table.front().text;
}

std::uint8_t text_code(std::span<const CodeText> table, std::string_view text) {
    const std::string wanted = clip(text);
    for (const CodeText& c : table)
        if (c.text == wanted) return c.code;
    return table.front().code;
}

std::string report_type() {
    const std::string t = PRLIM.REPORTTYPE.clip();
    return t.empty() ? std::string(kTypeCertification) : t;
}

bool report_type_is(std::string_view type) {
    return report_type() == type;
}

bool apply_period_date_rule(bool fill_empty_to) {
    bool changed = false;
    if (fill_empty_to && PRLIM.DATEFROM != 0 && PRLIM.DATETO == 0) {
        PRLIM.DATETO = PRLIM.DATEFROM;
        changed = true;
    }
    if (PRLIM.DATETO != 0 && PRLIM.DATETO - PRLIM.DATEFROM < 7 && PRLIM.DATEFROM != PRLIM.DATETO) {
        PRLIM.DATEFROM = PRLIM.DATETO;
        changed = true;
    }
    return changed;
}

int pay_rate_decimals() {
    return PRLIM.LABOR == 0 ? 3 : PRLIM.LABOR;
}

namespace {
std::string slot(std::string_view packed, std::size_t at, std::size_t width) {
    if (at >= packed.size()) return {};
    return clip(packed.substr(at, width));
}
std::string padded(std::string_view label, std::size_t width) {
    std::string s(label.substr(0, std::min(width, label.size())));
    s.resize(width, ' ');
    return s;
}
}  // namespace

EthnicityLabels unpack_ethnicity_labels() {
    EthnicityLabels labels;
    const std::string first = PRLIM.FieldList.str();
    const std::string second = PRLIM.NameFrom.str();
    for (std::size_t i = 0; i < 5; ++i) labels[i] = slot(first, i * 20, 20);
    labels[5] = slot(second, 0, 20);
    labels[6] = slot(second, 20, 20);
    labels[7] = slot(second, 40, 10);
    return labels;
}

void pack_ethnicity_labels(const EthnicityLabels& labels) {
    std::string first, second;
    for (std::size_t i = 0; i < 5; ++i) first += padded(labels[i], kEthnicityLabelWidth[i]);
    for (std::size_t i = 5; i < kEthnicityLabels; ++i) second += padded(labels[i], kEthnicityLabelWidth[i]);
    PRLIM.FieldList = first;
    PRLIM.NameFrom = second;
}

std::optional<std::pair<std::uint16_t, std::uint16_t>> deduction_columns() {
    const std::string f = PRLIM.Filename.clip();
    if (f.size() < 10 || !std::all_of(f.begin(), f.begin() + 10, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint16_t a = 0, b = 0;
    std::from_chars(f.data(), f.data() + 5, a);
    std::from_chars(f.data() + 5, f.data() + 10, b);
    if (a == 0 && b == 0) return std::nullopt;
    return std::pair{a, b};
}

void store_deduction_columns(std::uint16_t first, std::uint16_t second) {
    if (first == 0 && second == 0) {
        PRLIM.Filename = "";
        return;
    }
    PRLIM.Filename = format_integer(first, "n_05") + format_integer(second, "n_05");
}

void prime_certified_defaults() {
    PRLIM.Report = kCertifiedReport;
    PRLIM.REPORTTYPE = kTypeCertification;
    PRLIM.DATEFROM = today();
    PRLIM.DATETO = today();
    PRLIM.LABOR = 3;
}

}  // namespace qal::reports::compliance::certified
