#include "core/FormFiguresFile.h"

#include <algorithm>
#include <cctype>

#include "core/CompanyKey.h"
#include "platform/data/globals.h"
#include "platform/data/kept_ini.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/secrets.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

constexpr const char* kZipSection = "1094C_ZipCodes";

bool same_key(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The sealed value is bound to the company file and its key, so it opens nowhere else.
std::string seal_context(std::string_view key) {
    return "forms.ini:" + std::string(key);
}

}  // namespace

std::string FormsIniFile() {
    return join_path(clip(DATAPATH), "forms.ini");
}

void FormFiguresWriter::text(std::string_view key, std::string_view value) {
    values_.emplace_back(std::string(key), clip(std::string(value)));
}

void FormFiguresWriter::count(std::string_view key, std::int64_t value) {
    values_.emplace_back(std::string(key), std::to_string(value));
}

void FormFiguresWriter::amount(std::string_view key, const Decimal& value) {
    values_.emplace_back(std::string(key), value.to_string());
}

void FormFiguresWriter::date(std::string_view key, Day value) {
    values_.emplace_back(std::string(key), std::to_string(static_cast<long long>(value)));
}

bool FormFiguresWriter::secret(std::string_view key, std::string_view value) {
    const std::string clear = clip(std::string(value));
    if (clear.empty()) {
        // What this station cannot open it never saw: a blank here is no reason to lose it.
        const std::string kept = data::KeptIni(FormsIniFile()).read(section_, key);
        const bool unopened = secrets::is_sealed(kept) && !company_key::Open(kept, seal_context(key));
        values_.emplace_back(std::string(key), unopened ? kept : std::string());
        return true;
    }
    secrets::KeyError error;
    auto sealed = company_key::Seal(clear, seal_context(key), &error);
    // Never written in the clear: without the key the value is not kept.
    if (!sealed)
        message(error.text + "|The " + section_ + " form's " + std::string(key) + " was not saved.",
                "Saved Form Figures", Icon::Exclamation);
    values_.emplace_back(std::string(key), sealed ? *sealed : std::string());
    return sealed.has_value();
}

namespace {

// Told here, once for every form: the windows keep what was typed and go on.
FileResult told(FileResult r, const std::string& what) {
    if (!r.ok())
        message(r.message + "|" + what + " were not saved.", "Saved Form Figures", Icon::Exclamation);
    return r;
}

}  // namespace

FileResult FormFiguresWriter::save() const {
    return told(data::KeptIni(FormsIniFile()).write_all(section_, values_),
                "The figures of the " + section_ + " form");
}

FormFiguresReader::FormFiguresReader(std::string_view section)
    : section_(section), values_(data::KeptIni(FormsIniFile()).values(section)) {}

std::optional<std::string> FormFiguresReader::find(std::string_view key) const {
    for (const auto& [k, v] : values_)
        if (same_key(k, key)) return v;
    return std::nullopt;
}

bool FormFiguresReader::has(std::string_view key) const {
    return find(key).has_value();
}

std::string FormFiguresReader::text(std::string_view key) const {
    return find(key).value_or("");
}

// A value edited by hand that is no whole number ("1e400", "12abc", "3.5") reads as zero, never
// as the number it starts with.
std::int64_t FormFiguresReader::count(std::string_view key) const {
    const std::optional<Decimal> d = Decimal::parse(text(key));
    if (!d || *d != d->rounded(0)) return 0;
    return d->to_int64();
}

Decimal FormFiguresReader::amount(std::string_view key) const {
    return Decimal::parse(text(key)).value_or(Decimal{});
}

Day FormFiguresReader::date(std::string_view key) const {
    const std::int64_t n = count(key);
    return n > 0 && n < 10'000'000 ? static_cast<Day>(n) : 0;
}

std::string FormFiguresReader::secret(std::string_view key) const {
    const std::string v = text(key);
    if (v.empty() || !secrets::is_sealed(v)) return v;
    secrets::KeyError error;
    const auto opened = company_key::Open(v, seal_context(key), &error);
    if (!opened) {
        message(error.text + "|The " + section_ + " form's " + std::string(key) +
                    " cannot be shown here; it is kept as saved until it is typed again.",
                "Saved Form Figures", Icon::Exclamation);
        return {};
    }
    // Taken over once as the company's (a read-only user writes nothing).
    if (opened->again && PRREADONLY == 0)
        if (const auto sealed = company_key::Seal(opened->clear, seal_context(key)))
            (void)data::KeptIni(FormsIniFile()).write(section_, key, *sealed);
    return opened->clear;
}

CoverageZipCodes ReadCoverageZipCodes(std::uint32_t employee) {
    CoverageZipCodes zips;
    const std::string value =
        data::KeptIni(FormsIniFile()).read(kZipSection, "Emp" + std::to_string(employee), ",,,,,,,,,,,,");
    std::size_t at = 0;
    for (std::size_t n = 0; n < zips.size(); ++n) {
        const std::size_t comma = value.find(',', at);
        const std::string piece =
            value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        zips[n] = clip(piece).substr(0, 10);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return zips;
}

FileResult WriteCoverageZipCodes(std::uint32_t employee, const CoverageZipCodes& zips) {
    std::string value;
    for (std::size_t n = 0; n < zips.size(); ++n) {
        if (n) value += ',';
        // A comma inside a ZIP code would shift every later month.
        std::string zip = clip(zips[n]).substr(0, 10);
        std::replace(zip.begin(), zip.end(), ',', ' ');
        value += clip(zip);
    }
    return told(data::KeptIni(FormsIniFile()).write(kZipSection, "Emp" + std::to_string(employee), value),
                "The coverage ZIP codes of employee " + std::to_string(employee));
}

}  // namespace qal::core
